// The training database's schema: creation, the upgrades from versions 1 to 3 (from fixture
// scripts of those versions), refusal of newer files and the CHECK constraints.

#include "storagefixture.h"

#include "storage/storagecodecs.h"

#include <QSignalSpy>

using namespace storagefixture;

// Each test gives Storage a database file in a shared temporary folder and then compares what
// Storage reports with what the file holds, usually read through a separate Sql object. Old files
// come from SQL scripts that fixtureFile runs into a fresh file. Qt Test runs init before each
// test and each data row, and the counter it raises keeps the file names apart. Most tests let the
// Storage or Sql object that prepared a file go out of scope, or close it, before the next one
// looks at the file.
class TestStorageSchema : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void newFileIsCurrent();
    void currentFileReadsOnlyTheVersion();
    void upgradeKeepsEveryRow_data();
    void upgradeKeepsEveryRow();
    void upgradedSessionsLoad();
    void failedStepKeepsTheStepsBefore();
    void newerFileUntouched();
    void badFiles_data();
    void badFiles();
    void checkConstraints_data();
    void checkConstraints();
    void documentsOfEveryVersionOpen_data();
    void documentsOfEveryVersionOpen();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // Gives the path of the SQL script, not of a database; QFINDTESTDATA returns an empty string
    // when it finds no such file.
    QString fixture(int version) const;
    // The fixture of that version in a file of its own.
    QString fixtureFile(int version);

    // The files of all tests stay here until the test object is destroyed, so a file name used
    // twice would reopen an earlier test's database.
    QTemporaryDir m_dir;
    TargetManager *m_targets = nullptr;
    // Raised by init and again by fixtureFile, so a number in a file name is never handed out
    // twice, though numbers are skipped.
    int m_fileCount = 0;
};

void TestStorageSchema::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Makes the enum known to Qt's meta-type system, which QSignalSpy and queued connections need
    // in order to copy an argument of that type.
    qRegisterMetaType<Storage::State>();
    m_targets = makeTargetManager(this);
}

void TestStorageSchema::init()
{
    ++m_fileCount;
}

QString TestStorageSchema::fixture(int version) const
{
    return QFINDTESTDATA(QStringLiteral("fixtures/storage_v%1.sql").arg(version));
}

// Returns an empty string when the script does not run, so callers verify the path first. In a
// full run the first call comes in the third init and raises the counter from 3 to 4, giving
// "v1-4.dat"; the next row gives "v2-6.dat".
QString TestStorageSchema::fixtureFile(int version)
{
    const QString file = path(QStringLiteral("v%1-%2.dat").arg(version).arg(++m_fileCount));
    Sql sql(file);
    if (!sql.runScript(fixture(version)))
        return QString();
    return file;
}

