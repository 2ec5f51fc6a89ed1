/*
 * Derives a shot's time, breach, score and aiming statistics from its trace and the session's
 * settings. The constructor fixes the offset and times; breach, score and statistics are computed
 * when first read and then cached. Each cache of trace data remembers the display generation it
 * came from and whether more samples could still alter it, and traceSamplesChanged uses both to
 * decide what to drop. Getters call observed() first, because change signals go out only after a
 * read.
 */
#include "records/shot.h"

#include "records/recordvalues.h"

#include "equal.h"
#include "records/serie.h"
#include "records/session.h"
#include "records/trace.h"
#include "targets/geometry.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {
const double notANumber = std::numeric_limits<double>::quiet_NaN();
}

Shot::Shot(Trace *trace, int serieIndex, Serie *serie, int offset, bool missed, double phase)
    : QObject(nullptr)
{
    Q_UNUSED(serieIndex)
    m_isMissed = missed;
    m_offset = ushort(offset);
    m_phase = phase;
    // A missed shot shows the breach (0, 0) and no score until the trace's samples change.
    m_breachValid = missed;
    m_resultValid = missed;

    set_trace(trace);
    set_session(trace ? trace->session() : nullptr);
    set_serie(serie);

    Session *s = session();
    const int sr = s ? s->sampleRate() : 0;
    if (trace) {
        // Offset 250 at 120 samples a second lies 250 * 1000 / 120 = 2083 ms after the trace's
        // start, cut to whole milliseconds. Without a sample rate the shot takes the start time
        // itself.
        m_timer = trace->timerStart() + (sr != 0 ? int(m_offset) * 1000 / sr : 0);
        if (m_offset < trace->count())
            m_angle = double(trace->samples().at(m_offset).angle());

        // Aiming counts from the entry time, or from the trace's start when there is none, but no
        // further back than the session's last shot. Entered at 1000, last shot at 9000, this one
        // at 12000: 11000 is cut to 3000. The shot under construction is not in the list yet, so
        // the last entry is another shot.
        const qint64 base = trace->timerEnter() > 0 ? trace->timerEnter() : trace->timerStart();
        qint64 aiming = m_timer - base;
        if (s && !s->shotList()->isEmpty()) {
            const Shot *last = s->shotList()->at(s->shotList()->count() - 1);
            if (last && m_timer - last->timer() < aiming)
                aiming = m_timer - last->timer();
        }
        set_aimingTime(aiming);

        connect(trace, &Trace::samplesChanged, this, &Shot::traceSamplesChanged);
    }
    if (s)
        connect(s, &Session::controlInterval1SecChanged, this, &Shot::controlIntervalChanged);
}

VK_OBJECT_PROPERTY_DEFINE(Shot, Session, session)
VK_OBJECT_PROPERTY_DEFINE(Shot, Serie, serie)
VK_OBJECT_PROPERTY_DEFINE(Shot, Trace, trace)

// Appending samples cannot move a breach or statistics whose display points already exist (the
// display filters are causal), so settled caches keep their values and nobody is told; every
// other change of the samples makes them stale. Observers that have not read since the last
// notice are not told again.
void Shot::traceSamplesChanged()
{
    const Trace *t = trace();
    const quint32 generation = t ? t->displayGeneration() : 0;
    const bool breachKept = m_breachValid && m_breachSettled && m_breachGeneration == generation;
    const bool statKept = m_statValid && m_statSettled && m_statGeneration == generation;
    if (breachKept && statKept)
        return;
    // The score is computed from the breach, so the two are dropped together.
    if (!breachKept) {
        m_breachValid = false;
        m_resultValid = false;
    }
    if (!statKept)
        m_statValid = false;
    if (!m_observed)
        return;
    // Cleared before the signals: a slot that reads a value at once counts as a new observer, and
    // clearing afterwards would lose that read and silence the next change.
    m_observed = false;
    emit statChanged();
    emit breachChanged();
    emit resultChanged();
    emit distanceBreachFromAAPChanged();
}

// Only the statistics depend on the control interval; breach and score keep their caches.
void Shot::controlIntervalChanged()
{
    m_statValid = false;
    emit statChanged();
}

QDateTime Shot::dateTime() const
{
    return QDateTime::fromMSecsSinceEpoch(m_timer);
}

