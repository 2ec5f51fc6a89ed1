/*
 * Checks what a shot derives from its trace: time, breach, score, direction and the aiming
 * statistics over the control window before it. A test builds a session, appends a segment of
 * samples and then a shot at an offset into them; many expected numbers follow from simple paths
 * such as the ramp of 1 mm per sample. The later tests change the trace or the control interval
 * after the shot exists. There the reads matter as well as the changes, since a change is told
 * again once the value has been read since the last notice.
 */
#include "recordbuilder.h"

#include "records/serie.h"
#include "records/session.h"
#include "records/shot.h"
#include "records/trace.h"

#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <memory>

using namespace recordbuilder;

namespace {

// x = i mm, y = 5 mm: a horizontal aim moving 1 mm per sample.
QVector<QPointF> ramp(int count)
{
    QVector<QPointF> points;
    for (int i = 0; i < count; ++i)
        points.append(QPointF(i, 5));
    return points;
}

} // namespace

class TestShot : public QObject
{
    Q_OBJECT

private slots:
    void timerAndAimingTime_data();
    void timerAndAimingTime();
    void aimingTimeSincePreviousShot();
    void breachDirection_data();
    void breachDirection();
    void statisticsWindow_data();
    void statisticsWindow();
    void statisticsAtFirstDisplaySample();
    void speedComponents_data();
    void speedComponents();
    void indicesAndNeighbours();
    void missedShot();
    void shotPastTheEndOfItsTrace();
    void settledValuesIgnoreAppends();
    void unsettledValuesFollowTheDisplay();
    void controlIntervalChange();
};

void TestShot::timerAndAimingTime_data()
{
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<qint64>("timerEnter");
    QTest::addColumn<qint64>("timer");
    QTest::addColumn<qint64>("aimingTime");

    // A segment starting at 10000 with the shot at sample 50 and 100 samples a second gives 10000
    // + 500 = 10500, and the aiming time counts from the start of the segment.
    QTest::newRow("not entered") << 100 << qint64(-1) << qint64(10500) << qint64(500);
    QTest::newRow("entered at 0 counts as not") << 100 << qint64(0) << qint64(10500) << qint64(500);
    // An entry time above 0 replaces the segment start for the aiming time: 10500 - 10200 = 300.
    QTest::newRow("entered at 10200") << 100 << qint64(10200) << qint64(10300 + 200) << qint64(300);
    // Without a sample rate the offset has no time (no division by zero).
    QTest::newRow("sample rate 0") << 0 << qint64(-1) << qint64(10000) << qint64(0);
}

void TestShot::timerAndAimingTime()
{
    QFETCH(int, sampleRate);
    QFETCH(qint64, timerEnter);
    QFETCH(qint64, timer);
    QFETCH(qint64, aimingTime);

    Session session(nullptr);
    session.set_sampleRate(ushort(sampleRate));
    Trace *trace = session.appendSegment(10000);
    appendPoints(trace, ramp(60));
    trace->set_timerEnter(timerEnter);
    Shot *shot = trace->appendShot(0, 50, false, 0.25);
    QVERIFY(shot);
    QCOMPARE(shot->timer(), timer);
    QCOMPARE(shot->dateTime(), QDateTime::fromMSecsSinceEpoch(timer));
    QCOMPARE(shot->aimingTime(), aimingTime);
    QCOMPARE(shot->angle(), 0.0);
    QCOMPARE(shot->phase(), 0.25);
    QVERIFY(!shot->isMissed());
    if (sampleRate == 0) {
        // No display index without a rate: the raw sample, and no statistics window.
        QCOMPARE(shot->breach(), trace->samples().at(50).point());
        QCOMPARE(shot->speed(), 0.0);
    }
}

void TestShot::aimingTimeSincePreviousShot()
{
    std::unique_ptr<Session> session(rawSession(100));
    Trace *trace = session->appendSegment(10000);
    appendPoints(trace, ramp(400));
    Shot *first = trace->appendShot(0, 300, false, notANumber);
    Shot *second = trace->appendShot(0, 350, false, notANumber);
    QCOMPARE(first->aimingTime(), qint64(3000));
    // The second shot counts from the first, not from the start of the trace: 50 samples at 100 a
    // second are 500 ms, where the start would give 3500.
    QCOMPARE(second->aimingTime(), qint64(500));
    QCOMPARE(second->timeSincePrevShotOrSerieStart(), qint64(500));
    QCOMPARE(first->timeSincePrevShotOrSerieStart(), qint64(3000));
}

