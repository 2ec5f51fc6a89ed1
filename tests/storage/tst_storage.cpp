// The storage: opening, loading, fetching a session's traces and shots, and writing sessions and
// shooters.

#include "storagefixture.h"

#include "records/statshots.h"
#include "storage/storagecodecs.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QStandardPaths>

using namespace storagefixture;

namespace {

// A session of three traces with shots in two series, a missed shot, a trace entered late, and
// values on the session, a trace and a shot.
Session *buildPractice(Storage &storage)
{
    Session *session = newSession(storage);
    session->set_comments(QStringLiteral("windy"));
    session->setValue(QStringLiteral("coach"), QStringLiteral("Ivo"));
    const qint64 t = session->timer();
    Trace *first = addTrace(session, t, 500, {100, 250, 499});
    first->set_timerEnter(t + 1500);
    Trace *second = addTrace(session, t + 20000, 300, {50}, 1);
    second->setValue(QStringLiteral("wind"), 2.5);
    Trace *third = addTrace(session, t + 40000, 400, {10}, 1);
    third->appendShot(1, 399, true, 0.25);
    session->shotList()->at(1)->setValue(QStringLiteral("note"), QStringLiteral("flinch"));
    return session;
}

int rowCount(const Sql &sql, const QString &table)
{
    return sql.value(QStringLiteral("SELECT COUNT(*) FROM %1;").arg(table)).toInt();
}

} // namespace

class TestStorage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void writeReopenFetch();
    void rewriteWritesOnlyWhatChanged();
    void refusedWriteStoresNothing();
    void unfetchedSessionIsNotWritten();
    void failedCommitIsRolledBack();
    void foreignSessionIsCopied();
    void loadedRows_data();
    void loadedRows();
    void reloadMergesLists();
    void shooterNames();
    void escapedStrings_data();
    void escapedStrings();
    void damagedRowsFailTheFetch_data();
    void damagedRowsFailTheFetch();
    void closingTwiceEmitsNothing();
    void mainStoreInDataFolder();

private:
    QString freshFile() { return m_dir.filePath(QStringLiteral("store-%1.dat").arg(++m_files)); }

    QTemporaryDir m_dir;
    int m_files = 0;
};

void TestStorage::initTestCase()
{
    QVERIFY(m_dir.isValid());
    qRegisterMetaType<Storage::State>();
    makeTargetManager(this);
}

