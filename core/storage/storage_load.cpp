// Storage: loading the shooters, the sessions' headers and, on demand, a session's traces and
// shots. Values read from the file are checked before they reach the records: a damaged row fails
// its session, never the program.

#include "storage/storage.h"

#include "records/session.h"
#include "records/shooter.h"
#include "records/shot.h"
#include "records/trace.h"
#include "storage/sessioncontentreader.h"
#include "storage/sqliterowreader.h"
#include "storage/storagecodecs.h"
#include "storage/storagefailure.h"
#include "targets/realvalue.h"
#include "targets/targetmanager.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QScopeGuard>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <sqlite3.h>

#include <algorithm>
#include <utility>

namespace {

const QString selectPersons = QStringLiteral("SELECT person_id, name FROM persons;");
const QString selectPerson =
    QStringLiteral("SELECT person_id, name FROM persons WHERE person_id=?;");
const QString selectPersonNamed =
    QStringLiteral("SELECT person_id FROM persons WHERE name_uppercase=?;");
// The session list is loaded without the free values: they are read when first needed
// (selectSessionValues), so that opening the store costs the same whatever they hold. F is
// ignored. A row whose uuid is in square brackets is no practice (Storage::unlistedUuid).
const QString selectSessions = QStringLiteral(
    "SELECT    session_id,    uuid,    person_id,    target_uuid,    distanceUnits,    distance,  "
    "  caliberUnits,    caliber,    timer,    shot_count,    sample_rate,    position,    "
    "comments  FROM sessions WHERE uuid IS NULL OR uuid NOT LIKE '[%';");
const QString selectSession = QStringLiteral(
    "SELECT    session_id,    uuid,    person_id,    target_uuid,    distanceUnits,    distance,  "
    "  caliberUnits,    caliber,    timer,    shot_count,    sample_rate,    position,    "
    "comments  FROM sessions WHERE session_id=? AND (uuid IS NULL OR uuid NOT LIKE '[%');");
const QString selectSessionValues =
    QStringLiteral("SELECT properties FROM sessions WHERE session_id=?;");

// Row ids are handled as unsigned 32-bit numbers; 0 means "never stored".
bool isRowId(qint64 id)
{
    return id > 0 && id <= qint64(0xFFFFFFFFu);
}

bool readRowId(const QVariant &value, qint64 &id)
{
    bool ok = false;
    id = value.toLongLong(&ok);
    return ok && isRowId(id);
}

bool readRowId(const QSqlQuery &query, qint64 &id)
{
    return readRowId(query.value(0), id);
}

bool readRowId(const SqliteRowReader &rows, qint64 &id)
{
    bool ok = false;
    id = rows.toLongLong(0, &ok);
    return ok && isRowId(id);
}

// One read transaction on the connection while it lives, when none is under way there: the reads
// in it take SQLite's file lock once, and another program's lock that comes and goes cannot come
// in between two of them.
class ReadTransaction
{
public:
    explicit ReadTransaction(const QSqlDatabase &db)
        : m_db(db)
    {
        if (!SqliteRowReader::idle(db))
            return;
        SqliteRowReader begin(db, QStringLiteral("BEGIN;"));
        begin.next();
        m_begun = !begin.failed() && SqliteRowReader::inTransaction(db);
    }
    ~ReadTransaction()
    {
        if (!m_begun)
            return;
        SqliteRowReader end(m_db, QStringLiteral("COMMIT;"));
        end.next();
        // A transaction left open would refuse every write after it.
        if (SqliteRowReader::inTransaction(m_db)) {
            SqliteRowReader rollback(m_db, QStringLiteral("ROLLBACK;"));
            rollback.next();
        }
    }
    ReadTransaction(const ReadTransaction &) = delete;
    ReadTransaction &operator=(const ReadTransaction &) = delete;

private:
    const QSqlDatabase m_db;
    bool m_begun = false;
};

// Runs a statement that selects one row by its id (its one placeholder, column 0): true when the
// row is there under that id. The reader's failed() tells a failure from no such row.
bool selectRowById(SqliteRowReader &row, qint64 id)
{
    qint64 read = 0;
    return row.bind(0, id) && row.next() && readRowId(row, read) && read == id;
}

bool rowsFailed(const QSqlQuery &query)
{
    return query.lastError().isValid();
}

bool rowsFailed(const SqliteRowReader &rows)
{
    return rows.failed();
}

bool isStoredTimer(qint64 timer)
{
    return timer > 0 && timer <= Storage::maxStoredTimer;
}

// Display settings for the rates whose samples need no smoothing.
bool isUnfilteredRate(int sampleRate)
{
    return sampleRate == 50 || sampleRate == 128 || sampleRate == 200 || sampleRate == 256;
}

// Merges the rows of an executed query (row id in column 0) into the list: a record whose row is
// still there stays as it is, a record whose row is gone leaves the list, and a new record made
// by `make` is appended for every other row, in row order. Records never stored (id 0) are left
// alone. False, with the list unchanged, when reading the rows fails.
template <typename Rows, typename Record, typename IdOf, typename MakeRecord>
bool mergeRows(Rows &query, QQmlObjectListModel<Record> *list, IdOf idOf, MakeRecord make)
{
    QSet<qint64> stale;
    for (Record *record : list->items()) {
        if (record && idOf(record) != 0)
            stale.insert(idOf(record));
    }
    QList<Record *> added;
    while (query.next()) {
        qint64 id = 0;
        // A row that no 32-bit id can name cannot be written back either.
        if (!readRowId(query, id))
            continue;
        if (stale.remove(id))
            continue;
        added.append(make(id));
    }
    if (rowsFailed(query)) {
        qDeleteAll(added);
        return false;
    }
    const QList<QPointer<Record>> listed = list->items();
    for (Record *record : listed) {
        if (record && stale.contains(idOf(record)))
            list->remove(record);
    }
    list->append(added);
    return true;
}

} // namespace

