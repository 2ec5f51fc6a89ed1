// Start-up of the sensor object on the simulated sensor: what it reads, the sensors it refuses
// and why, the model names, and attaching and detaching.

#include "logcapture.h"
#include "sensorfixture.h"

#include <QSignalSpy>

#include <cmath>
#include <limits>

namespace {

// Used as a focus in the refusal table, where it stands for a value that compares false with any
// limit.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// What the simulated sensor reports for one row of the refusal table.
struct Identity
{
    // The defaults describe a sensor that starts up without complaint, as the "supported" row
    // shows. A row changes what it is about and leaves the rest alone, so the flags it expects can
    // have one cause only.
    quint16 hardwareVersion = 3;
    quint16 model = 1;
    quint16 firmwareVersion = 36;
    quint16 protocolMajor = 17;
    quint16 protocolMinor = 0;
    float focus = 36.0f;
    quint16 centreX = 376;
    quint16 centreY = 240;
    int blockLength = 26;    // the block's real length
    int reportedLength = -1; // the length that 0xA2 reports; -1: the real one
};

// Passed through the test table as int, which needs no metatype declaration; startupFaults turns
// the value into a fault of the simulated sensor.
enum StartupFault { FailingRequest, StalledRequest, ShortReply, RefusedSubmission };

// One bit for each property, in an unscoped enum, so that rows can join flags with a plain "or"
// and keep them in an int.
enum Flag {
    Initialized = 1 << 0,
    Error = 1 << 1,
    UnsupportedHardware = 1 << 2,
    FirmwareUpdateAvailable = 1 << 3,
    FirmwareUpgradeRequired = 1 << 4,
    SoftwareUpgradeRecommended = 1 << 5,
    SoftwareUpgradeRequired = 1 << 6,
    HardwareServiceRequired = 1 << 7,
};

// Folds the properties into one number. Comparing it with a row's flags also catches a property
// that is set when it should not be. startupFailed is left out, and the tests check it separately.
int flagsOf(const VelkoKR &kr)
{
    return (kr.initialized() ? Initialized : 0) | (kr.error() ? Error : 0) |
           (kr.unsupportedHardware() ? UnsupportedHardware : 0) |
           (kr.firmwareUpdateAvailable() ? FirmwareUpdateAvailable : 0) |
           (kr.firmwareUpgradeRequired() ? FirmwareUpgradeRequired : 0) |
           (kr.softwareUpgradeRecommended() ? SoftwareUpgradeRecommended : 0) |
           (kr.softwareUpgradeRequired() ? SoftwareUpgradeRequired : 0) |
           (kr.hardwareServiceRequired() ? HardwareServiceRequired : 0);
}

// Has to be called before the sensor is attached, since start-up reads these values.
void apply(SimulatedSensor &sim, const Identity &id)
{
    SimulatedSensor::Hardware &hw = sim.hardware();
    hw.hardwareVersion = id.hardwareVersion;
    hw.firmwareVersion = id.firmwareVersion;
    hw.protocolMajor = id.protocolMajor;
    hw.protocolMinor = id.protocolMinor;
    hw.factoryBlock = SimulatedSensor::makeFactoryBlock(10000, id.centreX, id.centreY, id.focus,
                                                        id.model);
    // Built at full length and then brought to the length the row asks for: 24 cuts off the end of
    // the block, 27 adds a byte, 0 leaves it empty.
    hw.factoryBlock.resize(qMax(0, id.blockLength));
    // The announced length may differ from the real one: a block of 24 bytes with a reported
    // length of 26 is the sensor that promises more than it sends.
    hw.factoryBlockLengthReported = id.reportedLength >= 0 ? id.reportedLength : id.blockLength;
}

} // namespace

// Needed for Identity to be a column type of the test tables. The macro has to stand at global
// scope and after the complete type.
Q_DECLARE_METATYPE(Identity)

