#include "views/traceselection.h"

#include "appservices.h"
#include "records/session.h"
#include "records/shot.h"
#include "records/trace.h"
#include "targets/geometry.h"
#include "targets/targetdescriptor.h"

#include <QEasingCurve>
#include <QTimeLine>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// The longest piece of a segment, in sample steps.
constexpr int maxSegmentSteps = 818;
// Milliseconds between two steps of the replay: one frame of a 60 Hz screen.
constexpr int replayStepInterval = 16;

QColor traceColor(const char *name, const char *fallback)
{
    if (QObject *colors = AppServices::styleColors()) {
        const QVariant value = colors->property(name);
        if (value.canConvert<QColor>())
            return value.value<QColor>();
    }
    return QColor(QLatin1String(fallback));
}

// count * seconds truncated toward zero, kept within what the index arithmetic can hold.
qint64 samplesIn(double count, double seconds)
{
    const double samples = count * seconds;
    if (std::isnan(samples))
        return 0;
    return qint64(std::max(-1e12, std::min(samples, 1e12)));
}

// Milliseconds from sample `from` to sample `to`; no time without a sample rate or a forward
// distance.
int millisecondsBetween(qint64 from, qint64 to, int sampleRate)
{
    if (sampleRate <= 0 || to <= from)
        return 0;
    return int(std::min<qint64>((to - from) * 1000 / sampleRate, INT_MAX));
}

// A raw sample index as an index into the display samples. Without both rates the trace keeps
// its display samples at the raw rate.
qint64 displayIndex(qint64 raw, int sampleRate, int resampleRate)
{
    if (sampleRate <= 0 || resampleRate <= 0)
        return raw;
    return raw * resampleRate / sampleRate;
}

} // namespace

TraceSelection::TraceSelection(QObject *parent)
    : QObject(parent)
{
    m_traceList = new QQmlObjectListModel<TraceSelectionItem>(this);
    m_shotList = new QQmlObjectListModel<TraceSelectionShotItem>(this);
    m_traces = m_traceList;
    m_shots = m_shotList;

    m_rebuildTimer = new QTimer(this);
    m_rebuildTimer->setSingleShot(true);
    m_rebuildTimer->setInterval(0);

    // The replay keeps its own time, apart from Qt's animation framework, where the pages'
    // animations and timers run: a C++ animation that stopped in the same turn of the event loop
    // as a page's timer started (a correction that ends the replay and starts the marker's
    // blinking) made the framework stop its animation driver twice.
    m_replay = new QTimeLine(1, this);
    m_replay->setEasingCurve(QEasingCurve::Linear);
    m_replay->setUpdateInterval(replayStepInterval);

    connect(this, &TraceSelection::selectionPreChanged, this, &TraceSelection::unwatch);
    connect(this, &TraceSelection::selectionChanged, this, &TraceSelection::updateSelection);
    connect(this, &TraceSelection::showTraceChanged, this, &TraceSelection::updateSelection);
    connect(this, &TraceSelection::limitIntervalChanged, this, &TraceSelection::updateSelection);
    connect(this, &TraceSelection::limitSecondsBeforeShotChanged, this,
            &TraceSelection::updateSelection);
    connect(this, &TraceSelection::limitSecondsAfterShotChanged, this,
            &TraceSelection::updateSelection);
    connect(this, &TraceSelection::replayActiveChanged, this, [this] {
        markStatStale();
        emit statChanged();
    });
    if (QObject *colors = AppServices::styleColors()) {
        connect(colors, SIGNAL(traceChanged(QColor)), this, SLOT(updateSelection()));
        connect(colors, SIGNAL(traceBeforeShotChanged(QColor)), this, SLOT(updateSelection()));
        connect(colors, SIGNAL(traceAfterShotChanged(QColor)), this, SLOT(updateSelection()));
    }
    connect(m_rebuildTimer, &QTimer::timeout, this, &TraceSelection::updateSelection);
    connect(m_replay, &QTimeLine::frameChanged, this, [this](int frame) { set_position(frame); });
    connect(m_replay, &QTimeLine::finished, this, [this] { set_replayActive(false); });
}

TraceSelection::~TraceSelection()
{
    m_replay->stop();
}

TraceSelection::Resolved TraceSelection::resolve() const
{
    Resolved resolved;
    QObject *selection = m_selection.data();
    if (auto *trace = qobject_cast<Trace *>(selection)) {
        resolved.trace = trace;
        if (QQmlObjectListModel<Shot> *shots = trace->shotList()) {
            if (!shots->isEmpty())
                resolved.shot = shots->at(shots->count() - 1);
        }
    } else if (auto *shot = qobject_cast<Shot *>(selection)) {
        resolved.shot = shot;
        resolved.trace = shot->trace();
    }
    return resolved;
}

