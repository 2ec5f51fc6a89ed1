// Storage: the database schema, its creation and the upgrades from older versions.

#include "storage/storage.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace {

const QString readVersion = QStringLiteral("PRAGMA user_version;");

const QString createPersons =
    QStringLiteral("CREATE TABLE persons ("
                   " person_id INTEGER PRIMARY KEY,"
                   " name TEXT NOT NULL CHECK(TYPEOF(name)='text'),"
                   " name_uppercase TEXT NOT NULL CHECK(TYPEOF(name_uppercase)='text'),"
                   " UNIQUE (name_uppercase)"
                   ");");

// Versions 1 and 2 lack the unit columns, version 3 the column F; everything else is the
// current form.
QString createSessions(bool withUnits, bool withF)
{
    return QStringLiteral(
               "CREATE TABLE sessions ("
               " session_id INTEGER PRIMARY KEY,"
               " uuid VARCHAR(38) NOT NULL CHECK(TYPEOF(uuid)='text' AND LENGTH(uuid)=38),"
               " person_id INTEGER NOT NULL,"
               " target_uuid VARCHAR(38) NOT NULL"
               " CHECK(TYPEOF(target_uuid)='text' AND LENGTH(target_uuid)=38),") +
           (withUnits ? QStringLiteral(" distanceUnits INTEGER NOT NULL DEFAULT 2,") : QString()) +
           QStringLiteral(" distance REAL NOT NULL CHECK(TYPEOF(distance)='real'),") +
           (withUnits ? QStringLiteral(" caliberUnits INTEGER NOT NULL DEFAULT 1,") : QString()) +
           QStringLiteral(
               " caliber REAL NOT NULL CHECK(TYPEOF(caliber)='real'),"
               " timer INTEGER NOT NULL CHECK(TYPEOF(timer)='integer' AND timer>0),"
               " shot_count INTEGER NOT NULL"
               " CHECK(TYPEOF(shot_count)='integer' AND shot_count>=0),"
               " sample_rate INTEGER NOT NULL"
               " CHECK(TYPEOF(sample_rate)='integer' AND sample_rate>=50),"
               " position INTEGER NOT NULL"
               " CHECK(TYPEOF(position)='integer' AND position in (0,1,2,3)),"
               " comments TEXT,"
               " properties BLOB NOT NULL,"
               " result INTEGER CHECK(TYPEOF(result)='integer'),") +
           (withF ? QStringLiteral(" F INTEGER NOT NULL DEFAULT 0 CHECK(TYPEOF(F)='integer'),")
                  : QString()) +
           QStringLiteral(" UNIQUE(uuid),"
                          " FOREIGN KEY(person_id) REFERENCES persons (person_id)"
                          ");");
}

// Version 1 lacks timer_enter.
QString createTraces(bool withEnter = true)
{
    return QStringLiteral("CREATE TABLE traces ("
                          " trace_id INTEGER PRIMARY KEY,"
                          " session_id INTEGER NOT NULL,"
                          " timer INTEGER NOT NULL CHECK(TYPEOF(timer)='integer' AND timer>0),") +
           (withEnter ? QStringLiteral(" timer_enter INTEGER NOT NULL DEFAULT -1"
                                       " CHECK(TYPEOF(timer_enter)='integer'),")
                      : QString()) +
           QStringLiteral(" data BLOB NOT NULL,"
                          " properties BLOB NOT NULL,"
                          " FOREIGN KEY(session_id) REFERENCES sessions (session_id)"
                          ");");
}

const QString createShots = QStringLiteral(
    "CREATE TABLE shots ("
    " shot_id INTEGER PRIMARY KEY,"
    " trace_id INTEGER NOT NULL,"
    " timer INTEGER NOT NULL CHECK(TYPEOF(timer)='integer' AND timer>0),"
    " trace_offset INTEGER NOT NULL CHECK(TYPEOF(trace_offset)='integer' AND trace_offset>=0),"
    " phase REAL CHECK(phase ISNULL OR (TYPEOF(phase)='real' and phase >= 0 and phase <= 1)),"
    " serie_index INTEGER NOT NULL CHECK(TYPEOF(serie_index)='integer' AND serie_index>=0),"
    " missed INTEGER NOT NULL CHECK(TYPEOF(missed)='integer'),"
    " properties BLOB NOT NULL,"
    " FOREIGN KEY(trace_id) REFERENCES traces (trace_id)"
    ");");

const QString personsNameIndex =
    QStringLiteral("CREATE UNIQUE INDEX persons_name_ix     ON persons (name_uppercase);");
const QString sessionsUuidIndex =
    QStringLiteral("CREATE UNIQUE INDEX sessions_uuid_ix ON sessions (uuid);");
