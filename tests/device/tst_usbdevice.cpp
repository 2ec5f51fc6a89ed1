// The rules of the USB device interface, checked on the simulated sensor in each of its
// completion modes, and the shared completion helper on a transport that completes on a thread
// of its own.

#include "device/simulatedsensor.h"
#include "device/usbdevicebase.h"
#include "device/velkousbids.h"
#include "vendorrequests.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <thread>

// Makes the enum a meta-type, so that `QTest::addColumn` and `QFETCH` can carry it through the
// data tables. The macro belongs at global scope, outside the unnamed namespace, and ahead of the
// first use in `addModeColumn()`.
Q_DECLARE_METATYPE(SimulatedSensor::CompletionMode)

namespace {

// A transport that finishes its transfers on a worker thread, as a real one does.
class ThreadedDevice : public UsbDeviceBase
{
public:
    ThreadedDevice()
        : UsbDeviceBase(VelkoUsbIds::vendor, VelkoUsbIds::sensorProduct)
    {}
    // The worker calls back into this object, so it has to end before the members go; destroying a
    // `std::thread` that is still joinable would also terminate the program. The join stands on
    // its own here because `close()` returns early on a device that is not open.
    ~ThreadedDevice() override
    {
        join();
        close();
    }

    bool open() override
    {
        markOpened(true);
        return true;
    }
    void close() override
    {
        // A second close stops here, so `markOpened(false)` runs once for each open.
        if (!opened())
            return;
        // The order matters: after the join no worker can still be completing a request while the
        // slot is given back. A request whose report has not been delivered may still hold the
        // slot, and without the release the reopened device would refuse its next request.
        join();
        if (asyncRequestInFlight())
            releaseAsyncSlot();
        markOpened(false);
    }
    void startPolling() override { markPollingStarted(true); }
    void stopPolling() override { markPollingStarted(false); }
    bool vendorRequest(VendorRequest &) override { return false; }
    bool vendorRequestAsync(VendorRequest request) override
    {
        // The open check comes first, so a closed device never claims the slot. Once claimed, the
        // slot has to be freed again, either by the completion or by `close()`.
        if (!opened() || !claimAsyncSlot())
            return false;
        // The previous worker may have finished and still be joinable. Assigning a new thread to
        // `m_worker` in that state would terminate the program.
        join();
        request.data.resize(request.length);
        // The lambda takes its own copy of the request, already resized, so the worker shares no
        // buffer with the caller. It is `mutable` because the worker fills that copy: a request of
        // length 4 comes back as four bytes of 0x5A.
        m_worker = std::thread([this, request]() mutable {
            std::fill(request.data.begin(), request.data.end(), 0x5A);
            completeAsyncRequest(request, true, request.length);
        });
        return true;
    }

    // May be called any number of times: a thread that never started or was already joined is not
    // joinable, and the call does nothing. When it returns, the worker has finished its call to
    // `completeAsyncRequest()`, though the report may still wait in the event queue.
    void join()
    {
        if (m_worker.joinable())
            m_worker.join();
    }

private:
    // Holds the latest worker only, and stays joinable after the work is done until `join()`
    // collects it.
    std::thread m_worker;
};

// A simulated sensor whose stream reads the test hands in.
class ReadProbe : public SimulatedSensor
{
public:
    using SimulatedSensor::SimulatedSensor;
    using UsbDeviceBase::deliverStreamRead;
};

// Both `addModeRows()` and the table of `completionRules` run over this array. A mode missing here
// is left out of those tests without any failure.
const SimulatedSensor::CompletionMode allModes[] = {SimulatedSensor::CompleteQueued,
                                                    SimulatedSensor::CompleteDelayed,
                                                    SimulatedSensor::CompleteImmediately};

// Gives the row labels of the data tables. A value without a case of its own falls to the default
// and is labelled "immediate", so a new mode needs a case here as well as an entry in `allModes`.
const char *modeName(SimulatedSensor::CompletionMode mode)
{
    switch (mode) {
    case SimulatedSensor::CompleteQueued:
        return "queued";
    case SimulatedSensor::CompleteDelayed:
        return "delayed";
    default:
        return "immediate";
    }
}

// Kept apart from the rows because some tests add further columns after this one, and QTest wants
// every column in place before the first row.
void addModeColumn()
{
    QTest::addColumn<SimulatedSensor::CompletionMode>("mode");
}

void addModeRows()
{
    for (SimulatedSensor::CompletionMode mode : allModes)
        QTest::newRow(modeName(mode)) << mode;
}

} // namespace

