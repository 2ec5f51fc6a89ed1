// Storage: deleting sessions, shooters and everything, and releasing the records when the storage
// goes. Every deletion is one transaction; a record leaves its list only once its rows are gone.

#include "storage/storage.h"

#include "records/session.h"
#include "records/shooter.h"

#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

const QString findSession = QStringLiteral("SELECT session_id FROM sessions WHERE uuid=?;");
const QString sessionsOfShooter =
    QStringLiteral("SELECT session_id FROM sessions WHERE person_id=?;");
const QString tracesOfSession = QStringLiteral("SELECT trace_id FROM traces WHERE session_id=?;");
const QString deleteShots = QStringLiteral("DELETE FROM shots WHERE trace_id=?;");
const QString deleteTraces = QStringLiteral("DELETE FROM traces WHERE session_id=?;");
const QString deleteSessionRow = QStringLiteral("DELETE FROM sessions WHERE session_id=?;");
const QString deletePerson = QStringLiteral("DELETE FROM persons WHERE person_id=?;");

} // namespace

// The shots and traces of one session, inside the caller's transaction.
bool Storage::purgeSessionContent(QSqlDatabase &db, qint64 sessionId)
{
    const QVariant id{quint32(sessionId)};
    QList<quint32> traceIds;
    if (!selectIds(db, tracesOfSession, id, traceIds))
        return false;
    QSqlQuery query(db);
    for (const quint32 traceId : qAsConst(traceIds)) {
        if (!run(query, deleteShots, {QVariant(traceId)}))
            return false;
    }
    return run(query, deleteTraces, {id});
}

// The shots, traces and row of one session, inside the caller's transaction.
bool Storage::purgeSession(QSqlDatabase &db, qint64 sessionId)
{
    if (!purgeSessionContent(db, sessionId))
        return false;
    QSqlQuery query(db);
    return run(query, deleteSessionRow, {QVariant(quint32(sessionId))});
}

bool Storage::deleteSession(const QString &uuid)
{
    return runTransaction([&](QSqlDatabase &db) {
        // The column is unique: at most one row.
        QList<quint32> sessionIds;
        return selectIds(db, findSession, QVariant(uuid), sessionIds) && !sessionIds.isEmpty() &&
               sessionIds.last() != 0 && purgeSession(db, sessionIds.last());
    });
}

void Storage::holdSession(QObject *holder, Session *session)
{
    if (!holder)
        return;
    if (!session) {
        m_sessionHolds.remove(holder);
        return;
    }
    if (!m_sessionHolds.contains(holder))
        connect(holder, &QObject::destroyed, this,
                [this, holder] { m_sessionHolds.remove(holder); });
    m_sessionHolds.insert(holder, session);
}

bool Storage::isSessionHeld(const Session *session) const
{
    if (!session)
        return false;
    for (const QPointer<Session> &held : m_sessionHolds) {
        if (held == session)
            return true;
    }
    return false;
}

bool Storage::isShooterHeld(const Shooter *shooter) const
{
    if (!shooter)
        return false;
    for (const QPointer<Session> &held : m_sessionHolds) {
        if (held && held->shooter() == shooter)
            return true;
    }
    return false;
}

bool Storage::deleteSession(Session *session)
{
    if (!session || isSessionHeld(session))
        return false;
    const QString uuid = session->uuid();
    // A session that was never written has no rows.
    if (session->storageId != 0 && !deleteSession(uuid))
        return false;
    m_sessionList->remove(session);
    return true;
}

bool Storage::deleteShooter(Shooter *shooter)
{
    if (!shooter || !m_shooterList->contains(shooter) || shooter->storageId() == 0 ||
        isShooterHeld(shooter))
        return false;
    const QVariant personId(qint64(shooter->storageId()));
    const bool deleted = runTransaction([&](QSqlDatabase &db) {
        QList<quint32> sessionIds;
        if (!selectIds(db, sessionsOfShooter, personId, sessionIds))
            return false;
        for (const quint32 sessionId : qAsConst(sessionIds)) {
            if (!purgeSession(db, sessionId))
                return false;
        }
        QSqlQuery query(db);
        return run(query, deletePerson, {personId});
    });
    if (!deleted)
        return false;

    // Sessions of this shooter recorded in memory but never written: the reload keeps unsaved
    // records, so these go by hand.
    QList<Session *> unsaved;
    QList<Session *> stored;
    for (Session *session : m_sessionList->items()) {
        if (session && session->shooter() == shooter && session->storageId == 0 &&
            session->summaryShotCount() != 0)
            unsaved.append(session);
        else if (session && session->shooter() == shooter && session->storageId != 0)
            stored.append(session);
    }
    // A reload that another program's lock holds back comes later: what went goes from the
    // lists now, never shown as if it were there.
    if (!reloadLists()) {
        unsaved += stored;
        m_shooterList->remove(shooter);
    }
    for (Session *session : qAsConst(unsaved))
        m_sessionList->remove(session);
    return true;
}

