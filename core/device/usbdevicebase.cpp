/*
 * Holds the transport-independent half of a USB device: opened and polling state, outcome rules
 * for control transfers, the single asynchronous request slot, and the queue that carries stream
 * reads to the owning thread. A transport claims the slot, starts its transfer and ends it through
 * completeAsyncRequest, which frees the slot and reports on the owning thread unless the device
 * was closed or reopened meanwhile. Stream reads enter through deliverStreamRead and are either
 * emitted directly or queued under m_streamMutex for drainStreamQueue. Signals are emitted with
 * that mutex released, so a handler may call back into the object.
 */
#include "device/usbdevicebase.h"

#include "device/velkousbids.h"
#include "device/wirebytes.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QPointer>
#include <QThread>

#include <cstring>

Q_LOGGING_CATEGORY(lcUsb, "usb", QtWarningMsg)

UsbDeviceBase::UsbDeviceBase(quint16 vendor, quint16 product, QObject *parent)
    : QObject(parent)
    , m_vendor(vendor)
    , m_product(product)
{
    // The static's initialiser runs once per process, however many devices are built; queued
    // signal connections need these types registered by name.
    static const bool registered = [] {
        qRegisterMetaType<VendorRequest>("VendorRequest");
        qRegisterMetaType<ByteVector>("ByteVector");
        return true;
    }();
    Q_UNUSED(registered)
}

UsbDeviceBase::~UsbDeviceBase() = default;

void UsbDeviceBase::setOpened(bool opened)
{
    if (m_opened == opened)
        return;
    if (!opened) {
        stopPolling();
        close();
        return;
    }
    if (open() && m_pollingEnabled)
        startPolling();
}

void UsbDeviceBase::setPollingEnabled(bool enabled)
{
    if (m_pollingEnabled == enabled)
        return;
    // The wish is stored and announced even while closed, because setOpened(true) reads it later
    // to decide whether to start polling.
    m_pollingEnabled = enabled;
    emit pollingEnabledChanged();
    if (!m_opened)
        return;
    if (enabled)
        startPolling();
    else
        stopPolling();
}

void UsbDeviceBase::markOpened(bool opened)
{
    if (m_opened == opened)
        return;
    m_opened = opened;
    // Opening and closing both count. A request claimed at generation 1 is stale after a close (2)
    // and stays stale after the reopen (3), although m_opened is true again.
    ++m_openGeneration;
    emit openedChanged();
}

void UsbDeviceBase::markPollingStarted(bool started)
{
    if (m_pollingStarted == started)
        return;
    m_pollingStarted = started;
    // Reads of the run that ended and still waiting for this thread are dropped: no `data` of a
    // run follows the return of the stop that ended it.
    if (!started)
        discardQueuedStream();
    emit pollingStartedChanged();
}

void UsbDeviceBase::raiseErrorNoWinUsbDriver()
{
    if (m_errorNoWinUsbDriver)
        return;
    m_errorNoWinUsbDriver = true;
    emit errorNoWinUsbDriverChanged(true);
}

void UsbDeviceBase::raiseErrorInsufficientPermission()
{
    if (m_errorInsufficientPermission)
        return;
    m_errorInsufficientPermission = true;
    emit errorInsufficientPermissionChanged(true);
}

bool UsbDeviceBase::isTransferable(const VendorRequest &request)
{
    // The length field of a USB setup packet has 16 bits, so a write of 65,535 bytes passes and
    // one of 65,536 does not. Reads pass without a look at their length.
    return request.isRead() || request.data.size() <= 0xFFFF;
}

bool UsbDeviceBase::finishSyncRequest(VendorRequest &request, bool ok, int count)
{
    if (request.isRead()) {
        if (!ok || count < 0 || count > request.length) {
            request.transferred = -1;
            request.data.clear();
            return false;
        }
        request.transferred = count;
        if (count == request.length) {
            request.data.resize(count);
            request.success = true;
            return true;
        }
        // With length 8 and 5 bytes moved, exactLength empties the data and fails, while
        // transferred still says 5; without it the data are cut to 5 bytes and the call succeeds.
        if (request.exactLength) {
            request.data.clear();
            return false;
        }
        request.data.resize(count);
        request.success = true;
        return true;
    }
    if (!ok || count < 0) {
        request.transferred = -1;
        return false;
    }
    request.transferred = count;
    if (count != request.data.size())
        return false;
    request.success = true;
    return true;
}

void UsbDeviceBase::applyAsyncCompletion(VendorRequest &request, bool ok, int count)
{
    // A transport never reports more than it was asked to move; if one does, the data are not
    // to be trusted.
    if (ok && (count < 0 || count > request.data.size()))
        ok = false;
    // Unlike the synchronous path, the yardstick here is data.size() for both directions, so a
    // read's buffer must arrive at the size that was asked for.
    if (ok && count != request.data.size()) {
        if (!request.isRead()) {
            ok = false;
        } else if (request.exactLength) {
            ok = false;
            request.data.clear();
        } else {
            request.data.resize(count);
        }
    }
    if (!ok && request.isRead())
        request.data.clear();
    request.success = ok;
    request.transferred = count;
}

bool UsbDeviceBase::claimAsyncSlot()
{
    // The atomic swap from 0 to 1 lets one caller win; a loser returns without touching the
    // generation of the request in flight.
    if (!m_inFlight.testAndSetOrdered(0, 1))
        return false;
    m_requestGeneration = m_openGeneration;
    return true;
}

void UsbDeviceBase::releaseAsyncSlot()
{
    m_inFlight.storeRelease(0);
}

