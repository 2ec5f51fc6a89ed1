#pragma once

#include "targets/scorecalculator.h"

// Scores plain ring faces from the target's ring diameters alone.
class SimpleScoreCalculator : public ScoreCalculator
{
    Q_OBJECT
    // Centre of the rings in target mm.
    VK_PROPERTY(QPointF, center)

public:
    explicit SimpleScoreCalculator(TargetDescriptor *target);

public Q_SLOTS:
    double calc(QPointF point, double caliber) override;
};