// Each test builds its own device, so no state passes from one to the next. QTest runs the private
// slots; a slot ending in `_data` fills the table for the slot of the same name, which then runs
// once per row. `complete()` stands outside the slots section so that it is not run as a test.
class tst_UsbDevice : public QObject
{
    Q_OBJECT

private:
    // Submits and waits for the one completion; fails the test when there is none.
    static VendorRequest complete(SimulatedSensor &sensor, const VendorRequest &request)
    {
        // The spy has to exist before the submission: in the immediate mode the signal is emitted
        // while `vendorRequestAsync()` is still running and would otherwise be missed.
        QSignalSpy completed(&sensor, &UsbDeviceBase::requestCompleted);
        if (!sensor.vendorRequestAsync(request))
            return VendorRequest();
        // `qWaitFor` runs the event loop, which the queued and delayed modes need to deliver
        // anything. On a refusal, a timeout or a second completion the caller gets a default
        // request back, and it is the caller's own comparisons that have to notice.
        if (!QTest::qWaitFor([&completed] { return !completed.isEmpty(); }) ||
            completed.size() != 1)
            return VendorRequest();
        return completed.first().first().value<VendorRequest>();
    }

private Q_SLOTS:
    // Opening an open device succeeds without a signal, and closing a closed one is silent too.
    // The total of 2 is therefore one change for the first open and one for the first close.
    void openTwiceEmitsOnce()
    {
        SimulatedSensor sensor;
        QSignalSpy openedChanged(&sensor, &UsbDeviceBase::openedChanged);
        QVERIFY(sensor.open());
        QVERIFY(sensor.open());
        QCOMPARE(openedChanged.size(), 1);
        sensor.close();
        sensor.close();
        QCOMPARE(openedChanged.size(), 2);
        QVERIFY(!sensor.opened());
    }

    // `pollingEnabled` is what the owner wants and `pollingStarted` is what is happening. The wish
    // alone starts nothing; `setOpened(true)` acts on it.
    void pollingWishWaitsForOpen()
    {
        SimulatedSensor sensor;
        QSignalSpy started(&sensor, &UsbDeviceBase::pollingStartedChanged);
        sensor.setPollingEnabled(true);
        QVERIFY(sensor.pollingEnabled());
        QVERIFY(!sensor.opened());
        QVERIFY(!sensor.pollingStarted());
        QCOMPARE(started.size(), 0);

        sensor.setOpened(true);
        QVERIFY(sensor.opened());
        QVERIFY(sensor.pollingStarted());

        sensor.setOpened(false);
        QVERIFY(!sensor.pollingStarted());
        QVERIFY(!sensor.opened());
        QVERIFY(sensor.pollingEnabled());
        // One change for the start at opening and one for the stop at closing. The wish itself
        // outlives the close, as the line above checks.
        QCOMPARE(started.size(), 2);
    }

