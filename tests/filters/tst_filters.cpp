/*
 * Checks four signal-processing classes against reference numbers, closed formulas and sums worked
 * out in the tests. ChebFilter is checked for its coefficients, its start from the first input,
 * its bypass at cutoff 0.5, angle wrapping and refused settings. The two resamplers are fed a
 * parabola, so both the number of outputs per input and their values can be predicted. Dft is
 * compared with a directly computed sum. A slot ending in _data fills a table, and Qt Test runs
 * the slot of the same name once per row, where the objects under test are built anew, so no state
 * passes between rows.
 */
#include "filters/chebfilter.h"
#include "filters/dft.h"
#include "filters/resampler.h"
#include "filters/resampler2.h"

#include <QtMath>
#include <QtTest>

#include <cmath>
#include <functional>
#include <limits>

using Outputs = QVector<QVector<double>>;

namespace {

// NaN fails ordered comparisons, so a range check written as "refuse if below the limit" lets it
// through. That is why it gets rows of its own beside the negative and too large values.
const double notANumber = std::numeric_limits<double>::quiet_NaN();
const double infinity = std::numeric_limits<double>::infinity();

// The reference coefficients are given to seven significant digits, so both sides are rounded to
// that many by printing them. The 'g' format drops trailing zeros on both sides: 0.06372800 prints
// as 0.063728 either way.
bool sameToSevenDigits(double a, double b)
{
    return QString::number(a, 'g', 7) == QString::number(b, 'g', 7);
}

// The tolerance is absolute up to a magnitude of 1 and relative to b above it: with the default, b
// = 0 allows 1e-9 and b = 1000 allows 1e-6. A NaN on either side gives false, because a comparison
// with NaN does not hold, so a broken filter cannot pass here.
bool approx(double a, double b, double tolerance = 1e-9)
{
    return std::fabs(a - b) <= tolerance * std::max(1.0, std::fabs(b));
}

// A parabola through any three samples of it gives it back exactly, so resampled values of this
// signal can be checked at their times.
double quadratic(double t)
{
    // The curvature matters: at t = 0.5 this gives 1.3125, while a straight line between the
    // samples 2.0 at t = 0 and 0.75 at t = 1 would give 1.375. Linear interpolation would
    // therefore fail the tests.
    return 0.25 * t * t - 1.5 * t + 2.0;
}

// Keeps the outputs grouped by the input that released them, with an empty entry for an input that
// released none. The result has as many entries as `in`, which lets a test check when outputs come
// as well as their values.
Outputs feedAll(const std::function<QVector<double>(double)> &feed, const QVector<double> &in)
{
    Outputs out;
    for (double x : in)
        out.append(feed(x));
    return out;
}

} // namespace

class TestFilters : public QObject
{
    Q_OBJECT

private slots:
    void chebCoefficients_data();
    void chebCoefficients();
    void chebPassThrough_data();
    void chebPassThrough();
    void chebPassThroughKeepsState();
    void chebSeeding_data();
    void chebSeeding();
    void chebSettingsRestart_data();
    void chebSettingsRestart();
    void chebStep_data();
    void chebStep();
    void chebAngleUnwrap_data();
    void chebAngleUnwrap();
    void chebRefusesUnusableSettings_data();
    void chebRefusesUnusableSettings();

    void resamplerTiming_data();
    void resamplerTiming();
    void resamplerRestart();
    void resamplerRefusesUnusableSteps_data();
    void resamplerRefusesUnusableSteps();

    void resampler2_data();
    void resampler2();
    void resampler2Midpoints();

    void dft_data();
    void dft();
    void dftShortSamples();
};

// There is no column for the third input coefficient, since with two poles it equals a0. The rows
// can be checked by their gain for a constant input, (a0 + a1 + a2) / (1 - b1 - b2): "low 0.1"
// gives 0.254912 / 0.254912 = 1, and "high 0.1" has a numerator of about 0.
void TestFilters::chebCoefficients_data()
{
    QTest::addColumn<ChebFilter::PassType>("type");
    QTest::addColumn<double>("cutoff");
    QTest::addColumn<double>("ripple");
    QTest::addColumn<double>("a0");
    QTest::addColumn<double>("a1");
    QTest::addColumn<double>("b1");
    QTest::addColumn<double>("b2");

    QTest::newRow("low 0.05") << ChebFilter::LowPass << 0.05 << 0.5 << 0.01868822 << 0.03737645
                              << 1.593937 << -0.6686903;
    QTest::newRow("low 0.1") << ChebFilter::LowPass << 0.1 << 0.5 << 0.06372800 << 0.1274560
                             << 1.194365 << -0.4492773;
    QTest::newRow("low 0.15") << ChebFilter::LowPass << 0.15 << 0.5 << 0.1254285 << 0.2508570
                              << 0.8070778 << -0.3087917;
    QTest::newRow("high 0.1") << ChebFilter::HighPass << 0.1 << 0.5 << 0.6362307 << -1.272461
                              << 1.125379 << -0.4195440;
    QTest::newRow("low 0.1 butterworth")
        << ChebFilter::LowPass << 0.1 << 0.0 << 0.06745527 << 0.1349105 << 1.142981 << -0.4128016;
}

