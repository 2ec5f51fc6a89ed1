/*
 * Adds up the scores, speeds, times and points of a shot list and derives averages from them,
 * lazily: a change marks the values stale and queues one announcement. The getters and the
 * announcement both go through refresh, so whichever comes first does the recount. Computed values
 * and last told values are held apart, so a read between a change and its announcement does not
 * swallow the signal.
 */
#include "records/statshots.h"

#include "equal.h"
#include "records/serie.h"
#include "records/session.h"
#include "records/shot.h"
#include "records/trace.h"

#include <cmath>

StatShots::StatShots(QObject *parent, Session *session, QQmlObjectListModelBase *shots)
    : QObject(parent)
{
    // Connected before the setters run, so that the first session and list are watched by the same
    // path as later ones.
    connect(this, &StatShots::sessionChanged, this, &StatShots::watchSession);
    connect(this, &StatShots::shotsChanged, this, &StatShots::watchShots);
    set_session(session);
    set_shots(shots);
    _recalcSums();
}

StatShots::~StatShots()
{
    // The watched list is emptied along with this object, so it must not be one whose shots are
    // needed afterwards.
    _cleanup();
}

VK_OBJECT_PROPERTY_DEFINE(StatShots, Session, session)

void StatShots::watchSession(Session *session)
{
    if (session)
        connect(session, &Session::controlInterval1SecChanged, this, &StatShots::_recalcSums);
    _recalcSums();
}

void StatShots::watchShots(QQmlObjectListModelBase *shots)
{
    if (shots) {
        connect(shots, &QQmlObjectListModelBase::countChanged, this, &StatShots::_recalcSums);
        connect(shots, &QAbstractItemModel::dataChanged, this, &StatShots::_recalcSums);
    }
    _recalcSums();
}

void StatShots::_recalcSums()
{
    // Set even when an announcement is already queued: a getter may have recounted since then, and
    // this change would otherwise be missed.
    m_stale = true;
    if (m_announcePending)
        return;
    m_announcePending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before announcing, so that a change made by a slot during the signals queues
            // another pass.
            m_announcePending = false;
            announce();
        },
        Qt::QueuedConnection);
}

void StatShots::refresh() const
{
    // Without a session the values stay stale: getters return what was computed last, and the
    // recount happens on the first read once there is a session.
    if (!m_stale || !session())
        return;
    Values v;
    double speedSum = 0.0;
    double speed250msSum = 0.0;
    qint64 aimingTimeSum = 0;
    double xSum = 0.0;
    double ySum = 0.0;
    double distanceSum = 0.0;
    int n = 0;
    if (QQmlObjectListModelBase *list = shots()) {
        const int count = list->count();
        for (int i = 0; i < count; ++i) {
            const Shot *shot = qobject_cast<Shot *>(list->get(i));
            if (!shot)
                continue;
            // Counts every shot, also one without a finite score, so such a shot still weighs in
            // the averages below.
            ++n;
            const double r = shot->result();
            if (std::isfinite(r)) {
                v.result += r;
                // Each shot is truncated before adding, so 10.9 and 9.8 give 20.7 in result but 19
                // here. The limit is there because converting a double outside the range of int is
                // undefined.
                if (std::fabs(r) < 2147483647.0)
                    v.resultInt += int(std::trunc(r));
            }
            // These sums are not filtered: a single NaN speed or distance makes that average NaN
            // for the whole list.
            speedSum += shot->speed();
            speed250msSum += shot->speed250ms();
            aimingTimeSum += shot->aimingTime();
            const QPointF breach = shot->breach();
            xSum += breach.x();
            ySum += breach.y();
            distanceSum += shot->distanceBreachFromAAP();
        }
    }
    // With no shots the defaults stay: NaN for the averages, 0 for the aiming time. The aiming
    // time is divided as an integer, so 2001 ms over 2 shots gives 1000.
    if (n > 0) {
        v.averageSpeed = speedSum / n;
        v.averageSpeed250ms = speed250msSum / n;
        v.averageAimingTimeMs = aimingTimeSum / n;
        v.averageShotPoint = QPointF(xSum / n, ySum / n);
        v.averageDistanceBreachFromAAP = distanceSum / n;
    }
    m_values = v;
    m_stale = false;
}

void StatShots::announce()
{
    refresh();
    // Still stale means there is no session, and then nothing is told.
    if (!m_stale)
        publish(m_values);
}

// Doubles are compared fuzzily; NaN is never equal, so a NaN value is told every time.
void StatShots::publish(const Values &v)
{
    // The told value is stored before its signal goes out, so a nested call does not tell the same
    // number again. Both callers pass m_values itself, so a slot that triggers a recount by
    // reading a getter changes what the later comparisons see.
    if (!equal<double>(m_told.result, v.result)) {
        m_told.result = v.result;
        emit resultChanged(v.result);
    }
    if (m_told.resultInt != v.resultInt) {
        m_told.resultInt = v.resultInt;
        emit resultIntChanged(v.resultInt);
    }
    if (!equal<double>(m_told.averageSpeed, v.averageSpeed)) {
        m_told.averageSpeed = v.averageSpeed;
        emit averageSpeedChanged(v.averageSpeed);
    }
    if (!equal<double>(m_told.averageSpeed250ms, v.averageSpeed250ms)) {
        m_told.averageSpeed250ms = v.averageSpeed250ms;
        emit averageSpeed250msChanged(v.averageSpeed250ms);
    }
    if (m_told.averageAimingTimeMs != v.averageAimingTimeMs) {
        m_told.averageAimingTimeMs = v.averageAimingTimeMs;
        emit averageAimingTimeMsChanged(v.averageAimingTimeMs);
    }
    if (!equal<QPointF>(m_told.averageShotPoint, v.averageShotPoint)) {
        m_told.averageShotPoint = v.averageShotPoint;
        emit averageShotPointChanged(v.averageShotPoint);
    }
    if (!equal<double>(m_told.averageDistanceBreachFromAAP, v.averageDistanceBreachFromAAP)) {
        m_told.averageDistanceBreachFromAAP = v.averageDistanceBreachFromAAP;
        emit averageDistanceBreachFromAAPChanged(v.averageDistanceBreachFromAAP);
    }
}

void StatShots::reset()
{
    m_values = Values();
    // Marks the empty values as current; otherwise the next read would recount the list and undo
    // the reset. They hold until the next _recalcSums.
    m_stale = false;
    publish(m_values);
}

void StatShots::_cleanup()
{
    if (QQmlObjectListModelBase *list = shots())
        list->clear();
}

double StatShots::result() const
{
    refresh();
    return m_values.result;
}

int StatShots::resultInt() const
{
    refresh();
    return m_values.resultInt;
}

double StatShots::averageSpeed() const
{
    refresh();
    return m_values.averageSpeed;
}

double StatShots::averageSpeed250ms() const
{
    refresh();
    return m_values.averageSpeed250ms;
}

qint64 StatShots::averageAimingTimeMs() const
{
    refresh();
    return m_values.averageAimingTimeMs;
}

QPointF StatShots::averageShotPoint() const
{
    refresh();
    return m_values.averageShotPoint;
}

double StatShots::averageDistanceBreachFromAAP() const
{
    refresh();
    return m_values.averageDistanceBreachFromAAP;
}

#include "moc_statshots.cpp"
