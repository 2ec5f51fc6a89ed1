#pragma once

#include "property.h"

#include <QPointF>

class TargetDescriptor;

// Turns a breach point and a calibre into the score of a target face. Each descriptor owns one,
// chosen by the catalogue.
class ScoreCalculator : public QObject
{
    Q_OBJECT
    // The target points back at its calculator, so the members are defined in the source file.
    VK_OBJECT_PROPERTY_DECL(TargetDescriptor, target)
    // Ring scores with one decimal (n.0 .. n.9, 10.9 at most) instead of whole numbers.
    VK_PROPERTY(bool, decimals, true)
    // A ring counts when the hole touches it (true) or only when it lies wholly inside (false).
    VK_PROPERTY(bool, inward, true)

public:
    // The target becomes the calculator's parent and its target.
    explicit ScoreCalculator(TargetDescriptor *target);

public Q_SLOTS:
    // Score of a breach at point (target mm) for a bullet of the given diameter (mm); NaN when
    // the face cannot be scored (no target, or not exactly ten rings).
    virtual double calc(QPointF point, double caliber) = 0;

protected:
    // Whether the point lies in the target's world grown by half the calibre, boundary included.
    bool inWorld(QPointF point, double caliber) const;
    // Ring scoring around center. Returns false when no ring is reached (or the search met an
    // absent ring); *score receives the score otherwise. Needs exactly ten rings.
    bool ringScore(const QPointF &center, QPointF point, double caliber, double *score) const;
};