void TestFilters::chebCoefficients()
{
    QFETCH(ChebFilter::PassType, type);
    QFETCH(double, cutoff);
    QFETCH(double, ripple);
    QFETCH(double, a0);
    QFETCH(double, a1);
    QFETCH(double, b1);
    QFETCH(double, b2);

    // Two poles mean three input coefficients, a(0) to a(2), and two feedback coefficients, b(1)
    // and b(2).
    const ChebFilter f(nullptr, type, cutoff, ripple, 2, false);
    QVERIFY2(sameToSevenDigits(f.a(0), a0), qPrintable(QString::number(f.a(0), 'g', 10)));
    QVERIFY2(sameToSevenDigits(f.a(1), a1), qPrintable(QString::number(f.a(1), 'g', 10)));
    QVERIFY2(sameToSevenDigits(f.a(2), a0), qPrintable(QString::number(f.a(2), 'g', 10)));
    QVERIFY2(sameToSevenDigits(f.b(1), b1), qPrintable(QString::number(f.b(1), 'g', 10)));
    QVERIFY2(sameToSevenDigits(f.b(2), b2), qPrintable(QString::number(f.b(2), 'g', 10)));
    // QCOMPARE judges doubles relative to the smaller magnitude, so against 0.0 nothing but an
    // exact zero passes. b(0) would belong to the output being computed, and index 3 lies past a
    // two-pole design; both must read as zero.
    QCOMPARE(f.b(0), 0.0);
    QCOMPARE(f.a(3), 0.0);
    QCOMPARE(f.b(3), 0.0);
}

void TestFilters::chebPassThrough_data()
{
    QTest::addColumn<ChebFilter::PassType>("type");
    QTest::addColumn<bool>("unwrap");

    QTest::newRow("low") << ChebFilter::LowPass << false;
    QTest::newRow("high") << ChebFilter::HighPass << false;
    // With unwrapping on, the step from 3.1 to -3.1 in the inputs would shift the history by a
    // full turn. The bypass must return the input untouched all the same.
    QTest::newRow("low, angle") << ChebFilter::LowPass << true;
}

void TestFilters::chebPassThrough()
{
    QFETCH(ChebFilter::PassType, type);
    QFETCH(bool, unwrap);

    ChebFilter f(nullptr, type, 0.5, 0.5, 2, unwrap);
    QVERIFY(f.isPassThrough());
    for (double x : {1.0, -3.0, 3.1, -3.1, 1e6, 0.0, 42.5})
        QCOMPARE(f.next(x), x);
    // A seeded history must not leak into the bypass: the answer is 1.0 and no mix of 1.0 and 7.0.
    f.reset(7.0);
    QCOMPARE(f.next(1.0), 1.0);
}

// Switching to 0.5 bypasses the filter without touching it; leaving 0.5 designs afresh.
void TestFilters::chebPassThroughKeepsState()
{
    ChebFilter f(nullptr, ChebFilter::LowPass, 0.1, 0.5, 2, false);
    const double a0 = f.a(0);
    // Two zeros leave a history of zeros. If it outlived the bypass, the 9.0 fed at the end would
    // come out as a small fraction of itself.
    f.next(0.0);
    f.next(0.0);

    QVERIFY(f.setCutoffFrequency(0.5));
    QVERIFY(f.isPassThrough());
    // The coefficients of the 0.1 design are still readable, which shows that entering the bypass
    // did not compute new ones.
    QCOMPARE(f.a(0), a0);
    QCOMPARE(f.next(3.0), 3.0);
    // The poles change while bypassed; the coefficients wait until the bypass ends.
    QVERIFY(f.setPoles(4));
    QCOMPARE(f.a(0), a0);

    // Leaving the bypass is the moment when the new cutoff and the pole count set in between both
    // take effect, and the history starts over.
    QVERIFY(f.setCutoffFrequency(0.15));
    QVERIFY(!f.isPassThrough());
    QVERIFY(f.a(0) != a0);
    // The first input after the restart is returned as it is. The second one goes through the new
    // design and still gives 9.0, because the history was filled with 9.0 and not with the old
    // zeros.
    QCOMPARE(f.next(9.0), 9.0);
    QCOMPARE(f.next(9.0), 9.0);
}

