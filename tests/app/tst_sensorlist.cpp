/*
 * Runs the complete application object, AppData, against a simulated USB bus and checks its sensor
 * list, its event log and the binding of sensors to ranges. Each test builds an AppData of its own
 * and plugs sensors in. The sensor object is in the list at once, but its start-up goes on in the
 * event loop, so the tests wait with the QTRY macros before they rely on it. Tests of the log note
 * the entry count first and compare only what is added. The last two tests let an environment
 * variable choose the bus.
 */
#include "appdata.h"
#include "appresources.h"
#include "device/simulatedshooter.h"
#include "device/simulatedusbdevicemonitor.h"
#include "device/velkokr.h"
#include "range/rangedata.h"

#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <functional>

// Lets the hardware description be a test data column; it has to stand outside the class and
// before the first use in addColumn.
Q_DECLARE_METATYPE(SimulatedSensor::Hardware)

// The sensor list of the application object on the simulated bus: a sensor object for every
// sensor that arrives, in order, gone with its sensor, and the start-up problems in the event
// log in words the user can act on.
class TestSensorList : public QObject
{
    Q_OBJECT

private:
    using DeviceSetup = std::function<void(SimulatedSensor *)>;

    // Hardware whose serial numbers differ only in the last byte: 2 shows as "1-2-3-4-5-6-7-2".
    // Calling it again with the same number describes the same sensor, which the tests of
    // returning sensors rely on.
    static SimulatedSensor::Hardware sensorHardware(quint8 serial)
    {
        SimulatedSensor::Hardware hardware;
        hardware.serial = ByteVector{1, 2, 3, 4, 5, 6, 7, serial};
        return hardware;
    }

    // Rows follow the order of arrival and move up when an earlier sensor leaves, so a row number
    // is good only until the next unplugging.
    static VelkoKRBase *sensorAt(AppData &app, int row) { return app.deviceList()->at(row); }

    // The messages of the log entries from `first` on.
    static QStringList logTexts(AppData &app, int first)
    {
        QStringList texts;
        const auto *items = app.log()->itemList();
        // With `first` set to an earlier count, entries written while the application started are
        // left out, and a log that has not grown gives an empty list.
        for (int i = first; i < items->count(); ++i) {
            EventLogItem *item = items->at(i);
            // The level is part of the text, so a comparison also checks that the entry is an
            // error. Both values go into one arg() call, which leaves a "%1" inside the message
            // alone.
            texts.append(QStringLiteral("%1: %2").arg(item->levelName(), item->message()));
        }
        return texts;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Points the writable locations of QStandardPaths to test folders, before the first
        // AppData can ask for one.
        QStandardPaths::setTestModeEnabled(true);
        // QSettings() without arguments finds its store by these two names, so they are set before
        // init() first clears it.
        QCoreApplication::setOrganizationName(QStringLiteral("VELKO Electronics"));
        QCoreApplication::setApplicationName(QStringLiteral("Velko Tarno"));
        initVelkoResources();
    }
    // Qt Test calls this before each test function and again for each data row, so settings left
    // by one run do not reach the next.
    void init() { QSettings().clear(); }

    void sensorsInOrderOfArrival()
    {
        AppData app(nullptr, AppData::DeviceBus::Simulated);
        QVERIFY(app.simulatedBus());
        QCOMPARE(app.deviceMonitor(), app.simulatedBus());
        QVERIFY(app.deviceMonitor()->running());
        // The returned address names the sensor on the bus; unplug() takes it later.
        const QString first = app.plugSimulatedSensor(sensorHardware(1), QStringLiteral("a"));
        const QString second = app.plugSimulatedSensor(sensorHardware(2), QStringLiteral("b"));
        // Compared without waiting: a sensor is listed before its start-up has finished.
        QCOMPARE(app.devices()->count(), 2);
        QTRY_VERIFY(sensorAt(app, 0)->initialized() && sensorAt(app, 1)->initialized());
        QCOMPARE(sensorAt(app, 0)->usbDevice()->address(), first);
        QCOMPARE(sensorAt(app, 1)->usbDevice()->address(), second);
        // The list's display role is the serial number.
        const QModelIndex row = app.devices()->index(1, 0);
        QCOMPARE(row.data(Qt::DisplayRole).toString(), QStringLiteral("1-2-3-4-5-6-7-2"));

        // The QPointers turn null when their objects are deleted. That shows one object going and
        // the other being the very same one after it has moved from row 1 to row 0.
        QPointer<VelkoKRBase> gone = sensorAt(app, 0);
        QPointer<VelkoKRBase> stays = sensorAt(app, 1);
        app.simulatedBus()->unplug(first);
        QCOMPARE(app.devices()->count(), 1);
        QCOMPARE(sensorAt(app, 0), stays.data());
        // The list deletes the sensor object of the sensor that left, once control returns.
        QTRY_VERIFY(!gone);
        QVERIFY(stays);
    }

