#pragma once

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