// Holding a constant depends on unit gain in the design at hand, so the rows vary the cutoff, the
// ripple and the pole count.
void TestFilters::chebSeeding_data()
{
    QTest::addColumn<double>("cutoff");
    QTest::addColumn<double>("ripple");
    QTest::addColumn<int>("poles");

    QTest::newRow("0.05, 2 poles") << 0.05 << 0.5 << 2;
    QTest::newRow("0.15, 2 poles") << 0.15 << 0.5 << 2;
    QTest::newRow("0.1, butterworth") << 0.1 << 0.0 << 2;
    QTest::newRow("0.1, 4 poles") << 0.1 << 0.5 << 4;
}

void TestFilters::chebSeeding()
{
    QFETCH(double, cutoff);
    QFETCH(double, ripple);
    QFETCH(int, poles);

    ChebFilter f(nullptr, ChebFilter::LowPass, cutoff, ripple, poles, false);
    // The first input after construction fills the history and is returned unchanged, hence the
    // stricter comparison. Later values are computed by the recursion and carry rounding errors,
    // hence approx().
    QCOMPARE(f.next(3.0), 3.0);
    // A seeded history holds a constant input at unit gain.
    QVERIFY(approx(f.next(3.0), 3.0));
    const double moved = f.next(-4.0);
    QVERIFY(moved < 3.0);

    // reset() without a value makes the next input the seed again, so -2.0 comes back unchanged
    // despite the 3.0 and -4.0 before it. reset(5.0) seeds at once, and the next 5.0 already runs
    // through the recursion.
    f.reset();
    QCOMPARE(f.next(-2.0), -2.0);

    f.reset(5.0);
    QVERIFY(approx(f.next(5.0), 5.0));
    QVERIFY(approx(f.next(5.0), 5.0));
}

// The rows start from low pass, cutoff 0.1, ripple 0.5 and two poles, as the test constructs the
// filter. One double column carries the pass type and the pole count too; the test converts them
// back to int.
void TestFilters::chebSettingsRestart_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("restarts");

    QTest::newRow("pass type") << "passType" << double(ChebFilter::HighPass) << true;
    QTest::newRow("same pass type") << "passType" << double(ChebFilter::LowPass) << false;
    QTest::newRow("poles") << "poles" << 4.0 << true;
    QTest::newRow("same poles") << "poles" << 2.0 << false;
    QTest::newRow("ripple") << "ripple" << 1.0 << true;
    // The value differs from 0.5 by one part in 1e13. The setter must take that as no change, so
    // that rounding in a caller's arithmetic does not throw away a running filter's history.
    QTest::newRow("ripple within fuzz") << "ripple" << 0.5 * (1.0 + 1e-13) << false;
    QTest::newRow("cutoff") << "cutoff" << 0.12 << true;
    QTest::newRow("same cutoff") << "cutoff" << 0.1 << false;
    QTest::newRow("cutoff within fuzz") << "cutoff" << 0.1 * (1.0 + 1e-13) << false;
}

void TestFilters::chebSettingsRestart()
{
    QFETCH(QString, setting);
    QFETCH(double, value);
    QFETCH(bool, restarts);

    // After two zeros the past inputs and outputs are zero, which makes the two outcomes below
    // easy to tell apart.
    ChebFilter f(nullptr, ChebFilter::LowPass, 0.1, 0.5, 2, false);
    f.next(0.0);
    f.next(0.0);

    bool changed = false;
    if (setting == "passType")
        changed = f.setPassType(ChebFilter::PassType(int(value)));
    else if (setting == "poles")
        changed = f.setPoles(int(value));
    else if (setting == "ripple")
        changed = f.setPercentRipple(value);
    else
        changed = f.setCutoffFrequency(value);
    QCOMPARE(changed, restarts);
    if (!restarts) {
        QCOMPARE(f.cutoffFrequency(), 0.1);
        QCOMPARE(f.percentRipple(), 0.5);
    }

    // A restarted filter returns its next input; a running one answers from its zero history.
    const double y = f.next(1.0);
    // With a zero history only the newest input contributes, so a running filter answers a(0) *
    // 1.0, about 0.0637. A restarted one takes 1.0 as its seed and returns it.
    if (restarts)
        QCOMPARE(y, 1.0);
    else
        QVERIFY(approx(y, f.a(0)));
}

