/*
 * Checks the sums, averages, change signals and serie bookkeeping that a Session derives from its
 * shots. The tests build a session with the recordbuilder helpers, append traces and shots, and
 * then read the results back from the session's StatShots or from its Serie objects. Values can be
 * read right after a shot is appended, while change signals need a pass of the event loop, so
 * tests that count signals run processEvents() at chosen points. The test class holds no state;
 * the sessions are local to their tests.
 */
#include "recordbuilder.h"

#include "records/serie.h"
#include "records/session.h"
#include "records/shot.h"
#include "records/statshots.h"
#include "records/trace.h"

#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <memory>

using namespace recordbuilder;

// Makes the vector type usable as a data column that sums() reads with QFETCH.
Q_DECLARE_METATYPE(QVector<double>)

class TestSeries : public QObject
{
    Q_OBJECT

private slots:
    // QTest pairs the two by name: sums() runs once per row that sums_data() adds.
    void sums_data();
    void sums();
    void emptyList();
    void averageAimingTime();
    void averagesOfPositions();
    void changesAreToldOncePerPass();
    void reset();
    void neighbours();
    void emptySerie();
    void traces();
};

void TestSeries::sums_data()
{
    QTest::addColumn<QVector<double>>("results");
    QTest::addColumn<double>("result");
    QTest::addColumn<int>("resultInt");

    // The whole sum drops the fraction of each score before adding: 10 + 9 + 10 = 29. Cutting the
    // finished sum 31.1 would give 31.
    QTest::newRow("decimal scores") << QVector<double>{10.4, 9.8, 10.9} << 31.1 << 29;
    QTest::newRow("whole scores") << QVector<double>{10, 9, 0} << 19.0 << 19;
    // Fractions are cut towards zero: 5 + 4 - 1 = 8. Rounding down would turn -1.5 into -2 and
    // give 7.
    QTest::newRow("zone results") << QVector<double>{5, 4.5, -1.5} << 8.0 << 8;
    // A shot without a score counts as 0 in both sums instead of spoiling them.
    QTest::newRow("a shot without score") << QVector<double>{10.4, notANumber, 9.8} << 20.2 << 19;
    QTest::newRow("no shot scores") << QVector<double>{notANumber, notANumber} << 0.0 << 0;
}

// ScoreByX gives each shot the score written in its breach's x.
void TestSeries::sums()
{
    QFETCH(QVector<double>, results);
    QFETCH(double, result);
    QFETCH(int, resultInt);

    // The target is a child of the session, so it goes when the pointer releases the session.
    std::unique_ptr<Session> session(rawSession(100));
    session->set_targetDescriptor(scoreByXTarget(session.get()));
    for (int i = 0; i < results.size(); ++i) {
        // An x of 5000 lies beyond the limit of 1000 in ScoreByX, which turns the breach into a
        // shot without a score.
        const double x = std::isnan(results.at(i)) ? 5000.0 : results.at(i);
        shotAt(session.get(), 1000 + 10000 * i, QPointF(x, 0));
    }
    StatShots *sessionStat = session->stat();
    StatShots *serieStat = session->serieList()->at(0)->stat();
    // All shots have serie index 0, so the session and its first serie cover the same shots and
    // must agree.
    for (StatShots *stat : {sessionStat, serieStat}) {
        QCOMPARE(stat->result(), result);
        QCOMPARE(stat->resultInt(), resultInt);
    }
}

void TestSeries::emptyList()
{
    // Without shots the sums are 0 and the averages are NaN. The average aiming time is an
    // integer, which cannot hold NaN, so it is 0.
    std::unique_ptr<Session> session(rawSession(100));
    StatShots *stat = session->stat();
    QCOMPARE(stat->result(), 0.0);
    QCOMPARE(stat->resultInt(), 0);
    QVERIFY(std::isnan(stat->averageSpeed()));
    QVERIFY(std::isnan(stat->averageSpeed250ms()));
    QCOMPARE(stat->averageAimingTimeMs(), qint64(0));
    QVERIFY(std::isnan(stat->averageShotPoint().x()) && std::isnan(stat->averageShotPoint().y()));
    QVERIFY(std::isnan(stat->averageDistanceBreachFromAAP()));
}