void TestShot::breachDirection_data()
{
    // Directions count clockwise in eight steps, from 1 for above to 8 for above left; 0 means
    // there is none, as for a centre hit.
    QTest::addColumn<QPointF>("breach");
    QTest::addColumn<int>("direction");

    // Target coordinates: y grows downwards as painted.
    QTest::newRow("above") << QPointF(0, -10) << 1;
    QTest::newRow("above right") << QPointF(10, -10) << 2;
    QTest::newRow("right") << QPointF(10, 0) << 3;
    QTest::newRow("below right") << QPointF(10, 10) << 4;
    QTest::newRow("below") << QPointF(0, 10) << 5;
    QTest::newRow("below left") << QPointF(-10, 10) << 6;
    QTest::newRow("left") << QPointF(-10, 0) << 7;
    QTest::newRow("above left") << QPointF(-10, -10) << 8;
    // About 6 degrees off the vertical, this is still nearer to above than to above right at 45
    // degrees.
    QTest::newRow("just right of above") << QPointF(1, -10) << 1;
    QTest::newRow("outside the rings still has one") << QPointF(90, 0) << 3;
    QTest::newRow("centre scores 10.9") << QPointF(0, 0) << 0;
}

void TestShot::breachDirection()
{
    QFETCH(QPointF, breach);
    QFETCH(int, direction);

    std::unique_ptr<Session> session(rawSession(100));
    session->set_targetDescriptor(ringTarget(session.get()));
    session->set_caliber(RealValue(4.5, RealValue::CALIBER_MMS));
    Shot *shot = shotAt(session.get(), 1000, breach);
    QCOMPARE(shot->breach(), breach);
    QCOMPARE(shot->breachDirection(), direction);
}

void TestShot::statisticsWindow_data()
{
    QTest::addColumn<double>("interval");
    QTest::addColumn<int>("offset");
    QTest::addColumn<double>("speed");
    // The expected point is the sum of n + 1 points divided by n. For the full window x is 1890 /
    // 20 = 94.5 and y is 105 / 20 = 5.25.
    QTest::addColumn<QPointF>("averageAimingPoint");
    QTest::addColumn<QRectF>("bounds");
    // A quarter of a second holds 50 steps at this rate. The 0.1 s window supplies 20 of them, and
    // 20 mm over 0.25 s is 80 mm/s; when the trace itself is short, its 40 mm in 0.2 s count as
    // 200.
    QTest::addColumn<double>("speed250ms");

    // At 200 display samples a second, 1 mm per sample is 200 mm/s.
    // 0.2 s into the trace with a 1 s interval: the 40 available steps, scaled by 200 / 40.
    QTest::newRow("window longer than the trace")
        << 1.0 << 40 << 200.0 << QPointF(820.0 / 40, 5.0 * 41 / 40) << QRectF(0, 5, 40, 0) << 200.0;
    // A full window of 20 steps (0.1 s) ending at the shot: the n + 1 points over n. The 250 ms
    // sum only covers the steps of the control window.
    QTest::newRow("full 0.1 s window")
        << 0.1 << 100 << 200.0 << QPointF((80.0 + 100.0) * 21 / 2 / 20, 5.0 * 21 / 20)
        << QRectF(80, 5, 20, 0) << 80.0;
}

void TestShot::statisticsWindow()
{
    QFETCH(double, interval);
    QFETCH(int, offset);
    QFETCH(double, speed);
    QFETCH(QPointF, averageAimingPoint);
    QFETCH(QRectF, bounds);
    QFETCH(double, speed250ms);

    std::unique_ptr<Session> session(rawSession(200));
    session->set_controlInterval1Sec(interval);
    Trace *trace = session->appendSegment(1000);
    // Four samples follow the shot; the expected bounds end at the offset, so these must stay out
    // of the window.
    appendPoints(trace, ramp(offset + 5));
    Shot *shot = trace->appendShot(0, offset, false, notANumber);
    QCOMPARE(shot->speed(), speed);
    QCOMPARE(shot->speedX(), speed);
    QCOMPARE(shot->speedY(), 0.0);
    QCOMPARE(shot->averageAimingPoint(), averageAimingPoint);
    QCOMPARE(shot->bounds(), bounds);
    QCOMPARE(shot->speed250ms(), speed250ms);
    const QPointF d = averageAimingPoint - QPointF(offset, 5);
    QCOMPARE(shot->distanceBreachFromAAP(), std::hypot(d.x(), d.y()));
}