bool Storage::initShooters()
{
    // The listing's rows find their shooters in the list.
    if (!listSessionsNow())
        return false;
    QSqlDatabase db = database();
    // A document's shooters are read as its sessions name them (documentShooter).
    if (m_untrusted) {
        if (!db.isOpen())
            set_state(errorDatabaseFailure);
        return db.isOpen();
    }
    const bool merged = db.isOpen() && readPatiently([&] {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        return runPlain(query, selectPersons) &&
               mergeRows(
                   query, m_shooterList,
                   [](const Shooter *shooter) { return shooter->storageId(); },
                   [&](qint64 id) {
                       auto *shooter = new Shooter(this, nullptr);
                       shooter->set_storageId(id);
                       shooter->set_name(escapedNameString(query.value(1).toString()));
                       shooter->set_storageDirty(false);
                       return shooter;
                   });
    });
    // Once open, a read that another process's lock refused tells nothing of the file.
    if (!merged && (m_opening || !m_readRefusedForALock))
        set_state(errorDatabaseFailure);
    return merged;
}

QHash<qint64, Shooter *> Storage::shootersByPersonId() const
{
    QHash<qint64, Shooter *> shooterByPerson;
    // A document's shooters are looked up row by row (documentShooter), not walked per slice.
    if (m_untrusted)
        return shooterByPerson;
    for (Shooter *shooter : m_shooterList->items()) {
        if (shooter && shooter->storageId() != 0 && !shooterByPerson.contains(shooter->storageId()))
            shooterByPerson.insert(shooter->storageId(), shooter);
    }
    return shooterByPerson;
}

Shooter *Storage::documentShooter(qint64 personId, bool &unreadable)
{
    unreadable = false;
    if (!isRowId(personId))
        return nullptr;
    if (Shooter *listed = m_documentShooters.value(personId))
        return listed;
    QSqlDatabase db = database();
    if (!db.isOpen())
        return nullptr;
    countStatement(selectPerson);
    SqliteRowReader row(db, selectPerson);
    if (!selectRowById(row, personId)) {
        unreadable = row.failed();
        return nullptr;
    }
    Shooter *shooter = listStoredShooter(escapedNameString(row.toString(1)), personId);
    m_documentShooters.insert(personId, shooter);
    return shooter;
}

Shooter *Storage::documentShooterNamed(const QString &name)
{
    QSqlDatabase db = database();
    if (!db.isOpen())
        return nullptr;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    qint64 personId = 0;
    if (!run(query, selectPersonNamed, {QVariant(name.toUpper())}) || !query.next() ||
        !readRowId(query, personId))
        return nullptr;
    query.finish();
    bool unreadable = false;
    Shooter *shooter = documentShooter(personId, unreadable);
    // A row whose upper-case name is not its name's is not that shooter's.
    if (!shooter || QString::compare(shooter->name(), name, Qt::CaseInsensitive) != 0)
        return nullptr;
    return shooter;
}

