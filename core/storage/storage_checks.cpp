// Storage: check marks of sessions and shooters and the counts the catalogue shows. Only
// sessions with shots take part. A change marks the counts stale and asks for one deferred
// countsChanged; the recount runs when a count is next read. The slices of a listing add their
// sessions to the counts themselves while the counts hold, and the shooters and the store notify
// at most every 100 ms.

#include "storage/storage.h"

#include "records/session.h"
#include "records/shooter.h"

#include <QHash>
#include <QTimer>

#include <utility>

namespace {

bool isCheckable(const Session *session)
{
    return session && session->summaryShotCount() != 0;
}

// A shooter with n checkable sessions, k of them checked (n not 0).
Qt::CheckState shooterCheckState(int n, int k)
{
    return k == 0 ? Qt::Unchecked : n <= k ? Qt::Checked : Qt::PartiallyChecked;
}

Qt::CheckState sessionsCheckStateOf(int checkable, int checked, int checkedShooters, int shooters)
{
    if (checked == 0 && checkedShooters == 0)
        return Qt::Unchecked;
    if (checkable > checked)
        return Qt::PartiallyChecked;
    return checkedShooters >= shooters ? Qt::Checked : Qt::PartiallyChecked;
}

} // namespace

void Storage::_updateCounts()
{
    if (m_listingNow) {
        // A slice that adds its sessions to the counts itself leaves only their notice due.
        if (!m_listingSliceCounted)
            m_listingRecount = true;
        if (!m_listingCountsTimer.isActive())
            m_listingCountsTimer.start();
        return;
    }
    if (m_countsUpdatePending)
        return;
    m_countsUpdatePending = true;
    QTimer::singleShot(0, this, &Storage::_updateCountsDelayed);
}

void Storage::_updateCountsDelayed()
{
    m_countsUpdatePending = false;
    m_listingCountsTimer.stop();
    m_listingRecount = false;
    // Counted here, not at the first read: a read inside a page's binding would have the
    // shooters notify their counts while that binding is still being evaluated.
    _recalcCounts();
    emit countsChanged();
}

void Storage::_listingCountsDue()
{
    if (!m_listingRecount) {
        _applyListedCounts();
        emit countsChanged();
        return;
    }
    m_listingRecount = false;
    _updateCounts();
}

// What a recount would add for sessions just listed, from counts that held before them. The
// shooters take their part with the listing's notice (see _applyListedCounts).
void Storage::_addListedToCounts(const QList<Session *> &listed)
{
    for (Session *session : listed) {
        if (!isCheckable(session))
            continue;
        ++m_checkableSessionCount;
        if (session->checked())
            ++m_checkedSessionCount;
        if (Shooter *shooter = session->shooter()) {
            QPair<int, int> &counts = m_listedToShooters[shooter];
            ++counts.first;
            if (session->checked())
                ++counts.second;
            m_listedCountsPending = true;
        }
    }
}

void Storage::_applyListedCounts() const
{
    if (!m_listedCountsPending)
        return;
    // First, so that the shooters' getters read below do not come back here.
    m_listedCountsPending = false;
    const QHash<Shooter *, QPair<int, int>> added = std::exchange(m_listedToShooters, {});
    int checkedShooters = 0;
    for (Shooter *shooter : m_shooterList->items()) {
        if (!shooter)
            continue;
        const QPair<int, int> more = added.value(shooter);
        const int n = shooter->sessionCount() + more.first;
        const int k = shooter->checkedSessionCount() + more.second;
        if (n != 0)
            shooter->update_checkState(shooterCheckState(n, k));
        if (shooter->checkState() != Qt::Unchecked)
            ++checkedShooters;
        shooter->update_sessionCount(n);
        shooter->update_checkedSessionCount(k);
    }
    m_checkedShooterCount = checkedShooters;
    m_sessionsCheckState = sessionsCheckStateOf(m_checkableSessionCount, m_checkedSessionCount,
                                                checkedShooters, m_shooterList->count());
}