// `settled` is the gain for a constant input: 1 for a low pass and 0 for a high pass, which
// removes the constant part.
void TestFilters::chebStep_data()
{
    QTest::addColumn<ChebFilter::PassType>("type");
    QTest::addColumn<double>("cutoff");
    QTest::addColumn<double>("ripple");
    QTest::addColumn<int>("poles");
    QTest::addColumn<double>("settled");

    QTest::newRow("low 0.05") << ChebFilter::LowPass << 0.05 << 0.5 << 2 << 1.0;
    QTest::newRow("low 0.1 butterworth") << ChebFilter::LowPass << 0.1 << 0.0 << 2 << 1.0;
    QTest::newRow("low 0.05, 4 poles") << ChebFilter::LowPass << 0.05 << 0.5 << 4 << 1.0;
    QTest::newRow("low 0.15, 6 poles") << ChebFilter::LowPass << 0.15 << 0.5 << 6 << 1.0;
    QTest::newRow("high 0.1") << ChebFilter::HighPass << 0.1 << 0.5 << 2 << 0.0;
    // A pole count of 0 must still leave a filter that passes a constant at unit gain.
    QTest::newRow("no poles") << ChebFilter::LowPass << 0.05 << 0.5 << 0 << 1.0;
}

void TestFilters::chebStep()
{
    QFETCH(ChebFilter::PassType, type);
    QFETCH(double, cutoff);
    QFETCH(double, ripple);
    QFETCH(int, poles);
    QFETCH(double, settled);

    ChebFilter f(nullptr, type, cutoff, ripple, poles, false);
    // This zero uses up the seeding. Without it the first 1.0 would become the history, and the
    // low-pass rows would sit at 1.0 from the start with no step to follow.
    QCOMPARE(f.next(0.0), 0.0);
    double y = 0.0;
    // 2000 inputs are far more than the transient needs: in the "low 0.05" row it shrinks by about
    // sqrt(0.6686903) = 0.82 per input.
    for (int i = 0; i < 2000; ++i)
        y = f.next(1.0);
    QVERIFY2(std::fabs(y - settled) < 1e-9, qPrintable(QString::number(y, 'g', 10)));
}

// `shift` is what the filter must add to its history before it takes the second angle. From 3.1 to
// -3.1 the plain difference is -6.2, but the short way round is 0.083; moving the history by -2 pi
// puts 3.1 at -3.183, next to -3.1. From 1.0 to -1.0 the difference is 2, less than pi, so nothing
// moves.
void TestFilters::chebAngleUnwrap_data()
{
    QTest::addColumn<bool>("unwrap");
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("second");
    QTest::addColumn<double>("shift");

    QTest::newRow("through +pi") << true << 3.1 << -3.1 << -2.0 * M_PI;
    QTest::newRow("through -pi") << true << -3.1 << 3.1 << 2.0 * M_PI;
    QTest::newRow("through zero") << true << 1.0 << -1.0 << 0.0;
    QTest::newRow("unwrap off") << false << 3.1 << -3.1 << 0.0;
}

void TestFilters::chebAngleUnwrap()
{
    QFETCH(bool, unwrap);
    QFETCH(double, first);
    QFETCH(double, second);
    QFETCH(double, shift);

    ChebFilter f(nullptr, ChebFilter::LowPass, 0.05, 0.5, 2, unwrap);
    QCOMPARE(f.next(first), first);
    // Seeding made the past inputs and past outputs all equal to `first`, so after the shift one
    // number h stands for the whole history.
    const double h = first + shift;
    // In the "through +pi" row this gives about -3.1816, close to h = -3.1832, because a(0) is
    // just 0.0187. With unwrapping off the filter heads through zero instead: 3.1 - 0.0187 * 6.2
    // is about 2.984.
    const double expected = f.a(0) * second + (f.a(1) + f.a(2)) * h + (f.b(1) + f.b(2)) * h;
    const double y = f.next(second);
    QVERIFY2(approx(y, expected), qPrintable(QString::number(y, 'g', 10)));
    if (unwrap && shift != 0.0) {
        // The previous direction, seen from the new side of the wrap.
        QVERIFY(std::fabs(y - (first + shift)) < 0.05);
        // The shifted history stays: a third equal input keeps the output on this side.
        QVERIFY(std::fabs(f.next(second) - y) < 0.1);
    }
}