// The target of a stored uuid, as Session::set_targetUuid finds it, looked up once per uuid
// for a whole list of rows: a store holds many sessions on few targets.
TargetDescriptor *Storage::storedTarget(const QString &uuid, QHash<QString, TargetDescriptor *> &found)
{
    auto it = found.constFind(uuid);
    if (it == found.cend()) {
        const TargetManager *manager = TargetManager::instance();
        it = found.insert(uuid, QUuid(uuid).isNull() || !manager ? nullptr
                                                                   : manager->findByUuid(uuid));
    }
    return it.value();
}

// A new session object for a row of selectSessions (or selectSession) whose id is `id`.
Session *Storage::sessionFromRow(const SqliteRowReader &row, qint64 id, SessionRowContext &context)
{
    // The stored uuid as set_uuid would take it, without making a new one first.
    auto *session = new Session(this, nullptr, row.toString(1));
    session->set_requiresFetchMore(true);
    session->storageId = id;
    applySessionRow(session, row, context);
    return session;
}

// The columns of a session row (but the ids and the uuid) into the session.
void Storage::applySessionRow(Session *session, const SqliteRowReader &row,
                              SessionRowContext &context)
{
    const qint64 personId = row.toLongLong(2);
    QHash<qint64, Shooter *> &shooterByPerson = context.shooterByPerson;
    Shooter *shooter = shooterByPerson.value(personId);
    // A person row that cannot be read leaves the session without a shooter, which fails it.
    bool unreadable = false;
    if (!shooter && m_untrusted)
        shooter = documentShooter(personId, unreadable);
    // A document's practice of no shooter stays so: its import refuses it.
    if (!shooter && !m_untrusted) {
        shooter = getShooter(QStringLiteral("unknown_shooter_%1").arg(personId), true);
        if (shooter) {
            shooterByPerson.insert(personId, shooter);
            // Rows that name the new person's id belong to it from now on, as in the file.
            if (!shooterByPerson.contains(shooter->storageId()))
                shooterByPerson.insert(shooter->storageId(), shooter);
        }
    }

    int caliberUnits = row.toInt(6);
    if (caliberUnits == RealValue::MMS)
        caliberUnits = RealValue::CALIBER_MMS;
    // A timer or rate out of range is left unset: the session is listed (and can be
    // deleted) but cannot be fetched or written.
    const qint64 timer = row.toLongLong(8);
    const qint64 sampleRate = row.toLongLong(10);
    const int position = row.toInt(11);

    session->set_shooter(shooter);
    session->set_targetDescriptor(storedTarget(row.toString(3), context.targetByUuid));
    session->set_distance(RealValue(row.toDouble(5), row.toInt(4)));
    session->set_caliber(RealValue(row.toDouble(7), caliberUnits));
    if (isStoredTimer(timer))
        session->set_timer(timer);
    session->set_summaryShotCount(int(row.toLongLong(9) & 0xFFFF));
    if (sampleRate > 0 && sampleRate <= 0xFFFF)
        session->set_sampleRate(ushort(sampleRate));
    session->set_position(position >= Session::PositionProne &&
                                  position <= Session::PositionStanding
                              ? Session::Position(position)
                              : Session::PositionUndefined);
    session->set_comments(row.toString(12));
    session->_setValuesStored();
    if (isUnfilteredRate(session->sampleRate())) {
        session->set_filterCutoff(0.5);
        session->set_resampleRate(session->sampleRate());
    }
}

// The rows are read straight from SQLite: with QSqlQuery, reading them cost more than making
// the sessions.
bool Storage::initSessions()
{
    // A merge lists every row itself; the listing's rows would come twice.
    if (!listSessionsNow())
        return false;
    QSqlDatabase db = database();
    bool merged = db.isOpen() && readPatiently([&] {
        SessionRowContext context{shootersByPersonId(), {}};
        countStatement(selectSessions);
        SqliteRowReader rows(db, selectSessions);
        const bool read =
            rows.isValid() &&
            mergeRows(
                rows, m_sessionList, [](const Session *session) { return session->storageId; },
                [&](qint64 id) { return sessionFromRow(rows, id, context); });
        if (!read && !rows.errorText().isEmpty())
            noteWriteFailure(QSqlError(QString(), rows.errorText()));
        return read;
    });
    if (!merged && (m_opening || !m_readRefusedForALock))
        set_state(errorDatabaseFailure);
    return merged;
}

