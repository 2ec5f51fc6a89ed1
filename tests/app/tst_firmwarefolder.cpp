/*
 * Puts one odd entry beside a good image in the firmware folder, starts the application object on
 * a simulated bus, and compares the catalogue, the captured log and the event log's warnings with
 * the row's expectations. The entry is made with the process's own rights and read with those of
 * an ordinary user, so permission bits take effect. Every row uses the same path, so each clears
 * the folder before it begins, and the start is played twice to show that the reports neither
 * vanish nor pile up. Names and test mode have to be set before the folder is asked for.
 */
#include "appdata.h"
#include "appresources.h"
#include "device/firmwarefiles.h"
#include "eventlog.h"
#include "fileaccessasuser.h"
#include "logcapture.h"

#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

// The firmware folder in the user's data folder as the program reads it when it starts: entries
// that are no image file (FIFOs, devices, folders, links that lead nowhere) neither hold up the
// start nor reach the catalogue, copies of an image are read once, and both the log and the
// event log name each entry skipped and why, once for each start (the event log with the paths
// in quotes, in a sentence that ends with its stop).
class TestFirmwareFolder : public QObject
{
    Q_OBJECT

private:
    // Holds what links point to, outside the firmware folder, so that a target can be reached only
    // through its link.
    QTemporaryDir m_elsewhere;

    // Without a fileName the name comes from the product id and hardware version, as in
    // pid1f01hw0006.velkousbfw for version 6.
    static void writeImage(const QString &folder, quint16 hardwareVersion, quint16 version,
                           const QString &fileName = QString())
    {
        FirmwareFileRecipe recipe;
        recipe.hardwareVersion = hardwareVersion;
        recipe.version = version;
        recipe.fileName = fileName;
        QVERIFY(!writeFirmwareFile(folder, recipe).isEmpty());
    }

    // "hardware version/firmware version" of every image in the catalogue, in its order.
    static QStringList catalogue(const AppData &app)
    {
        QStringList images;
        for (const QPointer<Firmware> &firmware : app.firmwareManager()->firmwareList()->items())
            images.append(
                QStringLiteral("%1/%2").arg(firmware->hardwareVersion).arg(firmware->version));
        return images;
    }

