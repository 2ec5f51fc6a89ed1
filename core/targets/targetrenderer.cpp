#include "targets/targetrenderer.h"

#include "targets/geometry.h"
#include "targets/targetdescriptor.h"
#include "targets/targetelement.h"
#include "targets/targetelementcolor.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QTransform>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

bool finite(const QPointF &p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

bool categoryEnabled(TargetElement::Category category, bool enableBlack, bool enableScoreRings,
                     bool enableScoreMarks)
{
    switch (category) {
    case TargetElement::Black:
        return enableBlack;
    case TargetElement::ScoreRing:
        return enableScoreRings;
    case TargetElement::ScoreMark:
        return enableScoreMarks;
    default:
        return true;
    }
}

void applyPenAndBrush(QPainter *painter, const TargetElement &element, bool pureBlackWhite)
{
    const QColor penColor = resolveColor(element.penColor(), pureBlackWhite);
    if (penColor.isValid()) {
        QPen pen(QBrush(penColor), element.penWidth(), Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
        pen.setCosmetic(element.penCosmetic());
        painter->setPen(pen);
    } else {
        painter->setPen(Qt::NoPen);
    }
    const QColor brushColor = resolveColor(element.brushColor(), pureBlackWhite);
    if (brushColor.isValid())
        painter->setBrush(QBrush(brushColor));
    else
        painter->setBrush(Qt::NoBrush);
}

// Texts are laid out in device pixels so that the glyphs are hinted at their final size.
void drawElementText(QPainter *painter, const TargetElement &element, const QRectF &rect,
                     const QPointF &scale, const QPointF &offset, const QTransform &device,
                     const QTransform &target)
{
    const double size = std::floor(scale.y() * element.fontHeight() + 0.5);
    // NaN heights fail the comparison; sizes beyond any int are no text either.
    if (!(size >= 1) || size > INT_MAX / 2)
        return;
    painter->setWorldTransform(device);
    QFont font;
    font.setStyleStrategy(QFont::ForceOutline);
    font.setFamily(element.fontFamily());
    font.setPixelSize(int(size));
    font.setWeight(element.fontBold() ? 75 : 50);
    font.setItalic(element.fontItalic());
    font.setOverline(element.fontOverline());
    font.setStrikeOut(element.fontStrikeOut());
    font.setUnderline(element.fontUnderline());
    font.setLetterSpacing(QFont::PercentageSpacing, element.fontLetterSpacing());
    font.setStretch(element.fontStretch());
    painter->setFont(font);
    painter->translate((offset.x() + element.x()) * scale.x() + rect.x(),
                       (offset.y() + element.y()) * scale.y() + rect.y());
    if (!std::isnan(element.angle()))
        painter->rotate(element.angle());
    const QFontMetricsF metrics(painter->font());
    drawText(*painter, QPointF(0, (metrics.ascent() + metrics.descent()) / 2),
             Qt::AlignHCenter | Qt::AlignBaseline, element.text());
    painter->setWorldTransform(target);
}

// Overlap of two rectangles, edges included, so that a straight line (a rectangle without width
// or height) still counts.
bool overlaps(const QRectF &a, const QRectF &b)
{
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() &&
           b.top() <= a.bottom();
}

// The part of the target (mm) that can reach the paint device: its area, grown by `margin`
// device pixels, mapped back through the painter's current transform. Conservative: with a
// rotating transform it is the bounding rectangle. Invalid when it cannot be known.
QRectF visibleArea(const QPainter *painter, double margin)
{
    const QPaintDevice *device = painter->device();
    if (!device || device->width() <= 0 || device->height() <= 0)
        return QRectF();
    // Only devices whose size is the drawable pixel area (a recording device is not).
    switch (device->devType()) {
    case QInternal::Image:
    case QInternal::Pixmap:
    case QInternal::Widget:
    case QInternal::FramebufferObject:
    case QInternal::OpenGL:
    case QInternal::Printer:
        break;
    default:
        return QRectF();
    }
    const QTransform transform = painter->combinedTransform();
    if (!transform.isInvertible())
        return QRectF();
    const QRectF area =
        QRectF(0, 0, device->width(), device->height()).adjusted(-margin, -margin, margin, margin);
    return transform.inverted().mapRect(area);
}

bool insideEllipse(const QPointF &p, const QPointF &centre, double rx, double ry)
{
    const double dx = (p.x() - centre.x()) / rx;
    const double dy = (p.y() - centre.y()) / ry;
    return dx * dx + dy * dy <= 1;
}

// Shapes far larger than the view (zoomed-in rings) cost most when flattened and rasterised
// in full: the ones that cannot touch the view are skipped, and a filled ellipse that covers
// the whole view becomes a fill of the view. Returns true when the element needs no drawing.
bool drawnByShortcut(QPainter *painter, const TargetElement &element, const QRectF &bounds,
                     const QRectF &visible, bool hasPen, bool hasBrush)
{
    // A cosmetic (or zero-width) pen is a width in device pixels.
    const bool cosmetic = element.penCosmetic() || element.penWidth() == 0;
    const double penMargin = hasPen && cosmetic ? std::max(1.0, element.penWidth()) : 0;
    const QRectF view = penMargin > 0 ? visibleArea(painter, 2 + penMargin) : visible;
    if (!view.isValid())
        return false;
    const double grow = hasPen && !cosmetic ? element.penWidth() : 0;
    const QRectF shape = bounds.normalized();
    if (!overlaps(shape.adjusted(-grow, -grow, grow, grow), view))
        return true;
    if (element.type() != TargetElement::Ellipse)
        return false;
    const double rx = shape.width() / 2 - grow / 2;
    const double ry = shape.height() / 2 - grow / 2;
    if (!(rx > 0 && ry > 0))
        return false;
    const QPointF centre = shape.center();
    if (!insideEllipse(view.topLeft(), centre, rx, ry) ||
        !insideEllipse(view.topRight(), centre, rx, ry) ||
        !insideEllipse(view.bottomLeft(), centre, rx, ry) ||
        !insideEllipse(view.bottomRight(), centre, rx, ry))
        return false;
    // The outline lies wholly outside the view; only the fill shows.
    if (hasBrush)
        painter->fillRect(view, painter->brush());
    return true;
}

} // namespace

QColor resolveColor(const TargetElementColor *color, bool pureBlackWhite)
{
    if (!color)
        return QColor();
    switch (color->type()) {
    case TargetElementColor::Transparent:
        return QColor();
    case TargetElementColor::Black:
        return pureBlackWhite ? QColor(Qt::black) : color->color();
    case TargetElementColor::White:
        return pureBlackWhite ? QColor(Qt::white) : color->color();
    default:
        return color->color();
    }
}

void renderTargetFace(const TargetDescriptor &descriptor, QPainter *painter, const QRectF &rect,
                      const QPointF &scale, const QPointF &offset, bool pureBlackWhite,
                      bool enableBlack, bool enableScoreRings, bool enableScoreMarks)
{
    QQmlObjectListModel<TargetElement> *elements = descriptor.elementList();
    // A collapsed mapping has nothing to show and would make the transform singular.
    if (!painter || !elements || !finite(scale) || !finite(offset) || scale.x() == 0 ||
        scale.y() == 0)
        return;

    const QTransform device = painter->worldTransform();
    painter->save();
    painter->translate(rect.topLeft());
    painter->scale(scale.x(), scale.y());
    painter->translate(offset);
    const QTransform target = painter->worldTransform();
    // Two device pixels of margin keep antialiased edges.
    const QRectF visible = visibleArea(painter, 2);

    QPainterPath clipPath;
    for (const QPointer<TargetElement> &item : elements->items()) {
        const TargetElement *element = item.data();
        if (!element || !element->visible() ||
            !categoryEnabled(element->category(), enableBlack, enableScoreRings, enableScoreMarks))
            continue;
        const bool clip = element->clip();
        if (!clip) {
            if (!clipPath.isEmpty()) {
                clipPath.setFillRule(Qt::WindingFill);
                painter->setClipPath(clipPath, Qt::ReplaceClip);
                clipPath = QPainterPath();
            }
            applyPenAndBrush(painter, *element, pureBlackWhite);
        }
        const QRectF bounds(element->x(), element->y(), element->width(), element->height());
        if (!clip && element->type() != TargetElement::Text &&
            drawnByShortcut(painter, *element,
                            element->type() == TargetElement::Polyline
                                ? element->polyline().boundingRect()
                                : bounds,
                            visible, painter->pen().style() != Qt::NoPen,
                            painter->brush().style() != Qt::NoBrush))
            continue;
        switch (element->type()) {
        case TargetElement::Rectangle:
            if (clip)
                clipPath.addRect(bounds);
            else
                painter->drawRect(bounds);
            break;
        case TargetElement::Ellipse:
            if (clip)
                clipPath.addEllipse(bounds);
            else
                painter->drawEllipse(bounds);
            break;
        case TargetElement::Polyline: {
            const QPolygonF &points = element->polyline();
            if (points.isEmpty())
                break;
            if (clip) {
                if (element->closePath())
                    clipPath.addPolygon(points);
            } else if (element->closePath()) {
                painter->drawPolygon(points, Qt::OddEvenFill);
            } else {
                painter->drawPolyline(points);
            }
            break;
        }
        case TargetElement::Text:
            // A text is no clip shape: its clip flag does not keep it from being drawn.
            drawElementText(painter, *element, rect, scale, offset, device, target);
            break;
        }
    }
    painter->restore();
}

void renderTargetFace(const TargetDescriptor &descriptor, QPainter *painter, const QRectF &rect,
                      const QPointF &centre, double zoom, bool pureBlackWhite, bool enableBlack,
                      bool enableScoreRings, bool enableScoreMarks)
{
    const double W = rect.width();
    const double H = rect.height();
    const QRectF world = descriptor.world();
    const double wx = world.x();
    const double wy = world.y();
    const double ww = world.width();
    const double wh = world.height();
    const double z = zoom;
    // Every ratio below divides by these.
    if (!(std::min(W, H) > 0) || !(std::min(ww, wh) > 0) || !(z > 0) || !std::isfinite(z))
        return;

    QPointF scale;
    QPointF offset;
    if (ww / wh > W / H) {
        const double s = z * W / ww;
        scale = QPointF(s, s);
        offset = QPointF(-(wx / z + centre.x()), (H / s - wh / z) / 2 - (wy / z + centre.y()));
    } else if (ww / wh < W / H) {
        const double s = z * H / wh;
        scale = QPointF(s, s);
        offset = QPointF((W / s - ww / z) / 2 - (wx / z + centre.x()), -(wy / z + centre.y()));
    } else {
        scale = QPointF(z * W / ww, z * H / wh);
        offset = QPointF(-(wx / z + centre.x()), -(wy / z + centre.y()));
    }
    renderTargetFace(descriptor, painter, rect, scale, offset, pureBlackWhite, enableBlack,
                     enableScoreRings, enableScoreMarks);
}
