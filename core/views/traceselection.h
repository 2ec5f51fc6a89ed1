#pragma once

#include "models/qqmlobjectlistmodel.h"
#include "property.h"
#include "views/traceselectionitem.h"
#include "views/traceselectionshotitem.h"

#include <QColor>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QVector>
#include <QtNumeric>

class QTimeLine;
class QTimer;
class Session;
class Shot;
class TargetDescriptor;
class Trace;

// What the range view shows of the selected shot or trace: the trace cut into segments coloured
// before, during and after the control interval, the shot marks, the aiming point and angle at
// the current position, a timed replay of the trace and three statistics of the aiming before
// the shot. A trace selection plays its last shot as the shot.
class TraceSelection : public QObject
{
    Q_OBJECT
    // A Shot or a Trace; anything else shows nothing.
    VK_OBJECT_PROPERTY(QObject, selection)
    VK_PROPERTY(bool, showTrace, true)
    // Show only limitSecondsBeforeShot .. limitSecondsAfterShot around the shot.
    VK_PROPERTY(bool, limitInterval, false)
    VK_PROPERTY(int, limitSecondsBeforeShot, 60)
    VK_PROPERTY(int, limitSecondsAfterShot, 5)
    // Raw sample indices of the shown range; -1 when nothing is shown.
    VK_READONLY_PROPERTY(int, startPosition, 0)
    VK_READONLY_PROPERTY(int, endPosition, 0)
    // Milliseconds.
    VK_READONLY_PROPERTY(int, durationToEnd, 0)
    VK_READONLY_PROPERTY(int, duration, 0)
    // Target millimetres.
    VK_READONLY_PROPERTY(QPointF, aimingPoint, qQNaN(), qQNaN())
    VK_READONLY_PROPERTY(double, angle, qQNaN())
    VK_CONSTANT_PROPERTY(QQmlObjectListModelBase *, traces, nullptr)
    VK_CONSTANT_PROPERTY(QQmlObjectListModelBase *, shots, nullptr)
    // The replay position, a raw sample index; writes outside the shown range are ignored.
    VK_PROPERTY_NOSET(int, position, 0)
    VK_READONLY_PROPERTY(QString, shotPositionString)
    VK_READONLY_PROPERTY(bool, replayAllowed, false)
    VK_READONLY_PROPERTY(bool, replayActive, false)
    VK_READONLY_PROPERTY(bool, replayPaused, false)
    // Percent of real time.
    VK_PROPERTY(int, replaySpeed, 100)
    // Computed when read.
    Q_PROPERTY(QPointF averageAimingPoint READ averageAimingPoint NOTIFY statChanged)
    Q_PROPERTY(QRectF bounds READ bounds NOTIFY statChanged)
    Q_PROPERTY(QRectF boundsCircle READ boundsCircle NOTIFY statChanged)

public:
    explicit TraceSelection(QObject *parent = nullptr);
    ~TraceSelection() override;

    // Typed access to the two lists.
    QQmlObjectListModel<TraceSelectionItem> *traceList() const { return m_traceList; }
    QQmlObjectListModel<TraceSelectionShotItem> *shotList() const { return m_shotList; }

    QPointF averageAimingPoint() const;
    QRectF bounds() const;
    QRectF boundsCircle() const;

    // "-1.250 sec"
    Q_INVOKABLE QString getPositionString(double sec) const;

public Q_SLOTS:
    bool set_position(int value);
    void startReplay();
    void resumeReplay();
    void pauseReplay();
    void stopReplay();
    void toggleReplay();
    void updateSelection();
    // Rebuilds once on the next pass of the event loop, however often it is asked.
    void updateSelectionLater();

Q_SIGNALS:
    void statChanged();

private:
    struct Resolved
    {
        Trace *trace = nullptr;
        Shot *shot = nullptr;
    };
    // One coloured stretch of the shown range, from..to in raw sample indices; it is shown by
    // one segment item per piece of at most 818 steps.
    struct Segment
    {
        int from = 0;
        int to = 0;
        QColor color;
    };
    Resolved resolve() const;
    void clear();
    void resetView();
    void watch(Trace *trace);
    void unwatch();
    // Adds the segment from..to in `color`, unless it is empty.
    static void appendTraceSegment(QVector<Segment> &segments, int from, int to,
                                   const QColor &color);
    void showSegments(Trace *trace, double penWidth, const QVector<Segment> &segments);
    void showShots(Trace *trace);
    void markStatStale();
    // The replay's time for `ms` of recording at the current speed.
    int replayTime(qint64 ms) const;
    // Plays the position from `from` to the end over `ms` milliseconds.
    void runReplay(int from, int ms);
    void refreshAverageAndBounds() const;
    void refreshCircle() const;
    // The display samples d..a that the statistics cover; false when there are none.
    bool statWindow(const QVector<QPointF> **display, int *from, int *to) const;

    QQmlObjectListModel<TraceSelectionItem> *m_traceList = nullptr;
    QQmlObjectListModel<TraceSelectionShotItem> *m_shotList = nullptr;
    QTimer *m_rebuildTimer = nullptr;
    QTimeLine *m_replay = nullptr;

    // The records whose changes rebuild the selection.
    QPointer<Trace> m_watchedTrace;
    QPointer<Session> m_watchedSession;
    QPointer<TargetDescriptor> m_watchedDescriptor;
    QPointer<QQmlObjectListModelBase> m_watchedShots;

    // What the segment items were last given, so that a rebuild passes over those that keep it,
    // and whether the replay has moved their ends since.
    QVector<Segment> m_shownSegments;
    QPointer<Trace> m_shownTrace;
    double m_shownPenWidth = 0.0;
    bool m_positionMoved = false;

    mutable bool m_statStale = true;
    mutable bool m_circleStale = true;
    mutable QPointF m_averageAimingPoint{qQNaN(), qQNaN()};
    mutable QRectF m_bounds{0.0, 0.0, 0.0, 0.0};
    mutable QRectF m_boundsCircle{0.0, 0.0, 0.0, 0.0};
};