int Shot::serieIndex() const
{
    const Serie *s = serie();
    return s ? s->indexInSession() : -1;
}

int Shot::indexInSerie() const
{
    const Serie *s = serie();
    return s ? s->shotList()->indexOf(const_cast<Shot *>(this)) : -1;
}

int Shot::indexInSession() const
{
    const Session *s = session();
    return s ? s->shotList()->indexOf(const_cast<Shot *>(this)) : -1;
}

// Without a trace or session the cache stays invalid, so a later read tries again. A missed shot
// starts out valid and returns here at once.
void Shot::updateBreach() const
{
    if (m_breachValid)
        return;
    Trace *t = trace();
    const Session *s = session();
    if (!t || !s)
        return;
    bool settled = false;
    m_breach = s->calcBreach(t, m_offset, m_phase, &settled);
    m_breachSettled = settled;
    m_breachGeneration = t->displayGeneration();
    m_breachValid = true;
}

QPointF Shot::breach() const
{
    observed();
    updateBreach();
    return m_breach;
}

double Shot::result() const
{
    observed();
    if (!m_resultValid) {
        const QPointF point = breach();
        const Session *s = session();
        m_result = s ? s->calcBreachScore(point) : notANumber;
        m_resultValid = true;
    }
    return m_result;
}

// Sectors run from 1 to 8, each 45 degrees wide; 0 means no direction. The added eighth of π
// centres a sector on its direction: polar angle 0 becomes 112.5 degrees, 112.5 / 45 = 2.5, sector
// 3.
int Shot::breachDirection() const
{
    observed();
    if (m_isMissed)
        return 0;
    if (equal<double>(result(), 10.9))
        return 0;
    const QPointF point = breach();
    double a = polar_angle(0.0, 0.0, point.x(), point.y()) + M_PI_2 + M_PI / 8.0;
    // A breach without a position has no direction; an angle of exactly 2π is sector 1 again.
    if (!std::isfinite(a))
        return 0;
    if (a >= 2.0 * M_PI)
        a -= 2.0 * M_PI;
    return int(std::trunc(a / (2.0 * M_PI) * 8.0)) + 1;
}

void Shot::updateStatistics() const
{
    if (m_statValid)
        return;
    Trace *t = trace();
    const Session *s = session();
    if (!t || !s)
        return;
    const QVector<QPointF> &points = t->displayPoints();
    const int sr = s->sampleRate();
    const int rr = s->resampleRate();
    const double c = s->controlInterval1Sec();

    Statistics st;
    st.path = st.pathX = st.pathY = st.path250ms = 0.0;
    m_statGeneration = t->displayGeneration();
    // Set before the early return below, so that an empty window also counts as computed until
    // something changes.
    m_statValid = true;

    // The shot's index in the display samples and the control window before it. Without a
    // sample rate or a positive interval there is no window.
    const int a = sr != 0 ? int(qint64(m_offset) * rr / sr) : 0;
    const double window = double(rr) * c;
    // The cap keeps the conversion to int in range for a huge interval.
    const int w = (window > 0.0 && std::isfinite(window)) ? int(std::min(window, 1e9)) : 0;
    // Offset 240 at 120 samples a second is display point 400 at a resample rate of 200. An
    // interval of 1.0 s gives w = 200, so the window runs from point 200 to 400; a shot at point
    // 150 starts at 0.
    const int start = std::max(0, a - w);
    int end = std::max(0, a);
    bool settled = true;
    // The display copy can end before the shot (resampling lags): the window stops at its last
    // point until more samples arrive.
    if (end >= points.size()) {
        end = points.size() - 1;
        settled = false;
    }
    m_statSettled = settled;
    // Also taken without display points, where end is -1. Past this check both indices lie inside
    // the list and at least one step exists, so n below cannot be zero.
    if (start >= end) {
        m_stat = st;
        return;
    }

    const int q = int(std::trunc(rr * 0.25));
    const int s250 = std::max(0, a - q);
    QPointF sum = points.at(start);
    double left = sum.x();
    double top = sum.y();
    double right = left;
    double bottom = top;
    for (int i = start + 1; i <= end; ++i) {
        const QPointF p = points.at(i);
        const QPointF d = p - points.at(i - 1);
        const double length = std::hypot(d.x(), d.y());
        st.path += length;
        st.pathX += std::fabs(d.x());
        st.pathY += std::fabs(d.y());
        // Each step belongs to the point it ends at, so point s250 only opens the last quarter
        // second. With a = 400 and q = 50, steps 351 to 400 count.
        if (i > s250)
            st.path250ms += length;
        sum += p;
        left = std::min(left, p.x());
        top = std::min(top, p.y());
        right = std::max(right, p.x());
        bottom = std::max(bottom, p.y());
    }
    const int n = end - start;
    // A window cut short at either end is scaled up to its full length: with w = 200 and n = 150,
    // a path of 30 counts as 40. This lets perSecond divide by the whole interval.
    const double scale = double(w) / n;
    st.path *= scale;
    st.pathX *= scale;
    st.pathY *= scale;
    // Scaled by its own step count: if the points end at 380 and s250 is 350, 30 steps stand for
    // 50. When they end at or before s250 there is nothing to scale, hence 0.
    st.path250ms = end > s250 ? st.path250ms * q / (end - s250) : 0.0;
    st.averageAimingPoint = sum / n;
    st.bounds = QRectF(left, top, right - left, bottom - top);
    m_stat = st;
}