void TraceSelection::updateSelectionLater()
{
    if (!m_rebuildTimer->isActive())
        m_rebuildTimer->start();
}

// Rebuilds follow the records the selection is drawn from. The objects are remembered so that
// a new selection, or a session that got another target, stops the old ones from rebuilding it.
void TraceSelection::watch(Trace *trace)
{
    Session *session = trace->session();
    TargetDescriptor *descriptor = session ? session->targetDescriptor() : nullptr;
    QQmlObjectListModelBase *shots = trace->shots();
    if (m_watchedTrace == trace && m_watchedSession == session &&
        m_watchedDescriptor == descriptor && m_watchedShots == shots)
        return;
    unwatch();
    m_watchedTrace = trace;
    m_watchedSession = session;
    m_watchedDescriptor = descriptor;
    m_watchedShots = shots;
    if (descriptor)
        connect(descriptor, &TargetDescriptor::defaultTraceThicknessChanged, this,
                &TraceSelection::updateSelectionLater);
    if (session) {
        connect(session, &Session::resampleRateChanged, this,
                &TraceSelection::updateSelectionLater);
        connect(session, &Session::controlInterval1SecChanged, this,
                &TraceSelection::updateSelectionLater);
        connect(session, &Session::targetDescriptorChanged, this,
                &TraceSelection::updateSelectionLater);
    }
    connect(trace, &Trace::samplesChanged, this, &TraceSelection::updateSelectionLater);
    if (shots)
        connect(shots, &QQmlObjectListModelBase::countChanged, this,
                &TraceSelection::updateSelectionLater);
}

void TraceSelection::unwatch()
{
    // Only the rebuild connections: a selected trace also reports its destruction to us.
    if (TargetDescriptor *descriptor = m_watchedDescriptor.data())
        disconnect(descriptor, &TargetDescriptor::defaultTraceThicknessChanged, this,
                   &TraceSelection::updateSelectionLater);
    if (Session *session = m_watchedSession.data()) {
        disconnect(session, &Session::resampleRateChanged, this,
                   &TraceSelection::updateSelectionLater);
        disconnect(session, &Session::controlInterval1SecChanged, this,
                   &TraceSelection::updateSelectionLater);
        disconnect(session, &Session::targetDescriptorChanged, this,
                   &TraceSelection::updateSelectionLater);
    }
    if (Trace *trace = m_watchedTrace.data())
        disconnect(trace, &Trace::samplesChanged, this, &TraceSelection::updateSelectionLater);
    if (QQmlObjectListModelBase *shots = m_watchedShots.data())
        disconnect(shots, &QQmlObjectListModelBase::countChanged, this,
                   &TraceSelection::updateSelectionLater);
    m_watchedTrace = nullptr;
    m_watchedSession = nullptr;
    m_watchedDescriptor = nullptr;
    m_watchedShots = nullptr;
}

void TraceSelection::clear()
{
    resetView();
    m_traceList->clear();
    m_shotList->clear();
    m_shownSegments.clear();
    m_shownTrace = nullptr;
}

// Everything clear() does but emptying the lists, which a rebuild brings to their new content.
void TraceSelection::resetView()
{
    m_replay->stop();
    set_replayAllowed(false);
    set_replayActive(false);
    set_replayPaused(false);
    set_startPosition(-1);
    set_endPosition(-1);
    m_position = -1;
    emit positionChanged(m_position);
    markStatStale();
    emit statChanged();
    set_duration(0);
    set_durationToEnd(0);
    set_aimingPoint(QPointF(qQNaN(), qQNaN()));
    set_angle(qQNaN());
}