bool Storage::startSessionListing()
{
    QSqlDatabase db = database();
    if (!db.isOpen())
        return false;
    countStatement(selectSessions);
    auto rows = std::make_unique<SqliteRowReader>(db, selectSessions);
    if (!rows->isValid()) {
        if (!rows->errorText().isEmpty())
            noteWriteFailure(QSqlError(QString(), rows->errorText()));
        set_state(errorDatabaseFailure);
        return false;
    }
    m_listingRows = std::move(rows);
    m_listingBegun = false;
    m_listingRefused.invalidate();
    m_listingInsertAt = m_sessionList->count();
    // Small at first: the pace of this machine is not known yet.
    m_listingSliceRows = 64;
    if (!m_listingHeld)
        m_listingTimer.start(0);
    return true;
}

void Storage::setSessionListingHeld(bool held)
{
    m_listingHeld = held;
    if (held)
        m_listingTimer.stop();
    else if (m_listingRows)
        m_listingTimer.start(0);
}

bool Storage::listSessionSlice(int rows)
{
    if (!m_listingRows || m_listingNow)
        return true;
    m_listingNow = true;
    m_lockMet = false;
    // Counts that hold take this slice's sessions in at its end: a recount walks every session.
    m_listingSliceCounted = !m_countsDirty && !m_countsUpdatePending && !m_listingRecount;
    // Looked up afresh for each slice: the shooters or targets may have changed between two.
    SessionRowContext context{shootersByPersonId(), {}};
    QList<Session *> added;
    bool done = false;
    for (int row = 0; rows <= 0 || row < rows; ++row) {
        if (!m_listingRows->next()) {
            done = true;
            break;
        }
        m_listingBegun = true;
        qint64 id = 0;
        // A row that no 32-bit id can name cannot be written back either.
        if (!readRowId(*m_listingRows, id))
            continue;
        Session *session = sessionFromRow(*m_listingRows, id, context);
        // Checked as it would have been, listed when the mark was given.
        if (session->summaryShotCount() != 0 && listingMark(session->shooter()) == 1)
            session->set_checked(true);
        added.append(session);
    }
    const bool failed = m_listingRows->failed();
    // Another program's lock keeps the first rows back: they are asked for again until the
    // patience of a read is spent (the listing's statement holds the file once it has a row).
    if (failed && m_lockMet && !m_listingBegun) {
        if (!m_listingRefused.isValid())
            m_listingRefused.start();
        if (m_listingRefused.elapsed() < effectiveBusyTimeout()) {
            m_listingRows->reset();
            m_listingSliceCounted = false;
            m_listingNow = false;
            return false;
        }
    }
    m_listingRefused.invalidate();
    if (failed) {
        if (!m_listingRows->errorText().isEmpty())
            noteWriteFailure(QSqlError(QString(), m_listingRows->errorText()));
        qDeleteAll(added);
        added.clear();
    }
    const int at = std::min(m_listingInsertAt, m_sessionList->count());
    m_listingInsertAt = at + int(added.size());
    m_sessionList->insert(at, added);
    m_listingNow = false;
    if (m_listingSliceCounted)
        _addListedToCounts(added);
    m_listingSliceCounted = false;
    if (failed) {
        sessionListingFailed();
        return false;
    }
    if (done) {
        stopSessionListing();
        if (m_integrityAnswerDeferred)
            takeIntegrityAnswer();
        set_sessionsListed(true);
    }
    return true;
}

bool Storage::listPacedSlice()
{
    QElapsedTimer slice;
    slice.start();
    const int rows = m_listingSliceRows;
    const int before = m_sessionList->count();
    if (!listSessionSlice(rows))
        return false;
    if (!m_listingRows)
        return true;
    // The rows that fit the time of a slice at the pace of this one (the insertion and what the
    // lists and views over the sessions do with it included), a few more each time for a pace
    // that picks up.
    const int listed = m_sessionList->count() - before;
    const double ms = std::max(slice.nsecsElapsed() / 1e6, 0.1);
    m_listingSliceRows = std::clamp(std::min(int(listed * listingSliceMilliseconds / ms), 2 * rows),
                                    8, sessionsPerListingSlice);
    return true;
}