    // Closing stops the stream first, whoever closes: the owner through setOpened(false), or
    // close() itself, as the sensor object does when its device leaves. Nothing streams from a
    // closed device, and opened again the stream that is still wanted starts again.
    void closingStopsTheStream_data()
    {
        QTest::addColumn<bool>("byOwner");
        QTest::newRow("setOpened(false)") << true;
        QTest::newRow("close()") << false;
    }
    void closingStopsTheStream()
    {
        QFETCH(bool, byOwner);
        SimulatedSensor sensor;
        // Sets the state of the simulated hardware directly, without a vendor request, so that
        // only opening and polling decide whether a packet gets through.
        sensor.hardware().streaming = true;
        QSignalSpy data(&sensor, &UsbDeviceBase::data);
        QSignalSpy started(&sensor, &UsbDeviceBase::pollingStartedChanged);
        sensor.setPollingEnabled(true);
        sensor.setOpened(true);
        QVERIFY(sensor.sendPacket());
        QVERIFY(!data.isEmpty());

        if (byOwner)
            sensor.setOpened(false);
        else
            sensor.close();
        QVERIFY(!sensor.opened());
        QVERIFY(!sensor.pollingStarted());
        QCOMPARE(started.size(), 2);
        // The packet sent before the close is still in the spy. Clearing it makes the check below
        // count only what arrives from the closed device.
        data.clear();
        QVERIFY(!sensor.sendPacket());
        QVERIFY(data.isEmpty());

        sensor.setOpened(true);
        QVERIFY(sensor.pollingStarted());
        // Start, stop and start again. The third change comes from opening alone, since
        // `setPollingEnabled` is not called a second time.
        QCOMPARE(started.size(), 3);
        QVERIFY(sensor.sendPacket());
        QVERIFY(!data.isEmpty());
    }

    // A missing streaming pipe is no reason for opening to fail: the device opens, the polling
    // wish has no effect, and no start is signalled, not even one that is taken back at once.
    void deviceWithoutStreamingPipeDoesNotPoll()
    {
        SimulatedSensor sensor;
        sensor.setHasStreamingPipe(false);
        QSignalSpy started(&sensor, &UsbDeviceBase::pollingStartedChanged);
        sensor.setPollingEnabled(true);
        sensor.setOpened(true);
        QVERIFY(sensor.opened());
        QVERIFY(!sensor.pollingStarted());
        QCOMPARE(started.size(), 0);
    }

    // The first failed open sets the flag and signals it; the second finds it set and stays
    // silent, hence one signal for two failures. The later successful open does not clear the
    // flag, so a set flag does not mean that the device is closed now.
    void openErrorsAreSticky()
    {
        SimulatedSensor sensor;
        sensor.setOpenFailsNoDriver(true);
        QSignalSpy noDriver(&sensor, &UsbDeviceBase::errorNoWinUsbDriverChanged);
        QVERIFY(!sensor.open());
        QVERIFY(!sensor.open());
        QCOMPARE(noDriver.size(), 1);
        sensor.setOpenFailsNoDriver(false);
        QVERIFY(sensor.open());
        QVERIFY(sensor.errorNoWinUsbDriver());
        QVERIFY(!sensor.errorInsufficientPermission());
    }

    void requestsNeedAnOpenDevice()
    {
        SimulatedSensor sensor;
        // The synchronous call writes its result into the request it is given and so needs a
        // variable. The asynchronous one takes its request by value and accepts a temporary.
        VendorRequest r = readRequest(0x44, 4);
        QVERIFY(!sensor.vendorRequest(r));
        QVERIFY(!sensor.vendorRequestAsync(readRequest(0x44, 4)));
        // The empty log shows that both calls were turned away before the simulated hardware saw
        // them.
        QVERIFY(sensor.requestLog().isEmpty());
    }

    // One asynchronous request at a time; the second, and any synchronous one, is refused
    // without reaching the device.
    void oneRequestInFlight()
    {
        SimulatedSensor sensor;
        // A queued completion needs the event loop, and none runs until `QTRY_COMPARE` below. The
        // first request is therefore sure to be in flight while the other two are tried.
        sensor.setCompletionMode(SimulatedSensor::CompleteQueued);
        QVERIFY(sensor.open());
        QSignalSpy completed(&sensor, &UsbDeviceBase::requestCompleted);
        QVERIFY(sensor.vendorRequestAsync(readRequest(0x44, 4)));
        QVERIFY(sensor.asyncRequestInFlight());
        QVERIFY(!sensor.vendorRequestAsync(readRequest(0x40, 8)));
        VendorRequest sync = readRequest(0x40, 8);
        QVERIFY(!sensor.vendorRequest(sync));
        QCOMPARE(sensor.requestLog().size(), 1);
        QTRY_COMPARE(completed.size(), 1);
        QVERIFY(!sensor.asyncRequestInFlight());
        QCOMPARE(completed.size(), 1);
    }