void TestSeries::averageAimingTime()
{
    // One sample a millisecond: offsets are times since the start of the trace.
    std::unique_ptr<Session> session(rawSession(1000));
    // The 6100 samples cover offsets up to 6099, so the three shots below land on existing
    // samples.
    Trace *trace = session->appendSegment(1000);
    appendConstant(trace, 6100, QPointF(0, 0));
    for (int offset : {1000, 3001, 6001})
        trace->appendShot(0, offset, false, notANumber);
    // A later shot in the same trace is timed from the shot before it: 3001 - 1000 = 2001 ms, not
    // 3001.
    QCOMPARE(session->shotList()->at(1)->aimingTime(), qint64(2001));
    // The aiming times are 1000, 2001 and 3000 ms; their mean of 2000.33 is told as 2000 whole
    // milliseconds.
    QCOMPARE(session->stat()->averageAimingTimeMs(), qint64(2000));
}

void TestSeries::averagesOfPositions()
{
    std::unique_ptr<Session> session(rawSession(100));
    shotAt(session.get(), 1000, QPointF(2, 4));
    shotAt(session.get(), 5000, QPointF(4, -8));
    StatShots *stat = session->stat();
    // Each axis is averaged by itself: (2 + 4) / 2 = 3 and (4 - 8) / 2 = -2.
    QCOMPARE(stat->averageShotPoint(), QPointF(3, -2));
    // Constant aim: no movement.
    QCOMPARE(stat->averageSpeed(), 0.0);
    const Shot *first = session->shotList()->at(0);
    const Shot *second = session->shotList()->at(1);
    QCOMPARE(stat->averageDistanceBreachFromAAP(),
             (first->distanceBreachFromAAP() + second->distanceBreachFromAAP()) / 2);
}

// Shots arrive in bursts (loading, a live serie): the statistics are current whenever read,
// and their change signals come once per pass of the event loop.
void TestSeries::changesAreToldOncePerPass()
{
    std::unique_ptr<Session> session(rawSession(100));
    session->set_targetDescriptor(scoreByXTarget(session.get()));
    StatShots *stat = session->stat();
    // Delivers what the setup left pending, so that the spies count signals from the shots alone.
    QCoreApplication::processEvents();
    QSignalSpy resultChanged(stat, &StatShots::resultChanged);
    QSignalSpy resultIntChanged(stat, &StatShots::resultIntChanged);

    shotAt(session.get(), 1000, QPointF(10.4, 0));
    shotAt(session.get(), 5000, QPointF(9.8, 0));
    QCOMPARE(stat->result(), 20.2);
    shotAt(session.get(), 9000, QPointF(10.9, 0));
    QCOMPARE(stat->result(), 31.1);
    // Reading the current result twice has not sent the signal ahead of the event loop.
    QCOMPARE(resultChanged.count(), 0);

    QCoreApplication::processEvents();
    // Three shots lead to one signal that carries the final sum; the intermediate 20.2 is not
    // told.
    QCOMPARE(resultChanged.count(), 1);
    QCOMPARE(resultChanged.at(0).at(0).toDouble(), 31.1);
    QCOMPARE(resultIntChanged.count(), 1);
    QCOMPARE(resultIntChanged.at(0).at(0).toInt(), 29);

    // Nothing changed: nothing is told again.
    session->shotList()->dataChanged(session->shotList()->index(0), session->shotList()->index(0));
    QCoreApplication::processEvents();
    QCOMPARE(resultChanged.count(), 1);
}

void TestSeries::reset()
{
    std::unique_ptr<Session> session(rawSession(100));
    session->set_targetDescriptor(scoreByXTarget(session.get()));
    shotAt(session.get(), 1000, QPointF(7, 0));
    StatShots *stat = session->stat();
    QCOMPARE(stat->result(), 7.0);
    // Lets the signals of the shot go out before the spies are attached, so that the counts below
    // come from reset().
    QCoreApplication::processEvents();

    QSignalSpy resultChanged(stat, &StatShots::resultChanged);
    QSignalSpy speedChanged(stat, &StatShots::averageSpeedChanged);
    stat->reset();
    // Unlike an appended shot, reset() tells the change at once, without a pass of the event loop.
    QCOMPARE(resultChanged.count(), 1);
    QCOMPARE(stat->result(), 0.0);
    QCOMPARE(stat->resultInt(), 0);
    QVERIFY(std::isnan(stat->averageSpeed()));
    // NaN never equals the value told before, so it is told every time.
    QCOMPARE(speedChanged.count(), 1);
    stat->reset();
    // The result was already 0.0, so the second reset has no new result to tell.
    QCOMPARE(resultChanged.count(), 1);
    QCOMPARE(speedChanged.count(), 2);
}

