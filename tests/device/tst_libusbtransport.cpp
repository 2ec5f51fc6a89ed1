// The libusb transport and monitor end to end: the real libusb talks through its Linux backend
// to USB devices that umockdev emulates inside this process. The program re-executes itself with
// umockdev's preload library first thing.

#include "device/usbdevice.h"
#include "device/usbdevicemonitor.h"
#include "device/velkousbids.h"
#include "device/wirebytes.h"
#include "emulatedusbbus.h"
#include "vendorrequests.h"

#include <QDateTime>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <libusb.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

using ProductList = UsbDeviceMonitorBase::ProductList;

namespace {

const quint16 maker = VelkoUsbIds::makerVendor();

EmulatedUsbDevice::Setup deviceSetup(quint16 vendor, quint16 product, const QString &port)
{
    EmulatedUsbDevice::Setup setup;
    setup.vendor = vendor;
    setup.product = product;
    setup.port = port;
    return setup;
}

ByteVector packet(int size, quint8 first)
{
    ByteVector bytes(size);
    for (int i = 0; i < size; ++i)
        bytes[i] = quint8(first + i);
    return bytes;
}

// Collects `data` on the test's thread, where the transport's signal arrives queued.
struct StreamLog : QObject
{
    QList<QPair<qint64, ByteVector>> reads;
    void follow(UsbDeviceBase *device)
    {
        connect(device, &UsbDeviceBase::data, this,
                [this](qlonglong timer, const ByteVector &bytes) {
                    reads.append({timer, bytes});
                });
    }
};

} // namespace