    // The event log's warnings about the firmware folder.
    static QStringList firmwareWarnings(const AppData &app)
    {
        QStringList warnings;
        for (const QPointer<EventLogItem> &item : app.log()->itemList()->items()) {
            if (item->level() == EventLogItem::Warning &&
                item->message().startsWith(QLatin1String("Firmware: ")))
                warnings.append(item->message());
        }
        return warnings;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_elsewhere.isValid());
        QStandardPaths::setTestModeEnabled(true);
        // Both names are part of the data folder's path and of the default QSettings, so they come
        // before the first use of either.
        QCoreApplication::setOrganizationName(QStringLiteral("VELKO Electronics"));
        QCoreApplication::setApplicationName(QStringLiteral("Velko Tarno"));
        // Copies of this test running side by side must not share the folder: each run has its own home.
        QVERIFY(QDir::home().dirName().startsWith(QLatin1String("run.")));
        QVERIFY(FirmwareManager::userFolder().startsWith(QDir::homePath()));
        initVelkoResources();
    }
    void init() { QSettings().clear(); }

    // Each row adds its entry beside an image for hardware version 3 at firmware version 36;
    // `log` holds what the log names, as "<path> skipped: <why>".
    void entriesOfTheFolder_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("images");
        QTest::addColumn<QStringList>("log");
        const QStringList alone{QStringLiteral("3/36")};
        // Hardware version 6 differs from the good image's 3, so an entry accepted by mistake
        // would appear as one more catalogue item.
        const QString name = QStringLiteral("<folder>/pid1f01hw0006.velkousbfw");
        QTest::newRow("name without product and hardware version")
            << "bad name" << alone
            << QStringList{"<folder>/image.velkousbfw skipped: its name carries no product id "
                           "and hardware version"};
        QTest::newRow("damaged image")
            << "damaged" << alone
            << QStringList{name + " skipped: its checksum does not match its content"};
        QTest::newRow("truncated image")
            << "truncated" << alone << QStringList{name + " skipped: too short for a firmware file"};
        QTest::newRow("image for another hardware version than its name")
            << "other hardware" << alone
            << QStringList{name + " skipped: its product id or hardware version differs from "
                                  "its name"};
        QTest::newRow("FIFO") << "fifo" << alone
                              << QStringList{name + " skipped: not a regular file but a FIFO"};
        // Judged by what the link leads to, so the text is the same as for the FIFO itself.
        QTest::newRow("link to a FIFO")
            << "link to fifo" << alone
            << QStringList{name + " skipped: not a regular file but a FIFO"};
        QTest::newRow("link to a device node")
            << "link to /dev/zero" << alone
            << QStringList{name + " skipped: not a regular file but a character device"};
        QTest::newRow("link that leads nowhere")
            << "dangling link" << alone
            << QStringList{name + " skipped: cannot be read: No such file or directory"};
        QTest::newRow("link to itself")
            << "link loop" << alone
            << QStringList{name + " skipped: cannot be read: Too many levels of symbolic links"};
        // Refused as an image but still searched, so the image for version 4 inside it is found.
        QTest::newRow("folder named like an image, with an image inside")
            << "folder" << QStringList{"3/36", "4/36"}
            << QStringList{name + " skipped: not a regular file but a folder"};
        QTest::newRow("sub-folder that cannot be read")
            << "locked folder" << alone
            << QStringList{"<folder>/locked skipped: cannot be read: Permission denied"};
        QTest::newRow("link to an image")
            << "link to image" << QStringList{"3/36", "6/36"} << QStringList();
        QTest::newRow("file without read permission")
            << "unreadable" << alone
            << QStringList{name + " skipped: cannot be opened: Permission denied"};
        // The copy whose path sorts first is kept: a comes before copy, and copy before
        // pid1f01hw0003. The other two are each reported against it.
        QTest::newRow("copies of the image")
            << "copies" << alone
            << QStringList{"<folder>/copy/pid1f01hw0003.velkousbfw skipped: the same image as "
                           "\u201c<folder>/a/pid1f01hw0003.velkousbfw\u201d",
                           "<folder>/pid1f01hw0003.velkousbfw skipped: the same image as "
                           "\u201c<folder>/a/pid1f01hw0003.velkousbfw\u201d"};
        // The same product and hardware version but another firmware version is no copy; both
        // stay, 40 ahead of 36.
        QTest::newRow("another firmware version of the image")
            << "other version" << QStringList{"3/40", "3/36"} << QStringList();
        QTest::newRow("files of other names") << "other names" << alone << QStringList();
        QTest::newRow("a file in place of the folder")
            << "file for folder" << QStringList()
            << QStringList{"<folder> skipped: cannot be read: Not a directory"};
    }
    void entriesOfTheFolder()
    {
        QFETCH(QString, entry);
        QFETCH(QStringList, images);
        QFETCH(QStringList, log);
        const QString folder = FirmwareManager::userFolder();
        // remove() takes away a plain file in the folder's place and does nothing to a folder;
        // removeRecursively() takes a folder. Both run first because a row that failed has skipped
        // the cleaning at its end.
        QFile::remove(folder);
        QDir(folder).removeRecursively();
        QVERIFY(QDir().mkpath(folder));
        writeImage(folder, 3, 36);
        const QString path = QDir(folder).filePath(QStringLiteral("pid1f01hw0006.velkousbfw"));
        const QByteArray native = QFile::encodeName(path);
        const QString outside = QDir(m_elsewhere.path()).filePath(entry);
        const QString locked = QDir(folder).filePath(QStringLiteral("locked"));
        FirmwareFileRecipe recipe;
        recipe.hardwareVersion = 6;

        if (entry == QLatin1String("bad name")) {
            recipe.fileName = QStringLiteral("image.velkousbfw");
            writeFirmwareFile(folder, recipe);
        } else if (entry == QLatin1String("damaged")) {
            recipe.breakCrc = true;
            writeFirmwareFile(folder, recipe);
        } else if (entry == QLatin1String("truncated")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The first 40000 bytes of an otherwise valid image, so only its length is at fault.
            file.write(firmwareFileBytes(recipe).left(40000));
        } else if (entry == QLatin1String("other hardware")) {
            recipe.storedHardwareVersion = 7;
            writeFirmwareFile(folder, recipe);
        } else if (entry == QLatin1String("fifo")) {
            // Nothing ever opens the writing end, so a reader that opened the FIFO in the ordinary
            // way would wait without end.
            QCOMPARE(::mkfifo(native.constData(), 0600), 0);
        } else if (entry == QLatin1String("link to fifo")) {
            QCOMPARE(::mkfifo(QFile::encodeName(outside).constData(), 0600), 0);
            QVERIFY(QFile::link(outside, path));
        } else if (entry == QLatin1String("link to /dev/zero")) {
            // Reading this device never reaches an end, so it must be told apart before its
            // content is read.
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        } else if (entry == QLatin1String("dangling link")) {
            QVERIFY(QFile::link(outside, path));
        } else if (entry == QLatin1String("link loop")) {
            QCOMPARE(::symlink(native.constData(), native.constData()), 0);
        } else if (entry == QLatin1String("folder")) {
            writeImage(path, 4, 36);
        } else if (entry == QLatin1String("locked folder")) {
            writeImage(locked, 5, 36);
            // Mode 0 comes last, after the image has been written inside; with it the folder can
            // no longer be listed, and version 5 stays out of the catalogue.
            QCOMPARE(::chmod(QFile::encodeName(locked).constData(), 0), 0);
        } else if (entry == QLatin1String("link to image")) {
            writeImage(m_elsewhere.path(), 6, 36);
            QVERIFY(
                QFile::link(QDir(m_elsewhere.path()).filePath(firmwareFileName(0x1F01, 6)), path));
        } else if (entry == QLatin1String("unreadable")) {
            writeImage(folder, 6, 36);
            QCOMPARE(::chmod(native.constData(), 0), 0);
        } else if (entry == QLatin1String("copies")) {
            writeImage(folder, 3, 36, QStringLiteral("a/pid1f01hw0003.velkousbfw"));
            writeImage(folder, 3, 36, QStringLiteral("copy/pid1f01hw0003.velkousbfw"));
        } else if (entry == QLatin1String("other version")) {
            writeImage(folder, 3, 40, QStringLiteral("a/pid1f01hw0003.velkousbfw"));
        } else if (entry == QLatin1String("other names")) {
            // Each misses the pattern in one respect: another extension, something after it,
            // capitals, a leading dot.
            for (const char *other : {"pid1f01hw0006.bin", "pid1f01hw0006.velkousbfw.bak",
                                      "pid1f01hw0006.VELKOUSBFW", ".pid1f01hw0006.velkousbfw"}) {
                recipe.fileName = QString::fromLatin1(other);
                writeFirmwareFile(folder, recipe);
            }
        } else if (entry == QLatin1String("file for folder")) {
            // The folder must go first, as the file takes its very path. What is written is a
            // whole image, yet it is reported as not being a folder.
            QVERIFY(QDir(folder).removeRecursively());
            QFile file(folder);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(firmwareFileBytes(recipe));
        }
        // A QVERIFY that fails inside writeImage() returns only from that helper, so the failure
        // has to be asked for here.
        if (QTest::currentTestFailed())
            return;
        QStringList expected;
        QStringList expectedEvents;
        for (const QString &line : qAsConst(log)) {
            const QString named = QString(line).replace(QStringLiteral("<folder>"), folder);
            expected.append(named);
            // The event log's sentence sets the path apart and ends with its stop.
            const int skipped = named.indexOf(QLatin1String(" skipped: "));
            // The separator " skipped: " is 10 characters long, so the reason begins at skipped +
            // 10. From "/x/a skipped: why" comes the path in quotes, then the reason and a stop.
            expectedEvents.append(QStringLiteral("Firmware: \u201c%1\u201d skipped: %2.")
                                      .arg(named.left(skipped), named.mid(skipped + 10)));
        }

        // Two starts: each names every entry once, whoever asked for an image meanwhile.
        for (int start = 0; start < 2; ++start) {
            QStringList logged;
            QStringList events;
            QStringList read;
            {
                // As the user, even where the tests run as root.
                FileAccessAsUser asUser;
                // Without this, root would read the files of mode 0, and the rows that expect
                // Permission denied would fail.
                QVERIFY(asUser.active());
                // Created before the application object, to catch lines logged while it is built,
                // and destroyed after it.
                LogCapture capture("fw");
                AppData app(nullptr, AppData::DeviceBus::Simulated);
                QCOMPARE(FirmwareManager::instance(), app.firmwareManager());
                // Asks for an image right after the second start, before the wait below; this must
                // not add lines or repeat them.
                if (start == 1)
                    app.firmwareManager()->findById(0x1F01, 6);
                // The folder may be read while events are handled, so this keeps the event loop
                // running until it is done. The extra round then delivers what is still queued for
                // the event log.
                QTRY_VERIFY(app.firmwareManager()->catalogueRead());
                QCoreApplication::processEvents();
                logged = capture.lines();
                events = firmwareWarnings(app);
                read = catalogue(app);
            }
            QCOMPARE(read, images);
            QCOMPARE(logged, expected);
            QCOMPARE(events, expectedEvents);
        }
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        // A folder of mode 0 cannot be emptied, so its rights return before the removal. In rows
        // without it the call simply fails.
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QDir(folder).removeRecursively();
        QFile::remove(folder);
    }
};

QTEST_MAIN(TestFirmwareFolder)
#include "tst_firmwarefolder.moc"
