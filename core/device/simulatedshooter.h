#pragma once

#include "device/simulatedsensor.h"

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QTimer>

// A shooter in front of a simulated sensor: brings the aim onto the target, settles on the
// point the shot will hit, fires, follows through and lowers the rifle again, cycle after cycle
// at a steady pace, so that a simulated sensor feeds a range with whole aimings and shots that
// nobody scripts by hand. It pumps the sensor's stream itself, one packet a frame, so that the
// packet's index alone decides where the aim is and when the shot falls: a test that advances
// the script packet by packet knows where every shot must land.
class SimulatedShooter : public QObject
{
    Q_OBJECT

public:
    // One cycle, in packets (frames of the sensor): off the target, on it before the shot (the
    // shot falls on the first packet after these), on it after the shot, off it again.
    struct Pace
    {
        int raise = 50;
        int settle = 500;
        int follow = 150; // longer than the follow-through that ends an aiming (one second)
        int lower = 100;
        QPointF center{376.0, 240.0}; // sensor pixels where the aim is on the target's centre
        double approach = 24.0;       // sensor pixels off the shot point when the aim arrives
        double spread = 4.0;          // radius of the group around the centre, sensor pixels
        int microphone = 200;
        quint32 shotLevel = 1000; // above the level of another shooter's shot

        int cycle() const { return raise + settle + follow + lower; }
    };

    explicit SimulatedShooter(SimulatedSensor *sensor, QObject *parent = nullptr);

    void setPace(const Pace &pace) { m_pace = pace; }
    const Pace &pace() const { return m_pace; }

    // Pumps one packet a frame at the sensor's frame rate while on.
    void setRunning(bool running);
    bool running() const { return m_timer.isActive(); }

    // Sends the next `packets` packets of the script at once and returns how many the sensor
    // sent: none while it does not stream, and the script waits for it.
    int advance(int packets);
    qint64 packetsSent() const { return m_sent; }
    int shotsFired() const { return m_shots; }

    // The aim of packet `index` of the script, counted from 0 over all cycles.
    SimulatedSensor::Aim aimAt(qint64 index) const;
    // Where the aim rests when shot `shot` (from 0) falls, in sensor pixels: a sunflower
    // pattern around the centre, so that the group has a spread and no two shots coincide.
    QPointF shotPoint(int shot) const;
    // The index of the packet that carries shot `shot`.
    qint64 shotPacket(int shot) const;

Q_SIGNALS:
    // The packet of a shot was sent.
    void shotFired(int shot);

private:
    void tick();

    QPointer<SimulatedSensor> m_sensor;
    Pace m_pace;
    QTimer m_timer;
    qint64 m_sent = 0;
    int m_shots = 0;
};
