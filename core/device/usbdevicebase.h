#pragma once

#include "device/bytevector.h"
#include "device/vendorrequest.h"

#include <QAtomicInt>
#include <QLoggingCategory>
#include <QObject>
#include <QString>

#include <deque>
#include <mutex>

// The USB layer's logging category.
Q_DECLARE_LOGGING_CATEGORY(lcUsb)

// One USB device of the sensor family as the rest of the program sees it: identity, open and
// polling state, two sticky error flags, vendor control requests on the default pipe (one
// asynchronous request at a time, plus synchronous ones) and the streaming pipe's reads. The
// sensor logic is written against this interface alone; transports implement the six virtual
// operations and report through the protected helpers below, which hold the rules that every
// transport shares.
//
// Every public operation runs on the thread that owns the object (the GUI thread). A transport
// may complete transfers and read the stream on threads of its own: `requestCompleted` and `data`
// are always emitted on the owning thread. Reads collected elsewhere wait in a bounded queue; when
// the receiver falls behind, the oldest are dropped and `dataLost` tells it before the next
// `data`, so that a slow receiver costs samples, not memory and the GUI's time.
class UsbDeviceBase : public QObject
{
    Q_OBJECT
    Q_PROPERTY(quint16 vendor READ vendor CONSTANT)
    Q_PROPERTY(quint16 product READ product CONSTANT)
    Q_PROPERTY(QString address READ address CONSTANT)
    Q_PROPERTY(bool opened READ opened WRITE setOpened NOTIFY openedChanged)
    Q_PROPERTY(bool pollingEnabled READ pollingEnabled WRITE setPollingEnabled NOTIFY
                   pollingEnabledChanged)
    Q_PROPERTY(bool pollingStarted READ pollingStarted NOTIFY pollingStartedChanged)
    Q_PROPERTY(bool errorNoWinUsbDriver READ errorNoWinUsbDriver NOTIFY
                   errorNoWinUsbDriverChanged)
    Q_PROPERTY(bool errorInsufficientPermission READ errorInsufficientPermission NOTIFY
                   errorInsufficientPermissionChanged)

public:
    // Reads of the stream that may wait for the owning thread: about 0.4 s of the fastest stream
    // (preview pictures in 64-byte reads).
    static constexpr int defaultStreamQueueBound = 1024;
    // How long one pass of handing queued reads to the receiver may take before the owning
    // thread's other events get their turn, in ms.
    static constexpr int streamDrainSlice = 5;

    // What the stream's queue has seen since construction.
    struct StreamQueueCounters
    {
        quint64 queued = 0;  // reads that waited for the owning thread
        quint64 dropped = 0; // of those, dropped because the receiver fell behind
        int waiting = 0;     // waiting now
        int peak = 0;        // most that waited at once
    };

    UsbDeviceBase(quint16 vendor, quint16 product, QObject *parent = nullptr);
    // Transports stop polling and close in their own destructors, while their parts exist.
    ~UsbDeviceBase() override;

    quint16 vendor() const { return m_vendor; }
    quint16 product() const { return m_product; }
    // The path that opens the device (upper case, as the discovery found it).
    QString address() const { return m_address; }
    bool opened() const { return m_opened; }
    bool pollingEnabled() const { return m_pollingEnabled; }
    bool pollingStarted() const { return m_pollingStarted; }
    // The device's driver interface could not be initialised; stays set for this object.
    bool errorNoWinUsbDriver() const { return m_errorNoWinUsbDriver; }
    // The device could not be opened for lack of permission; stays set for this object.
    bool errorInsufficientPermission() const { return m_errorInsufficientPermission; }

    // True when the device is open afterwards; emits openedChanged() only on a change.
    virtual bool open() = 0;
    // Closes an open device, stopping its stream first. A transfer in flight ends without
    // requestCompleted.
    virtual void close() = 0;
    // Starts reading the streaming pipe when it is not read yet.
    virtual void startPolling() = 0;
    // Stops reading the streaming pipe and waits for the reading to end.
    virtual void stopPolling() = 0;
    // One synchronous control transfer that fills `request` in place. Refused (false, nothing
    // sent) while closed or while an asynchronous request is in flight.
    virtual bool vendorRequest(VendorRequest &request) = 0;
    // Starts one asynchronous control transfer on a copy of `request`; false (nothing sent) while
    // closed, while another one is in flight, or when the transfer cannot be started. An accepted
    // request ends in exactly one requestCompleted, unless the device is closed first; a transfer
    // that finishes at once is reported before this call returns.
    virtual bool vendorRequestAsync(VendorRequest request) = 0;

