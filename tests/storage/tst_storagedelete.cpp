// Deleting sessions, shooters and everything, and what the storage saves when it goes.

#include "storagefixture.h"

#include "logcapture.h"

#include <QSignalSpy>

using namespace storagefixture;

namespace {

// Returns null when the write fails, so callers check the pointer before relying on rows. Each
// trace gets the two shots 50 and 150, so a call with traces = 2 leaves one session, two traces
// and four shots in the file; the counts expected further down rest on this.
Session *storedSession(Storage &storage, const QString &shooter, int traces)
{
    Session *session = newSession(storage, shooter);
    for (int t = 0; t < traces; ++t)
        addTrace(session, session->timer() + t * 10000, 200, {50, 150});
    return session->write() ? session : nullptr;
}

// Counts through the file's path, not through the Storage under test, so the result reflects what
// reached the database and not what the lists in memory hold. The table name is spliced into the
// text because SQL cannot bind an identifier as a parameter.
int rows(const QString &file, const QString &table)
{
    return Sql(file).value(QStringLiteral("SELECT COUNT(*) FROM %1;").arg(table)).toInt();
}

} // namespace

class TestStorageDelete : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void nullArguments();
    void unsavedSessionLeavesAtOnce();
    void storedSessionLeavesWithItsRows();
    void failedDeletionKeepsTheSession();
    void shooterWithEverything();
    void unsavedSessionsOfDeletedShooter();
    void deleteAllKeepsUnsaved();
    void destructionSavesDirtySessions();
    void refusedWritesAreReported_data();
    void refusedWritesAreReported();

private:
    // The counter rises before it is used, giving del-1.dat, del-2.dat and so on, so no two calls
    // share a database.
    QString freshFile() { return m_dir.filePath(QStringLiteral("del-%1.dat").arg(++m_files)); }

    QTemporaryDir m_dir;
    int m_files = 0;
    // Set by init() before each test function and each data row.
    QString m_file;
};

void TestStorageDelete::initTestCase()
{
    // A failure here stops the whole run, since every database file is placed in this directory.
    QVERIFY(m_dir.isValid());
    makeTargetManager(this);
}

void TestStorageDelete::init()
{
    // Between tests no event loop clears objects handed to deleteLater(), so their pending
    // deletions are delivered here, before the next test starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_file = freshFile();
}

void TestStorageDelete::nullArguments()
{
    // No connection is created: null must be refused without a database.
    Storage storage;
    // The cast names the Session overload; deleteSession() also takes a uuid string.
    QVERIFY(!storage.deleteSession(static_cast<Session *>(nullptr)));
    QVERIFY(!storage.deleteShooter(nullptr));
}

void TestStorageDelete::unsavedSessionLeavesAtOnce()
{
    Storage storage;
    QVERIFY(storage.createConnection(m_file, QStringLiteral("unsaved")));
    Session *session = newSession(storage);
    // Opening the connection and making the session may run statements of their own; from here
    // only the deletion counts.
    storage.resetStatementCounts();
    QVERIFY(storage.deleteSession(session));
    QVERIFY(!storage.sessionList()->contains(session));
    // Nothing was stored, so the removal must happen in memory alone.
    QCOMPARE(storage.statementCount(), 0);
}

void TestStorageDelete::storedSessionLeavesWithItsRows()
{
    Storage storage;
    QVERIFY(storage.createConnection(m_file, QStringLiteral("stored")));
    // Both sessions belong to Anna, so a deletion that went by shooter instead of by session would
    // take this one too.
    Session *kept = storedSession(storage, QStringLiteral("Anna"), 1);
    Session *session = storedSession(storage, QStringLiteral("Anna"), 2);
    QVERIFY(kept && session);
    QVERIFY(storage.deleteSession(session));
    QVERIFY(!storage.sessionList()->contains(session));
    QCOMPARE(rows(m_file, QStringLiteral("sessions")), 1);
    QCOMPARE(rows(m_file, QStringLiteral("traces")), 1);
    // Of three traces with six shots, the kept session's single trace and its two shots remain.
    QCOMPARE(rows(m_file, QStringLiteral("shots")), 2);
}

