// Storage: writing sessions (with their traces and shots) and shooters, the two text cleaners and
// VACUUM.

#include "storage/storage.h"

#include "records/serie.h"
#include "records/session.h"
#include "records/shooter.h"
#include "records/shot.h"
#include "records/statshots.h"
#include "records/trace.h"
#include "storage/storagecodecs.h"
#include "storage/storagefailure.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>

#include <sqlite3.h>

#include <algorithm>
#include <cmath>

namespace {

const QString insertSession = QStringLiteral(
    "INSERT INTO sessions (  uuid,  person_id,  target_uuid,  distanceUnits,  distance,  "
    "caliberUnits,  caliber,  timer,  sample_rate,  position,  comments,  shot_count,  "
    "properties,  result,  F ) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);");
const QString updateSession = QStringLiteral(
    "UPDATE sessions SET  uuid=?,  person_id=?,  target_uuid=?,  distanceUnits=?,  distance=?,  "
    "caliberUnits=?,  caliber=?,  timer=?,  sample_rate=?,  position=?,  comments=?,  "
    "shot_count=?,  properties=?,  result=?,  F=? WHERE session_id=?;");
const QString insertTrace =
    QStringLiteral("INSERT INTO traces (  session_id,  timer,  timer_enter,  data,  properties ) "
                   "VALUES (?, ?, ?, ?, ?);");
const QString updateTrace =
    QStringLiteral("UPDATE traces SET  session_id=?,  timer=?,  "
                   "timer_enter=?,  data=?,  properties=? WHERE trace_id=?");
const QString insertShot = QStringLiteral(
    "INSERT INTO shots (  trace_id,  timer,  trace_offset,  phase,  serie_index,  missed,  "
    "properties ) VALUES (?, ?, ?, ?, ?, ?, ?);");
const QString updateShot = QStringLiteral(
    "UPDATE shots SET  trace_id=?,  timer=?,  trace_offset=?,  phase=?,  serie_index=?,  "
    "missed=?,  properties=? WHERE shot_id=?;");
const QString insertPerson =
    QStringLiteral("INSERT INTO persons (name, name_uppercase) VALUES (?, ?);");
const QString updatePerson =
    QStringLiteral("UPDATE persons SET name=?, name_uppercase=? WHERE person_id=?;");

// The row id SQLite gave the last insert, as an unsigned 32-bit storage id.
bool insertedId(const QSqlQuery &query, qint64 &id)
{
    bool ok = false;
    id = query.lastInsertId().toLongLong(&ok);
    return ok && id > 0 && id <= qint64(0xFFFFFFFFu);
}

// Null stands for "no blob"; an encoder gives an empty array when it refuses its input.
QVariant blob(const QByteArray &bytes)
{
    return bytes.isEmpty() ? QVariant() : QVariant(bytes);
}

// The values of the session statements, in the order of their column lists.
QVariantList sessionValues(const Session &session, qint64 personId, const QVariant &valuesBlob,
                           int shotCount, int result)
{
    return {QVariant(session.uuid()),
            QVariant(personId),
            QVariant(session.targetUuid()),
            QVariant(int(session.distance().units())),
            QVariant(session.distance().value()),
            QVariant(int(session.caliber().units())),
            QVariant(session.caliber().value()),
            QVariant(qint64(session.timer())),
            QVariant(int(session.sampleRate())),
            QVariant(int(session.position())),
            QVariant(session.comments()),
            QVariant(shotCount),
            valuesBlob,
            QVariant(result),
            QVariant(0)};
}

QVariantList sessionValues(const Session &session, qint64 personId, const QVariant &valuesBlob)
{
    const StatShots *stat = session.stat();
    return sessionValues(session, personId, valuesBlob, session.shotList()->count(),
                         stat ? stat->resultInt() : 0);
}

// The values of a shot row.
QVariantList shotValues(qint64 traceId, qint64 timer, int offset, double phase, int serieIndex,
                        bool missed, const QVariant &valuesBlob)
{
    // A NaN phase is stored as 1.0.
    return {QVariant(traceId),
            QVariant(timer),
            QVariant(offset),
            QVariant(std::isnan(phase) ? 1.0 : phase),
            QVariant(serieIndex),
            QVariant(missed ? 1 : 0),
            valuesBlob};
}

// Free values that the encoder refuses (more than a blob may hold) fail the write, which says so:
// the values were accepted one by one, but together they may grow beyond it.
struct ValuesEncoder
{
    QVariant operator()(const QHash<QString, QVariant> &values)
    {
        const QByteArray bytes = serializeValues(values);
        if (bytes.isEmpty())
            refused = true;
        return blob(bytes);
    }
    bool refused = false;
};

// The import's own row (Storage::unlistedUuid): found by its id and uuid, so that a row that took
// its place (a reset deleted it, and a practice got its id) is never written into.
const QString findStaged =
    QStringLiteral("SELECT 1 FROM sessions WHERE session_id=? AND uuid=?;");
const QString countStaged = QStringLiteral("SELECT COUNT(*) FROM traces WHERE session_id=?;");
const QString takeInStaged = QStringLiteral(
    "UPDATE sessions SET  uuid=?,  person_id=?,  target_uuid=?,  distanceUnits=?,  distance=?,  "
    "caliberUnits=?,  caliber=?,  timer=?,  sample_rate=?,  position=?,  comments=?,  "
    "shot_count=?,  properties=?,  result=?,  F=? WHERE session_id=? AND uuid=?;");
const QString setAside = QStringLiteral("UPDATE sessions SET uuid=? WHERE session_id=? AND uuid=?;");
// The import's row takes an id above every session's and every trace's: traces whose session row
// is gone (a damaged or edited store) would otherwise come with the id that it reuses.
const QString insertStaged = QStringLiteral(
    "INSERT INTO sessions (  session_id,  uuid,  person_id,  target_uuid,  distanceUnits,  "
    "distance,  caliberUnits,  caliber,  timer,  sample_rate,  position,  comments,  shot_count,  "
    "properties,  result,  F ) VALUES (1 + MAX(COALESCE((SELECT MAX(session_id) FROM sessions), "
    "0), COALESCE((SELECT MAX(session_id) FROM traces), 0)), ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
    "?, ?, ?, ?);");

} // namespace