// The ripple limit itself is among the refused values, so the accepted range ends just below it.
// The cutoff has to lie above 0 and may not exceed 0.5.
void TestFilters::chebRefusesUnusableSettings_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<double>("value");

    QTest::newRow("ripple at the limit") << "ripple" << ChebFilter::maxPercentRipple;
    QTest::newRow("ripple 50") << "ripple" << 50.0;
    QTest::newRow("negative ripple") << "ripple" << -1.0;
    QTest::newRow("NaN ripple") << "ripple" << notANumber;
    QTest::newRow("cutoff 0") << "cutoff" << 0.0;
    QTest::newRow("negative cutoff") << "cutoff" << -0.1;
    QTest::newRow("cutoff above 0.5") << "cutoff" << 0.7;
    QTest::newRow("NaN cutoff") << "cutoff" << notANumber;
    QTest::newRow("infinite cutoff") << "cutoff" << infinity;
}

// Such settings would make every output not-a-number or let the filter diverge.
void TestFilters::chebRefusesUnusableSettings()
{
    QFETCH(QString, setting);
    QFETCH(double, value);
    const bool ripple = (setting == "ripple");

    ChebFilter f(nullptr, ChebFilter::LowPass, 0.1, 0.5, 2, false);
    f.next(0.0);
    // The setter must report false and leave everything as it was: the getters give the old
    // settings, and the answer a(0) to the next 1.0 shows that both the design and the zero
    // history survived.
    QVERIFY(!(ripple ? f.setPercentRipple(value) : f.setCutoffFrequency(value)));
    QCOMPARE(f.percentRipple(), 0.5);
    QCOMPARE(f.cutoffFrequency(), 0.1);
    QVERIFY(approx(f.next(1.0), f.a(0)));

    // At construction a usable stand-in is taken: no ripple, or the bypass.
    ChebFilter g(nullptr, ChebFilter::LowPass, ripple ? 0.1 : value, ripple ? value : 0.5, 2,
                 false);
    // A bad ripple becomes 0 and keeps the cutoff of 0.1; a bad cutoff becomes 0.5, the bypass,
    // and keeps the ripple of 0.5.
    QCOMPARE(g.percentRipple(), ripple ? 0.0 : 0.5);
    QCOMPARE(g.cutoffFrequency(), ripple ? 0.1 : 0.5);
    // The zero seeds the filter, so the ones that follow are a real step. The design without
    // ripple has to settle at 1, and the bypass gives 1 at once.
    double y = g.next(0.0);
    for (int i = 0; i < 500; ++i)
        y = g.next(1.0);
    QVERIFY2(approx(y, 1.0), qPrintable(QString::number(y)));
}

void TestFilters::resamplerTiming_data()
{
    QTest::addColumn<double>("outputStep");
    QTest::addColumn<double>("inputStep");
    QTest::addColumn<int>("inputs");
    // Per input, the times of the outputs it releases.
    QTest::addColumn<Outputs>("times");

    // Nothing comes out before the third input, since a parabola needs three samples. That input,
    // at time 2, then releases the outputs due so far, 0.0 to 2.0; later inputs release those up
    // to and including their own time.
    QTest::newRow("output step 0.5")
        << 0.5 << 1.0 << 5 << Outputs{{}, {}, {0.0, 0.5, 1.0, 1.5, 2.0}, {2.5, 3.0}, {3.5, 4.0}};
    QTest::newRow("output step 2")
        << 2.0 << 1.0 << 7 << Outputs{{}, {}, {0.0, 2.0}, {}, {4.0}, {}, {6.0}};
    QTest::newRow("equal steps") << 1.0 << 1.0 << 5
                                 << Outputs{{}, {}, {0.0, 1.0, 2.0}, {3.0}, {4.0}};
    // The inputs are 8.33 ms apart. The third one, at 16.7 ms, releases 0 and 10; the next, at 25
    // ms, releases 20; then 33.3 ms releases 30 and 41.7 ms releases 40.
    QTest::newRow("milliseconds, 120 to 100 per second")
        << 10.0 << 1000.0 / 120.0 << 6 << Outputs{{}, {}, {0.0, 10.0}, {20.0}, {30.0}, {40.0}};
}

