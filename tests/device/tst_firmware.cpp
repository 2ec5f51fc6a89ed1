// The firmware catalogue read from a folder of synthetic firmware files, and the settings of
// the firmware and update managers.

#include "firmwarefiles.h"

#include "device/firmwaremanager.h"
#include "device/simulatedsensor.h"
#include "device/updatemanager.h"
#include "device/velkokr.h"

#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

Q_DECLARE_METATYPE(FirmwareFileSpec)

class tst_Firmware : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("VELKO Electronics"));
        QCoreApplication::setApplicationName(QStringLiteral("Velko Tarno"));
    }
    void init() { QSettings().clear(); }

    void correctFileIsListed()
    {
        QTemporaryDir dir;
        FirmwareFileSpec spec;
        spec.hardwareVersion = 4;
        spec.version = 37;
        spec.chipId = 0x1599;
        spec.pattern = 3;
        spec.fileName = QStringLiteral("kr/images/pid1f01hw0004.velkousbfw"); // in a subfolder
        const QString path = writeFirmwareFile(dir.path(), spec);
        FirmwareManager manager(nullptr, dir.path());
        QCOMPARE(FirmwareManager::instance(), &manager);
        QCOMPARE(manager.firmwareList()->count(), 1);
        Firmware *firmware = manager.findById(0x1F01, 4);
        QVERIFY(firmware);
        QCOMPARE(firmware->path, path);
        QCOMPARE(firmware->product, 0x1F01);
        QCOMPARE(firmware->hardwareVersion, 4);
        QCOMPARE(firmware->version, 37);
        QCOMPARE(firmware->chipId, quint16(0x1599));
        QCOMPARE(firmware->type, Firmware::MainFirmware);
        QCOMPARE(firmware->header.size(), 8);
        QCOMPARE(int(firmware->header.at(0)), 0xA3);
        QCOMPARE(firmware->image.size(), 57088);
        QCOMPARE(firmware->image.at(0), firmwareImageByte(0, 3));
        QCOMPARE(firmware->image.last(), firmwareImageByte(57087, 3));
        QVERIFY(!manager.findById(0x1F01, 3));
        QVERIFY(!manager.findById(0x1F01, 4, Firmware::FirmwareType(1)));
    }

    // A manager made while the program's runs (a test's sensor rig) stands in for it and gives
    // the place back when it ends; the program's own end leaves none.
    void laterManagerGivesThePlaceBack()
    {
        QTemporaryDir dir;
        auto program = std::make_unique<FirmwareManager>(nullptr, dir.path());
        {
            FirmwareManager rig(nullptr, dir.path());
            QCOMPARE(FirmwareManager::instance(), &rig);
        }
        QCOMPARE(FirmwareManager::instance(), program.get());
        program.reset();
        QCOMPARE(FirmwareManager::instance(), nullptr);
    }

    // Each broken file is skipped; a correct one beside it is still listed.
    void brokenFileIsSkipped_data()
    {
        QTest::addColumn<FirmwareFileSpec>("spec");
        FirmwareFileSpec s;
        s.breakCrc = true;
        QTest::newRow("broken CRC") << s;
        s = FirmwareFileSpec();
        s.extraBytes = 1;
        QTest::newRow("one byte too many") << s;
        s = FirmwareFileSpec();
        s.nameLengthDelta = 1;
        QTest::newRow("name one byte short") << s;
        s = FirmwareFileSpec();
        s.nameLengthDelta = -1;
        QTest::newRow("name one byte long") << s;
        s = FirmwareFileSpec();
        s.nameLengthDelta = -1 - int(s.name.size()); // 2^32 - 1
        QTest::newRow("name length 2^32-1") << s;
        s = FirmwareFileSpec();
        s.storedHardwareVersion = 5;
        QTest::newRow("hardware version differs from the name") << s;
        s = FirmwareFileSpec();
        s.storedProduct = 0x00FF;
        QTest::newRow("product differs from the name") << s;
        s = FirmwareFileSpec();
        s.formatVersion = 3;
        QTest::newRow("format version 3") << s;
        s = FirmwareFileSpec();
        s.breakSignature = true;
        QTest::newRow("broken signature") << s;
        s = FirmwareFileSpec();
        s.fileName = QStringLiteral("pid1f01hw00x3.velkousbfw");
        QTest::newRow("hw not hexadecimal") << s;
        s = FirmwareFileSpec();
        s.fileName = QStringLiteral("pid1f01.velkousbfw");
        QTest::newRow("no hw in the name") << s;
        s = FirmwareFileSpec();
        s.fileName = QStringLiteral("pid1f01hw0003.VELKOUSBFW");
        QTest::newRow("suffix in capitals") << s;
        s = FirmwareFileSpec();
        s.fileName = QStringLiteral("pid1f01hw0003.velkousbfw.bak");
        QTest::newRow("other extension") << s;
    }
    void brokenFileIsSkipped()
    {
        QFETCH(FirmwareFileSpec, spec);
        QTemporaryDir dir;
        spec.hardwareVersion = 3;
        writeFirmwareFile(dir.path(), spec);
        FirmwareFileSpec good;
        good.hardwareVersion = 2;
        writeFirmwareFile(dir.path(), good);
        FirmwareManager manager(nullptr, dir.path());
        QCOMPARE(manager.firmwareList()->count(), 1);
        QVERIFY(!manager.findById(0x1F01, 3));
        QVERIFY(manager.findById(0x1F01, 2));
    }

    void truncatedFileIsSkipped_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("empty") << 0;
        QTest::newRow("one byte short of the block") << 57517;
        QTest::newRow("block without its name") << 57518;
    }
    void truncatedFileIsSkipped()
    {
        QFETCH(int, size);
        QTemporaryDir dir;
        QFile file(dir.filePath(firmwareFileName(0x1F01, 3)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(firmwareFileBytes(FirmwareFileSpec()).left(size));
        file.close();
        FirmwareManager manager(nullptr, dir.path());
        QCOMPARE(manager.firmwareList()->count(), 0);
    }

    void duplicateReturnsTheFirst()
    {
        QTemporaryDir dir;
        FirmwareFileSpec first;
        first.version = 36;
        first.fileName = QStringLiteral("a/pid1f01hw0003.velkousbfw");
        writeFirmwareFile(dir.path(), first);
        FirmwareFileSpec second;
        second.version = 40;
        second.fileName = QStringLiteral("b/pid1f01hw0003.velkousbfw");
        writeFirmwareFile(dir.path(), second);
        FirmwareManager manager(nullptr, dir.path());
        QCOMPARE(manager.firmwareList()->count(), 2);
        QCOMPARE(manager.findById(0x1F01, 3)->version, 36);
    }

    void resourcesHoldNoImages()
    {
        FirmwareManager manager;
        QCOMPARE(manager.firmwareList()->count(), 0);
        QVERIFY(!manager.findById(0x1F01, 3));
    }

    // A shooter who has the maker's image files puts them into the "firmware" folder of the
    // program's data folder: read with the same names and checks, they let a sensor of that
    // hardware version start up.
    void imagesInTheUsersDataFolder()
    {
        const QString folder = FirmwareManager::userFolder();
        QCOMPARE(folder, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                             QStringLiteral("/firmware"));
        QDir(folder).removeRecursively();
        FirmwareFileSpec top;
        top.hardwareVersion = 3;
        top.version = 38;
        const QString topPath = writeFirmwareFile(folder, top);
        FirmwareFileSpec nested;
        nested.hardwareVersion = 4;
        nested.fileName = QStringLiteral("KR/pid1f01hw0004.velkousbfw");
        writeFirmwareFile(folder, nested);
        FirmwareFileSpec broken;
        broken.hardwareVersion = 5;
        broken.breakCrc = true;
        writeFirmwareFile(folder, broken);
        FirmwareFileSpec otherSuffix;
        otherSuffix.hardwareVersion = 2;
        otherSuffix.fileName = QStringLiteral("pid1f01hw0002.bin");
        writeFirmwareFile(folder, otherSuffix);

        {
            FirmwareManager manager;
            QCOMPARE(manager.firmwareList()->count(), 2);
            QVERIFY(manager.findById(0x1F01, 3));
            QCOMPARE(manager.findById(0x1F01, 3)->path, topPath);
            QCOMPARE(manager.findById(0x1F01, 3)->version, 38);
            QVERIFY(manager.findById(0x1F01, 4));
            QVERIFY(!manager.findById(0x1F01, 5));
            QVERIFY(!manager.findById(0x1F01, 2));

            SimulatedSensor sim;
            VelkoKR kr;
            kr.set_device(&sim);
            QTRY_VERIFY(kr.initialized() || kr.error());
            QVERIFY(kr.initialized());
            QVERIFY(!kr.unsupportedHardware());
            QCOMPARE(kr.firmwareUpdateVersion(), 38);
            kr.set_device(nullptr);
        }
        QVERIFY(QDir(folder).removeRecursively());
    }

    void autoUpdateFirmwareSetting_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("value");
        QTest::newRow("absent") << QVariant() << true;
        QTest::newRow("0") << QVariant(0) << false;
        QTest::newRow("1") << QVariant(1) << true;
        QTest::newRow("not a number") << QVariant(QStringLiteral("off")) << true;
    }
    void autoUpdateFirmwareSetting()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, value);
        if (stored.isValid())
            QSettings().setValue(QStringLiteral("autoUpdateFirmware"), stored);
        FirmwareManager manager;
        QCOMPARE(manager.autoUpdateFirmware(), value);
        QSignalSpy changed(&manager, &FirmwareManager::autoUpdateFirmwareChanged);
        manager.set_autoUpdateFirmware(!value);
        QCOMPARE(QSettings().value(QStringLiteral("autoUpdateFirmware")).toInt(), value ? 0 : 1);
        QSettings().setValue(QStringLiteral("autoUpdateFirmware"), value ? 1 : 0);
        manager.reset_autoUpdateFirmware();
        QCOMPARE(manager.autoUpdateFirmware(), value);
        QCOMPARE(changed.size(), 2);
    }

    void updateManagerSettings()
    {
        QSettings().setValue(QStringLiteral("checkForUpdatesLastSuccess"), QStringLiteral("x"));
        UpdateManager manager;
        QCOMPARE(UpdateManager::instance(), &manager);
        QCOMPARE(manager.autoCheckForUpdates(), true);
        QCOMPARE(manager.checkForUpdatesLastSuccess(), -1);
        QCOMPARE(manager.secondsSinceCheckForUpdates(), -1);
        QCOMPARE(manager.daysSinceCheckForUpdates(), -1);
        QVERIFY(!manager.checkingForUpdates());
        QVERIFY(!manager.updateAvailable());
        QCOMPARE(manager.update()->rowCount(), 0);

        manager.set_autoCheckForUpdates(false);
        QCOMPARE(QSettings().value(QStringLiteral("autoCheckForUpdates")).toInt(), 0);
        manager.set_checkForUpdatesLastSuccess(1234567890123);
        QCOMPARE(QSettings().value(QStringLiteral("checkForUpdatesLastSuccess")).toLongLong(),
                 1234567890123);
        // Kept in memory only.
        manager.set_autoUpdateUpdate(false);
        QVERIFY(!QSettings().contains(QStringLiteral("autoUpdateUpdate")));
        manager.reset_autoUpdateUpdate();
        QVERIFY(manager.autoUpdateUpdate());
    }
};

QTEST_GUILESS_MAIN(tst_Firmware)
#include "tst_firmware.moc"
