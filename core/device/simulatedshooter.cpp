/*
 * Turns a packet index into an aim and pushes it through the sensor, one packet at a time. The
 * timer calls tick, which calls advance; tests can call advance themselves. It sets the aim for
 * the next index, asks the sensor to send, and moves the index on only when that succeeds. The
 * index thus serves as the script's clock, and aimAt, shotPacket and the shot test in advance must
 * agree on the layout of a cycle.
 */
#include "device/simulatedshooter.h"

#include <QtMath>

#include <cmath>

SimulatedShooter::SimulatedShooter(SimulatedSensor *sensor, QObject *parent)
    : QObject(parent)
    , m_sensor(sensor)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &SimulatedShooter::tick);
}

void SimulatedShooter::setRunning(bool running)
{
    if (!running) {
        m_timer.stop();
        return;
    }
    if (m_sensor)
        m_timer.start(1000 / qMax(1, m_sensor->hardware().frameRate()));
}

void SimulatedShooter::tick()
{
    if (!m_sensor) {
        m_timer.stop();
        return;
    }
    // The range may change the frame rate with the mains frequency.
    const int interval = 1000 / qMax(1, m_sensor->hardware().frameRate());
    // Setting the interval of an active timer restarts it, so this is done only on a change.
    if (m_timer.interval() != interval)
        m_timer.setInterval(interval);
    advance(1);
}

int SimulatedShooter::advance(int packets)
{
    int sent = 0;
    // The sensor is tested on every round because a slot of shotFired may delete it.
    for (; sent < packets && m_sensor; ++sent) {
        m_sensor->setAim(aimAt(m_sent));
        if (!m_sensor->sendPacket())
            break;
        // Tested before the index moves on. With the default pace this is packet 550 of each 800.
        const bool shot = m_sent % m_pace.cycle() == m_pace.raise + m_pace.settle;
        ++m_sent;
        if (shot)
            emit shotFired(m_shots++);
    }
    return sent;
}

QPointF SimulatedShooter::shotPoint(int shot) const
{
    constexpr double goldenAngle = 2.39996322972865332;
    // The root spreads ten shots evenly over the disc, from 0.89 to 3.90 pixels at a spread of 4.
    // Shots 0 and 10 share a radius but differ in angle, which keeps turning.
    const double radius = m_pace.spread * std::sqrt((shot % 10 + 0.5) / 10.0);
    const double angle = shot * goldenAngle;
    return m_pace.center + QPointF(radius * std::cos(angle), radius * std::sin(angle));
}

qint64 SimulatedShooter::shotPacket(int shot) const
{
    return qint64(shot) * m_pace.cycle() + m_pace.raise + m_pace.settle;
}

SimulatedSensor::Aim SimulatedShooter::aimAt(qint64 index) const
{
    const int cycle = m_pace.cycle();
    // The cycle must not be 0. By default, index 1350 is shot 1 at position 550.
    const int shot = int(index / cycle);
    const int at = int(index % cycle);
    const QPointF target = shotPoint(shot);

    SimulatedSensor::Aim aim;
    aim.x = target.x();
    aim.y = target.y();
    const int onTarget = m_pace.raise;
    const int shotAt = m_pace.raise + m_pace.settle;
    const int offTarget = shotAt + m_pace.follow;
    if (at < onTarget || at >= offTarget) {
        aim.visible = false;
        return aim;
    }
    if (at < shotAt) {
        // Settling: the aim circles in onto the shot point, closing in quadratically.
        const double left = double(shotAt - at) / m_pace.settle;
        // With the defaults the radius is 24 at position 50 and 6 at position 300.
        const double radius = m_pace.approach * left * left;
        const double angle = at * 0.07 + shot;
        aim.x += radius * std::cos(angle);
        aim.y += radius * std::sin(angle);
    } else if (at == shotAt) {
        aim.microphone = m_pace.microphone;
        aim.shotLevel = m_pace.shotLevel;
    } else {
        // Following through: the muzzle drifts slowly upwards.
        aim.y -= (at - shotAt) * 0.02;
    }
    return aim;
}

#include "moc_simulatedshooter.cpp"