    // Which devices get a sensor object.
    void productsThatAreListed_data()
    {
        QTest::addColumn<int>("product");
        // The number of sensor objects expected, 1 or 0; it is compared with the count and also
        // read as yes or no.
        QTest::addColumn<int>("listed");
        QTest::newRow("sensor") << int(VelkoUsbIds::sensorProduct) << 1;
        // A sensor in its bootloader reports another product but is listed all the same.
        QTest::newRow("sensor's bootloader") << int(VelkoUsbIds::bootloaderProduct) << 1;
        QTest::newRow("other product of the family") << 0x0020 << 0;
    }
    void productsThatAreListed()
    {
        QFETCH(int, product);
        QFETCH(int, listed);
        AppData app(nullptr, AppData::DeviceBus::Simulated);
        // Reported as a monitor without a product filter would report it.
        auto *device = new SimulatedSensor(quint16(product), app.deviceMonitor());
        // Handed over directly instead of through the bus, so that the choice made by the
        // application object itself is tested.
        app.onNewUsbDevice(device);
        QCOMPARE(app.devices()->count(), listed);
        if (listed)
            QCOMPARE(sensorAt(app, 0)->usbDevice(), device);
        // A device that is destroyed takes its sensor object along.
        delete device;
        // Compared without waiting: the entry has to leave the list during the delete, not in a
        // later event.
        QCOMPARE(app.devices()->count(), 0);
    }

    // A sensor that cannot start tells the user why, one entry for each reason.
    void startupProblemsAreLogged_data()
    {
        QTest::addColumn<SimulatedSensor::Hardware>("hardware");
        QTest::addColumn<int>("openFailure"); // 0 none, 1 no driver, 2 no permission
        // The expected log texts in order; an empty list also means that no attention is asked
        // for.
        QTest::addColumn<QStringList>("entries");
        const QString prefix = QStringLiteral("Error: ");
        // Each faulty description is a copy of the working one with a single field changed, so the
        // logged reason can come only from that field.
        SimulatedSensor::Hardware unsupported = sensorHardware(1);
        unsupported.hardwareVersion = 9;
        QTest::newRow("hardware this program does not drive")
            << unsupported << 0
            << QStringList{prefix + "The device is not supported by this version of software"};
        SimulatedSensor::Hardware badOptics = sensorHardware(1);
        badOptics.factoryBlock = SimulatedSensor::makeFactoryBlock(10000, 376, 240, 10.0f);
        QTest::newRow("optics out of calibration")
            << badOptics << 0
            << QStringList{prefix + "Service required. Please contact VELKO tech support"};
        SimulatedSensor::Hardware oldFirmware = sensorHardware(1);
        oldFirmware.firmwareVersion = 30;
        QTest::newRow("firmware too old")
            << oldFirmware << 0
            << QStringList{prefix +
                           "The device firmware is outdated. Please update to latest version"};
        QTest::newRow("no permission")
            << sensorHardware(1) << 2
            << QStringList{prefix + "Insufficient permission for usb device"};
        QTest::newRow("no driver")
            << sensorHardware(1) << 1
            << QStringList{prefix +
                           "The device driver for the VELKO device is not installed or outdated. "
                           "Please download and install the latest one from <a "
                           "href=\"https://www.velko.example/drivers\">"
                           "https://www.velko.example/drivers</a>"};
        QTest::newRow("sensor that starts") << sensorHardware(1) << 0 << QStringList();
    }
    void startupProblemsAreLogged()
    {
        QFETCH(SimulatedSensor::Hardware, hardware);
        QFETCH(int, openFailure);
        QFETCH(QStringList, entries);
        AppData app(nullptr, AppData::DeviceBus::Simulated);
        // Set before the sensor is plugged in, so the failure is in place when its device is first
        // opened. An openFailure of 0 leaves both switches off; 1 and 2 turn on one each.
        app.simulatedBus()->setDeviceSetup([openFailure](SimulatedSensor *device) {
            device->setOpenFailsNoDriver(openFailure == 1);
            device->setOpenFailsPermission(openFailure == 2);
        });
        const int logged = app.log()->items()->count();
        app.plugSimulatedSensor(hardware);
        QCOMPARE(app.devices()->count(), 1);
        VelkoKRBase *sensor = sensorAt(app, 0);
        // Waits for either outcome, since the faulty rows end in an error and the good row ends
        // initialized.
        QTRY_VERIFY(sensor->error() || sensor->initialized());
        QCOMPARE(logTexts(app, logged), entries);
        QCOMPARE(app.attentionNeeded(), !entries.isEmpty());
    }