void Storage::_checkRecalcCounts() const
{
    if (m_countsDirty)
        _recalcCounts();
    else
        _applyListedCounts();
}

void Storage::_recalcCounts() const
{
    // First, so that the shooters' getters read during the recount do not recurse. The recount
    // takes in what the slices added.
    m_countsDirty = false;
    m_listedCountsPending = false;
    m_listedToShooters.clear();

    QHash<Shooter *, int> total;
    QHash<Shooter *, int> ticked;
    int checkable = 0;
    int checked = 0;
    for (Session *session : m_sessionList->items()) {
        if (!isCheckable(session))
            continue;
        ++checkable;
        if (session->checked())
            ++checked;
        if (Shooter *shooter = session->shooter()) {
            ++total[shooter];
            if (session->checked())
                ++ticked[shooter];
        }
    }

    int checkedShooters = 0;
    for (Shooter *shooter : m_shooterList->items()) {
        if (!shooter)
            continue;
        const int n = total.value(shooter);
        const int k = ticked.value(shooter);
        // A shooter without checkable sessions keeps the state last set directly.
        if (n != 0)
            shooter->update_checkState(shooterCheckState(n, k));
        if (shooter->checkState() != Qt::Unchecked)
            ++checkedShooters;
        shooter->update_sessionCount(n);
        shooter->update_checkedSessionCount(k);
    }

    m_checkableSessionCount = checkable;
    m_checkedSessionCount = checked;
    m_checkedShooterCount = checkedShooters;
    m_sessionsCheckState =
        sessionsCheckStateOf(checkable, checked, checkedShooters, m_shooterList->count());
}

int Storage::checkableSessionCount() const
{
    _checkRecalcCounts();
    return m_checkableSessionCount;
}

int Storage::checkedSessionCount() const
{
    _checkRecalcCounts();
    return m_checkedSessionCount;
}

int Storage::checkedShooterCount() const
{
    _checkRecalcCounts();
    return m_checkedShooterCount;
}

Qt::CheckState Storage::sessionsCheckState() const
{
    _checkRecalcCounts();
    return m_sessionsCheckState;
}

QList<Session *> Storage::checkedSessions() const
{
    QList<Session *> sessions;
    for (Session *session : m_sessionList->items()) {
        if (isCheckable(session) && session->checked())
            sessions.append(session);
    }
    return sessions;
}

QList<Shooter *> Storage::checkedShooters() const
{
    QList<Shooter *> shooters;
    for (Shooter *shooter : m_shooterList->items()) {
        if (shooter && shooter->checkState() != Qt::Unchecked)
            shooters.append(shooter);
    }
    return shooters;
}

void Storage::setChecked(bool checked)
{
    // The sessions still to be listed come with the mark.
    if (listingSessions()) {
        m_listingMarkAll = int(checked);
        m_listingMarks.clear();
    }
    for (Session *session : m_sessionList->items()) {
        if (isCheckable(session))
            session->set_checked(checked);
    }
    for (Shooter *shooter : m_shooterList->items()) {
        if (shooter)
            shooter->update_checkState(checked ? Qt::Checked : Qt::Unchecked);
    }
    _updateCounts();
}

void Storage::checkShooter(Shooter *shooter, bool checked)
{
    if (!shooter)
        return;
    if (listingSessions())
        m_listingMarks.insert(shooter, checked);
    bool found = false;
    for (Session *session : m_sessionList->items()) {
        if (isCheckable(session) && session->shooter() == shooter) {
            found = true;
            session->set_checked(checked);
        }
    }
    // The sessions' own change signals ask for the recount, which derives the shooter's state.
    if (found)
        return;
    shooter->update_checkState(checked ? Qt::Checked : Qt::Unchecked);
    _updateCounts();
}

void Storage::toggleShooterCheckState(Shooter *shooter)
{
    if (!shooter)
        return;
    checkShooter(shooter, shooter->checkState() != Qt::Checked);
}

void Storage::toggleCheckState()
{
    setChecked(sessionsCheckState() != Qt::Checked);
}
