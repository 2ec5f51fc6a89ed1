// The sample processing of a range with samples built by hand: shot spacing across a wrap of the
// device counter, shots per aiming, target loss within and beyond the grace time, foreign shots,
// series, the trace's rolling cut and its bound, the end of an aiming; and the sensor
// configuration that each hardware state sends.

#include "logcapture.h"
#include "rangefixture.h"

#include "records/recordbuilder.h"
#include "records/serie.h"
#include "records/shot.h"
#include "records/trace.h"

#include <QSignalSpy>
#include <QTest>
#include <QtMath>

using namespace rangefixture;

namespace {

using Rig = HardwareRig;

bool hasTemplates(const VelkoKR::FirmwareState &s)
{
    return !s.template1.isEmpty() || !s.template2.isEmpty() || !s.template4.isEmpty();
}

} // namespace

class tst_HardwareData : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void samplesOutsideProcessingChangeNothing_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("withSession");
        QTest::newRow("target step") << int(HardwareData::ConfigureTarget) << true;
        QTest::newRow("shooting without session") << int(HardwareData::Shooting) << false;
    }
    void samplesOutsideProcessingChangeNothing()
    {
        QFETCH(int, state);
        QFETCH(bool, withSession);
        Rig rig{HardwareData::State(state)};
        if (!withSession)
            rig.hardware.set_session(nullptr);
        QSignalSpy microphone(&rig.hardware, &HardwareData::microphoneChanged);
        rig.trigger();
        QCOMPARE(microphone.size(), 0);
        QCOMPARE(rig.hardware.microphone(), 0);
        QVERIFY(!rig.trace());
    }

    // A trigger within minSecondsBetweenShots (0.25 s, 1,250 ticks) of the last shot is no
    // shot, also when the 32-bit device counter wraps between the two. A new stream (a sensor
    // plugged in again counts afresh) forgets the last shot.
    void shotSpacing_data()
    {
        QTest::addColumn<quint32>("start");
        QTest::addColumn<quint32>("gap");
        QTest::addColumn<bool>("newStream");
        QTest::addColumn<int>("shots");
        QTest::newRow("1249 ticks") << quint32(100000) << quint32(1249) << false << 1;
        QTest::newRow("1250 ticks") << quint32(100000) << quint32(1250) << false << 2;
        QTest::newRow("1249 ticks across the wrap")
            << quint32(0xFFFFFFFFu - 400) << quint32(1249) << false << 1;
        QTest::newRow("1250 ticks across the wrap")
            << quint32(0xFFFFFFFFu - 400) << quint32(1250) << false << 2;
        QTest::newRow("10 ticks on a new stream") << quint32(100000) << quint32(10) << true << 2;
    }
    void shotSpacing()
    {
        QFETCH(quint32, start);
        QFETCH(quint32, gap);
        QFETCH(bool, newStream);
        QFETCH(int, shots);
        Rig rig;
        rig.hardware.set_maxShotsPerAiming(0);
        rig.clock.counter = start;
        rig.aim(5, true);
        QCOMPARE(rig.shots(), 1);
        if (newStream)
            emit rig.sensor.flowReset();
        rig.clock.ticksPerSample = gap;
        rig.trigger();
        QCOMPARE(rig.shots(), shots);
    }

    // Three triggers 0.3 s apart in one aiming.
    void shotsPerAiming_data()
    {
        QTest::addColumn<int>("maxShots");
        QTest::addColumn<int>("shots");
        QTest::newRow("one, the default") << 1 << 1;
        QTest::newRow("two") << 2 << 2;
        QTest::newRow("no limit") << 0 << 3;
    }
    void shotsPerAiming()
    {
        QFETCH(int, maxShots);
        QFETCH(int, shots);
        Rig rig;
        rig.hardware.set_maxShotsPerAiming(maxShots);
        QSignalSpy detected(&rig.hardware, &HardwareData::shotDetected);
        for (int i = 0; i < 3; ++i)
            rig.aim(30, true);
        QCOMPARE(rig.shots(), shots);
        QCOMPARE(detected.size(), shots);
        QCOMPARE(rig.trace()->shotList()->count(), shots);
    }

    void firstSampleOfATraceIsNoShot()
    {
        Rig rig;
        QSignalSpy started(&rig.hardware, &HardwareData::aimingStarted);
        rig.trigger();
        QCOMPARE(started.size(), 1);
        QCOMPARE(rig.shots(), 0);
        rig.trigger();
        QCOMPARE(rig.shots(), 1);
        // The shot is the sample before the newest one.
        QCOMPARE(int(rig.session()->shotList()->at(0)->offset()), 0);
    }

    // Ten visible samples, then an invisible one `gap` ticks after the last visible, with a
    // trigger.
    void targetLoss_data()
    {
        QTest::addColumn<quint32>("gap");
        QTest::addColumn<bool>("ended");
        QTest::newRow("at the grace limit the aiming goes on") << quint32(504) << false;
        QTest::newRow("one tick past it the aiming ends") << quint32(505) << true;
    }
    void targetLoss()
    {
        QFETCH(quint32, gap);
        QFETCH(bool, ended);
        Rig rig;
        rig.aim(10);
        QSignalSpy aimingEnded(&rig.hardware, &HardwareData::aimingEnded);
        QSignalSpy targetExit(&rig.hardware, &HardwareData::targetExit);
        rig.clock.ticksPerSample = gap;
        rig.feed(rig.clock.next(false, 100));
        QCOMPARE(aimingEnded.size(), ended ? 1 : 0);
        QCOMPARE(targetExit.size(), ended ? 1 : 0);
        QCOMPARE(rig.trace()->readOnly(), ended);
        // No sample is added for the loss; a shot heard during it takes the sample before the
        // newest one.
        QCOMPARE(rig.trace()->count(), 10);
        QCOMPARE(rig.shots(), ended ? 0 : 1);
        if (!ended)
            QCOMPARE(int(rig.session()->shotList()->at(0)->offset()), 8);
    }

    void foreignShots_data()
    {
        QTest::addColumn<bool>("filter");
        QTest::addColumn<quint32>("shotLevel");
        QTest::addColumn<int>("shots");
        QTest::newRow("749 is another shooter's") << true << quint32(749) << 0;
        QTest::newRow("750 is ours") << true << quint32(750) << 1;
        QTest::newRow("without the filter 749 is ours") << false << quint32(749) << 1;
    }
    void foreignShots()
    {
        QFETCH(bool, filter);
        QFETCH(quint32, shotLevel);
        QFETCH(int, shots);
        Rig rig;
        rig.hardware.set_filterForeignShots(filter);
        QSignalSpy detected(&rig.hardware, &HardwareData::shotDetected);
        rig.aim(5);
        VelkoKRBase::Sample sample = rig.clock.next(true, 100);
        sample.shotLevel = shotLevel;
        rig.feed(sample);
        QCOMPARE(rig.shots(), shots);
        QCOMPARE(detected.size(), shots);
    }

    // A level of at least the threshold is a shot.
    void triggerLevel_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("shots");
        QTest::newRow("at the threshold") << 40 << 1;
        QTest::newRow("just below") << 39 << 0;
    }
    void triggerLevel()
    {
        QFETCH(int, level);
        QFETCH(int, shots);
        Rig rig;
        rig.hardware.set_microphoneThreshold(40);
        QSignalSpy detected(&rig.hardware, &HardwareData::shotDetected);
        rig.aim(5);
        rig.feed(rig.clock.next(true, level));
        QCOMPARE(rig.shots(), shots);
        QCOMPARE(detected.size(), shots);
    }

    void series_data()
    {
        QTest::addColumn<int>("perSerie");
        QTest::addColumn<int>("shots");
        QTest::addColumn<QVector<int>>("serieSizes");
        QTest::newRow("the eleventh shot opens serie 2") << 10 << 11 << QVector<int>{10, 1};
        QTest::newRow("three a serie") << 3 << 7 << QVector<int>{3, 3, 1};
    }
    void series()
    {
        QFETCH(int, perSerie);
        QFETCH(int, shots);
        QFETCH(QVector<int>, serieSizes);
        Rig rig;
        rig.practice.target->set_defaultShotsPerSerie(perSerie);
        rig.hardware.set_maxShotsPerAiming(0);
        for (int i = 0; i < shots; ++i)
            rig.aim(30, true);
        QCOMPARE(rig.shots(), shots);
        QVector<int> sizes;
        for (Serie *serie : rig.session()->serieList()->items())
            sizes.append(serie->shotList()->count());
        QCOMPARE(sizes, serieSizes);
        QCOMPARE(rig.session()->shotList()->at(shots - 1)->serieIndex(), serieSizes.size() - 1);
    }

    // Before its first shot a trace keeps at most 11 s: it drops back to 1,001 samples whenever
    // it reaches 1,101.
    void rollingCut()
    {
        Rig rig;
        rig.aim(1100);
        QCOMPARE(rig.trace()->count(), 1100);
        const qint64 start = rig.trace()->timerStart();
        rig.aim(1);
        QCOMPARE(rig.trace()->count(), 1001);
        QCOMPARE(rig.trace()->timerStart(), start + 1000);
        int largest = 0;
        for (int i = 0; i < 3000; ++i) {
            rig.aim(1);
            largest = qMax(largest, rig.trace()->count());
        }
        QCOMPARE(largest, 1100);
        QCOMPARE(rig.session()->segmentList()->count(), 1);
    }

    // The first shot keeps 10 s before its sample.
    void firstShotCut_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("count");
        QTest::newRow("a long aim is cut") << 1049 << 1001;
        QTest::newRow("a short aim is kept") << 500 << 501;
    }
    void firstShotCut()
    {
        QFETCH(int, before);
        QFETCH(int, count);
        Rig rig;
        rig.aim(before);
        rig.trigger();
        QCOMPARE(rig.trace()->count(), count);
        QCOMPARE(int(rig.session()->shotList()->at(0)->offset()), count - 2);
    }

    // Shots keep coming, so the aiming never ends: the trace is cut into a new one before it
    // holds more than its stored form can, and no sample is lost.
    void longAimingIsCutBeforeTheStoredBound()
    {
        Rig rig;
        rig.hardware.set_maxShotsPerAiming(0);
        QSignalSpy aimingEnded(&rig.hardware, &HardwareData::aimingEnded);
        QSignalSpy aimingStarted(&rig.hardware, &HardwareData::aimingStarted);
        const int total = Trace::maxSamples + 500;
        for (int fed = 0; fed < total; fed += 90)
            rig.aim(qMin(90, total - fed), true);
        QCOMPARE(rig.session()->segmentList()->count(), 2);
        Trace *first = rig.session()->segmentList()->at(0);
        Trace *second = rig.session()->segmentList()->at(1);
        QCOMPARE(first->count(), Trace::maxSamples);
        QVERIFY(first->readOnly());
        QCOMPARE(second->count(), 500);
        QVERIFY(!second->readOnly());
        QCOMPARE(aimingEnded.size(), 1);
        QCOMPARE(aimingStarted.size(), 2);
        QCOMPARE(rig.trace(), second);
    }

    // A practice holds no more than a session document may: its samples and shots end at the
    // session's bounds, which the import takes (see tst_storagejobs; the traces' bound is in
    // tst_sensorfaults). Filled to just below a bound, the practice records up to it and no
    // further: past the samples' bound the aiming ends (so that the range writes it) and nothing
    // more is recorded, and the log says so once; past the shots' bound a trigger records none,
    // heard with the target in view or lost for a moment. The bound holds whether the aiming
    // that reaches it is the first one recorded or a later one, after the samples of the aimings
    // before it.
    void practiceIsBounded_data()
    {
        QTest::addColumn<QString>("bound");
        QTest::addColumn<int>("room");
        QTest::addColumn<int>("firstAiming");
        QTest::addColumn<int>("traces");
        QTest::addColumn<int>("aimingsEnded");
        QTest::addColumn<int>("shotsTaken");
        QTest::newRow("samples, reached in the first aiming")
            << "samples" << 50 << 50 << 1 << 1 << 0;
        QTest::newRow("samples, reached in a later aiming")
            << "samples" << 150 << 100 << 2 << 2 << 2;
        QTest::newRow("shots") << "shots" << 1 << 100 << 2 << 1 << 1;
    }
    void practiceIsBounded()
    {
        QFETCH(QString, bound);
        QFETCH(int, room);
        QFETCH(int, firstAiming);
        QFETCH(int, traces);
        QFETCH(int, aimingsEnded);
        QFETCH(int, shotsTaken);
        Rig rig;
        rig.hardware.set_maxShotsPerAiming(0);
        Session *session = rig.session();
        // Closed traces before the aimings of the test, as earlier aimings leave them.
        qint64 timer = rig.clock.time - 86400000;
        const auto closedTrace = [&](int samples) {
            Trace *trace = session->appendSegment(timer += 60000);
            trace->_loadSamples(QVector<Trace::Sample>(samples, Trace::Sample(1, 2, 0)));
            trace->set_readOnly(true);
            return trace;
        };
        const QString samplesBound = QStringLiteral("samples");
        if (bound == samplesBound) {
            for (int left = Session::maxSamples - room; left > 0; left -= Trace::maxSamples)
                closedTrace(qMin(left, Trace::maxSamples));
        } else {
            Trace *trace = closedTrace(Session::maxShots);
            for (int i = 0; i < Session::maxShots - room; ++i)
                QVERIFY(trace->appendShot(0, i, false, recordbuilder::notANumber));
        }
        const int tracesBefore = rig.traces();
        const int shotsBefore = rig.shots();
        const auto samplesNow = [&] {
            int count = 0;
            for (const Trace *trace : session->segmentList()->items())
                count += trace->count();
            return count;
        };
        const int samplesBefore = samplesNow();
        LogCapture log("hd");
        QSignalSpy ended(&rig.hardware, &HardwareData::aimingEnded);
        QSignalSpy shots(&rig.hardware, &HardwareData::shot);

        // An aiming of 100 samples with a shot, then another after the target was lost for
        // longer than the grace time, with a shot heard while the target is lost for a moment
        // and one with the target in view.
        rig.aim(100, true);
        QCOMPARE(samplesNow() - samplesBefore, firstAiming);
        for (int i = 0; i < 20; ++i)
            rig.feed(rig.clock.next(false));
        rig.aim(30);
        rig.feed(rig.clock.next(false, 100));
        rig.aim(30, true);

        QCOMPARE(rig.traces(), tracesBefore + traces);
        QCOMPARE(ended.size(), aimingsEnded);
        QCOMPARE(shots.size(), shotsTaken);
        QCOMPARE(rig.shots(), shotsBefore + shotsTaken);
        if (bound == samplesBound) {
            QCOMPARE(samplesNow(), Session::maxSamples);
            QVERIFY(rig.trace()->readOnly());
        } else {
            QCOMPARE(rig.shots(), Session::maxShots);
        }
        QCOMPARE(log.linesWith(samplesBound).size(), bound == samplesBound ? 1 : 0);
    }

    // The aiming ends sr × 1 + 1 samples after the shot's sample; the aim still on the target
    // records nothing until it leaves.
    void aimingEnd()
    {
        Rig rig;
        QSignalSpy aimingEnded(&rig.hardware, &HardwareData::aimingEnded);
        QSignalSpy targetExit(&rig.hardware, &HardwareData::targetExit);
        QSignalSpy started(&rig.hardware, &HardwareData::aimingStarted);
        rig.aim(50, true);
        const int offset = rig.session()->shotList()->at(0)->offset();
        QCOMPARE(offset, 48);
        rig.aim(offset + 100 - rig.trace()->count());
        QCOMPARE(aimingEnded.size(), 0);
        rig.aim(1);
        QCOMPARE(rig.trace()->count(), offset + 101);
        QCOMPARE(aimingEnded.size(), 1);
        QVERIFY(rig.hardware.waitingForTargetExit());
        QVERIFY(rig.trace()->readOnly());

        rig.feed(rig.clock.next(true, 0, 380.0, 240.0));
        QCOMPARE(rig.trace()->count(), offset + 101);
        QCOMPARE(rig.hardware.angle(), 0.0);
        QCOMPARE(targetExit.size(), 0);

        rig.feed(rig.clock.next(false));
        QCOMPARE(targetExit.size(), 1);
        QVERIFY(!rig.hardware.waitingForTargetExit());
        QCOMPARE(aimingEnded.size(), 1);
        rig.aim(1);
        QCOMPARE(started.size(), 2);
        QCOMPARE(rig.session()->segmentList()->count(), 2);
    }

    // Samples land in target millimetres: the offset from the calibrated position times the
    // scale, so 3 pixels left of it are 5 mm right of the centre at 10 m.
    void samplesInTargetMillimetres()
    {
        Rig rig;
        QVERIFY(qAbs(rig.hardware.pixelsPerMm() - 10000.0 / 36.0 * 0.006) < 1e-12);
        rig.feed(rig.clock.next(true, 0, 373.0, 246.0));
        const Trace::Sample sample = rig.trace()->samples().at(0);
        QVERIFY(qAbs(sample.x() - 5.0f) < 1e-4f);
        QVERIFY(qAbs(sample.y() + 10.0f) < 1e-4f);
    }

    // The range records no sample that an import of its own document would refuse: a roll, less
    // the calibration's, beyond Trace::maxSampleAngle (a calibration angle from a hand-edited
    // setting) is no reading.
    void samplesBeyondTheRecordedBounds_data()
    {
        QTest::addColumn<double>("calibrationAngle");
        QTest::addColumn<bool>("recorded");
        QTest::newRow("12 rad") << -12.0 << true;
        QTest::newRow("13 rad") << -13.0 << false;
    }
    void samplesBeyondTheRecordedBounds()
    {
        QFETCH(double, calibrationAngle);
        QFETCH(bool, recorded);
        Rig rig;
        rig.hardware.set_calibrationAngle(calibrationAngle);
        rig.feed(rig.clock.next());
        rig.feed(rig.clock.next());
        const int samples = rig.trace() ? rig.trace()->count() : 0;
        QCOMPARE(samples, recorded ? 2 : 0);
        for (int i = 0; i < samples; ++i)
            QVERIFY(Trace::isRecordable(rig.trace()->samples().at(i)));
    }

    // Without a solved scale (no target, or no distance) nothing is recorded: a trace of NaN
    // points would be stored as such.
    void noRecordingWithoutAScale_data()
    {
        QTest::addColumn<bool>("withTarget");
        QTest::newRow("no target") << false;
        QTest::newRow("no distance") << true;
    }
    void noRecordingWithoutAScale()
    {
        QFETCH(bool, withTarget);
        Rig rig;
        if (withTarget)
            rig.session()->set_distance(RealValue());
        else
            rig.session()->set_targetDescriptor(nullptr);
        QVERIFY(std::isnan(rig.hardware.pixelsPerMm()));
        rig.aim(20, true);
        QVERIFY(!rig.trace());
        QCOMPARE(rig.session()->segmentList()->count(), 0);
        QCOMPARE(rig.shots(), 0);
    }

    // A sample without an angle must not leave the angle filter at NaN for good.
    void sampleWithoutAngleKeepsTheFilter()
    {
        Rig rig(HardwareData::Calibration);
        rig.aim(3);
        VelkoKRBase::Sample broken = rig.clock.next(false);
        broken.angle = std::numeric_limits<double>::quiet_NaN();
        rig.feed(broken);
        rig.aim(3);
        QVERIFY(std::isfinite(rig.hardware.angle()));
        QVERIFY(std::isfinite(rig.hardware.calibrationCurrentAiming()->averageShotAngle()));
    }

    // A shot in the preview captures the picture and angle of about 200 ms before it, when the
    // sensor points within 6 degrees of the target; otherwise it only tells so.
    void previewShot_data()
    {
        QTest::addColumn<double>("tiltDegrees");
        QTest::addColumn<bool>("captured");
        QTest::newRow("5.9 degrees") << 5.9 << true;
        QTest::newRow("6.1 degrees") << 6.1 << false;
    }
    void previewShot()
    {
        QFETCH(double, tiltDegrees);
        QFETCH(bool, captured);
        Rig rig(HardwareData::CalibrationPreview);
        QSignalSpy shot(&rig.hardware, &HardwareData::calibrationPreviewShot);
        QSignalSpy outside(&rig.hardware, &HardwareData::calibrationPreviewShotOutside);
        // Each sample comes with a picture of its own: one pixel wide, its number wide.
        for (int i = 1; i <= 40; ++i) {
            QImage picture(i, 1, QImage::Format_Grayscale8);
            picture.fill(0);
            rig.sensor.set_preview(picture);
            VelkoKRBase::Sample s = rig.clock.next(true, i == 40 ? 100 : 0);
            s.tilt = tiltDegrees * M_PI / 180.0;
            rig.feed(s);
        }
        QCOMPARE(shot.size(), captured ? 1 : 0);
        QCOMPARE(outside.size(), captured ? 0 : 1);
        QCOMPARE(rig.hardware.calibrationPreviewShotHit(), captured);
        // 10 ms apart, the oldest picture within 200 ms of the 40th is the 20th.
        QCOMPARE(rig.hardware.calibrationPreviewShotImage().width(), captured ? 20 : 0);
        // The counter moved on either way: a trigger 0.2 s later is no shot.
        rig.clock.ticksPerSample = 1000;
        VelkoKRBase::Sample again = rig.clock.next(true, 100);
        again.tilt = 0.0;
        rig.feed(again);
        QCOMPARE(shot.size() + outside.size(), 1);
        // Samples dropped afterwards (an exposure change of the preview) leave the picture shown.
        emit rig.sensor.flowReset();
        QCOMPARE(rig.hardware.calibrationPreviewShotHit(), captured);
        QCOMPARE(rig.hardware.calibrationPreviewShotImage().width(), captured ? 20 : 0);
    }

    // What each state sends to the sensor. The states 0 and 1 release the sensor, so the
    // table starts at the target step.
    void deviceState_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("preview");
        QTest::addColumn<int>("option9F");
        QTest::addColumn<int>("param5");
        QTest::addColumn<int>("gain");
        QTest::addColumn<int>("param23");
        QTest::addColumn<int>("param22");
        QTest::addColumn<bool>("started");
        // The solver does not run: its fields keep what the sensor had.
        QTest::newRow("target") << int(HardwareData::ConfigureTarget) << 1 << 0 << 1 << 7 << 99 << 1
                                << 1 << false;
        // The pistol face at 10 m keeps two templates while calibrating and, as its tracking
        // window does not fit into 80 units, while shooting too.
        QTest::newRow("calibration")
            << int(HardwareData::Calibration) << 1 << 0 << 1 << 2 << 64 << 1 << 0 << true;
        // The preview forces its own gain after the record.
        QTest::newRow("preview") << int(HardwareData::CalibrationPreview) << 1 << 1 << 0 << 0 << 64
                                 << 0 << 0 << true;
        QTest::newRow("shooting") << int(HardwareData::Shooting) << 2 << 0 << 1 << 2 << 64 << 0 << 1
                                  << true;
    }
    void deviceState()
    {
        QFETCH(int, state);
        QFETCH(int, mode);
        QFETCH(int, preview);
        QFETCH(int, option9F);
        QFETCH(int, param5);
        QFETCH(int, gain);
        QFETCH(int, param23);
        QFETCH(int, param22);
        QFETCH(bool, started);
        Rig rig(HardwareData::ConfigureTarget);
        // What the copied record holds where the solver does not run.
        VelkoKR::FirmwareState before = rig.sensor.state();
        before.param5 = 7;
        before.gain = 99;
        before.template1 = {{1, 2, 1}};
        before.param22 = 1;
        before.param23 = 1;
        rig.sensor.setState(before);
        rig.hardware.set_state(HardwareData::State(state));
        rig.hardware.set_calibrationOffset(QPointF(380.5, 236.49));
        rig.hardware.updateDeviceState();

        const VelkoKR::FirmwareState s = rig.sensor.state();
        QCOMPARE(s.mode, mode);
        QCOMPARE(s.preview, preview);
        QCOMPARE(int(s.option9F), option9F);
        QCOMPARE(int(s.param5), param5);
        QCOMPARE(int(s.gain), gain);
        QCOMPARE(s.started, started);
        QCOMPARE(s.centerX, 381);
        QCOMPARE(s.centerY, 236);
        QCOMPARE(int(s.param1), 200);
        QCOMPARE(int(s.param2), 255);
        QCOMPARE(int(s.param4), 2);
        QCOMPARE(int(s.frameRate), 100);
        QCOMPARE(int(s.option92), 1);
        QCOMPARE(int(s.option9E), 1);
        QCOMPARE(int(s.triggerMode), 1);
        if (state == HardwareData::ConfigureTarget) {
            QCOMPARE(s.template1, before.template1);
            QVERIFY(std::isnan(rig.hardware.pixelsPerMm()));
        } else {
            QVERIFY(hasTemplates(s));
            QVERIFY(std::isfinite(rig.hardware.pixelsPerMm()));
        }
        QCOMPARE(int(s.param23), param23);
        QCOMPARE(int(s.param22), param22);
        QVERIFY(!rig.hardware.unsupportedTarget());
        QVERIFY(!rig.hardware.targetVisible());
    }

    void unsolvableTargetKeepsTheSensorStopped_data()
    {
        QTest::addColumn<double>("distance");
        QTest::addColumn<bool>("upgradeRequired");
        QTest::addColumn<bool>("unsupported");
        QTest::newRow("no distance") << std::numeric_limits<double>::quiet_NaN() << false << true;
        QTest::newRow("so far that no template fits") << 5000.0 << false << true;
        QTest::newRow("solved, but the firmware must be upgraded") << 10.0 << true << false;
    }
    void unsolvableTargetKeepsTheSensorStopped()
    {
        QFETCH(double, distance);
        QFETCH(bool, upgradeRequired);
        QFETCH(bool, unsupported);
        Rig rig(HardwareData::ConfigureTarget);
        rig.sensor.set_firmwareUpgradeRequired(upgradeRequired);
        rig.session()->set_distance(RealValue(distance, RealValue::METERS));
        rig.hardware.set_state(HardwareData::Shooting);
        const VelkoKR::FirmwareState s = rig.sensor.state();
        QVERIFY(!s.started);
        QCOMPARE(rig.hardware.unsupportedTarget(), unsupported);
        QCOMPARE(hasTemplates(s), !unsupported);
        QCOMPARE(std::isnan(rig.hardware.pixelsPerMm()), unsupported);
    }

    void triggerSettings()
    {
        Rig rig;
        QCOMPARE(int(rig.sensor.state().triggerMode), 1);
        rig.hardware.set_microphoneThreshold(40);
        rig.hardware.set_ultraSensitiveTriggerMode(true);
        QCOMPARE(int(rig.sensor.state().triggerMode), 2);
        QCOMPARE(int(rig.sensor.state().triggerThreshold), 40);
        // The foreign-shot filter is the range's own business.
        VelkoKR::FirmwareState changed = rig.sensor.state();
        changed.shutter = 1234;
        rig.sensor.setState(changed);
        rig.hardware.set_filterForeignShots(true);
        QCOMPARE(int(rig.sensor.state().shutter), 1234);
    }

    void releasedByTheDeviceStep_data()
    {
        QTest::addColumn<int>("state");
        QTest::newRow("stopped") << int(HardwareData::Stoped);
        QTest::newRow("device step") << int(HardwareData::ConfigureSelectDevice);
    }
    void releasedByTheDeviceStep()
    {
        QFETCH(int, state);
        Rig rig(HardwareData::Calibration);
        rig.hardware.set_serialNumber(QStringLiteral("1-2"));
        rig.hardware.set_calibrationOffset(QPointF(390, 250));
        rig.hardware.set_state(HardwareData::State(state));
        QVERIFY(!rig.hardware.device());
        QVERIFY(rig.hardware.serialNumber().isEmpty());
        // The next sensor's optical centre becomes the offset.
        VelkoKR other;
        setFactoryData(other, 36.0, QPoint(300, 200));
        rig.hardware.set_device(&other);
        QCOMPARE(rig.hardware.calibrationOffset(), QPointF(300, 200));
    }

    // A change of the mains frequency changes the frame rate and nothing else.
    void mainsChangeTouchesOnlyTheFrameRate()
    {
        FakeApp app;
        Rig rig;
        VelkoKR::FirmwareState before = rig.sensor.state();
        QCOMPARE(int(before.frameRate), 100);
        app.setPowerSupplyFrequency(60);
        VelkoKR::FirmwareState after = rig.sensor.state();
        QCOMPARE(int(after.frameRate), 120);
        after.frameRate = before.frameRate;
        QCOMPARE(after.started, before.started);
        QCOMPARE(after.mode, before.mode);
        QCOMPARE(after.preview, before.preview);
        QCOMPARE(after.centerX, before.centerX);
        QCOMPARE(after.centerY, before.centerY);
        QCOMPARE(after.windowSize, before.windowSize);
        QCOMPARE(after.primaryTemplate, before.primaryTemplate);
        QCOMPARE(after.secondaryTemplate, before.secondaryTemplate);
        QCOMPARE(after.gain, before.gain);
        QCOMPARE(after.shutter, before.shutter);
        QCOMPARE(after.targetSize, before.targetSize);
        QCOMPARE(after.template1, before.template1);
        QCOMPARE(after.template2, before.template2);
        QCOMPARE(after.template4, before.template4);
        QCOMPARE(after.triggerMode, before.triggerMode);
        QCOMPARE(after.param22, before.param22);
        QCOMPARE(after.param23, before.param23);
    }
};

QTEST_GUILESS_MAIN(tst_HardwareData)
#include "tst_hardwaredata.moc"