    // A sensor that does not answer during its start-up is named in one entry, however often the
    // start-up is tried again; plugged in again once the fault is gone, it starts.
    void unansweredStartupIsLoggedOnce_data()
    {
        QTest::addColumn<quint8>("failingCode");
        // True when the serial number is read before the failing request. The log then names the
        // sensor by it, otherwise by its address on the bus.
        QTest::addColumn<bool>("namedBySerial");
        QTest::newRow("before the serial number") << quint8(0x44) << false;
        QTest::newRow("after the serial number") << quint8(0x45) << true;
    }
    void unansweredStartupIsLoggedOnce()
    {
        QFETCH(quint8, failingCode);
        QFETCH(bool, namedBySerial);
        AppData app(nullptr, AppData::DeviceBus::Simulated);
        // The failure is tied to one request code, so the start-up gets as far as that request; -1
        // keeps it failing through all the retries.
        app.simulatedBus()->setDeviceSetup(
            [failingCode](SimulatedSensor *device) { device->failRequestCode(failingCode, -1); });
        const int logged = app.log()->items()->count();
        const QString address = app.plugSimulatedSensor(sensorHardware(1), QStringLiteral("p"));
        // The retry settings and counters belong to VelkoKR, not to the base class that the list
        // hands out.
        auto *sensor = qobject_cast<VelkoKR *>(sensorAt(app, 0));
        QVERIFY(sensor);
        // Shortens the pause between tries, so that all the retries fit into the five seconds that
        // the QTRY macros wait by default.
        sensor->setStartupRetryDelay(1);
        QTRY_COMPARE(sensor->startupRetriesUsed(), int(VelkoKR::startupRetries));
        // Waited for separately, because the retry count can reach its limit while the last try is
        // still running.
        QTRY_COMPARE(sensor->initStage(), int(VelkoKR::InitStopped));
        QVERIFY(sensor->error());
        QVERIFY(sensor->startupFailed());
        const QString name = namedBySerial ? QStringLiteral("1-2-3-4-5-6-7-1") : address;
        QCOMPARE(logTexts(app, logged),
                 QStringList{QStringLiteral("Error: The sensor %1 did not respond while "
                                            "starting up")
                                 .arg(name)});
        QVERIFY(app.attentionNeeded());

        // Clears the set-up, so the next sensor is made without the fault. The one already plugged
        // in was given the fault when it was made and has to be unplugged.
        app.simulatedBus()->setDeviceSetup(nullptr);
        app.simulatedBus()->unplug(address);
        app.plugSimulatedSensor(sensorHardware(1), QStringLiteral("p"));
        QCOMPARE(app.devices()->count(), 1);
        QTRY_VERIFY(sensorAt(app, 0)->initialized());
        QVERIFY(!sensorAt(app, 0)->startupFailed());
        // Still the one entry from before: the start that succeeds adds nothing to the log.
        QCOMPARE(app.log()->items()->count(), logged + 1);
    }

    // A start-up that fails and then, tried again, meets a reason to refuse the sensor: both
    // are in the log, each once, and the sensor shows the refusal.
    void refusalFoundOnARetryIsLogged()
    {
        AppData app(nullptr, AppData::DeviceBus::Simulated);
        // Only the first request fails. The first try therefore ends unanswered, and the second
        // gets far enough to read the hardware version.
        app.simulatedBus()->setDeviceSetup(
            [](SimulatedSensor *device) { device->failNthRequest(1); });
        const int logged = app.log()->items()->count();
        SimulatedSensor::Hardware unsupported = sensorHardware(1);
        unsupported.hardwareVersion = 9;
        const QString address = app.plugSimulatedSensor(unsupported, QStringLiteral("p"));
        auto *sensor = qobject_cast<VelkoKR *>(sensorAt(app, 0));
        QVERIFY(sensor);
        sensor->setStartupRetryDelay(1);
        QTRY_VERIFY(sensor->unsupportedHardware());
        QVERIFY(sensor->error());
        // The refusal takes the place of the start-up failure in the sensor's state, though both
        // stay in the log.
        QVERIFY(!sensor->startupFailed());
        QCOMPARE(sensor->startupRetriesUsed(), 1);
        // The extra parentheses keep the comma between the two texts from splitting the macro's
        // arguments.
        QCOMPARE(logTexts(app, logged),
                 (QStringList{QStringLiteral("Error: The sensor %1 did not respond while "
                                             "starting up")
                                  .arg(address),
                              QStringLiteral("Error: The device is not supported by this "
                                             "version of software")}));
    }

