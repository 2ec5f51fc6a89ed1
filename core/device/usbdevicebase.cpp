#include "device/usbdevicebase.h"

#include "device/velkousbids.h"
#include "device/wirebytes.h"

#include <QLoggingCategory>
#include <QThread>

#include <cstring>

Q_LOGGING_CATEGORY(lcUsb, "usb", QtWarningMsg)

UsbDeviceBase::UsbDeviceBase(quint16 vendor, quint16 product, QObject *parent)
    : QObject(parent)
    , m_vendor(vendor)
    , m_product(product)
{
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
    ++m_openGeneration;
    emit openedChanged();
}

void UsbDeviceBase::markPollingStarted(bool started)
{
    if (m_pollingStarted == started)
        return;
    m_pollingStarted = started;
    // Reads of the run that ended and are still on their way to this thread are dropped.
    if (!started)
        m_pollRun.storeRelease(m_pollRun.loadRelaxed() + 1);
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
        block[0] = 0x88;
        WireBytes::putU32(block.data() + 1, quint32(count));
        std::memcpy(block.data() + 5, bytes, size_t(count));
    }
    if (QThread::currentThread() == thread()) {
        emit data(timer, block);
        return;
    }
    // Emitted on the owning thread only while its run goes on: once a stop has returned, no read
    // of that run reaches a receiver, however late its event is handled.
    const quint32 run = m_pollRun.loadAcquire();
    QMetaObject::invokeMethod(
        this,
        [this, run, timer, block] {
            if (run == m_pollRun.loadRelaxed())
                emit data(timer, block);
        },
        Qt::QueuedConnection);
}

#include "moc_usbdevicebase.cpp"
