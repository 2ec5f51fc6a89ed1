// The firmware catalogue read from a folder of synthetic firmware files, and the settings of
// the firmware and update managers.

#include "firmwarefiles.h"
#include "logcapture.h"

#include "device/firmwaremanager.h"
#include "device/simulatedsensor.h"
#include "device/updatemanager.h"
#include "device/velkokr.h"

#include <QProcess>
#include <QResource>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

// Builds folders of synthetic firmware files, reads them with a FirmwareManager and compares the
// catalogue's list, its lookups by product and hardware version, and the bytes that image() later
// reads back from the file. The recipe type is registered here because the data-driven tests pass
// whole recipes through QTest columns. Settings, the manager's instance() and the user's data
// folder are shared by the whole process, so init() empties the settings before every test,
// managers live only inside a test, and the data folder is emptied by the test that fills it.
// Tests of reading in passes also depend on when the event loop runs.
Q_DECLARE_METATYPE(FirmwareFileRecipe)

class tst_Firmware : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once, before the first init(). Test mode has to be on before a path is asked for, as it
    // moves the standard locations away from the user's real folders.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // A QSettings made without arguments takes its place from these two names, and
        // AppDataLocation is built from them too, so they are set before init() makes the first
        // one.
        QCoreApplication::setOrganizationName(QStringLiteral("VELKO Electronics"));
        QCoreApplication::setApplicationName(QStringLiteral("Velko Tarno"));
    }
    // Called before every test function and every data row, so a key stored by one row cannot
    // reach the next; the "absent" row of the autoUpdateFirmware test needs this.
    void init() { QSettings().clear(); }

    // Gives the file its own version, chip, pattern and subfolder and expects each back from the
    // catalogue, then varies one part of the lookup key at a time.
    void correctFileIsListed()
    {
        QTemporaryDir dir;
        FirmwareFileRecipe recipe;
        recipe.hardwareVersion = 4;
        recipe.version = 37;
        recipe.chipId = 0x1599;
        recipe.pattern = 3;
        recipe.fileName = QStringLiteral("kr/images/pid1f01hw0004.velkousbfw"); // in a subfolder
        const QString path = writeFirmwareFile(dir.path(), recipe);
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
        // Asked before image() is called: listing the file must not have kept its image.
        QVERIFY(!firmware->imageKept());
        const ByteVector image = firmware->image();
        QCOMPARE(image.size(), 57088);
        QCOMPARE(image.at(0), firmwareImageByte(0, 3));
        // The image has 57088 bytes, so its last index is 57087; comparing both ends shows that it
        // was cut from the file at the right offset.
        QCOMPARE(image.last(), firmwareImageByte(57087, 3));
        QVERIFY(!manager.findById(0x1F01, 3));
        // The type is part of the key as well: the same product and hardware version under type 1
        // finds nothing.
        QVERIFY(!manager.findById(0x1F01, 4, Firmware::FirmwareType(1)));
    }

    // A manager made while the program's runs (a test's sensor rig) stands in for it and gives
    // the place back when it ends; the program's own end leaves none.
    void laterManagerGivesThePlaceBack()
    {
        QTemporaryDir dir;
        // Held by pointer so that its end can be placed before the last check, while the inner
        // block ends the later manager first.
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
        // Every row starts again from a fresh recipe, so each file has a single defect and a row
        // cannot pass because of the one before it.
        QTest::addColumn<FirmwareFileRecipe>("recipe");
        FirmwareFileRecipe s;
        s.breakCrc = true;
        QTest::newRow("broken CRC") << s;
        s = FirmwareFileRecipe();
        s.extraBytes = 1;
        QTest::newRow("one byte too many") << s;
        s = FirmwareFileRecipe();
        // The delta is added to the stored name length only. With 1 the file promises one byte
        // more than it holds; with -1 a byte is left over after the name.
        s.nameLengthDelta = 1;
        QTest::newRow("name one byte short") << s;
        s = FirmwareFileRecipe();
        s.nameLengthDelta = -1;
        QTest::newRow("name one byte long") << s;
        s = FirmwareFileRecipe();
        // Adding this to the name's size gives -1, which is 2^32 - 1 as an unsigned 32-bit length.
        // For a name of 10 bytes the delta is -11 and 10 - 11 = -1. A size check that overflows in
        // 32 bits would let it through.
        s.nameLengthDelta = -1 - int(s.name.size()); // 2^32 - 1
        QTest::newRow("name length 2^32-1") << s;
        s = FirmwareFileRecipe();
        // The file name will say 3, set in the test itself, while the content says 5.
        s.storedHardwareVersion = 5;
        QTest::newRow("hardware version differs from the name") << s;
        s = FirmwareFileRecipe();
        s.storedProduct = 0x00FF;
        QTest::newRow("product differs from the name") << s;
        s = FirmwareFileRecipe();
        s.formatVersion = 3;
        QTest::newRow("format version 3") << s;
        s = FirmwareFileRecipe();
        s.breakSignature = true;
        QTest::newRow("broken signature") << s;
        s = FirmwareFileRecipe();
        // The x is no hexadecimal digit, so the part after hw cannot be read as a number.
        s.fileName = QStringLiteral("pid1f01hw00x3.velkousbfw");
        QTest::newRow("hw not hexadecimal") << s;
        s = FirmwareFileRecipe();
        s.fileName = QStringLiteral("pid1f01.velkousbfw");
        QTest::newRow("no hw in the name") << s;
        s = FirmwareFileRecipe();
        // The content of this and the next row is correct; only the name decides. The suffix must
        // match in case and stand at the very end.
        s.fileName = QStringLiteral("pid1f01hw0003.VELKOUSBFW");
        QTest::newRow("suffix in capitals") << s;
        s = FirmwareFileRecipe();
        s.fileName = QStringLiteral("pid1f01hw0003.velkousbfw.bak");
        QTest::newRow("other extension") << s;
    }
    // The broken file claims hardware version 3 and the correct one 2, so the two lookups tell
    // which of them was listed.
    void brokenFileIsSkipped()
    {
        QFETCH(FirmwareFileRecipe, recipe);
        QTemporaryDir dir;
        // Set after the fetch, so it holds for all rows; rows with a fileName of their own keep
        // that name.
        recipe.hardwareVersion = 3;
        writeFirmwareFile(dir.path(), recipe);
        FirmwareFileRecipe good;
        good.hardwareVersion = 2;
        writeFirmwareFile(dir.path(), good);
        FirmwareManager manager(nullptr, dir.path());
        QCOMPARE(manager.firmwareList()->count(), 1);
        QVERIFY(!manager.findById(0x1F01, 3));
        QVERIFY(manager.findById(0x1F01, 2));
    }

    // Sizes around the fixed block of 57518 bytes, which is the 57088 bytes of the image and 430
    // others.
    void truncatedFileIsSkipped_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("empty") << 0;
        QTest::newRow("one byte short of the block") << 57517;
        // The block is whole but still states the length of a name that is no longer there. Only a
        // file whose stored name length is zero may end here, as imageWithAnEmptyName() shows.
        QTest::newRow("block without its name") << 57518;
    }
    void truncatedFileIsSkipped()
    {
        QFETCH(int, size);
        QTemporaryDir dir;
        // A correct name, so that the file is opened and its size is what rules it out.
        QFile file(dir.filePath(firmwareFileName(0x1F01, 3)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(firmwareFileBytes(FirmwareFileRecipe()).left(size));
        // Closing writes out what is still buffered; the manager would otherwise read a shorter
        // file than the row asks for.
        file.close();
        FirmwareManager manager(nullptr, dir.path());
        QCOMPARE(manager.firmwareList()->count(), 0);
    }

    // Both files stay in the list, but the lookup answers with version 36 from folder a, although
    // folder b holds version 40: the order of reading decides, not the higher version.
    void duplicateReturnsTheFirst()
    {
        QTemporaryDir dir;
        FirmwareFileRecipe first;
        first.version = 36;
        first.fileName = QStringLiteral("a/pid1f01hw0003.velkousbfw");
        writeFirmwareFile(dir.path(), first);
        FirmwareFileRecipe second;
        second.version = 40;
        second.fileName = QStringLiteral("b/pid1f01hw0003.velkousbfw");
        writeFirmwareFile(dir.path(), second);
        FirmwareManager manager(nullptr, dir.path());
        QCOMPARE(manager.firmwareList()->count(), 2);
        QCOMPARE(manager.findById(0x1F01, 3)->version, 36);
    }

    // Two products may share a hardware version: neither image is the other's copy, and each
    // sensor finds its own, whichever is read first.
    void productsOfTheSameHardwareVersion()
    {
        QTemporaryDir dir;
        FirmwareFileRecipe first;
        first.version = 36;
        writeFirmwareFile(dir.path(), first);
        FirmwareFileRecipe other;
        other.product = 0x1F02;
        other.version = 36;
        other.pattern = 4;
        writeFirmwareFile(dir.path(), other);
        // Made before the manager, whose constructor reads the folder, so that a message about a
        // duplicate would be caught.
        LogCapture log("fw");
        FirmwareManager manager(nullptr, dir.path());
        QCOMPARE(manager.firmwareList()->count(), 2);
        QVERIFY(log.lines().isEmpty());
        // Asked in the opposite order to the writing, so that a lookup by hardware version alone
        // would return the wrong product for one of the two.
        for (const quint16 product : {0x1F02, 0x1F01}) {
            Firmware *found = manager.findById(product, 3);
            QVERIFY(found);
            QCOMPARE(found->product, int(product));
            QCOMPARE(found->image().value(0), firmwareImageByte(0, quint8(product == 0x1F02 ? 4 : 0)));
        }
    }

    // The name at the file's end may be empty: the file is then the fixed block alone.
    void imageWithAnEmptyName()
    {
        QTemporaryDir dir;
        FirmwareFileRecipe recipe;
        recipe.name.clear();
        const QString path = writeFirmwareFile(dir.path(), recipe);
        QCOMPARE(QFileInfo(path).size(), FirmwareManager::fixedSize);
        LogCapture log("fw");
        FirmwareManager manager(nullptr, dir.path());
        Firmware *firmware = manager.findById(0x1F01, 3);
        QVERIFY(firmware);
        // Stays empty when the image could be read; imageIsReadWhenUsed() covers the reasons given
        // otherwise.
        QString why;
        QCOMPARE(firmware->image(&why).size(), Firmware::imageSize);
        QCOMPARE(why, QString());
        QVERIFY(log.lines().isEmpty());
    }

    // A folder of 10,000 distinct images: nothing of it is read before the event loop runs,
    // each pass reads a bounded number of entries, and the catalogue keeps what finds an image,
    // not the image, which is read from its file when it is used. A lookup meanwhile reads ahead
    // only the files named for that sensor.
    void manyImagesAreReadInPasses()
    {
        QTemporaryDir dir;
        const int count = 10000;
        for (int i = 0; i < count; ++i) {
            FirmwareFileRecipe recipe;
            // Versions 0 to 9999 fit into 16 bits, so every file has a key of its own.
            recipe.hardwareVersion = quint16(i);
            // The pattern wraps at 256: image 7000 gets 7000 - 27 * 256 = 88, and the check of its
            // bytes below casts in the same way.
            recipe.pattern = quint8(i);
            // The last digit of i picks one of ten subfolders, which gives 1000 files in each.
            recipe.fileName = QStringLiteral("%1/%2").arg(i % 10).arg(
                firmwareFileName(recipe.product, recipe.hardwareVersion));
            QVERIFY(!writeFirmwareFile(dir.path(), recipe).isEmpty());
        }
        LogCapture log("fw");
        FirmwareManager manager(nullptr, QStringList{dir.path()},
                                FirmwareManager::Reading::InPasses);
        // No event has been processed since the constructor, so no pass can have run.
        QVERIFY(!manager.catalogueRead());
        QCOMPARE(manager.firmwareList()->count(), 0);

        Firmware *asked = manager.findById(0x1F01, 7000);
        QVERIFY(asked);
        QCOMPARE(asked->hardwareVersion, 7000);
        // The image found ahead is handed out without entering the list; it gets its row when the
        // passes reach it.
        QCOMPARE(manager.firmwareList()->count(), 0);
        // The highest version written is 9999, so no file is named for this one.
        QVERIFY(!manager.findById(0x1F01, count));

        // Connected before the event loop runs, so the first pass is counted too. Rows are
        // inclusive: an insertion from 0 to 9 is 10 entries.
        QList<int> passes;
        connect(manager.firmwareList(), &QAbstractItemModel::rowsInserted, this,
                [&](const QModelIndex &, int first, int last) { passes.append(last - first + 1); });
        QTRY_VERIFY_WITH_TIMEOUT(manager.catalogueRead(), 120000);
        QCOMPARE(manager.firmwareList()->count(), count);
        // Equality checks both sides: no pass goes over the bound, and at least one fills it.
        QCOMPARE(*std::max_element(passes.cbegin(), passes.cend()),
                 FirmwareManager::entriesPerPass);
        // The pass must take over the object already handed out. A second one for the same file
        // would leave the caller's pointer outside the list.
        QCOMPARE(manager.findById(0x1F01, 7000), asked);
        QVERIFY(manager.firmwareList()->contains(asked));
        for (const QPointer<Firmware> &firmware : manager.firmwareList()->items()) {
            QVERIFY(!firmware->imageKept());
            QCOMPARE(firmware->header.size(), Firmware::headerSize);
        }
        const ByteVector image = asked->image();
        QCOMPARE(image.size(), Firmware::imageSize);
        QCOMPARE(image.at(100), firmwareImageByte(100, quint8(7000)));
        QVERIFY(log.lines().isEmpty());
    }

    // The reading waits while held (the window not drawn yet); lookups find images meanwhile.
    void readingWaitsWhileHeld()
    {
        QTemporaryDir dir;
        for (quint16 version : {2, 3, 4}) {
            FirmwareFileRecipe recipe;
            recipe.hardwareVersion = version;
            writeFirmwareFile(dir.path(), recipe);
        }
        FirmwareManager manager(nullptr, QStringList{dir.path()},
                                FirmwareManager::Reading::InPasses);
        // Held before events are processed; otherwise the next line could already run a pass.
        manager.setReadingHeld(true);
        QCoreApplication::processEvents();
        QCOMPARE(manager.firmwareList()->count(), 0);
        QVERIFY(manager.findById(0x1F01, 3));
        QVERIFY(!manager.catalogueRead());
        manager.setReadingHeld(false);
        QTRY_VERIFY(manager.catalogueRead());
        // Version 3, found by the lookup while the reading was held, is counted once.
        QCOMPARE(manager.firmwareList()->count(), 3);
    }

    // The image is read from its file when used: a file that went, or holds another image now,
    // gives none, and says why.
    void imageIsReadWhenUsed_data()
    {
        // An empty reason stands for a file that must still give its image.
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("reason");
        QTest::newRow("unchanged") << "none" << QString();
        QTest::newRow("removed") << "remove" << "cannot be read: No such file or directory";
        QTest::newRow("another version") << "version"
                                         << "it holds another image than when the program started";
        QTest::newRow("damaged") << "damage" << "its checksum does not match its content";
    }
    // The file is changed only after the manager has listed it, so the refusal comes from the
    // check made by image() and not from the one made while listing.
    void imageIsReadWhenUsed()
    {
        QFETCH(QString, change);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        FirmwareFileRecipe recipe;
        recipe.pattern = 9;
        const QString path = writeFirmwareFile(dir.path(), recipe);
        FirmwareManager manager(nullptr, dir.path());
        Firmware *firmware = manager.findById(0x1F01, 3);
        QVERIFY(firmware);
        if (change == QLatin1String("remove")) {
            QVERIFY(QFile::remove(path));
        } else if (change == QLatin1String("version")) {
            // The recipe's file name is unchanged, so this overwrites the listed file with a
            // correct one of another version.
            recipe.version = 40;
            writeFirmwareFile(dir.path(), recipe);
        } else if (change == QLatin1String("damage")) {
            recipe.breakCrc = true;
            writeFirmwareFile(dir.path(), recipe);
        }
        QString why;
        const ByteVector image = firmware->image(&why);
        QCOMPARE(why, reason);
        // A refused image is empty, never partly filled: the size is either the whole image or 0.
        QCOMPARE(image.size(), reason.isEmpty() ? Firmware::imageSize : 0);
        if (!image.isEmpty())
            QCOMPARE(image.last(), firmwareImageByte(Firmware::imageSize - 1, 9));
    }

    // Images packed into the program's resources are the program's own: read at construction
    // from the resources themselves (no file of that name exists on disk), before the folders
    // outside them, and a file that fails there is skipped without a word.
    void imagesInTheResourcesAreTheProgramsOwn()
    {
        QTemporaryDir dir;
        // The files are first written to disk only as input for the resource compiler; the manager
        // is never given this folder.
        const QString packed = dir.filePath(QStringLiteral("packed"));
        FirmwareFileRecipe own;
        own.version = 41;
        own.pattern = 5;
        own.fileName = QStringLiteral("kr/pid1f01hw0003.velkousbfw");
        writeFirmwareFile(packed, own);
        FirmwareFileRecipe broken;
        broken.hardwareVersion = 4;
        broken.breakCrc = true;
        writeFirmwareFile(packed, broken);
        // Paths inside a .qrc count from its own folder, so it lies beside the files it names.
        QFile qrc(QDir(packed).filePath(QStringLiteral("images.qrc")));
        QVERIFY(qrc.open(QIODevice::WriteOnly));
        qrc.write("<RCC><qresource prefix=\"/testfirmware\">"
                  "<file>kr/pid1f01hw0003.velkousbfw</file>"
                  "<file>pid1f01hw0004.velkousbfw</file></qresource></RCC>");
        qrc.close();
        const QString rcc = dir.filePath(QStringLiteral("images.rcc"));
        QProcess compiler;
        // With --binary the compiler writes a file that can be registered at run time instead of
        // C++ source. VELKO_RCC is its path, a string defined by the build.
        compiler.start(QStringLiteral(VELKO_RCC),
                       {QStringLiteral("--binary"), QStringLiteral("-o"), rcc, qrc.fileName()});
        QVERIFY(compiler.waitForFinished());
        QCOMPARE(compiler.exitCode(), 0);
        QVERIFY(QResource::registerResource(rcc));
        const QString folder = QStringLiteral(":/testfirmware");

        // The user's image of another version for the same hardware comes after it.
        QTemporaryDir user;
        // Same hardware version 3 as the packed image but a higher version, 42 against 41, to show
        // that place goes before version.
        FirmwareFileRecipe mine;
        mine.version = 42;
        writeFirmwareFile(user.path(), mine);
        {
            LogCapture log("fw");
            FirmwareManager manager(nullptr, {folder, user.path()},
                                    FirmwareManager::Reading::InPasses);
            // Although reading in passes was asked for, the packed image is there at once; the
            // user's folder waits for the event loop.
            QCOMPARE(manager.firmwareList()->count(), 1);
            QVERIFY(!manager.catalogueRead());
            Firmware *firmware = manager.firmwareList()->at(0);
            QCOMPARE(firmware->path, folder + QStringLiteral("/kr/pid1f01hw0003.velkousbfw"));
            QCOMPARE(firmware->version, 41);
            QCOMPARE(manager.findById(0x1F01, 3), firmware);
            const ByteVector image = firmware->image();
            QCOMPARE(image.size(), Firmware::imageSize);
            QCOMPARE(image.at(1), firmwareImageByte(1, 5));
            QTRY_VERIFY(manager.catalogueRead());
            QCOMPARE(manager.firmwareList()->count(), 2);
            // Now both images for hardware version 3 are listed, and the lookup still returns the
            // packed one.
            QCOMPARE(manager.findById(0x1F01, 3), firmware);
            QVERIFY(!manager.findById(0x1F01, 4));
            // Neither the packed file with the broken CRC nor the second image for the same
            // hardware leaves a line in the log.
            QCOMPARE(log.lines(), QStringList());
        }
        // Succeeds only when nothing refers to the resource any more, so the manager has to end
        // with the block above.
        QVERIFY(QResource::unregisterResource(rcc));
    }

    // A manager with its default places finds nothing here: no image is packed into this test
    // program, and the data folder of test mode is filled only by the next test, which removes it
    // again.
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
        // Clears what an earlier run may have left, which would change the count below.
        QDir(folder).removeRecursively();
        FirmwareFileRecipe top;
        top.hardwareVersion = 3;
        top.version = 38;
        const QString topPath = writeFirmwareFile(folder, top);
        FirmwareFileRecipe nested;
        nested.hardwareVersion = 4;
        nested.fileName = QStringLiteral("KR/pid1f01hw0004.velkousbfw");
        writeFirmwareFile(folder, nested);
        FirmwareFileRecipe broken;
        broken.hardwareVersion = 5;
        broken.breakCrc = true;
        writeFirmwareFile(folder, broken);
        // Everything but the suffix is correct, so version 2 is missing because of its name alone.
        FirmwareFileRecipe otherSuffix;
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

            // The sensor object finds its image through the manager made above, which therefore
            // has to outlive it.
            SimulatedSensor sim;
            VelkoKR kr;
            kr.set_device(&sim);
            // Waits for either outcome, so a start-up that fails ends the wait at once and is
            // reported by the next line.
            QTRY_VERIFY(kr.initialized() || kr.error());
            QVERIFY(kr.initialized());
            QVERIFY(!kr.unsupportedHardware());
            // 38 is the version of the file at the top of the folder, so the image in use is the
            // one for hardware version 3.
            QCOMPARE(kr.firmwareUpdateVersion(), 38);
            // Detached while the simulated sensor still exists.
            kr.set_device(nullptr);
        }
        QVERIFY(QDir(folder).removeRecursively());
    }

    // An invalid QVariant means that the key is not written at all. Absent and unreadable values
    // both count as on.
    void autoUpdateFirmwareSetting_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("value");
        QTest::newRow("absent") << QVariant() << true;
        QTest::newRow("0") << QVariant(0) << false;
        QTest::newRow("1") << QVariant(1) << true;
        QTest::newRow("not a number") << QVariant(QStringLiteral("off")) << true;
    }
    // Setting writes through to the settings, and resetting reads them again. For the row "0": it
    // starts false, set to true it stores 1, the test puts 0 back behind the manager's back, and
    // the reset returns to false. That makes two changes and two signals.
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
        // Stored before the manager is made and not a number: the time reads as -1, and so do the
        // seconds and days derived from it.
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
        // Larger than 32 bits can hold, so a value cut to an int on its way to the settings or
        // back would show.
        manager.set_checkForUpdatesLastSuccess(1234567890123);
        QCOMPARE(QSettings().value(QStringLiteral("checkForUpdatesLastSuccess")).toLongLong(),
                 1234567890123);
        // Kept in memory only.
        manager.set_autoUpdateUpdate(false);
        QVERIFY(!QSettings().contains(QStringLiteral("autoUpdateUpdate")));
        // The reset has no stored value to read and returns to the default, true.
        manager.reset_autoUpdateUpdate();
        QVERIFY(manager.autoUpdateUpdate());
    }
};

// Runs on a QCoreApplication, without a window system; its event loop is what the reading in
// passes and the simulated sensor need.
QTEST_GUILESS_MAIN(tst_Firmware)
#include "tst_firmware.moc"