void TestStorage::init()
{
    // Records removed from lists are deleted on the next pass of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestStorage::writeReopenFetch()
{
    const QString file = freshFile();
    QVector<QVector<Trace::Sample>> samples;
    QVector<qint64> traceStarts;
    QList<double> results;
    QList<int> offsets;
    QString uuid;
    int resultInt = 0;
    {
        Storage storage;
        QVERIFY(storage.createConnection(file, QStringLiteral("a")));
        Session *session = buildPractice(storage);
        storage.resetStatementCounts();
        QVERIFY(session->write());
        // 1 session + 3 traces + 6 shots, in one transaction.
        QCOMPARE(storage.statementCount(QStringLiteral("INSERT")), 10);
        QCOMPARE(storage.statementCount(QStringLiteral("UPDATE")), 0);
        QVERIFY(!session->dirty());
        QVERIFY(session->storageId != 0);
        for (Trace *trace : session->segmentList()->items()) {
            QVERIFY(trace->storageId != 0 && !trace->isDirty());
            samples.append(trace->samples());
            traceStarts.append(trace->timerStart());
        }
        for (Shot *shot : session->shotList()->items()) {
            QVERIFY(shot->storageId != 0 && !shot->isDirty());
            results.append(shot->result());
            offsets.append(shot->offset());
        }
        resultInt = session->stat()->resultInt();
        uuid = session->uuid();
    }

    Storage storage;
    QVERIFY(storage.createConnection(file, QStringLiteral("b")));
    QCOMPARE(storage.sessionList()->count(), 1);
    Session *session = storage.sessionList()->at(0);
    QCOMPARE(session->uuid(), uuid);
    QCOMPARE(session->shooter()->name(), QStringLiteral("Anna"));
    QCOMPARE(session->targetUuid(), targetUuid);
    QCOMPARE(session->caliber(), RealValue(4.5, RealValue::CALIBER_MMS));
    QCOMPARE(session->distance(), RealValue(10.0, RealValue::METERS));
    QCOMPARE(session->position(), Session::PositionStanding);
    QCOMPARE(session->comments(), QStringLiteral("windy"));
    QCOMPARE(session->summaryShotCount(), 6);
    QCOMPARE(session->values().value("coach").toString(), QStringLiteral("Ivo"));
    QVERIFY(session->requiresFetchMore());

    QVERIFY(storage.sessionFetchMore(session));
    QVERIFY(!session->dirty());
    QVERIFY(session->triggerDataAvailable());
    QCOMPARE(session->segmentList()->count(), 3);
    for (int t = 0; t < 3; ++t) {
        Trace *trace = session->segmentList()->at(t);
        QCOMPARE(trace->timerStart(), traceStarts.at(t));
        QVERIFY(trace->readOnly());
        QVERIFY(!trace->isDirty());
        QCOMPARE(trace->count(), samples.at(t).size());
        for (int i = 0; i < trace->count(); ++i) {
            const Trace::Sample &a = trace->samples().at(i);
            const Trace::Sample &b = samples.at(t).at(i);
            QVERIFY(a.x() == b.x() && a.y() == b.y() && a.angle() == b.angle() &&
                    a.trigger() == b.trigger());
        }
    }
    QCOMPARE(session->segmentList()->at(0)->timerEnter(), traceStarts.at(0) + 1500);
    QCOMPARE(session->segmentList()->at(1)->values().value("wind").toDouble(), 2.5);
    QCOMPARE(session->serieList()->count(), 2);
    QCOMPARE(session->shotList()->count(), 6);
    for (int s = 0; s < 6; ++s) {
        Shot *shot = session->shotList()->at(s);
        QCOMPARE(int(shot->offset()), offsets.at(s));
        QCOMPARE(shot->result(), results.at(s));
        QCOMPARE(shot->serieIndex(), s < 3 ? 0 : 1);
    }
    QVERIFY(session->shotList()->at(5)->isMissed());
    QCOMPARE(session->shotList()->at(5)->phase(), 0.25);
    QCOMPARE(session->shotList()->at(1)->values().value("note").toString(),
             QStringLiteral("flinch"));
    QCOMPARE(session->stat()->resultInt(), resultInt);

    // Fetched and unchanged: nothing to write.
    storage.resetStatementCounts();
    QVERIFY(session->write());
    QCOMPARE(storage.statementCount(QStringLiteral("INSERT")), 0);
    QCOMPARE(storage.statementCount(QStringLiteral("UPDATE")), 0);

    // The shot without a phase was stored with 1.0.
    storage.closeConnection();
    Sql sql(file);
    QCOMPARE(sql.value(QStringLiteral("SELECT COUNT(*) FROM shots WHERE phase=1.0;")).toInt(), 5);
}

void TestStorage::rewriteWritesOnlyWhatChanged()
{
    Storage storage;
    const QString file = freshFile();
    QVERIFY(storage.createConnection(file, QStringLiteral("rewrite")));
    Session *session = buildPractice(storage);
    QVERIFY(session->write());

    storage.resetStatementCounts();
    QVERIFY(session->write());
    QCOMPARE(storage.statementCount(QStringLiteral("INSERT")), 0);
    QCOMPARE(storage.statementCount(QStringLiteral("UPDATE")), 0);

    Trace *last = session->segmentList()->at(2);
    Shot *shot = last->appendShot(1, 200, false, recordbuilder::notANumber);
    QVERIFY(shot);
    storage.resetStatementCounts();
    QVERIFY(session->write());
    QCOMPARE(storage.statementCount(QStringLiteral("INSERT")), 1);
    QCOMPARE(storage.statementCount(QStringLiteral("UPDATE")), 1);
    QVERIFY(shot->storageId != 0);

    // A comment is stored cleaned, and the session shows the cleaned text.
    session->set_comments(QStringLiteral("  calm\n\n\nthen  gusty    wind \t"));
    QVERIFY(session->write());
    QCOMPARE(session->comments(), QStringLiteral("calm\nthen gusty wind"));
    storage.closeConnection();
    Sql sql(file);
    QCOMPARE(sql.value(QStringLiteral("SELECT comments FROM sessions;")).toString(),
             QStringLiteral("calm\nthen gusty wind"));
    QCOMPARE(sql.value(QStringLiteral("SELECT shot_count FROM sessions;")).toInt(), 7);
}

// A CHECK refuses the session: nothing of it is stored, it keeps storage id 0, and the next
// write starts afresh.
void TestStorage::refusedWriteStoresNothing()
{
    Storage storage;
    const QString file = freshFile();
    QVERIFY(storage.createConnection(file, QStringLiteral("refused")));
    Session *session = newSession(storage);
    session->set_sampleRate(40);
    addTrace(session, session->timer(), 100, {50});
    QVERIFY(session->isValid());
    QVERIFY(!session->write());
    QCOMPARE(session->storageId, qint64(0));
    QVERIFY(session->dirty());
    QCOMPARE(session->segmentList()->at(0)->storageId, qint64(0));

    Session *good = buildPractice(storage);
    QVERIFY(good->write());
    Sql sql(file);
    QCOMPARE(rowCount(sql, QStringLiteral("sessions")), 1);
    QCOMPARE(rowCount(sql, QStringLiteral("traces")), 3);
}

// A stored session whose traces are not loaded is never written over its row.
void TestStorage::unfetchedSessionIsNotWritten()
{
    const QString file = freshFile();
    {
        Storage storage;
        QVERIFY(storage.createConnection(file, QStringLiteral("first")));
        QVERIFY(buildPractice(storage)->write());
    }
    {
        Storage storage;
        QVERIFY(storage.createConnection(file, QStringLiteral("second")));
        Session *session = storage.sessionList()->at(0);
        session->set_comments(QStringLiteral("changed"));
        QVERIFY(session->dirty());
        QVERIFY(!session->write());
        session->unload();
    }
    Sql sql(file);
    QCOMPARE(sql.value(QStringLiteral("SELECT shot_count FROM sessions;")).toInt(), 6);
    QCOMPARE(sql.value(QStringLiteral("SELECT comments FROM sessions;")).toString(),
             QStringLiteral("windy"));
    QCOMPARE(rowCount(sql, QStringLiteral("shots")), 6);
}

// Another connection's read lock makes the commit fail (after SQLite's busy wait): the write is
// rolled back, so the next one can begin its own transaction and stores every row once.
void TestStorage::failedCommitIsRolledBack()
{
    const QString file = freshFile();
    Storage storage;
    QVERIFY(storage.createConnection(file, QStringLiteral("locked")));
    Session *session = buildPractice(storage);
    {
        Sql reader(file);
        QVERIFY(reader.db().transaction());
        QSqlQuery hold(reader.db());
        QVERIFY(hold.exec(QStringLiteral("SELECT COUNT(*) FROM persons;")) && hold.next());
        QVERIFY(!session->write());
        QCOMPARE(session->storageId, qint64(0));
        hold.finish();
        reader.db().rollback();
    }
    QVERIFY(session->write());
    Sql sql(file);
    QCOMPARE(rowCount(sql, QStringLiteral("sessions")), 1);
    QCOMPARE(rowCount(sql, QStringLiteral("shots")), 6);
}

void TestStorage::foreignSessionIsCopied()
{
    Storage main;
    QVERIFY(main.createConnection(freshFile(), QStringLiteral("main")));
    Session *session = buildPractice(main);
    QVERIFY(session->write());
    const qint64 id = session->storageId;

    const QString documentFile = freshFile();
    Storage document;
    QVERIFY(document.createConnection(documentFile, QStringLiteral("document")));
    QVERIFY(document.writeSession(*session));
    // A second copy would break the unique uuid: refused and rolled back.
    QVERIFY(!document.writeSession(*session));
    QCOMPARE(session->storageId, id);
    QCOMPARE(session->storage(), &main);
    QCOMPARE(document.shooterList()->count(), 1);
    QCOMPARE(document.shooterList()->at(0)->name(), QStringLiteral("Anna"));

    QVERIFY(document.initSessions());
    QCOMPARE(document.sessionList()->count(), 1);
    Session *copy = document.sessionList()->at(0);
    QCOMPARE(copy->uuid(), session->uuid());
    QVERIFY(document.sessionFetchMore(copy));
    QCOMPARE(copy->shotList()->count(), 6);
    QCOMPARE(copy->segmentList()->at(2)->count(), 400);
}

void TestStorage::loadedRows_data()
{
    QTest::addColumn<int>("personId");
    QTest::addColumn<int>("secondPersonId");
    QTest::addColumn<int>("caliberUnits");
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("shooter");
    QTest::addColumn<int>("expectedCaliberUnits");
    QTest::addColumn<double>("filterCutoff");
    QTest::addColumn<int>("resampleRate");
    QTest::addColumn<int>("expectedPosition");

    QTest::newRow("known shooter, millimetres, 200/s")
        << 1 << 1 << 1 << 200 << 2 << "Anna" << 6 << 0.5 << 200 << 2;
    QTest::newRow("unknown person 7, inches, 100/s, position 0")
        << 7 << 7 << 7 << 100 << 0 << "unknown_shooter_7" << 7 << 0.15 << 200 << 0;
    // The shooter made for person 7 is stored as person 2, which the second row names.
    QTest::newRow("unknown person 7, then person 2")
        << 7 << 2 << 7 << 100 << 0 << "unknown_shooter_7" << 7 << 0.15 << 200 << 0;
    QTest::newRow("position 5") << 1 << 1 << 6 << 50 << 5 << "Anna" << 6 << 0.5 << 50 << 0;
}

void TestStorage::loadedRows()
{
    QFETCH(int, personId);
    QFETCH(int, secondPersonId);
    QFETCH(int, caliberUnits);
    QFETCH(int, sampleRate);
    QFETCH(int, position);
    QFETCH(QString, shooter);
    QFETCH(int, expectedCaliberUnits);
    QFETCH(double, filterCutoff);
    QFETCH(int, resampleRate);
    QFETCH(int, expectedPosition);

    const QString file = freshFile();
    {
        Storage storage;
        QVERIFY(storage.createConnection(file, QStringLiteral("create")));
        QVERIFY(storage.addShooter(QStringLiteral("Anna")));
    }
    {
        Sql sql(file);
        QVERIFY(sql.exec(QStringLiteral("PRAGMA ignore_check_constraints = ON;")));
        for (int i = 0; i < 2; ++i) {
            QVERIFY(sql.exec(
                QStringLiteral("INSERT INTO sessions (uuid, person_id, target_uuid, distance, "
                               "caliberUnits, caliber, timer, shot_count, sample_rate, position, "
                               "properties, result) VALUES (?, ?, ?, 10.0, ?, 4.5, ?, 3, ?, ?, "
                               "?, 0);"),
                {QUuid::createUuid().toString().toUpper(), i == 0 ? personId : secondPersonId,
                 targetUuid, caliberUnits, Q_INT64_C(1546300800000) + i, sampleRate, position,
                 i == 0 ? serializeValues({}) : QByteArray("broken")}));
        }
    }
    Storage storage;
    QVERIFY(storage.createConnection(file, QStringLiteral("load")));
    QCOMPARE(storage.sessionList()->count(), 2);
    for (Session *session : storage.sessionList()->items()) {
        QCOMPARE(session->shooter()->name(), shooter);
        QCOMPARE(int(session->caliber().units()), expectedCaliberUnits);
        QCOMPARE(session->filterCutoff(), filterCutoff);
        QCOMPARE(int(session->resampleRate()), resampleRate);
        QCOMPARE(int(session->position()), expectedPosition);
        QVERIFY(session->values().isEmpty());
    }
    // Both rows found the same, stored shooter, as a fresh load of the file finds it.
    QCOMPARE(storage.shooterList()->count(), personId == 1 ? 1 : 2);
    Storage reloaded;
    QVERIFY(reloaded.createConnection(file, QStringLiteral("reload")));
    for (Session *session : reloaded.sessionList()->items())
        QCOMPARE(session->shooter()->name(), shooter);
}

// Reloading keeps the objects of rows still there, drops those whose rows are gone, adds new
// ones and keeps unsaved sessions.
void TestStorage::reloadMergesLists()
{
    const QString file = freshFile();
    Storage storage;
    QVERIFY(storage.createConnection(file, QStringLiteral("reload")));
    Session *kept = buildPractice(storage);
    Session *gone = buildPractice(storage);
    QVERIFY(kept->write() && gone->write());
    Session *unsaved = newSession(storage);
    {
        Sql sql(file);
        QVERIFY(sql.exec(QStringLiteral("DELETE FROM sessions WHERE session_id=?;"),
                         {gone->storageId}));
        QVERIFY(sql.exec(QStringLiteral("UPDATE sessions SET comments='other' WHERE session_id=?;"),
                         {kept->storageId}));
    }
    const QString keptUuid = kept->uuid();
    QVERIFY(storage.initSessions());
    QCOMPARE(storage.sessionList()->count(), 2);
    QVERIFY(storage.sessionList()->contains(kept));
    QVERIFY(storage.sessionList()->contains(unsaved));
    QVERIFY(!storage.sessionList()->contains(gone));
    QCOMPARE(kept->comments(), QStringLiteral("windy"));
    QCOMPARE(kept->uuid(), keptUuid);
}

void TestStorage::shooterNames()
{
    Storage storage;
    QVERIFY(storage.createConnection(freshFile(), QStringLiteral("names")));
    Shooter *anna = storage.addShooter(QStringLiteral("Anna Petrova"));
    QVERIFY(anna);
    QVERIFY(storage.shooterExists(QStringLiteral("  anna   PETROVA ")));
    QCOMPARE(storage.addShooter(QStringLiteral("ANNA PETROVA")), anna);
    Shooter *slash = storage.addShooter(QStringLiteral("Ev/a"));
    QVERIFY(slash);
    QCOMPARE(slash->name(), QStringLiteral("Eva"));
    QVERIFY(!storage.addShooter(QStringLiteral(" :/ ")));
    QCOMPARE(storage.shooterList()->count(), 2);

    // A stored, clean shooter is not written again; a renamed one is updated.
    storage.resetStatementCounts();
    QVERIFY(storage.writeShooter(anna));
    QCOMPARE(storage.statementCount(), 0);
    anna->set_name(QStringLiteral("Anna Ivanova"));
    QVERIFY(anna->storageDirty());
    QVERIFY(storage.writeShooter(anna));
    QVERIFY(!anna->storageDirty());
    QCOMPARE(storage.statementCount(QStringLiteral("UPDATE")), 1);
    // Names are unique without regard to case.
    auto *twin = new Shooter(&storage, nullptr);
    twin->set_name(QStringLiteral("EVA"));
    QVERIFY(!storage.writeShooter(twin));
    QVERIFY(twin->storageDirty());
    delete twin;
}

void TestStorage::escapedStrings_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("comments");

    QTest::newRow("blanks, colon, double space") << "  Jan:  Novak "
                                                 << "Jan Novak"
                                                 << "Jan: Novak";
    QTest::newRow("every forbidden character") << "a\\b/c:d;e*f?g\"h'i<j>k|l"
                                               << "abcdefghijkl"
                                               << "a\\b/c:d;e*f?g\"h'i<j>k|l";
    QTest::newRow("line feeds and tabs") << "\none\n\n\n two\t\tthree  \n"
                                         << "one two three"
                                         << "one\n two\t\tthree";
}

