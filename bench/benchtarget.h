#pragma once

#include "targets/simplescorecalculator.h"
#include "targets/targetdescriptor.h"
#include "targets/targetmanager.h"

#include <QVector>

// A plain ring target registered with the manager, for benchmarks that need sessions to score.
inline QString registerBenchTarget(TargetManager &manager)
{
    auto *target = new TargetDescriptor(&manager);
    QVector<qreal> rings;
    for (int i = 0; i < 10; ++i)
        rings.append(155.5 - 16.0 * i);
    target->set_rings(rings);
    target->set_scoreCalculator(new SimpleScoreCalculator(target));
    manager.appendTarget(target);
    return target->uuid();
}