bool Storage::listSessionsNow()
{
    if (!m_listingRows || m_listingNow)
        return true;
    bool listed = false;
    // A listing that failed for good is over: nothing to try again.
    readPatiently([this, &listed] {
        listed = listSessionSlice(0);
        return listed || !m_listingRows;
    });
    return listed;
}

void Storage::stopSessionListing()
{
    m_listingTimer.stop();
    m_listingRows.reset();
    // The counts of the last slices now.
    if (m_listingCountsTimer.isActive()) {
        m_listingCountsTimer.stop();
        _updateCounts();
    }
    m_listingMarkAll = -1;
    m_listingMarks.clear();
}

int Storage::listingMark(const Shooter *shooter) const
{
    const auto it = m_listingMarks.constFind(shooter);
    return it != m_listingMarks.cend() ? int(it.value()) : m_listingMarkAll;
}

// As a failed open: the store is closed and the report says whether the file is damaged.
void Storage::sessionListingFailed()
{
    stopSessionListing();
    set_state(errorDatabaseFailure);
    takeIntegrityAnswer(false);
    _closeConnection();
}

// The one new row of an import: what initSessions would add for it, without reading every other
// row again (a reload per imported session would make an import grow with the square of the
// store's size).
bool Storage::initSession(qint64 sessionId)
{
    if (!listSessionsNow())
        return false;
    QSqlDatabase db = database();
    if (!db.isOpen())
        return false;
    const bool listed = readPatiently([&] {
        countStatement(selectSession);
        SqliteRowReader row(db, selectSession);
        if (!selectRowById(row, sessionId))
            return false;
        for (Session *session : m_sessionList->items()) {
            if (session && session->storageId == sessionId)
                return true;
        }
        SessionRowContext context{shootersByPersonId(), {}};
        m_sessionList->append(sessionFromRow(row, sessionId, context));
        return true;
    });
    if (!listed && m_readRefusedForALock)
        listLater(sessionId);
    return listed;
}

bool Storage::refreshSession(Session *session)
{
    if (!session || session->storageId == 0 || !m_sessionList->contains(session))
        return false;
    session->_cleanup();
    session->_setValuesStored();
    session->set_requiresFetchMore(true);
    QSqlDatabase db = database();
    if (!db.isOpen())
        return false;
    // The session may go while a read waits for another program's lock.
    const QPointer<Session> refreshing(session);
    const bool refreshed = readPatiently([&] {
        if (!refreshing)
            return false;
        countStatement(selectSession);
        SqliteRowReader row(db, selectSession);
        if (!selectRowById(row, session->storageId))
            return false;
        SessionRowContext context{shootersByPersonId(), {}};
        applySessionRow(session, row, context);
        // What was read is what is stored.
        session->set_dirty(false);
        return true;
    });
    if (!refreshed && refreshing && m_readRefusedForALock)
        refreshLater(session);
    return refreshed;
}

void Storage::listLater(qint64 sessionId)
{
    if (!m_sessionsToList.contains(sessionId))
        m_sessionsToList.append(sessionId);
    m_listRetry.start();
}

void Storage::refreshLater(Session *session)
{
    if (!m_sessionsToRefresh.contains(session))
        m_sessionsToRefresh.append(session);
    m_listRetry.start();
}

void Storage::reloadLater()
{
    m_reloadPending = true;
    m_listRetry.start();
}

// One try for all that waits; what the same lock refuses again asks for the next try itself.
void Storage::_retryListing()
{
    if (m_connectionName.isEmpty())
        return;
    // A try costs the window no more than a statement's wait: the lock may stay for long.
    m_readOnce = true;
    const auto waits = qScopeGuard([this] { m_readOnce = false; });
    if (m_reloadPending) {
        m_reloadPending = false;
        if (!reloadLists())
            return;
        // Every row is listed now; a listed session's row is not read again by a reload.
        m_sessionsToList.clear();
    }
    const QList<qint64> toList = std::exchange(m_sessionsToList, {});
    const QList<QPointer<Session>> toRefresh = std::exchange(m_sessionsToRefresh, {});
    for (const qint64 id : toList)
        initSession(id);
    // A session read meanwhile (a range shows it, say) keeps what it holds: its shots came from
    // the row the refresh would read.
    for (Session *session : toRefresh) {
        if (session && session->requiresFetchMore())
            refreshSession(session);
    }
}