// The insert and update statements of one table, each prepared once per write.
struct Storage::RowWriter
{
    RowWriter(const QSqlDatabase &db, const QString &insert, const QString &update)
        : insertQuery(db)
        , updateQuery(db)
        , insertText(insert)
        , updateText(update)
    {}

    QSqlQuery insertQuery;
    QSqlQuery updateQuery;
    const QString insertText;
    const QString updateText;
};

// A new row, whose id becomes pendingId, or the update of the row storageId, from the same
// values.
bool Storage::writeRow(RowWriter &writer, bool insert, QVariantList values, qint64 storageId,
                       qint64 &pendingId)
{
    if (insert)
        return run(writer.insertQuery, writer.insertText, values) &&
               insertedId(writer.insertQuery, pendingId);
    values.append(QVariant(storageId));
    return run(writer.updateQuery, writer.updateText, values);
}

// The person id of a session of another storage: this storage's shooter of that name, ignoring
// case; a shooter that is not known yet is stored with the session, in its transaction, under
// the name returned in `newShooterName`. False when the session has no shooter to store.
bool Storage::foreignPerson(const Session &session, qint64 &personId, QString &newShooterName)
{
    personId = 0;
    newShooterName.clear();
    const Shooter *theirs = session.shooter();
    if (!theirs)
        return false;
    if (Shooter *mine = getShooter(theirs->name(), false)) {
        personId = mine->storageId();
        return true;
    }
    newShooterName = escapedNameString(theirs->name());
    return !newShooterName.isEmpty();
}