class tst_LibUsbTransport : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<EmulatedUsbBus> m_bus;
    // The sensor; its streaming pipe claims packets larger than a read's buffer.
    EmulatedUsbDevice m_sensor{[] {
        auto setup = deviceSetup(maker, VelkoUsbIds::sensorProduct, QStringLiteral("1"));
        setup.maxPacket = 1024;
        return setup;
    }()};
    EmulatedUsbDevice m_foreign{deviceSetup(0x1D6B, VelkoUsbIds::sensorProduct, "2")};
    EmulatedUsbDevice m_unfiltered{deviceSetup(maker, 0x000E, "3")};
    // A bootloader whose interface a kernel driver holds.
    EmulatedUsbDevice m_held{[] {
        auto setup = deviceSetup(maker, VelkoUsbIds::bootloaderProduct, QStringLiteral("4"));
        setup.kernelDriver = "usbhid";
        return setup;
    }()};
    const ProductList m_filter{VelkoUsbIds::sensorProduct, VelkoUsbIds::bootloaderProduct};

    std::unique_ptr<UsbDeviceMonitor> startMonitor()
    {
        auto monitor = std::make_unique<UsbDeviceMonitor>();
        monitor->set_productFilter(m_filter);
        monitor->set_running(true);
        return monitor;
    }

    static UsbDevice *deviceAt(const UsbDeviceMonitor &monitor, const QString &address)
    {
        return qobject_cast<UsbDevice *>(monitor.findDevice(address));
    }

    static QString address(const EmulatedUsbDevice &device)
    {
        return QStringLiteral("USB:001-%1:VID_%2&PID_%3")
            .arg(device.setup().port)
            .arg(device.setup().vendor, 4, 16, QLatin1Char('0'))
            .arg(device.setup().product, 4, 16, QLatin1Char('0'))
            .toUpper();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(umockdevPreloaded(), "runs only with umockdev's preload library");
        // The emulated bus must exist before libusb starts.
        m_bus = std::make_unique<EmulatedUsbBus>();
        QVERIFY(m_bus->isValid());
        m_sensor.setReadAnswer(0x44, ByteVector{0x24, 0x00, 0x03, 0x00});
        m_sensor.setReadAnswer(0x40, ByteVector{1, 0, 255, 16, 2, 3, 4, 5});
        m_sensor.setReadAnswer(0x41, ByteVector{1});
        m_sensor.setStall(0x99);
    }

    void cleanup()
    {
        // A test that failed while the sensor held its answers leaves none held for the next.
        m_sensor.holdControl(false);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void cleanupTestCase() { m_bus.reset(); }

    // The first test runs before any device is plugged in: a machine without a sensor.
    void emptyBusListsNothing()
    {
        auto monitor = std::make_unique<UsbDeviceMonitor>();
        QSignalSpy added(monitor.get(), &UsbDeviceMonitorBase::deviceAdded);
        monitor->set_productFilter(m_filter);
        monitor->set_running(true);
        QVERIFY(monitor->running());
        QCOMPARE(monitor->deviceList()->count(), 0);
        QCOMPARE(added.size(), 0);

        QVERIFY(!m_bus->plug(&m_sensor, 2).isEmpty());
        QVERIFY(!m_bus->plug(&m_foreign, 3).isEmpty());
        QVERIFY(!m_bus->plug(&m_unfiltered, 4).isEmpty());
        QVERIFY(!m_bus->plug(&m_held, 5).isEmpty());
    }

    void enumerationFollowsVendorAndFilter()
    {
        auto monitor = std::make_unique<UsbDeviceMonitor>();
        QSignalSpy added(monitor.get(), &UsbDeviceMonitorBase::deviceAdded);
        monitor->set_productFilter(m_filter);
        monitor->set_running(true);
        QVERIFY(monitor->running());
        QStringList listed;
        for (const QPointer<UsbDeviceBase> &device : monitor->deviceList()->items())
            listed.append(device->address());
        QCOMPARE(listed, (QStringList{address(m_sensor), address(m_held)}));
        QCOMPARE(added.size(), 2);
        QVERIFY(!monitor->deviceList()->at(0)->opened());
    }

    void synchronousRequests()
    {
        auto monitor = startMonitor();
        UsbDevice *device = deviceAt(*monitor, address(m_sensor));
        QVERIFY(device);
        QVERIFY(!device->vendorRequest(*std::make_unique<VendorRequest>(readRequest(0x44, 4))));
        QVERIFY(device->open());

        VendorRequest versions = readRequest(0x44, 4);
        QVERIFY(device->vendorRequest(versions));
        QCOMPARE(versions.data, (ByteVector{0x24, 0x00, 0x03, 0x00}));
        QCOMPARE(versions.transferred, 4);

        VendorRequest shortRead = readRequest(0x41, 4, false);
        QVERIFY(device->vendorRequest(shortRead));
        QCOMPARE(shortRead.data, ByteVector{1});
        VendorRequest exactShortRead = readRequest(0x41, 4, true);
        QVERIFY(!device->vendorRequest(exactShortRead));
        QVERIFY(exactShortRead.data.isEmpty());

        VendorRequest stop = writeRequest(0x81, 0xFFFF, ByteVector{9, 8});
        QVERIFY(device->vendorRequest(stop));
        QCOMPARE(stop.transferred, 2);
        const auto sent = m_sensor.controlLog().last();
        QCOMPARE(sent.requestType, quint8(0x40));
        QCOMPARE(sent.request, quint8(0x81));
        QCOMPARE(sent.value, quint16(0xFFFF));
        QCOMPARE(sent.data, (ByteVector{9, 8}));

        VendorRequest stalled = readRequest(0x99, 2);
        QVERIFY(!device->vendorRequest(stalled));
        QCOMPARE(stalled.transferred, -1);
        // The default pipe works on after a stall.
        QVERIFY(device->vendorRequest(versions));
    }

    void asynchronousRequests()
    {
        auto monitor = startMonitor();
        UsbDevice *device = deviceAt(*monitor, address(m_sensor));
        QVERIFY(device && device->open());

        QList<VendorRequest> completed;
        bool onTestThread = true;
        bool nextAccepted = false;
        connect(device, &UsbDeviceBase::requestCompleted, this, [&](const VendorRequest &r) {
            onTestThread = onTestThread && QThread::currentThread() == thread();
            completed.append(r);
            // The device is free again before the report.
            if (completed.size() == 1)
                nextAccepted = device->vendorRequestAsync(readRequest(0x40, 8));
        });

        // The device holds its answer, so that the first request is surely still in flight.
        m_sensor.holdControl(true);
        QVERIFY(device->vendorRequestAsync(readRequest(0x44, 4)));
        // One at a time: a second one, or a synchronous one, is refused while it is in flight.
        QVERIFY(!device->vendorRequestAsync(readRequest(0x40, 8)));
        VendorRequest sync = readRequest(0x44, 4);
        QVERIFY(!device->vendorRequest(sync));
        QVERIFY(completed.isEmpty());
        m_sensor.holdControl(false);
        QTRY_COMPARE(completed.size(), 2);
        QVERIFY(onTestThread);
        QVERIFY(nextAccepted);
        QVERIFY(completed.at(0).success);
        QCOMPARE(completed.at(0).data, (ByteVector{0x24, 0x00, 0x03, 0x00}));
        QCOMPARE(completed.at(1).data, (ByteVector{1, 0, 255, 16, 2, 3, 4, 5}));

        QVERIFY(device->vendorRequestAsync(readRequest(0x99, 2)));
        QTRY_COMPARE(completed.size(), 3);
        QVERIFY(!completed.at(2).success);
        QVERIFY(completed.at(2).data.isEmpty());

        QVERIFY(device->vendorRequestAsync(writeRequest(0x80, 0)));
        QTRY_COMPARE(completed.size(), 4);
        QVERIFY(completed.at(3).success);
        QCOMPARE(completed.at(3).transferred, 0);
    }

    void requestsWaitABoundedTime()
    {
        auto monitor = startMonitor();
        UsbDevice *device = deviceAt(*monitor, address(m_sensor));
        QVERIFY(device && device->open());
        m_sensor.holdControl(true);
        // A request with time-out 0 ends at the bound, which a test may shorten.
        device->setTimeoutBound(50);
        VendorRequest unlimited = readRequest(0x44, 4);
        QVERIFY(!device->vendorRequest(unlimited));
        VendorRequest limited = readRequest(0x44, 4);
        limited.timeout = 30;
        QVERIFY(!device->vendorRequest(limited));

        QSignalSpy completed(device, &UsbDeviceBase::requestCompleted);
        QVERIFY(device->vendorRequestAsync(readRequest(0x44, 4)));
        QVERIFY(completed.wait(2000));
        QVERIFY(!completed.first().first().value<VendorRequest>().success);
        m_sensor.holdControl(false);
        VendorRequest answered = readRequest(0x44, 4);
        QVERIFY(device->vendorRequest(answered));
    }

    void closingEndsARequestInFlightWithoutReport()
    {
        auto monitor = startMonitor();
        UsbDevice *device = deviceAt(*monitor, address(m_sensor));
        QVERIFY(device && device->open());
        QSignalSpy completed(device, &UsbDeviceBase::requestCompleted);
        m_sensor.holdControl(true);
        QVERIFY(device->vendorRequestAsync(readRequest(0x44, 4)));
        device->close();
        m_sensor.holdControl(false);
        QVERIFY(!completed.wait(100));
        QVERIFY(device->open());
        QVERIFY(device->vendorRequestAsync(readRequest(0x44, 4)));
        QVERIFY(completed.wait(2000));
        QCOMPARE(completed.size(), 1);
    }

    void streamingKeepsThirtyTwoReadsInFlight()
    {
        auto monitor = startMonitor();
        UsbDevice *device = deviceAt(*monitor, address(m_sensor));
        QVERIFY(device);
        StreamLog log;
        log.follow(device);
        device->setPollingEnabled(true);
        QVERIFY(device->open());
        device->setOpened(false);
        device->setOpened(true);
        QVERIFY(device->pollingStarted());
        QTRY_COMPARE(m_sensor.readsInFlight(), 32);
        QCOMPARE(m_sensor.mostReadsInFlight(), 32);
        // One maximum packet a read, but never more than the 512-byte buffer.
        QCOMPARE(m_sensor.readLengths(), QSet<int>{512});

        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        m_sensor.feed({packet(70, 1), packet(600, 2), ByteVector(), packet(3, 3)});
        QTRY_COMPARE(log.reads.size(), 3);
        const qint64 after = QDateTime::currentMSecsSinceEpoch();
        QCOMPARE(log.reads.at(0).second.size(), 5 + 70);
        QCOMPARE(log.reads.at(0).second.at(0), quint8(0x88));
        QCOMPARE(log.reads.at(0).second.mid(5), packet(70, 1));
        QCOMPARE(log.reads.at(1).second.size(), 5 + 512);
        QCOMPARE(log.reads.at(2).second.mid(5), packet(3, 3));
        for (const auto &read : qAsConst(log.reads))
            QVERIFY(read.first >= before && read.first <= after);
        // Each read was re-submitted, the empty one too.
        QTRY_COMPARE(m_sensor.readsInFlight(), 32);

        // A halted pipe is cleared and the stream goes on.
        const int clears = m_sensor.clearHalts();
        m_sensor.stallNextRead();
        QTRY_COMPARE(m_sensor.clearHalts(), clears + 1);
        QTRY_COMPARE(m_sensor.readsInFlight(), 32);
        m_sensor.feed({packet(8, 9)});
        QTRY_COMPARE(log.reads.size(), 4);

        device->setPollingEnabled(false);
        QVERIFY(!device->pollingStarted());
        QCOMPARE(m_sensor.readsInFlight(), 0);
    }

    void stoppingWaitsForEveryRead()
    {
        auto monitor = startMonitor();
        UsbDevice *device = deviceAt(*monitor, address(m_sensor));
        QVERIFY(device && device->open());
        // Counted where the transport emits, so that nothing queued hides a late emission, and
        // where the sensor logic receives, on this thread.
        std::atomic<int> emitted{0};
        QObject sameThread;
        connect(
            device, &UsbDeviceBase::data, &sameThread, [&] { ++emitted; }, Qt::DirectConnection);
        int received = 0;
        QObject receiver;
        connect(device, &UsbDeviceBase::data, &receiver, [&] { ++received; });

        QList<ByteVector> plenty;
        for (int i = 0; i < 20000; ++i)
            plenty.append(packet(64, quint8(i)));
        m_sensor.feed(plenty);
        device->setPollingEnabled(true);
        QTRY_VERIFY(emitted > 100);
        device->setPollingEnabled(false);
        const int atReturn = emitted;
        const int receivedAtReturn = received;
        QVERIFY(m_sensor.packetsLeft() > 0);
        QCOMPARE(m_sensor.readsInFlight(), 0);
        QTest::qWait(50);
        QCOMPARE(int(emitted), atReturn);
        QCOMPARE(received, receivedAtReturn);

        // A new run starts afresh and the stream flows again.
        device->setPollingEnabled(true);
        QTRY_VERIFY(emitted > atReturn);
        device->setPollingEnabled(false);
        m_sensor.feed({});
    }

    // Closing stops the stream first: the reads in flight hold the handle that closing frees.
    void closingWhileStreaming()
    {
        auto monitor = startMonitor();
        UsbDevice *device = deviceAt(*monitor, address(m_sensor));
        QVERIFY(device && device->open());
        std::atomic<int> emitted{0};
        QObject sameThread;
        connect(
            device, &UsbDeviceBase::data, &sameThread, [&] { ++emitted; }, Qt::DirectConnection);
        QList<ByteVector> plenty;
        for (int i = 0; i < 20000; ++i)
            plenty.append(packet(64, quint8(i)));
        m_sensor.feed(plenty);
        device->setPollingEnabled(true);
        QTRY_VERIFY(emitted > 100);

        device->close();
        QVERIFY(!device->opened());
        QVERIFY(!device->pollingStarted());
        QCOMPARE(m_sensor.readsInFlight(), 0);
        const int atClose = emitted;
        QTest::qWait(50);
        QCOMPARE(int(emitted), atClose);

        // Opened again, the stream that is still wanted starts again.
        device->setOpened(true);
        QVERIFY(device->pollingStarted());
        QTRY_VERIFY(emitted > atClose);
        device->setOpened(false);
        QVERIFY(!device->pollingStarted());
        m_sensor.dropPackets();
    }

    // A receiver that needs 3 ms a read, behind a stream the device delivers as fast as the bus
    // goes: the reads waiting for it stay within the bound, the oldest are dropped and counted,
    // every gap is announced before the read after it, and the GUI thread's other events get
    // their turn while reads still wait.
    void slowReceiverDropsTheOldestReads()
    {
        auto monitor = startMonitor();
        UsbDevice *device = deviceAt(*monitor, address(m_sensor));
        QVERIFY(device && device->open());
        const int bound = 16;
        device->setStreamQueueBound(bound);
        m_sensor.dropPackets();
        const int total = 1500;
        QList<ByteVector> numbered;
        for (int i = 0; i < total; ++i) {
            ByteVector bytes(8, 0);
            WireBytes::putU32(bytes.data(), quint32(i));
            numbered.append(bytes);
        }

        QVector<int> numbers;
        QMap<int, quint64> gapsAnnounced; // position in `numbers` -> reads lost before it
        bool ordered = true;
        bool timerFired = false;
        bool readsWaitedAtTimer = false;
        // Goes first, and with it whatever still waits for the lambdas below.
        QObject receiver;
        connect(device, &UsbDeviceBase::data, &receiver, [&](qlonglong, const ByteVector &bytes) {
            ordered = ordered && QThread::currentThread() == thread() && bytes.size() == 13;
            numbers.append(int(WireBytes::u32(bytes.constData() + 5)));
            QThread::usleep(3000);
        });
        connect(device, &UsbDeviceBase::dataLost, &receiver,
                [&](qulonglong count) { gapsAnnounced[numbers.size()] += count; });

        device->setPollingEnabled(true);
        m_sensor.feed(numbered);
        QTRY_VERIFY(numbers.size() > bound);
        QTimer::singleShot(0, &receiver, [&] {
            timerFired = true;
            readsWaitedAtTimer =
                device->streamQueueCounters().waiting > 0 || m_sensor.packetsLeft() > 0;
        });
        // Every packet has passed the queue and the receiver has taken what the queue kept. A
        // packet the device has answered may still wait for libusb to reap it: an emptied device
        // with an empty queue is not yet the end of the stream.
        auto streamEnded = [&] {
            const UsbDeviceBase::StreamQueueCounters now = device->streamQueueCounters();
            return m_sensor.packetsLeft() == 0 && now.queued == quint64(total) && now.waiting == 0;
        };
        QTRY_VERIFY_WITH_TIMEOUT(streamEnded(), 30000);
        device->setPollingEnabled(false);
        QVERIFY(ordered);
        QVERIFY(timerFired);
        QVERIFY(readsWaitedAtTimer);

        const UsbDeviceBase::StreamQueueCounters counters = device->streamQueueCounters();
        QVERIFY(counters.peak <= bound);
        QVERIFY(counters.dropped > 0);
        QCOMPARE(counters.queued, quint64(total));
        QCOMPARE(quint64(numbers.size()) + counters.dropped, quint64(total));
        // The newest read always reaches the receiver; each gap is announced with its size.
        QCOMPARE(numbers.last(), total - 1);
        QMap<int, quint64> gaps;
        int expected = 0;
        for (int i = 0; i < numbers.size(); ++i) {
            QVERIFY(numbers.at(i) >= expected);
            if (numbers.at(i) > expected)
                gaps[i] = quint64(numbers.at(i) - expected);
            expected = numbers.at(i) + 1;
        }
        QCOMPARE(gapsAnnounced, gaps);
        device->setStreamQueueBound(UsbDeviceBase::defaultStreamQueueBound);
    }

    // The clear of a halted pipe waits for the device; meanwhile this device takes requests,
    // another one arrives and completes its own, and once the device answers the stream flows
    // again.
    void haltIsClearedWithoutHoldingOthersUp()
    {
        auto monitor = startMonitor();
        QSignalSpy connected(monitor.get(), &UsbDeviceMonitorBase::deviceConnected);
        UsbDevice *device = deviceAt(*monitor, address(m_sensor));
        QVERIFY(device && device->open());
        m_sensor.dropPackets();

        // A device slow to answer the clear: it waits until the test lets it go on, or gives up
        // after a long while, so that a transport that waits for it fails the test, not hangs.
        struct SlowClear
        {
            std::mutex mutex;
            std::condition_variable wake;
            bool hold = false;
            int waiting = 0;
            int calls = 0;
            void release()
            {
                std::lock_guard<std::mutex> lock(mutex);
                hold = false;
                wake.notify_all();
            }
            int waitingNow()
            {
                std::lock_guard<std::mutex> lock(mutex);
                return waiting;
            }
        };
        auto slow = std::make_shared<SlowClear>();
        device->setHaltClearer([slow](libusb_device_handle *handle, unsigned char endpoint) {
            {
                std::unique_lock<std::mutex> lock(slow->mutex);
                ++slow->calls;
                ++slow->waiting;
                slow->wake.wait_for(lock, std::chrono::seconds(20), [&] { return !slow->hold; });
                --slow->waiting;
            }
            return libusb_clear_halt(handle, endpoint);
        });
        // Released before the device goes, whatever fails on the way.
        struct Release
        {
            std::shared_ptr<SlowClear> slow;
            ~Release() { slow->release(); }
        } release{slow};

        StreamLog log;
        log.follow(device);
        device->setPollingEnabled(true);
        QTRY_COMPARE(m_sensor.readsInFlight(), 32);
        const int clears = m_sensor.clearHalts();
        {
            std::lock_guard<std::mutex> lock(slow->mutex);
            slow->hold = true;
        }
        m_sensor.stallNextRead();
        QTRY_COMPARE(slow->waitingNow(), 1);

        // The stalled device is free for requests while its pipe waits.
        QSignalSpy completed(device, &UsbDeviceBase::requestCompleted);
        QVERIFY(device->vendorRequestAsync(readRequest(0x40, 8)));
        QCOMPARE(slow->waitingNow(), 1);
        QVERIFY(completed.wait(5000));
        QVERIFY(completed.first().first().value<VendorRequest>().success);

        // Hot plug goes on, and so do the transfers of other devices.
        EmulatedUsbDevice arriving(deviceSetup(maker, VelkoUsbIds::sensorProduct, "6"));
        arriving.setReadAnswer(0x44, ByteVector{0x26, 0x00, 0x03, 0x00});
        QVERIFY(!m_bus->plug(&arriving, 7).isEmpty());
        QTRY_COMPARE(connected.size(), 1);
        auto *other = connected.first().first().value<UsbDeviceBase *>();
        QVERIFY(other && other->open());
        QSignalSpy otherCompleted(other, &UsbDeviceBase::requestCompleted);
        QVERIFY(other->vendorRequestAsync(readRequest(0x44, 4)));
        QVERIFY(otherCompleted.wait(5000));
        QCOMPARE(otherCompleted.first().first().value<VendorRequest>().data.at(0), quint8(0x26));
        other->close();
        QCOMPARE(slow->waitingNow(), 1);
        QCOMPARE(m_sensor.clearHalts(), clears);

        slow->release();
        QTRY_COMPARE(m_sensor.clearHalts(), clears + 1);
        QTRY_COMPARE(m_sensor.readsInFlight(), 32);
        m_sensor.feed({packet(8, 9)});
        QTRY_COMPARE(log.reads.size(), 1);
        QCOMPARE(log.reads.first().second.mid(5), packet(8, 9));
        device->setPollingEnabled(false);
        QCOMPARE(m_sensor.readsInFlight(), 0);
        device->setHaltClearer(nullptr);
        m_bus->unplug(&arriving);
        QTRY_VERIFY(!monitor->findDevice(address(arriving)));
    }

    // A sensor that refuses to clear its pipe as a stream starts (nothing is halted then) still
    // streams. A pipe that halts and cannot be cleared ends the run, rather than submitting and
    // clearing again for ever; stopping it returns, and a new run streams once the pipe works.
    void haltThatCannotBeCleared()
    {
        auto monitor = startMonitor();
        UsbDevice *device = deviceAt(*monitor, address(m_sensor));
        QVERIFY(device && device->open());
        m_sensor.dropPackets();
        struct Mend
        {
            EmulatedUsbDevice &sensor;
            ~Mend()
            {
                sensor.refuseClearHalt(false);
                sensor.setHalted(false);
            }
        } mend{m_sensor};
        StreamLog log;
        log.follow(device);
        m_sensor.refuseClearHalt(true);
        const int clears = m_sensor.clearHalts();
        device->setPollingEnabled(true);
        QTRY_COMPARE(m_sensor.clearHalts(), clears + 1);
        QTRY_COMPARE(m_sensor.readsInFlight(), 32);
        m_sensor.feed({packet(8, 1)});
        QTRY_COMPARE(log.reads.size(), 1);

        m_sensor.setHalted(true);
        QTRY_COMPARE(device->readsOutstanding(), 0);
        QVERIFY(device->pollingStarted());
        // The halt's clear, and one more for reads that halted while it was under way.
        QVERIFY(m_sensor.clearHalts() >= clears + 2 && m_sensor.clearHalts() <= clears + 3);
        QCOMPARE(m_sensor.readsInFlight(), 0);

        device->setPollingEnabled(false);
        QVERIFY(!device->pollingStarted());
        m_sensor.setHalted(false);
        m_sensor.refuseClearHalt(false);
        device->setPollingEnabled(true);
        QTRY_COMPARE(m_sensor.readsInFlight(), 32);
        m_sensor.feed({packet(8, 2)});
        QTRY_COMPARE(log.reads.size(), 2);
        QCOMPARE(log.reads.last().second.mid(5), packet(8, 2));
        device->setPollingEnabled(false);
        QCOMPARE(m_sensor.readsInFlight(), 0);
    }

    void aKernelDriverOnTheInterfaceIsReported()
    {
        auto monitor = startMonitor();
        UsbDevice *device = deviceAt(*monitor, address(m_held));
        QVERIFY(device);
        QSignalSpy noDriver(device, &UsbDeviceBase::errorNoWinUsbDriverChanged);
        QVERIFY(!device->open());
        QVERIFY(!device->open());
        QVERIFY(device->errorNoWinUsbDriver());
        QVERIFY(!device->errorInsufficientPermission());
        QCOMPARE(noDriver.size(), 1);
    }

    void hotPlug_data()
    {
        QTest::addColumn<bool>("rescan");
        QTest::newRow("hot-plug callbacks") << false;
        QTest::newRow("periodic rescan") << true;
    }

    void hotPlug()
    {
        QFETCH(bool, rescan);
        UsbDeviceMonitor monitor;
        monitor.setForceRescan(rescan);
        monitor.setRescanInterval(20);
        monitor.set_productFilter(m_filter);
        monitor.set_running(true);
        QCOMPARE(monitor.rescanning(), rescan);
        QCOMPARE(monitor.deviceList()->count(), 2);
        QSignalSpy connected(&monitor, &UsbDeviceMonitorBase::deviceConnected);

        EmulatedUsbDevice second(deviceSetup(maker, VelkoUsbIds::sensorProduct, "5"));
        second.setReadAnswer(0x44, ByteVector{0x25, 0x00, 0x03, 0x00});
        QVERIFY(!m_bus->plug(&second, 6).isEmpty());
        QTRY_COMPARE(connected.size(), 1);
        auto *device = connected.first().first().value<UsbDeviceBase *>();
        QCOMPARE(device->address(), address(second));
        QCOMPARE(monitor.deviceList()->count(), 3);
        // The new device works.
        QVERIFY(device->open());
        VendorRequest versions = readRequest(0x44, 4);
        QVERIFY(device->vendorRequest(versions));
        QCOMPARE(versions.data.at(0), quint8(0x25));
        device->close();

        QSignalSpy disconnected(device, &UsbDeviceBase::disconnected);
        QPointer<UsbDeviceBase> guard = device;
        m_bus->unplug(&second);
        QTRY_COMPARE(disconnected.size(), 1);
        QCOMPARE(monitor.deviceList()->count(), 2);
        QCOMPARE(monitor.findDevice(address(second)), nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guard.isNull());
        QCOMPARE(connected.size(), 1);
    }
};

int main(int argc, char **argv)
{
    reexecWithUmockdevPreload(argv);
    QCoreApplication app(argc, argv);
    qRegisterMetaType<UsbDeviceBase *>();
    tst_LibUsbTransport test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_libusbtransport.moc"
