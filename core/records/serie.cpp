/*
 * Groups the shots of one session and finds the traces that belong to them. The const getters
 * create the shot list and the statistics on first access, so the other methods test m_shotList
 * and m_statMade first and do not create them merely to look or to clear. traces() matches by time
 * and by the last shot on each trace, and aimingTime() builds on its result. Neighbours and pulse
 * are looked up through the session.
 */
#include "records/serie.h"

#include "records/session.h"
#include "records/shot.h"
#include "records/trace.h"
#include "targets/geometry.h"

Serie::Serie(Session *session, int indexInSession)
    : QObject(session)
{
    m_indexInSession = indexInSession;
    set_session(session);
}

Serie::~Serie()
{
    _cleanup();
}

VK_OBJECT_PROPERTY_DEFINE(Serie, Session, session)

QQmlObjectListModel<Shot> *Serie::shotList() const
{
    if (!m_shotList)
        m_shotList = new QQmlObjectListModel<Shot>(const_cast<Serie *>(this));
    return m_shotList;
}

// Made quietly on the first read: for its readers it was there from the start.
StatShots *Serie::stat() const
{
    if (!m_statMade) {
        m_statMade = true;
        auto *self = const_cast<Serie *>(this);
        auto *statistics = new StatShots(self, session(), shotList());
        self->m_stat = statistics;
        connect(statistics, &QObject::destroyed, self, [self] { self->statDestroyed(); });
    }
    return m_stat.data();
}

bool Serie::set_stat(StatShots *value)
{
    m_statMade = true;
    return assignStat(value);
}

bool Serie::assignStat(StatShots *value) VK_OBJECT_SETTER_BODY_(StatShots, stat)

void Serie::statDestroyed() VK_OBJECT_DESTROYED_BODY_(stat)

// Computed on every call: the serie and the session's traces grow while a session is recorded.
QList<Trace *> Serie::traces() const
{
    QList<Trace *> result;
    const Session *s = session();
    if (!s || !m_shotList || m_shotList->isEmpty())
        return result;
    const Shot *first = m_shotList->at(0);
    const Shot *last = m_shotList->at(m_shotList->count() - 1);
    if (!first || !last)
        return result;
    // Timers are in milliseconds: shots from 100000 to 160000 search from 95000 to 161000, which
    // takes in the aiming before the first shot.
    const qint64 from = first->timer() - 5000;
    const qint64 to = last->timer() + 1000;
    for (Trace *trace : s->segmentList()->items()) {
        if (!trace || !intersects(from, to, trace->timerStart(), trace->timerEnd()))
            continue;
        const QQmlObjectListModel<Shot> *traceShots = trace->shotList();
        const Shot *lastOnTrace =
            traceShots->isEmpty() ? nullptr : traceShots->at(traceShots->count() - 1);
        // A trace without shots belongs here by time alone. One with shots goes by its last shot,
        // so a trace whose shots span two series counts for the later one only.
        if (traceShots->isEmpty() ||
            (lastOnTrace && lastOnTrace->serie() && lastOnTrace->serieIndex() == m_indexInSession))
            result.append(trace);
    }
    return result;
}

qint64 Serie::aimingTime() const
{
    if (!m_shotList || m_shotList->isEmpty())
        return 0;
    const QList<Trace *> list = traces();
    const Shot *last = m_shotList->at(m_shotList->count() - 1);
    if (list.isEmpty() || !last)
        return 0;
    return last->timer() - list.first()->timerStart();
}

Serie *Serie::previous() const
{
    const Session *s = session();
    return s && m_indexInSession > 0 ? s->serieList()->at(m_indexInSession - 1) : nullptr;
}

Serie *Serie::next() const
{
    const Session *s = session();
    return s ? s->serieList()->at(m_indexInSession + 1) : nullptr;
}

int Serie::findPulseByTimer(qint64 timer) const
{
    const Session *s = session();
    return s ? s->findPulseByTimer(timer) : 0;
}

void Serie::_cleanup()
{
    // Testing the flag first keeps the destructor from building statistics just to clear them;
    // stat() can still be null once they were destroyed or set to null.
    if (m_statMade) {
        if (StatShots *statistics = stat())
            statistics->_cleanup();
    }
    if (m_shotList)
        m_shotList->clear();
}

#include "moc_serie.cpp"
