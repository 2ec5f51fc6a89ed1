/*
 * Scores a shot in stages whose order matters: clip outlines, zones counted before the rings, the
 * rings, then zones counted after them. The first scoring stage to match decides, and a shot that
 * none claims gets 0. NaN means that no score can be worked out, for lack of a target or of ten
 * rings. The elements are read from the target on each call, and m_center places the rings.
 */
#include "targets/complexscorecalculator.h"

#include "targets/targetdescriptor.h"

#include <cmath>
#include <limits>

namespace {
bool isZone(const TargetElement *element, bool afterRings)
{
    // A NaN result is no score; skipping such an element leaves an earlier one beneath it free to
    // match.
    return element && element->type() != TargetElement::Text && element->resultEnabled() &&
           !std::isnan(element->result()) && element->calcAfterRings() == afterRings;
}

// Later elements override earlier ones where they overlap, so the last matching zone wins.
bool zoneResult(const QList<QPointer<TargetElement>> &elements, QPointF point, double caliber,
                bool afterRings, double *result)
{
    for (int i = elements.size() - 1; i >= 0; --i) {
        const TargetElement *element = elements.at(i).data();
        if (!isZone(element, afterRings))
            continue;
        if (element->contains(point, element->inward() ? caliber : -caliber)) {
            *result = element->result();
            return true;
        }
    }
    return false;
}
} // namespace

ComplexScoreCalculator::ComplexScoreCalculator(TargetDescriptor *target)
    : ScoreCalculator(target)
{}

double ComplexScoreCalculator::calc(QPointF point, double caliber)
{
    const TargetDescriptor *descriptor = target();
    if (!descriptor)
        return std::numeric_limits<double>::quiet_NaN();
    if (!inWorld(point, caliber))
        return 0.0;
    const QList<QPointer<TargetElement>> &elements = descriptor->elementList()->items();

    bool anyClip = false;
    // Clip elements act as a union: hitting one is enough, and with none present nothing is cut
    // off.
    bool clipped = true;
    for (const QPointer<TargetElement> &entry : elements) {
        const TargetElement *element = entry.data();
        if (!element || element->type() == TargetElement::Text || !element->clip() ||
            element->calcAfterRings())
            continue;
        anyClip = true;
        if (element->contains(point, caliber)) {
            clipped = false;
            break;
        }
    }
    if (anyClip && clipped)
        return 0.0;

    double result = 0.0;
    if (zoneResult(elements, point, caliber, false, &result))
        return result;
    // Checked only after the first zone pass, so those zones still score on a target without ten
    // rings.
    if (descriptor->rings().size() != 10)
        return std::numeric_limits<double>::quiet_NaN();
    if (ringScore(m_center, point, caliber, &result))
        return result;
    if (zoneResult(elements, point, caliber, true, &result))
        return result;
    return 0.0;
}

#include "moc_complexscorecalculator.cpp"