void TestFilters::resamplerTiming()
{
    QFETCH(double, outputStep);
    QFETCH(double, inputStep);
    QFETCH(int, inputs);
    QFETCH(Outputs, times);

    Resampler r(nullptr, outputStep, inputStep);
    QVERIFY(r.isValid());
    QVector<double> in;
    for (int i = 0; i < inputs; ++i)
        in.append(quadratic(i * inputStep));
    const Outputs out = feedAll([&r](double x) { return r.feed(x); }, in);

    // QCOMPARE leaves the test when it fails, so the size checks here and in the loop also keep
    // the indexing below within `times`.
    QCOMPARE(out.size(), times.size());
    for (int i = 0; i < out.size(); ++i) {
        QCOMPARE(out[i].size(), times[i].size());
        for (int j = 0; j < out[i].size(); ++j)
            QVERIFY2(approx(out[i][j], quadratic(times[i][j])),
                     qPrintable(QString("input %1, output %2").arg(i).arg(j)));
    }
}

void TestFilters::resamplerRestart()
{
    const QVector<double> in{3.0, -1.0, 4.0, 1.0, -5.0, 9.0};
    Resampler r(nullptr, 0.75, 1.0);
    const Outputs first = feedAll([&r](double x) { return r.feed(x); }, in);
    // After a restart three inputs must be needed again. If the old samples stayed, the second run
    // would release outputs at its first input and differ from `first`.
    r.restart();
    QCOMPARE(feedAll([&r](double x) { return r.feed(x); }, in), first);

    // Equal steps give the inputs back.
    QVERIFY(r.init(1.0, 1.0));
    QVector<double> flat;
    for (const QVector<double> &o : feedAll([&r](double x) { return r.feed(x); }, in))
        flat += o;
    QCOMPARE(flat.size(), in.size());
    for (int i = 0; i < in.size(); ++i)
        QVERIFY(approx(flat[i], in[i]));
}

void TestFilters::resamplerRefusesUnusableSteps_data()
{
    QTest::addColumn<double>("outputStep");
    QTest::addColumn<double>("inputStep");

    QTest::newRow("zero output step") << 0.0 << 1.0;
    QTest::newRow("negative output step") << -0.5 << 1.0;
    QTest::newRow("zero input step") << 1.0 << 0.0;
    QTest::newRow("negative input step") << 1.0 << -1.0;
    QTest::newRow("NaN output step") << notANumber << 1.0;
    // A display or sample rate of 0 gives 1000 / 0.
    QTest::newRow("infinite input step") << 5.0 << infinity;
}

// Such steps would loop for ever or divide by zero; the resampler then produces nothing.
void TestFilters::resamplerRefusesUnusableSteps()
{
    QFETCH(double, outputStep);
    QFETCH(double, inputStep);

    Resampler r(nullptr, outputStep, inputStep);
    QVERIFY(!r.isValid());
    // Five inputs are more than the three a working resampler needs before its first output, so
    // the emptiness here is not just the usual delay.
    for (int i = 0; i < 5; ++i)
        QVERIFY(r.feed(i).isEmpty());

    // A failed init() must disable a resampler that worked before, and a later valid one must
    // bring it back. The 1.0 fed in between may not count as a sample: if it did, the second feed
    // after the repair would release the outputs and the third would give one instead of three.
    Resampler s(nullptr, 1.0, 1.0);
    QVERIFY(!s.init(outputStep, inputStep));
    QVERIFY(s.feed(1.0).isEmpty());
    QVERIFY(s.init(1.0, 1.0));
    s.feed(1.0);
    s.feed(2.0);
    QCOMPARE(s.feed(3.0).size(), 3);
}

// The third input releases the outputs of two intervals plus the starting point, 2 * factor + 1,
// and later ones release `factor` each. Factor 2 gives 5, 2, 2, or 9 in all, which is 2 * (5 - 1)
// + 1. Factor 1 has nothing to interpolate and answers without delay.
void TestFilters::resampler2_data()
{
    QTest::addColumn<int>("factor");
    QTest::addColumn<int>("inputs");
    // Outputs released by each input.
    QTest::addColumn<QVector<int>>("counts");

    QTest::newRow("factor 1") << 1 << 4 << QVector<int>{1, 1, 1, 1};
    QTest::newRow("factor 2") << 2 << 5 << QVector<int>{0, 0, 5, 2, 2};
    QTest::newRow("factor 3") << 3 << 5 << QVector<int>{0, 0, 7, 3, 3};
    QTest::newRow("factor 0") << 0 << 4 << QVector<int>{0, 0, 0, 0};
    QTest::newRow("negative factor") << -2 << 4 << QVector<int>{0, 0, 0, 0};
}