void TestStorageSchema::newFileIsCurrent()
{
    const QString file = path(QStringLiteral("new.dat"));
    Storage storage;
    // Has to be connected before createConnection, since a spy does not see signals emitted
    // earlier.
    QSignalSpy stateSpy(&storage, &Storage::stateChanged);
    QVERIFY(storage.createConnection(file, QStringLiteral("new")));
    QCOMPARE(storage.state(), Storage::opened);
    QCOMPARE(stateSpy.count(), 1);
    QCOMPARE(storage.shooterList()->count(), 0);
    QCOMPARE(storage.sessionList()->count(), 0);
    // One transaction: the creation statements, then the version.
    QCOMPARE(storage.statementCount(QStringLiteral("CREATE")), 12);
    storage.closeConnection();

    Sql sql(file);
    QCOMPARE(sql.value(QStringLiteral("PRAGMA user_version;")).toInt(), 4);
    // These four tables and the eight indexes listed below add up to the 12 CREATE statements
    // counted above.
    QCOMPARE(
        sql.value(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type='table';")).toInt(),
        4);
    QStringList indexes;
    // Names starting with "sqlite_" are the indexes SQLite makes itself for UNIQUE and PRIMARY KEY
    // constraints. The ORDER BY gives the fixed order that the list comparison needs.
    for (const QVariantList &row :
         sql.select(QStringLiteral("SELECT name FROM sqlite_master WHERE type='index' AND name "
                                   "NOT LIKE 'sqlite_%' ORDER BY name;")))
        indexes.append(row.first().toString());
    QCOMPARE(indexes, QStringList({"persons_name_ix", "sessions_person_id_ix", "sessions_timer_ix",
                                   "sessions_uuid_ix", "shots_timer_ix", "shots_trace_id_ix",
                                   "traces_session_id_ix", "traces_timer_ix"}));
}

void TestStorageSchema::currentFileReadsOnlyTheVersion()
{
    Storage storage;
    QVERIFY(storage.createConnection(path(QStringLiteral("current.dat")), QStringLiteral("c")));
    // Drops the counts of the creation, so that what follows counts initSchema on a file that is
    // already current.
    storage.resetStatementCounts();
    QVERIFY(storage.initSchema());
    QCOMPARE(storage.statementCount(), 2);
    QCOMPARE(storage.statementCount(QStringLiteral("PRAGMA")), 2);
}

void TestStorageSchema::upgradeKeepsEveryRow_data()
{
    QTest::addColumn<int>("version");
    QTest::newRow("version 1") << 1;
    QTest::newRow("version 2") << 2;
    QTest::newRow("version 3") << 3;
}

// Every column of every row survives, ids included; new columns take their defaults.
void TestStorageSchema::upgradeKeepsEveryRow()
{
    QFETCH(int, version);
    const QString file = fixtureFile(version);
    QVERIFY(!file.isEmpty());
    const QStringList tables{"persons", "sessions", "traces", "shots"};
    QHash<QString, QList<QVariantMap>> before;
    {
        // The rows are copied into `before` and this object is gone before Storage opens the file
        // and upgrades it.
        Sql sql(file);
        QCOMPARE(sql.value(QStringLiteral("PRAGMA user_version;")).toInt(), version);
        for (const QString &table : tables)
            before.insert(table, sql.table(table));
    }

    {
        Storage storage;
        QVERIFY(storage.createConnection(file, QStringLiteral("upgrade")));
        QCOMPARE(storage.state(), Storage::opened);
    }

    Sql sql(file);
    QCOMPARE(sql.value(QStringLiteral("PRAGMA user_version;")).toInt(), 4);
    // Looked up just for columns that the old row lacks; a column the old file already had must
    // keep its own value. A new column missing from this map is compared with an invalid QVariant,
    // so a schema change that adds a column needs its default entered here.
    const QHash<QString, QVariantMap> added{
        {"traces", {{"timer_enter", -1}}},
        {"sessions", {{"distanceUnits", 2}, {"caliberUnits", 1}, {"F", 0}}}};
    for (const QString &table : tables) {
        const QList<QVariantMap> rows = sql.table(table);
        // Must come before the loop: QCOMPARE leaves the function on a mismatch, and with surplus
        // rows at(r) would run past the end of the old list.
        QCOMPARE(rows.size(), before.value(table).size());
        // Rows are paired by position, so the comparison relies on table() listing them in the
        // same order before and after the upgrade.
        for (int r = 0; r < rows.size(); ++r) {
            // value() returns a temporary list, but through implicit sharing it uses the data held
            // by `before`, so the reference stays valid as long as `before` is not modified.
            const QVariantMap &old = before.value(table).at(r);
            const QVariantMap &now = rows.at(r);
            // Goes by the old row's columns: one that was dropped or renamed yields an invalid
            // QVariant from `now`.
            for (auto it = old.cbegin(); it != old.cend(); ++it)
                QCOMPARE(now.value(it.key()), it.value());
            for (auto it = now.cbegin(); it != now.cend(); ++it) {
                if (!old.contains(it.key()))
                    QCOMPARE(it.value(), added.value(table).value(it.key()));
            }
        }
    }
    QCOMPARE(sql.value(QStringLiteral("SELECT COUNT(*) FROM shots WHERE trace_id NOT IN (SELECT "
                                      "trace_id FROM traces);"))
                 .toInt(),
             0);
    // The same number of indexes as in a new file; here the names are not compared.
    QCOMPARE(sql.value(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type='index' AND "
                                      "name NOT LIKE 'sqlite_%';"))
                 .toInt(),
             8);
}