void TraceSelection::updateSelection()
{
    m_rebuildTimer->stop();
    const Resolved resolved = resolve();
    Trace *trace = resolved.trace;
    Shot *shot = resolved.shot;
    if (!trace) {
        unwatch();
        clear();
        return;
    }
    Session *session = trace->session();
    const int sampleRate = session ? session->sampleRate() : 0;
    resetView();
    watch(trace);

    // The shown range.
    const QVector<Trace::Sample> &samples = trace->samples();
    const qint64 last = qint64(samples.size()) - 1;
    qint64 start = 0;
    qint64 end = last;
    if (m_limitInterval) {
        const qint64 before = qint64(sampleRate) * m_limitSecondsBeforeShot;
        if (shot) {
            const qint64 offset = shot->offset();
            start = std::max<qint64>(0, offset - before);
            end = std::min(offset + qint64(sampleRate) * m_limitSecondsAfterShot, last);
        } else {
            start = std::max<qint64>(0, last - before);
        }
    }
    set_startPosition(int(start));
    set_endPosition(int(end));

    m_position = m_endPosition;
    emit positionChanged(m_position);
    markStatStale();
    emit statChanged();

    set_duration(millisecondsBetween(start, end, sampleRate));
    set_durationToEnd(millisecondsBetween(m_position, end, sampleRate));

    if (end < 0) {
        set_aimingPoint(QPointF(qQNaN(), qQNaN()));
        set_angle(qQNaN());
    } else {
        const Trace::Sample &sample = samples.at(int(end));
        set_aimingPoint(sample.point());
        set_angle(double(sample.angle()));
    }

    QVector<Segment> segments;
    if (m_showTrace) {
        const QColor plain = traceColor("trace", "#00ff00");
        if (shot) {
            const qint64 offset = shot->offset();
            const qint64 window =
                samplesIn(sampleRate, session ? session->controlInterval1Sec() : 0.0);
            const qint64 controlStart = std::max(start, offset - window);
            const qint64 afterEnd = std::min(end, offset + sampleRate);
            appendTraceSegment(segments, int(start), int(controlStart), plain);
            appendTraceSegment(segments, int(controlStart), int(std::max(offset, start)),
                               traceColor("traceBeforeShot", "#ffff00"));
            appendTraceSegment(segments, int(offset), int(afterEnd),
                               traceColor("traceAfterShot", "#ff0000"));
            appendTraceSegment(segments, int(afterEnd), int(end), plain);
        } else {
            appendTraceSegment(segments, int(start), int(end), plain);
        }
    }
    // Without a target the segments take the thinnest pen (the trace item's minimum).
    const TargetDescriptor *descriptor = session ? session->targetDescriptor() : nullptr;
    showSegments(trace, descriptor ? descriptor->defaultTraceThickness() : 0.0, segments);
    showShots(trace);

    set_replayAllowed(shot != nullptr);
}

void TraceSelection::appendTraceSegment(QVector<Segment> &segments, int from, int to,
                                        const QColor &color)
{
    if (from < to)
        segments.append(Segment{from, to, color});
}

namespace {

// A segment is shown in pieces of at most maxSegmentSteps steps, each reaching one sample into
// the next piece so that the drawn line has no gap; the last piece ends exactly at its end.
int pieceCount(int from, int to)
{
    return (to - from + maxSegmentSteps - 1) / maxSegmentSteps;
}

} // namespace

// The segment items are kept and changed in place rather than made again: the trace items that
// draw them then keep their geometry where nothing changed and extend it where a segment only
// grew (a live trace), and the pages make no new items. The list ends up as a fresh one would.
void TraceSelection::showSegments(Trace *trace, double penWidth, const QVector<Segment> &segments)
{
    // The pieces before the first segment that changed still show what they should, and so do
    // those of a segment that kept its start and colour, up to its last piece. A live trace thus
    // touches its last piece only, however long it is.
    int unchanged = 0;
    if (m_shownTrace == trace && equal<double>(m_shownPenWidth, penWidth) && !m_positionMoved) {
        for (int i = 0; i < segments.size() && i < m_shownSegments.size(); ++i) {
            const Segment &now = segments.at(i);
            const Segment &was = m_shownSegments.at(i);
            const int count = pieceCount(now.from, now.to);
            if (now.from == was.from && now.to == was.to && now.color == was.color) {
                unchanged += count;
                continue;
            }
            if (now.from == was.from && now.color == was.color)
                unchanged += std::min(count, pieceCount(was.from, was.to)) - 1;
            break;
        }
    }
    m_shownSegments = segments;
    m_shownTrace = trace;
    m_shownPenWidth = penWidth;
    m_positionMoved = false;

    int total = 0;
    for (const Segment &segment : segments)
        total += pieceCount(segment.from, segment.to);
    while (m_traceList->count() > total)
        m_traceList->remove(m_traceList->count() - 1);
    unchanged = std::min(unchanged, m_traceList->count());

    QList<TraceSelectionItem *> added;
    int index = 0;
    for (const Segment &segment : segments) {
        const int count = pieceCount(segment.from, segment.to);
        for (int k = std::max(0, unchanged - index); k < count; ++k) {
            const int first = segment.from + k * maxSegmentSteps;
            const int end = std::min(first + maxSegmentSteps, segment.to);
            const int last = end < segment.to ? end + 1 : end;
            const int row = index + k;
            TraceSelectionItem *item = row < m_traceList->count() ? m_traceList->at(row) : nullptr;
            if (!item) {
                item = new TraceSelectionItem;
                if (row < m_traceList->count()) {
                    m_traceList->remove(row);
                    m_traceList->insert(row, item);
                } else {
                    added.append(item);
                }
            }
            item->set_trace(trace);
            item->set_style(TraceItem::Line);
            item->set_penWidth(penWidth);
            item->set_color(segment.color);
            item->set_firstIndex(first);
            item->set_maxIndex(last);
            item->set_lastIndex(last);
        }
        index += count;
    }
    m_traceList->append(added);
}

