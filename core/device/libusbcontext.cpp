/*
 * Keeps one libusb session open for as long as a caller holds it, with a thread of its own running
 * the event loop. A hot-plug event reaches the callback on that thread, is copied into plain
 * values and goes through a relay to the handler armed there. The relay's mutex covers the
 * handler's whole run, which is what lets an owner disarm it and then go away. Shutdown depends on
 * its order: stop flag, interrupt, join, and only then the end of the session.
 */
#include "device/libusbcontext.h"

#include <QStringList>

#include <libusb.h>

namespace {

int LIBUSB_CALL hotplugCallback(libusb_context *, libusb_device *device,
                                libusb_hotplug_event event, void *userData)
{
    // Runs on the event thread: copy what the GUI thread needs and hand it over; nothing here
    // opens the device or waits for anything.
    libusb_device_descriptor descriptor{};
    if (libusb_get_device_descriptor(device, &descriptor) != LIBUSB_SUCCESS)
        return 0;
    LibUsbContext::HotplugEvent info;
    info.arrived = event == LIBUSB_HOTPLUG_EVENT_DEVICE_ARRIVED;
    info.vendor = descriptor.idVendor;
    info.product = descriptor.idProduct;
    info.address = LibUsbContext::addressOf(device, info.vendor, info.product);
    static_cast<LibUsbContext::HotplugRelay *>(userData)->deliver(info);
    // Zero keeps the callback registered; libusb drops a callback that returns 1.
    return 0;
}

std::mutex sharedMutex;
// Weak, so that the last outside holder ends the session and a later call to shared() starts a new
// one.
std::weak_ptr<LibUsbContext> sharedContext;

} // namespace

void LibUsbContext::HotplugRelay::arm(std::function<void(const HotplugEvent &)> handler)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_handler = std::move(handler);
}

void LibUsbContext::HotplugRelay::disarm()
{
    // Waits for a delivery in progress, so that no handler runs once this returns.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_handler = nullptr;
}

// The handler runs under the lock, so it must not arm or disarm this same relay: the mutex is not
// recursive.
void LibUsbContext::HotplugRelay::deliver(const HotplugEvent &event)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_handler)
        m_handler(event);
}

LibUsbContext::LibUsbContext(libusb_context *context)
    : m_context(context)
{
    m_eventThread = std::thread([this] { runEvents(); });
}

LibUsbContext::~LibUsbContext()
{
    m_stopping = true;
    // Wakes the loop at once instead of after up to half a second. The join must come before the
    // exit, because the thread still uses the session.
    libusb_interrupt_event_handler(m_context);
    if (m_eventThread.joinable())
        m_eventThread.join();
    libusb_exit(m_context);
}

std::shared_ptr<LibUsbContext> LibUsbContext::shared()
{
    std::lock_guard<std::mutex> lock(sharedMutex);
    std::shared_ptr<LibUsbContext> context = sharedContext.lock();
    if (context)
        return context;
    libusb_context *handle = nullptr;
    if (libusb_init(&handle) != LIBUSB_SUCCESS)
        return nullptr;
    context.reset(new LibUsbContext(handle));
    sharedContext = context;
    return context;
}

void LibUsbContext::runEvents()
{
    while (!m_stopping) {
        timeval timeout{0, 500000};
        libusb_handle_events_timeout_completed(m_context, &timeout, nullptr);
    }
}

bool LibUsbContext::hasHotplug() const
{
    return libusb_has_capability(LIBUSB_CAP_HAS_HOTPLUG) != 0;
}

LibUsbContext::HotplugRelay *LibUsbContext::newHotplugRelay()
{
    std::lock_guard<std::mutex> lock(m_relayMutex);
    // Held by pointer, so that growth of the vector leaves the relays already handed out where
    // they are.
    m_relays.push_back(std::make_unique<HotplugRelay>());
    return m_relays.back().get();
}

int LibUsbContext::registerHotplug(quint16 vendor, HotplugRelay *relay)
{
    libusb_hotplug_callback_handle handle = -1;
    const int events = LIBUSB_HOTPLUG_EVENT_DEVICE_ARRIVED | LIBUSB_HOTPLUG_EVENT_DEVICE_LEFT;
    // The zero flags ask for no report of devices that are already attached.
    const int result = libusb_hotplug_register_callback(
        m_context, events, 0, vendor ? int(vendor) : LIBUSB_HOTPLUG_MATCH_ANY,
        LIBUSB_HOTPLUG_MATCH_ANY, LIBUSB_HOTPLUG_MATCH_ANY, hotplugCallback, relay, &handle);
    return result == LIBUSB_SUCCESS ? handle : -1;
}

void LibUsbContext::deregisterHotplug(int handle)
{
    if (handle >= 0)
        libusb_hotplug_deregister_callback(m_context, handle);
}

// Bus 1, ports 2 then 4, vendor 0x1a2b and product 0x00c3 give USB:001-2.4:VID_1A2B&PID_00C3.
QString LibUsbContext::addressOf(libusb_device *device, quint16 vendor, quint16 product)
{
    const QString ids = QStringLiteral("VID_%1&PID_%2")
                            .arg(vendor, 4, 16, QLatin1Char('0'))
                            .arg(product, 4, 16, QLatin1Char('0'));
    const int bus = libusb_get_bus_number(device);
    quint8 ports[8] = {};
    const int depth = libusb_get_port_numbers(device, ports, int(sizeof(ports)));
    QString where;
    // An error code is negative and so takes the other branch as well.
    if (depth > 0) {
        QStringList path;
        for (int i = 0; i < depth; ++i)
            path.append(QString::number(ports[i]));
        where = QStringLiteral("%1-%2").arg(bus, 3, 10, QLatin1Char('0')).arg(path.join('.'));
    } else {
        // A root hub has no port; its device number is as stable as it gets.
        where = QStringLiteral("%1@%2")
                    .arg(bus, 3, 10, QLatin1Char('0'))
                    .arg(libusb_get_device_address(device));
    }
    return QStringLiteral("USB:%1:%2").arg(where, ids).toUpper();
}
