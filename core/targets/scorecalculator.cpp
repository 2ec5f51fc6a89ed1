/*
 * Scoring maths shared by the score calculators: a box test on the face and a search through its
 * rings. SimpleScoreCalculator calls inWorld() first and then ringScore(), which compares the
 * hole's distance from the centre with ring limits, from ring 10 outwards. Both read the
 * descriptor afresh on each call and return false without one.
 */
#include "targets/scorecalculator.h"

#include "targets/targetdescriptor.h"

#include <algorithm>
#include <cmath>

VK_OBJECT_PROPERTY_DEFINE(ScoreCalculator, TargetDescriptor, target)

ScoreCalculator::ScoreCalculator(TargetDescriptor *target)
    : QObject(target)
{
    set_target(target);
}

bool ScoreCalculator::inWorld(QPointF point, double caliber) const
{
    const TargetDescriptor *descriptor = target();
    if (!descriptor)
        return false;
    const QRectF world = descriptor->world();
    const double half = caliber / 2;
    return point.x() >= world.left() - half && point.x() <= world.left() + world.width() + half &&
           point.y() >= world.top() - half && point.y() <= world.top() + world.height() + half;
}

bool ScoreCalculator::ringScore(const QPointF &center, QPointF point, double caliber,
                                double *score) const
{
    const TargetDescriptor *descriptor = target();
    if (!descriptor)
        return false;
    const QVector<qreal> rings = descriptor->rings();
    if (rings.size() != 10)
        return false;
    const double half = caliber / 2;
    const double d = std::hypot(point.x() - center.x(), point.y() - center.y());
    double previous = 0.0;
    for (int n = 10; n >= 1; --n) {
        const double diameter = rings.at(n - 1);
        // The search ends at the first absent ring, so a ring listed beyond a gap is not reached.
        if (std::isnan(diameter))
            return false;
        const double limit = m_inward ? (diameter + caliber) / 2 : diameter / 2 - half;
        if (limit >= d) {
            const double band = limit - previous;
            // A band of no width (a limit equal to the next inner one) has no fraction to add.
            if (!m_decimals || !(band > 0)) {
                *score = n;
            } else {
                // Ring 10 of 11.5 mm and a 4.5 mm pellet give a limit of 8: d = 4 scores 10.5, and
                // a dead centre's 11 is capped at 10.9.
                const double fraction = (limit - d) / band;
                *score = std::min(10.9, std::floor((n + fraction) * 10) / 10);
            }
            return true;
        }
        previous = limit;
    }
    return false;
}

#include "moc_scorecalculator.cpp"
