#pragma once

#include "device/usbdevicebase.h"

#include <QVector>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class LibUsbContext;
struct libusb_device;
struct libusb_device_handle;
struct libusb_transfer;

// The USB device interface on libusb-1.0. Transfers complete on the event thread of the shared
// libusb session: the one asynchronous control transfer is handed to the GUI thread by a queued
// call, with the device free for the next request before the report; the streaming pipe is kept
// busy by 32 reads of one maximum packet each, re-submitted from their completions, and each read
// is delivered as `data` stamped with the time it completed. A halted pipe is cleared by a thread
// of the device's own, as the clear waits for the device, which must not hold up the event thread
// that every device and the hot plug share.
class UsbDevice : public UsbDeviceBase
{
    Q_OBJECT

public:
    static constexpr int readsInFlight = 32;
    static constexpr int readBufferSize = 512;
    // What a request with time-out 0 waits at most, in ms: the sensor answers at once, and a
    // request that never ends would hang its caller.
    static constexpr unsigned defaultTimeoutBound = 10000;

    UsbDevice(std::shared_ptr<LibUsbContext> context, libusb_device *device, quint16 vendor,
              quint16 product, QObject *parent = nullptr);
    ~UsbDevice() override;

    bool open() override;
    void close() override;
    void startPolling() override;
    void stopPolling() override;
    bool vendorRequest(VendorRequest &request) override;
    bool vendorRequestAsync(VendorRequest request) override;

    // How a halted pipe is cleared: libusb_clear_halt unless replaced (tests slow it down).
    using HaltClearer = std::function<int(libusb_device_handle *, unsigned char endpoint)>;
    void setHaltClearer(HaltClearer clearer) { m_haltClearer = std::move(clearer); }

    // Replaces the bound of requests with time-out 0 (tests shorten it).
    void setTimeoutBound(unsigned ms) { m_timeoutBound = ms ? ms : defaultTimeoutBound; }
    unsigned timeoutBound() const { return m_timeoutBound; }

    // Reads of the polling run not yet back for good (in flight or waiting for a clear): 0 once
    // a run has ended by itself, while pollingStarted still reports it until stopPolling.
    int readsOutstanding();

    // The streaming pipe's endpoint address and the length of one read; 0 before polling.
    quint8 streamingEndpoint() const { return m_endpoint; }
    int readLength() const { return m_readLength; }

private:
    struct Read
    {
        UsbDevice *device = nullptr;
        libusb_transfer *transfer = nullptr;
        unsigned char buffer[readBufferSize] = {};
        bool inFlight = false;
    };

    static void controlCallback(libusb_transfer *transfer);
    static void readCallback(libusb_transfer *transfer);
    void onControlDone(libusb_transfer *transfer);
    void onReadDone(Read *read);
    // Submits a read again; false when it cannot be (the read is then out of the run).
    bool resubmit(Read *read);
    bool findStreamingPipe();
    // The thread that clears the halted pipe and submits the reads that waited for it.
    void runHaltClearer();

    // The session stays until the device is closed and released.
    std::shared_ptr<LibUsbContext> m_context;
    libusb_device *m_device = nullptr;
    libusb_device_handle *m_handle = nullptr;
    bool m_claimed = false;

    // Shared with the event thread, guarded by m_mutex: the control transfer in flight (null when
    // none), the request it carries, the reads of the polling run and how many are still out.
    std::mutex m_mutex;
    std::condition_variable m_returned;
    libusb_transfer *m_control = nullptr;
    VendorRequest m_pending;
    bool m_closing = false;
    QVector<Read *> m_reads;
    int m_readsOut = 0;
    bool m_pollStopping = false;
    // Reads of the run waiting for the pipe to be cleared (counted in m_readsOut), whether a
    // clear is wanted, whether a read saw the halt (a clear that fails then ends the run), and
    // the end of the clearing thread.
    QVector<Read *> m_halted;
    bool m_clearWanted = false;
    bool m_haltSeen = false;
    bool m_clearerStopping = false;
    std::condition_variable m_clearerWake;
    std::thread m_clearer;
    HaltClearer m_haltClearer;

    unsigned m_timeoutBound = defaultTimeoutBound;
    quint8 m_endpoint = 0;
    int m_endpointType = 0;
    int m_readLength = 0;
};
