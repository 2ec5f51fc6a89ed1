#include "targets/complexscorecalculator.h"
#include "targets/simplescorecalculator.h"
#include "targets/targetmanager.h"

#include <cmath>

namespace {

constexpr double quarterTurn = 1.5707963267948966; // π/2

// The circle of diameter d about (cx, cy), as the rectangle of its inscribing ellipse.
void setCircle(TargetElement *element, double cx, double cy, double d)
{
    element->set_rect(cx - d * 0.5, cy - d * 0.5, d, d);
}

} // namespace

TargetDescriptor *TargetManager::createRoundTarget(
    const QRectF &world, const QPolygonF &blackPolygon, const QPolygonF &clipPolygon,
    double blackDiameter, double innerTenDiameter, bool innerTenFilled, double ringPenWidth,
    double innerTenPenWidth, double labelFontHeight, const QVector<double> &rings,
    const QVector<Label> &labels, bool complex)
{
    auto *target = new TargetDescriptor(this);
    target->set_world(world);
    target->set_blackDiameter(blackDiameter);
    target->set_rings(rings);

    const double cx = world.x() + world.width() * 0.5;
    const double cy = world.y() + world.height() * 0.5;
    TargetElementColor *black = getColor(TargetElementColor::Black);
    TargetElementColor *white = getColor(TargetElementColor::White);
    QQmlObjectListModel<TargetElement> *elements = target->elementList();

    if (!clipPolygon.isEmpty()) {
        auto *clip = new TargetElement;
        clip->set_type(TargetElement::Polyline);
        clip->set_closePath(true);
        clip->set_clip(true);
        clip->set_polygon(clipPolygon);
        elements->append(clip);
    }

    if (!blackPolygon.isEmpty()) {
        auto *mark = new TargetElement;
        mark->set_type(TargetElement::Polyline);
        mark->set_closePath(true);
        mark->set_brushColor(black);
        mark->set_polygon(blackPolygon);
        elements->append(mark);
    }

    if (blackDiameter > 0) {
        auto *disc = new TargetElement;
        disc->set_type(TargetElement::Ellipse);
        disc->set_category(TargetElement::Black);
        disc->set_brushColor(black);
        setCircle(disc, cx, cy, blackDiameter);
        elements->append(disc);
    }

    // A NaN entry creates nothing but still uses up its ring number.
    int ringNumber = 0;
    for (const double diameter : rings) {
        ++ringNumber;
        if (std::isnan(diameter))
            continue;
        auto *ring = new TargetElement;
        ring->set_type(TargetElement::Ellipse);
        ring->set_category(TargetElement::ScoreRing);
        ring->set_optional(true);
        // The edge of the black disc or of the inner ten already shows this line; the ring
        // still scores.
        ring->set_visible(!equal<double>(diameter, blackDiameter) &&
                          !equal<double>(diameter, innerTenDiameter));
        // A black line on the white part of the face, a white line inside the black.
        ring->set_penColor(diameter > blackDiameter ? black : white);
        ring->set_penWidth(ringPenWidth);
        ring->set_result(ringNumber);
        // The outer edge of the drawn line lies on the ring's diameter.
        setCircle(ring, cx, cy, diameter - ringPenWidth);
        elements->append(ring);
    }

    if (!std::isnan(innerTenDiameter)) {
        auto *innerTen = new TargetElement;
        innerTen->set_type(TargetElement::Ellipse);
        innerTen->set_category(TargetElement::ScoreRing);
        innerTen->set_optional(true);
        if (innerTenFilled) {
            innerTen->set_brushColor(white);
            setCircle(innerTen, cx, cy, innerTenDiameter);
        } else {
            innerTen->set_penColor(white);
            innerTen->set_penWidth(innerTenPenWidth);
            setCircle(innerTen, cx, cy, innerTenDiameter - innerTenPenWidth);
        }
        elements->append(innerTen);
    }

    if (!std::isnan(labelFontHeight)) {
        for (const Label &label : labels) {
            // The band needs both of its edges; a label without them has no place on the face
            // (and would read past the ring list).
            if (label.ring < 1 || label.ring >= rings.size())
                continue;
            const double outer = rings.at(label.ring - 1);
            const double inner = rings.at(label.ring);
            if (std::isnan(outer) || std::isnan(inner))
                continue;
            // The middle of the band between the two ring lines, moved inward by half a line.
            const double r = outer * 0.5 - (outer - inner) * 0.25 - ringPenWidth * 0.5;
            const double a = label.direction + quarterTurn;
            auto *text = new TargetElement;
            text->set_type(TargetElement::Text);
            text->set_category(TargetElement::ScoreMark);
            text->set_optional(true);
            text->set_fontFamily(label.fontFamily);
            text->set_fontHeight(labelFontHeight);
            text->set_x(cx + r * std::sin(a));
            text->set_y(cy + r * std::cos(a));
            text->set_angle(label.angle);
            text->set_penColor(outer * 0.5 > blackDiameter * 0.5 ? black : white);
            text->set_text(label.text);
            elements->append(text);
        }
    }

    ScoreCalculator *calculator = nullptr;
    if (complex) {
        auto *complexCalculator = new ComplexScoreCalculator(target);
        complexCalculator->set_center(QPointF(cx, cy));
        calculator = complexCalculator;
    } else {
        auto *simpleCalculator = new SimpleScoreCalculator(target);
        simpleCalculator->set_center(QPointF(cx, cy));
        calculator = simpleCalculator;
    }
    target->set_scoreCalculator(calculator);

    // Registered while it still carries the random uuid of its construction; the catalogue's
    // fixed uuid replaces it in place afterwards.
    appendTarget(target);
    return target;
}
