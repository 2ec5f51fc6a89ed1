#include "sensorfixture.h"

#include "device/simulatedshooter.h"

#include <QSignalSpy>
#include <QTest>

// The shooter in front of a simulated sensor, as the sensor object decodes what it sends.
class TestSimulatedShooter : public QObject
{
    Q_OBJECT

private:
    static SimulatedShooter::Pace shortPace()
    {
        SimulatedShooter::Pace pace;
        pace.raise = 5;
        pace.settle = 20;
        pace.follow = 10;
        pace.lower = 5;
        return pace;
    }

private Q_SLOTS:
    void initTestCase() { qRegisterMetaType<VelkoKRBase::Sample>(); }

    // The script advances with the stream only: a sensor that does not stream holds it.
    void scriptWaitsForTheStream()
    {
        FirmwareCatalogue catalogue;
        SensorRig rig;
        rig.ready();
        SimulatedShooter shooter(&rig.sim);
        QCOMPARE(shooter.advance(10), 0);
        QCOMPARE(shooter.packetsSent(), 0);
        QCOMPARE(shooter.shotsFired(), 0);
    }

    void cyclesAsTheSensorReportsThem()
    {
        FirmwareCatalogue catalogue;
        SensorRig rig;
        rig.ready();
        rig.change([](VelkoKR::FirmwareState &s) { s.started = true; });
        // Past the window in which the sensor object drops samples after a request.
        rig.clock.advance(1000);
        QVector<VelkoKRBase::Sample> samples;
        connect(&rig.kr, &VelkoKRBase::sample, this,
                [&samples](const VelkoKRBase::Sample &sample) { samples.append(sample); });

        SimulatedShooter shooter(&rig.sim);
        shooter.setPace(shortPace());
        QSignalSpy shots(&shooter, &SimulatedShooter::shotFired);
        const int cycle = shortPace().cycle();
        for (int i = 0; i < 2 * cycle; ++i) {
            QCOMPARE(shooter.advance(1), 1);
            rig.clock.advance(10);
        }
        QTRY_COMPARE(samples.size(), 2 * cycle);
        QCOMPARE(shots.count(), 2);
        QCOMPARE(shots.at(1).at(0).toInt(), 1);

        for (int i = 0; i < samples.size(); ++i) {
            const int at = i % cycle;
            const bool onTarget = at >= 5 && at < 35;
            QCOMPARE(samples.at(i).valid, onTarget);
            QCOMPARE(samples.at(i).microphone > 0, at == 25);
        }
        // The aim rests on the shot point when the shot falls, and the two shots hit apart.
        for (int shot = 0; shot < 2; ++shot) {
            const VelkoKRBase::Sample &heard = samples.at(int(shooter.shotPacket(shot)));
            const VelkoKRBase::Sample &before = samples.at(int(shooter.shotPacket(shot)) - 1);
            const QPointF point = shooter.shotPoint(shot);
            QVERIFY(qAbs(heard.x - point.x()) < 1e-3 && qAbs(heard.y - point.y()) < 1e-3);
            QVERIFY(QLineF(QPointF(before.x, before.y), point).length() < 0.1);
            QVERIFY(heard.shotLevel > 749);
        }
        QVERIFY(QLineF(shooter.shotPoint(0), shooter.shotPoint(1)).length() > 0.5);
        QVERIFY(QLineF(shooter.shotPoint(0), shortPace().center).length() <= shortPace().spread);
    }
};

QTEST_MAIN(TestSimulatedShooter)
#include "tst_simulatedshooter.moc"
