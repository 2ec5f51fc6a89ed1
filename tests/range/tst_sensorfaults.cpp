// Samples of a sensor that misbehaves, as the range's processing must take them: an angle or a
// position that is no reading (not finite, or far off the sensor), a target-shift flag that stays
// on or flaps, and a trigger that stays on while the device counter jumps in the calibration.

#include "logcapture.h"
#include "rangefixture.h"

#include "records/shot.h"
#include "records/trace.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QtMath>

#include <cmath>
#include <limits>

using namespace rangefixture;

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

using Rig = HardwareRig;

// A sample at the centre with one field replaced: "x", "y" or "angle".
VelkoKRBase::Sample withField(SampleClock &clock, const QString &field, double value)
{
    VelkoKRBase::Sample s = clock.next();
    if (field == QLatin1String("x"))
        s.x = value;
    else if (field == QLatin1String("y"))
        s.y = value;
    else
        s.angle = value;
    return s;
}

bool finite(const QPointF &p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

bool allFinite(const Trace *trace)
{
    for (const Trace::Sample &s : trace->samples()) {
        if (!std::isfinite(s.x()) || !std::isfinite(s.y()) || !std::isfinite(s.angle()))
            return false;
    }
    return true;
}

} // namespace

class tst_SensorFaults : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Bounds: the target's image lies on the sensor's 752 × 480 pixel array, so 4096 pixels
    // either way is the farthest position taken as a reading; the roll angle is reported in
    // [-π, π].
    void unreadableAimIsNoTarget_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("readable");
        for (const char *axis : {"x", "y"}) {
            const QString name = QLatin1String(axis);
            QTest::addRow("%s NaN", axis) << name << NaN << false;
            QTest::addRow("%s +inf", axis) << name << inf << false;
            QTest::addRow("%s -inf", axis) << name << -inf << false;
            QTest::addRow("%s 3e38", axis) << name << 3e38 << false;
            QTest::addRow("%s -3e38", axis) << name << -3e38 << false;
            QTest::addRow("%s 4096.5", axis) << name << 4096.5 << false;
            QTest::addRow("%s 4096", axis) << name << 4096.0 << true;
            QTest::addRow("%s -4096", axis) << name << -4096.0 << true;
        }
        const QString angle = QStringLiteral("angle");
        QTest::newRow("angle NaN") << angle << NaN << false;
        QTest::newRow("angle +inf") << angle << inf << false;
        QTest::newRow("angle -inf") << angle << -inf << false;
        QTest::newRow("angle 3e38") << angle << 3e38 << false;
        QTest::newRow("angle 3.2") << angle << 3.2 << false;
        QTest::newRow("angle pi") << angle << M_PI << true;
        QTest::newRow("angle -pi") << angle << -M_PI << true;
    }
    // In shooting: a sample that is no reading is not recorded, and a shot heard right after it
    // lands on the sample before it, with a breach and a score.
    void unreadableAimIsNoTarget()
    {
        QFETCH(QString, field);
        QFETCH(double, value);
        QFETCH(bool, readable);
        Rig rig;
        rig.aim(20);
        rig.feed(withField(rig.clock, field, value));
        QCOMPARE(rig.hardware.targetVisible(), readable);
        QCOMPARE(rig.trace()->count(), readable ? 21 : 20);
        QVERIFY(std::isfinite(rig.hardware.angle()));

        rig.feed(rig.clock.next(true, 100));
        QCOMPARE(rig.session()->shotList()->count(), 1);
        const Shot *shot = rig.session()->shotList()->at(0);
        QVERIFY(allFinite(rig.trace()));
        QVERIFY(finite(shot->breach()));
        QVERIFY(std::isfinite(shot->result()));
        if (!readable)
            QCOMPARE(shot->result(), 10.0);
    }

    // In the calibration such a sample joins no aiming, and the shot's means stay numbers.
    void unreadableAimStaysOutOfTheCalibration_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("value");
        QTest::newRow("x NaN") << QStringLiteral("x") << NaN;
        QTest::newRow("y -inf") << QStringLiteral("y") << -inf;
        QTest::newRow("x 3e38") << QStringLiteral("x") << 3e38;
        QTest::newRow("angle +inf") << QStringLiteral("angle") << inf;
    }
    void unreadableAimStaysOutOfTheCalibration()
    {
        QFETCH(QString, field);
        QFETCH(double, value);
        Rig rig(HardwareData::Calibration);
        rig.aim(30);
        rig.feed(withField(rig.clock, field, value));
        const CalibrationAiming *aiming = rig.hardware.calibrationCurrentAiming();
        QVERIFY(aiming);
        QVERIFY(!aiming->targetVisible());
        QCOMPARE(aiming->samples().size(), 30);

        rig.feed(rig.clock.next(true, 100));
        QCOMPARE(rig.hardware.calibrationAimingList()->count(), 1);
        QVERIFY(std::isfinite(rig.hardware.calibrationAverageAngle()));
        QVERIFY(finite(rig.hardware.calibrationAverageHwPoint()));
        QVERIFY(finite(rig.hardware.calibrationAveragePoint()));
    }

    // A calibration so far off that a reading maps beyond a float records nothing, rather than
    // infinities.
    void calibrationBeyondAnyRangeRecordsNothing()
    {
        Rig rig;
        rig.hardware.set_calibrationOffset(QPointF(1e39, 240.0));
        rig.aim(20);
        rig.feed(rig.clock.next(true, 100));
        QVERIFY(rig.trace());
        QCOMPARE(rig.trace()->count(), 0);
        QCOMPARE(rig.session()->shotList()->count(), 0);
    }

    // A shift flag that stays on is one shift: one new trace, which records the aim that
    // follows. It counts again once it has gone off, or when samples resume after a gap.
    void stuckShiftFlagIsOneShift_data()
    {
        QTest::addColumn<bool>("shifted");
        QTest::addColumn<bool>("left");
        QTest::newRow("shifted") << true << false;
        QTest::newRow("shifted left") << false << true;
        QTest::newRow("both") << true << true;
    }
    void stuckShiftFlagIsOneShift()
    {
        QFETCH(bool, shifted);
        QFETCH(bool, left);
        Rig rig;
        QSignalSpy shifts(&rig.hardware, &HardwareData::targetShifted);
        auto flagged = [&](bool on) {
            VelkoKRBase::Sample s = rig.clock.next();
            s.targetShifted = on && shifted;
            s.targetShiftedLeft = on && left;
            return s;
        };
        rig.aim(10);
        for (int i = 0; i < 300; ++i)
            rig.feed(flagged(true));
        QCOMPARE(shifts.size(), 1);
        QCOMPARE(shifts.first().first().toBool(), left);
        QCOMPARE(rig.traces(), 2);
        QCOMPARE(rig.trace()->count(), 300);
        QVERIFY(!rig.trace()->readOnly());

        rig.feed(flagged(false));
        rig.feed(flagged(true));
        QCOMPARE(shifts.size(), 2);
        QCOMPARE(rig.traces(), 3);

        // Samples dropped in between say nothing of the flag meanwhile: still on when samples
        // resume, it is a shift of its own.
        rig.hardware.onFlowReset();
        rig.feed(flagged(true));
        QCOMPARE(shifts.size(), 3);
        QCOMPARE(rig.traces(), 4);
        QCOMPARE(rig.trace()->count(), 1);
    }

    // Every calibration shot's aiming is kept, drawn and averaged. A trigger held on while the
    // counter jumps makes every visible calibration sample a shot: the list stays within its
    // limit, the oldest making way, and reaching the limit is logged once.
    void calibrationKeepsEveryAiming_data()
    {
        QTest::addColumn<int>("shots");
        QTest::addColumn<int>("kept");
        const int limit = HardwareData::calibrationAimingLimit;
        QTest::newRow("3") << 3 << 3;
        QTest::newRow("12") << 12 << 12;
        QTest::newRow("at the limit") << limit << limit;
        QTest::newRow("one past the limit") << limit + 1 << limit;
        QTest::newRow("stuck trigger") << 3 * limit << limit;
    }
    void calibrationKeepsEveryAiming()
    {
        QFETCH(int, shots);
        QFETCH(int, kept);
        Rig rig(HardwareData::Calibration);
        QSignalSpy calibrationShots(&rig.hardware, &HardwareData::calibrationShot);
        LogCapture log("hd");
        // 0.4 s of device time between samples, and a little wrap of the counter on the way.
        rig.clock.ticksPerSample = 2000;
        rig.clock.counter = 0xFFFFFFFFu - 2000u * 5u;
        for (int i = 0; i < shots; ++i)
            rig.feed(rig.clock.next(true, 4000, 300.0 + i, 240.0));
        QCOMPARE(calibrationShots.size(), shots);

        const QQmlObjectListModel<CalibrationAiming> *aimings =
            rig.hardware.calibrationAimingList();
        QCOMPARE(aimings->count(), kept);
        QCOMPARE(aimings->at(0)->averageShotHwPoint().x(), 300.0 + shots - kept);
        QCOMPARE(aimings->at(kept - 1)->averageShotHwPoint().x(), 300.0 + shots - 1);
        // The mean of the kept shots' positions 300 + shots - kept ... 300 + shots - 1.
        QCOMPARE(rig.hardware.calibrationAverageHwPoint().x(), 300.0 + shots - (kept + 1) / 2.0);
        QCOMPARE(log.linesWith(QStringLiteral("aimings")).size(), shots > kept ? 1 : 0);

        // The aimings dropped from the list are gone, not kept somewhere.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(rig.hardware.findChildren<CalibrationAiming *>().size(), kept);
    }

    // A shift flag that flaps opens a trace at each rise until the session holds as many traces
    // as a session document may (the import refuses a practice of more); past it a shift opens
    // none, the aim goes on in the open trace, a new aiming after the target was lost opens none
    // either and records nothing, and the log says so once. A new session starts afresh, and
    // says so again when it reaches the limit too.
    void tracesOfASessionAreBounded()
    {
        Rig rig;
        QSignalSpy shifts(&rig.hardware, &HardwareData::targetShifted);
        LogCapture log("hd");
        auto flagged = [&](bool on) {
            VelkoKRBase::Sample s = rig.clock.next();
            s.targetShifted = on;
            return s;
        };
        const int limit = Session::maxTraces;
        rig.aim(1);
        for (int traces = 1; traces < limit && rig.traces() == traces; ++traces) {
            rig.feed(flagged(true));
            rig.feed(flagged(false));
        }
        QCOMPARE(rig.traces(), limit);
        QCOMPARE(shifts.size(), limit - 1);
        Trace *last = rig.trace();
        QCOMPARE(last->count(), 2);
        for (int i = 0; i < 100; ++i) {
            rig.feed(flagged(true));
            rig.feed(flagged(false));
        }
        QCOMPARE(rig.traces(), limit);
        QCOMPARE(shifts.size(), limit - 1);
        QCOMPARE(rig.trace(), last);
        QVERIFY(!last->readOnly());
        QCOMPARE(last->count(), 202);
        QCOMPARE(log.linesWith(QStringLiteral("traces")).size(), 1);
        // Lost for longer than the grace time, the aiming ends; the next one is not recorded.
        QSignalSpy started(&rig.hardware, &HardwareData::aimingStarted);
        QSignalSpy shots(&rig.hardware, &HardwareData::shot);
        for (int i = 0; i < 20; ++i)
            rig.feed(rig.clock.next(false));
        QVERIFY(last->readOnly());
        rig.aim(50, true);
        QCOMPARE(rig.traces(), limit);
        QCOMPARE(last->count(), 202);
        QCOMPARE(started.size(), 0);
        QCOMPARE(shots.size(), 0);
        QCOMPARE(log.linesWith(QStringLiteral("traces")).size(), 1);

        PracticeSession next(&rig.owner);
        rig.hardware.set_session(next.session);
        rig.feed(flagged(true));
        rig.feed(flagged(false));
        rig.feed(flagged(true));
        QCOMPARE(next.session->segmentList()->count(), 2);
        QCOMPARE(shifts.size(), limit + 1);
        QCOMPARE(log.linesWith(QStringLiteral("traces")).size(), 1);
        for (int traces = 2; traces < limit && next.session->segmentList()->count() == traces;
             ++traces) {
            rig.feed(flagged(false));
            rig.feed(flagged(true));
        }
        for (int i = 0; i < 100; ++i) {
            rig.feed(flagged(false));
            rig.feed(flagged(true));
        }
        QCOMPARE(next.session->segmentList()->count(), limit);
        QCOMPARE(log.linesWith(QStringLiteral("traces")).size(), 2);
    }
};

QTEST_GUILESS_MAIN(tst_SensorFaults)
#include "tst_sensorfaults.moc"