class tst_SensorStartup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row ends with the flags it names; `initialized` only when nothing refused it.
    void refusals_data()
    {
        QTest::addColumn<Identity>("identity");
        QTest::addColumn<int>("flags");
        const int ok = Initialized;
        const int unsupported = Error | UnsupportedHardware;
        // One variable serves all rows, so a block of rows begins with a fresh Identity. Without
        // that, the change made for an earlier row would leak into the next.
        Identity id;
        QTest::newRow("supported") << id << ok;
        // Together with the next loop this marks the edges of what is accepted: versions 1 and 6
        // are refused, 2 and 4 pass. Versions 3 and 5 are covered by other rows.
        for (quint16 version : {1, 6}) {
            id = Identity();
            id.hardwareVersion = version;
            QTest::addRow("hardware version %d", version) << id << unsupported;
        }
        for (quint16 version : {2, 4}) {
            id = Identity();
            id.hardwareVersion = version;
            QTest::addRow("hardware version %d", version) << id << ok;
        }
        for (quint16 model : {0, 2, 4, 5, 6}) {
            id = Identity();
            id.model = model;
            QTest::addRow("model %d", model) << id << unsupported;
        }
        id = Identity();
        id.model = 3;
        QTest::newRow("model 3") << id << ok;
        // Firmware 36 is older than the image for version 5, which is 40 in this table's
        // catalogue, yet the sensor starts up and merely offers the update. Firmware 35 in the
        // next row is also below the required version and is refused.
        id = Identity();
        id.hardwareVersion = 5; // the catalogue of this table has no image for it at version 40
        id.firmwareVersion = 36;
        QTest::newRow("image newer than the firmware") << id << (ok | FirmwareUpdateAvailable);
        id = Identity();
        id.firmwareVersion = 35;
        QTest::newRow("firmware 35, image 36")
            << id << (Error | FirmwareUpdateAvailable | FirmwareUpgradeRequired);
        id = Identity();
        id.firmwareVersion = 37;
        QTest::newRow("firmware newer than the image") << id << ok;
        id = Identity();
        id.protocolMajor = 16;
        QTest::newRow("protocol 16.0") << id << ok;
        // The rows up to 19.0 go on from the previous one without a reset and change just the
        // version. 18.1 is the newest version taken without remark, 18.2 starts up with a
        // recommendation, and 19.0 is refused.
        id.protocolMajor = 18;
        id.protocolMinor = 1;
        QTest::newRow("protocol 18.1") << id << ok;
        id.protocolMinor = 2;
        QTest::newRow("protocol 18.2") << id << (ok | SoftwareUpgradeRecommended);
        id.protocolMajor = 19;
        id.protocolMinor = 0;
        QTest::newRow("protocol 19.0") << id << (Error | SoftwareUpgradeRequired);
        // Both limits belong to the accepted range, as the rows just outside them, 14.99 and
        // 46.01, show. NaN is neither below nor above a limit, and the row expects it to pass.
        for (float focus : {15.0f, 46.0f, float(NaN)}) {
            id = Identity();
            id.focus = focus;
            QTest::addRow("focus %g", double(focus)) << id << ok;
        }
        for (float focus : {14.99f, 46.01f}) {
            id = Identity();
            id.focus = focus;
            QTest::addRow("focus %g", double(focus)) << id << (Error | HardwareServiceRequired);
        }
        // Accepted are x from 160 to 592 and y from 160 to 320, limits included. Each refused row
        // is one pixel outside on a single side, with the other coordinate in range, so that the
        // four limits are tested apart from each other.
        const QVector<QPair<QPoint, bool>> centres{
            {{160, 320}, true},  {{592, 160}, true},  {{593, 200}, false},
            {{159, 200}, false}, {{300, 321}, false}, {{300, 159}, false}};
        for (const auto &centre : centres) {
            id = Identity();
            id.centreX = quint16(centre.first.x());
            id.centreY = quint16(centre.first.y());
            QTest::addRow("centre (%d, %d)", centre.first.x(), centre.first.y())
                << id << (centre.second ? ok : (Error | HardwareServiceRequired));
        }
        // Announced with the length it has; 0 bytes announced and sent among them.
        for (int length : {0, 24, 27}) {
            id = Identity();
            id.blockLength = length;
            QTest::addRow("factory block of %d bytes", length) << id << unsupported;
        }
        // The length announced, but fewer bytes sent: the block is judged by what came.
        id = Identity();
        id.blockLength = 24;
        id.reportedLength = 26;
        QTest::newRow("factory block of 24 of the 26 bytes announced") << id << unsupported;
    }
    void refusals()
    {
        QFETCH(Identity, identity);
        QFETCH(int, flags);
        // Has images for the accepted hardware versions 2 to 5 and none for 1 and 6. The one for
        // version 5 is newer, which the "image newer than the firmware" row depends on.
        FirmwareCatalogue catalogue({{2, 36}, {3, 36}, {4, 36}, {5, 40}});
        SensorRig rig;
        apply(rig.sim, identity);
        // The spies are connected before the attach, because the signals they count are sent while
        // the start-up runs.
        QSignalSpy errorChanges(&rig.kr, &VelkoKRBase::errorChanged);
        QSignalSpy failedChanges(&rig.kr, &VelkoKRBase::startupFailedChanged);
        QSignalSpy requestErrors(&rig.kr, &VelkoKRBase::requestError);
        QSignalSpy responseErrors(&rig.kr, &VelkoKRBase::requestResponseError);
        rig.attach();
        QCOMPARE(flagsOf(rig.kr), flags);
        // A refusal is the sensor's answer: it is made once and the start-up is not tried again.
        QCOMPARE(errorChanges.size(), (flags & Error) ? 1 : 0);
        // A refusal raises the error but not startupFailed; that property is kept for a start-up
        // that could not be carried out.
        QCOMPARE(failedChanges.size(), 0);
        QCOMPARE(requestErrors.size() + responseErrors.size(), 0);
        QCOMPARE(rig.kr.startupRetriesUsed(), 0);
        QVERIFY(!rig.kr.startupFailed());
        QCOMPARE(rig.sim.requestSummary().count(QStringLiteral("A2 in=2")), 1);
        // A refused sensor ends in the stopped stage, and its configuration sequence must not even
        // have begun.
        QCOMPARE(rig.kr.initStage(),
                 (flags & Initialized) ? int(VelkoKR::InitFinished) : int(VelkoKR::InitStopped));
        if (!(flags & Initialized))
            QCOMPARE(rig.kr.syncStateStage(), int(VelkoKR::SyncIdle));
        // A block of the wrong length is never asked for: a length of 0 would make a write.
        const bool blockRead = rig.sim.requestSummary().contains(QStringLiteral("A3 in=26"));
        // The length that counts is the announced one: 26 announced and 24 sent still has the
        // block read. The rows refused for their hardware version, firmware or protocol have a
        // length of 26 too, so this also expects that the start-up reads the block before it turns
        // such a sensor down.
        QCOMPARE(blockRead, (identity.reportedLength >= 0 ? identity.reportedLength
                                                          : identity.blockLength) == 26);
        for (const QString &line : rig.sim.requestSummary())
            QVERIFY2(!line.startsWith(QLatin1String("A3")) || line == QLatin1String("A3 in=26"),
                     qPrintable(line));
    }

    void firmwareVersionsAreReported()
    {
        FirmwareCatalogue catalogue({{3, 36}});
        SensorRig rig;
        // One version below the image, which is both out of date and too old to run: the update is
        // offered and required, and the sensor does not come up.
        rig.sim.hardware().firmwareVersion = 35;
        rig.attach();
        QVERIFY(rig.kr.firmwareUpdateAvailable());
        QVERIFY(rig.kr.firmwareUpgradeRequired());
        QCOMPARE(rig.kr.firmwareUpdateVersion(), 36);
        QVERIFY(!rig.kr.initialized());
    }

    void sensorWithoutImageIsUnsupported()
    {
        // The catalogue is not empty, but its only image is for a hardware version that this
        // sensor does not have. That alone makes it unsupported.
        FirmwareCatalogue catalogue({{2, 36}});
        SensorRig rig;
        rig.attach();
        QVERIFY(rig.kr.unsupportedHardware());
        QVERIFY(rig.kr.error());
    }

    void modelNames_data()
    {
        QTest::addColumn<int>("hardwareVersion");
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("name");
        // The names must come out for refused sensors as well, such as hardware version 1 or model
        // 6, since a user should see what was plugged in. A hardware version without a name of its
        // own is put in braces, as 7 and 0 show; model 6 simply lacks the letters that a known
        // model adds.
        QTest::newRow("2/1") << 2 << 1 << "KR-QJ5W9";
        QTest::newRow("1/1") << 1 << 1 << "KR-QJ3W9";
        QTest::newRow("3/3") << 3 << 3 << "KR-QJ5N7W";
        QTest::newRow("4/4") << 4 << 4 << "KR-QJ5N6Z";
        QTest::newRow("5/2") << 5 << 2 << "KR-UJ5N8";
        QTest::newRow("5/5") << 5 << 5 << "KR-YJ5N8";
        QTest::newRow("7/3") << 7 << 3 << "VELKO-QH{7}W";
        QTest::newRow("0/1") << 0 << 1 << "VELKO-QH{0}W9";
        QTest::newRow("3/6") << 3 << 6 << "KR-J5N7";
    }
    void modelNames()
    {
        QFETCH(int, hardwareVersion);
        QFETCH(int, model);
        QFETCH(QString, name);
        FirmwareCatalogue catalogue;
        SensorRig rig;
        Identity id;
        id.hardwareVersion = quint16(hardwareVersion);
        id.model = quint16(model);
        apply(rig.sim, id);
        rig.attach();
        QCOMPARE(rig.kr.name(), name);
    }

    void identityIsRead()
    {
        FirmwareCatalogue catalogue;
        SensorRig rig;
        SimulatedSensor::Hardware &hw = rig.sim.hardware();
        // The values are chosen to differ from the defaults where possible, so that a property
        // which was never read cannot pass by chance.
        hw.hardwareVersion = 4;
        hw.firmwareVersion = 38;
        hw.stubVersion = 12;
        hw.protocolMajor = 18;
        hw.protocolMinor = 1;
        hw.locked = true;
        hw.factoryBlock = SimulatedSensor::makeFactoryBlock(0xFFFFFFFFu, 380, 250, 35.5f, 3);
        rig.attach();
        VelkoKR &kr = rig.kr;
        QVERIFY(kr.initialized());
        QVERIFY(kr.connected());
        QVERIFY(kr.usbPowered());
        QCOMPARE(int(kr.hardwareProduct()), 0x1F01);
        QVERIFY(!kr.stub());
        QCOMPARE(kr.hardwareVersion(), 4);
        QCOMPARE(kr.firmwareVersion(), 38);
        QCOMPARE(kr.firmwareStubVersion(), 12);
        // The eight bytes of the serial request, written in decimal and joined by hyphens.
        QCOMPARE(kr.serialNumber(), QStringLiteral("1-0-255-16-2-3-4-5"));
        QCOMPARE(kr.protocolVersionMajor(), 18);
        QCOMPARE(kr.protocolVersionMinor(), 1);
        QCOMPARE(kr.hardwareModel(), 3);
        // 35.5 has an exact binary form, so the float of the factory block and the double of the
        // property compare equal without a tolerance.
        QCOMPARE(kr.focus(), 35.5);
        QCOMPARE(kr.opticalCenter(), QPoint(380, 250));
        // The raw distance is reported as it was read, even though all ones means that no
        // calibration was done.
        QCOMPARE(kr.calibratedDistance(), 4294967295u);
        QVERIFY(!kr.isDistanceCalibrated());
        QVERIFY(kr.locked());
        QCOMPARE(kr.firmwareUpdateVersion(), 36);
        // The firmware, 38, is newer than the image, 36, so no update is offered.
        QVERIFY(!kr.firmwareUpdateAvailable());
        QCOMPARE(kr.minFirmwareVersion(), 36);
    }

    void distanceCalibration_data()
    {
        QTest::addColumn<quint32>("distance");
        QTest::addColumn<bool>("calibrated");
        // Zero and all ones both mean that no distance was calibrated. The property still gives
        // the raw number, and the test checks the two side by side.
        QTest::newRow("0") << 0u << false;
        QTest::newRow("10 m") << 10000u << true;
        QTest::newRow("all ones") << 0xFFFFFFFFu << false;
    }
    void distanceCalibration()
    {
        QFETCH(quint32, distance);
        QFETCH(bool, calibrated);
        FirmwareCatalogue catalogue;
        SensorRig rig;
        rig.sim.hardware().factoryBlock = SimulatedSensor::makeFactoryBlock(distance);
        rig.attach();
        QCOMPARE(rig.kr.calibratedDistance(), distance);
        QCOMPARE(rig.kr.isDistanceCalibrated(), calibrated);
    }

    // One request at a time, in stage order; the challenge only from protocol 17 on.
    void requestsInOrder_data()
    {
        QTest::addColumn<SimulatedSensor::CompletionMode>("mode");
        QTest::addColumn<int>("protocol");
        for (auto mode : {SimulatedSensor::CompleteQueued, SimulatedSensor::CompleteImmediately}) {
            for (int protocol : {16, 17}) {
                QTest::addRow("%s, protocol %d",
                              mode == SimulatedSensor::CompleteQueued ? "queued" : "immediate",
                              protocol)
                    << mode << protocol;
            }
        }
    }
    void requestsInOrder()
    {
        QFETCH(SimulatedSensor::CompletionMode, mode);
        QFETCH(int, protocol);
        FirmwareCatalogue catalogue;
        SensorRig rig(mode);
        rig.sim.hardware().protocolMajor = quint16(protocol);
        QSignalSpy initialized(&rig.kr, &VelkoKRBase::initializedChanged);
        rig.attach();
        QStringList expected{"81 v=65535", "44 in=4", "FE in=4", "40 in=8", "45 in=4",
                             "A2 in=2",    "A3 in=26", "41 in=1"};
        // With protocol 17 the list has nine requests and ends with the challenge read; with 16 it
        // has eight and ends with the lock.
        if (protocol >= 17)
            expected << "A6 in=4";
        // The configuration follows at once; start-up is what comes before it.
        QCOMPARE(rig.sim.requestSummary().mid(0, expected.size()), expected);
        // The signal must come once, at the end of the start-up, and not again when the
        // configuration has been written.
        QCOMPARE(initialized.size(), 1);
        QCOMPARE(rig.sim.maxSubmitNesting(), 1);
    }

    void missingStubVersionIsTolerated()
    {
        FirmwareCatalogue catalogue;
        SensorRig rig;
        rig.sim.hardware().stubVersionReadable = false;
        rig.attach();
        QVERIFY(rig.kr.initialized());
        // 65535 stands for a version that is not known, and it is the value after a detach as
        // well.
        QCOMPARE(rig.kr.firmwareStubVersion(), 65535);
    }

    // A request of the start-up that fails, stalls until its time-out, comes back short or
    // cannot be submitted stops the start-up where it is: what was read before stays, the sensor
    // shows the failure and the error, and the start-up is tried again, which brings it up once
    // the fault has cleared. The bootloader's version may fail to come without any of that.
    void startupFaults_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("nth"); // the request of the start-up it hits, 1 the first
        QTest::addColumn<quint8>("code");
        QTest::addColumn<int>("length"); // of the answer; 0 for a request without one
        QTest::addColumn<bool>("versionsRead");
        QTest::addColumn<bool>("tolerated");
        struct Stage
        {
            // nth is the place in the order that requestsInOrder checks, so a request added to the
            // start-up shifts these numbers. versionsRead tells whether 0x44 has been answered
            // before the fault strikes, which is not so for the reset and for 0x44 itself.
            const char *name;
            int nth;
            quint8 code;
            int length;
            bool versionsRead;
        };
        const Stage stages[] = {
            {"reset", 1, 0x81, 0, false},        {"versions", 2, 0x44, 4, false},
            {"bootloader version", 3, 0xFE, 4, true}, {"serial", 4, 0x40, 8, true},
            {"protocol", 5, 0x45, 4, true},      {"block length", 6, 0xA2, 2, true},
            {"factory block", 7, 0xA3, 26, true}, {"lock", 8, 0x41, 1, true},
            {"challenge", 9, 0xA6, 4, true},
        };
        for (const Stage &stage : stages) {
            // The bootloader version is the one request the start-up can do without, whether it
            // fails, stalls or comes back short.
            const bool tolerated = stage.code == 0xFE;
            // A short factory block is an answer, refused for its length (see the refusals).
            QTest::addRow("failing %s", stage.name) << int(FailingRequest) << stage.nth
                                                    << stage.code << stage.length
                                                    << stage.versionsRead << tolerated;
            QTest::addRow("stalled %s", stage.name) << int(StalledRequest) << stage.nth
                                                    << stage.code << stage.length
                                                    << stage.versionsRead << tolerated;
            // The reset has no answer that could be short, hence the test for a length above zero.
            if (stage.length > 0 && stage.code != 0xA3)
                QTest::addRow("short %s", stage.name) << int(ShortReply) << stage.nth
                                                      << stage.code << stage.length
                                                      << stage.versionsRead << tolerated;
        }
        QTest::newRow("refused submission") << int(RefusedSubmission) << 1 << quint8(0x81) << 0
                                            << false << false;
    }
    void startupFaults()
    {
        QFETCH(int, fault);
        QFETCH(int, nth);
        QFETCH(quint8, code);
        QFETCH(int, length);
        QFETCH(bool, versionsRead);
        QFETCH(bool, tolerated);
        FirmwareCatalogue catalogue;
        SensorRig rig;
        // Unlike 0, which the property shows as long as nothing was read, 4 proves later on that
        // the versions came through before the fault.
        rig.sim.hardware().hardwareVersion = 4;
        // Keeps the test quick: a stalled request ends after 20 ms at most, and the next try
        // begins 10 ms after a failure.
        rig.sim.setTimeoutBound(20);
        rig.kr.setStartupRetryDelay(10);
        switch (fault) {
        case FailingRequest:
            rig.sim.failNthRequest(nth);
            break;
        case StalledRequest:
            rig.sim.stallNthRequest(nth);
            break;
        case ShortReply:
            // One byte less than the request asks for. This fault goes by the request code and
            // stays until it is lifted, whereas the others strike one request and are then used
            // up.
            rig.sim.setShortTransfer(code, length - 1);
            break;
        default:
            rig.sim.refuseSubmits(1);
            break;
        }
        QSignalSpy responseErrors(&rig.kr, &VelkoKRBase::requestResponseError);
        QSignalSpy requestErrors(&rig.kr, &VelkoKRBase::requestError);
        QSignalSpy failedChanges(&rig.kr, &VelkoKRBase::startupFailedChanged);
        // What the sensor shows when the error is raised; the short reply mends then.
        int errorsRaised = 0;
        bool failedShown = false;
        bool initializedThen = true;
        int versionThen = -1;
        QString lastRequestThen;
        connect(&rig.kr, &VelkoKRBase::errorChanged, this, [&](bool error) {
            // Changes back to no error return before the counter is touched, so it counts the
            // times the error was raised. The values below are taken at the first of them.
            if (!error || ++errorsRaised > 1)
                return;
            failedShown = rig.kr.startupFailed();
            initializedThen = rig.kr.initialized();
            versionThen = rig.kr.hardwareVersion();
            // The log is empty when the submission was refused, and last() on an empty list is not
            // allowed.
            if (!rig.sim.requestSummary().isEmpty())
                lastRequestThen = rig.sim.requestSummary().last();
            // Lifts the short reply, as the next try would otherwise fail in the same way. For the
            // other faults this changes nothing.
            rig.sim.setShortTransfer(code, -1);
        });

        rig.kr.set_device(&rig.sim);
        // The retry is driven by a timer, so the event loop has to run until the sensor is up.
        QTRY_VERIFY(rig.kr.initialized());
        QVERIFY(!rig.kr.error());
        QVERIFY(!rig.kr.startupFailed());
        QCOMPARE(rig.kr.hardwareVersion(), 4);
        if (tolerated) {
            QCOMPARE(errorsRaised, 0);
            QCOMPARE(failedChanges.size(), 0);
            QCOMPARE(responseErrors.size() + requestErrors.size(), 0);
            QCOMPARE(rig.kr.firmwareStubVersion(), 65535);
            QCOMPARE(rig.kr.startupRetriesUsed(), 0);
            return;
        }
        QCOMPARE(errorsRaised, 1);
        QVERIFY(failedShown);
        QVERIFY(!initializedThen);
        // What had been read before the failure is still shown at that moment: version 4 once 0x44
        // was answered, 0 before.
        QCOMPARE(versionThen, versionsRead ? 4 : 0);
        if (fault != RefusedSubmission) {
            // A summary line begins with the request code in two upper-case hex digits; 0xA2
            // becomes "A2" and matches "A2 in=2". The last request logged must be the one that
            // failed, so nothing was sent after it.
            QCOMPARE(lastRequestThen.left(2),
                     QStringLiteral("%1").arg(code, 2, 16, QLatin1Char('0')).toUpper());
        }
        // A request that was sent and went wrong gives a response error, one that could not be
        // submitted gives a request error, and neither fault gives both.
        QCOMPARE(responseErrors.size(), fault == RefusedSubmission ? 0 : 1);
        QCOMPARE(requestErrors.size(), fault == RefusedSubmission ? 1 : 0);
        // Raised by the failure and lowered again by the try that came through.
        QCOMPARE(failedChanges.size(), 2);
        QCOMPARE(failedChanges.at(0).at(0).toBool(), true);
        QCOMPARE(failedChanges.at(1).at(0).toBool(), false);
        QCOMPARE(rig.kr.startupRetriesUsed(), 1);
    }

    // A sensor that never answers is tried a bounded number of times and then left failed; a new
    // attach (the sensor plugged in again) starts afresh, and detaching ends a pending retry.
    void retriesAreBounded()
    {
        FirmwareCatalogue catalogue;
        SensorRig rig;
        rig.kr.setStartupRetryDelay(1);
        // A count of -1 makes the request fail without end; 0, used further down, lifts the fault.
        rig.sim.failRequestCode(0x44, -1);
        QSignalSpy failedChanges(&rig.kr, &VelkoKRBase::startupFailedChanged);
        rig.kr.set_device(&rig.sim);
        QTRY_COMPARE(rig.kr.startupRetriesUsed(), int(VelkoKR::startupRetries));
        // The counter reaches its limit when the last try begins, not when it has failed, so the
        // stage has to be awaited as well.
        QTRY_COMPARE(rig.kr.initStage(), int(VelkoKR::InitStopped));
        // Twenty times the retry delay, time enough for a try too many to show up in the log.
        QTest::qWait(20);
        // The first try does not count as a retry, hence the one added.
        QCOMPARE(rig.sim.requestSummary().count(QStringLiteral("44 in=4")),
                 VelkoKR::startupRetries + 1);
        QVERIFY(rig.kr.error());
        QVERIFY(rig.kr.startupFailed());
        QVERIFY(!rig.kr.initialized());
        QCOMPARE(failedChanges.size(), 1);

        rig.kr.set_device(nullptr);
        QVERIFY(!rig.kr.startupFailed());
        // Long enough to detach while the retry is still waiting. The 100 ms waited below go past
        // the point at which it would have begun.
        rig.kr.setStartupRetryDelay(50);
        rig.kr.set_device(&rig.sim);
        QTRY_VERIFY(rig.kr.startupFailed());
        // The new attach has started the count afresh; the earlier tries no longer weigh on it.
        QCOMPARE(rig.kr.startupRetriesUsed(), 0);
        rig.sim.clearRequestLog();
        rig.kr.set_device(nullptr);
        QTest::qWait(100);
        // Nothing but the goodbye: the pending retry has been dropped and sends no reset.
        QCOMPARE(rig.sim.requestSummary(), QStringList({"81 v=65535 sync"}));

        rig.sim.failRequestCode(0x44, 0);
        rig.attach();
        QVERIFY(rig.kr.initialized());
        QVERIFY(!rig.kr.error());
        QCOMPARE(rig.kr.startupRetriesUsed(), 0);
    }

    // While a failed start-up is tried again the error stays raised, from the first failure
    // until a try comes through (or the sensor is reset), and the log has a line when the
    // start-up first fails and one when its last try has failed, not one for each try. What the
    // last try finds decides what the sensor shows: a refusal met on a try is shown as one.
    void errorStaysRaisedWhileRetrying_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("flags");
        QTest::addColumn<bool>("failedShown");
        QTest::addColumn<QList<bool>>("errorChanges");
        // Counts the first try too, so it is one more than the retries used.
        QTest::addColumn<int>("tries");
        QTest::addColumn<int>("logLines");
        QTest::newRow("comes through on the third try")
            << "fails twice" << int(Initialized) << false << QList<bool>{true, false} << 3 << 1;
        // The error is raised once and never lowered, however many tries fail. The two log lines
        // are for the first failure and for giving up.
        QTest::newRow("never comes through")
            << "fails always" << int(Error) << true << QList<bool>{true}
            << VelkoKR::startupRetries + 1 << 2;
        // The first try ends without an answer, the second reaches the factory block and is
        // refused. The error stays raised from one to the other, so a single change is seen, while
        // startupFailed gives way to the refusal.
        QTest::newRow("unanswered, then a factory block of another length")
            << "unanswered, then other block" << int(Error | UnsupportedHardware) << false
            << QList<bool>{true} << 2 << 1;
        QTest::newRow("unanswered, then a factory block shorter than announced")
            << "unanswered, then short block" << int(Error | UnsupportedHardware) << false
            << QList<bool>{true} << 2 << 1;
    }
    void errorStaysRaisedWhileRetrying()
    {
        QFETCH(QString, fault);
        QFETCH(int, flags);
        QFETCH(bool, failedShown);
        QFETCH(QList<bool>, errorChanges);
        QFETCH(int, tries);
        QFETCH(int, logLines);
        FirmwareCatalogue catalogue;
        SensorRig rig;
        rig.kr.setStartupRetryDelay(1);
        rig.sim.setTimeoutBound(20);
        if (fault == QLatin1String("fails twice")) {
            rig.sim.failRequestCode(0x44, 2);
        } else if (fault == QLatin1String("fails always")) {
            rig.sim.failRequestCode(0x44, -1);
        } else {
            // Stalls the reset of the first try, which then runs into the 20 ms set above. The
            // second try gets its answers and meets the block of 24 bytes.
            rig.sim.stallNthRequest(1);
            Identity id;
            id.blockLength = 24;
            if (fault == QLatin1String("unanswered, then short block"))
                id.reportedLength = 26;
            apply(rig.sim, id);
        }
        QList<bool> errorSeen;
        // The error as each try begins, after the first.
        QList<bool> errorAtTries;
        // Goes before the lists, with what it connects.
        QObject watcher;
        connect(&rig.kr, &VelkoKRBase::errorChanged, &watcher,
                [&](bool error) { errorSeen.append(error); });
        connect(&rig.sim, &SimulatedSensor::requestReceived, &watcher,
                [&](const VendorRequest &request) {
                    // The reset with 0xFFFF opens a try, so this takes one reading for each; the
                    // condition on the retries leaves out the first try, when no error has been
                    // raised yet.
                    if (request.request == 0x81 && request.value == 0xFFFF &&
                        rig.kr.startupRetriesUsed() > 0)
                        errorAtTries.append(rig.kr.error());
                });
        LogCapture log("kr");
        rig.kr.set_device(&rig.sim);
        // Waits for any of the three ends a row can have: the sensor is up, it is refused, or the
        // last try has failed. Waiting for the error alone would stop at the first failure.
        QTRY_VERIFY(rig.kr.initialized() || rig.kr.unsupportedHardware() ||
                    (rig.kr.startupRetriesUsed() == VelkoKR::startupRetries &&
                     rig.kr.initStage() == VelkoKR::InitStopped));
        QCOMPARE(flagsOf(rig.kr), flags);
        QCOMPARE(rig.kr.startupFailed(), failedShown);
        QCOMPARE(errorSeen, errorChanges);
        QCOMPARE(rig.kr.startupRetriesUsed() + 1, tries);
        // One reading for each retry, all of them true: a row with three tries expects two.
        QCOMPARE(errorAtTries, QVector<bool>(tries - 1, true).toList());
        QCOMPARE(log.linesWith(QStringLiteral("start-up")).size(), logLines);
        rig.kr.set_device(nullptr);
        QVERIFY(!rig.kr.error());
    }

    void shortReadFailsTheStage()
    {
        FirmwareCatalogue catalogue;
        SensorRig rig;
        // Six of the eight bytes. The serial number must stay empty then and not be made up from
        // the part that came.
        rig.sim.setShortTransfer(0x40, 6);
        QSignalSpy responseErrors(&rig.kr, &VelkoKRBase::requestResponseError);
        rig.attach();
        QCOMPARE(responseErrors.size(), 1);
        QVERIFY(rig.kr.serialNumber().isEmpty());
    }

    void refusedSubmission()
    {
        FirmwareCatalogue catalogue;
        SensorRig rig;
        rig.sim.refuseSubmits(1);
        QSignalSpy requestErrors(&rig.kr, &VelkoKRBase::requestError);
        rig.attach();
        QCOMPARE(requestErrors.size(), 1);
        // The very first request was refused, so the start-up rests in the stopped stage and the
        // sensor's log has no entry.
        QCOMPARE(rig.kr.initStage(), int(VelkoKR::InitStopped));
        QVERIFY(rig.sim.requestLog().isEmpty());
    }

    void foreignDeviceIsRefused_data()
    {
        QTest::addColumn<quint16>("vendor");
        QTest::addColumn<quint16>("product");
        QTest::newRow("other vendor") << quint16(0x1234) << quint16(0x1F01);
        // The vendor is the right one here, so the product number alone has to be enough for the
        // refusal.
        QTest::newRow("other product") << VelkoUsbIds::vendor << quint16(0x000E);
    }
    void foreignDeviceIsRefused()
    {
        QFETCH(quint16, vendor);
        QFETCH(quint16, product);
        FirmwareCatalogue catalogue;
        // Declared before the sensor object, so that it is destroyed after it.
        SimulatedSensor sim(product, nullptr, vendor);
        VelkoKR kr;
        QSignalSpy deviceChanged(&kr, &VelkoKRBase::deviceChanged);
        kr.set_device(&sim);
        // The device is taken over and announced even though it is refused; what must not happen
        // is that it is opened or sent a request.
        QCOMPARE(kr.device(), &sim);
        QCOMPARE(deviceChanged.size(), 1);
        QVERIFY(kr.unsupportedHardware());
        QVERIFY(kr.error());
        QVERIFY(!sim.opened());
        QVERIFY(!kr.connected());
        QVERIFY(sim.requestLog().isEmpty());
    }

    void openFailureIsAnError()
    {
        FirmwareCatalogue catalogue;
        SensorRig rig;
        rig.sim.setOpenFailsNoDriver(true);
        rig.kr.set_device(&rig.sim);
        QVERIFY(rig.kr.error());
        QVERIFY(!rig.kr.connected());
        // The device is there and has power although it could not be opened. This is how a missing
        // driver differs from an unplugged sensor.
        QVERIFY(rig.kr.usbPowered());
        QVERIFY(rig.sim.errorNoWinUsbDriver());
    }

    // Detaching says goodbye synchronously, closes the device and resets every property but the
    // service flag; a new attach starts afresh.
    void detachAndAttachAgain()
    {
        FirmwareCatalogue catalogue;
        SensorRig rig;
        rig.attach();
        QVERIFY(rig.kr.initialized());
        // Lets the first configuration finish, so that the log cleared next does not fill up with
        // its remaining requests.
        QVERIFY(rig.settle());
        rig.sim.clearRequestLog();
        QSignalSpy deviceChanged(&rig.kr, &VelkoKRBase::deviceChanged);
        rig.kr.set_device(nullptr);
        QCOMPARE(rig.sim.requestSummary(), QStringList({"81 v=65535 sync"}));
        QVERIFY(!rig.sim.opened());
        QVERIFY(!rig.kr.device());
        QCOMPARE(deviceChanged.size(), 1);
        QVERIFY(!rig.kr.initialized());
        QVERIFY(!rig.kr.connected());
        QVERIFY(rig.kr.serialNumber().isEmpty());
        QCOMPARE(rig.kr.firmwareStubVersion(), 65535);
        QCOMPARE(rig.kr.initStage(), int(VelkoKR::InitReady));

        rig.sim.clearRequestLog();
        rig.attach();
        QVERIFY(rig.kr.initialized());
        // The start-up opens with the same reset as the goodbye, but without "sync": it is sent
        // like any other request and completed later.
        QCOMPARE(rig.sim.requestSummary().first(), QStringLiteral("81 v=65535"));
    }

    void serviceFlagSurvivesReset()
    {
        FirmwareCatalogue catalogue;
        SensorRig rig;
        // An optical centre at x = 100 is below the lower limit of 160, which calls for a service.
        rig.sim.hardware().factoryBlock = SimulatedSensor::makeFactoryBlock(10000, 100, 240);
        rig.attach();
        QVERIFY(rig.kr.hardwareServiceRequired());
        rig.kr.set_device(nullptr);
        QVERIFY(rig.kr.hardwareServiceRequired());
        QVERIFY(!rig.kr.error());
    }

    void destroyedDeviceResetsTheSensor()
    {
        FirmwareCatalogue catalogue;
        VelkoKR kr;
        // Created without a parent and deleted by the test, because the device has to go while the
        // sensor object lives on; in a SensorRig both would end together.
        auto *sim = new SimulatedSensor;
        kr.set_device(sim);
        QTRY_VERIFY(kr.initialized());
        QSignalSpy deviceChanged(&kr, &VelkoKRBase::deviceChanged);
        delete sim;
        // The sensor object must have let go of the device once delete returns, without the event
        // loop running, or it would hold a pointer to freed memory.
        QCOMPARE(deviceChanged.size(), 1);
        QVERIFY(!kr.device());
        QVERIFY(!kr.initialized());
        QVERIFY(!kr.connected());
    }

    // A receiver of a start-up signal may detach the sensor; start-up then stops at once.
    void detachFromASignalOfStartup()
    {
        FirmwareCatalogue catalogue;
        SensorRig rig(SimulatedSensor::CompleteImmediately);
        // With immediate completion the serial number arrives while the set_device call below is
        // still running, so the detach happens inside the attach. When the outer call returns it
        // must find the device gone and leave it so.
        connect(&rig.kr, &VelkoKRBase::serialNumberChanged, this,
                [&] { rig.kr.set_device(nullptr); });
        rig.kr.set_device(&rig.sim);
        QVERIFY(!rig.kr.device());
        QVERIFY(!rig.kr.initialized());
        QCOMPARE(rig.kr.initStage(), int(VelkoKR::InitReady));
        // The goodbye is the last entry: no further stage was sent after the detach.
        QCOMPARE(rig.sim.requestSummary().last(), QStringLiteral("81 v=65535 sync"));
    }

    void rebootIntoBootloader()
    {
        FirmwareCatalogue catalogue;
        SensorRig rig;
        rig.attach();
        QSignalSpy requested(&rig.sim, &SimulatedSensor::bootloaderRequested);
        // The firmware of this sensor is not out of date, so the offer of an update has to be
        // forced.
        rig.kr.forceFirmwareUpdateAvailable();
        QVERIFY(rig.kr.firmwareUpdateAvailable());
        QVERIFY(rig.settle());
        rig.kr.updateFirmware();
        QCOMPARE(requested.size(), 1);
        // The request goes out synchronously, and as settle has let the configuration finish
        // before, nothing else can follow it in the log.
        QCOMPARE(rig.sim.requestSummary().last(), QStringLiteral("FF sync"));
    }
};

QTEST_GUILESS_MAIN(tst_SensorStartup)
#include "tst_sensorstartup.moc"