bool Storage::insertShooterRow(QSqlDatabase &db, const QString &name, qint64 &personId)
{
    QSqlQuery personQuery(db);
    return run(personQuery, insertPerson, {QVariant(name), QVariant(name.toUpper())}) &&
           insertedId(personQuery, personId);
}

// A shooter stored with a session's transaction joins the list once it committed.
Shooter *Storage::listStoredShooter(const QString &name, qint64 personId)
{
    auto *shooter = new Shooter(this, nullptr);
    shooter->set_name(name);
    shooter->set_storageId(personId);
    shooter->set_storageDirty(false);
    m_shooterList->append(shooter);
    return shooter;
}

bool Storage::writeSession(Session &session)
{
    // Whatever this write fails for is told, not what an earlier one failed for.
    m_writeFailure.clear();
    m_writeFailureDetail.clear();
    if (!session.isValid())
        return false;
    // Its traces and shots are not in memory: writing would store an empty session over the
    // stored one.
    if (session.requiresFetchMore())
        return false;
    // The same for free values that could not be read from the session's storage.
    session.values();
    if (session._valuesStored())
        return false;
    const bool own = m_sessionList->contains(&session);
    const bool foreign = !own && session.storage() != this;
    if (!own && !foreign)
        return false;
    // Storing the shooter (or the transaction) prepares the connection for the write.
    if (!database().isOpen()) {
        noteWriteFailure(tr("the training database is not open"));
        if (own)
            reportUnsaved(session);
        return false;
    }

    qint64 personId = 0;
    // A foreign session's shooter that this storage does not know yet is stored in the same
    // transaction as the session, so that a refused copy (a damaged document) leaves no row.
    QString newShooterName;
    if (own) {
        Shooter *shooter = session.shooter();
        if (!shooter)
            return false;
        if (!writeShooterRow(shooter)) {
            reportUnsaved(session);
            return false;
        }
        personId = shooter->storageId();
    } else if (!foreignPerson(session, personId, newShooterName)) {
        return false;
    }

    const QList<QPointer<Trace>> traces = session.segmentList()->items();
    ValuesEncoder valuesBlob;
    const bool &valuesRefused = valuesBlob.refused;
    const bool committed = runTransaction([&](QSqlDatabase &db) {
        const QString comments = escapedCommentsString(session.comments());
        if (comments != session.comments())
            session.set_comments(comments);

        if (!newShooterName.isEmpty() && !insertShooterRow(db, newShooterName, personId))
            return false;
        RowWriter sessionRows(db, insertSession, updateSession);
        session.pendingStorageId = session.storageId;
        const bool insertSessionRow = session.storageId == 0 || foreign;
        if (insertSessionRow || session.dirty()) {
            const QVariantList row = sessionValues(session, personId, valuesBlob(session.values()));
            if (valuesRefused || !writeRow(sessionRows, insertSessionRow, row, session.storageId,
                                           session.pendingStorageId))
                return false;
        }

        RowWriter traceRows(db, insertTrace, updateTrace);
        RowWriter shotRows(db, insertShot, updateShot);
        for (Trace *trace : traces) {
            if (!trace)
                return false;
            trace->pendingStorageId = trace->storageId;
            // A trace without samples holds no shot, and a stored one could not be read back.
            if (trace->count() == 0)
                continue;
            const bool insertTraceRow = trace->storageId == 0 || foreign;
            if (insertTraceRow || trace->isDirty()) {
                const QVariantList row{
                    QVariant(qint64(session.pendingStorageId)),
                    QVariant(qint64(trace->timerStart())), QVariant(qint64(trace->timerEnter())),
                    blob(serializeSamples(trace->samples())), valuesBlob(trace->values())};
                if (valuesRefused || !writeRow(traceRows, insertTraceRow, row, trace->storageId,
                                               trace->pendingStorageId))
                    return false;
            }

            for (Shot *shot : trace->shotList()->items()) {
                const Serie *serie = shot ? shot->serie() : nullptr;
                if (!serie)
                    return false;
                shot->pendingStorageId = shot->storageId;
                const bool insertShotRow = shot->storageId == 0 || foreign;
                if (!insertShotRow && !shot->isDirty())
                    continue;
                const QVariantList row = shotValues(
                    trace->pendingStorageId, shot->timer(), shot->offset(), shot->phase(),
                    serie->indexInSession(), shot->isMissed(), valuesBlob(shot->values()));
                if (valuesRefused || !writeRow(shotRows, insertShotRow, row, shot->storageId,
                                               shot->pendingStorageId))
                    return false;
            }
        }
        return true;
    });
    if (!committed) {
        if (valuesRefused) {
            noteWriteFailure(tr("its additional data is more than the training database can hold"));
            emit error(tr("Unable to save the session of %1 (%2): its additional data is more "
                          "than the training database can hold.")
                           .arg(sessionDateText(session), sessionTargetText(session)));
            if (own)
                reportUnsaved(session, true);
        } else if (own) {
            reportUnsaved(session);
        }
        return false;
    }

    if (!newShooterName.isEmpty())
        listStoredShooter(newShooterName, personId);

    // Storage ids change only now: after any failure every record keeps what it had, and the
    // next write repeats all of it. A foreign session keeps its own ids.
    if (own) {
        for (Trace *trace : traces) {
            if (!trace)
                continue;
            trace->storageId = trace->pendingStorageId;
            trace->_clearDirty();
            for (Shot *shot : trace->shotList()->items()) {
                if (!shot)
                    continue;
                shot->storageId = shot->pendingStorageId;
                shot->_clearDirty();
            }
        }
        session.storageId = session.pendingStorageId;
        if (session.dirty())
            session.set_dirty(false);
        forgetUnsaved(&session);
    }
    return true;
}