void TestShot::statisticsAtFirstDisplaySample()
{
    std::unique_ptr<Session> session(rawSession(200));
    Trace *trace = session->appendSegment(1000);
    appendPoints(trace, ramp(10));
    Shot *shot = trace->appendShot(0, 0, false, notANumber);
    QCOMPARE(shot->speed(), 0.0);
    QCOMPARE(shot->speedX(), 0.0);
    QCOMPARE(shot->speed250ms(), 0.0);
    QCOMPARE(shot->averageAimingPoint(), QPointF(0, 0));
    QCOMPARE(shot->bounds(), QRectF(0, 0, 0, 0));
    // With no step before the shot the average stays at (0, 0), so the distance to the breach at
    // (0, 5) is 5.
    QCOMPARE(shot->distanceBreachFromAAP(), 5.0);
}

void TestShot::speedComponents_data()
{
    QTest::addColumn<int>("shape");
    QTest::newRow("horizontal zigzag") << 0;
    QTest::newRow("vertical") << 1;
    QTest::newRow("diagonal") << 2;
    QTest::newRow("wandering") << 3;
}

// The speeds are checked by a rule rather than by fixed numbers. In a single step neither |dx| nor
// |dy| exceeds the step length, and their sum is at least that length, so the same holds for the
// summed speeds. The factor 1e-12 leaves room for rounding.
void TestShot::speedComponents()
{
    QFETCH(int, shape);

    std::unique_ptr<Session> session(rawSession(120));
    Trace *trace = session->appendSegment(1000);
    QVector<QPointF> points;
    for (int i = 0; i < 300; ++i) {
        switch (shape) {
        case 0:
            // The x value climbs to 6 and drops back to 0. The drop has to count by its length, or
            // speedX would fall below the speed.
            points.append(QPointF(i % 7, 2));
            break;
        case 1:
            points.append(QPointF(-3, 0.5 * i));
            break;
        case 2:
            points.append(QPointF(0.3 * i, -0.3 * i));
            break;
        default:
            points.append(QPointF(5 * std::sin(0.1 * i), 3 * std::cos(0.17 * i)));
        }
    }
    appendPoints(trace, points);
    Shot *shot = trace->appendShot(0, -1, false, notANumber);
    const double speed = shot->speed();
    QVERIFY(speed > 0);
    QVERIFY(shot->speedX() <= speed * (1 + 1e-12));
    QVERIFY(shot->speedY() <= speed * (1 + 1e-12));
    QVERIFY(shot->speedX() + shot->speedY() >= speed * (1 - 1e-12));
    if (shape == 0)
        QCOMPARE(shot->speedY(), 0.0);
    if (shape == 1)
        QCOMPARE(shot->speedX(), 0.0);
}

void TestShot::indicesAndNeighbours()
{
    std::unique_ptr<Session> session(rawSession(100));
    // The first two shots belong to serie 0 and the last to serie 1. Neighbours in the session
    // cross that border, neighbours in the serie do not: c has b as previous() but nothing as
    // previousInSerie().
    Shot *a = shotAt(session.get(), 1000, QPointF(1, 0), 0);
    Shot *b = shotAt(session.get(), 5000, QPointF(2, 0), 0);
    Shot *c = shotAt(session.get(), 9000, QPointF(3, 0), 1);

    QCOMPARE(a->indexInSession(), 0);
    QCOMPARE(c->indexInSession(), 2);
    QCOMPARE(b->indexInSerie(), 1);
    QCOMPARE(c->indexInSerie(), 0);
    QCOMPARE(c->serieIndex(), 1);
    QCOMPARE(a->previous(), nullptr);
    QCOMPARE(a->next(), b);
    QCOMPARE(c->previous(), b);
    QCOMPARE(c->next(), nullptr);
    QCOMPARE(b->previousInSerie(), a);
    QCOMPARE(b->nextInSerie(), nullptr);
    QCOMPARE(c->previousInSerie(), nullptr);
    // The first shot of a serie counts from its aiming; later ones from the shot before.
    QCOMPARE(c->timeSincePrevShotOrSerieStart(), c->aimingTime());
    QCOMPARE(b->timeSincePrevShotOrSerieStart(), b->timer() - a->timer());
}