    void severalReasonsGiveSeveralEntries()
    {
        AppData app(nullptr, AppData::DeviceBus::Simulated);
        app.plugSimulatedSensor(sensorHardware(1));
        VelkoKRBase *sensor = sensorAt(app, 0);
        QTRY_VERIFY(sensor->initialized());
        const int logged = app.log()->items()->count();
        // Both reasons are set before the error, so they are known when the error is reported. The
        // log gives service before firmware, whichever was set first.
        sensor->set_firmwareUpgradeRequired(true);
        sensor->set_hardwareServiceRequired(true);
        sensor->set_error(true);
        QCOMPARE(logTexts(app, logged),
                 QStringList({"Error: Service required. Please contact VELKO tech support",
                              "Error: The device firmware is outdated. Please update to latest "
                              "version"}));
        // Only a new error is reported.
        sensor->set_error(false);
        // Both reasons are still set here, yet clearing the error must not write them again.
        QCOMPARE(app.log()->items()->count(), logged + 2);
    }

    // A sensor that comes back goes to the first range that remembers it, without a user action.
    void sensorReturnsToItsRange_data()
    {
        // The position in this list is the row of the range, so {false, true} means that only the
        // second range has had the sensor.
        QTest::addColumn<QList<bool>>("remembers"); // per range
        QTest::addColumn<int>("bound");             // the range that gets it; -1 none
        QTest::newRow("second range") << QList<bool>{false, true} << 1;
        QTest::newRow("both ranges") << QList<bool>{true, true} << 0;
        QTest::newRow("no range") << QList<bool>{false, false} << -1;
    }
    void sensorReturnsToItsRange()
    {
        QFETCH(QList<bool>, remembers);
        QFETCH(int, bound);
        AppData app(nullptr, AppData::DeviceBus::Simulated);
        // The first range appears some time after the constructor returns. Waiting for it makes
        // sure that newRange() adds the second, as the rows expect two.
        QTRY_COMPARE(app.ranges()->count(), 1);
        app.newRange();
        app.plugSimulatedSensor(sensorHardware(7), QStringLiteral("p"));
        QTRY_VERIFY(sensorAt(app, 0)->initialized());
        // Read now, because the sensor object leaves the list when the sensor is unplugged.
        const QString serial = sensorAt(app, 0)->serialNumber();
        for (int i = 0; i < remembers.size(); ++i) {
            // With {true, true} the sensor goes to range 0 and then to range 1. Range 1 had it
            // last, but on its return range 0 gets it, as the first that remembers it.
            if (remembers.at(i))
                app.connectDevice(app.rangeList()->at(i), sensorAt(app, 0));
        }

        app.simulatedBus()->unplug(QStringLiteral("p"));
        QCOMPARE(app.devices()->count(), 0);
        // The same serial number on the same port, but a new sensor object, so the ranges can know
        // it only by the number.
        app.plugSimulatedSensor(sensorHardware(7), QStringLiteral("p"));
        VelkoKRBase *returned = sensorAt(app, 0);
        QTRY_VERIFY(returned->initialized());
        for (int i = 0; i < remembers.size(); ++i) {
            HardwareData *hardware = app.rangeList()->at(i)->hardware();
            // A bound of -1 equals no row, so then no range may hold the sensor. A range that is
            // passed over still keeps the serial number it remembers, which the next line checks.
            QCOMPARE(hardware->device(), i == bound ? returned : nullptr);
            QCOMPARE(hardware->serialNumber(), remembers.at(i) ? serial : QString());
        }
    }

