// A whole practice headless through the range controller on the simulated sensor: shooter,
// sensor, target, calibration with three shots, a series of ten, back home; the session is
// stored, and a second look into the database finds its shots where the script put them.

#include "rangeenvironment.h"

#include "device/sensorfixture.h"
#include "records/serie.h"
#include "records/shot.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <memory>

using namespace rangefixture;

class tst_RangePractice : public QObject
{
    Q_OBJECT

    bool send(SensorRig &rig, int packets, QPointF pixel, bool visible, bool shot = false)
    {
        SimulatedSensor::Aim aim;
        aim.visible = visible;
        aim.x = pixel.x();
        aim.y = pixel.y();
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

    // The configuration of the new step reaches the sensor; the samples the sensor object
    // drops after configuring lie behind the clock afterwards.
    bool settle(SensorRig &rig)
    {
        if (!rig.settle())
            return false;
        rig.clock.advance(200);
        return true;
    }

    // Shooter, sensor, pistol target and a calibration of three shots at `pixel`: the range is
    // in its shooting step.
    bool startShooting(RangeEnvironment &env, SensorRig &rig, RangeData &range, QPointF pixel)
    {
        range.gotoPracticeMode();
        range.session()->set_shooter(env.shooter(QStringLiteral("Anna")));
        range.gotoConfigureHardwareStep();
        range.hardware()->set_device(&rig.kr);
        range.hardware()->set_serialNumber(rig.kr.serialNumber());
        range.gotoSelectTargetStep();
        range.session()->set_targetDescriptor(env.pistol);
        range.gotoCalibrationStep();
        if (!settle(rig))
            return false;
        for (int i = 0; i < 3; ++i) {
            if (!send(rig, 80, pixel, true, true) || !send(rig, 20, pixel, false))
                return false;
        }
        range.acceptCalibration();
        return range.practiceStep() == RangeData::ShootingStep && settle(rig);
    }

private Q_SLOTS:
    void init() { QSettings().clear(); }

    // An aiming that ends with the aim still on the target stores its shot then, not at the
    // target exit that may never come (the program could be closed or crash first).
    void shotIsStoredWhenTheAimingEnds()
    {
        FirmwareCatalogue catalogue;
        RangeEnvironment env;
        SensorRig rig;
        rig.ready();
        RangeData range;
        const QPointF pixel(380, 236);
        QVERIFY(startShooting(env, rig, range, pixel));
        Session *session = range.session();
        QSignalSpy ended(range.hardware(), &HardwareData::aimingEnded);
        QSignalSpy exits(range.hardware(), &HardwareData::targetExit);

        QVERIFY(send(rig, 150, pixel, true, true));
        QCOMPARE(session->shotList()->count(), 1);
        for (int i = 0; i < 300 && ended.isEmpty(); ++i)
            QVERIFY(send(rig, 1, pixel, true));
        QCOMPARE(ended.size(), 1);
        QCOMPARE(exits.size(), 0);

        Storage look;
        QVERIFY(look.createConnection(env.fileName, QStringLiteral("look-at-aiming-end")));
        Session *stored = nullptr;
        for (Session *s : look.sessionList()->items()) {
            if (s && s->uuid() == session->uuid())
                stored = s;
        }
        QVERIFY(stored);
        QVERIFY(look.sessionFetchMore(stored));
        QCOMPARE(stored->shotList()->count(), 1);
    }

    void scriptedPracticeIsStored()
    {
        FirmwareCatalogue catalogue;
        RangeEnvironment env;
        SensorRig rig;
        rig.ready();
        auto range = std::make_unique<RangeData>();

        // Shooter, sensor, target.
        range->gotoPracticeMode();
        range->session()->set_shooter(env.shooter(QStringLiteral("Anna")));
        range->gotoConfigureHardwareStep();
        range->hardware()->set_device(&rig.kr);
        range->hardware()->set_serialNumber(rig.kr.serialNumber());
        range->gotoSelectTargetStep();
        range->session()->set_targetDescriptor(env.pistol);
        QCOMPARE(range->session()->distance(), meters(10));

        // Calibration with three shots.
        range->gotoCalibrationStep();
        QCOMPARE(range->practiceStep(), RangeData::CalibrationStep);
        QVERIFY(settle(rig));
        QVERIFY(rig.sim.hardware().streaming);
        const QPointF calibrationPixel(380, 236);
        for (int i = 0; i < 3; ++i) {
            QVERIFY(send(rig, 80, calibrationPixel, true, true));
            QVERIFY(send(rig, 20, calibrationPixel, false));
        }
        QCOMPARE(range->hardware()->calibrationAimingList()->count(), 3);
        range->acceptCalibration();
        QCOMPARE(range->practiceStep(), RangeData::ShootingStep);
        QVERIFY(settle(rig));
        QCOMPARE(rig.sim.hardware().mode, 2);

        // A series of ten.
        const double scale = range->hardware()->pixelsPerMm();
        Session *session = range->session();
        const QString uuid = session->uuid();
        for (const ScriptedShot &step : scriptedSeries()) {
            const QPointF pixel = calibrationPixel - step.point / scale;
            QVERIFY(send(rig, 150, pixel, true, true));
            QVERIFY(send(rig, 110, pixel, true));
            QVERIFY(send(rig, 20, pixel, false));
            QCOMPARE(range->selectedShot(),
                     session->shotList()->at(session->shotList()->count() - 1));
        }
        QCOMPARE(session->shotList()->count(), scriptedSeries().size());

        // Back home: the session stays in the list, written.
        range->gotoHome();
        QVERIFY(range->session() != session);
        QVERIFY(env.storage.sessionList()->contains(session));
        QVERIFY(!session->dirty());
        QCOMPARE(range->hardware()->state(), HardwareData::Stoped);
        QCOMPARE(env.power.count, 0);
        range.reset();

        // The database seen anew.
        Storage reopened;
        QVERIFY(reopened.createConnection(env.fileName, QStringLiteral("reopened-practice")));
        Session *stored = nullptr;
        for (Session *s : reopened.sessionList()->items()) {
            if (s && s->uuid() == uuid)
                stored = s;
        }
        QVERIFY(stored);
        QVERIFY(reopened.sessionFetchMore(stored));
        QCOMPARE(stored->shooter()->name(), QStringLiteral("Anna"));
        QCOMPARE(stored->targetDescriptor(), env.pistol);
        QCOMPARE(stored->shotList()->count(), scriptedSeries().size());
        QCOMPARE(stored->serieList()->count(), 1);
        for (int i = 0; i < scriptedSeries().size(); ++i) {
            const QPointF breach = stored->shotList()->at(i)->breach();
            const QPointF expected = scriptedSeries().at(i).point;
            QVERIFY2(
                std::hypot(breach.x() - expected.x(), breach.y() - expected.y()) <= 0.1,
                qPrintable(
                    QStringLiteral("shot %1 at %2, %3").arg(i).arg(breach.x()).arg(breach.y())));
            QCOMPARE(stored->shotList()->at(i)->result(), scriptedSeries().at(i).score);
        }
    }
};

QTEST_GUILESS_MAIN(tst_RangePractice)
#include "tst_rangepractice.moc"