// The upgraded sessions load with their values and fetch with their traces, the legacy sample
// blob included.
void TestStorageSchema::upgradedSessionsLoad()
{
    const QString file = fixtureFile(1);
    Storage storage;
    QVERIFY(storage.createConnection(file, QStringLiteral("load")));
    QCOMPARE(storage.shooterList()->count(), 2);
    QCOMPARE(storage.sessionList()->count(), 2);

    Session *first = storage.sessionList()->at(0);
    // The id is the stored one, not the position in the list; the file's other session is number
    // 5.
    QCOMPARE(first->storageId, qint64(2));
    QCOMPARE(first->uuid(), QStringLiteral("{6D1B7A40-0C55-4E0B-8B4E-21A3F1C0D002}"));
    QCOMPARE(first->shooter()->name(), QStringLiteral("Anna"));
    QCOMPARE(first->distance().units(), RealValue::METERS);
    QCOMPARE(first->caliber().units(), RealValue::CALIBER_MMS);
    QCOMPARE(first->caliber().value(), 4.5);
    QCOMPARE(first->position(), Session::PositionStanding);
    QCOMPARE(first->comments(), QStringLiteral("first session"));
    QCOMPARE(first->summaryShotCount(), 5);
    QCOMPARE(first->pulseTimes(), QVector<qint64>({0, 1000, 2000}));
    // Opening loads a session's own values without its traces. The shot count of 5 above therefore
    // comes from the summary, and it must agree with the shots counted after sessionFetchMore.
    QVERIFY(first->requiresFetchMore());
    QVERIFY(first->isValid());

    Session *second = storage.sessionList()->at(1);
    QCOMPARE(second->sampleRate(), ushort(200));
    QCOMPARE(second->resampleRate(), ushort(200));
    QCOMPARE(second->filterCutoff(), 0.5);

    QVERIFY(storage.sessionFetchMore(first));
    QVERIFY(!first->requiresFetchMore());
    // Loading the traces is not an edit, so it must not mark the session as changed.
    QVERIFY(!first->dirty());
    QCOMPARE(first->segmentList()->count(), 2);
    Trace *legacy = first->segmentList()->at(0);
    QCOMPARE(legacy->storageId, qint64(1));
    QCOMPARE(legacy->count(), 30);
    // The value that the upgrade gives timer_enter in rows that had no such column.
    QCOMPARE(legacy->timerEnter(), qint64(-1));
    QCOMPARE(legacy->samples().at(7).trigger(), short(7));
    QCOMPARE(legacy->shotList()->count(), 2);
    QCOMPARE(legacy->shotList()->at(1)->values().value("note").toString(),
             QStringLiteral("v1 shot"));
    Trace *current = first->segmentList()->at(1);
    QCOMPARE(current->storageId, qint64(4));
    QCOMPARE(current->count(), 40);
    QCOMPARE(current->values().value("segment").toInt(), 2);
    // The shots of both traces together: two belong to the legacy trace, the other three to the
    // second one.
    QCOMPARE(first->shotList()->count(), 5);
    QCOMPARE(first->serieList()->count(), 2);
    QVERIFY(first->shotList()->at(2)->isMissed());
    QCOMPARE(first->shotList()->at(4)->offset(), ushort(35));
    QCOMPARE(first->shotList()->at(4)->serieIndex(), 1);

    // A version 3 calibre in inches keeps its unit.
    Storage third;
    // Needs a connection name of its own, because "load" is still open and Qt replaces a
    // connection when its name is added again.
    QVERIFY(third.createConnection(fixtureFile(3), QStringLiteral("v3")));
    QCOMPARE(third.sessionList()->at(0)->caliber().units(), RealValue::CALIBER_INCHES);
    QCOMPARE(third.sessionList()->at(0)->distance().units(), RealValue::FOOTS);
}

