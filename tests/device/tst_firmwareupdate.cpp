// The firmware update through the sensor's bootloader, on the simulated bus: the sensor reboots
// into its bootloader, which gets the catalogue's image piece by piece and restarts the sensor
// with the new firmware; bootloaders that no checked image fits get nothing.

#include "firmwarefiles.h"
#include "logcapture.h"

#include "device/firmwaremanager.h"
#include "device/simulatedusbdevicemonitor.h"
#include "device/velkokr.h"
#include "device/velkousbids.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

Q_DECLARE_METATYPE(SimulatedSensor::CompletionMode)
Q_DECLARE_METATYPE(SimulatedSensor::Hardware)

namespace {

constexpr int pieces = Firmware::imageSize / VelkoKR::firmwarePiece; // 3568

// The program's sensor list in small: a sensor object for every device the monitor announces.
struct SensorList : QObject
{
    explicit SensorList(SimulatedUsbDeviceMonitor &monitor)
    {
        auto make = [this](UsbDeviceBase *device) {
            auto *sensor = new VelkoKR(this);
            sensors.append(sensor);
            emit created(sensor);
            sensor->set_device(device);
        };
        QObject::connect(&monitor, &UsbDeviceMonitorBase::deviceAdded, this, make);
        QObject::connect(&monitor, &UsbDeviceMonitorBase::deviceConnected, this, make);
    }
    // The newest sensor object on a device of this product.
    VelkoKR *newest(quint16 product) const
    {
        for (int i = sensors.size() - 1; i >= 0; --i) {
            if (sensors.at(i) && sensors.at(i)->hardwareProduct() == product &&
                sensors.at(i)->usbDevice())
                return sensors.at(i);
        }
        return nullptr;
    }
    QList<QPointer<VelkoKR>> sensors;
    std::function<void(VelkoKR *)> onCreated;

    void created(VelkoKR *sensor)
    {
        if (onCreated)
            onCreated(sensor);
    }
};

// What one sensor object reported during its update.
struct UpdateLog
{
    QList<double> progress;
    QStringList texts;
    int requestErrors = 0;
    int responseErrors = 0;

    void follow(VelkoKR *sensor)
    {
        QObject::connect(sensor, &VelkoKRBase::updateProgressChanged, sensor,
                         [this](double value) { progress.append(value); });
        QObject::connect(sensor, &VelkoKRBase::updateStatusTextChanged, sensor,
                         [this](const QString &text) { texts.append(text); });
        QObject::connect(sensor, &VelkoKRBase::requestError, sensor, [this] { ++requestErrors; });
        QObject::connect(sensor, &VelkoKRBase::requestResponseError, sensor,
                         [this] { ++responseErrors; });
    }
};

SimulatedSensor::Hardware sensorHardware(quint16 hardwareVersion = 3, quint16 firmware = 36,
                                         quint16 chip = 0x1598)
{
    SimulatedSensor::Hardware hw;
    hw.hardwareVersion = hardwareVersion;
    hw.firmwareVersion = firmware;
    hw.chipId = chip;
    return hw;
}

// Requests other than the bootloader's identification (0x84 and 0x8C).
QStringList sentBeyondIdentification(const SimulatedSensor &bootloader)
{
    QStringList sent;
    for (const QString &line : bootloader.requestSummary()) {
        if (!line.startsWith(QLatin1String("84 ")) && !line.startsWith(QLatin1String("8C ")))
            sent.append(line);
    }
    return sent;
}

// Plugs a sensor at port 7 and runs the monitor; the sensor once it is started and idle, or null.
VelkoKR *startedSensor(SimulatedUsbDeviceMonitor &monitor, SensorList &list)
{
    monitor.plug(VelkoUsbIds::sensorProduct, QStringLiteral("7"), sensorHardware());
    monitor.set_productFilter({VelkoUsbIds::sensorProduct, VelkoUsbIds::bootloaderProduct});
    monitor.set_running(true);
    QPointer<VelkoKR> sensor = list.newest(VelkoUsbIds::sensorProduct);
    const bool idle = sensor && QTest::qWaitFor([&sensor] {
        return sensor && sensor->initialized()
               && sensor->syncStateStage() == int(VelkoKR::SyncIdle);
    });
    return idle ? sensor.data() : nullptr;
}

} // namespace