QString Storage::unlistedUuid()
{
    return QLatin1Char('[') + QUuid::createUuid().toString(QUuid::WithoutBraces) +
           QLatin1Char(']');
}

// The traces of a session being imported go in a slice at a time, in the batch (runBatched), under
// a row of the import's own: until the last step makes that row the session (see
// commitImportedSession), the listing does not show it, and a failure, a cancel or the end of
// the program leaves the training database as it was, but for that row and what it holds, which
// go as leftovers once committed. The row holds the session's values as far as the schema wants
// them; the last step writes them all.
bool Storage::stageTraces(const Session &session, qint64 &stagingId, QString &stagingUuid,
                          const QList<SessionContentReader::TraceRow> &rows, bool last)
{
    m_writeFailure.clear();
    m_writeFailureDetail.clear();
    ValuesEncoder valuesBlob;
    const bool &valuesRefused = valuesBlob.refused;
    qint64 rowId = stagingId;
    const QString uuid = stagingId != 0 ? stagingUuid : unlistedUuid();
    const bool committed = runBatched([&](QSqlDatabase &db, qint64 &bytes) {
        QSqlQuery sessionQuery(db);
        if (stagingId == 0) {
            QVariantList row =
                sessionValues(session, 0, blob(serializeValues({})), 0, 0);
            row[0] = QVariant(uuid);
            if (!run(sessionQuery, insertStaged, row) || !insertedId(sessionQuery, rowId))
                return false;
        } else if (!run(sessionQuery, findStaged, {QVariant(rowId), QVariant(uuid)}) ||
                   !sessionQuery.next()) {
            return false;
        }
        QSqlQuery traceQuery(db);
        QSqlQuery shotQuery(db);
        for (const SessionContentReader::TraceRow &row : rows) {
            qint64 traceId = 0;
            const QByteArray samples = serializeSamples(row.samples);
            bytes += samples.size();
            if (!run(traceQuery, insertTrace,
                     {QVariant(rowId), QVariant(row.timer), QVariant(row.timerEnter), blob(samples),
                      valuesBlob(row.values)}) ||
                valuesRefused || !insertedId(traceQuery, traceId))
                return false;
            for (const SessionContentReader::ShotRow &shot : row.shots) {
                if (!run(shotQuery, insertShot,
                         shotValues(traceId, shot.timer, shot.offset, shot.phase, shot.serieIndex,
                                    shot.missed, valuesBlob(shot.values))) ||
                    valuesRefused)
                    return false;
            }
        }
        return true;
    });
    if (!committed) {
        if (valuesRefused)
            noteWriteFailure(tr("its additional data is more than the training database can hold"));
        return false;
    }
    stagingId = rowId;
    stagingUuid = uuid;
    if (last)
        m_batchComplete = true;
    return true;
}