void TestStorage::escapedStrings()
{
    QFETCH(QString, input);
    QFETCH(QString, name);
    QFETCH(QString, comments);
    QCOMPARE(Storage::escapedNameString(input), name);
    QCOMPARE(Storage::escapedCommentsString(input), comments);
}

void TestStorage::damagedRowsFailTheFetch_data()
{
    QTest::addColumn<QString>("damage");

    QTest::newRow("second trace's sample blob empty")
        << "UPDATE traces SET data=X'' WHERE trace_id=2;";
    QTest::newRow("second trace's sample blob damaged")
        << "UPDATE traces SET data=X'0102030405060708' WHERE trace_id=2;";
    QTest::newRow("sample blob as text") << "UPDATE traces SET data='samples' WHERE trace_id=2;";
    QTest::newRow("trace values damaged")
        << "UPDATE traces SET properties=X'00000010789C' WHERE trace_id=3;";
    QTest::newRow("shot values damaged") << "UPDATE shots SET properties=X'' WHERE shot_id=5;";
    QTest::newRow("offset beyond the samples")
        << "UPDATE shots SET trace_offset=300 WHERE shot_id=4;";
    QTest::newRow("negative offset") << "UPDATE shots SET trace_offset=-1 WHERE shot_id=4;";
    QTest::newRow("offset as text") << "UPDATE shots SET trace_offset='x' WHERE shot_id=4;";
    QTest::newRow("series index far ahead")
        << "UPDATE shots SET serie_index=65000 WHERE shot_id=1;";
    QTest::newRow("negative series index") << "UPDATE shots SET serie_index=-2 WHERE shot_id=6;";
    QTest::newRow("trace timer 0") << "UPDATE traces SET timer=0 WHERE trace_id=3;";
    QTest::newRow("trace timer at the end of time")
        << "UPDATE traces SET timer=9223372036854775807 WHERE trace_id=3;";
    QTest::newRow("trace id beyond 32 bits")
        << "UPDATE traces SET trace_id=5000000000 WHERE trace_id=3;";
    QTest::newRow("sample rate 0") << "UPDATE sessions SET sample_rate=0;";
    QTest::newRow("sample rate beyond 16 bits") << "UPDATE sessions SET sample_rate=65636;";
    QTest::newRow("session timer negative") << "UPDATE sessions SET timer=-5;";
}