// Each step is committed on its own: a version 1 file whose step from 2 to 3 fails stays a
// valid version 2 file, and the state tells.
void TestStorageSchema::failedStepKeepsTheStepsBefore()
{
    const QString file = fixtureFile(1);
    {
        Sql sql(file);
        // A value the old program accepted and the new table refuses.
        QVERIFY(sql.exec(QStringLiteral("PRAGMA ignore_check_constraints = ON;")));
        QVERIFY(sql.exec(QStringLiteral("UPDATE sessions SET position=7 WHERE session_id=5;")));
    }
    Storage storage;
    QVERIFY(!storage.createConnection(file, QStringLiteral("fail")));
    QCOMPARE(storage.state(), Storage::errorDatabaseFailure);
    QVERIFY(storage.connectionName().isEmpty());

    Sql sql(file);
    // Neither 1 nor 3: the first step's version number was committed, and the failed step left no
    // number of its own.
    QCOMPARE(sql.value(QStringLiteral("PRAGMA user_version;")).toInt(), 2);
    QCOMPARE(sql.value(QStringLiteral("SELECT COUNT(*) FROM sessions;")).toInt(), 2);
    QCOMPARE(sql.value(QStringLiteral("SELECT COUNT(*) FROM traces;")).toInt(), 3);
    QCOMPARE(sql.value(QStringLiteral("SELECT COUNT(*) FROM sqlite_temp_master;")).toInt(), 0);
}

void TestStorageSchema::newerFileUntouched()
{
    const QString file = path(QStringLiteral("newer.dat"));
    {
        Sql sql(file);
        // The tables are those of a sound version 3 file, so the number set next is the one thing
        // that makes it newer.
        QVERIFY(sql.runScript(fixture(3)));
        QVERIFY(sql.exec(QStringLiteral("PRAGMA user_version=5;")));
    }
    const QByteArray bytes = fileBytes(file);
    // Without this, a file that could not be read would compare equal to itself as two empty
    // arrays.
    QVERIFY(!bytes.isEmpty());

    Storage storage;
    QVERIFY(!storage.createConnection(file, QStringLiteral("newer")));
    QCOMPARE(storage.state(), Storage::errorUnsupportedFormatVersion);
    QCOMPARE(storage.sessionList()->count(), 0);
    storage.closeConnection();
    QCOMPARE(fileBytes(file), bytes);
    // SQLite keeps its rollback journal under this name; one left behind would point to a write
    // transaction.
    QVERIFY(!QFile::exists(file + QStringLiteral("-journal")));
}

void TestStorageSchema::badFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("state");

    // Empty content means that badFiles creates no file, and here the folder does not exist
    // either.
    QTest::newRow("folder missing")
        << QStringLiteral("missing/storage.dat") << QByteArray() << int(Storage::errorFileNotFound);
    QTest::newRow("not a database") << QStringLiteral("garbage.dat") << QByteArray(4096, '\x5A')
                                    << int(Storage::errorDatabaseFailure);
    // The content is a marker that badFiles recognises, not bytes to write; it sets the version
    // through SQLite instead.
    QTest::newRow("negative version") << QStringLiteral("negative.dat") << QByteArray("negative")
                                      << int(Storage::errorDatabaseFailure);
}

void TestStorageSchema::badFiles()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(int, state);

    const QString file = path(name);
    if (content == "negative") {
        Sql sql(file);
        QVERIFY(sql.exec(QStringLiteral("PRAGMA user_version=-3;")));
    } else if (!content.isEmpty()) {
        // Closed, and so flushed, at the end of this branch, before Storage opens the file.
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(content);
    }
    Storage storage;
    QVERIFY(!storage.createConnection(file, QStringLiteral("bad")));
    QCOMPARE(int(storage.state()), state);
    QVERIFY(storage.connectionName().isEmpty());
    // A failed open has to take its named Qt connection away too; the next row uses the same name.
    QVERIFY(!QSqlDatabase::contains(QStringLiteral("bad")));
}