    void refusedSubmitLeavesDeviceFree_data()
    {
        addModeColumn();
        addModeRows();
    }
    // A refused submission has to give the slot back and emit nothing. If the slot stayed claimed,
    // the request made through `complete()` further down would be refused as well.
    void refusedSubmitLeavesDeviceFree()
    {
        QFETCH(SimulatedSensor::CompletionMode, mode);
        SimulatedSensor sensor;
        sensor.setCompletionMode(mode);
        QVERIFY(sensor.open());
        sensor.refuseSubmits(1);
        QSignalSpy completed(&sensor, &UsbDeviceBase::requestCompleted);
        QVERIFY(!sensor.vendorRequestAsync(readRequest(0x44, 4)));
        QVERIFY(!sensor.asyncRequestInFlight());
        QVERIFY(sensor.requestLog().isEmpty());
        QCOMPARE(complete(sensor, readRequest(0x44, 4)).success, true);
        // `refuseSubmits(1)` covers the first submission only, so the count stays at 1 after the
        // second one went through.
        QCOMPARE(sensor.refusedSubmissions(), 1);
    }

    // The completion rules of algorithm 2, in every completion mode.
    void completionRules_data()
    {
        // The columns have to stand in the same order as the values streamed into each row at the
        // end of this function.
        addModeColumn();
        QTest::addColumn<VendorRequest>("request");
        QTest::addColumn<int>("shortTo"); // -1: full transfer
        QTest::addColumn<bool>("failOnBus");
        QTest::addColumn<bool>("success");
        QTest::addColumn<int>("transferred");
        QTest::addColumn<int>("dataSize");

        // Eight bytes, so a full write transfers 8 and the short write in the table stops at 6.
        const ByteVector window{2, 4, 0x78, 1, 0xF0, 0, 80, 0};
        struct Case
        {
            const char *name;
            VendorRequest request;
            int shortTo;
            bool fail;
            bool success;
            int transferred;
            int dataSize;
        };
        // An exact read that brings 2 of 4 bytes fails and loses its data, while a loose one
        // succeeds and is cut to the 2 bytes that came. A write keeps its 8 bytes whatever
        // happens. A bus failure gives -1 as the transferred count, which sets it apart from the
        // write without data, where 0 is a success.
        const Case cases[] = {
            {"full read", readRequest(0x44, 4), -1, false, true, 4, 4},
            {"short read, exact", readRequest(0x44, 4), 2, false, false, 2, 0},
            {"short read, loose", readRequest(0x44, 4, false), 2, false, true, 2, 2},
            {"failed read", readRequest(0x44, 4), -1, true, false, -1, 0},
            {"full write", writeRequest(0xBC, 1, window), -1, false, true, 8, 8},
            {"write without data", writeRequest(0x8B, 40), -1, false, true, 0, 0},
            {"short write", writeRequest(0xBC, 1, window), 6, false, false, 6, 8},
            {"failed write", writeRequest(0xBC, 1, window), -1, true, false, -1, 8},
        };
        // Crosses the modes with the cases: 3 modes and 8 cases make 24 rows, named like "queued:
        // full read".
        for (SimulatedSensor::CompletionMode mode : allModes) {
            for (const Case &c : cases) {
                QTest::addRow("%s: %s", modeName(mode), c.name)
                    << mode << c.request << c.shortTo << c.fail << c.success << c.transferred
                    << c.dataSize;
            }
        }
    }
    void completionRules()
    {
        QFETCH(SimulatedSensor::CompletionMode, mode);
        QFETCH(VendorRequest, request);
        QFETCH(int, shortTo);
        QFETCH(bool, failOnBus);
        QFETCH(bool, success);
        QFETCH(int, transferred);
        QFETCH(int, dataSize);

        SimulatedSensor sensor;
        sensor.setCompletionMode(mode);
        sensor.setCompletionDelay(2);
        // The two versions share no byte, so the check at the end can tell which comes first: the
        // firmware version 0x0304 arrives as 04 03, whereas the hardware version would begin with
        // 02.
        sensor.hardware().hardwareVersion = 0x0102;
        sensor.hardware().firmwareVersion = 0x0304;
        QVERIFY(sensor.open());
        sensor.setShortTransfer(request.request, shortTo);
        // The count starts with the request submitted below, which is the first one this sensor
        // gets. The failure has to be armed before `complete()`, because the immediate mode
        // finishes inside the submission.
        if (failOnBus)
            sensor.failNthRequest(1);

        const VendorRequest done = complete(sensor, request);
        QCOMPARE(done.request, request.request);
        QCOMPARE(done.success, success);
        QCOMPARE(done.transferred, transferred);
        QCOMPARE(done.data.size(), dataSize);
        // Reads that failed have no bytes to look at, and the data of a write is its own payload.
        // Only the reads that kept at least two bytes are checked.
        if (request.isRead() && dataSize >= 2) {
            // Little-endian firmware version first.
            QCOMPARE(int(done.data.at(0)), 0x04);
            QCOMPARE(int(done.data.at(1)), 0x03);
        }
        QVERIFY(!sensor.asyncRequestInFlight());
    }