// A damaged row fails the fetch with an error and leaves the session as before (no traces, still
// to be fetched); once the row is mended, the next fetch loads it once.
void TestStorage::damagedRowsFailTheFetch()
{
    QFETCH(QString, damage);

    const QString file = freshFile();
    {
        Storage storage;
        QVERIFY(storage.createConnection(file, QStringLiteral("write")));
        QVERIFY(buildPractice(storage)->write());
    }
    const QList<QVariantMap> traces = Sql(file).table(QStringLiteral("traces"));
    const QList<QVariantMap> shots = Sql(file).table(QStringLiteral("shots"));
    {
        Sql sql(file);
        QVERIFY(sql.exec(QStringLiteral("PRAGMA ignore_check_constraints = ON;")));
        QVERIFY(sql.exec(damage));
    }

    Storage storage;
    QVERIFY(storage.createConnection(file, QStringLiteral("fetch")));
    QSignalSpy errors(&storage, &Storage::error);
    Session *session = storage.sessionList()->at(0);
    QVERIFY(!storage.sessionFetchMore(session));
    QCOMPARE(errors.count(), 1);
    QVERIFY(session->requiresFetchMore());
    QCOMPARE(session->segmentList()->count(), 0);
    QCOMPARE(session->shotList()->count(), 0);
    QVERIFY(!session->write());

    // Mend the rows (the session row too: a bad timer or rate is only read on loading).
    {
        Sql sql(file);
        QVERIFY(sql.exec(QStringLiteral("DELETE FROM traces;")));
        QVERIFY(sql.exec(QStringLiteral("DELETE FROM shots;")));
        for (const QVariantMap &row : traces)
            QVERIFY(sql.exec(QStringLiteral("INSERT INTO traces (trace_id, session_id, timer, "
                                            "timer_enter, data, properties) VALUES (?, ?, ?, ?, "
                                            "?, ?);"),
                             {row["trace_id"], row["session_id"], row["timer"], row["timer_enter"],
                              row["data"], row["properties"]}));
        for (const QVariantMap &row : shots)
            QVERIFY(sql.exec(QStringLiteral("INSERT INTO shots (shot_id, trace_id, timer, "
                                            "trace_offset, phase, serie_index, missed, "
                                            "properties) VALUES (?, ?, ?, ?, ?, ?, ?, ?);"),
                             {row["shot_id"], row["trace_id"], row["timer"], row["trace_offset"],
                              row["phase"], row["serie_index"], row["missed"], row["properties"]}));
    }
    if (session->sampleRate() != 0 && session->timer() > 0) {
        QVERIFY(storage.sessionFetchMore(session));
        QCOMPARE(session->segmentList()->count(), 3);
        QCOMPARE(session->shotList()->count(), 6);
        QCOMPARE(session->serieList()->count(), 2);
    }
}