void TestShot::missedShot()
{
    std::unique_ptr<Session> session(rawSession(100));
    session->set_targetDescriptor(ringTarget(session.get()));
    session->set_caliber(RealValue(4.5, RealValue::CALIBER_MMS));
    Trace *trace = session->appendSegment(1000);
    appendConstant(trace, 5, QPointF(20, 0));
    // Five samples are there when the shot is appended with offset -1. Until one more sample
    // arrives it has no point to read: the breach is (0, 0) and the result NaN.
    Shot *shot = trace->appendShot(0, -1, true, notANumber);
    QVERIFY(shot->isMissed());
    QCOMPARE(shot->breach(), QPointF(0, 0));
    QVERIFY(std::isnan(shot->result()));
    QCOMPARE(shot->breachDirection(), 0);

    QSignalSpy breachChanged(shot, &Shot::breachChanged);
    appendConstant(trace, 1, QPointF(20, 0));
    QCOMPARE(breachChanged.count(), 1);
    QCOMPARE(shot->breach(), QPointF(20, 0));
    QCOMPARE(shot->result(), session->calcBreachScore(QPointF(20, 0)));
    QVERIFY(shot->result() > 0);
    // The missed flag outweighs the position: a breach now exists and scores, yet the direction
    // stays 0, where a hit to the right would give 3.
    QCOMPARE(shot->breachDirection(), 0);
}

// A trim of the tail can leave a shot's offset behind the last sample: nothing is read there.
void TestShot::shotPastTheEndOfItsTrace()
{
    std::unique_ptr<Session> session(rawSession(200));
    session->set_targetDescriptor(ringTarget(session.get()));
    Trace *trace = session->appendSegment(1000);
    appendPoints(trace, ramp(300));
    Shot *shot = trace->appendShot(0, 250, false, notANumber);
    QCOMPARE(shot->breach(), QPointF(250, 5));
    // Of the 300 samples 200 remain, the last at index 199, while the shot still points to 250.
    QVERIFY(trace->trim(0, 100));

    const QPointF breach = shot->breach();
    QVERIFY(std::isnan(breach.x()) && std::isnan(breach.y()));
    // The result is 0 here, whereas a missed shot still waiting for its sample gives NaN.
    QCOMPARE(shot->result(), 0.0);
    QCOMPARE(shot->breachDirection(), 0);
    // The window stops at the last display point: steps 50 .. 199, scaled to the full window.
    QCOMPARE(shot->speed(), 200.0);
    // The window reaches back 200 steps from offset 250 to x = 50 and ends at 199, hence a width
    // of 149.
    QCOMPARE(shot->bounds(), QRectF(50, 5, 149, 0));
    QVERIFY(std::isnan(shot->distanceBreachFromAAP()));
    QCOMPARE(session->calcBreach(trace, 250, notANumber).x(), breach.x());
}