// A row that cannot be read now (no connection, a failed query) leaves the values to be read
// later; a blob that cannot be decoded gives the session no values, as the loader always did.
bool Storage::loadSessionValues(Session *session, ValuesBudget *budget)
{
    if (!session || session->storageId == 0)
        return false;
    QSqlDatabase db = database();
    if (!db.isOpen())
        return false;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!run(query, selectSessionValues, {QVariant(qint64(session->storageId))}) ||
        !query.next())
        return false;
    bool ok = false;
    const QHash<QString, QVariant> values =
        deserializeValues(query.value(0).toByteArray(), ok, budget);
    session->_loadValues(values);
    session->_updateCachedValues();
    return ok;
}

bool Storage::sessionFetchMore(Session *session)
{
    if (!session)
        return false;
    if (!session->requiresFetchMore())
        return true;
    // The session may go while a read waits for another program's lock.
    const QPointer<Session> fetching(session);
    const bool fetched = readPatiently([&] {
        if (!fetching)
            return false;
        // The values and every trace in one go: each try needs the file free only once.
        const ReadTransaction reading(database());
        // Whatever an earlier try left is dropped, so that a retry never duplicates traces.
        if (session->hasSegments() || !session->shotList()->isEmpty())
            session->_cleanup();
        // What the values of one session may hold together; an unreadable session values blob
        // leaves the session without values, but fails a document's session.
        ValuesBudget budget;
        bool valuesOk = true;
        if (session->_valuesStored())
            valuesOk = loadSessionValues(session, &budget);
        return !session->_valuesStored() && (valuesOk || !m_untrusted) &&
               fetchSessionContent(session, budget);
    });
    if (!fetching)
        return false;
    if (!fetched) {
        session->_cleanup();
        // Another program's lock is said as such: the session itself may be sound.
        if (m_readRefusedForALock)
            emit error(tr("Unable to load the session of %1 (%2): %3.")
                           .arg(sessionDateText(*session), sessionTargetText(*session),
                                StorageFailure::reason(SQLITE_BUSY)));
        else
            emit error(tr("Unable to load the session of %1 (%2).")
                           .arg(sessionDateText(*session), sessionTargetText(*session)));
        return false;
    }
    session->set_dirty(false);
    session->set_requiresFetchMore(false);
    return true;
}

bool Storage::fetchSessionContent(Session *session, ValuesBudget &budget)
{
    QSqlDatabase db = database();
    if (!db.isOpen())
        return false;
    const int sampleRate = session->sampleRate();
    if (sampleRate == 0 || !isStoredTimer(session->timer()))
        return false;

    SessionContentReader rows(m_connectionName, session->storageId, &budget);
    if (!rows.start())
        return false;
    SessionContentReader::TraceRow row;
    while (!rows.atEnd()) {
        if (!rows.next(row))
            return false;
        Trace *trace = session->appendSegment(row.timer);
        if (!trace)
            return false;
        trace->storageId = row.id;
        if (!session->triggerDataAvailable()) {
            for (const Trace::Sample &sample : qAsConst(row.samples)) {
                if (sample.trigger() >= 0) {
                    session->set_triggerDataAvailable(true);
                    break;
                }
            }
        }
        if (!trace->_loadSamples(row.samples))
            return false;
        trace->set_timerEnter(row.timerEnter);
        trace->_loadValues(row.values);
        for (const SessionContentReader::ShotRow &shotRow : qAsConst(row.shots)) {
            Shot *shot = trace->appendShot(ushort(shotRow.serieIndex), shotRow.offset,
                                           shotRow.missed, shotRow.phase);
            if (!shot)
                return false;
            shot->storageId = shotRow.id;
            shot->_loadValues(shotRow.values);
        }
        trace->_clearDirty();
        if (!trace->readOnly())
            trace->set_readOnly(true);
    }
    return true;
}