// Nothing is reported deleted that is not: a session whose rows cannot be found stays listed.
void TestStorageDelete::failedDeletionKeepsTheSession()
{
    Storage storage;
    QVERIFY(storage.createConnection(m_file, QStringLiteral("failed")));
    Session *session = storedSession(storage, QStringLiteral("Anna"), 1);
    QVERIFY(session);
    // The table holds one row, so no WHERE is needed. The session in memory keeps its old uuid,
    // which now matches no row.
    QVERIFY(Sql(m_file).exec(QStringLiteral("UPDATE sessions SET uuid=?;"),
                             {QUuid::createUuid().toString().toUpper()}));
    QVERIFY(!storage.deleteSession(session));
    QVERIFY(storage.sessionList()->contains(session));
    // The string overload must fail as well for a uuid that was never stored.
    QVERIFY(!storage.deleteSession(QStringLiteral("{00000000-0000-0000-0000-000000000001}")));
    // The failed attempt must not have removed the child rows on its way.
    QCOMPARE(rows(m_file, QStringLiteral("traces")), 1);
    // The transaction was closed: the next deletion works.
    Session *other = storedSession(storage, QStringLiteral("Boris"), 1);
    QVERIFY(storage.deleteSession(other));
}

void TestStorageDelete::shooterWithEverything()
{
    Storage storage;
    QVERIFY(storage.createConnection(m_file, QStringLiteral("shooter")));
    QList<Session *> sessions;
    for (int i = 0; i < 3; ++i)
        sessions.append(storedSession(storage, QStringLiteral("Anna"), 2));
    Session *other = storedSession(storage, QStringLiteral("Boris"), 1);
    QVERIFY(other && !sessions.contains(nullptr));
    Shooter *anna = storage.getShooter(QStringLiteral("Anna"), false);

    // Listed in memory but without a row in persons, so deleting it must fail and leave it in the
    // list.
    auto *never = new Shooter(&storage, nullptr);
    never->set_name(QStringLiteral("Never"));
    storage.shooterList()->append(never);
    QVERIFY(!storage.deleteShooter(never));
    QVERIFY(storage.shooterList()->contains(never));

    QVERIFY(storage.deleteShooter(anna));
    // Boris is the one row left. Anna's three sessions took six traces and twelve shots with them,
    // leaving his one trace and two shots.
    QCOMPARE(rows(m_file, QStringLiteral("persons")), 1);
    QCOMPARE(rows(m_file, QStringLiteral("sessions")), 1);
    QCOMPARE(rows(m_file, QStringLiteral("traces")), 1);
    QCOMPARE(rows(m_file, QStringLiteral("shots")), 2);
    QVERIFY(!storage.shooterList()->contains(anna));
    for (Session *session : sessions)
        QVERIFY(!storage.sessionList()->contains(session));
    QVERIFY(storage.sessionList()->contains(other));
    QVERIFY(storage.shooterList()->contains(never));
}

void TestStorageDelete::unsavedSessionsOfDeletedShooter()
{
    Storage storage;
    QVERIFY(storage.createConnection(m_file, QStringLiteral("unsaved-of-shooter")));
    Shooter *anna = storage.addShooter(QStringLiteral("Anna"));
    Session *withShots = newSession(storage);
    // Sets only the count, with no trace behind it. Neither session is written, so this count is
    // what separates the one that goes with the shooter from the one that stays.
    withShots->set_summaryShotCount(3);
    Session *withoutShots = newSession(storage);
    QVERIFY(storage.deleteShooter(anna));
    QVERIFY(!storage.sessionList()->contains(withShots));
    QVERIFY(storage.sessionList()->contains(withoutShots));
}

void TestStorageDelete::deleteAllKeepsUnsaved()
{
    Storage storage;
    QVERIFY(storage.createConnection(m_file, QStringLiteral("all")));
    QVERIFY(storedSession(storage, QStringLiteral("Anna"), 2));
    Session *unsaved = newSession(storage, QStringLiteral("Boris"));
    auto *loose = new Shooter(&storage, nullptr);
    storage.shooterList()->append(loose);
    storage.deleteAll();
    for (const QString &table : QStringList{"persons", "sessions", "traces", "shots"})
        QCOMPARE(rows(m_file, table), 0);
    QCOMPARE(storage.sessionList()->count(), 1);
    QVERIFY(storage.sessionList()->contains(unsaved));
    // The one entry left is the shooter without a row: Boris has gone from the list although his
    // unsaved session stays.
    QCOMPARE(storage.shooterList()->count(), 1);
    QVERIFY(storage.shooterList()->contains(loose));
    // On an empty database too.
    storage.deleteAll();
    QCOMPARE(storage.sessionList()->count(), 1);
}