    // The same rules for the synchronous call, which also returns the result.
    void synchronousRules_data()
    {
        // There is no mode column, because the synchronous call has its result when it returns.
        // The expectations follow the asynchronous table: 3 of 8 bytes fail an exact read and
        // leave no data, while a loose read keeps the 3.
        QTest::addColumn<VendorRequest>("request");
        QTest::addColumn<int>("shortTo");
        QTest::addColumn<bool>("failOnBus");
        QTest::addColumn<bool>("result");
        QTest::addColumn<int>("transferred");
        QTest::addColumn<int>("dataSize");
        const ByteVector window{2, 4, 0x78, 1, 0xF0, 0, 80, 0};
        QTest::newRow("full read") << readRequest(0x40, 8) << -1 << false << true << 8 << 8;
        QTest::newRow("short read, exact") << readRequest(0x40, 8) << 3 << false << false << 3 << 0;
        QTest::newRow("short read, loose")
            << readRequest(0x40, 8, false) << 3 << false << true << 3 << 3;
        QTest::newRow("failed read") << readRequest(0x40, 8) << -1 << true << false << -1 << 0;
        QTest::newRow("full write")
            << writeRequest(0xBC, 1, window) << -1 << false << true << 8 << 8;
        QTest::newRow("short write")
            << writeRequest(0xBC, 1, window) << 7 << false << false << 7 << 8;
        QTest::newRow("failed write")
            << writeRequest(0xBC, 1, window) << -1 << true << false << -1 << 8;
    }
    void synchronousRules()
    {
        QFETCH(VendorRequest, request);
        QFETCH(int, shortTo);
        QFETCH(bool, failOnBus);
        QFETCH(bool, result);
        QFETCH(int, transferred);
        QFETCH(int, dataSize);

        SimulatedSensor sensor;
        QVERIFY(sensor.open());
        sensor.setShortTransfer(request.request, shortTo);
        if (failOnBus)
            sensor.failRequestCode(request.request, 1);
        // The call changes `request` in place, so the checks after it read the outcome from the
        // same object. The return value and `success` have to agree.
        QCOMPARE(sensor.vendorRequest(request), result);
        QCOMPARE(request.success, result);
        QCOMPARE(request.transferred, transferred);
        QCOMPARE(request.data.size(), dataSize);
        QCOMPARE(sensor.requestSummary().size(), 1);
        // Synchronous requests carry this suffix in the summary. Asynchronous ones have none, as
        // the "44 in=4" in `handlerMaySubmitNext` shows.
        QVERIFY(sensor.requestSummary().first().endsWith(QLatin1String(" sync")));
    }

