/*
 * Checks the short reasons that StorageFailure gives for database errors, from two sources:
 * failures provoked in real database files, and pairs of code and words handed over directly. For
 * the first source, a row's name goes to provoke, which builds a fresh file, spoils the file or
 * the connection, and returns the error of the open or insert that fails. The connections opened
 * on the way are noted in one list, which is worked off after each test row. The last test
 * provokes one failure again with a translator installed and compares the translated reason.
 */
#include "storage/storagefailure.h"

#include "appresources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QUuid>

// SQLite's failures as the user reads them: a short reason in the program's language, on screen
// and in the event log alike; SQLite's own words are for the program's log.
class TestStorageFailure : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Names of the connections that the current row has opened. Only names are kept, since a
    // QSqlDatabase held here would still be in use when cleanup removes its connection.
    QStringList m_connections;

    QSqlDatabase connection(const QString &file, const QString &options = QString())
    {
        // A new name for each call: addDatabase replaces a connection whose name is already taken,
        // and the locked row needs two connections to the same file at once.
        const QString name = QUuid::createUuid().toString();
        m_connections.append(name);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        // Options take effect when the connection opens, so they are set here and each caller
        // opens it afterwards.
        db.setConnectOptions(options);
        return db;
    }

    // A database file with one table of a few rows and an index, closed.
    QString tableFile(const QString &name)
    {
        const QString file = m_dir.filePath(name);
        QSqlDatabase db = connection(file);
        // An empty path tells provoke that there is no file to work on.
        if (!db.open())
            return QString();
        QSqlQuery query(db);
        query.exec(QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY, v BLOB);"));
        query.exec(QStringLiteral("CREATE INDEX t_v ON t (v);"));
        for (int i = 0; i < 50; ++i)
            query.exec(QStringLiteral("INSERT INTO t (v) VALUES (randomblob(64));"));
        // The file is closed before provoke truncates it or overwrites a page with plain file
        // writes, so that no open connection goes on with pages read earlier.
        db.close();
        return file;
    }

    // Tries to add one row of 100,000 bytes. At SQLite's default page size of 4,096 bytes that is
    // about 25 pages, far more than the disk full case leaves free, and the insert must also go
    // through the index t_v, where the damaged page lies. The error is returned by value, so it
    // outlives the query.
    static QSqlError insertInto(QSqlDatabase db)
    {
        QSqlQuery query(db);
        query.exec(QStringLiteral("INSERT INTO t (v) VALUES (randomblob(100000));"));
        return query.lastError();
    }

    // The failure of the row, made by SQLite itself.
    QSqlError provoke(const QString &how)
    {
        // Each kind of failure gets a file named after it. The branches below either return their
        // own error or prepare the file or connection for the insert at the end.
        const QString file = tableFile(how + QStringLiteral(".db"));
        if (file.isEmpty())
            return QSqlError(QStringLiteral("no fixture"));
        if (how == QLatin1String("no such file")) {
            // The folder "missing" is never created, so the open itself fails and the error is
            // taken from the connection instead of a query.
            QSqlDatabase db = connection(m_dir.filePath(QStringLiteral("missing/store.dat")),
                                         QStringLiteral("QSQLITE_OPEN_READONLY"));
            db.open();
            return db.lastError();
        }
        if (how == QLatin1String("not a database")) {
            QFile text(file);
            if (!text.open(QIODevice::WriteOnly | QIODevice::Truncate))
                return QSqlError(QStringLiteral("no fixture"));
            // The first bytes of the file no longer form SQLite's header. Opening a connection
            // does not read them yet, so the error appears at the first statement that needs the
            // file.
            text.write(QByteArray(8192, 'x'));
            text.close();
        }
        if (how == QLatin1String("damaged index")) {
            // The start of the index's root page, as a failing disk leaves it.
            int page = 0;
            int pageSize = 0;
            {
                // The query and the connection live in this block only, so both are gone before
                // the file is opened for the raw write.
                QSqlDatabase db = connection(file);
                QSqlQuery query(db);
                if (db.open() &&
                    query.exec(QStringLiteral(
                        "SELECT rootpage, (SELECT page_size FROM pragma_page_size()) FROM "
                        "sqlite_master WHERE name = 't_v';")) &&
                    query.next()) {
                    page = query.value(0).toInt();
                    pageSize = query.value(1).toInt();
                }
                db.close();
            }
            QFile damaged(file);
            // SQLite counts pages from 1, and page 1 holds the file header and the schema. A page
            // below 2 therefore means that the query found no index. Page 3 with pages of 4,096
            // bytes starts at 2 * 4096 = 8192.
            if (page < 2 || !damaged.open(QIODevice::ReadWrite) ||
                !damaged.seek(qint64(page - 1) * pageSize))
                return QSqlError(QStringLiteral("no fixture"));
            // A page begins with a byte for its type, and 0x7f is none of the types SQLite knows,
            // so the insert meets a malformed page when it reaches the index. The table's own page
            // stays intact.
            damaged.write(QByteArray(16, '\x7f'));
        }
        // Without the timeout of 0, Qt's SQLite driver would keep retrying for its default of
        // several seconds before it reports the lock.
        const QString options = how == QLatin1String("read-only connection")
                                    ? QStringLiteral("QSQLITE_OPEN_READONLY")
                                    : QStringLiteral("QSQLITE_BUSY_TIMEOUT=0");
        QSqlDatabase db = connection(file, options);
        if (!db.open())
            return db.lastError();
        QSqlQuery query(db);
        if (how == QLatin1String("locked by another connection")) {
            QSqlDatabase other = connection(file);
            // The second connection holds the exclusive lock while the first one inserts. The
            // error is taken before the rollback, since the insert would succeed once the lock is
            // gone.
            if (!other.open() || !QSqlQuery(other).exec(QStringLiteral("BEGIN EXCLUSIVE;")))
                return QSqlError(QStringLiteral("no fixture"));
            const QSqlError error = insertInto(db);
            QSqlQuery(other).exec(QStringLiteral("ROLLBACK;"));
            return error;
        }
        if (how == QLatin1String("query only"))
            query.exec(QStringLiteral("PRAGMA query_only = 1;"));
        if (how == QLatin1String("disk full")) {
            query.exec(QStringLiteral("PRAGMA page_count;"));
            query.next();
            // The count is read before the next exec, which discards the result of this one.
            const int pages = query.value(0).toInt();
            // The file may grow by two pages only. With 10 pages the limit is 12, and the large
            // row needs about 25 more, so SQLite reports a full disk while the real one has room.
            query.exec(QStringLiteral("PRAGMA max_page_count = %1;").arg(pages + 2));
        }
        return insertInto(db);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        initVelkoResources();
    }

    void cleanup()
    {
        for (const QString &name : qAsConst(m_connections)) {
            // The false keeps Qt from opening the connection again just to close it. The handle is
            // a temporary that ends with the statement, as removeDatabase expects no handle in
            // use.
            QSqlDatabase::database(name, false).close();
            QSqlDatabase::removeDatabase(name);
        }
        m_connections.clear();
    }

    void failuresOfSQLite_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("words"); // SQLite's, for the log
        // The value of "how" must match a text compared in provoke. One that matches none would
        // run a plain insert into a sound file, which gives no error.
        QTest::newRow("locked by another connection") << "locked by another connection"
                                                      << "the database is in use by another program"
                                                      << "database is locked";
        QTest::newRow("query only") << "query only"
                                    << "the database file is read-only"
                                    << "attempt to write a readonly database";
        QTest::newRow("read-only connection") << "read-only connection"
                                              << "the database file is read-only"
                                              << "attempt to write a readonly database";
        QTest::newRow("disk full") << "disk full"
                                   << "the disk is full"
                                   << "database or disk is full";
        QTest::newRow("damaged index") << "damaged index"
                                       << "the database file is damaged"
                                       << "database disk image is malformed";
        QTest::newRow("not a database") << "not a database"
                                        << "the database file is damaged"
                                        << "file is not a database";
        QTest::newRow("no such file") << "no such file"
                                      << "the database file is missing or cannot be opened"
                                      << "unable to open database file";
    }
    void failuresOfSQLite()
    {
        QFETCH(QString, how);
        QFETCH(QString, reason);
        QFETCH(QString, words);
        const QSqlError error = provoke(how);
        // The "no fixture" errors are built without a type, which makes them invalid, so a case
        // that could not be set up stops here instead of being compared.
        QVERIFY(error.isValid());
        QCOMPARE(StorageFailure::detail(error), words);
        QCOMPARE(StorageFailure::reason(error), reason);
        // By the words alone, as a transaction's begin or commit reports it.
        QCOMPARE(StorageFailure::reason(words), reason);
    }

    // Failures no test here can make happen, by code and by words; the code decides.
    void codesAndWords_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("reason");
        // SQLite's extended codes keep the primary code in the low byte: 266 = 256 + 10, an I/O
        // error, and 517 below = 2 * 256 + 5, busy.
        QTest::newRow("read error, extended code") << 266 << "disk I/O error"
                                                   << "the disk could not be read or written";
        QTest::newRow("I/O error, code only") << 10 << ""
                                              << "the disk could not be read or written";
        QTest::newRow("I/O error, words only") << 0 << "disk I/O error"
                                               << "the disk could not be read or written";
        QTest::newRow("table locked") << 6 << "database table is locked"
                                      << "the database is in use by another program";
        QTest::newRow("busy, extended code") << 517 << ""
                                             << "the database is in use by another program";
        QTest::newRow("no permission") << 3 << "access permission denied"
                                       << "the database file is read-only";
        // A code that SQLite defines but that has no reason of its own gets the general one, and
        // the words about the constraint do not reach the user.
        QTest::newRow("constraint") << 19 << "UNIQUE constraint failed: t.v"
                                    << "the database reported an error";
        // Code 1 is SQLite's unspecific error, so it settles nothing and the words must select the
        // reason.
        QTest::newRow("generic code, known words") << 1 << "database or disk is full"
                                                   << "the disk is full";
        QTest::newRow("nothing known") << -1 << "Unable to fetch row"
                                       << "the database reported an error";
    }
    void codesAndWords()
    {
        QFETCH(int, code);
        QFETCH(QString, words);
        QFETCH(QString, reason);
        QCOMPARE(StorageFailure::reason(code, words), reason);
        // The same pair packed as a driver reports it, with the code as text. Both overloads must
        // agree, so the one for QSqlError has to turn that text back into a number.
        const QSqlError error(QStringLiteral("Unable to execute statement"), words,
                              QSqlError::StatementError, QString::number(code));
        QCOMPARE(StorageFailure::reason(error), reason);
    }

    // In the user's language, without SQLite's English words.
    void reasonsInTheUsersLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("reason");
        QTest::newRow("de") << "de"
                            << "Die Datenbankdatei ist schreibgeschützt";
        QTest::newRow("ja") << "ja"
                            << "データベースファイルは読み取り専用です";
    }
    void reasonsInTheUsersLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, reason);
        QTranslator translator;
        // For "de" this loads :/translations/velko_de.qm. A missing file fails the row here,
        // before any text is compared.
        QVERIFY(translator.load(QStringLiteral(":/translations/velko_") + language +
                                QStringLiteral(".qm")));
        QVERIFY(QCoreApplication::installTranslator(&translator));
        const QSqlError error = provoke(QStringLiteral("query only"));
        // The text is looked up when reason is called, so this call must come between installing
        // and removing the translator.
        const QString text = StorageFailure::reason(error);
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(text, reason);
    }
};

QTEST_GUILESS_MAIN(TestStorageFailure)
#include "tst_storagefailure.moc"
