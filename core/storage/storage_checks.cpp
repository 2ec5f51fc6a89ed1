// Storage: check marks of sessions and shooters and the counts the catalogue shows. Only
// sessions with shots take part. A change marks the counts stale and asks for one deferred
// countsChanged; the recount runs when a count is next read. The slices of a listing ask for
// one at most every 100 ms.

#include "storage/storage.h"

#include "records/session.h"
#include "records/shooter.h"

#include <QHash>
#include <QTimer>

namespace {

bool isCheckable(const Session *session)
{
    return session && session->summaryShotCount() != 0;
}

} // namespace

void Storage::_updateCounts()
{
    if (m_listingNow) {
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
    // Counted here, not at the first read: a read inside a page's binding would have the
    // shooters notify their counts while that binding is still being evaluated.
    _recalcCounts();
    emit countsChanged();
}

void Storage::_checkRecalcCounts() const
{
    if (m_countsDirty)
        _recalcCounts();
}

void Storage::_recalcCounts() const
{
    // First, so that the shooters' getters read during the recount do not recurse.
    m_countsDirty = false;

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
            shooter->update_checkState(k == 0   ? Qt::Unchecked
                                       : n <= k ? Qt::Checked
                                                : Qt::PartiallyChecked);
        if (shooter->checkState() != Qt::Unchecked)
            ++checkedShooters;
        shooter->update_sessionCount(n);
        shooter->update_checkedSessionCount(k);
    }

    m_checkableSessionCount = checkable;
    m_checkedSessionCount = checked;
    m_checkedShooterCount = checkedShooters;
    if (checked == 0 && checkedShooters == 0)
        m_sessionsCheckState = Qt::Unchecked;
    else if (checkable > checked)
        m_sessionsCheckState = Qt::PartiallyChecked;
    else
        m_sessionsCheckState =
            checkedShooters >= m_shooterList->count() ? Qt::Checked : Qt::PartiallyChecked;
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