// On a quadratic signal output k equals the signal at input position k / factor.
void TestFilters::resampler2()
{
    QFETCH(int, factor);
    QFETCH(int, inputs);
    QFETCH(QVector<int>, counts);

    Resampler2 r(nullptr, factor);
    QCOMPARE(r.isValid(), factor >= 1);
    QVector<double> in;
    for (int i = 0; i < inputs; ++i)
        in.append(quadratic(i));

    // The second round repeats the first after reset(), so samples left behind would change the
    // counts.
    for (int round = 0; round < 2; ++round) {
        QVector<double> flat;
        const Outputs out = feedAll([&r](double x) { return r.feed(x); }, in);
        for (int i = 0; i < out.size(); ++i) {
            QCOMPARE(out[i].size(), counts[i]);
            flat += out[i];
        }
        // For factors below 1 the counts are zero, `flat` stays empty and the division by the
        // factor is not reached.
        for (int k = 0; k < flat.size(); ++k)
            QVERIFY2(approx(flat[k], quadratic(double(k) / factor)),
                     qPrintable(QString::number(k)));
        r.reset();
    }
}

void TestFilters::resampler2Midpoints()
{
    // These values lie on no common parabola, so the result depends on which three samples are
    // used for an interval.
    const QVector<double> in{1.0, 4.0, 2.0, 8.0, 5.0};
    Resampler2 r(nullptr, 2);
    QVector<double> out;
    for (double x : in)
        out += r.feed(x);

    // Five inputs have four gaps, and factor 2 puts one output into each: 5 + 4 = 9. Even
    // positions hold the inputs themselves.
    QCOMPARE(out.size(), 2 * in.size() - 1);
    for (int k = 0; k < out.size(); k += 2)
        QCOMPARE(out[k], in[k / 2]);
    // Midpoints of the parabola through the window that holds them.
    QCOMPARE(out[1], (3.0 * in[0] + 6.0 * in[1] - in[2]) / 8.0);
    // Input m closes the window of inputs m - 2 to m, and the midpoint before it comes from that
    // window. For k = 3, m is 2 and the value is (-1 + 6 * 4 + 3 * 2) / 8 = 3.625. The first gap
    // has no earlier window, so out[1] uses the same three inputs with mirrored weights: 25 / 8 =
    // 3.125.
    for (int k = 3; k < out.size(); k += 2) {
        const int m = (k + 1) / 2;
        QCOMPARE(out[k], (-in[m - 2] + 6.0 * in[m - 1] + 3.0 * in[m]) / 8.0);
    }
}

// `enabled` must be in ascending order, because the test takes its last entry as the highest
// harmonic. `extraSamples` are appended past the window and must not affect the result.
void TestFilters::dft_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QVector<int>>("enabled");
    QTest::addColumn<bool>("enableFirst");
    QTest::addColumn<int>("harmonics");
    QTest::addColumn<int>("extraSamples");

    QTest::newRow("16 samples") << 16 << QVector<int>{0, 1, 3} << false << 5 << 0;
    QTest::newRow("odd window") << 7 << QVector<int>{1, 2} << false << 4 << 0;
    QTest::newRow("longer samples") << 64 << QVector<int>{0, 2, 5} << false << 6 << 10;
    QTest::newRow("harmonics before the window") << 16 << QVector<int>{0, 1} << true << 3 << 0;
    // With a harmonics count of 0, add(4) has to extend the list to five entries, 0 to 4.
    QTest::newRow("list grown by add") << 12 << QVector<int>{4} << false << 0 << 0;
}

