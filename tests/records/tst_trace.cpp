/*
 * Checks a Trace, a run of samples within a session: its times, trimming, shots, dirty flag and
 * filtered display samples. Times follow from the sample count and the session's sample rate with
 * the fraction cut off, and the numbers in the data tables rely on that. Display samples may be
 * read at any point between appends and trims, so batchDisplay computes them afresh in one pass as
 * the reference. Rates and cutoff are set on the session, and the trace has to follow when they
 * change.
 */
#include "recordbuilder.h"

#include "filters/chebfilter.h"
#include "filters/resampler.h"
#include "records/serie.h"
#include "records/session.h"
#include "records/shot.h"
#include "records/trace.h"

#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

using namespace recordbuilder;

namespace {

// The display samples as one pass over all samples would give them.
QVector<QPointF> batchDisplay(const QVector<Trace::Sample> &samples, int sr, int rr, double cutoff)
{
    // Each axis needs a filter of its own, because the output depends on the values fed before.
    // Both start fresh with every call, so a result never depends on an earlier one.
    ChebFilter fx(nullptr, ChebFilter::LowPass, cutoff, 0.5, 2, false);
    ChebFilter fy(nullptr, ChebFilter::LowPass, cutoff, 0.5, 2, false);
    QVector<QPointF> out;
    if (sr == rr) {
        for (const Trace::Sample &s : samples)
            out.append(QPointF(fx.next(double(s.x())), fy.next(double(s.y()))));
        return out;
    }
    // Both arguments are periods in milliseconds, the output period first: 120 to 200 per second
    // gives 5 and about 8.33.
    Resampler rx(nullptr, 1000.0 / rr, 1000.0 / sr);
    Resampler ry(nullptr, 1000.0 / rr, 1000.0 / sr);
    for (const Trace::Sample &s : samples) {
        const QVector<double> xs = rx.feed(double(s.x()));
        const QVector<double> ys = ry.feed(double(s.y()));
        // One sample can yield no point, one or several. The two resamplers have the same periods
        // and are fed in step, so xs and ys are equally long and one index serves both. Filtering
        // comes after resampling; the other order would give different points.
        for (int j = 0; j < xs.size(); ++j)
            out.append(QPointF(fx.next(xs.at(j)), fy.next(ys.at(j))));
    }
    return out;
}

// A wandering aim, so that filtering and resampling visibly change it.
Trace::Sample wander(int i)
{
    // Depends on i alone, so each run sees the same path. The axes swing at different paces and x
    // also drifts by 0.1 per sample, so swapped axes or a lost sample would show.
    return Trace::Sample(float(10.0 * std::sin(i * 0.37) + 0.1 * i),
                         float(7.0 * std::cos(i * 0.23)), float(i * 0.01));
}

} // namespace

// Qt Test runs the private slots as tests and feeds each from the slot of the same name with
// _data, if there is one. Every test builds its own session, so none depends on what another left
// behind.
class TestTrace : public QObject
{
    Q_OBJECT

private slots:
    void sampleConstructors();
    void timing_data();
    void timing();
    void trim_data();
    void trim();
    void trimPullsBackEntry();
    void appendShotOpensSeries_data();
    void appendShotOpensSeries();
    void appendShotRefusesMissingSample_data();
    void appendShotRefusesMissingSample();
    void incrementalDisplayEqualsBatch_data();
    void incrementalDisplayEqualsBatch();
    void cutoffChange();
    void resampleRateChange();
    void dirtyMarking();
    void sampleCap();
    void recordableSamples_data();
    void recordableSamples();
    void secondsSinceEnter();
    void triggerData();
};

void TestTrace::sampleConstructors()
{
    const Trace::Sample none;
    // NaN is not equal to itself, so the missing values need isnan rather than a comparison.
    QVERIFY(std::isnan(none.x()) && std::isnan(none.y()) && std::isnan(none.angle()));
    QCOMPARE(none.trigger(), short(-1));
    const Trace::Sample two(1, 2);
    QCOMPARE(two.point(), QPointF(1, 2));
    QVERIFY(std::isnan(two.angle()));
    QCOMPARE(two.trigger(), short(-1));
    const Trace::Sample three(1, 2, 3);
    QCOMPARE(three.angle(), 3.0f);
    QCOMPARE(three.trigger(), short(-1));
    const Trace::Sample four(1, 2, 3, 4);
    QCOMPARE(four.trigger(), short(4));
}