void TestStorage::closingTwiceEmitsNothing()
{
    Storage storage;
    QSignalSpy spy(&storage, &Storage::stateChanged);
    storage.closeConnection();
    QCOMPARE(spy.count(), 0);
    QVERIFY(storage.createConnection(freshFile(), QStringLiteral("twice")));
    storage.closeConnection();
    storage.closeConnection();
    QCOMPARE(spy.count(), 2);
    QCOMPARE(storage.state(), Storage::closed);
    Session session(nullptr);
    QVERIFY(!storage.writeSession(session));
    QVERIFY(!storage.sessionFetchMore(nullptr));
}

void TestStorage::mainStoreInDataFolder()
{
    QStandardPaths::setTestModeEnabled(true);
    const QString file = Storage::mainStoreFileName();
    QCOMPARE(QFileInfo(file).fileName(), QStringLiteral("storage.dat"));
    QCOMPARE(QFileInfo(file).absolutePath(),
             QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
    QDir(QFileInfo(file).absolutePath()).removeRecursively();
    Storage storage;
    QVERIFY(storage.openMainStore());
    QCOMPARE(storage.connectionName(), QStringLiteral("velko"));
    QVERIFY(QFile::exists(file));
}

QTEST_GUILESS_MAIN(TestStorage)
#include "tst_storage.moc"
