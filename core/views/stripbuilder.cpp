#include "views/stripbuilder.h"

#include "targets/geometry.h"

#include <algorithm>
#include <cmath>

bool toleranceTest(QPointF first, QPointF middle, QPointF last, double tolerance)
{
    if (std::fabs(tolerance) <= 1e-12 || last == first)
        return false;
    const QPointF d1 = middle - first;
    const QPointF d2 = last - first;
    const double u = QPointF::dotProduct(d1, d2) / QPointF::dotProduct(d2, d2);
    const QPointF away = u * d2 - d1;
    return tolerance >= std::hypot(away.x(), away.y());
}

namespace {

// The normal of the segment a -> b, of length halfWidth; its x is never negative for a segment
// that is not horizontal, and a horizontal one gets (0, halfWidth).
QPointF segmentNormal(const QPointF &a, const QPointF &b, double halfWidth)
{
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    if (dy != 0.0) {
        const double k = -dx / dy;
        return QPointF(1.0, k) * (halfWidth / std::sqrt(1.0 + k * k));
    }
    const double k = -dy / dx;
    return QPointF(k, 1.0) * (halfWidth / std::sqrt(k * k + 1.0));
}

} // namespace

void StripBuilder::start(double offsetX, double offsetY, double scaleX, double scaleY, int width,
                         int tolerance)
{
    *this = StripBuilder();
    m_offsetX = offsetX;
    m_offsetY = offsetY;
    m_scaleX = scaleX;
    m_scaleY = scaleY;
    m_halfWidth = width / 2.0;
    m_tolerance = tolerance;
}

void StripBuilder::feed(const QVector<QPointF> &input, int count, QVector<QPointF> &out,
                        int &takenBack)
{
    const int to = std::min(count, input.size());
    // The state lives in locals while the points run through.
    QPointF q = m_q, r = m_r, a = m_a, c = m_c, d = m_d, g = m_g, h = m_h;
    QPointF carryStart = m_carryStart, carryEnd = m_carryEnd;
    bool merging = m_merging;
    bool hasCarries = m_hasCarries;
    int vertexCount = m_vertexCount;
    const double tolerance = m_tolerance;
    const double offsetX = m_offsetX, offsetY = m_offsetY;
    const double scaleX = m_scaleX, scaleY = m_scaleY;
    const double halfWidth = m_halfWidth;
    auto append = [&](const QPointF &vertex) {
        out.append(vertex);
        ++vertexCount;
    };
    auto dropLast = [&](int n) {
        n = std::min(n, vertexCount);
        vertexCount -= n;
        const int fromOut = std::min(n, out.size());
        out.resize(out.size() - fromOut);
        takenBack += n - fromOut;
    };

    int i = m_pointCount;
    for (; i < to; ++i) {
        const QPointF &mm = input.at(i);
        const QPointF p((offsetX + mm.x()) * scaleX, (offsetY + mm.y()) * scaleY);
        if (i == 0) {
            q = a = p;
            continue;
        }
        if (i >= 2 && vertexCount >= 4) {
            hasCarries = true;
            if (toleranceTest(q, r, p, tolerance) && sameHalfPlane(c, d, p, r)) {
                // Drop the middle point r: take back the last end pair and redraw from q.
                dropLast(2);
                merging = true;
                carryStart = q;
                carryEnd = r;
                a = q;
            } else {
                carryStart = r;
                carryEnd = p;
                a = r;
                merging = false;
            }
        } else {
            merging = false;
        }

        if (p == a)
            continue;

        const QPointF normal = segmentNormal(a, p, halfWidth);
        QPointF s1 = a + normal;
        QPointF s2 = a - normal;
        if (!merging) {
            // Keep the strip from folding over at the joint with the previous segment.
            if (sameHalfPlane(g, h, a + normal, c))
                std::swap(s1, s2);
        } else if (sameHalfPlane(s2, h, g, s1)) {
            dropLast(2);
        }
        append(s1);
        append(s2);

        QPointF t1 = p + normal;
        QPointF t2 = p - normal;
        // The end pair starts on the same side of the segment as the start pair.
        if (sameHalfPlane(a, p, s1, p - normal))
            std::swap(t1, t2);
        append(t1);
        append(t2);

        if (!merging) {
            q = a;
            c = s1;
            d = s2;
            g = t1;
            h = t2;
            a = p;
            r = p;
        } else {
            g = t1;
            h = t2;
            r = p;
        }
    }

    m_pointCount = i;
    m_carryStart = carryStart;
    m_carryEnd = carryEnd;
    m_hasCarries = hasCarries;
    m_q = q;
    m_r = r;
    m_a = a;
    m_c = c;
    m_d = d;
    m_g = g;
    m_h = h;
    m_merging = merging;
    m_vertexCount = vertexCount;
}

void solve(const QVector<QPointF> &input, QVector<QPointF> &strip, int count, double offsetX,
           double offsetY, double scaleX, double scaleY, int width, int tolerance,
           QPointF &carryStart, QPointF &carryEnd)
{
    strip.clear(); // keeps the capacity
    // A count beyond the input would read past its end: only the points that exist are used.
    const int n = std::min(count, input.size());
    // Four vertices per segment at most.
    if (strip.capacity() < 4 * n)
        strip.reserve(4 * n);
    if (n < 2)
        return;

    StripBuilder builder;
    builder.start(offsetX, offsetY, scaleX, scaleY, width, tolerance);
    int takenBack = 0;
    builder.feed(input, n, strip, takenBack);
    if (builder.hasCarries()) {
        carryStart = builder.carryStart();
        carryEnd = builder.carryEnd();
    }
}