void TestTrace::timing_data()
{
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<qint64>("timer");
    QTest::addColumn<int>("samples");
    QTest::addColumn<qint64>("timerEnd");

    QTest::newRow("250 samples at 100/s") << 100 << qint64(5000) << 250 << qint64(7500);
    // 7 * 1000 / 120 is 58.33; the fraction is dropped, so the trace ends at 1058.
    QTest::newRow("7 samples at 120/s truncate") << 120 << qint64(1000) << 7 << qint64(1058);
    QTest::newRow("no samples") << 100 << qint64(5000) << 0 << qint64(5000);
    // Without a sample rate the samples have no duration (no division by zero).
    QTest::newRow("sample rate 0") << 0 << qint64(5000) << 20 << qint64(5000);
}

void TestTrace::timing()
{
    QFETCH(int, sampleRate);
    QFETCH(qint64, timer);
    QFETCH(int, samples);
    QFETCH(qint64, timerEnd);

    Session session(nullptr);
    session.set_sampleRate(ushort(sampleRate));
    Trace *trace = session.appendSegment(timer);
    QSignalSpy samplesChanged(trace, &Trace::samplesChanged);
    appendConstant(trace, samples, QPointF(1, 1));
    QCOMPARE(trace->timerStart(), timer);
    QCOMPARE(trace->timerEnd(), timerEnd);
    QCOMPARE(trace->count(), samples);
    // Each appended sample is told on its own, also at sample rate 0, where the end time does not
    // move.
    QCOMPARE(samplesChanged.count(), samples);
}

void TestTrace::trim_data()
{
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<int>("head");
    QTest::addColumn<int>("tail");
    QTest::addColumn<bool>("done");
    QTest::addColumn<int>("count");
    QTest::addColumn<qint64>("timerStart");
    QTest::addColumn<float>("firstX");

    // 10 samples with x = 0 .. 9, trace started at 1000.
    QTest::newRow("nothing") << 100 << 0 << 0 << false << 10 << qint64(1000) << 0.0f;
    QTest::newRow("negative head") << 100 << -1 << 5 << false << 10 << qint64(1000) << 0.0f;
    // Head and tail together would need 11 of the 10 samples. Such a request is refused as a
    // whole; nothing is cut off, not even the part that would fit.
    QTest::newRow("more than there is") << 100 << 6 << 5 << false << 10 << qint64(1000) << 0.0f;
    QTest::newRow("head 4 at 100/s") << 100 << 4 << 0 << true << 6 << qint64(1040) << 4.0f;
    QTest::newRow("head 5 at 120/s") << 120 << 5 << 0 << true << 5 << qint64(1041) << 5.0f;
    QTest::newRow("tail only") << 100 << 0 << 3 << true << 7 << qint64(1000) << 0.0f;
    // Taking every sample is allowed. The start still moves by the four head samples to 1040, and
    // the end falls on it. With no first sample left, firstX is not compared.
    QTest::newRow("both ends, all") << 100 << 4 << 6 << true << 0 << qint64(1040) << 0.0f;
    QTest::newRow("sample rate 0") << 0 << 4 << 0 << true << 6 << qint64(1000) << 4.0f;
}

void TestTrace::trim()
{
    QFETCH(int, sampleRate);
    QFETCH(int, head);
    QFETCH(int, tail);
    QFETCH(bool, done);
    QFETCH(int, count);
    QFETCH(qint64, timerStart);
    QFETCH(float, firstX);

    Session session(nullptr);
    session.set_sampleRate(ushort(sampleRate));
    Trace *trace = session.appendSegment(1000);
    for (int i = 0; i < 10; ++i)
        trace->appendSample(-1, Trace::Sample(float(i), 0.0f));
    QSignalSpy samplesChanged(trace, &Trace::samplesChanged);

    QCOMPARE(trace->trim(head, tail), done);
    QCOMPARE(trace->count(), count);
    QCOMPARE(trace->timerStart(), timerStart);
    // The end is worked out from the new start and the remaining count, each truncated. Ten
    // samples at 120/s end at 1083, but after a head of 5 the end is 1041 + 41 = 1082, one less
    // although no tail was cut.
    const int duration = sampleRate ? count * 1000 / sampleRate : 0;
    QCOMPARE(trace->timerEnd(), timerStart + duration);
    if (count > 0)
        QCOMPARE(trace->samples().first().x(), firstX);
    QCOMPARE(samplesChanged.count(), done ? 1 : 0);
}

