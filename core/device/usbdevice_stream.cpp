// The libusb transport's streaming pipe: 32 reads in flight, re-submitted from their
// completions on the event thread, a thread of the device's own that clears a halted pipe, and a
// stop that waits until every read has returned.

#include "device/libusbcontext.h"
#include "device/usbdevice.h"

#include <QDateTime>

#include <libusb.h>

#include <utility>

bool UsbDevice::findStreamingPipe()
{
    libusb_config_descriptor *config = nullptr;
    if (libusb_get_active_config_descriptor(m_device, &config) != LIBUSB_SUCCESS || !config)
        return false;
    bool found = false;
    if (config->bNumInterfaces > 0 && config->interface[0].num_altsetting > 0) {
        const libusb_interface_descriptor &setting = config->interface[0].altsetting[0];
        for (int i = 0; i < setting.bNumEndpoints && !found; ++i) {
            const libusb_endpoint_descriptor &endpoint = setting.endpoint[i];
            const int type = endpoint.bmAttributes & LIBUSB_TRANSFER_TYPE_MASK;
            const int maxPacket = endpoint.wMaxPacketSize & 0x7FF;
            if (!(endpoint.bEndpointAddress & LIBUSB_ENDPOINT_IN) || maxPacket == 0 ||
                (type != LIBUSB_TRANSFER_TYPE_BULK && type != LIBUSB_TRANSFER_TYPE_INTERRUPT))
                continue;
            m_endpoint = endpoint.bEndpointAddress;
            m_endpointType = type;
            // One maximum packet a read, and never more than the read's buffer.
            m_readLength = qMin(maxPacket, readBufferSize);
            found = true;
        }
    }
    libusb_free_config_descriptor(config);
    return found;
}

void UsbDevice::startPolling()
{
    if (pollingStarted() || !opened() || !findStreamingPipe())
        return;

    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pollStopping = false;
        m_readsOut = 0;
        m_halted.clear();
        m_clearerStopping = false;
        for (int i = 0; i < readsInFlight; ++i) {
            auto *read = new Read;
            read->device = this;
            read->transfer = libusb_alloc_transfer(0);
            m_reads.append(read);
            if (!read->transfer)
                continue;
            if (m_endpointType == LIBUSB_TRANSFER_TYPE_INTERRUPT)
                libusb_fill_interrupt_transfer(read->transfer, m_handle, m_endpoint, read->buffer,
                                               m_readLength, &UsbDevice::readCallback, read, 0);
            else
                libusb_fill_bulk_transfer(read->transfer, m_handle, m_endpoint, read->buffer,
                                          m_readLength, &UsbDevice::readCallback, read, 0);
            m_halted.append(read);
            ++m_readsOut;
        }
        // A pipe left halted by an earlier run would fail every read: the reads go out once it
        // is cleared, whatever the clear's result.
        m_clearWanted = true;
        m_haltSeen = false;
    }
    m_clearer = std::thread([this] { runHaltClearer(); });
    markPollingStarted(true);
}

void UsbDevice::stopPolling()
{
    if (!pollingStarted())
        return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pollStopping = true;
        m_clearerStopping = true;
        for (Read *read : qAsConst(m_reads)) {
            if (read->inFlight)
                libusb_cancel_transfer(read->transfer);
        }
    }
    m_clearerWake.notify_all();
    // A clear under way ends within the kernel's time-out for control transfers.
    if (m_clearer.joinable())
        m_clearer.join();
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_readsOut -= m_halted.size();
        m_halted.clear();
        // Every read comes back through its completion; none is re-submitted from now on, and
        // none delivers, so no data of this run follows the return.
        m_returned.wait(lock, [this] { return m_readsOut == 0; });
        for (Read *read : qAsConst(m_reads)) {
            libusb_free_transfer(read->transfer);
            delete read;
        }
        m_reads.clear();
    }
    // Also drops the reads of this run still waiting for the owning thread.
    markPollingStarted(false);
}

int UsbDevice::readsOutstanding()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_readsOut;
}

void UsbDevice::runHaltClearer()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_clearerWake.wait(lock, [this] { return m_clearerStopping || m_clearWanted; });
        if (m_clearerStopping)
            return;
        m_clearWanted = false;
        const bool afterHalt = std::exchange(m_haltSeen, false);
        // Outside the lock: the event thread goes on completing and the GUI thread on asking
        // while the device takes its time.
        lock.unlock();
        const int result = m_haltClearer ? m_haltClearer(m_handle, m_endpoint)
                                         : libusb_clear_halt(m_handle, m_endpoint);
        const bool cleared = result == LIBUSB_SUCCESS;
        lock.lock();
        // A halted pipe that cannot be cleared ends the run.
        if (afterHalt && !cleared)
            m_pollStopping = true;
        const QVector<Read *> waiting = std::exchange(m_halted, {});
        for (Read *read : waiting) {
            if (!m_pollStopping && resubmit(read))
                continue;
            --m_readsOut;
        }
        m_returned.notify_all();
    }
}

bool UsbDevice::resubmit(Read *read)
{
    const int result = libusb_submit_transfer(read->transfer);
    read->inFlight = result == LIBUSB_SUCCESS;
    if (result == LIBUSB_ERROR_NO_DEVICE)
        m_pollStopping = true;
    return read->inFlight;
}

void UsbDevice::readCallback(libusb_transfer *transfer)
{
    auto *read = static_cast<Read *>(transfer->user_data);
    read->device->onReadDone(read);
}

void UsbDevice::onReadDone(Read *read)
{
    // On the event thread.
    const qint64 completed = QDateTime::currentMSecsSinceEpoch();
    std::lock_guard<std::mutex> lock(m_mutex);
    read->inFlight = false;
    libusb_transfer *transfer = read->transfer;
    bool again = false;
    switch (transfer->status) {
    case LIBUSB_TRANSFER_COMPLETED:
        if (!m_pollStopping)
            deliverStreamRead(completed, read->buffer, transfer->actual_length);
        again = true;
        break;
    case LIBUSB_TRANSFER_STALL:
        // The read waits for the clearing thread, which submits it again once the pipe works.
        if (m_pollStopping)
            break;
        m_halted.append(read);
        m_clearWanted = true;
        m_haltSeen = true;
        m_clearerWake.notify_all();
        return;
    case LIBUSB_TRANSFER_NO_DEVICE:
        // The device left the bus: the run ends; pollingStarted stays until the owner stops.
        m_pollStopping = true;
        break;
    case LIBUSB_TRANSFER_CANCELLED:
        break;
    case LIBUSB_TRANSFER_TIMED_OUT:
    case LIBUSB_TRANSFER_ERROR:
    case LIBUSB_TRANSFER_OVERFLOW:
    default:
        again = true;
        break;
    }
    if (!(again && !m_pollStopping && resubmit(read))) {
        --m_readsOut;
        m_returned.notify_all();
    }
}