void TestStorageDelete::destructionSavesDirtySessions()
{
    {
        Storage storage;
        QVERIFY(storage.createConnection(m_file, QStringLiteral("destruction")));
        Session *session = newSession(storage);
        addTrace(session, session->timer(), 100, {20, 60});
        // Guards the premise: write() is never called here, so the rows counted below can come
        // only from the destructor at the end of the block.
        QVERIFY(session->dirty());
    }
    QCOMPARE(rows(m_file, QStringLiteral("sessions")), 1);
    QCOMPARE(rows(m_file, QStringLiteral("shots")), 2);
}

// Every write the store refuses, of records or of deletions, reaches the event log as a sentence
// with the reason in the user's words and its stop; SQLite's own words go to the program's log
// alone. A session that keeps failing for the same reason is reported once.
void TestStorageDelete::refusedWritesAreReported_data()
{
    // Selects the branch in the test; the text must match the comparisons there exactly, as an
    // unknown value falls through to the deletions.
    QTest::addColumn<QString>("write");
    // Only the beginning of the message. The session rows stop after "of ", leaving what follows
    // unchecked.
    QTest::addColumn<QString>("report");
    QTest::newRow("session") << "session"
                             << "Unable to save the session of ";
    QTest::newRow("shooter") << "shooter"
                             << "Unable to save shooter Boris: ";
    QTest::newRow("session deletion") << "delete session"
                                      << "Unable to delete the session of ";
    QTest::newRow("shooter deletion") << "delete shooter"
                                      << "Unable to delete shooter Anna: ";
    QTest::newRow("reset") << "reset"
                           << "Unable to delete the training records: ";
}

void TestStorageDelete::refusedWritesAreReported()
{
    QFETCH(QString, write);
    QFETCH(QString, report);
    Storage storage;
    QVERIFY(storage.createConnection(m_file, QStringLiteral("refused")));
    Session *stored = storedSession(storage, QStringLiteral("Anna"), 1);
    QVERIFY(stored);
    // The setting belongs to one connection, so it goes through the storage's own, and only after
    // the stored session has been written. rows() can still read the file.
    QVERIFY(QSqlQuery(QSqlDatabase::database(storage.connectionName()))
                .exec(QStringLiteral("PRAGMA query_only = 1;")));
    // Spy and log start after the setup, so they catch only what the refused write causes.
    QSignalSpy errors(&storage, &Storage::error);
    LogCapture log("st");

    if (write == QLatin1String("session")) {
        Session *session = newSession(storage);
        addTrace(session, session->timer(), 100, {20});
        QVERIFY(!session->write());
        // The second failure has the same reason and must add neither a signal nor a log line to
        // the counts below.
        QVERIFY(!session->write());
        QCOMPARE(storage.unsavedSessions(), QList<Session *>{session});
    } else if (write == QLatin1String("shooter")) {
        QVERIFY(!storage.addShooter(QStringLiteral("Boris")));
    } else if (write == QLatin1String("reset")) {
        storage.deleteAll();
        // Its rows could not be removed, so it must stay listed.
        QVERIFY(storage.sessionList()->contains(stored));
    } else {
        // True here means only that the job was accepted; the refusal arrives later through the
        // error signal.
        if (write == QLatin1String("delete session"))
            QVERIFY(storage.deleteSessions({stored}, {}));
        else
            QVERIFY(storage.deleteSessions({}, {stored->shooter()}));
        // Runs the event loop until the job ends, so the report is in before it is counted.
        QTRY_VERIFY(!storage.jobInProgress());
    }
    QCOMPARE(errors.count(), 1);
    const QString text = errors.first().first().toString();
    // Beginning and end may share the colon, as in "Unable to delete shooter Anna: the database
    // file is read-only."
    QVERIFY2(text.startsWith(report) &&
                 text.endsWith(QStringLiteral(": the database file is read-only.")),
             qPrintable(text));
    QCOMPARE(log.linesWith(QStringLiteral("attempt to write a readonly database")).size(), 1);
    // The stored session's two shots: no refused deletion removed them, and the refused session's
    // single shot was not added.
    QCOMPARE(rows(m_file, QStringLiteral("shots")), 2);
}

// Provides a QCoreApplication without a GUI, which the deferred deletions and the waiting above
// need.
QTEST_GUILESS_MAIN(TestStorageDelete)
#include "tst_storagedelete.moc"
