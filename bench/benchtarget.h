#pragma once

#include "records/session.h"
#include "records/shooter.h"
#include "targets/simplescorecalculator.h"
#include "targets/targetdescriptor.h"
#include "targets/targetmanager.h"

#include <QVector>

// A plain ring target registered with the manager, for benchmarks that need sessions to score.
// Its uuid is fixed, so that stores written by one process load their target in another.
inline QString registerBenchTarget(TargetManager &manager)
{
    auto *target = new TargetDescriptor(&manager);
    target->set_uuid(QStringLiteral("{5B0E8C1D-7A42-4F63-9E15-2C8D4A6B3F70}"));
    QVector<qreal> rings;
    for (int i = 0; i < 10; ++i)
        rings.append(155.5 - 16.0 * i);
    target->set_rings(rings);
    target->set_scoreCalculator(new SimpleScoreCalculator(target));
    manager.appendTarget(target);
    return target->uuid();
}

// The 10 m air pistol face (rings 155.5 mm down by 16 mm, black 59.5 mm), not registered: for
// benchmarks of the range's processing.
inline TargetDescriptor *pistolTarget(QObject *parent)
{
    auto *target = new TargetDescriptor(parent);
    target->set_world(QRectF(-85, -85, 170, 170));
    QVector<qreal> rings;
    for (int i = 0; i < 10; ++i)
        rings.append(155.5 - 16.0 * i);
    target->set_rings(rings);
    target->set_blackDiameter(59.5);
    target->set_defaultTrackingRadiusInMeters(0.1555);
    target->set_scoreCalculator(new SimpleScoreCalculator(target));
    return target;
}

// A practice session on that face at 10 m with 4.5 mm pellets, its shooter owned by `owner`.
inline Session *newBenchSession(QObject *owner, TargetDescriptor *target, int sampleRate)
{
    auto *shooter = new Shooter(nullptr, owner);
    shooter->set_name(QStringLiteral("Bench"));
    auto *session = new Session(nullptr, owner);
    session->set_sampleRate(ushort(sampleRate));
    session->set_shooter(shooter);
    session->set_targetDescriptor(target);
    session->set_distance(RealValue(10, RealValue::METERS, 10000));
    session->set_caliber(RealValue(4.5, RealValue::CALIBER_MMS));
    return session;
}