void TestTrace::trimPullsBackEntry()
{
    Session session(nullptr);
    session.set_sampleRate(100);
    Trace *trace = session.appendSegment(1000);
    appendConstant(trace, 300, QPointF(0, 0)); // ends at 4000
    // 500 ms before the end, so no whole second has passed yet. The next 150 samples bring the end
    // to 5500, which is 2000 ms after the entry.
    trace->set_timerEnter(3500);
    QCOMPARE(trace->secondsSinceEnter(), 0);
    appendConstant(trace, 150, QPointF(0, 0)); // ends at 5500
    QCOMPARE(trace->secondsSinceEnter(), 2);

    QSignalSpy entered(trace, &Trace::timerEnterChanged);
    // 200 of the 450 samples remain. The entry at 3500 would now lie after the end, so it is moved
    // to the end and the change is told; otherwise the time since the entry would be negative.
    QVERIFY(trace->trim(0, 250)); // ends at 3000, before the entry
    QCOMPARE(trace->timerEnter(), qint64(3000));
    QCOMPARE(entered.count(), 1);
    QCOMPARE(trace->secondsSinceEnter(), 0);
}

void TestTrace::appendShotOpensSeries_data()
{
    QTest::addColumn<int>("seriesBefore");
    QTest::addColumn<int>("serieIndex");
    QTest::addColumn<int>("seriesAfter");

    QTest::newRow("first shot opens serie 0") << 0 << 0 << 1;
    QTest::newRow("next index opens one") << 1 << 1 << 2;
    // With serie 0 present, index 2 opens series 1 and 2. The shot goes into the last one, and
    // serie 1 stays without this shot.
    QTest::newRow("a jump opens the skipped ones") << 1 << 2 << 3;
    QTest::newRow("an earlier index joins the last serie") << 3 << 0 << 3;
}

void TestTrace::appendShotOpensSeries()
{
    QFETCH(int, seriesBefore);
    QFETCH(int, serieIndex);
    QFETCH(int, seriesAfter);

    std::unique_ptr<Session> session(rawSession(100));
    for (int i = 0; i < seriesBefore; ++i)
        shotAt(session.get(), 1000 + i * 1000, QPointF(0, 0), ushort(i));
    QCOMPARE(session->serieList()->count(), seriesBefore);
    // The spy is made after the earlier shots, which have already made the session dirty. That is
    // why dirtyChanged is expected only when there were none.
    QSignalSpy dirty(session.get(), &Session::dirtyChanged);

    Trace *trace = session->appendSegment(50000);
    appendConstant(trace, 10, QPointF(1, 1));
    // Offset -1 means the last sample, here number 9 of 10.
    Shot *shot = trace->appendShot(ushort(serieIndex), -1, false, notANumber);
    QVERIFY(shot);
    QCOMPARE(int(shot->offset()), 9);
    QCOMPARE(session->serieList()->count(), seriesAfter);
    Serie *last = session->serieList()->at(seriesAfter - 1);
    QCOMPARE(shot->serie(), last);
    // The index the shot reports is that of the serie it joined, not the one asked for: index 0
    // with three series gives 2.
    QCOMPARE(shot->serieIndex(), seriesAfter - 1);
    QCOMPARE(shot->trace(), trace);
    QCOMPARE(shot->session(), session.get());
    // The trace's shot list owns the shot as its parent, while the lists of the session and the
    // serie merely hold it too.
    QCOMPARE(shot->parent(), trace->shotList());
    QVERIFY(trace->shotList()->contains(shot));
    QVERIFY(session->shotList()->contains(shot));
    QVERIFY(last->shotList()->contains(shot));
    for (int i = 0; i < seriesAfter; ++i)
        QCOMPARE(session->serieList()->at(i)->indexInSession(), i);
    QVERIFY(!session->isEmpty());
    QVERIFY(session->dirty());
    QCOMPARE(dirty.count(), seriesBefore == 0 ? 1 : 0);
}

void TestTrace::appendShotRefusesMissingSample_data()
{
    QTest::addColumn<int>("samples");
    QTest::addColumn<int>("offset");

    QTest::newRow("empty trace, last sample") << 0 << -1;
    QTest::newRow("empty trace, offset 0") << 0 << 0;
    QTest::newRow("past the last sample") << 10 << 10;
    // 65539 cut to 16 bits is 3, which is a valid sample of the ten. The offset therefore has to
    // be checked before it is narrowed.
    QTest::newRow("far past, wraps in 16 bits") << 10 << 65536 + 3;
}