void TestStorageSchema::checkConstraints_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<bool>("accepted");

    // The placeholders are uuid, timer, sample rate, position and result. Each refused row spoils
    // one of them, which ties the refusal to that column. Person 1 does not exist in a new file,
    // nor does trace 1 in the shots below, so the accepted rows also rely on no foreign key being
    // enforced on this connection.
    const QString session = QStringLiteral(
        "INSERT INTO sessions (uuid, person_id, target_uuid, distance, caliber, timer, "
        "shot_count, sample_rate, position, properties, result) VALUES (%1, 1, "
        "'{0F8E2A31-5B7C-4D19-9A6E-3C2B1D0E4F57}', 10.0, 4.5, %2, 0, %3, %4, X'00', %5);");
    // A two-digit number completes the 38 characters of a uuid with its braces; one digit would
    // make 37, the length refused below.
    const QString uuid = QStringLiteral("'{6D1B7A40-0C55-4E0B-8B4E-21A3F1C0D0%1}'");
    QTest::newRow("valid session") << session.arg(uuid.arg(10), "1", "50", "3", "0") << true;
    QTest::newRow("timer 0") << session.arg(uuid.arg(11), "0", "50", "3", "0") << false;
    QTest::newRow("uuid of 37 characters")
        << session.arg(QStringLiteral("'{6D1B7A40-0C55-4E0B-8B4E-21A3F1C0D01}'"), "1", "50", "3",
                       "0")
        << false;
    QTest::newRow("sample rate 49") << session.arg(uuid.arg(12), "1", "49", "3", "0") << false;
    QTest::newRow("position 4") << session.arg(uuid.arg(13), "1", "50", "4", "0") << false;
    QTest::newRow("result NULL") << session.arg(uuid.arg(14), "1", "50", "3", "NULL") << false;
    // SQLite can store text in a numeric column and sorts text above every number, so a bare
    // "greater than 0" check would let this through.
    QTest::newRow("timer as text") << session.arg(uuid.arg(15), "'soon'", "50", "3", "0") << false;
    const QString shot = QStringLiteral("INSERT INTO shots (trace_id, timer, trace_offset, phase, "
                                        "serie_index, missed, properties) VALUES (1, 1, %1, %2, "
                                        "0, 0, X'00');");
    // A CHECK whose expression is NULL passes in SQLite, so range limits alone admit NULL here,
    // while a NULL result is refused above.
    QTest::newRow("phase NULL") << shot.arg("0", "NULL") << true;
    QTest::newRow("phase 1.5") << shot.arg("0", "1.5") << false;
    QTest::newRow("negative offset") << shot.arg("-1", "0.5") << false;
}

void TestStorageSchema::checkConstraints()
{
    QFETCH(QString, statement);
    QFETCH(bool, accepted);

    // init has raised the counter for this row, so each statement meets a fresh, empty database.
    const QString file = path(QStringLiteral("checks-%1.dat").arg(m_fileCount));
    {
        Storage storage;
        QVERIFY(storage.createConnection(file, QStringLiteral("checks")));
    }
    Sql sql(file);
    QCOMPARE(sql.exec(statement), accepted);
}

// A session document is accepted only with the schema this program writes for its version:
// the files of every version that the upgrades start from pass, word for word as written.
void TestStorageSchema::documentsOfEveryVersionOpen_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("sessions");
    QTest::newRow("version 1") << 1 << 2;
    QTest::newRow("version 2") << 2 << 2;
    QTest::newRow("version 3") << 3 << 2;
    QTest::newRow("version 4, as this program writes it") << 4 << 0;
}

void TestStorageSchema::documentsOfEveryVersionOpen()
{
    QFETCH(int, version);
    QFETCH(int, sessions);
    QString file;
    // When schemaVersion rises, the row for version 4 comes this way and needs a fixture script of
    // that version.
    if (version < Storage::schemaVersion) {
        file = fixtureFile(version);
    } else {
        file = path(QStringLiteral("document.dat"));
        // Creates an empty current file, hence the 0 sessions expected, and is destroyed before
        // the file is opened as a document.
        Storage writer;
        QVERIFY(writer.createConnection(file, QStringLiteral("writer")));
    }
    QVERIFY(!file.isEmpty());
    Storage document;
    QVERIFY(document.openDocument(file, QStringLiteral("document")));
    QCOMPARE(document.state(), Storage::opened);
    QCOMPARE(document.sessionList()->count(), sessions);
}

QTEST_GUILESS_MAIN(TestStorageSchema)
#include "tst_storageschema.moc"