class tst_FirmwareUpdate : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<FirmwareManager> m_catalogue;

    // A catalogue with one image of version 37 for hardware version 3 and chip 0x1598, and files
    // for hardware versions 4 and 5 that fail its checks.
    void makeCatalogue()
    {
        FirmwareFileRecipe good;
        good.hardwareVersion = 3;
        good.version = 37;
        good.pattern = 5;
        writeFirmwareFile(m_dir.path(), good);
        FirmwareFileRecipe badCrc = good;
        badCrc.hardwareVersion = 4;
        badCrc.breakCrc = true;
        writeFirmwareFile(m_dir.path(), badCrc);
        FirmwareFileRecipe wrongHardware = good;
        wrongHardware.hardwareVersion = 5;
        wrongHardware.storedHardwareVersion = 3;
        writeFirmwareFile(m_dir.path(), wrongHardware);
        m_catalogue = std::make_unique<FirmwareManager>(nullptr, m_dir.path());
        QCOMPARE(m_catalogue->firmwareList()->count(), 1);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        makeCatalogue();
    }

    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void stageTexts()
    {
        VelkoKR sensor;
        QSignalSpy texts(&sensor, &VelkoKRBase::updateStatusTextChanged);
        sensor.set_firmwareUpdateStage(VelkoKR::UpdateStarting);
        QCOMPARE(texts.size(), 0);
        const QStringList expected{
            "Firmware update has failed",         "Starting the firmware update",
            "Erasing the flash memory",           "Writing the firmware to the device",
            "Validating the firmware",            "Restarting the device"};
        for (int stage : {2, 3, 4, 5, 0, 1}) {
            sensor.set_firmwareUpdateStage(stage);
            QCOMPARE(sensor.updateStatusText(), expected.at(stage));
        }
        QCOMPARE(texts.size(), 6);
    }

    void sensorIsUpdatedThroughItsBootloader_data()
    {
        QTest::addColumn<SimulatedSensor::CompletionMode>("mode");
        QTest::newRow("completions queued") << SimulatedSensor::CompleteQueued;
        QTest::newRow("completions at once") << SimulatedSensor::CompleteImmediately;
    }

    void sensorIsUpdatedThroughItsBootloader()
    {
        QFETCH(SimulatedSensor::CompletionMode, mode);
        UpdateLog log;
        // The bootloader's device object as it leaves the bus: what it was sent, what its flash
        // holds and how deep its calls nested.
        QStringList sent;
        ByteVector flash;
        int nesting = 0;
        SimulatedUsbDeviceMonitor monitor;
        monitor.setDeviceSetup([&](SimulatedSensor *device) {
            device->setCompletionMode(mode);
            if (device->product() != VelkoUsbIds::bootloaderProduct)
                return;
            connect(device, &UsbDeviceBase::disconnected, this, [&, device] {
                sent = device->requestSummary();
                flash = device->hardware().flash;
                nesting = device->maxSubmitNesting();
            });
        });
        SensorList list(monitor);
        list.onCreated = [&](VelkoKR *sensor) { log.follow(sensor); };
        QPointer<VelkoKR> application = startedSensor(monitor, list);
        QVERIFY2(application, "the sensor started");
        QVERIFY(application->firmwareUpdateAvailable());
        QCOMPARE(application->firmwareUpdateVersion(), 37);

        application->updateFirmware();
        // The sensor leaves, its bootloader arrives at the same port and is written; then the
        // sensor comes back with the new firmware.
        QTRY_VERIFY_WITH_TIMEOUT(list.newest(VelkoUsbIds::sensorProduct) &&
                                     list.newest(VelkoUsbIds::sensorProduct) != application &&
                                     list.newest(VelkoUsbIds::sensorProduct)->initialized(),
                                 20000);
        VelkoKR *updated = list.newest(VelkoUsbIds::sensorProduct);
        QCOMPARE(updated->firmwareVersion(), 37);
        QVERIFY(!updated->firmwareUpdateAvailable());
        QVERIFY(!updated->error());

        QCOMPARE(sent.size(), 3 + 1 + pieces + 2);
        QCOMPARE(sent.mid(0, 4), (QStringList{"84 in=16 sync", "8C in=2 sync", "85 out=8 sync",
                                              "80"}));
        QCOMPARE(sent.at(4), QStringLiteral("81 out=16"));
        QCOMPARE(sent.at(5), QStringLiteral("81 v=16 out=16"));
        QCOMPARE(sent.at(3 + pieces), QStringLiteral("81 v=%1 out=16").arg(57072));
        QCOMPARE(sent.mid(4 + pieces), (QStringList{"83", "82"}));
        QCOMPARE(flash, m_catalogue->findById(0x1F01, 3)->image());
        QCOMPARE(nesting, 1);

        // Progress from the first piece to 1, then -1 after validation; the stage texts.
        QCOMPARE(log.progress.size(), pieces + 1);
        QCOMPARE(log.progress.first(), 16.0 / Firmware::imageSize);
        QCOMPARE(log.progress.at(pieces - 1), 1.0);
        QCOMPARE(log.progress.last(), -1.0);
        for (int i = 1; i < pieces; ++i)
            QVERIFY(log.progress.at(i) > log.progress.at(i - 1));
        // When the bootloader leaves, its object is reset and rests at the first stage.
        QCOMPARE(log.texts, (QStringList{"Erasing the flash memory",
                                         "Writing the firmware to the device",
                                         "Validating the firmware", "Restarting the device", "",
                                         "Starting the firmware update"}));
        QCOMPARE(log.requestErrors + log.responseErrors, 0);
    }

    // An update asked for while a request of the sensor's configuration is in flight goes as
    // that request ends: the device takes no other request meanwhile, and the update was lost.
    void updateAskedDuringARequestGoesAfterIt()
    {
        SimulatedUsbDeviceMonitor monitor;
        QPointer<SimulatedSensor> sensorDevice;
        int switches = 0;
        monitor.setDeviceSetup([&](SimulatedSensor *device) {
            if (device->product() != VelkoUsbIds::sensorProduct || sensorDevice)
                return;
            sensorDevice = device;
            connect(device, &SimulatedSensor::bootloaderRequested, this, [&] { ++switches; });
        });
        SensorList list(monitor);
        QPointer<VelkoKR> application = startedSensor(monitor, list);
        QVERIFY2(application, "the sensor started");
        QVERIFY(sensorDevice);
        sensorDevice->holdCompletions(true);
        // The new gain goes from the event loop; held, its request stays in flight.
        application->forceWriteGain(40);
        QTRY_VERIFY(sensorDevice->asyncRequestInFlight());

        application->updateFirmware();
        QCOMPARE(switches, 0);
        sensorDevice->holdCompletions(false);
        QTRY_COMPARE(switches, 1);
        QTRY_VERIFY_WITH_TIMEOUT(list.newest(VelkoUsbIds::sensorProduct) &&
                                     list.newest(VelkoUsbIds::sensorProduct) != application &&
                                     list.newest(VelkoUsbIds::sensorProduct)->initialized(),
                                 20000);
        QCOMPARE(list.newest(VelkoUsbIds::sensorProduct)->firmwareVersion(), 37);
    }

    void bootloaderWithoutAFittingImageGetsNothing_data()
    {
        QTest::addColumn<SimulatedSensor::Hardware>("hardware");
        QTest::newRow("another chip") << sensorHardware(3, 36, 0x1599);
        QTest::newRow("hardware version unknown") << sensorHardware(65535);
        QTest::newRow("only a file with a broken CRC") << sensorHardware(4);
        QTest::newRow("only a file of another hardware version") << sensorHardware(5);
    }

    void bootloaderWithoutAFittingImageGetsNothing()
    {
        QFETCH(SimulatedSensor::Hardware, hardware);
        for (auto mode : {SimulatedSensor::CompleteQueued, SimulatedSensor::CompleteImmediately}) {
            SimulatedUsbDeviceMonitor monitor;
            monitor.setDeviceSetup([mode](SimulatedSensor *device) {
                device->setCompletionMode(mode);
            });
            SensorList list(monitor);
            const QString address =
                monitor.plug(VelkoUsbIds::bootloaderProduct, QString(), hardware);
            monitor.set_running(true);
            VelkoKR *sensor = list.newest(VelkoUsbIds::bootloaderProduct);
            QVERIFY(sensor);
            QVERIFY(sensor->unsupportedHardware());
            QVERIFY(sensor->error());
            QVERIFY(!sensor->updating());
            SimulatedSensor *device = monitor.sensor(address);
            QVERIFY(!device->opened());
            QTest::qWait(5);
            QCOMPARE(sentBeyondIdentification(*device), QStringList());
        }
    }

    // The image is read from its file as the update starts: a file that went or changed since
    // the catalogue was read gives the bootloader nothing, and the log says why.
    void imageFileChangedSinceItWasListed_data()
    {
        QTest::addColumn<bool>("removed");
        QTest::newRow("file removed") << true;
        QTest::newRow("another image in its place") << false;
    }
    void imageFileChangedSinceItWasListed()
    {
        QFETCH(bool, removed);
        QTemporaryDir dir;
        FirmwareFileRecipe recipe;
        recipe.version = 37;
        const QString path = writeFirmwareFile(dir.path(), recipe);
        FirmwareManager catalogue(nullptr, dir.path());
        QVERIFY(catalogue.findById(0x1F01, 3));
        if (removed) {
            QVERIFY(QFile::remove(path));
        } else {
            recipe.version = 38;
            writeFirmwareFile(dir.path(), recipe);
        }
        LogCapture log("kr");
        SimulatedUsbDeviceMonitor monitor;
        SensorList list(monitor);
        const QString address =
            monitor.plug(VelkoUsbIds::bootloaderProduct, QString(), sensorHardware());
        monitor.set_running(true);
        VelkoKR *sensor = list.newest(VelkoUsbIds::bootloaderProduct);
        QVERIFY(sensor);
        QVERIFY(sensor->unsupportedHardware());
        QVERIFY(!sensor->updating());
        QCOMPARE(sentBeyondIdentification(*monitor.sensor(address)), QStringList());
        const QString why = removed ? QStringLiteral("cannot be read: No such file or directory")
                                    : QStringLiteral("it holds another image than when the "
                                                     "program started");
        QCOMPARE(log.linesWith(QStringLiteral("cannot be used")),
                 QStringList{QStringLiteral("the firmware file %1 cannot be used: %2")
                                 .arg(path, why)});
    }

    void aFailedPieceStopsTheUpload()
    {
        UpdateLog log;
        SimulatedUsbDeviceMonitor monitor;
        monitor.setDeviceSetup([](SimulatedSensor *device) {
            // The identification takes three requests, the erase one: the tenth piece fails.
            device->failNthRequest(3 + 1 + 10);
        });
        SensorList list(monitor);
        list.onCreated = [&](VelkoKR *sensor) { log.follow(sensor); };
        const QString address = monitor.plug(VelkoUsbIds::bootloaderProduct, QString(),
                                             sensorHardware());
        monitor.set_running(true);
        VelkoKR *sensor = list.newest(VelkoUsbIds::bootloaderProduct);
        QTRY_COMPARE(sensor->firmwareUpdateStage(), int(VelkoKR::UpdateFailed));
        QTest::qWait(5);
        QCOMPARE(sensor->updateStatusText(), QStringLiteral("Firmware update has failed"));
        QCOMPARE(log.responseErrors, 1);
        QCOMPARE(log.progress.size(), 9);
        QCOMPARE(monitor.sensor(address)->requestSummary().size(), 3 + 1 + 10);
    }
};

QTEST_GUILESS_MAIN(tst_FirmwareUpdate)
#include "tst_firmwareupdate.moc"