    void connectingASensorToARange_data()
    {
        QTest::addColumn<bool>("sensorObject"); // false: something else is handed over
        QTest::newRow("sensor object") << true;
        QTest::newRow("another object") << false;
    }
    void connectingASensorToARange()
    {
        QFETCH(bool, sensorObject);
        AppData app(nullptr, AppData::DeviceBus::Simulated);
        QTRY_COMPARE(app.ranges()->count(), 1);
        app.plugSimulatedSensor(sensorHardware(3));
        QTRY_VERIFY(sensorAt(app, 0)->initialized());
        RangeData *range = app.rangeList()->at(0);
        // Watches from before the first call, so that a change made by either of the two calls
        // below is counted.
        QSignalSpy serial(range->hardware(), &HardwareData::serialNumberChanged);
        QObject other;
        app.connectDevice(range, sensorObject ? static_cast<QObject *>(sensorAt(app, 0)) : &other);
        // A missing range must be ignored: the checks below still expect just what the call before
        // it did.
        app.connectDevice(nullptr, sensorAt(app, 0));
        QCOMPARE(range->hardware()->device(), sensorObject ? sensorAt(app, 0) : nullptr);
        QCOMPARE(range->hardware()->serialNumber(),
                 sensorObject ? QStringLiteral("1-2-3-4-5-6-7-3") : QString());
        QCOMPARE(serial.count(), sensorObject ? 1 : 0);
    }

    // The range that goes takes its sensor off the USB device; the sensor is ready again for
    // another range.
    void removedRangeLetsItsSensorGo()
    {
        AppData app(nullptr, AppData::DeviceBus::Simulated);
        QTRY_COMPARE(app.ranges()->count(), 1);
        app.newRange();
        app.plugSimulatedSensor(sensorHardware(3));
        VelkoKRBase *sensor = sensorAt(app, 0);
        // Remembered so that the end of the test can tell that the sensor has its own device back
        // and not another.
        UsbDeviceBase *device = sensor->usbDevice();
        QTRY_VERIFY(sensor->initialized());
        // A QPointer, because the range is deleted some time after its removal and the test waits
        // for that.
        QPointer<RangeData> second = app.rangeList()->at(1);
        app.connectDevice(second, sensor);
        app.ranges()->remove(second.data());
        QTRY_VERIFY(!second);
        // Waits for both conditions together: the device has to be back and the start-up run
        // through again before the sensor can go to another range.
        QTRY_VERIFY(sensor->usbDevice() == device && sensor->initialized());
        RangeData *first = app.rangeList()->at(0);
        app.connectDevice(first, sensor);
        QCOMPARE(first->hardware()->device(), sensor);
    }

    void programWithoutHardware()
    {
        // The constructor gets no bus here, so the variable decides: "1" gives the simulated bus
        // with one sensor already plugged in.
        qputenv(AppData::simulatedSensorVariable, "1");
        AppData app;
        // Unset before the first check, because a failed check leaves the function at once and the
        // variable would then reach the tests that follow.
        qunsetenv(AppData::simulatedSensorVariable);
        QVERIFY(app.simulatedBus());
        QCOMPARE(app.devices()->count(), 1);
        VelkoKRBase *sensor = sensorAt(app, 0);
        QTRY_VERIFY(sensor->initialized());
        QVERIFY(!sensor->error());
        auto *device = qobject_cast<SimulatedSensor *>(sensor->usbDevice());
        QVERIFY(device);
        // Searches the children at every depth, so the shooter has to be owned by the device,
        // directly or through another object.
        QVERIFY(device->findChild<SimulatedShooter *>());
    }

    void hardwareBusWithoutTheVariable_data()
    {
        QTest::addColumn<QByteArray>("value"); // null: not set
        QTest::newRow("not set") << QByteArray();
        QTest::newRow("zero") << QByteArray("0");
    }
    void hardwareBusWithoutTheVariable()
    {
        QFETCH(QByteArray, value);
        // A null value leaves the variable unset, while "0" is really set and must have the same
        // result.
        if (!value.isNull())
            qputenv(AppData::simulatedSensorVariable, value);
        AppData app;
        qunsetenv(AppData::simulatedSensorVariable);
        QVERIFY(!app.simulatedBus());
        QVERIFY(app.deviceMonitor());
        // Without a simulated bus there is nothing to plug into, and the returned address is
        // empty.
        QCOMPARE(app.plugSimulatedSensor(), QString());
    }
};

QTEST_MAIN(TestSensorList)
#include "tst_sensorlist.moc"