// A path of 40 over an interval of 2.0 s gives 20. NaN passes through, and an interval that is not
// positive gives 0 instead of a division by zero.
double Shot::perSecond(double sum) const
{
    const Session *s = session();
    const double c = s ? s->controlInterval1Sec() : 1.0;
    if (std::isnan(sum))
        return sum;
    return c > 0.0 ? sum / c : 0.0;
}

double Shot::speed() const
{
    observed();
    updateStatistics();
    return perSecond(m_stat.path);
}

double Shot::speedX() const
{
    observed();
    updateStatistics();
    return perSecond(m_stat.pathX);
}

double Shot::speedY() const
{
    observed();
    updateStatistics();
    return perSecond(m_stat.pathY);
}

double Shot::speed250ms() const
{
    observed();
    updateStatistics();
    return m_stat.path250ms * 4.0;
}

QPointF Shot::averageAimingPoint() const
{
    observed();
    updateStatistics();
    return m_stat.averageAimingPoint;
}

// Depends on both caches, which is why traceSamplesChanged announces it when either one is
// dropped.
double Shot::distanceBreachFromAAP() const
{
    const QPointF point = breach();
    const QPointF d = averageAimingPoint() - point;
    return std::hypot(d.x(), d.y());
}

QRectF Shot::bounds() const
{
    observed();
    updateStatistics();
    return m_stat.bounds;
}

Shot *Shot::previous() const
{
    const Session *s = session();
    if (!s)
        return nullptr;
    const int i = indexInSession();
    return i > 0 ? s->shotList()->at(i - 1) : nullptr;
}

Shot *Shot::next() const
{
    const Session *s = session();
    if (!s)
        return nullptr;
    const int i = indexInSession();
    // The check matters for a shot that is not in the list: its index -1 would otherwise become 0
    // and name the first shot as its successor.
    return i >= 0 ? s->shotList()->at(i + 1) : nullptr;
}

Shot *Shot::previousInSerie() const
{
    const Serie *s = serie();
    if (!s)
        return nullptr;
    const int i = indexInSerie();
    return i > 0 ? s->shotList()->at(i - 1) : nullptr;
}

Shot *Shot::nextInSerie() const
{
    const Serie *s = serie();
    if (!s)
        return nullptr;
    const int i = indexInSerie();
    return i >= 0 ? s->shotList()->at(i + 1) : nullptr;
}

qint64 Shot::timeSincePrevShotOrSerieStart() const
{
    if (const Shot *prev = previousInSerie())
        return m_timer - prev->timer();
    // The first shot of a serie, or one without a serie, answers its aiming time, which the
    // constructor has already limited by the session's preceding shot.
    return m_aimingTime;
}

int Shot::pulse() const
{
    const Serie *s = serie();
    return s ? s->findPulseByTimer(m_timer) : 0;
}

bool Shot::setValue(const QString &key, const QVariant &value)
{
    const RecordValueChange change = setRecordValue(m_values, key, value);
    if (change == RecordValueChange::Changed)
        m_isDirty = true;
    // An unchanged value is a success too, but leaves the dirty mark alone.
    return change != RecordValueChange::Refused;
}

#include "moc_shot.cpp"