    void immediateCompletionArrivesBeforeReturn()
    {
        SimulatedSensor sensor;
        sensor.setCompletionMode(SimulatedSensor::CompleteImmediately);
        QVERIFY(sensor.open());
        QSignalSpy completed(&sensor, &UsbDeviceBase::requestCompleted);
        QVERIFY(sensor.vendorRequestAsync(readRequest(0x45, 4)));
        // No event loop has run since the submission, so this count can only come from a signal
        // emitted inside the call. Whoever uses this mode has to connect before submitting.
        QCOMPARE(completed.size(), 1);
        QVERIFY(!sensor.asyncRequestInFlight());
    }

    // The device is free when requestCompleted is emitted: a handler may start the next request.
    void handlerMaySubmitNext_data()
    {
        addModeColumn();
        addModeRows();
    }
    // If the slot were freed only after the signal, the submission from the handler would be
    // refused. In the immediate mode the second request runs nested within the first: its
    // completion is reported before the outer `vendorRequestAsync()` has returned.
    void handlerMaySubmitNext()
    {
        QFETCH(SimulatedSensor::CompletionMode, mode);
        SimulatedSensor sensor;
        sensor.setCompletionMode(mode);
        sensor.setCompletionDelay(1);
        QVERIFY(sensor.open());
        int completions = 0;
        bool acceptedFromHandler = false;
        connect(&sensor, &UsbDeviceBase::requestCompleted, this, [&](const VendorRequest &done) {
            ++completions;
            // Only the first request starts another one. Without this condition each completion
            // would submit again and the chain would not end.
            if (done.request == 0x44)
                acceptedFromHandler = sensor.vendorRequestAsync(readRequest(0x45, 4));
        });
        QVERIFY(sensor.vendorRequestAsync(readRequest(0x44, 4)));
        QTRY_COMPARE(completions, 2);
        QVERIFY(acceptedFromHandler);
        QCOMPARE(sensor.requestSummary(), QStringList({"44 in=4", "45 in=4"}));
    }

    // A completion due after a close (or a close and a reopen) is not reported; the reopened
    // device takes new requests.
    void completionAfterCloseIsDropped_data()
    {
        // The immediate mode has no rows, since its completion is reported before `close()` could
        // be called.
        addModeColumn();
        QTest::addColumn<bool>("reopen");
        QTest::newRow("queued, closed") << SimulatedSensor::CompleteQueued << false;
        QTest::newRow("queued, reopened") << SimulatedSensor::CompleteQueued << true;
        QTest::newRow("delayed, closed") << SimulatedSensor::CompleteDelayed << false;
        QTest::newRow("delayed, reopened") << SimulatedSensor::CompleteDelayed << true;
    }
    void completionAfterCloseIsDropped()
    {
        QFETCH(SimulatedSensor::CompletionMode, mode);
        QFETCH(bool, reopen);
        SimulatedSensor sensor;
        sensor.setCompletionMode(mode);
        sensor.setCompletionDelay(5);
        QVERIFY(sensor.open());
        QSignalSpy completed(&sensor, &UsbDeviceBase::requestCompleted);
        QVERIFY(sensor.vendorRequestAsync(readRequest(0x44, 4)));
        // Started after the submission with the same delay, this timer fires after the moment
        // the completion would have come.
        bool passed = false;
        // The 5 has to match the completion delay set above. A shorter time could let the test end
        // before a wrongly kept completion had its chance to arrive.
        QTimer::singleShot(mode == SimulatedSensor::CompleteDelayed ? 5 : 0, &sensor,
                           [&passed] { passed = true; });
        sensor.close();
        // Closing frees the slot at once, before any event is processed, which is what lets a
        // reopened device take a request straight away.
        QVERIFY(!sensor.asyncRequestInFlight());
        if (reopen)
            QVERIFY(sensor.open());
        QTRY_VERIFY(passed);
        // Being open again is not enough for the old completion to count: it belongs to the
        // request from before the close and stays unreported.
        QCOMPARE(completed.size(), 0);
        if (reopen) {
            QVERIFY(sensor.vendorRequestAsync(readRequest(0x45, 4)));
            QTRY_COMPARE(completed.size(), 1);
            // The request code tells the two apart: 0x45 is the new request, and 0x44 here would
            // mean that the dropped one was reported after all.
            QCOMPARE(completed.first().first().value<VendorRequest>().request, quint8(0x45));
        }
    }

