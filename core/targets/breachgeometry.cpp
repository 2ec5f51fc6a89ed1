/*
 * Decides whether a round hole hits a closed polygon, running two tests over the same loop of
 * edges. edgetype finds where a ray from the point crosses the outline, while check_breach2edge
 * looks for an edge within half a calibre. Touching an edge settles the answer at once; otherwise
 * an odd number of crossings or one near edge is enough.
 */
#include "targets/breachgeometry.h"

#include "targets/geometry.h"

#include <cmath>

namespace {
constexpr double tolerance = 1e-12;

bool isFinite(const QPointF &p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

double distance(const QPointF &a, const QPointF &b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}
} // namespace

bool polygonContains(const QVector<QPointF> &points, QPointF point, double caliber)
{
    // A NaN point classifies as lying on every edge; it must hit nothing instead.
    if (points.isEmpty() || !isFinite(point))
        return false;
    const int count = points.size();
    bool odd = false;
    bool band = false;
    for (int i = 0; i < count; ++i) {
        const QPointF a = points.at(i);
        const QPointF b = points.at((i + 1) % count);
        // Repeated vertices, such as a closing copy of the first, give edges without direction and
        // are skipped.
        if (std::fabs(a.x() - b.x()) <= tolerance && std::fabs(a.y() - b.y()) <= tolerance)
            continue;
        switch (edgetype(point, a, b)) {
        case EdgeTouching:
            return true;
        case EdgeCrossing:
            odd = !odd;
            break;
        default:
            break;
        }
        if (!band && caliber > tolerance && check_breach2edge(point, a, b, caliber))
            band = true;
    }
    return odd || band;
}

bool check_breach2edge(QPointF point, QPointF a, QPointF b, double caliber)
{
    if (!isFinite(point))
        return false;
    const double half = caliber / 2;
    const double length = distance(a, b);
    // A degenerate edge has no direction (its normal would divide by zero): only the disc counts.
    if (length > tolerance) {
        // For a = (0, 0), b = (10, 0) and calibre 4 the normal is (0, -2) and the corners run (0,
        // -2), (10, -2), (10, 2), (0, 2); in this order the inside lies to the left of each side.
        const QPointF normal((b.y() - a.y()) / length * half, -(b.x() - a.x()) / length * half);
        const QPointF corners[4] = {a + normal, b + normal, b - normal, a - normal};
        bool inBand = true;
        for (int i = 0; i < 4 && inBand; ++i) {
            const int code = point_classify(point, corners[i], corners[(i + 1) % 4]);
            inBand = code == PointLeft || code == PointBetween || code == PointOrigin ||
                     code == PointDestination;
        }
        if (inBand)
            return true;
    }
    // Only a needs a disc: in a closed outline b starts the next edge.
    return distance(point, a) <= half;
}
