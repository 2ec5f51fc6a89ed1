#include "appdata.h"
#include "appresources.h"
#include "device/firmwarefiles.h"
#include "logcapture.h"

#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

// The firmware folder in the user's data folder as the program reads it when it starts: entries
// that are no image file (FIFOs, devices, folders, links that lead nowhere) neither hold up the
// start nor reach the catalogue, copies of an image are read once, and the log names each entry
// skipped and why.
class TestFirmwareFolder : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_elsewhere;

    static void writeImage(const QString &folder, quint16 hardwareVersion, quint16 version,
                           const QString &fileName = QString())
    {
        FirmwareFileSpec spec;
        spec.hardwareVersion = hardwareVersion;
        spec.version = version;
        spec.fileName = fileName;
        QVERIFY(!writeFirmwareFile(folder, spec).isEmpty());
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

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_elsewhere.isValid());
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("VELKO Electronics"));
        QCoreApplication::setApplicationName(QStringLiteral("Velko Tarno"));
        // Copies of this test running side by side must not share the folder: each run has its own home.
        QVERIFY(QDir::home().dirName().startsWith(QLatin1String("run.")));
        QVERIFY(FirmwareManager::userFolder().startsWith(QDir::homePath()));
        initVelkoResources();
    }
    void init() { QSettings().clear(); }

    // Each row adds its entry beside an image for hardware version 3 at firmware version 36.
    void entriesOfTheFolder_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("images");
        QTest::addColumn<QStringList>("log");
        const QStringList alone{QStringLiteral("3/36")};
        const QString name = QStringLiteral("<folder>/pid1f01hw0006.velkousbfw");
        QTest::newRow("FIFO") << "fifo" << alone
                              << QStringList{name + " skipped: not a regular file but a FIFO"};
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
        QTest::newRow("folder named like an image, with an image inside")
            << "folder" << QStringList{"3/36", "4/36"} << QStringList();
        QTest::newRow("link to an image")
            << "link to image" << QStringList{"3/36", "6/36"} << QStringList();
        // What the user may read decides: root may read a file without permissions.
        QTest::newRow("file without read permission") << "unreadable" << alone << QStringList();
        QTest::newRow("copies of the image")
            << "copies" << alone
            << QStringList{"<folder>/copy/pid1f01hw0003.velkousbfw skipped: the same image as "
                           "<folder>/a/pid1f01hw0003.velkousbfw",
                           "<folder>/pid1f01hw0003.velkousbfw skipped: the same image as "
                           "<folder>/a/pid1f01hw0003.velkousbfw"};
        QTest::newRow("another firmware version of the image")
            << "other version" << QStringList{"3/40", "3/36"} << QStringList();
    }
    void entriesOfTheFolder()
    {
        QFETCH(QString, entry);
        QFETCH(QStringList, images);
        QFETCH(QStringList, log);
        const QString folder = FirmwareManager::userFolder();
        QDir(folder).removeRecursively();
        QVERIFY(QDir().mkpath(folder));
        writeImage(folder, 3, 36);
        const QString path = QDir(folder).filePath(QStringLiteral("pid1f01hw0006.velkousbfw"));
        const QByteArray native = QFile::encodeName(path);
        const QString outside = QDir(m_elsewhere.path()).filePath(entry);

        if (entry == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(native.constData(), 0600), 0);
        } else if (entry == QLatin1String("link to fifo")) {
            QCOMPARE(::mkfifo(QFile::encodeName(outside).constData(), 0600), 0);
            QVERIFY(QFile::link(outside, path));
        } else if (entry == QLatin1String("link to /dev/zero")) {
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        } else if (entry == QLatin1String("dangling link")) {
            QVERIFY(QFile::link(outside, path));
        } else if (entry == QLatin1String("link loop")) {
            QCOMPARE(::symlink(native.constData(), native.constData()), 0);
        } else if (entry == QLatin1String("folder")) {
            writeImage(path, 4, 36);
        } else if (entry == QLatin1String("link to image")) {
            writeImage(m_elsewhere.path(), 6, 36);
            QVERIFY(
                QFile::link(QDir(m_elsewhere.path()).filePath(firmwareFileName(0x1F01, 6)), path));
        } else if (entry == QLatin1String("unreadable")) {
            writeImage(folder, 6, 36);
            QCOMPARE(::chmod(native.constData(), 0), 0);
            if (::access(native.constData(), R_OK) == 0) {
                images.append(QStringLiteral("6/36"));
            } else {
                log.append(QStringLiteral("<folder>/pid1f01hw0006.velkousbfw skipped: cannot be "
                                          "opened: Permission denied"));
            }
        } else if (entry == QLatin1String("copies")) {
            writeImage(folder, 3, 36, QStringLiteral("a/pid1f01hw0003.velkousbfw"));
            writeImage(folder, 3, 36, QStringLiteral("copy/pid1f01hw0003.velkousbfw"));
        } else if (entry == QLatin1String("other version")) {
            writeImage(folder, 3, 40, QStringLiteral("a/pid1f01hw0003.velkousbfw"));
        }
        if (QTest::currentTestFailed())
            return;

        QStringList logged;
        QStringList read;
        {
            LogCapture capture("fw");
            AppData app(nullptr, AppData::DeviceBus::Simulated);
            logged = capture.lines();
            read = catalogue(app);
            QCOMPARE(FirmwareManager::instance(), app.firmwareManager());
        }
        QCOMPARE(read, images);
        QStringList expected;
        for (const QString &line : qAsConst(log))
            expected.append(QString(line).replace(QStringLiteral("<folder>"), folder));
        QCOMPARE(logged, expected);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        QDir(folder).removeRecursively();
    }
};

QTEST_MAIN(TestFirmwareFolder)
#include "tst_firmwarefolder.moc"
