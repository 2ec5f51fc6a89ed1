// A scripted practice on the simulated sensor, through the real sensor object: calibration with
// three shots, then a series of ten shots whose breaches and scores are those the script aims
// at.

#include "rangefixture.h"

#include "device/sensorfixture.h"
#include "records/serie.h"
#include "records/shot.h"
#include "records/trace.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>

using namespace rangefixture;

class tst_RangeSensor : public QObject
{
    Q_OBJECT

    // Packets of one aim, 10 ms apart; the last one with a shot when asked. False when the
    // sensor does not stream.
    bool send(SensorRig &rig, int packets, const SimulatedSensor::Aim &aim, bool shot = false)
    {
        for (int i = 0; i < packets; ++i) {
            rig.clock.advance(10);
            rig.sim.setAim(aim);
            if (shot && i == packets - 1)
                rig.sim.fireShot(200, 1000);
            if (!rig.sim.sendPacket())
                return false;
        }
        return true;
    }

    static SimulatedSensor::Aim aimAt(QPointF pixel, bool visible = true)
    {
        SimulatedSensor::Aim aim;
        aim.visible = visible;
        aim.x = pixel.x();
        aim.y = pixel.y();
        return aim;
    }

    // Hands a state over and lets the configuration reach the sensor; the samples that the
    // sensor object drops after configuring are behind the clock afterwards.
    static bool enter(SensorRig &rig, HardwareData &hardware, HardwareData::State state)
    {
        hardware.set_state(state);
        if (!rig.settle())
            return false;
        rig.clock.advance(200);
        return true;
    }

private Q_SLOTS:
    void initTestCase() { qRegisterMetaType<Shot *>(); }

    void scriptedPractice()
    {
        FirmwareCatalogue catalogue;
        SensorRig rig;
        rig.ready();
        QObject owner;
        PracticeSession practice(&owner);
        HardwareData hardware;
        hardware.set_session(practice.session);
        hardware.set_device(&rig.kr);

        // Calibration: three shots aimed at the same pixel.
        const QPointF calibrationPixel(380, 236);
        QVERIFY(enter(rig, hardware, HardwareData::Calibration));
        QVERIFY(rig.sim.hardware().streaming);
        QSignalSpy calibrationShots(&hardware, &HardwareData::calibrationShot);
        for (int i = 0; i < 3; ++i) {
            QVERIFY(send(rig, 80, aimAt(calibrationPixel), true));
            QVERIFY(send(rig, 20, aimAt(calibrationPixel, false)));
        }
        QCOMPARE(calibrationShots.size(), 3);
        hardware.acceptCalibration();
        QVERIFY(qAbs(hardware.calibrationOffset().x() - 380) < 1e-3);
        QVERIFY(qAbs(hardware.calibrationOffset().y() - 236) < 1e-3);
        QVERIFY(qAbs(hardware.calibrationAngle()) < 1e-3);

        // A series of ten.
        QVERIFY(enter(rig, hardware, HardwareData::Shooting));
        QCOMPARE(rig.sim.hardware().mode, 2);
        QCOMPARE(rig.sim.hardware().centerX, 380);
        const double scale = hardware.pixelsPerMm();
        QVERIFY(qAbs(scale - 10000.0 / 36.0 * 0.006) < 1e-9);
        QSignalSpy shots(&hardware, &HardwareData::shot);
        QSignalSpy ended(&hardware, &HardwareData::aimingEnded);
        for (const ScriptedShot &step : scriptedSeries()) {
            const QPointF pixel = calibrationPixel - step.point / scale;
            QVERIFY(send(rig, 150, aimAt(pixel), true));
            QVERIFY(send(rig, 110, aimAt(pixel)));
            QVERIFY(send(rig, 20, aimAt(pixel, false)));
        }
        QCOMPARE(shots.size(), scriptedSeries().size());
        QCOMPARE(ended.size(), scriptedSeries().size());

        Session *session = practice.session;
        QCOMPARE(session->shotList()->count(), scriptedSeries().size());
        QCOMPARE(session->serieList()->count(), 1);
        QCOMPARE(session->segmentList()->count(), scriptedSeries().size());
        for (int i = 0; i < scriptedSeries().size(); ++i) {
            const Shot *shot = session->shotList()->at(i);
            const QPointF breach = shot->breach();
            const QPointF expected = scriptedSeries().at(i).point;
            QVERIFY2(
                std::hypot(breach.x() - expected.x(), breach.y() - expected.y()) <= 0.1,
                qPrintable(
                    QStringLiteral("shot %1 at %2, %3").arg(i).arg(breach.x()).arg(breach.y())));
            QCOMPARE(shot->result(), scriptedSeries().at(i).score);
        }
    }
};

QTEST_GUILESS_MAIN(tst_RangeSensor)
#include "tst_rangesensor.moc"
