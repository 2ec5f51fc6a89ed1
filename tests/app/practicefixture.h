#pragma once

#include "appdata.h"
#include "processorwait.h"
#include "threadwaits.h"
#include "device/simulatedshooter.h"
#include "device/simulatedusbdevicemonitor.h"
#include "device/velkokr.h"
#include "records/session.h"
#include "records/shooter.h"
#include "records/shot.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QObject>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>

// The longest time the thread of the window went without turning its event loop, from the ticks of
// a timer that asks to run every few milliseconds: no frame is drawn and no input is taken for so
// long. Counted is what the program itself did in that time: the processor time of the thread (its
// work) and the time it slept (a wait for another program's lock, say). Not counted are its waits
// for a processor (other work on the machine) and for the disk (a flush, or a read of the program
// from it), which a busy machine or disk stretches; the flushes are bounded by counting them.
class LongestHold : public QObject
{
public:
    // A few frames of the window, with room for the sanitizers (the work of an aiming took up to
    // 180 ms there on a machine loaded at nine times its cores); a write that waited for another
    // program's lock as SQLite's driver does would hold it 5 s.
    static constexpr qint64 bound = 250;

    // The program's own time on the calling thread so far, in milliseconds: its processor time
    // and its sleeps.
    static qint64 ownTime() { return (threadProcessorNs() + threadWaits().sleptNs) / 1000000; }

    LongestHold()
    {
        m_tick.setTimerType(Qt::PreciseTimer);
        m_tick.setInterval(5);
        connect(&m_tick, &QTimer::timeout, this, [this] {
            const qint64 now = m_clock.elapsed();
            const qint64 own = ownTime();
            m_longest = std::max(m_longest, own - m_own);
            m_longestWall = std::max(m_longestWall, now - m_last);
            m_last = now;
            m_own = own;
        });
    }

    void start()
    {
        m_clock.start();
        m_last = 0;
        m_own = ownTime();
        m_longest = 0;
        m_longestWall = 0;
        m_tick.start();
    }
    void stop() { m_tick.stop(); }
    // The program's own time, and the time on the clock.
    qint64 longest() const { return m_longest; }
    qint64 longestWall() const { return m_longestWall; }


private:
    QTimer m_tick;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_own = 0;
    qint64 m_longest = 0;
    qint64 m_longestWall = 0;
};

// A practice on the real application object with a sensor of its simulated bus and a shooter in
// front of it: the sensor connects to the first range, calibrates with three shots and shoots.
// The sensor's packets come on a clock of the test's own, as fast as the test pumps them, or, from
// shootInRealTime() on, at the sensor's own pace from the event loop, as in front of the sensor.
class PracticeFixture : public QObject
{
protected:
    PracticeFixture()
    {
        m_shooting.setTimerType(Qt::PreciseTimer);
        m_shooting.setInterval(10);
        connect(&m_shooting, &QTimer::timeout, this, [this] {
            if (!m_shooter || m_shooter->packetsSent() >= m_shootUntil) {
                m_shooting.stop();
                return;
            }
            // A sensor sends its frames whether or not the program kept up: all those due by
            // now. One a tick fell behind whenever a frame of the window held the thread, and
            // stretched a few seconds of shooting over half a minute of drawing.
            const qint64 due = std::min(m_shootUntil, m_realStart + m_realTime.elapsed() / 10);
            const qint64 asked = due - m_shooter->packetsSent();
            if (asked > 0) // the script waits while the sensor does not stream
                m_realStart += asked - m_shooter->advance(int(asked));
        });
    }

    qint64 m_now = 1600000000000;
    QElapsedTimer m_realTime;
    std::unique_ptr<AppData> m_app;
    QPointer<VelkoKR> m_sensor;
    QPointer<SimulatedShooter> m_shooter;
    RangeData *m_range = nullptr;
    QTimer m_shooting;
    qint64 m_shootUntil = 0;
    qint64 m_realStart = 0; // the packet the real-time shooting started at

    static SimulatedShooter::Pace pace()
    {
        SimulatedShooter::Pace pace;
        pace.raise = 20;
        pace.settle = 150;
        pace.follow = 120;
        pace.lower = 20;
        return pace;
    }