// A shot needs a sample to sit on: its angle, breach and statistics are read from there.
void TestTrace::appendShotRefusesMissingSample()
{
    QFETCH(int, samples);
    QFETCH(int, offset);

    std::unique_ptr<Session> session(rawSession(100));
    Trace *trace = session->appendSegment(1000);
    appendConstant(trace, samples, QPointF(1, 1));
    QCOMPARE(trace->appendShot(0, offset, false, notANumber), nullptr);
    QVERIFY(trace->shotList()->isEmpty());
    QVERIFY(session->shotList()->isEmpty());
    // A refused shot must leave no trace of itself: the check has to come before a serie is
    // opened. The session counts as empty although one of its traces may hold ten samples.
    QCOMPARE(session->serieList()->count(), 0);
    QVERIFY(session->isEmpty());
}

void TestTrace::incrementalDisplayEqualsBatch_data()
{
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<int>("resampleRate");
    QTest::addColumn<double>("cutoff");
    QTest::addColumn<int>("readEvery");
    QTest::addColumn<int>("trimEvery");

    QTest::newRow("120 to 200, read every sample") << 120 << 200 << 0.15 << 1 << 0;
    QTest::newRow("100 to 200, read every 7") << 100 << 200 << 0.15 << 7 << 0;
    QTest::newRow("equal rates, read every 3") << 200 << 200 << 0.1 << 3 << 0;
    QTest::newRow("200 to 120 (fewer points)") << 200 << 120 << 0.15 << 5 << 0;
    QTest::newRow("pass-through filters") << 120 << 200 << 0.5 << 4 << 0;
    // The sensor processing trims the head of a trace while it waits for the first shot;
    // samples appended after a trim and before the next read must not be lost.
    QTest::newRow("trims between reads, resampling") << 120 << 200 << 0.15 << 5 << 40;
    QTest::newRow("trims between reads, equal rates") << 100 << 100 << 0.15 << 5 << 40;
    // Trims come at i = 22 and 45 and the first read at 49, so four samples arrive between the
    // last trim and that read. A trimEvery of 0 in the other rows means no trims.
    QTest::newRow("trim before any read") << 120 << 200 << 0.15 << 50 << 23;
}

void TestTrace::incrementalDisplayEqualsBatch()
{
    QFETCH(int, sampleRate);
    QFETCH(int, resampleRate);
    QFETCH(double, cutoff);
    QFETCH(int, readEvery);
    QFETCH(int, trimEvery);

    Session session(nullptr);
    session.set_sampleRate(ushort(sampleRate));
    session.set_resampleRate(ushort(resampleRate));
    session.set_filterCutoff(cutoff);
    Trace *trace = session.appendSegment(1000);
    for (int i = 0; i < 400; ++i) {
        trace->appendSample(-1, wander(i));
        // The trim comes before the read of the same step. It removes the first samples, and since
        // the reference starts its filters at the new first sample, points computed before the
        // trim can't simply be kept.
        if (trimEvery && i % trimEvery == trimEvery - 1)
            trace->trim(3, 0);
        if (i % readEvery == readEvery - 1) {
            const QVector<QPointF> batch =
                batchDisplay(trace->samples(), sampleRate, resampleRate, cutoff);
            QCOMPARE(trace->samplesDisplay(), batch);
        }
    }
    // Picks up what came after the last read in the loop: with a read every 7 samples that was at
    // i = 398, so sample 399 is still to be added.
    QCOMPARE(trace->samplesDisplay(),
             batchDisplay(trace->samples(), sampleRate, resampleRate, cutoff));
    if (sampleRate == resampleRate)
        QCOMPARE(trace->samplesDisplay().size(), trace->count());
}

void TestTrace::cutoffChange()
{
    Session session(nullptr);
    session.set_sampleRate(120);
    Trace *trace = session.appendSegment(1000);
    for (int i = 0; i < 100; ++i)
        trace->appendSample(-1, wander(i));
    // Neither resample rate nor cutoff was set, so this also pins the session's defaults of 200
    // and 0.15.
    QCOMPARE(trace->samplesDisplay(), batchDisplay(trace->samples(), 120, 200, 0.15));

    QSignalSpy samplesChanged(trace, &Trace::samplesChanged);
    trace->setXYCutoffFrequency(0.15);
    QCOMPARE(samplesChanged.count(), 0);

    const quint32 generation = trace->displayGeneration();
    session.set_filterCutoff(0.05);
    QCOMPARE(samplesChanged.count(), 1);
    QCOMPARE(trace->xyCutoffFrequency(), 0.05);
    // The earlier points no longer match the new ones, and a changed generation is how a reader
    // can tell.
    QVERIFY(trace->displayGeneration() != generation);
    QCOMPARE(trace->samplesDisplay(), batchDisplay(trace->samples(), 120, 200, 0.05));
}