void TestFilters::dft()
{
    QFETCH(int, size);
    QFETCH(QVector<int>, enabled);
    QFETCH(bool, enableFirst);
    QFETCH(int, harmonics);
    QFETCH(int, extraSamples);

    Dft d(nullptr);
    d.setHarmonics(harmonics);
    if (enableFirst) {
        for (int k : enabled)
            d.add(k);
        d.setDataSize(size);
    } else {
        // A first window size, then the real one: the tables follow.
        d.setDataSize(size + 3);
        for (int k : enabled)
            d.add(k);
        d.setDataSize(size);
    }
    // The list covers the count asked for or the highest harmonic added, whichever is larger: 5
    // and harmonic 3 give 5, 0 and harmonic 4 give 5.
    const int count = std::max(harmonics, enabled.last() + 1);
    QCOMPARE(d.harmonics(), count);

    QVector<double> samples;
    QVector<quint16> words;
    for (int i = 0; i < size + extraSamples; ++i) {
        const double ph = 2.0 * M_PI * i / size;
        // A constant and three harmonics plus a sawtooth of period 5, which spreads over other
        // harmonics. The sum stays between 540 and 1488, so the conversion to quint16 neither
        // wraps nor meets a negative value; it cuts off the fraction, which is why the words get
        // expected values of their own.
        const double v = 1000.0 + 300.0 * std::cos(ph) + 120.0 * std::sin(2.0 * ph + 0.3) +
                         40.0 * std::cos(3.0 * ph - 1.0) + (i % 5) * 7.0;
        samples.append(v);
        words.append(quint16(v));
    }

    // The buffers are longer than needed and filled with -1, so a write past the last harmonic
    // shows up at index `count`.
    QVector<double> allRe(count + 2, -1.0);
    QVector<double> allIm(count + 2, -1.0);
    QVERIFY(d.proceed(samples, allRe, allIm));
    QCOMPARE(allRe[count], -1.0);

    // The loop goes one past the list on purpose: a harmonic outside it must count as disabled,
    // have an empty table and give zeros, just like one inside that was not added.
    for (int k = 0; k < count + 1; ++k) {
        const bool on = enabled.contains(k);
        QCOMPARE(d.isEnabled(k), on);
        QCOMPARE(d.table(k).size(), on ? size : 0);
        double wantRe = 0.0, wantIm = 0.0, wantWordRe = 0.0, wantWordIm = 0.0;
        if (on) {
            for (int i = 0; i < size; ++i) {
                const double ph = 2.0 * M_PI * k * i / size;
                wantRe += samples[i] * std::cos(ph);
                wantIm += samples[i] * std::sin(ph);
                wantWordRe += words[i] * std::cos(ph);
                wantWordIm += words[i] * std::sin(ph);
            }
            // The factor 2 / size turns the sum into an amplitude. Harmonic 0 gets half of it, 1 /
            // size, which makes it the mean of the window.
            const double scale = 2.0 / size;
            wantRe *= k == 0 ? scale / 2.0 : scale;
            wantIm *= scale;
            wantWordRe *= k == 0 ? scale / 2.0 : scale;
            wantWordIm *= scale;
        }

        // Starting from -1 shows that a disabled harmonic really writes 0 instead of leaving the
        // arguments alone.
        double re = -1.0, im = -1.0;
        QVERIFY(d.proceed(samples, re, im, k));
        QVERIFY2(approx(re, wantRe) && approx(im, wantIm), qPrintable(QString::number(k)));
        QVERIFY(d.proceed(words, re, im, k));
        QVERIFY2(approx(re, wantWordRe) && approx(im, wantWordIm), qPrintable(QString::number(k)));
        if (k < count) {
            QVERIFY(approx(allRe[k], wantRe));
            QVERIFY(approx(allIm[k], wantIm));
        }
    }
}

// Fewer samples than the window must not be read past their end.
void TestFilters::dftShortSamples()
{
    Dft d(nullptr);
    d.add(1);
    d.setDataSize(16);
    // Ten samples are well short of the window of 16, and fifteen words are short by one, which
    // catches an off-by-one in the length check.
    const QVector<double> samples(10, 5.0);
    const QVector<quint16> words(15, 5);

    double re = -1.0, im = -1.0;
    QVERIFY(!d.proceed(samples, re, im, 1));
    QCOMPARE(re, 0.0);
    QCOMPARE(im, 0.0);
    // Set back to -1 so that the zeros expected next come from this call and not from the one
    // before.
    re = im = -1.0;
    QVERIFY(!d.proceed(words, re, im, 1));
    QCOMPARE(re, 0.0);
    QCOMPARE(im, 0.0);

    QVector<double> allRe(2, -1.0), allIm(2, -1.0);
    QVERIFY(!d.proceed(samples, allRe, allIm));
    QCOMPARE(allRe, QVector<double>(2, 0.0));
    QCOMPARE(allIm, QVector<double>(2, 0.0));
}

// The tests need no event loop, so no application object is created. The include below supplies
// the meta-object code that Q_OBJECT needs for a class defined in a .cpp file.
QTEST_APPLESS_MAIN(TestFilters)
#include "tst_filters.moc"
