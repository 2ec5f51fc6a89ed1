// The libusb transport: opening and closing, synchronous and asynchronous control transfers,
// and the reads of the streaming pipe.

#include "device/usbdevice.h"

#include "device/libusbcontext.h"

#include <QDateTime>

#include <libusb.h>

#include <cstring>

UsbDevice::UsbDevice(std::shared_ptr<LibUsbContext> context, libusb_device *device,
                     quint16 vendor, quint16 product, QObject *parent)
    : UsbDeviceBase(vendor, product, parent)
    , m_context(std::move(context))
    , m_device(device ? libusb_ref_device(device) : nullptr)
{
    if (m_device)
        setAddress(LibUsbContext::addressOf(m_device, vendor, product));
}

UsbDevice::~UsbDevice()
{
    stopPolling();
    close();
    if (m_device)
        libusb_unref_device(m_device);
}

bool UsbDevice::open()
{
    if (opened())
        return true;
    if (!m_context || !m_device)
        return false;
    libusb_device_handle *handle = nullptr;
    const int result = libusb_open(m_device, &handle);
    if (result == LIBUSB_ERROR_ACCESS)
        raiseErrorInsufficientPermission();
    if (result != LIBUSB_SUCCESS)
        return false;

    // A kernel driver bound to the sensor's interface keeps this program from driving it; taking
    // the interface away from it is the user's decision, not ours.
    if (libusb_kernel_driver_active(handle, 0) == 1) {
        libusb_close(handle);
        raiseErrorNoWinUsbDriver();
        return false;
    }
    const int claimed = libusb_claim_interface(handle, 0);
    if (claimed != LIBUSB_SUCCESS) {
        libusb_close(handle);
        if (claimed == LIBUSB_ERROR_ACCESS)
            raiseErrorInsufficientPermission();
        else if (claimed == LIBUSB_ERROR_NOT_FOUND || claimed == LIBUSB_ERROR_NOT_SUPPORTED)
            raiseErrorNoWinUsbDriver();
        // Busy: another program holds the device; it may be free later.
        return false;
    }

    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_closing = false;
    }
    m_handle = handle;
    m_claimed = true;
    markOpened(true);
    return true;
}

void UsbDevice::close()
{
    if (!opened())
        return;
    // Reads in flight hold the handle: they must all have returned before it goes.
    stopPolling();
    {
        // The transfer in flight ends without a report; its completion must have run before the
        // handle goes.
        std::unique_lock<std::mutex> lock(m_mutex);
        m_closing = true;
        if (m_control) {
            libusb_cancel_transfer(m_control);
            m_returned.wait(lock, [this] { return m_control == nullptr; });
        }
    }
    if (m_claimed)
        libusb_release_interface(m_handle, 0);
    libusb_close(m_handle);
    m_handle = nullptr;
    m_claimed = false;
    markOpened(false);
}

bool UsbDevice::vendorRequest(VendorRequest &request)
{
    if (!opened() || asyncRequestInFlight() || !isTransferable(request))
        return false;
    const unsigned timeout = request.timeout ? request.timeout : m_timeoutBound;
    if (request.isRead())
        request.data.resize(request.length);
    const int result = libusb_control_transfer(m_handle, request.requestType(), request.request,
                                               request.value, request.index, request.data.data(),
                                               request.setupLength(), timeout);
    return finishSyncRequest(request, result >= 0, result >= 0 ? result : -1);
}

bool UsbDevice::vendorRequestAsync(VendorRequest request)
{
    if (!opened() || !isTransferable(request) || !claimAsyncSlot())
        return false;
    libusb_transfer *transfer = libusb_alloc_transfer(0);
    const int dataLength = request.setupLength();
    auto *buffer = static_cast<unsigned char *>(
        transfer ? std::malloc(size_t(LIBUSB_CONTROL_SETUP_SIZE + dataLength)) : nullptr);
    if (!buffer) {
        libusb_free_transfer(transfer);
        releaseAsyncSlot();
        return false;
    }
    libusb_fill_control_setup(buffer, request.requestType(), request.request, request.value,
                              request.index, quint16(dataLength));
    if (request.isRead())
        request.data.resize(request.length);
    else if (dataLength > 0)
        std::memcpy(buffer + LIBUSB_CONTROL_SETUP_SIZE, request.data.constData(),
                    size_t(dataLength));
    const unsigned timeout = request.timeout ? request.timeout : m_timeoutBound;
    libusb_fill_control_transfer(transfer, m_handle, buffer, &UsbDevice::controlCallback, this,
                                 timeout);
    transfer->flags = LIBUSB_TRANSFER_FREE_BUFFER;

    std::lock_guard<std::mutex> lock(m_mutex);
    m_pending = request;
    m_control = transfer;
    if (libusb_submit_transfer(transfer) != LIBUSB_SUCCESS) {
        m_control = nullptr;
        m_pending = VendorRequest();
        libusb_free_transfer(transfer);
        releaseAsyncSlot();
        return false;
    }
    return true;
}

void UsbDevice::controlCallback(libusb_transfer *transfer)
{
    static_cast<UsbDevice *>(transfer->user_data)->onControlDone(transfer);
}

void UsbDevice::onControlDone(libusb_transfer *transfer)
{
    // On the event thread. The report is queued to the GUI thread under the lock, so that a
    // close that follows cannot miss it and a reopened device cannot get it.
    std::lock_guard<std::mutex> lock(m_mutex);
    VendorRequest request = m_pending;
    m_pending = VendorRequest();
    m_control = nullptr;
    if (m_closing) {
        releaseAsyncSlot();
    } else {
        const bool ok = transfer->status == LIBUSB_TRANSFER_COMPLETED;
        const int count = ok ? transfer->actual_length : -1;
        if (ok && request.isRead() && count > 0) {
            std::memcpy(request.data.data(), libusb_control_transfer_get_data(transfer),
                        size_t(qMin(count, request.data.size())));
        }
        completeAsyncRequest(request, ok, count);
    }
    libusb_free_transfer(transfer);
    m_returned.notify_all();
}

#include "moc_usbdevice.cpp"