void TestTrace::resampleRateChange()
{
    Session session(nullptr);
    session.set_sampleRate(120);
    Trace *trace = session.appendSegment(1000);
    for (int i = 0; i < 100; ++i)
        trace->appendSample(-1, wander(i));
    QCOMPARE(trace->samplesDisplay(), batchDisplay(trace->samples(), 120, 200, 0.15));
    QSignalSpy samplesChanged(trace, &Trace::samplesChanged);
    session.set_resampleRate(50);
    QCOMPARE(samplesChanged.count(), 1);
    QCOMPARE(trace->samplesDisplay(), batchDisplay(trace->samples(), 120, 50, 0.15));
    // Now the resample rate equals the sample rate, so the points have to come from the samples
    // directly, without a resampler.
    session.set_resampleRate(120);
    QCOMPARE(trace->samplesDisplay(), batchDisplay(trace->samples(), 120, 120, 0.15));
}

void TestTrace::dirtyMarking()
{
    Session session(nullptr);
    session.set_sampleRate(100);
    Trace *trace = session.appendSegment(1000);
    appendConstant(trace, 10, QPointF(0, 0));
    QVERIFY(!trace->isDirty()); // never stored: the writer inserts it anyway

    // Any stored id will do: from here on the trace counts as stored and changes make it dirty.
    trace->storageId = 42;
    QSignalSpy dirtyChanged(trace, &Trace::isDirtyChanged);
    appendConstant(trace, 1, QPointF(0, 0));
    QVERIFY(trace->isDirty());
    // An append sets the flag silently, unlike the trim and setValue below, so isDirtyChanged
    // can't be relied on to learn of new samples.
    QCOMPARE(dirtyChanged.count(), 0);

    trace->_clearDirty();
    QVERIFY(trace->trim(1, 0));
    QVERIFY(trace->isDirty());
    QCOMPARE(dirtyChanged.count(), 1);

    trace->_clearDirty();
    trace->setValue(QStringLiteral("k"), 1);
    QVERIFY(trace->isDirty());
    QCOMPARE(dirtyChanged.count(), 2);
}

// The stored form and the shots' offsets hold 16-bit sample counts.
void TestTrace::sampleCap()
{
    Session session(nullptr);
    session.set_sampleRate(100);
    Trace *trace = session.appendSegment(0);
    for (int i = 0; i < Trace::maxSamples; ++i)
        QVERIFY(trace->appendSample(-1, Trace::Sample(float(i % 50), 0.0f)));
    const qint64 end = trace->timerEnd();
    QSignalSpy samplesChanged(trace, &Trace::samplesChanged);
    // One sample past the cap is refused without any effect: count, end time and signals stay as
    // they were.
    QVERIFY(!trace->appendSample(-1, Trace::Sample(1, 1)));
    QCOMPARE(trace->count(), Trace::maxSamples);
    QCOMPARE(trace->timerEnd(), end);
    QCOMPARE(samplesChanged.count(), 0);
    // The first point lies on the first sample and the rest follow every 5 ms up to the last
    // sample. Three samples at 0, 10 and 20 ms would give five points: floor(2 * 200 / 100) + 1.
    QCOMPARE(trace->samplesDisplay().size(),
             int(std::floor((Trace::maxSamples - 1) * 200.0 / 100.0)) + 1);

    Shot *shot = trace->appendShot(0, -1, false, notANumber);
    QVERIFY(shot);
    QCOMPARE(int(shot->offset()), Trace::maxSamples - 1);

    QVector<Trace::Sample> tooMany(Trace::maxSamples + 1);
    Trace *loaded = session.appendSegment(0);
    // A list that is one too long is refused whole, not cut down to the cap.
    QVERIFY(!loaded->_loadSamples(tooMany));
    QCOMPARE(loaded->count(), 0);
}