    // A held sensor answers the request but reports nothing until the release; then the request
    // completes as it was answered.
    void heldCompletionWaitsForRelease_data()
    {
        addModeColumn();
        QTest::newRow("queued") << SimulatedSensor::CompleteQueued;
        QTest::newRow("delayed") << SimulatedSensor::CompleteDelayed;
    }
    void heldCompletionWaitsForRelease()
    {
        QFETCH(SimulatedSensor::CompletionMode, mode);
        SimulatedSensor sensor;
        sensor.setCompletionMode(mode);
        sensor.setCompletionDelay(2);
        sensor.hardware().firmwareVersion = 0x0304;
        QVERIFY(sensor.open());
        QSignalSpy completed(&sensor, &UsbDeviceBase::requestCompleted);
        sensor.holdCompletions(true);
        QVERIFY(sensor.vendorRequestAsync(readRequest(0x44, 4)));
        // The request is logged although no completion was reported: the hold delays the report,
        // not the request itself.
        QCOMPARE(sensor.requestLog().size(), 1);
        // Started after the submission with the same delay, this timer fires after the moment
        // the completion would have come.
        bool passed = false;
        QTimer::singleShot(mode == SimulatedSensor::CompleteDelayed ? 2 : 0, &sensor,
                           [&passed] { passed = true; });
        QTRY_VERIFY(passed);
        QVERIFY(completed.isEmpty());
        // A held request still owns the slot, so the next submission is refused just as with any
        // other request in flight.
        QVERIFY(sensor.asyncRequestInFlight());
        QVERIFY(!sensor.vendorRequestAsync(readRequest(0x40, 8)));

        sensor.holdCompletions(false);
        QTRY_COMPARE(completed.size(), 1);
        QCOMPARE(completed.size(), 1);
        const VendorRequest done = completed.first().first().value<VendorRequest>();
        QVERIFY(done.success);
        // The low byte of firmware version 0x0304, which shows that the answer kept its data
        // through the hold.
        QCOMPARE(int(done.data.at(0)), 0x04);
        QVERIFY(!sensor.asyncRequestInFlight());
    }

    // Pulled from the bus: the request in flight fails, new ones cannot start, opening fails.
    void unplugFailsTheRequestInFlight()
    {
        SimulatedSensor sensor;
        // The delayed mode keeps the request in flight long enough for `unplug()` to catch it.
        sensor.setCompletionMode(SimulatedSensor::CompleteDelayed);
        QVERIFY(sensor.open());
        QSignalSpy completed(&sensor, &UsbDeviceBase::requestCompleted);
        QVERIFY(sensor.vendorRequestAsync(readRequest(0x44, 4)));
        sensor.unplug();
        QTRY_COMPARE(completed.size(), 1);
        const VendorRequest done = completed.first().first().value<VendorRequest>();
        QVERIFY(!done.success);
        QVERIFY(done.data.isEmpty());
        QVERIFY(!sensor.vendorRequestAsync(readRequest(0x44, 4)));
        sensor.close();
        QVERIFY(!sensor.open());
        sensor.plug();
        QVERIFY(sensor.open());
        // Accepted only because the failed request gave its slot back. Plugging in alone does not
        // do it; the device has to be opened again first.
        QVERIFY(sensor.vendorRequestAsync(readRequest(0x44, 4)));
    }