// The shot marks, kept in place like the segments.
void TraceSelection::showShots(Trace *trace)
{
    QList<Shot *> shots;
    if (QQmlObjectListModel<Shot> *list = trace->shotList()) {
        for (const QPointer<Shot> &entry : list->items()) {
            if (entry)
                shots.append(entry.data());
        }
    }
    auto describe = [&](TraceSelectionShotItem *mark, Shot *shot) {
        if (mark->shot() != shot) {
            // The setter cuts the former shot's connection to the mark.
            mark->set_shot(shot);
            connect(shot, &Shot::breachChanged, mark, [mark] {
                if (const Shot *s = mark->shot())
                    mark->set_breach(s->breach());
            });
        }
        mark->set_selected(shot == m_selection.data());
        mark->set_visible(true);
        mark->set_breach(shot->breach());
    };
    while (m_shotList->count() > shots.size())
        m_shotList->remove(m_shotList->count() - 1);
    for (int i = 0; i < m_shotList->count(); ++i) {
        TraceSelectionShotItem *mark = m_shotList->at(i);
        if (!mark) {
            mark = new TraceSelectionShotItem;
            m_shotList->remove(i);
            m_shotList->insert(i, mark);
        }
        describe(mark, shots.at(i));
    }
    QList<TraceSelectionShotItem *> added;
    for (int i = m_shotList->count(); i < shots.size(); ++i) {
        auto *mark = new TraceSelectionShotItem;
        describe(mark, shots.at(i));
        added.append(mark);
    }
    m_shotList->append(added);
}

bool TraceSelection::set_position(int value)
{
    if (value < m_startPosition || value > m_endPosition || value == m_position)
        return false;
    m_position = value;
    emit positionChanged(m_position);
    markStatStale();
    emit statChanged();

    for (const QPointer<TraceSelectionItem> &item : m_traceList->items()) {
        if (item)
            item->setPosition(value);
    }
    // The next rebuild puts every item back at its end.
    m_positionMoved = true;
    for (const QPointer<TraceSelectionShotItem> &mark : m_shotList->items()) {
        if (mark)
            mark->setPosition(value);
    }

    // Only a selected shot follows the position with its aiming point and time.
    auto *shot = qobject_cast<Shot *>(m_selection.data());
    Trace *trace = shot ? shot->trace() : nullptr;
    if (!trace)
        return true;
    const Session *session = trace->session();
    const int sampleRate = session ? session->sampleRate() : 0;
    const int resampleRate = session ? session->resampleRate() : 0;
    set_durationToEnd(millisecondsBetween(value, m_endPosition, sampleRate));

    // The samples may have shrunk since the last rebuild (which is still to come).
    const QVector<Trace::Sample> &samples = trace->samples();
    const QVector<QPointF> &display = trace->displayPoints();
    const qint64 d = displayIndex(value, sampleRate, resampleRate);
    if (d < display.size())
        set_aimingPoint(display.at(int(d)));
    else if (value < samples.size())
        set_aimingPoint(samples.at(value).point());
    if (value < samples.size())
        set_angle(double(samples.at(value).angle()));

    // Without a sample rate the samples have no time.
    const double seconds =
        sampleRate > 0 ? double(value - int(shot->offset())) / double(sampleRate) : 0.0;
    set_shotPositionString(getPositionString(seconds));
    return true;
}

QString TraceSelection::getPositionString(double sec) const
{
    return tr("%1 sec").arg(sec, 0, 'f', 3);
}

int TraceSelection::replayTime(qint64 ms) const
{
    // A speed below 1 % would divide by zero or run backwards: it plays at 1 %.
    const qint64 speed = std::max(1, m_replaySpeed);
    return int(std::min<qint64>(std::max<qint64>(0, ms) * 100 / speed, INT_MAX));
}