// The display filters are causal: once a shot's display point exists, appending samples cannot
// change its breach or statistics, so nothing is recomputed or told.
void TestShot::settledValuesIgnoreAppends()
{
    std::unique_ptr<Session> session(new Session(nullptr));
    session->set_sampleRate(120);
    session->set_targetDescriptor(ringTarget(session.get()));
    session->set_caliber(RealValue(4.5, RealValue::CALIBER_MMS));
    Trace *trace = session->appendSegment(1000);
    for (int i = 0; i < 240; ++i)
        trace->appendSample(-1, Trace::Sample(float(3 * std::sin(i * 0.1)), float(i % 5)));
    Shot *shot = trace->appendShot(0, trace->count() - 2, false, notANumber);
    // These reads have to come before the spies: a change is told again after a read, so without
    // them the zero counts below would prove little.
    const QPointF breach = shot->breach();
    const double speed = shot->speed();
    const double result = shot->result();

    QSignalSpy breachChanged(shot, &Shot::breachChanged);
    QSignalSpy statChanged(shot, &Shot::statChanged);
    // The new samples run far away from the earlier path, up to (199, -199), so a value that
    // depended on later samples would visibly move.
    for (int i = 0; i < 200; ++i)
        trace->appendSample(-1, Trace::Sample(float(i), float(-i)));
    QCOMPARE(breachChanged.count(), 0);
    QCOMPARE(statChanged.count(), 0);
    QCOMPARE(shot->breach(), breach);
    QCOMPARE(shot->speed(), speed);
    QCOMPARE(shot->result(), result);
    QCOMPARE(session->calcBreach(trace, shot->offset(), notANumber), breach);

    // A trim moves the samples under the offset: everything is recomputed and told.
    QVERIFY(trace->trim(10, 0));
    QCOMPARE(breachChanged.count(), 1);
    QCOMPARE(statChanged.count(), 1);
    QCOMPARE(shot->breach(), session->calcBreach(trace, shot->offset(), notANumber));
    // The offset now lands on another sample, so an unchanged breach would mean a stale value.
    QVERIFY(shot->breach() != breach);
}

void TestShot::unsettledValuesFollowTheDisplay()
{
    std::unique_ptr<Session> session(new Session(nullptr));
    session->set_sampleRate(100); // display at 200: the resampler needs three samples
    Trace *trace = session->appendSegment(1000);
    // Two samples are one short of what the resampler needs, so there are no display points yet.
    appendConstant(trace, 2, QPointF(4, 4));
    Shot *shot = trace->appendShot(0, 1, false, notANumber);
    QVERIFY(trace->samplesDisplay().isEmpty());
    QCOMPARE(shot->breach(), QPointF(4, 4)); // the raw sample stands in
    QCOMPARE(shot->speed(), 0.0);

    QSignalSpy breachChanged(shot, &Shot::breachChanged);
    QSignalSpy statChanged(shot, &Shot::statChanged);
    appendConstant(trace, 1, QPointF(10, 10));
    QCOMPARE(breachChanged.count(), 1);
    QCOMPARE(statChanged.count(), 1);
    const QVector<QPointF> display = trace->samplesDisplay();
    // Offset 1 at 100 samples a second is 10 ms, which is index 2 among display points at 200 a
    // second.
    QVERIFY(display.size() > 2);
    QCOMPARE(shot->breach(), display.at(2));

    // The breach was read since the last notice, so the next change (of the statistics) is
    // told; then nobody reads, and later changes are not told again ...
    appendConstant(trace, 1, QPointF(10, 10));
    QCOMPARE(breachChanged.count(), 2);
    appendConstant(trace, 1, QPointF(10, 10));
    QCOMPARE(breachChanged.count(), 2);
    // ... but what is read is always current.
    QCOMPARE(shot->breach(), trace->samplesDisplay().at(2));
}

void TestShot::controlIntervalChange()
{
    std::unique_ptr<Session> session(rawSession(200));
    Trace *trace = session->appendSegment(1000);
    appendPoints(trace, ramp(300));
    Shot *shot = trace->appendShot(0, 250, false, notANumber);
    // One second is 200 steps, so the window starts at 250 - 200 = 50. Reading the bounds here
    // also makes the next change of the statistics one that is told.
    QCOMPARE(shot->bounds(), QRectF(50, 5, 200, 0));
    QSignalSpy statChanged(shot, &Shot::statChanged);
    session->set_controlInterval1Sec(0.5);
    QCOMPARE(statChanged.count(), 1);
    // Half a second is 100 steps, so the window starts at 150; the speed stays at 200, since
    // distance and time shrink alike.
    QCOMPARE(shot->bounds(), QRectF(150, 5, 100, 0));
    QCOMPARE(shot->speed(), 200.0);
    // No interval, no window: no division by zero.
    session->set_controlInterval1Sec(0.0);
    QCOMPARE(shot->speed(), 0.0);
    QCOMPARE(shot->averageAimingPoint(), QPointF(0, 0));
    // NaN is treated like 0: there is no window and the speed is 0.
    session->set_controlInterval1Sec(notANumber);
    QCOMPARE(shot->speed(), 0.0);
}

QTEST_MAIN(TestShot)
#include "tst_shot.moc"
