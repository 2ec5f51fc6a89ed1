/*
 * Stores the geometry of one face element and answers whether a hole touches it or lies wholly
 * inside it. A polyline exists both as points and as text; set_polygon and set_polylineText each
 * update the other form and signal what changed. The contains method picks its test by the element
 * type, with the sign of the calibre choosing between growing and shrinking the shape.
 */
#include "targets/targetelement.h"

#include "targets/breachgeometry.h"
#include "targets/geometry.h"
#include "targets/targetmanager.h"

#include <cmath>

namespace {
// Three decimals, trailing zeros and a trailing point dropped: 2.5, 3, 0.123, -0.
QString number(double value)
{
    QString text = QString::number(value, 'f', 3);
    if (text.indexOf(QLatin1Char('.')) > 0) {
        // Stripping stops at the decimal point, so "10.000" becomes "10." and then "10", keeping
        // the zero of the ten.
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text;
}

bool parsePolyline(const QString &text, QPolygonF *points)
{
    // Spaces part the points and a comma parts x from y, so "1,2 3,4" gives two points while "1,
    // 2" fails on the piece "1,". Empty text is valid and gives no points. On failure the points
    // read so far remain in the output, so the caller must discard them.
    const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        const QStringList pieces = part.split(QLatin1Char(','));
        if (pieces.size() != 2)
            return false;
        bool okX = false;
        bool okY = false;
        const double x = pieces.at(0).toDouble(&okX);
        const double y = pieces.at(1).toDouble(&okY);
        if (!okX || !okY)
            return false;
        points->append(QPointF(x, y));
    }
    return true;
}

// The rectangle grown by half the calibre with corners rounded by that radius.
bool roundedRectContains(const QRectF &rect, QPointF p, double half)
{
    const double left = rect.left();
    const double right = rect.right();
    const double top = rect.top();
    const double bottom = rect.bottom();
    const double x = p.x();
    const double y = p.y();
    if (x >= left && x <= right && y >= top && y <= bottom)
        return true;
    const bool beyondLeft = x < left;
    const bool beyondRight = x > right;
    const bool beyondTop = y < top;
    const bool beyondBottom = y > bottom;
    // Beyond a corner the distance to that corner decides. For a rectangle from 0 to 10 and half =
    // 2, the point (11.5, 11.5) is about 2.12 away and lies outside, although the plain grown
    // square would include it.
    if ((beyondLeft || beyondRight) && (beyondTop || beyondBottom)) {
        const QPointF corner(beyondLeft ? left : right, beyondTop ? top : bottom);
        return std::hypot(x - corner.x(), y - corner.y()) <= half;
    }
    // Here the point is outside on one axis at most, so comparing with the grown edges is exact.
    return x >= left - half && x <= right + half && y >= top - half && y <= bottom + half;
}
} // namespace

TargetElement::TargetElement(QObject *parent)
    : QObject(parent)
{
    // Without a manager (tools, tests) the element simply has no colours.
    if (TargetManager *manager = TargetManager::instance()) {
        // The colour object is shared and has the manager as its parent; the element must not
        // change or delete it as its own.
        TargetElementColor *transparent = manager->getColor(TargetElementColor::Transparent);
        set_penColor(transparent);
        set_brushColor(transparent);
    }
}

void TargetElement::set_rect(double x, double y, double width, double height)
{
    set_x(x);
    set_y(y);
    set_width(width);
    set_height(height);
}

void TargetElement::set_rect(const QRectF &rect)
{
    set_rect(rect.x(), rect.y(), rect.width(), rect.height());
}

void TargetElement::set_polygon(const QPolygonF &polygon)
{
    if (polygon == m_polyline)
        return;
    // The points keep full precision while the text is rounded to three decimals. Moving a point
    // from 1.0001 to 1.0002 therefore leaves the text alone and emits only polylineChanged.
    m_polyline = polygon;
    QString text;
    for (const QPointF &p : polygon)
        text += number(p.x()) + QLatin1Char(',') + number(p.y()) + QLatin1Char(' ');
    text = text.trimmed();
    if (text != m_polylineText) {
        // Written directly, because going through set_polylineText would parse the rounded text
        // back over the exact points.
        m_polylineText = text;
        set_polylineTextValid(true);
        emit polylineTextChanged();
    }
    emit polylineChanged();
}

void TargetElement::set_polylineText(const QString &text)
{
    if (text == m_polylineText)
        return;
    m_polylineText = text;
    QPolygonF points;
    if (parsePolyline(text, &points)) {
        set_polylineTextValid(true);
        // Different text can mean the same points, for example with an extra space; then only the
        // text is announced.
        if (points != m_polyline) {
            m_polyline = points;
            emit polylineChanged();
        }
    } else {
        // Text that does not parse is still kept and announced, while the polyline stays at its
        // last good points.
        set_polylineTextValid(false);
    }
    emit polylineTextChanged();
}

bool TargetElement::contains(QPointF point, double caliber) const
{
    const double half = caliber / 2;
    switch (m_type) {
    case Ellipse: {
        // The box grows by half a calibre on each side: width 10 with calibre 4.5 gives 14.5,
        // starting 2.25 further left. With -4.5 it gives 5.5.
        const double width = m_width + caliber;
        const double height = m_height + caliber;
        // Shrunk to nothing by a negative calibre: no hole lies wholly inside.
        if (width <= 0 || height <= 0)
            return false;
        return ellipseContains(QRectF(m_x - half, m_y - half, width, height), point);
    }
    case Rectangle: {
        // Normalising turns a negative width or height into a proper rectangle, which the edge
        // comparisons below rely on.
        const QRectF rect = QRectF(m_x, m_y, m_width, m_height).normalized();
        if (caliber >= 0)
            return roundedRectContains(rect, point, half);
        // A negative calibre asks for the hole wholly inside: the rectangle shrunk by |half|.
        const QRectF inner = rect.adjusted(-half, -half, half, half);
        // A width of 4 with calibre -4.5 becomes -0.5, so no hole fits. Exactly 0 still passes,
        // leaving a line or a point as the valid centres.
        if (inner.width() < 0 || inner.height() < 0)
            return false;
        return point.x() >= inner.left() && point.x() <= inner.right() &&
               point.y() >= inner.top() && point.y() <= inner.bottom();
    }
    case Polyline:
        // An open polyline encloses no area and never contains a point.
        return m_closePath && polygonContains(m_polyline, point, caliber);
    case Text:
        break;
    }
    return false;
}

#include "moc_targetelement.cpp"