// What the range records and an imported document may hold: a position within the sensor's
// reach on either axis, its bound included, and an angle within its bound or none at all.
void TestTrace::recordableSamples_data()
{
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::addColumn<float>("angle");
    QTest::addColumn<bool>("recordable");
    const auto reach = float(Trace::maxSamplePosition);
    // The next float beyond the bound: 10,000,001 is exact in a float.
    const float beyond = reach + 1.0f;
    const auto turn = float(Trace::maxSampleAngle);
    const auto nan = float(notANumber);
    const float inf = std::numeric_limits<float>::infinity();
    QTest::newRow("centre, no angle") << 0.0f << 0.0f << nan << true;
    QTest::newRow("x at the reach") << reach << 0.0f << 0.0f << true;
    QTest::newRow("y at the reach") << 0.0f << reach << 0.0f << true;
    QTest::newRow("both at the reach below") << -reach << -reach << 0.0f << true;
    QTest::newRow("x beyond the reach") << beyond << 0.0f << 0.0f << false;
    QTest::newRow("y beyond the reach") << 0.0f << beyond << 0.0f << false;
    QTest::newRow("x beyond the reach below") << -beyond << 0.0f << 0.0f << false;
    QTest::newRow("y beyond the reach below") << 0.0f << -beyond << 0.0f << false;
    // NaN fails every ordered comparison, so a check that just asks whether a position is beyond
    // the bound would let it pass. For the angle NaN is accepted, as it means there is none.
    QTest::newRow("x not a number") << nan << 0.0f << 0.0f << false;
    QTest::newRow("y not a number") << 0.0f << nan << 0.0f << false;
    QTest::newRow("y infinite") << 0.0f << inf << 0.0f << false;
    QTest::newRow("angle at its bound") << 1.0f << 1.0f << turn << true;
    QTest::newRow("angle at its bound below") << 1.0f << 1.0f << -turn << true;
    // The step of 0.01 works only while the bound is small enough for a float to resolve it; at
    // the size of the position bound it would be lost in rounding.
    QTest::newRow("angle beyond its bound") << 1.0f << 1.0f << turn + 0.01f << false;
    QTest::newRow("angle beyond its bound below") << 1.0f << 1.0f << -turn - 0.01f << false;
    QTest::newRow("angle infinite") << 1.0f << 1.0f << -inf << false;
}

void TestTrace::recordableSamples()
{
    QFETCH(float, x);
    QFETCH(float, y);
    QFETCH(float, angle);
    QFETCH(bool, recordable);
    QCOMPARE(Trace::isRecordable(Trace::Sample(x, y, angle)), recordable);
}

void TestTrace::secondsSinceEnter()
{
    Session session(nullptr);
    session.set_sampleRate(100);
    Trace *trace = session.appendSegment(10000);
    appendConstant(trace, 100, QPointF(0, 0)); // 11000
    QSignalSpy seconds(trace, &Trace::secondsSinceEnterChanged);
    // The entry is set to the current end, 11000. The 99 samples then reach 11990, and 990 ms is
    // not yet a whole second.
    trace->set_timerEnter(trace->timerEnd());
    appendConstant(trace, 99, QPointF(0, 0));
    QCOMPARE(trace->secondsSinceEnter(), 0);
    appendConstant(trace, 1, QPointF(0, 0));
    QCOMPARE(trace->secondsSinceEnter(), 1);
    appendConstant(trace, 250, QPointF(0, 0));
    QCOMPARE(trace->secondsSinceEnter(), 3);
    // The end is now 14500, 3500 ms after the entry. Passing 1, 2 and 3 seconds gave one signal
    // each, not one for every sample.
    QCOMPARE(seconds.count(), 3);
    // Moving the entry changes the result without new samples: 14500 - 11500 is exactly 3 seconds,
    // and 14500 - 10000 is 4.5, cut to 4.
    trace->set_timerEnter(11500);
    QCOMPARE(trace->secondsSinceEnter(), 3);
    trace->set_timerEnter(10000);
    QCOMPARE(trace->secondsSinceEnter(), 4);
}

void TestTrace::triggerData()
{
    Session session(nullptr);
    session.set_sampleRate(100);
    Trace *trace = session.appendSegment(1000);
    QSignalSpy available(&session, &Session::triggerDataAvailableChanged);
    // A trigger of -1 is also what a sample gets when none is given, so it does not count as
    // trigger data.
    trace->appendSample(-1, Trace::Sample(0, 0, 0, -1));
    QVERIFY(!session.triggerDataAvailable());
    trace->appendSample(-1, Trace::Sample(0, 0, 0, 0));
    trace->appendSample(-1, Trace::Sample(0, 0, 0, 5));
    QVERIFY(session.triggerDataAvailable());
    // Two samples carry a trigger value, but availability changes just once and is told once.
    QCOMPARE(available.count(), 1);
    QVERIFY(session.dirty());
}

QTEST_MAIN(TestTrace)
#include "tst_trace.moc"