// Everything but the sessions with shots that a range records or shows, as the deletion job
// spares them: a reset does not take a practice from under the shooter. Those are written first
// and keep their shooters.
void Storage::deleteAll()
{
    listSessionsNow();
    QList<Session *> kept;
    for (const QPointer<Session> &held : qAsConst(m_sessionHolds)) {
        if (held && !held->isEmpty() && m_sessionList->contains(held) && !kept.contains(held))
            kept.append(held);
    }
    QStringList sessionIds;
    QStringList personIds;
    for (Session *session : qAsConst(kept)) {
        if (session->isValid() && !session->requiresFetchMore())
            session->write();
        if (session->storageId != 0)
            sessionIds.append(QString::number(session->storageId));
        if (session->shooter() && session->shooter()->storageId() != 0)
            personIds.append(QString::number(session->shooter()->storageId()));
        emit warning(tr("The session of %1 (%2) is open in a range and was not deleted.")
                         .arg(sessionDateText(*session), sessionTargetText(*session)));
    }
    const QString keptSessions = sessionIds.join(QLatin1Char(','));
    const bool deleted = runPlainTransaction(
        {QStringLiteral("DELETE FROM shots WHERE trace_id IN (SELECT trace_id FROM traces WHERE "
                        "session_id NOT IN (%1));")
             .arg(keptSessions),
         QStringLiteral("DELETE FROM traces WHERE session_id NOT IN (%1);").arg(keptSessions),
         QStringLiteral("DELETE FROM sessions WHERE session_id NOT IN (%1);").arg(keptSessions),
         QStringLiteral("DELETE FROM persons WHERE person_id NOT IN (%1);")
             .arg(personIds.join(QLatin1Char(',')))});
    if (!deleted) {
        emit error(tr("Unable to delete the training records: %1.").arg(writeFailureReport()));
        return;
    }
    // Sessions with shots that never reached the database (their writes failed) go as well;
    // they would otherwise be written again later.
    const QList<QPointer<Session>> sessions = m_sessionList->items();
    for (Session *session : sessions) {
        if (session && session->storageId == 0 && session->summaryShotCount() != 0 &&
            !kept.contains(session) && !isSessionHeld(session))
            m_sessionList->remove(session);
    }
    forgetUnsaved(nullptr);
    if (reloadLists())
        return;
    // What went goes from the lists now; the reload that another program's lock held back
    // comes later.
    for (Session *session : sessions) {
        if (session && session->storageId != 0 && !kept.contains(session))
            m_sessionList->remove(session);
    }
    const QList<QPointer<Shooter>> shooters = m_shooterList->items();
    for (Shooter *shooter : shooters) {
        if (shooter && shooter->storageId() != 0 &&
            !personIds.contains(QString::number(shooter->storageId())))
            m_shooterList->remove(shooter);
    }
}

bool Storage::reloadLists()
{
    if (initShooters() && initSessions())
        return true;
    if (m_readRefusedForALock)
        reloadLater();
    return false;
}

namespace {

// The records a list owns are destroyed now, in list order, before the list is cleared: the
// storage is going, and a deferred deletion would leave each record with an event queued, which
// costs a search of the whole event queue per record when the list then destroys it.
template <typename Record>
void destroyOwnedRecords(QQmlObjectListModel<Record> *list)
{
    const QList<QPointer<Record>> records = list->items();
    for (Record *record : records) {
        if (record && record->parent() == list) {
            // The list hears nothing of it any more: for each signal it would look for its
            // sender among the connections of all its items.
            QObject::disconnect(record, nullptr, list, nullptr);
            delete record;
        }
    }
    list->clear();
}

} // namespace

void Storage::_cleanup()
{
    stopSessionListing();
    const QList<QPointer<Session>> sessions = m_sessionList->items();
    for (Session *session : sessions) {
        if (session && session->isValid() && !session->requiresFetchMore() && session->dirty())
            session->unload();
    }
    // Destroying a session drops its loaded content the way Session::_cleanup does, with its
    // traces and shots destroyed at once as well; a session owned elsewhere is only emptied.
    for (Session *session : sessions) {
        if (session && session->parent() != m_sessionList)
            session->_cleanup();
    }
    destroyOwnedRecords(m_sessionList);
    for (Shooter *shooter : m_shooterList->items()) {
        if (shooter)
            shooter->_cleanup();
    }
    destroyOwnedRecords(m_shooterList);
}
