/*
 * Damages a training store in one of four ways, starts the application object on it, and checks
 * that it reports the right message and changes nothing on disk. Each data row names a kind of
 * damage and the expected message. The test builds the damaged file, records its digest and the
 * folder's file names, runs an AppData through its whole life, then compares both again. The
 * damage has to be finished and its database connections removed before the digest is taken, since
 * later writes would count as the application's.
 */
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

    // Compares content, not timestamps. A file that cannot be opened gives an empty array, while
    // an empty file still gives a full digest.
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
        // Test mode and both names shape the path that dataFolder() returns, so they are set
        // before init() first deletes that folder.
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("VELKO Electronics"));
        QCoreApplication::setApplicationName(QStringLiteral("Velko Tarno"));
        initVelkoResources();
    }
    void init()
    {
        QSettings().clear();
        // Removes the folder itself as well, and opening a file for writing does not create one,
        // hence the mkpath.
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
        // Found only while the sessions are listed, after the store opened.
        QTest::newRow("last sessions overwritten") << "sessions" << openError;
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
            // Runs through all 256 byte values: 11, 48, 85 and so on, wrapping at i = 7 from 270
            // to 14. The first byte is therefore not the "S" that an SQLite header starts with.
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
        } else if (damage == QLatin1String("sessions")) {
            writeStore();
            qint64 page = 0;
            int pageSize = 0;
            {
                // The inner block destroys the query and the handle before removeDatabase, which
                // needs the connection to be out of use. The raw write below then meets no open
                // connection from here.
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "rows");
                db.setDatabaseName(storeFile());
                QVERIFY(db.open());
                QSqlQuery query(db);
                // One transaction for all rows; otherwise each insert would commit by itself,
                // which is far slower.
                QVERIFY(query.exec(QStringLiteral("BEGIN;")));
                QVERIFY(query.prepare(QStringLiteral(
                    "INSERT INTO sessions (uuid, person_id, target_uuid, distance, caliber, "
                    "timer, shot_count, sample_rate, position, properties, result) VALUES "
                    "(?, ?, '{00000000-0000-4000-8000-000000000001}', 10.0, 4.5, ?, 1, 100, 3, "
                    "x'00', 0);")));
                for (int i = 0; i < 3 * Storage::sessionsPerListingSlice; ++i) {
                    // The row number in eight hex digits keeps each uuid unique: row 10 gives
                    // {0000000a-0000-4000-8000-000000000000}.
                    query.addBindValue(QStringLiteral("{%1}").arg(
                        QStringLiteral("%1").arg(i, 8, 16, QLatin1Char('0')) +
                        QStringLiteral("-0000-4000-8000-000000000000")));
                    // Cycles through 1 to 50, as many as writeStore adds shooters: row 49 gives
                    // 50, row 50 gives 1 again.
                    query.addBindValue(1 + i % 50);
                    query.addBindValue(Q_INT64_C(1546300800000) + i * 1000);
                    QVERIFY(query.exec());
                }
                QVERIFY(query.exec(QStringLiteral("COMMIT;")));
                QVERIFY(query.exec(QStringLiteral("PRAGMA page_size;")) && query.next());
                pageSize = query.value(0).toInt();
                // The last leaf of the sessions table holds its last rows.
                QVERIFY(query.exec(QStringLiteral("SELECT pageno FROM dbstat WHERE "
                                                  "name='sessions' AND pagetype='leaf' ORDER "
                                                  "BY path DESC LIMIT 1;")) &&
                        query.next());
                page = query.value(0).toLongLong();
            }
            QSqlDatabase::removeDatabase(QStringLiteral("rows"));
            QFile file(storeFile());
            QVERIFY(file.open(QIODevice::ReadWrite) && pageSize > 0 && page > 1);
            // SQLite counts pages from 1, so page 3 of 4096 bytes starts at 8192. The check for
            // page > 1 keeps the file header intact, so the store can still open.
            file.seek((page - 1) * pageSize);
            file.write(QByteArray(pageSize, char(0xA5)));
        } else {
            writeStore();
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "newer");
                db.setDatabaseName(storeFile());
                QVERIFY(db.open());
                // Changes only the version number in the file header; the tables stay readable, so
                // the version alone decides the outcome.
                QVERIFY(QSqlQuery(db).exec(QStringLiteral("PRAGMA user_version = 5")));
            }
            QSqlDatabase::removeDatabase(QStringLiteral("newer"));
        }
        const QByteArray before = fileDigest(storeFile());
        // The names reveal files that the run adds or removes beside the store, such as a journal
        // or a copy, which the digest cannot show.
        const QStringList filesBefore = QDir(dataFolder()).entryList(QDir::Files);

        {
            // The block ends the application object before the comparisons, so whatever its
            // destructor writes is covered too.
            AppData app(nullptr, AppData::DeviceBus::Simulated);
            QTRY_VERIFY(app.targetManager()->initialized());
            // Start-up goes on in the event loop, which QTRY_VERIFY keeps running while it waits.
            // The state and the message are read only after this flag is set.
            QTRY_VERIFY(app.showMessageAndQuit());
            QVERIFY(app.storage()->state() != Storage::opened);
            QCOMPARE(app.message(), message);
        }
        QCOMPARE(fileDigest(storeFile()), before);
        QCOMPARE(QDir(dataFolder()).entryList(QDir::Files), filesBefore);
    }
};

QTEST_MAIN(TestAppStore)
#include "tst_appstore.moc"