void TestSeries::neighbours()
{
    std::unique_ptr<Session> session(rawSession(100));
    shotAt(session.get(), 1000, QPointF(0, 0), 0);
    shotAt(session.get(), 5000, QPointF(0, 0), 1);
    shotAt(session.get(), 9000, QPointF(0, 0), 2);
    QQmlObjectListModel<Serie> *series = session->serieList();
    QCOMPARE(series->count(), 3);
    // The neighbours follow the order in the serie list, and both ends answer with a null pointer.
    QCOMPARE(series->at(2)->previous(), series->at(1));
    QCOMPARE(series->at(0)->previous(), nullptr);
    QCOMPARE(series->at(0)->next(), series->at(1));
    QCOMPARE(series->at(2)->next(), nullptr);
    // Ownership runs from session to serie to statistics, so deleting a session also deletes
    // these.
    QCOMPARE(series->at(1)->stat()->parent(), series->at(1));
    QCOMPARE(series->at(1)->parent(), session.get());
}

// A jump of the serie index opens the skipped series empty: they answer without a shot.
void TestSeries::emptySerie()
{
    std::unique_ptr<Session> session(rawSession(100));
    session->set_targetDescriptor(scoreByXTarget(session.get()));
    // The first shot already has index 2, so series 0 and 1 are opened without shots.
    shotAt(session.get(), 1000, QPointF(8, 0), 2);
    Serie *empty = session->serieList()->at(1);
    QVERIFY(empty->shotList()->isEmpty());
    QVERIFY(empty->traces().isEmpty());
    QCOMPARE(empty->aimingTime(), qint64(0));
    QCOMPARE(empty->stat()->result(), 0.0);
    QVERIFY(std::isnan(empty->stat()->averageSpeed()));
    QCOMPARE(session->serieList()->at(2)->stat()->result(), 8.0);
}

// A serie takes the traces that overlap [first shot - 5 s, last shot + 1 s] and hold no shot of
// another serie.
void TestSeries::traces()
{
    std::unique_ptr<Session> session(rawSession(1)); // one sample a second
    Trace *before = session->appendSegment(50000);   // 50 .. 55 s: only touches the window
    appendConstant(before, 5, QPointF(0, 0));
    Trace *inside = session->appendSegment(54000); // 54 .. 56 s
    appendConstant(inside, 2, QPointF(0, 0));
    Trace *first = session->appendSegment(59000);
    appendConstant(first, 3, QPointF(0, 0));
    first->appendShot(0, 1, false, notANumber); // at 60 s
    Trace *other = session->appendSegment(70000);
    appendConstant(other, 3, QPointF(0, 0));
    other->appendShot(1, 1, false, notANumber); // serie 1, at 71 s
    Trace *last = session->appendSegment(89000);
    appendConstant(last, 3, QPointF(0, 0));
    last->appendShot(1, 1, false, notANumber);

    // The shots of serie 1 lie at 71 s and 90 s, so its window is 66 .. 91 s.
    Serie *serie = session->serieList()->at(1);
    QCOMPARE(serie->shotList()->count(), 2);
    Serie *zero = session->serieList()->at(0);
    // The shot at 60 s gives the window 55 .. 61 s. The trace ending at 55 s stays out because
    // touching the edge is no overlap, while the one ending at 56 s belongs to the serie although
    // it has no shot.
    QCOMPARE(zero->traces(), (QList<Trace *>{inside, first}));
    // Aiming time of a serie runs from the start of its first trace to its last shot, so the
    // shotless trace at 54 s counts too.
    QCOMPARE(zero->aimingTime(), qint64(60000 - 54000));
    QCOMPARE(serie->traces(), (QList<Trace *>{other, last}));
    QCOMPARE(serie->aimingTime(), qint64(90000 - 70000));
    Q_UNUSED(before)
}

// QTEST_MAIN creates the application object that processEvents() needs. The moc include follows
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestSeries)
#include "tst_series.moc"
