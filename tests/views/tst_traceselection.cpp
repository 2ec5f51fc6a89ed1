/*
 * Checks how a TraceSelection turns a selected shot or trace into coloured segments, shot marks,
 * aiming statistics and a replay, and how it follows later changes of the records. The helpers
 * build a recording whose sample i lies at a place computed from i, so expected values can be
 * worked out by hand, and turn what the selection holds into text that is compared at once.
 * Selecting an object builds the segments at once, while a change of the records only asks for a
 * rebuild that runs on a later pass of the event loop. Tests of record changes therefore wait,
 * either for the expected state or with passRebuildsAskedFor() when nothing should happen.
 */
#include "records/recordbuilder.h"
#include "views/traceselection.h"

#include <QAbstractItemModel>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTimeLine>
#include <QTimer>

#include <cmath>
#include <memory>
#include <utility>

namespace {

// No test hands these colours to a selection: they have to equal the ones a TraceSelection uses
// when nothing else is configured. If those change, colorName() falls through to the hex name and
// the expected segment texts no longer match.
const QColor plainColor("#00ff00");
const QColor beforeColor("#ffff00");
const QColor afterColor("#ff0000");

// A session at `sampleRate` whose display samples equal the raw ones, on a target whose traces
// are 1.5 mm wide. Sample i lies at (i, 2i) mm with the angle i / 1000.
struct Recording
{
    // Owns the records: the traces and shots handed out below are plain pointers that end with it,
    // so a test that resets the session must not use them afterwards.
    std::unique_ptr<Session> session;
    TargetDescriptor *target = nullptr;

    // The control interval is in seconds: the default 0.5 is 50 samples at 100 samples/s, which is
    // where the yellow 50-100 segment before a shot at sample 100 comes from.
    explicit Recording(int sampleRate, double controlInterval = 0.5)
        : session(recordbuilder::rawSession(sampleRate))
    {
        // The target has to be set while the session is still empty; once it has traces, setting
        // one brings a critical message, which recordChangesRebuild() expects for its replaced
        // target.
        target = new TargetDescriptor(session.get());
        target->set_defaultTraceThickness(1.5);
        session->set_targetDescriptor(target);
        session->set_controlInterval1Sec(controlInterval);
    }

    // A test with several traces gives them different start times, since shown() tells traces
    // apart by timerStart() alone.
    Trace *trace(int samples, qint64 timer = 1000)
    {
        Trace *trace = session->appendSegment(timer);
        append(trace, 0, samples);
        return trace;
    }

    // `from` is the number of samples the trace already has. Any other value breaks the rule that
    // sample i lies at (i, 2i), on which the expected aiming points and averages rest.
    static void append(Trace *trace, int from, int count)
    {
        for (int i = from; i < from + count; ++i)
            trace->appendSample(-1, Trace::Sample(float(i), float(2 * i), float(i) / 1000));
    }
};

// An unexpected colour comes out as its hex name, so that a failed comparison shows which colour
// the segment really had.
QString colorName(const QColor &color)
{
    if (color == plainColor)
        return QStringLiteral("trace");
    if (color == beforeColor)
        return QStringLiteral("before");
    if (color == afterColor)
        return QStringLiteral("after");
    return color.name();
}

// "first-max colour" per segment item.
QString segmentText(const TraceSelection &selection)
{
    // Uses maxIndex, the end of the whole segment, and not lastIndex, which is cut back when the
    // position moves. The text thus describes how the trace is divided, whatever the replay shows
    // of it.
    QStringList parts;
    for (const QPointer<TraceSelectionItem> &item : selection.traceList()->items())
        parts.append(QStringLiteral("%1-%2 %3")
                         .arg(item->firstIndex())
                         .arg(item->maxIndex())
                         .arg(colorName(item->color())));
    return parts.join(QStringLiteral(", "));
}

// lastIndex of every segment item.
QList<int> lastIndices(const TraceSelection &selection)
{
    // A segment lying wholly after the position has -1 here: with the position at 60, the segments
    // 0-50, 50-100, 100-200 and 200-300 give 50, 60, -1, -1.
    QList<int> result;
    for (const QPointer<TraceSelectionItem> &item : selection.traceList()->items())
        result.append(item->lastIndex());
    return result;
}

// NaN is unequal to itself, so comparing with a NaN point would fail even when the result is
// right; both coordinates have to be tested.
bool isNaNPoint(const QPointF &p)
{
    return std::isnan(p.x()) && std::isnan(p.y());
}

// Everything a selection shows: its range, every segment item and every shot mark.
QStringList shown(const TraceSelection &selection)
{
    // Text instead of values lets two selections be compared in one go, with the differing line in
    // the failure message. It also makes undefined breach points comparable, as NaN prints the
    // same on both sides though it never equals itself.
    QStringList lines{QStringLiteral("range %1-%2 at %3")
                          .arg(selection.startPosition())
                          .arg(selection.endPosition())
                          .arg(selection.position())};
    for (const QPointer<TraceSelectionItem> &item : selection.traceList()->items())
        lines.append(QStringLiteral("segment %1-%2 to %3 %4 pen %5 style %6 trace %7")
                         .arg(item->firstIndex())
                         .arg(item->maxIndex())
                         .arg(item->lastIndex())
                         .arg(colorName(item->color()))
                         .arg(item->penWidth())
                         .arg(int(item->style()))
                         .arg(item->trace() ? item->trace()->timerStart() : -1));
    // The marks follow the segments in list order, so two selections match only if their marks
    // agree in order as well as in content. A mark without a shot prints -1.
    for (const QPointer<TraceSelectionShotItem> &mark : selection.shotList()->items())
        lines.append(QStringLiteral("mark at %1 %2 %3 breach %4, %5")
                         .arg(mark->shot() ? int(mark->shot()->offset()) : -1)
                         .arg(mark->selected() ? "selected" : "-")
                         .arg(mark->visible() ? "visible" : "hidden")
                         .arg(mark->breach().x())
                         .arg(mark->breach().y()));
    return lines;
}

// A record change asks for its rebuild with a zero timer, started at once. A zero timer started
// after it fires after it: once this one has fired, the rebuilds asked for so far have run.
bool passRebuildsAskedFor()
{
    // Call this after the change under test: only timers started before the marker are sure to
    // have fired. It serves the tests which show that nothing was rebuilt, where there is no new
    // state to wait for. The result is false if the marker itself does not fire in time.
    QTimer marker;
    marker.setSingleShot(true);
    QSignalSpy fired(&marker, &QTimer::timeout);
    marker.start(0);
    return QTest::qWaitFor([&fired] { return !fired.isEmpty(); });
}

// Gives access to the planned length and the state of a replay without waiting for it to run. The
// time line is looked up among the selection's child objects, and the result is null if there is
// none.
QTimeLine *replayTimeLine(TraceSelection &selection)
{
    return selection.findChild<QTimeLine *>();
}

// The warnings printed while it exists.
class WarningLog
{
public:
    // The new handler takes the place of the old one and does not pass messages on, so nothing is
    // printed while the log exists. Two logs alive together would have to end in reverse order for
    // the right handler to come back.
    WarningLog() { m_previous = qInstallMessageHandler(record); }
    ~WarningLog() { qInstallMessageHandler(m_previous); }
    // Returns the warnings so far and leaves the list empty, so that a second call reports new
    // ones only.
    QStringList take() { return std::exchange(warnings(), {}); }

private:
    // Qt takes a plain function as message handler, without an object to go with it, so the list
    // has to be static. It outlives the log: warnings that were not taken would turn up in the
    // next one.
    static QStringList &warnings()
    {
        static QStringList list;
        return list;
    }
    // Debug and info messages are dropped; warnings, critical and fatal messages are kept.
    static void record(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        if (type != QtDebugMsg && type != QtInfoMsg)
            warnings().append(message);
    }
    QtMessageHandler m_previous = nullptr;
};

} // namespace

