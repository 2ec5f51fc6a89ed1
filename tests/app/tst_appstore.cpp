#include "appdata.h"
#include "appresources.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTest>

// The training files as the application object opens them at start and releases them at quit.
class TestAppStore : public QObject
{
    Q_OBJECT

private:
    static QString dataFolder()
    {
        return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    }
    static QString storeFile() { return QDir(dataFolder()).filePath(QStringLiteral("storage.dat")); }

    static QByteArray fileDigest(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QByteArray();
        return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
    }

    // A store of this program's format with a few pages, written by the program's own storage.
    static void writeStore()
    {
        Storage storage;
        QVERIFY(storage.createConnection(storeFile(), QStringLiteral("fixture")));
        for (int i = 0; i < 50; ++i)
            QVERIFY(storage.addShooter(QStringLiteral("Shooter %1").arg(i)));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("VELKO Electronics"));
        QCoreApplication::setApplicationName(QStringLiteral("Velko Tarno"));
        initVelkoResources();
    }
    void init()
    {
        QSettings().clear();
        QDir(dataFolder()).removeRecursively();
        QDir().mkpath(dataFolder());
    }

    // Training files the program cannot use show the message and are left exactly as they were,
    // through the start and the quit.
    void unusableFilesAreLeftAlone_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("message");
        const QString openError = QStringLiteral("Error opening training files.");
        QTest::newRow("not a database") << "garbage" << openError;
        QTest::newRow("tables overwritten") << "pages" << openError;
        QTest::newRow("newer format")
            << "newer"
            << "Existing training files are in newer format. Please reinstall the latest software.";
    }
    void unusableFilesAreLeftAlone()
    {
        QFETCH(QString, damage);
        QFETCH(QString, message);
        if (damage == QLatin1String("garbage")) {
            QFile file(storeFile());
            QVERIFY(file.open(QIODevice::WriteOnly));
            QByteArray bytes(8192, '\0');
            for (int i = 0; i < bytes.size(); ++i)
                bytes[i] = char((i * 37 + 11) & 0xFF);
            file.write(bytes);
        } else if (damage == QLatin1String("pages")) {
            writeStore();
            QFile file(storeFile());
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.size() > 8192);
            // Everything after the first page (the schema) is noise.
            file.seek(4096);
            file.write(QByteArray(int(file.size()) - 4096, char(0xA5)));
        } else {
            writeStore();
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "newer");
                db.setDatabaseName(storeFile());
                QVERIFY(db.open());
                QVERIFY(QSqlQuery(db).exec(QStringLiteral("PRAGMA user_version = 5")));
            }
            QSqlDatabase::removeDatabase(QStringLiteral("newer"));
        }
        const QByteArray before = fileDigest(storeFile());
        const QStringList filesBefore = QDir(dataFolder()).entryList(QDir::Files);

        {
            AppData app(nullptr, AppData::DeviceBus::Simulated);
            QTRY_VERIFY(app.targetManager()->initialized());
            QVERIFY(app.storage()->state() != Storage::opened);
            QVERIFY(app.showMessageAndQuit());
            QCOMPARE(app.message(), message);
        }
        QCOMPARE(fileDigest(storeFile()), before);
        QCOMPARE(QDir(dataFolder()).entryList(QDir::Files), filesBefore);
    }
};

QTEST_MAIN(TestAppStore)
#include "tst_appstore.moc"