    // Whether an asynchronous request is in flight (any thread).
    bool asyncRequestInFlight() const { return m_inFlight.loadAcquire() != 0; }

    StreamQueueCounters streamQueueCounters() const;
    int streamQueueBound() const;
    // Replaces the bound of the stream's queue (at least 1); tests and benchmarks shrink it.
    void setStreamQueueBound(int bound);

public Q_SLOTS:
    // False: stop polling, then close. True: open, then start polling when it is enabled.
    void setOpened(bool opened);
    // Stores the wish; an open device starts or stops polling at once, a closed one on open.
    void setPollingEnabled(bool enabled);

Q_SIGNALS:
    void errorNoWinUsbDriverChanged(bool errorNoWinUsbDriver);
    void errorInsufficientPermissionChanged(bool errorInsufficientPermission);
    // The device left the bus; emitted by the discovery just before it drops the device.
    void disconnected();
    void openedChanged();
    void pollingEnabledChanged();
    void pollingStartedChanged();
    // One read of the streaming pipe, collected at host time `timer` (ms since the epoch).
    void data(qlonglong timer, ByteVector bytes);
    // `count` reads were dropped because the receiver fell behind; the next `data` does not
    // continue the last one.
    void dataLost(qulonglong count);
    // The finished asynchronous request.
    void requestCompleted(VendorRequest request);

protected:
    void setAddress(const QString &address) { m_address = address; }

    // Transports report their state changes through these; each emits only on a change.
    void markOpened(bool opened);
    void markPollingStarted(bool started);
    // Sticky: once set, a flag stays set for the life of the object.
    void raiseErrorNoWinUsbDriver();
    void raiseErrorInsufficientPermission();

    // False for a request that no control transfer can carry (a data stage over 65,535 bytes).
    static bool isTransferable(const VendorRequest &request);

    // Fills a synchronous request from its transfer's outcome (`count` bytes moved when `ok`)
    // and returns the result of the call: reads are sized, cut or emptied, writes checked.
    static bool finishSyncRequest(VendorRequest &request, bool ok, int count);
    // The completion rules of an asynchronous request: a short write fails, a short read fails
    // (and is emptied) with exactLength and is cut without; a failed read is emptied.
    static void applyAsyncCompletion(VendorRequest &request, bool ok, int count);

    // Claims the one asynchronous slot of the device; false when a request is in flight. Call on
    // the owning thread, with the device open.
    bool claimAsyncSlot();
    // Gives the slot back without any report (the transfer could not be started, or the device
    // was closed with the transfer in flight).
    void releaseAsyncSlot();
    // Ends the claimed request (any thread): applies the completion rules, frees the slot and
    // then emits requestCompleted on the owning thread, at once when called there. A completion
    // of a request started before the device was last closed or reopened is dropped.
    void completeAsyncRequest(VendorRequest request, bool ok, int count);

    // One read of the streaming pipe (any thread): `data` carries the bytes as read for the raw
    // products and wrapped in one block (tag 0x88, 32-bit little-endian length, bytes) for the
    // others; a read of no bytes emits nothing. On the owning thread with nothing waiting it is
    // emitted at once, otherwise it joins the bounded queue.
    void deliverStreamRead(qint64 timer, const unsigned char *bytes, int count);

private:
    // Forgets the reads still waiting, so that none of a stopped run reaches the receiver; done
    // when polling is marked stopped, once the run's reads have all returned.
    void discardQueuedStream();
    struct StreamRead
    {
        qint64 timer = 0;
        ByteVector bytes;
    };

    void deliverCompletion(quint32 generation, const VendorRequest &request);
    // On the owning thread: hands waiting reads to the receiver for one slice of time.
    void drainStreamQueue();

    const quint16 m_vendor;
    const quint16 m_product;
    QString m_address;
    bool m_opened = false;
    bool m_pollingEnabled = false;
    bool m_pollingStarted = false;
    bool m_errorNoWinUsbDriver = false;
    bool m_errorInsufficientPermission = false;

    // 1 from a claim until the completion frees it; the one value both threads change.
    QAtomicInt m_inFlight{0};
    // Counts opens and closes, so that a completion can tell whether its device still is the one
    // that started it. Written on the owning thread only.
    quint32 m_openGeneration = 0;
    // The generation at the claim of the request in flight; written before the claim is visible.
    quint32 m_requestGeneration = 0;

    // Reads waiting for the owning thread, shared with the transport's threads.
    mutable std::mutex m_streamMutex;
    std::deque<StreamRead> m_streamQueue;
    int m_streamQueueBound = defaultStreamQueueBound;
    bool m_drainPosted = false;
    quint64 m_lostSinceDelivery = 0;
    StreamQueueCounters m_streamCounters;
};