const QString sessionsPersonIndex =
    QStringLiteral("CREATE INDEX sessions_person_id_ix ON sessions (person_id);");
const QString sessionsTimerIndex =
    QStringLiteral("CREATE INDEX sessions_timer_ix ON sessions (timer ASC);");
const QString tracesTimerIndex =
    QStringLiteral("CREATE INDEX traces_timer_ix ON traces (timer ASC);");
const QString tracesSessionIndex =
    QStringLiteral("CREATE INDEX traces_session_id_ix ON traces (session_id);");
const QString shotsTimerIndex = QStringLiteral("CREATE INDEX shots_timer_ix ON shots (timer ASC);");
const QString shotsTraceIndex =
    QStringLiteral("CREATE INDEX shots_trace_id_ix ON shots (trace_id);");

// The last statement of every step's transaction. The one statement formatted rather than bound:
// PRAGMA takes no parameters.
QString setVersion(int version)
{
    return QStringLiteral("PRAGMA user_version=%1;").arg(version);
}

QStringList creationStatements()
{
    return {QStringLiteral("PRAGMA legacy_file_format = OFF;"),
            createPersons,
            personsNameIndex,
            createSessions(true, true),
            sessionsUuidIndex,
            sessionsPersonIndex,
            sessionsTimerIndex,
            createTraces(),
            tracesTimerIndex,
            tracesSessionIndex,
            createShots,
            shotsTimerIndex,
            shotsTraceIndex,
            setVersion(Storage::schemaVersion)};
}

// traces gains timer_enter; every trace keeps its id, so every shot keeps its trace.
QStringList upgrade1to2Statements()
{
    return {QStringLiteral("CREATE TEMPORARY TABLE traces_old AS SELECT * FROM traces;"),
            QStringLiteral("DROP TABLE traces;"),
            createTraces(),
            tracesTimerIndex,
            tracesSessionIndex,
            QStringLiteral("INSERT INTO traces (trace_id, session_id, timer, data, properties)"
                           " SELECT trace_id, session_id, timer, data, properties"
                           " FROM traces_old;"),
            QStringLiteral("DROP TABLE traces_old;"),
            setVersion(2)};
}

// sessions rebuilt in a later form (with or without F); `copy` moves the old rows over, keeping
// their ids.
QStringList rebuildSessions(bool withF, const QString &copy, int newVersion)
{
    return {QStringLiteral("CREATE TEMPORARY TABLE sessions_old AS SELECT * FROM sessions;"),
            QStringLiteral("DROP TABLE sessions;"),
            createSessions(true, withF),
            sessionsUuidIndex,
            sessionsPersonIndex,
            sessionsTimerIndex,
            copy,
            QStringLiteral("DROP TABLE sessions_old;"),
            setVersion(newVersion)};
}

// sessions gains distanceUnits and caliberUnits (old rows: metres and millimetres).
QStringList upgrade2to3Statements()
{
    return rebuildSessions(
        false,
        QStringLiteral(
            "INSERT INTO sessions   (session_id, uuid, person_id, target_uuid, distance, "
            "caliber, timer, shot_count, sample_rate, position, comments, properties, "
            "result)   SELECT session_id, uuid, person_id, target_uuid, distance, caliber, "
            "timer, shot_count, sample_rate, position, comments, properties, result   FROM "
            "sessions_old;"),
        3);
}

// sessions gains F (0).
QStringList upgrade3to4Statements()
{
    return rebuildSessions(
        true,
        QStringLiteral(
            "INSERT INTO sessions   (session_id, uuid, person_id, target_uuid, distanceUnits, "
            "distance, caliberUnits, caliber, timer, shot_count, sample_rate, position, "
            "comments, properties, result)   SELECT session_id, uuid, person_id, "
            "target_uuid, distanceUnits, distance, caliberUnits, caliber, timer, shot_count, "
            "sample_rate, position, comments, properties, result   FROM sessions_old;"),
        4);
}