    // Reads of the streaming pipe: wrapped in one block for the sensor, raw for the products
    // that stream raw, nothing for an empty read.
    void streamReads_data()
    {
        QTest::addColumn<quint16>("product");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("wrapped");
        QTest::newRow("sensor") << quint16(0x1F01) << 64 << true;
        QTest::newRow("bootloader") << quint16(0x00FF) << 7 << true;
        QTest::newRow("raw 0x000E") << quint16(0x000E) << 64 << false;
        QTest::newRow("raw 0x0022") << quint16(0x0022) << 3 << false;
        // The `wrapped` value has no effect in this row, since the test returns before looking at
        // it.
        QTest::newRow("empty read") << quint16(0x1F01) << 0 << true;
    }
    void streamReads()
    {
        QFETCH(quint16, product);
        QFETCH(int, count);
        QFETCH(bool, wrapped);
        // The sensor is never opened: the read is handed straight to `deliverStreamRead()`, and
        // the product id alone decides between wrapped and raw.
        ReadProbe sensor(product);
        QSignalSpy data(&sensor, &UsbDeviceBase::data);
        ByteVector read(count);
        // Counts up from 1, so the payload has no zero and no repeated byte, and a shifted or cut
        // copy would show. The longest row has 64 bytes, well within a `quint8`.
        for (int i = 0; i < count; ++i)
            read[i] = quint8(i + 1);
        sensor.deliverStreamRead(1234, read.constData(), count);
        if (count == 0) {
            QCOMPARE(data.size(), 0);
            return;
        }
        QCOMPARE(data.size(), 1);
        QCOMPARE(data.first().at(0).toLongLong(), 1234);
        const ByteVector bytes = data.first().at(1).value<ByteVector>();
        if (!wrapped) {
            QCOMPARE(bytes, read);
            return;
        }
        // The block is a head of five bytes and then the read: 0x88, the count and three zeros. A
        // read of 64 bytes gives 69, and one of 7 gives 12.
        QCOMPARE(bytes.size(), count + 5);
        QCOMPARE(int(bytes.at(0)), 0x88);
        QCOMPARE(int(bytes.at(1)), count);
        // The OR is zero only if each of the three bytes is zero.
        QCOMPARE(int(bytes.at(2)) | int(bytes.at(3)) | int(bytes.at(4)), 0);
        QCOMPARE(bytes.mid(5), read);
    }

    void bufToVectorCopies()
    {
        const unsigned char bytes[] = {9, 8, 7};
        QCOMPARE(bufToVector(bytes, 3), ByteVector({9, 8, 7}));
        QVERIFY(bufToVector(bytes, 0).isEmpty());
        // A negative count is treated like zero and gives an empty vector instead of a huge size.
        QVERIFY(bufToVector(bytes, -2).isEmpty());
    }

    // The shared completion helper on a worker thread: the report reaches the owning thread,
    // and a report of a request from before a close is dropped there.
    void completionFromWorkerThread()
    {
        ThreadedDevice device;
        QVERIFY(device.open());
        QThread *reportedOn = nullptr;
        VendorRequest reported;
        int reports = 0;
        // With `this` as context the handler runs in the thread of the test object, so the plain
        // counters need no lock.
        connect(&device, &UsbDeviceBase::requestCompleted, this, [&](const VendorRequest &r) {
            reportedOn = QThread::currentThread();
            reported = r;
            ++reports;
        });
        QVERIFY(device.vendorRequestAsync(readRequest(0x44, 4)));
        QTRY_COMPARE(reports, 1);
        QCOMPARE(reportedOn, QThread::currentThread());
        QVERIFY(reported.success);
        QCOMPARE(reported.data, ByteVector(4, 0x5A));

        QVERIFY(device.vendorRequestAsync(readRequest(0x44, 4)));
        device.join(); // finished and queued, not yet delivered
        device.close();
        QVERIFY(device.open());
        // Queued after the report, so delivered after it.
        bool passed = false;
        QMetaObject::invokeMethod(this, [&passed] { passed = true; }, Qt::QueuedConnection);
        QTRY_VERIFY(passed);
        // The marker has run, so the event queue is past the place of the old report, and the
        // count has not moved. Reopening did not bring the report back.
        QCOMPARE(reports, 1);
        // The dropped report leaves nothing behind: the slot is free for a new request, whose own
        // report then arrives as usual.
        QVERIFY(device.vendorRequestAsync(readRequest(0x44, 4)));
        QTRY_COMPARE(reports, 2);
    }
};

// Runs the tests with a `QCoreApplication` and no GUI. The application object is needed for the
// queued calls and timers used above.
QTEST_GUILESS_MAIN(tst_UsbDevice)
#include "tst_usbdevice.moc"
