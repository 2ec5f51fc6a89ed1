#pragma once

#include "targets/scorecalculator.h"

// Scores faces whose score also depends on drawn elements: clip outlines, scoring zones, and
// zones counted only where no ring is reached.
class ComplexScoreCalculator : public ScoreCalculator
{
    Q_OBJECT
    // Centre of the rings in target mm.
    VK_PROPERTY(QPointF, center)

public:
    explicit ComplexScoreCalculator(TargetDescriptor *target);

public Q_SLOTS:
    double calc(QPointF point, double caliber) override;
};