// SQL text with the white space that does not matter taken out: a run of white space between
// two word characters becomes one blank, any other goes, and quoted text stays as it is. The
// statement's closing semicolon, which SQLite does not keep, goes too.
QString normalizedSql(const QString &sql)
{
    const auto isWordCharacter = [](QChar c) {
        return c.isLetterOrNumber() || c == QLatin1Char('_');
    };
    QString out;
    out.reserve(sql.size());
    QChar quote;
    bool space = false;
    for (const QChar c : sql) {
        if (!quote.isNull()) {
            out += c;
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c.isSpace()) {
            space = true;
            continue;
        }
        if (space && !out.isEmpty() && isWordCharacter(out.back()) && isWordCharacter(c))
            out += QLatin1Char(' ');
        space = false;
        out += c;
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`'))
            quote = c;
        else if (c == QLatin1Char('['))
            quote = QLatin1Char(']');
    }
    if (out.endsWith(QLatin1Char(';')))
        out.chop(1);
    return out;
}

// The schema as this program leaves a file of that version, one "type|name|table|sql" line per
// object, sorted; the UNIQUE constraints of persons and sessions bring indexes of SQLite's own
// without SQL. Versions 1 to 3 are those that the upgrades start from.
QStringList expectedSchema(int version)
{
    if (version < 1 || version > Storage::schemaVersion)
        return {};
    const auto line = [](const QString &type, const QString &name, const QString &table,
                         const QString &sql) {
        return type + QLatin1Char('|') + name + QLatin1Char('|') + table + QLatin1Char('|') +
               normalizedSql(sql);
    };
    const QString table = QStringLiteral("table");
    const QString index = QStringLiteral("index");
    const QString persons = QStringLiteral("persons");
    const QString sessions = QStringLiteral("sessions");
    const QString traces = QStringLiteral("traces");
    const QString shots = QStringLiteral("shots");
    QStringList schema{
        line(table, persons, persons, createPersons),
        line(index, QStringLiteral("sqlite_autoindex_persons_1"), persons, QString()),
        line(index, QStringLiteral("persons_name_ix"), persons, personsNameIndex),
        line(table, sessions, sessions, createSessions(version >= 3, version >= 4)),
        line(index, QStringLiteral("sqlite_autoindex_sessions_1"), sessions, QString()),
        line(index, QStringLiteral("sessions_uuid_ix"), sessions, sessionsUuidIndex),
        line(index, QStringLiteral("sessions_person_id_ix"), sessions, sessionsPersonIndex),
        line(index, QStringLiteral("sessions_timer_ix"), sessions, sessionsTimerIndex),
        line(table, traces, traces, createTraces(version >= 2)),
        line(index, QStringLiteral("traces_timer_ix"), traces, tracesTimerIndex),
        line(index, QStringLiteral("traces_session_id_ix"), traces, tracesSessionIndex),
        line(table, shots, shots, createShots),
        line(index, QStringLiteral("shots_timer_ix"), shots, shotsTimerIndex),
        line(index, QStringLiteral("shots_trace_id_ix"), shots, shotsTraceIndex)};
    schema.sort();
    return schema;
}

} // namespace

// A file from outside may hold tables, views or triggers of its own, or this program's tables
// with expressions of its own (generated columns, CHECK clauses, defaults), which SQLite would
// evaluate as rows are read or copied. The file's schema must therefore be exactly the one this
// program writes for the file's version; reading it runs nothing. Code stored in the schema is
// switched off first all the same. A file of a newer version passes on to initSchema, which
// reports it as such without touching it.
bool Storage::schemaIsOwn()
{
    QSqlDatabase db = database();
    {
        QSqlQuery pragma(db);
        if (!runPlain(pragma, QStringLiteral("PRAGMA trusted_schema=OFF;")))
            return false;
    }
    int version = 0;
    if (!readSchemaVersion(version))
        return false;
    if (version > schemaVersion)
        return true;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!runPlain(query, QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master;")))
        return false;
    QStringList schema;
    while (query.next()) {
        schema.append(query.value(0).toString() + QLatin1Char('|') + query.value(1).toString() +
                      QLatin1Char('|') + query.value(2).toString() + QLatin1Char('|') +
                      normalizedSql(query.value(3).toString()));
    }
    if (query.lastError().isValid())
        return false;
    schema.sort();
    return schema == expectedSchema(version);
}

bool Storage::readSchemaVersion(int &version)
{
    QSqlDatabase db = database();
    if (!db.isOpen())
        return false;
    QSqlQuery query(db);
    if (!runPlain(query, readVersion) || !query.next())
        return false;
    bool ok = false;
    version = query.value(0).toInt(&ok);
    return ok;
}

bool Storage::initSchema()
{
    int version = 0;
    if (!readSchemaVersion(version)) {
        set_state(errorDatabaseFailure);
        return false;
    }
    // A newer program's file: nothing is written.
    if (version > schemaVersion) {
        set_state(errorUnsupportedFormatVersion);
        return false;
    }

    // Each step commits on its own: a failure leaves the file at the version before it.
    bool ok = true;
    if (version == 0) {
        ok = runPlainTransaction(creationStatements());
    } else if (version > 0) {
        if (ok && version < 2)
            ok = runPlainTransaction(upgrade1to2Statements());
        if (ok && version < 3)
            ok = runPlainTransaction(upgrade2to3Statements());
        if (ok && version < 4)
            ok = runPlainTransaction(upgrade3to4Statements());
    }

    int finalVersion = 0;
    if (!ok || !readSchemaVersion(finalVersion) || finalVersion != schemaVersion) {
        set_state(errorDatabaseFailure);
        return false;
    }
    return true;
}