// One small transaction, whatever the session holds: its traces are in place already, under the
// staged row, which now takes the session's values and uuid. A stored session that it replaces
// gives up its uuid first and is no practice from then on; its rows go as leftovers. A session
// without traces has no staged row: its row is written here.
bool Storage::commitImportedSession(Session &session, qint64 stagingId, const QString &stagingUuid,
                                    qint64 replacing, int stagedTraces, int shotCount, int result,
                                    qint64 &sessionId)
{
    m_writeFailure.clear();
    m_writeFailureDetail.clear();
    sessionId = 0;
    qint64 personId = 0;
    QString newShooterName;
    if (!foreignPerson(session, personId, newShooterName))
        return false;
    session.values();
    if (session._valuesStored())
        return false;
    const QByteArray valuesBytes = serializeValues(session.values());
    if (valuesBytes.isEmpty()) {
        noteWriteFailure(tr("its additional data is more than the training database can hold"));
        return false;
    }
    const bool committed = runTransaction([&](QSqlDatabase &db) {
        const QString comments = escapedCommentsString(session.comments());
        if (comments != session.comments())
            session.set_comments(comments);
        if (!newShooterName.isEmpty() && !insertShooterRow(db, newShooterName, personId))
            return false;
        QVariantList row = sessionValues(session, personId, blob(valuesBytes), shotCount, result);
        QSqlQuery query(db);
        if (replacing != 0 &&
            (!run(query, setAside,
                  {QVariant(unlistedUuid()), QVariant(replacing), QVariant(session.uuid())}) ||
             query.numRowsAffected() != 1))
            return false;
        if (stagingId == 0) {
            return stagedTraces == 0 && run(query, insertSession, row) &&
                   insertedId(query, sessionId);
        }
        row << QVariant(stagingId) << QVariant(stagingUuid);
        if (!run(query, takeInStaged, row) || query.numRowsAffected() != 1 ||
            !run(query, countStaged, {QVariant(stagingId)}) || !query.next() ||
            query.value(0).toLongLong() != stagedTraces)
            return false;
        sessionId = stagingId;
        return true;
    });
    if (!committed) {
        sessionId = 0;
        return false;
    }
    if (!newShooterName.isEmpty())
        listStoredShooter(newShooterName, personId);
    return true;
}

// Reported once while the session fails for the same reason: a practice on a store that refuses
// writes fails at every aiming.
void Storage::reportUnsaved(Session &session, bool alreadyReported)
{
    if (m_writeFailure.isEmpty())
        noteWriteFailure(writeFailure());
    // Another program's lock goes by itself: the session is written as soon as it can be, also
    // without another aiming.
    if (m_writeFailure == StorageFailure::reason(SQLITE_BUSY)) {
        if (!m_unsavedRetry.isActive())
            m_unsavedRetry.start();
    } else {
        m_unsavedRetry.stop();
    }
    const QString reason = writeFailure();
    auto known =
        std::find_if(m_unsaved.begin(), m_unsaved.end(),
                     [&session](const Unsaved &unsaved) { return unsaved.session == &session; });
    if (known == m_unsaved.end()) {
        known = m_unsaved.insert(m_unsaved.end(), {&session, QString()});
        emit unsavedSessionsChanged();
    }
    if (known->reason == reason)
        return;
    known->reason = reason;
    if (!alreadyReported)
        emit error(
            tr("Unable to save the session of %1 (%2): %3.")
                .arg(sessionDateText(session), sessionTargetText(session), writeFailureReport()));
}

