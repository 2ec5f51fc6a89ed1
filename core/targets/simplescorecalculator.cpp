/*
 * Scores a hole on a plain ring face: NaN without a target or ten rings, 0 outside the world or
 * beyond the rings, otherwise what ringScore() finds around m_center.
 */
#include "targets/simplescorecalculator.h"

#include "targets/targetdescriptor.h"

#include <limits>

SimpleScoreCalculator::SimpleScoreCalculator(TargetDescriptor *target)
    : ScoreCalculator(target)
{}

double SimpleScoreCalculator::calc(QPointF point, double caliber)
{
    const TargetDescriptor *descriptor = target();
    if (!descriptor || descriptor->rings().size() != 10)
        return std::numeric_limits<double>::quiet_NaN();
    if (!inWorld(point, caliber))
        return 0.0;
    double score = 0.0;
    return ringScore(m_center, point, caliber, &score) ? score : 0.0;
}

#include "moc_simplescorecalculator.cpp"