    // The clock of the sensor and its object.
    qint64 now() const { return m_now + (m_realTime.isValid() ? m_realTime.elapsed() : 0); }

    // The shooter's packets, 10 ms apart on the clock that the sensor and its object share.
    bool pump(qint64 packets)
    {
        for (qint64 i = 0; i < packets; ++i) {
            m_now += 10;
            if (m_shooter->advance(1) != 1)
                return false;
            if (i % 50 == 0)
                QCoreApplication::processEvents();
        }
        QCoreApplication::processEvents();
        return true;
    }
    // Up to the packet that carries shot `shot`, and `after` packets beyond it.
    bool pumpThroughShot(int shot, int after)
    {
        return pump(m_shooter->shotPacket(shot) + 1 + after - m_shooter->packetsSent());
    }
    // The packet after which shot `shot` has been followed through and the aim has left the
    // target: the practice was written for that aiming.
    qint64 aimingDonePacket(int shot) const
    {
        return m_shooter->shotPacket(shot) + 1 + pace().follow + pace().lower - 1;
    }

    // The configuration of a new step reaches the sensor; the samples that the sensor object
    // drops after configuring lie behind the clock afterwards.
    bool settle()
    {
        QCoreApplication::processEvents();
        const bool configured = QTest::qWaitFor(
            [this] { return m_sensor->syncStateStage() == VelkoKR::SyncIdle; });
        m_now += 200;
        return configured;
    }

    // Shooter, sensor, target and a calibration of three shots: the range is shooting.
    void startShooting()
    {
        m_realTime.invalidate();
        m_app = std::make_unique<AppData>(nullptr, AppData::DeviceBus::Simulated);
        m_app->simulatedBus()->setDeviceSetup(
            [this](SimulatedSensor *device) { device->setClock([this] { return now(); }); });
        QTRY_COMPARE(m_app->ranges()->count(), 1);
        m_app->plugSimulatedSensor();
        m_sensor = qobject_cast<VelkoKR *>(m_app->deviceList()->at(0));
        QVERIFY(m_sensor);
        m_sensor->setClock([this] { return now(); });
        QTRY_VERIFY(m_sensor->initialized());
        auto *device = qobject_cast<SimulatedSensor *>(m_sensor->usbDevice());
        m_shooter = new SimulatedShooter(device, device);
        m_shooter->setPace(pace());

        m_range = m_app->rangeList()->at(0);
        m_range->setClock([this] { return now(); });
        m_range->gotoPracticeMode();
        m_range->session()->set_shooter(
            m_app->storage()->getShooter(QStringLiteral("Anna"), true));
        m_range->gotoConfigureHardwareStep();
        m_app->connectDevice(m_range, m_sensor);
        m_range->gotoSelectTargetStep();
        QVERIFY(m_range->session()->targetDescriptor());
        m_range->gotoCalibrationStep();
        QCOMPARE(m_range->practiceStep(), RangeData::CalibrationStep);
        QVERIFY(settle());
        QVERIFY(device->hardware().streaming);

        for (int shot = 0; shot < 3; ++shot)
            QVERIFY(pumpThroughShot(shot, pace().follow + pace().lower - 1));
        QCOMPARE(m_range->hardware()->calibrationAimingList()->count(), 3);
        m_range->acceptCalibration();
        QCOMPARE(m_range->practiceStep(), RangeData::ShootingStep);
        QVERIFY(settle());
    }

    // From now on the clock goes on with the real one, and the shooter shoots at the pace of the
    // sensor's frames (a packet every 10 ms of the real clock), from the event loop, up to packet
    // `until`.
    void shootInRealTime(qint64 until)
    {
        m_realTime.start();
        m_realStart = m_shooter->packetsSent();
        m_shootUntil = until;
        m_shooting.start();
    }
    bool shootingDone() const { return !m_shooting.isActive(); }

    // Where shot `shot` of the script lands on the target, in millimetres.
    QPointF expectedBreach(int shot) const
    {
        const HardwareData *hardware = m_range->hardware();
        return (hardware->calibrationOffset() - m_shooter->shotPoint(shot)) *
               hardware->pixelsPerMm();
    }
};