void TraceSelection::runReplay(int from, int ms)
{
    m_replay->stop();
    set_position(from);
    // A time line cannot run for no time: the replay is over at once.
    if (ms <= 0) {
        set_position(m_endPosition);
        set_replayActive(false);
        return;
    }
    m_replay->setFrameRange(from, m_endPosition);
    m_replay->setDuration(ms);
    m_replay->start();
}

void TraceSelection::startReplay()
{
    set_replayActive(true);
    set_replayPaused(false);
    runReplay(m_startPosition, replayTime(m_duration));
}

void TraceSelection::pauseReplay()
{
    if (!m_replayActive)
        return;
    m_replay->stop();
    set_replayPaused(true);
}

void TraceSelection::resumeReplay()
{
    if (!m_replayActive || !m_replayPaused)
        return;
    set_replayPaused(false);
    // The time left from the position itself: durationToEnd only follows a selected shot, and a
    // selected trace would otherwise jump to its end.
    const Resolved resolved = resolve();
    const Session *session = resolved.trace ? resolved.trace->session() : nullptr;
    runReplay(m_position, replayTime(millisecondsBetween(m_position, m_endPosition,
                                                         session ? session->sampleRate() : 0)));
}

void TraceSelection::toggleReplay()
{
    if (!m_replayActive)
        startReplay();
    else if (m_replayPaused)
        resumeReplay();
    else
        pauseReplay();
}

void TraceSelection::stopReplay()
{
    m_replay->stop();
    set_position(m_endPosition);
    set_replayActive(false);
    set_replayPaused(false);
}

void TraceSelection::markStatStale()
{
    m_statStale = true;
    m_circleStale = true;
}

bool TraceSelection::statWindow(const QVector<QPointF> **display, int *from, int *to) const
{
    if (!m_showTrace)
        return false;
    const Resolved resolved = resolve();
    Trace *trace = resolved.trace;
    if (!trace)
        return false;
    const qint64 reference =
        m_replayActive ? m_position : (resolved.shot ? resolved.shot->offset() : m_position);
    if (reference < 0)
        return false;
    const Session *session = trace->session();
    const int sampleRate = session ? session->sampleRate() : 0;
    const int resampleRate = session ? session->resampleRate() : 0;
    const QVector<QPointF> &points = trace->displayPoints();
    const qint64 count = points.size();
    const qint64 window = samplesIn(resampleRate, session ? session->controlInterval1Sec() : 0.0);
    const qint64 a = std::min(displayIndex(reference, sampleRate, resampleRate), count - 1);
    const qint64 d = std::max<qint64>(0, a - window);
    // A window of no steps (also a negative control interval) has no statistics.
    if (d >= a || d >= count)
        return false;
    *display = &points;
    *from = int(d);
    *to = int(a);
    return true;
}

void TraceSelection::refreshAverageAndBounds() const
{
    m_statStale = false;
    m_averageAimingPoint = QPointF(qQNaN(), qQNaN());
    m_bounds = QRectF(0.0, 0.0, 0.0, 0.0);
    const QVector<QPointF> *display = nullptr;
    int from = 0;
    int to = 0;
    if (!statWindow(&display, &from, &to))
        return;
    double sumX = 0.0;
    double sumY = 0.0;
    double left = display->at(from).x();
    double right = left;
    double top = display->at(from).y();
    double bottom = top;
    for (int i = from; i <= to; ++i) {
        const QPointF &p = display->at(i);
        sumX += p.x();
        sumY += p.y();
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    const double n = to - from + 1;
    m_averageAimingPoint = QPointF(sumX / n, sumY / n);
    m_bounds = QRectF(left, top, right - left, bottom - top);
}

void TraceSelection::refreshCircle() const
{
    m_circleStale = false;
    m_boundsCircle = QRectF(0.0, 0.0, 0.0, 0.0);
    const QVector<QPointF> *display = nullptr;
    int from = 0;
    int to = 0;
    if (!statWindow(&display, &from, &to))
        return;
    QPointF centre;
    double radius = 0.0;
    minCircleAroundPoints(display->mid(from, to - from + 1), centre, radius);
    if (std::isnan(radius))
        return;
    m_boundsCircle = QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
}

QPointF TraceSelection::averageAimingPoint() const
{
    if (m_statStale)
        refreshAverageAndBounds();
    return m_averageAimingPoint;
}

QRectF TraceSelection::bounds() const
{
    if (m_statStale)
        refreshAverageAndBounds();
    return m_bounds;
}

QRectF TraceSelection::boundsCircle() const
{
    if (m_circleStale)
        refreshCircle();
    return m_boundsCircle;
}

#include "moc_traceselection.cpp"