// Also drops the entries of sessions that are gone or no longer listed.
void Storage::forgetUnsaved(const Session *session)
{
    const int before = m_unsaved.size();
    m_unsaved.erase(std::remove_if(m_unsaved.begin(), m_unsaved.end(),
                                   [this, session](const Unsaved &unsaved) {
                                       return !unsaved.session || unsaved.session == session ||
                                              !m_sessionList->contains(unsaved.session);
                                   }),
                    m_unsaved.end());
    if (m_unsaved.isEmpty())
        m_unsavedRetry.stop();
    if (m_unsaved.size() != before)
        emit unsavedSessionsChanged();
}

QList<Session *> Storage::unsavedSessions() const
{
    QList<Session *> sessions;
    for (const Unsaved &unsaved : m_unsaved) {
        if (unsaved.session && m_sessionList->contains(unsaved.session))
            sessions.append(unsaved.session);
    }
    return sessions;
}

bool Storage::writeUnsavedSessions()
{
    bool allWritten = true;
    for (Session *session : unsavedSessions()) {
        if (!session->write())
            allWritten = false;
    }
    forgetUnsaved(nullptr);
    return allWritten;
}

bool Storage::writeShooter(Shooter *shooter)
{
    if (!shooter)
        return false;
    if (writeShooterRow(shooter))
        return true;
    emit error(tr("Unable to save shooter %1: %2.").arg(shooter->name(), writeFailureReport()));
    return false;
}

bool Storage::writeShooterRow(Shooter *shooter)
{
    if (!prepareWrite())
        return false;
    const LockWaitScope writeWait(*this, lockWaitOfOneTry());
    QSqlDatabase db = database();
    if (!db.isOpen()) {
        noteWriteFailure(tr("the training database is not open"));
        return false;
    }
    QSqlQuery query(db);
    const QString name = shooter->name();
    if (shooter->storageId() != 0) {
        if (!shooter->storageDirty())
            return true;
        if (!run(
                query, updatePerson,
                {QVariant(name), QVariant(name.toUpper()), QVariant(qint64(shooter->storageId()))}))
            return false;
        shooter->set_storageDirty(false);
        return true;
    }
    qint64 id = 0;
    if (!run(query, insertPerson, {QVariant(name), QVariant(name.toUpper())}))
        return false;
    if (!insertedId(query, id))
        return false;
    shooter->set_storageId(id);
    shooter->set_storageDirty(false);
    return true;
}

QString Storage::escapedNameString(QString str)
{
    static const QString forbidden = QStringLiteral("\\/:;*?\"'<>|");
    for (const QChar c : forbidden)
        str.remove(c);
    return str.simplified();
}

QString Storage::escapedCommentsString(QString str)
{
    QString s = str.trimmed();
    const QString twoFeeds = QStringLiteral("\n\n");
    while (s.contains(twoFeeds))
        s.replace(twoFeeds, QStringLiteral("\n"));
    const QString twoSpaces = QStringLiteral("  ");
    while (s.contains(twoSpaces))
        s.replace(twoSpaces, QStringLiteral(" "));
    return s;
}

bool Storage::vacuum()
{
    // SQLite refuses it while the listing's statement is open.
    listSessionsNow();
    awaitIntegrityCheck();
    // Nor within a transaction.
    commitBatch();
    QSqlDatabase db = database();
    if (!db.isOpen())
        return false;
    QSqlQuery query(db);
    return runPlain(query, QStringLiteral("VACUUM;"));
}
