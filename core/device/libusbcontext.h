#pragma once

#include <QString>
#include <QtGlobal>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

struct libusb_context;
struct libusb_device;

// The program's one libusb session, shared by the device monitor and every device it opened,
// with the thread that runs libusb's event handling: asynchronous transfers complete and
// hot-plug callbacks run there, and hand their results to the GUI thread. It lives while anyone
// holds it; its end stops the event thread and closes the session.
class LibUsbContext
{
public:
    // What a hot-plug callback saw of a device, copied on the event thread.
    struct HotplugEvent
    {
        bool arrived = false;
        QString address;
        quint16 vendor = 0;
        quint16 product = 0;
    };

    // Receives hot-plug events on the event thread until it is disarmed. Its owner disarms it
    // before going away; the context keeps it alive for callbacks that may still be running.
    class HotplugRelay
    {
    public:
        void arm(std::function<void(const HotplugEvent &)> handler);
        void disarm();
        void deliver(const HotplugEvent &event);

    private:
        std::mutex m_mutex;
        std::function<void(const HotplugEvent &)> m_handler;
    };

    ~LibUsbContext();
    LibUsbContext(const LibUsbContext &) = delete;
    LibUsbContext &operator=(const LibUsbContext &) = delete;

    // The running session, created on first use; null when libusb cannot start.
    static std::shared_ptr<LibUsbContext> shared();

    libusb_context *handle() const { return m_context; }
    bool hasHotplug() const;

    // A relay for hot-plug events that stays valid as long as this context.
    HotplugRelay *newHotplugRelay();
    // Registers for arrivals and removals of this vendor's devices (every vendor for 0);
    // returns the handle to deregister with, or -1.
    int registerHotplug(quint16 vendor, HotplugRelay *relay);
    void deregisterHotplug(int handle);

    // Whether the calling thread is the event thread (where blocking on it would deadlock).
    bool onEventThread() const { return std::this_thread::get_id() == m_eventThread.get_id(); }

    // The stable address of a device: its bus and port path, vendor and product, upper case.
    static QString addressOf(libusb_device *device, quint16 vendor, quint16 product);

private:
    explicit LibUsbContext(libusb_context *context);
    void runEvents();

    libusb_context *m_context = nullptr;
    std::atomic<bool> m_stopping{false};
    std::thread m_eventThread;
    std::mutex m_relayMutex;
    std::vector<std::unique_ptr<HotplugRelay>> m_relays;
};