void UsbDeviceBase::completeAsyncRequest(VendorRequest request, bool ok, int count)
{
    applyAsyncCompletion(request, ok, count);
    // Copied while the slot is still held, since the next claim overwrites m_requestGeneration as
    // soon as the slot is free.
    const quint32 generation = m_requestGeneration;
    // Free before the report, so that a receiver may start the next request from its handler.
    releaseAsyncSlot();
    if (QThread::currentThread() == thread()) {
        deliverCompletion(generation, request);
        return;
    }
    QMetaObject::invokeMethod(
        this, [this, generation, request] { deliverCompletion(generation, request); },
        Qt::QueuedConnection);
}

void UsbDeviceBase::deliverCompletion(quint32 generation, const VendorRequest &request)
{
    // Closed or reopened since the request started: the request belongs to a session of the
    // device that no longer exists.
    if (generation != m_openGeneration || !m_opened)
        return;
    emit requestCompleted(request);
}

void UsbDeviceBase::deliverStreamRead(qint64 timer, const unsigned char *bytes, int count)
{
    if (count <= 0 || !bytes)
        return;
    ByteVector block;
    if (VelkoUsbIds::isRawStreamProduct(m_product)) {
        block = bufToVector(bytes, count);
    } else {
        block.resize(5 + count);
        // Three bytes become an 8-byte block: 88 03 00 00 00, then the three bytes.
        block[0] = 0x88;
        WireBytes::putU32(block.data() + 1, quint32(count));
        std::memcpy(block.data() + 5, bytes, size_t(count));
    }

    const bool owningThread = QThread::currentThread() == thread();
    {
        std::lock_guard<std::mutex> lock(m_streamMutex);
        // Even the owning thread must queue while older reads wait, otherwise its read would
        // overtake them.
        if (!owningThread || !m_streamQueue.empty()) {
            // The oldest read goes first: the receiver is behind, and what it still gets should
            // be as fresh as it can be.
            while (int(m_streamQueue.size()) >= m_streamQueueBound) {
                m_streamQueue.pop_front();
                ++m_streamCounters.dropped;
                ++m_lostSinceDelivery;
            }
            m_streamQueue.push_back(StreamRead{timer, std::move(block)});
            ++m_streamCounters.queued;
            m_streamCounters.peak = qMax(m_streamCounters.peak, int(m_streamQueue.size()));
            if (m_drainPosted)
                return;
            m_drainPosted = true;
            // One pass at a time is waiting in the owning thread's event queue, whatever the
            // number of reads.
            QMetaObject::invokeMethod(this, [this] { drainStreamQueue(); }, Qt::QueuedConnection);
            return;
        }
    }
    // Reached on the owning thread with an empty queue, after the lock's scope has ended;
    // std::mutex is not recursive, so a handler asking for the counters under the lock would
    // deadlock.
    emit data(timer, block);
}

void UsbDeviceBase::drainStreamQueue()
{
    QElapsedTimer slice;
    slice.start();
    QPointer<UsbDeviceBase> self(this);
    bool first = true;
    for (;;) {
        StreamRead read;
        quint64 lost = 0;
        {
            std::lock_guard<std::mutex> lock(m_streamMutex);
            if (m_streamQueue.empty()) {
                // Cleared under the same lock that found the queue empty, so a read pushed
                // afterwards posts a new pass and none is left stranded.
                m_drainPosted = false;
                return;
            }
            // The first read skips the time check, so each pass that finds a read makes progress.
            // m_drainPosted stays true across the repost, which keeps producers from posting a
            // second pass.
            if (!first && slice.elapsed() >= streamDrainSlice) {
                // The rest waits for the next pass, after the events that came meanwhile.
                QMetaObject::invokeMethod(this, [this] { drainStreamQueue(); },
                                          Qt::QueuedConnection);
                return;
            }
            read = std::move(m_streamQueue.front());
            m_streamQueue.pop_front();
            // Drops come off the front, so the gap lies just before the read taken here. With a
            // bound of 3 and reads 1 to 5 queued, the receiver gets dataLost(2), then read 3.
            lost = std::exchange(m_lostSinceDelivery, 0);
        }
        first = false;
        // A receiver may let the device go from either signal.
        if (lost > 0) {
            emit dataLost(lost);
            if (!self)
                return;
        }
        emit data(read.timer, read.bytes);
        if (!self)
            return;
    }
}

void UsbDeviceBase::discardQueuedStream()
{
    std::lock_guard<std::mutex> lock(m_streamMutex);
    // m_drainPosted is left alone: a pass already posted finds the queue empty and clears it.
    // Reads discarded here are not counted as dropped, and zeroing the loss keeps the next run
    // from opening with a dataLost of this one.
    m_streamQueue.clear();
    m_lostSinceDelivery = 0;
}

UsbDeviceBase::StreamQueueCounters UsbDeviceBase::streamQueueCounters() const
{
    std::lock_guard<std::mutex> lock(m_streamMutex);
    StreamQueueCounters counters = m_streamCounters;
    counters.waiting = int(m_streamQueue.size());
    return counters;
}

int UsbDeviceBase::streamQueueBound() const
{
    std::lock_guard<std::mutex> lock(m_streamMutex);
    return m_streamQueueBound;
}

void UsbDeviceBase::setStreamQueueBound(int bound)
{
    std::lock_guard<std::mutex> lock(m_streamMutex);
    // The minimum of 1 matters: with 0 the dropping loop in deliverStreamRead would pop from an
    // empty queue. Reads already waiting above a lowered bound stay until the next one is queued.
    m_streamQueueBound = qMax(1, bound);
}

#include "moc_usbdevicebase.cpp"