// Qt Test runs the private slots as tests and calls a slot ending in _data first to fill the table
// for the slot of the same name. The tests share no fixture. Where a test has both a Recording and
// a TraceSelection, the Recording is declared first, so the selection is destroyed while its
// records still exist.
class TraceSelectionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The range shown and its coloured segments, 818 steps at most per item, at 100 samples/s.
    void segments_data()
    {
        // The columns `before` and `after` are the limits in seconds around the shot and count
        // only when `limit` is set; `start` and `end` are sample indices and `duration` is in
        // milliseconds.
        QTest::addColumn<int>("samples");
        QTest::addColumn<int>("shot"); // offset, -1 for none
        QTest::addColumn<double>("controlInterval");
        QTest::addColumn<bool>("limit");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::addColumn<bool>("showTrace");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("duration");
        QTest::addColumn<QString>("expected");

        // At 100 samples/s the control interval of 0.5 s is 50 samples, so yellow runs from 100 -
        // 50 = 50 to the shot. Red covers the one second after it, 100 to 200. The duration counts
        // steps, not samples: 300 steps of 10 ms are 3000 ms.
        QTest::newRow("shot in the middle")
            << 301 << 100 << 0.5 << false << 60 << 5 << true << 0 << 300 << 3000
            << "0-50 trace, 50-100 before, 100-200 after, 200-300 trace";
        // The yellow window would begin at 30 - 50 = -20 and is cut at sample 0, which leaves no
        // room for a green segment before it.
        QTest::newRow("shot closer to the start than the window")
            << 301 << 30 << 0.5 << false << 60 << 5 << true << 0 << 300 << 3000
            << "0-30 before, 30-130 after, 130-300 trace";
        // Nothing precedes the shot, so neither a green nor a yellow segment is made; segments
        // without length are left out.
        QTest::newRow("shot on the first sample")
            << 301 << 0 << 0.5 << false << 60 << 5 << true << 0 << 300 << 3000
            << "0-100 after, 100-300 trace";
        // Red would reach 250 + 100 = 350 but stops at the last sample, 300, and no green
        // remainder follows.
        QTest::newRow("shot within a second of the end")
            << 301 << 250 << 0.5 << false << 60 << 5 << true << 0 << 300 << 3000
            << "0-200 trace, 200-250 before, 250-300 after";
        // Without a control interval the yellow segment is missing and green reaches the shot; the
        // red second does not depend on that setting.
        QTest::newRow("no control interval")
            << 301 << 100 << 0.0 << false << 60 << 5 << true << 0 << 300 << 3000
            << "0-100 trace, 100-200 after, 200-300 trace";
        QTest::newRow("no shot") << 301 << -1 << 0.5 << false << 60 << 5 << true << 0 << 300 << 3000
                                 << "0-300 trace";
        // Hiding the trace takes away the segments only: the range and the duration stay as they
        // are for the visible trace.
        QTest::newRow("trace hidden")
            << 301 << 100 << 0.5 << false << 60 << 5 << false << 0 << 300 << 3000 << "";
        // The limits reach beyond the recording on both sides: 100 - 6000 is cut to 0 and 100 +
        // 500 to the last sample, 449.
        QTest::newRow("limited, 60 s before and 5 s after")
            << 450 << 100 << 0.5 << true << 60 << 5 << true << 0 << 449 << 4490
            << "0-50 trace, 50-100 before, 100-200 after, 200-449 trace";
        // Two seconds before the shot and one after give 500 - 200 = 300 to 500 + 100 = 600. Red
        // ends exactly at the limit, so no green segment follows it.
        QTest::newRow("limited at both ends")
            << 1000 << 500 << 0.5 << true << 2 << 1 << true << 300 << 600 << 3000
            << "300-450 trace, 450-500 before, 500-600 after";
        // Without a shot the window is counted back from the last sample: 999 - 200 = 799. The
        // seconds after the shot play no part.
        QTest::newRow("limited without a shot")
            << 1000 << -1 << 0.5 << true << 2 << 1 << true << 799 << 999 << 2000 << "799-999 trace";
        // The longest stretch that still fits into a single item; the next row adds one step and
        // needs two.
        QTest::newRow("818 steps: one item")
            << 819 << -1 << 0.5 << false << 60 << 5 << true << 0 << 818 << 8180 << "0-818 trace";
        // When a stretch is split, the next item begins 818 samples after the start of the one
        // before it, which itself runs to 819 past its start. The two share the step 818-819, so
        // the line has no gap where they meet.
        QTest::newRow("819 steps: two items overlapping by one sample")
            << 820 << -1 << 0.5 << false << 60 << 5 << true << 0 << 819 << 8190
            << "0-819 trace, 818-819 trace";
        // The starts advance by 818: 0, 818, 1636. The first two items end at 0 + 819 and 818 +
        // 819 = 1637, and the third takes what is left up to 2000.
        QTest::newRow("2000 steps: three items")
            << 2001 << -1 << 0.5 << false << 60 << 5 << true << 0 << 2000 << 20000
            << "0-819 trace, 818-1637 trace, 1636-2000 trace";
        // The counting starts again at each change of colour. The control interval of 10 s is 1000
        // samples, so green 0-1000 splits at 818, and yellow 1000-2000 splits at 1000 + 818 =
        // 1818.
        QTest::newRow("every colour split on its own")
            << 2500 << 2000 << 10.0 << false << 60 << 5 << true << 0 << 2499 << 24990
            << "0-819 trace, 818-1000 trace, 1000-1819 before, 1818-2000 before, "
               "2000-2100 after, 2100-2499 trace";
        // A single sample has a position but no step to draw a line over: start and end are both 0
        // and there is no segment.
        QTest::newRow("one sample")
            << 1 << -1 << 0.5 << false << 60 << 5 << true << 0 << 0 << 0 << "";
        // An empty trace shows nothing and takes no time (not minus one sample's time).
        QTest::newRow("no samples")
            << 0 << -1 << 0.5 << false << 60 << 5 << true << 0 << -1 << 0 << "";
    }

    void segments()
    {
        QFETCH(int, samples);
        QFETCH(int, shot);
        QFETCH(double, controlInterval);
        QFETCH(bool, limit);
        QFETCH(int, before);
        QFETCH(int, after);
        QFETCH(bool, showTrace);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(int, duration);
        QFETCH(QString, expected);

        // One sample lasts 10 ms at this rate, which is what the durations in the table rest on.
        Recording recording(100, controlInterval);
        Trace *trace = recording.trace(samples);
        QObject *selected = trace;
        if (shot >= 0)
            selected = trace->appendShot(0, shot, false, recordbuilder::notANumber);
        // Guards against appendShot() having returned null, which would otherwise be tested as an
        // empty selection.
        QVERIFY(selected);

        TraceSelection selection;
        // The options come before the selection, so that the segments are built once with all of
        // them in force. Changing them afterwards is covered by rebuildMatchesAFreshSelection().
        selection.set_limitInterval(limit);
        selection.set_limitSecondsBeforeShot(before);
        selection.set_limitSecondsAfterShot(after);
        selection.set_showTrace(showTrace);
        selection.set_selection(selected);

        // Checked without a turn of the event loop in between: set_selection() has to leave the
        // finished state behind.
        QCOMPARE(selection.startPosition(), start);
        QCOMPARE(selection.endPosition(), end);
        // A new selection stands at its end and so shows the whole range, which is why the
        // duration to the end is 0.
        QCOMPARE(selection.position(), end);
        QCOMPARE(selection.duration(), duration);
        QCOMPARE(selection.durationToEnd(), 0);
        QCOMPARE(segmentText(selection), expected);
        // A shot is what makes a replay possible, not the length of the trace or whether the trace
        // is shown.
        QCOMPARE(selection.replayAllowed(), shot >= 0);
        // Passes without a check when there are no items; those rows rely on the empty segment
        // text above.
        for (const QPointer<TraceSelectionItem> &item : selection.traceList()->items()) {
            QCOMPARE(item->trace(), trace);
            QCOMPARE(item->style(), TraceItem::Line);
            QCOMPARE(item->penWidth(), 1.5);
            QCOMPARE(item->lastIndex(), item->maxIndex());
        }
        if (end >= 0) {
            QCOMPARE(selection.aimingPoint(), QPointF(end, 2 * end));
            // The angle is stored as a float, so the expected value takes the same way through
            // float; 0.3 written as a double would differ from it by more than QCOMPARE allows.
            QCOMPARE(selection.angle(), double(float(end) / 1000));
        } else {
            QVERIFY(isNaNPoint(selection.aimingPoint()));
            QVERIFY(std::isnan(selection.angle()));
        }
    }

    // Moving the position shows the segments and marks up to it; a selected shot also moves
    // its aiming point and times, a selected trace does not.
    void position_data()
    {
        QTest::addColumn<bool>("selectShot");
        QTest::newRow("shot selected") << true;
        QTest::newRow("trace selected") << false;
    }

    void position()
    {
        QFETCH(bool, selectShot);
        Recording recording(100);
        Trace *trace = recording.trace(301);
        Shot *shot = trace->appendShot(0, 100, false, recordbuilder::notANumber);
        TraceSelection selection;
        selection.set_selection(selectShot ? static_cast<QObject *>(shot) : trace);
        // The trace has one shot, so its mark is the first in the list. It is there in both rows,
        // but marked as selected only if the shot itself was selected.
        TraceSelectionShotItem *mark = selection.shotList()->at(0);
        QCOMPARE(mark->selected(), selectShot);
        QVERIFY(mark->visible());

        QSignalSpy moved(&selection, &TraceSelection::positionChanged);
        QSignalSpy stat(&selection, &TraceSelection::statChanged);
        // -5 and 301 lie outside the range 0-300, and 300 is already the position. All three are
        // refused without a signal, so a caller can tell from the result whether anything moved.
        for (int outside : {-5, 301, 300})
            QVERIFY(!selection.set_position(outside));
        QCOMPARE(moved.count(), 0);
        QCOMPARE(stat.count(), 0);

        QVERIFY(selection.set_position(150));
        QCOMPARE(moved.count(), 1);
        QCOMPARE(stat.count(), 1);
        // The position 150 lies in the third segment, 100-200, which is cut there. The two before
        // it stay whole and the fourth, which starts at 200, is hidden with -1.
        QCOMPARE(lastIndices(selection), (QList<int>{50, 100, 150, -1}));
        QVERIFY(mark->visible());

        QVERIFY(selection.set_position(60));
        QCOMPARE(lastIndices(selection), (QList<int>{50, 60, -1, -1}));
        // The shot is at sample 100, and its mark disappears as soon as the position is before it.
        QVERIFY(!mark->visible());

        if (selectShot) {
            // Sample 60 lies at (60, 120). From there to the end are 240 steps of 10 ms, or 2400
            // ms, and relative to the shot it is (60 - 100) / 100 = -0.4 s.
            QCOMPARE(selection.aimingPoint(), QPointF(60, 120));
            QCOMPARE(selection.angle(), double(0.06f));
            QCOMPARE(selection.durationToEnd(), 2400);
            QCOMPARE(selection.shotPositionString(), QStringLiteral("-0.400 sec"));
        } else {
            // With the trace selected these values stay at the last sample, 300, although the
            // segments and the mark above have moved; there is no shot to give a time relative to
            // either.
            QCOMPARE(selection.aimingPoint(), QPointF(300, 600));
            QCOMPARE(selection.angle(), double(0.3f));
            QCOMPARE(selection.durationToEnd(), 0);
            QCOMPARE(selection.shotPositionString(), QString());
        }
    }

    void getPositionString_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("expected");
        QTest::newRow("before the shot") << -1.25 << "-1.250 sec";
        QTest::newRow("at the shot") << 0.0 << "0.000 sec";
        QTest::newRow("rounded") << 12.3456 << "12.346 sec";
    }

    // Formats the seconds it is given, with three decimals, and needs no selection for it.
    void getPositionString()
    {
        QFETCH(double, seconds);
        QFETCH(QString, expected);
        TraceSelection selection;
        QCOMPARE(selection.getPositionString(seconds), expected);
    }

    // Aiming statistics over the control interval before the shot (or before the position).
    void statistics_data()
    {
        QTest::addColumn<int>("shot");
        QTest::addColumn<double>("controlInterval");
        QTest::addColumn<bool>("showTrace");
        QTest::addColumn<QPointF>("average");
        QTest::addColumn<QRectF>("bounds");

        // NaN marks the rows in which there is nothing to average; statistics() takes its other
        // branch for them.
        const QPointF none(qQNaN(), qQNaN());
        // The window holds the samples 50 to 100. Their mean is sample 75, at (75, 150), and they
        // span 50 mm in x and, as y is twice the index, 100 mm in y.
        QTest::newRow("half a second before the shot")
            << 100 << 0.5 << true << QPointF(75, 150) << QRectF(50, 100, 50, 100);
        // Only the samples 0 to 20 exist before the shot, so the window is shorter and its mean is
        // sample 10.
        QTest::newRow("window reaching the start")
            << 20 << 0.5 << true << QPointF(10, 20) << QRectF(0, 0, 20, 40);
        // The position takes the place of the missing shot. It stands at the end, 300, so the
        // window is 250 to 300 with its mean at 275.
        QTest::newRow("no shot: before the position")
            << -1 << 0.5 << true << QPointF(275, 550) << QRectF(250, 500, 50, 100);
        QTest::newRow("no control interval") << 100 << 0.0 << true << none << QRectF();
        QTest::newRow("trace hidden") << 100 << 0.5 << false << none << QRectF();
    }

    void statistics()
    {
        QFETCH(int, shot);
        QFETCH(double, controlInterval);
        QFETCH(bool, showTrace);
        QFETCH(QPointF, average);
        QFETCH(QRectF, bounds);
        Recording recording(100, controlInterval);
        Trace *trace = recording.trace(301);
        if (shot >= 0)
            trace->appendShot(0, shot, false, recordbuilder::notANumber);
        TraceSelection selection;
        selection.set_showTrace(showTrace);
        // The trace is selected rather than the shot, so the window is found through the trace's
        // last shot, if it has one.
        selection.set_selection(trace);

        if (std::isnan(average.x())) {
            // Without a window the average is undefined, while the rectangles are empty ones and
            // not NaN.
            QVERIFY(isNaNPoint(selection.averageAimingPoint()));
            QCOMPARE(selection.bounds(), QRectF());
            QCOMPARE(selection.boundsCircle(), QRectF());
            return;
        }
        QCOMPARE(selection.averageAimingPoint(), average);
        QCOMPARE(selection.bounds(), bounds);
        // The window's points lie on one line: the circle spans its two ends.
        const double r = std::hypot(bounds.width(), bounds.height()) / 2;
        // For the first row r is hypot(50, 100) / 2, about 55.9, so the circle is about 111.8 mm
        // wide around (75, 150). The samples are evenly spaced, which is why the average is also
        // the centre. The small tolerance allows for rounding in the circle's calculation.
        const QRectF circle = selection.boundsCircle();
        QVERIFY(std::fabs(circle.center().x() - average.x()) < 1e-6);
        QVERIFY(std::fabs(circle.center().y() - average.y()) < 1e-6);
        QVERIFY(std::fabs(circle.width() - 2 * r) < 1e-6);
    }

    // Start, pause, resume, run out; toggle and stop. The replay starts at a tenth of real time,
    // so that it is still on when the test pauses it however busy the machine, and resumes at 20
    // times real time.
    void replay_data()
    {
        QTest::addColumn<bool>("selectShot");
        QTest::newRow("shot selected") << true;
        QTest::newRow("trace selected") << false;
    }

    void replay()
    {
        QFETCH(bool, selectShot);
        Recording recording(100);
        Trace *trace = recording.trace(301);
        Shot *shot = trace->appendShot(0, 100, false, recordbuilder::notANumber);
        TraceSelection selection;
        selection.set_replaySpeed(10);
        // The speed is set first so that the start below already uses it; it is a percentage of
        // real time.
        selection.set_selection(selectShot ? static_cast<QObject *>(shot) : trace);
        QVERIFY(selection.replayAllowed());
        QTimeLine *timeLine = replayTimeLine(selection);
        QVERIFY(timeLine);

        selection.startReplay();
        QVERIFY(selection.replayActive());
        QVERIFY(!selection.replayPaused());
        QCOMPARE(timeLine->duration(), 30000); // 3 s at 10 %
        // Waiting here runs the event loop, which the time line needs to advance.
        QTRY_VERIFY(selection.position() > 0);

        selection.pauseReplay();
        QVERIFY(selection.replayActive());
        QVERIFY(selection.replayPaused());
        // How far the replay got depends on the machine, so the expectations below are computed
        // from this value and not from a fixed one.
        const int paused = selection.position();
        QVERIFY(paused < 300);
        // Only the time line moves the position, and it stands still.
        QCOMPARE(timeLine->state(), QTimeLine::NotRunning);
        // Gives an update that might still be queued the chance to move the position, which would
        // show in the next check.
        QCoreApplication::processEvents();
        QCOMPARE(selection.position(), paused);
        // While the replay is on, the statistics follow the position.
        if (paused >= 50)
            QCOMPARE(selection.averageAimingPoint(), QPointF(paused - 25, 2 * paused - 50));

        // Resuming continues from the position over the time that is left, at the speed then
        // chosen.
        selection.set_replaySpeed(2000);
        selection.resumeReplay();
        QVERIFY(!selection.replayPaused());
        QVERIFY(selection.replayActive());
        // The steps left, times 10 ms, scaled by the speed of 2000 %: a pause at sample 20 leaves
        // 280 steps, 2800 ms in real time and 140 ms here.
        QCOMPARE(timeLine->duration(), (300 - paused) * 10 * 100 / 2000);
        // A replay that runs out ends by itself and leaves the position on the last sample,
        // without a call to stopReplay().
        QTRY_VERIFY_WITH_TIMEOUT(!selection.replayActive(), 10000);
        QCOMPARE(selection.position(), 300);
        QVERIFY(!selection.replayPaused());

        // Toggle: start, pause, resume; stop puts the position at the end.
        selection.toggleReplay();
        // The position is at the end here, so the toggle has to start afresh; from now on it
        // alternates between pause and resume until the replay is stopped.
        QVERIFY(selection.replayActive() && !selection.replayPaused());
        selection.toggleReplay();
        QVERIFY(selection.replayActive() && selection.replayPaused());
        selection.toggleReplay();
        QVERIFY(selection.replayActive() && !selection.replayPaused());
        selection.stopReplay();
        QVERIFY(!selection.replayActive() && !selection.replayPaused());
        QCOMPARE(selection.position(), 300);

        // Pause and resume do nothing unless a replay is on (and paused).
        selection.resumeReplay();
        // Both calls come after stopReplay(), so neither may bring the replay back or leave it
        // marked as paused.
        selection.pauseReplay();
        QVERIFY(!selection.replayActive() && !selection.replayPaused());

        // New samples rebuild the selection, which ends a running replay.
        selection.set_replaySpeed(10);
        // At 10 % this replay would take 30 s, far longer than the check below waits. If it is
        // over by then, the rebuild ended it and not its own time.
        selection.startReplay();
        Recording::append(trace, 301, 1);
        QTRY_VERIFY(!selection.replayActive());
        // The new sample extends the range by one, and the rebuild puts the position at the new
        // end.
        QCOMPARE(selection.endPosition(), 301);
        QCOMPARE(selection.position(), 301);
    }

    // The pages' timers and animations run on QML's animation timer. A replay that stops in the
    // same turn of the event loop as a page's timer starts (a correction started during the
    // replay starts the marker's blinking) leaves Qt's animations without a complaint.
    void replayStopsAsAPageTimerStarts()
    {
        Recording recording(100);
        Trace *trace = recording.trace(301);
        trace->appendShot(0, 100, false, recordbuilder::notANumber);
        TraceSelection selection;
        selection.set_selection(trace);
        selection.set_replaySpeed(10); // 30 s
        // Has to outlive the timer created from it, so it is declared before it and destroyed
        // after it.
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQml 2.2\nTimer { interval: 20 }", QUrl());
        std::unique_ptr<QObject> timer(component.create());
        QVERIFY2(timer, qPrintable(component.errorString()));
        // The timer is known here only as a QObject, so its signal is named by text and its
        // `running` is set as a property.
        QSignalSpy triggered(timer.get(), SIGNAL(triggered()));
        selection.startReplay();
        // Makes sure that the replay is really moving before it is stopped; otherwise the stop
        // would not meet a running animation.
        QTRY_VERIFY(selection.position() > selection.startPosition());

        // Created only now, so that it records just what the stop and the start cause. No event
        // may be processed between those two calls, or they would no longer fall into the same
        // turn of the event loop.
        WarningLog log;
        selection.stopReplay();
        timer->setProperty("running", true);
        // The timer's trigger comes after everything the stop and the start left queued.
        QVERIFY(triggered.wait(5000));
        QCOMPARE(log.take(), QStringList());
        QCOMPARE(selection.position(), 300);
    }

    // A speed of 0 (or below) would divide by zero or run backwards: the replay runs at 1 %.
    void replaySpeedBelowOnePercent_data()
    {
        QTest::addColumn<int>("speed");
        QTest::newRow("0") << 0;
        QTest::newRow("-50") << -50;
    }

    void replaySpeedBelowOnePercent()
    {
        QFETCH(int, speed);
        Recording recording(100);
        Trace *trace = recording.trace(301);
        Shot *shot = trace->appendShot(0, 100, false, recordbuilder::notANumber);
        TraceSelection selection;
        selection.set_selection(shot);
        selection.set_replaySpeed(speed);
        selection.startReplay();
        QVERIFY(selection.replayActive());
        // 3 s of trace at the lowest speed of 1 % take 3000 * 100 = 300000 ms. The test reads the
        // planned length and stops the replay at once.
        QCOMPARE(replayTimeLine(selection)->duration(), 300000);
        selection.stopReplay();
        QCOMPARE(selection.position(), 300);
    }

    // Which object is selected decides the shot: a shot, a trace's last shot, or nothing.
    void selectionKinds_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("marks"); // one letter per mark: s selected, u not
        QTest::addColumn<bool>("replayAllowed");
        // The selected shot at 100 sets the colours, although the trace has a later shot at 200;
        // both have a mark, and only the first is marked as selected.
        QTest::newRow("first shot")
            << "shot" << 0 << 300 << "0-50 trace, 50-100 before, 100-200 after, 200-300 trace"
            << "su" << true;
        // The last shot, at 200, sets the colours: yellow from 150, and red to the end at 300. No
        // shot was selected itself, so both marks are unselected.
        QTest::newRow("trace: its last shot")
            << "trace" << 0 << 300 << "0-150 trace, 150-200 before, 200-300 after"
            << "uu" << true;
        QTest::newRow("trace without shots") << "bare trace" << 0 << 100 << "0-100 trace"
                                             << "" << false;
        // An object that is neither a shot nor a trace empties the view just as null does: both
        // ends of the range are -1.
        QTest::newRow("a series shows nothing") << "serie" << -1 << -1 << ""
                                                << "" << false;
        QTest::newRow("nothing") << "null" << -1 << -1 << ""
                                 << "" << false;
    }

    void selectionKinds()
    {
        QFETCH(QString, kind);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QString, expected);
        QFETCH(QString, marks);
        QFETCH(bool, replayAllowed);
        Recording recording(100);
        Trace *trace = recording.trace(301);
        Shot *first = trace->appendShot(0, 100, false, recordbuilder::notANumber);
        trace->appendShot(0, 200, false, recordbuilder::notANumber);
        // A later start time keeps this trace apart from the first one, and its 101 samples give
        // it another end, so that remains of the former selection would show.
        Trace *bare = recording.trace(101, 10000);

        QObject *selected = nullptr;
        if (kind == QLatin1String("shot"))
            selected = first;
        else if (kind == QLatin1String("trace"))
            selected = trace;
        else if (kind == QLatin1String("bare trace"))
            selected = bare;
        else if (kind == QLatin1String("serie"))
            selected = recording.session->serieList()->at(0);

        TraceSelection selection;
        // Without it, the rows that expect an empty view would pass on a selection that had never
        // shown anything, and clearing would go untested.
        selection.set_selection(trace); // something shown before
        selection.set_selection(selected);
        QCOMPARE(selection.startPosition(), start);
        QCOMPARE(selection.endPosition(), end);
        QCOMPARE(segmentText(selection), expected);
        // A local text with one letter per mark; within this test it hides the helper function of
        // the same name.
        QString shown;
        for (const QPointer<TraceSelectionShotItem> &mark : selection.shotList()->items())
            shown += mark->selected() ? QLatin1Char('s') : QLatin1Char('u');
        QCOMPARE(shown, marks);
        QCOMPARE(selection.replayAllowed(), replayAllowed);
    }

    void destroyedSelectionEmptiesTheView()
    {
        Recording recording(100);
        Trace *trace = recording.trace(301);
        Shot *shot = trace->appendShot(0, 100, false, recordbuilder::notANumber);
        TraceSelection selection;
        selection.set_selection(shot);
        QCOMPARE(selection.traceList()->count(), 4);
        QSignalSpy changed(&selection, &TraceSelection::selectionChanged);

        // Destroys the trace and the shot along with the session, so `trace`, `shot` and the
        // recording's target must not be used from here on. The selection has to react at once, as
        // no event is processed before the checks.
        recording.session.reset();
        QCOMPARE(selection.selection(), nullptr);
        // Several records go in one sweep, yet the change of selection is reported once.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(selection.traceList()->count(), 0);
        QCOMPARE(selection.shotList()->count(), 0);
        QCOMPARE(selection.startPosition(), -1);
        QCOMPARE(selection.endPosition(), -1);
        QCOMPARE(selection.position(), -1);
        QVERIFY(!selection.replayAllowed());
        QVERIFY(isNaNPoint(selection.aimingPoint()));
    }

    // A live trace: the changes of one pass of the event loop rebuild the selection once.
    void liveTraceGrows()
    {
        Recording recording(100);
        // Starts without samples, as a live trace does; selecting it is allowed and gives the end
        // position -1.
        Trace *trace = recording.trace(0);
        TraceSelection selection;
        selection.set_selection(trace);
        QCOMPARE(selection.endPosition(), -1);

        // Every rebuild moves the position twice: to -1 when clearing, then to the end.
        QSignalSpy moved(&selection, &TraceSelection::positionChanged);
        Recording::append(trace, 0, 150);
        QCOMPARE(selection.endPosition(), -1); // not yet
        QTRY_COMPARE(selection.endPosition(), 149);
        // Two moves mean a single rebuild for the 150 samples; one rebuild per sample would have
        // given 300.
        QCOMPARE(moved.count(), 2);
        QCOMPARE(selection.position(), 149);
        QCOMPARE(selection.aimingPoint(), QPointF(149, 298));
        QVERIFY(!selection.replayAllowed());
        QCOMPARE(segmentText(selection), QStringLiteral("0-149 trace"));

        // The first shot colours the segments around it.
        trace->appendShot(0, 120, false, recordbuilder::notANumber);
        QTRY_VERIFY(selection.replayAllowed());
        // Yellow begins at 120 - 50 = 70, and red would reach 220 but ends at the last sample,
        // 149.
        QCOMPARE(segmentText(selection),
                 QStringLiteral("0-70 trace, 70-120 before, 120-149 after"));
        QCOMPARE(selection.shotList()->count(), 1);
    }

    // A rebuild changes the segment items and shot marks in place rather than making new ones;
    // they end up as a selection made afresh shows them.
    void rebuildMatchesAFreshSelection_data()
    {
        // `initial` names what is selected first and `change` what happens then; both are matched
        // as text in the test, where an unknown change would end up in the last branch, the
        // control interval.
        QTest::addColumn<QString>("initial");
        QTest::addColumn<QString>("change");
        QTest::newRow("next shot") << "shot"
                                   << "next shot";
        QTest::newRow("back to the first shot") << "shot"
                                                << "first shot";
        QTest::newRow("the shot's trace") << "shot"
                                          << "its trace";
        QTest::newRow("a shot of another trace") << "shot"
                                                 << "other shot";
        QTest::newRow("live trace, a sample more") << "trace"
                                                   << "a sample";
        QTest::newRow("live trace, a piece more") << "trace"
                                                  << "a piece";
        QTest::newRow("live trace, its first shot") << "bare trace"
                                                    << "first shot on it";
        QTest::newRow("replay moved, then a sample more") << "shot"
                                                          << "replay and a sample";
        QTest::newRow("interval limited") << "shot"
                                          << "limit";
        QTest::newRow("trace hidden") << "shot"
                                      << "hide";
        QTest::newRow("thicker trace") << "shot"
                                       << "thickness";
        QTest::newRow("shorter control interval") << "shot"
                                                  << "control interval";
    }

    void rebuildMatchesAFreshSelection()
    {
        QFETCH(QString, initial);
        QFETCH(QString, change);
        Recording recording(100);
        // Long enough for the stretches of one colour to be split. With the shot at 1500 there are
        // six items: two green, one yellow, one red and two green; with the shot at 2500 also six,
        // but with other ranges and colours, so kept items have to take over new values.
        Trace *trace = recording.trace(3000);
        QList<Shot *> shots;
        for (int offset : {500, 1500, 2500})
            shots.append(trace->appendShot(0, offset, false, recordbuilder::notANumber));
        // Shorter than the first trace and needing only five items, so a change to its shot has to
        // remove one as well as alter the others.
        Trace *other = recording.trace(1200, 50000);
        Shot *otherShot = other->appendShot(0, 1000, false, recordbuilder::notANumber);
        Trace *bare = recording.trace(2000, 90000);

        // This selection lives through the change, and its reused items are what the test is
        // about.
        TraceSelection kept;
        if (initial == QLatin1String("shot"))
            kept.set_selection(shots.at(1));
        else if (initial == QLatin1String("trace"))
            kept.set_selection(trace);
        else
            kept.set_selection(bare);

        if (change == QLatin1String("next shot")) {
            kept.set_selection(shots.at(2));
        } else if (change == QLatin1String("first shot")) {
            kept.set_selection(shots.at(0));
        } else if (change == QLatin1String("its trace")) {
            kept.set_selection(trace);
        } else if (change == QLatin1String("other shot")) {
            kept.set_selection(otherShot);
        } else if (change == QLatin1String("a sample")) {
            Recording::append(trace, 3000, 1);
        } else if (change == QLatin1String("a piece")) {
            Recording::append(trace, 3000, 900);
        } else if (change == QLatin1String("first shot on it")) {
            bare->appendShot(0, 1900, false, recordbuilder::notANumber);
        } else if (change == QLatin1String("replay and a sample")) {
            // Leaves the segments cut at 700. The rebuild caused by the sample has to undo that,
            // since a fresh selection stands at the end.
            QVERIFY(kept.set_position(700));
            Recording::append(trace, 3000, 1);
        } else if (change == QLatin1String("limit")) {
            // The range becomes 1500 - 300 = 1200 to 1500 + 200 = 1700.
            kept.set_limitSecondsBeforeShot(3);
            kept.set_limitSecondsAfterShot(2);
            kept.set_limitInterval(true);
        } else if (change == QLatin1String("hide")) {
            kept.set_showTrace(false);
        } else if (change == QLatin1String("thickness")) {
            recording.target->set_defaultTraceThickness(3.0);
        } else {
            recording.session->set_controlInterval1Sec(0.2);
        }
        // Selecting another object acts at once, while changes of the records wait for their
        // timer; running the pass for all rows covers both.
        QVERIFY(passRebuildsAskedFor());

        TraceSelection fresh;
        // Copies the options that the rows may have changed. An option added to a row has to be
        // added here too, or the two selections would differ for that reason alone.
        fresh.set_showTrace(kept.showTrace());
        fresh.set_limitSecondsBeforeShot(kept.limitSecondsBeforeShot());
        fresh.set_limitSecondsAfterShot(kept.limitSecondsAfterShot());
        fresh.set_limitInterval(kept.limitInterval());
        fresh.set_selection(kept.selection());
        QCOMPARE(shown(kept), shown(fresh));
    }

    // A live trace's rebuild tells the pages of a change of its last segment item only, and of
    // the item it adds when the last one is full: the others keep what they draw.
    void liveTraceChangesItsLastItemOnly()
    {
        Recording recording(100);
        // 1999 steps give the items 0-819, 818-1637 and 1636-1999, the last of which still has
        // room.
        Trace *trace = recording.trace(2000);
        TraceSelection selection;
        selection.set_selection(trace);
        QCOMPARE(selection.traceList()->count(), 3);
        // The base class is used for its signals, which are what the views listen to.
        QAbstractItemModel *model = selection.traceList();
        QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
        QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(model, &QAbstractItemModel::rowsAboutToBeRemoved);
        // Collects the first row of each change reported since the last call and then forgets
        // them, so that the two steps below are judged separately. A set is enough, as one row may
        // be reported for several properties.
        auto changedRows = [&] {
            QSet<int> rows;
            for (const QList<QVariant> &signal : qAsConst(changed))
                rows.insert(signal.at(0).toModelIndex().row());
            changed.clear();
            return rows;
        };

        Recording::append(trace, 2000, 1);
        QTRY_COMPARE(selection.endPosition(), 2000);
        // Only the third item grows, from 1999 to 2000; the first two are not reported at all.
        QCOMPARE(changedRows(), QSet<int>{2});

        Recording::append(trace, 2001, 500);
        QTRY_COMPARE(selection.endPosition(), 2500);
        // The third item is filled up to 1636 + 819 = 2455, and the rest goes into a new item
        // starting at 2454.
        QCOMPARE(changedRows(), QSet<int>{2});
        QCOMPARE(inserted.count(), 1);
        // The second argument of rowsInserted is the first new row: the item is added at the end
        // and does not push others along.
        QCOMPARE(inserted.at(0).at(1).toInt(), 3);
        // Counts both steps: a rebuild that cleared the list and filled it again would show the
        // same segments but fail here.
        QCOMPARE(removed.count(), 0);
        QCOMPARE(segmentText(selection),
                 QStringLiteral("0-819 trace, 818-1637 trace, 1636-2455 trace, 2454-2500 trace"));
    }

    // Changes of the records the segments depend on rebuild the selection on the next pass.
    void recordChangesRebuild_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<double>("penWidth");
        const QString usual =
            QStringLiteral("0-50 trace, 50-100 before, 100-200 after, 200-300 trace");
        QTest::newRow("trace thickness") << "thickness" << usual << 3.0;
        // 0.1 s are 10 samples, so yellow shrinks to 90-100 and the green before it grows to 90;
        // the pen is unchanged.
        QTest::newRow("control interval")
            << "control interval"
            << "0-90 trace, 90-100 before, 100-200 after, 200-300 trace" << 1.5;
        QTest::newRow("another target") << "target" << usual << 4.0;
        // The width comes from the target, so without one it is 0, while the segments stay.
        QTest::newRow("no target: the thinnest pen") << "no target" << usual << 0.0;
    }

    void recordChangesRebuild()
    {
        QFETCH(QString, change);
        QFETCH(QString, expected);
        QFETCH(double, penWidth);
        Recording recording(100);
        Trace *trace = recording.trace(301);
        Shot *shot = trace->appendShot(0, 100, false, recordbuilder::notANumber);
        TraceSelection selection;
        selection.set_selection(shot);

        if (change == QLatin1String("thickness")) {
            recording.target->set_defaultTraceThickness(3.0);
        } else if (change == QLatin1String("control interval")) {
            recording.session->set_controlInterval1Sec(0.1);
        } else if (change == QLatin1String("target")) {
            auto *other = new TargetDescriptor(recording.session.get());
            other->set_defaultTraceThickness(4.0);
            // Qt Test fails the test if this message does not come. The new target takes effect
            // all the same, which its width of 4.0 shows.
            QTest::ignoreMessage(
                QtCriticalMsg, "Changing targetDescriptor is not allowed if session is not empty!");
            recording.session->set_targetDescriptor(other);
        } else {
            recording.session->set_targetDescriptor(nullptr);
        }
        // Both are needed: where the segments stay the same only the width shows the rebuild, and
        // for the control interval only the segments do. The text is compared first, so at(0) is
        // not reached with an empty list.
        QTRY_VERIFY(segmentText(selection) == expected &&
                    selection.traceList()->at(0)->penWidth() == penWidth);

        // The former target no longer rebuilds the selection.
        if (change == QLatin1String("target")) {
            // A rebuild moves the position and would be counted here, whatever width it led to.
            QSignalSpy rebuilt(&selection, &TraceSelection::positionChanged);
            recording.target->set_defaultTraceThickness(7.0);
            QVERIFY(passRebuildsAskedFor());
            QCOMPARE(rebuilt.count(), 0);
        }
    }

    // Once another object is selected, the former one's trace no longer rebuilds the selection
    // (which would end the replay of the new one).
    void formerTraceIsLeftAlone()
    {
        Recording recording(100);
        Trace *former = recording.trace(301);
        Shot *formerShot = former->appendShot(0, 100, false, recordbuilder::notANumber);
        Trace *current = recording.trace(301, 10000);
        current->appendShot(0, 100, false, recordbuilder::notANumber);

        TraceSelection selection;
        // Selected first so that the selection has followed this trace; the next line has to end
        // that.
        selection.set_selection(formerShot);
        selection.set_selection(current);
        selection.set_replaySpeed(10); // 30 s
        selection.startReplay();
        // Samples and a shot are two different changes of the former trace, and neither may reach
        // the selection any more.
        Recording::append(former, 301, 5);
        former->appendShot(0, 302, false, recordbuilder::notANumber);
        QVERIFY(passRebuildsAskedFor());
        // A rebuild would have ended the replay, which takes 30 s and so cannot have run out by
        // itself.
        QVERIFY(selection.replayActive());
        QCOMPARE(selection.endPosition(), 300);

        // The counterpart: the same kind of change on the current trace does rebuild, so the
        // silence above is not due to rebuilds being lost altogether.
        Recording::append(current, 301, 1);
        QTRY_VERIFY(!selection.replayActive());
        QCOMPARE(selection.endPosition(), 301);
    }

    // Without a sample rate the samples have no time: durations are 0 and nothing divides by
    // zero; positions and display samples still line up.
    void noSampleRate()
    {
        Recording recording(0);
        // Both rates are 0 here, that of the recording and that of the display samples.
        recording.session->set_resampleRate(0);
        Trace *trace = recording.trace(301);
        Shot *shot = trace->appendShot(0, 100, false, recordbuilder::notANumber);
        QVERIFY(shot);
        TraceSelection selection;
        selection.set_selection(shot);
        QCOMPARE(selection.endPosition(), 300);
        QCOMPARE(selection.duration(), 0);
        // With no rate a second amounts to no samples, so the yellow and red segments vanish. The
        // trace is still divided at the shot, into two green segments.
        QCOMPARE(segmentText(selection), QStringLiteral("0-100 trace, 100-300 trace"));

        QVERIFY(selection.set_position(60));
        // Finding the sample works by index and needs no rate; only what is measured in time comes
        // out as 0.
        QCOMPARE(selection.aimingPoint(), QPointF(60, 120));
        QCOMPARE(selection.durationToEnd(), 0);
        QCOMPARE(selection.shotPositionString(), QStringLiteral("0.000 sec"));
        // The control interval covers no samples, so there is nothing to average.
        QVERIFY(isNaNPoint(selection.averageAimingPoint()));

        // A replay of no time runs straight to the end.
        selection.startReplay();
        // The replay ends through the event loop, not necessarily within startReplay(), hence the
        // wait.
        QTRY_VERIFY(!selection.replayActive());
        QCOMPARE(selection.position(), 300);
    }
};

// Creates the application object, without which the timers and the event loop used above would not
// run, and then runs the test slots.
QTEST_MAIN(TraceSelectionTest)
#include "tst_traceselection.moc"
