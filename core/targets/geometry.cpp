/*
 * Converts units, measures angles, classifies points, places text and fits circles, keeping no
 * state between calls. The functions build on each other: calc_angle subtracts two results of
 * polar_angle, edgetype turns the classes of point_classify into ray crossings, and
 * minCircleAroundPoints grows a circle with farthestFrom and circlePPP. The circle code compares
 * squared distances throughout and takes a root only for the final radius.
 */
#include "targets/geometry.h"

#include "equal.h"

#include <QPainter>

#include <cmath>
#include <limits>

double foots2mm(double x)
{
    return x * 304.8;
}

double foots2meters(double x)
{
    return x * 0.3048;
}

double inches2mm(double x)
{
    return x * 25.4;
}

double yards2mm(double x)
{
    return x * 914.4;
}

double yards2meters(double x)
{
    return x * 0.9144;
}

double polar_angle(double x1, double y1, double x2, double y2)
{
    // Vertical vectors are handled apart because the slope below would divide by zero.
    if (equal<double>(x1, x2)) {
        if (equal<double>(y1, y2))
            return 0;
        return y2 > y1 ? M_PI / 2 : 3 * M_PI / 2;
    }
    // atan only covers the right half plane, so the quadrant is restored from the signs: (0, 0) ->
    // (-1, -1) has slope 1, and π/4 + π gives 5π/4.
    const double a = std::atan((y2 - y1) / (x2 - x1));
    if (x2 < x1)
        return a + M_PI;
    if (y2 < y1) {
        // A direction a hair below the x axis rounds to exactly 2π; it is the same direction as 0
        // and keeps the result inside [0, 2π).
        const double r = a + 2 * M_PI;
        return r < 2 * M_PI ? r : 0;
    }
    return a;
}

double calc_angle(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                  double y4)
{
    // Two angles from [0, 2π) differ by less than a full turn, so one correction is enough: 10°
    // minus 350° is -340°, which becomes 20°.
    double d = polar_angle(x1, y1, x2, y2) - polar_angle(x3, y3, x4, y4);
    while (d > M_PI)
        d -= 2 * M_PI;
    while (d < -M_PI)
        d += 2 * M_PI;
    return d;
}

int point_classify(QPointF p, QPointF p0, QPointF p1)
{
    constexpr double tolerance = 1e-12;
    const QPointF a = p1 - p0;
    const QPointF b = p - p0;
    // The cross product is positive when p lies left of the direction p0 -> p1: for (0, 0) -> (4,
    // 0) and p = (2, 1) it is 4 * 1 - 0 * 2 = 4. It is compared with exactly 0; the tolerance
    // serves only the end points.
    const double sa = a.x() * b.y() - a.y() * b.x();
    if (sa > 0)
        return PointLeft;
    if (sa < 0)
        return PointRight;
    // From here p is on the line. A negative product means it lies opposite to the segment's
    // direction; the squared lengths then tell whether it is past p1.
    if (a.x() * b.x() < 0 || a.y() * b.y() < 0)
        return PointBehind;
    if (b.x() * b.x() + b.y() * b.y() > a.x() * a.x() + a.y() * a.y())
        return PointBeyond;
    if (std::fabs(b.x()) <= tolerance && std::fabs(b.y()) <= tolerance)
        return PointOrigin;
    if (std::fabs(p.x() - p1.x()) <= tolerance && std::fabs(p.y() - p1.y()) <= tolerance)
        return PointDestination;
    return PointBetween;
}

int edgetype(QPointF p, QPointF p0, QPointF p1)
{
    switch (point_classify(p, p0, p1)) {
    case PointLeft:
        // The lower end is excluded and the upper included, so a vertex shared by two rising edges
        // counts once: at p.y = 2 an edge from y 0 to 2 crosses and one from 2 to 4 does not.
        // Horizontal edges never cross.
        return p0.y() < p.y() && p.y() <= p1.y() ? EdgeCrossing : EdgeInessential;
    case PointRight:
        return p1.y() < p.y() && p.y() <= p0.y() ? EdgeCrossing : EdgeInessential;
    case PointBetween:
    case PointOrigin:
    case PointDestination:
        return EdgeTouching;
    default:
        return EdgeInessential;
    }
}

bool sameHalfPlane(const QPointF &a, const QPointF &b, const QPointF &p, const QPointF &q)
{
    // Coefficients of the line through a and b; the signs of fp and fq tell the sides. A point on
    // the line gives 0, as do coinciding a and b, and the answer is then false.
    const double ka = a.y() - b.y();
    const double kb = b.x() - a.x();
    const double kc = b.y() * a.x() - a.y() * b.x();
    const double fp = ka * p.x() + kb * p.y() + kc;
    const double fq = ka * q.x() + kb * q.y() + kc;
    return fp * fq > 0;
}

bool intersects(long long a1, long long a2, long long b1, long long b2, long long *from,
                long long *to)
{
    // With each interval given in ascending order, they overlap if the later start comes before
    // the end of the one starting first: [0, 5] and [3, 9] share [3, 5]. Without overlap the
    // outputs stay untouched.
    const bool aFirst = a1 <= b1;
    const long long secondStart = aFirst ? b1 : a1;
    const long long firstEnd = aFirst ? a2 : b2;
    if (secondStart >= firstEnd)
        return false;
    if (from)
        *from = std::max(a1, b1);
    if (to)
        *to = std::min(a2, b2);
    return true;
}

QString titleString(const QString &text)
{
    if (text.size() <= 1)
        return text.toUpper();
    return text.left(1).toUpper() + text.mid(1).toLower();
}

bool ellipseContains(double cx, double cy, double width, double height, double px, double py)
{
    // A flat ellipse has no inside; saying so here keeps 0/0 out of the formula.
    if (width == 0 || height == 0)
        return false;
    // Scaling by the half axes turns the ellipse into a unit circle: for width 4, height 2 and an
    // offset of (1, 0.5) the sum is 0.25 + 0.25, which is inside.
    const double dx = (px - cx) / (width / 2);
    const double dy = (py - cy) / (height / 2);
    return dx * dx + dy * dy <= 1;
}

bool ellipseContains(QPointF centre, double width, double height, QPointF p)
{
    return ellipseContains(centre.x(), centre.y(), width, height, p.x(), p.y());
}

bool ellipseContains(QRectF rect, QPointF p)
{
    return ellipseContains(rect.left() + rect.width() / 2, rect.top() + rect.height() / 2,
                           rect.width(), rect.height(), p.x(), p.y());
}

void drawText(QPainter &painter, double x, double y, Qt::Alignment flags, const QString &text,
              QRectF *boundingRect)
{
    // The point becomes an edge or the middle of a huge rectangle, and Qt aligns the text within
    // it, so the text need not be measured first.
    constexpr double size = 32767;
    double left = x;
    if (flags & Qt::AlignHCenter)
        left = x - size / 2;
    else if (flags & Qt::AlignRight)
        left = x - size;

    double top;
    if (flags & Qt::AlignVCenter) {
        top = y - size / 2;
    } else if (flags & Qt::AlignTop) {
        top = y;
    } else {
        top = y - size;
        // Without this flag Qt would align the text to the top of the rectangle, 32767 units above
        // the point.
        flags |= Qt::AlignBottom;
    }
    painter.drawText(QRectF(left, top, size, size), int(flags), text, boundingRect);
}

void drawText(QPainter &painter, const QPointF &point, Qt::Alignment flags, const QString &text,
              QRectF *boundingRect)
{
    drawText(painter, point.x(), point.y(), flags, text, boundingRect);
}

QString latinFileName(const QString &text)
{
    static const QString allowed =
        QStringLiteral(" 0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ-.,_");
    QString result = text;
    for (QChar &c : result) {
        // One character replaces one, so path separators and non-Latin letters become "_" in
        // place: "a/b" gives "a_b".
        if (!allowed.contains(c))
            c = QLatin1Char('_');
    }
    return result;
}

double norm2(const QPointF &p)
{
    return std::sqrt(p.x() * p.x() + p.y() * p.y());
}

bool circlePPP(const QPointF &p1, const QPointF &p2, const QPointF &p3, QPointF &centre,
               double &radius2)
{
    const double x1 = p1.x(), y1 = p1.y();
    const double x2 = p2.x(), y2 = p2.y();
    const double x3 = p3.x(), y3 = p3.y();
    // Twice the signed area of the triangle, which vanishes for collinear points; it is the
    // divisor below.
    const double h = (x2 - x1) * (y3 - y1) - (x3 - x1) * (y2 - y1);
    if (std::fabs(h) <= 1e-12)
        return false;
    const double s = x1 * x1 + y1 * y1;
    // Subtracting the circle equation of p1 from those of p2 and p3 leaves two linear equations
    // for the centre. For (0, 0), (2, 0), (0, 2): h = 4, g = k = 4, so the centre is (1, 1) and
    // radius2 is 2.
    const double g = x2 * x2 + y2 * y2 - s;
    const double k = x3 * x3 + y3 * y3 - s;
    const double cx = (g * (y3 - y1) - k * (y2 - y1)) / (2 * h);
    const double cy = (k * (x2 - x1) - g * (x3 - x1)) / (2 * h);
    centre = QPointF(cx, cy);
    radius2 = (x1 - cx) * (x1 - cx) + (y1 - cy) * (y1 - cy);
    return true;
}

namespace {

double distance2(const QPointF &a, const QPointF &b)
{
    const double dx = a.x() - b.x();
    const double dy = a.y() - b.y();
    return dx * dx + dy * dy;
}

QPointF midpoint(const QPointF &a, const QPointF &b)
{
    return QPointF((a.x() + b.x()) / 2, (a.y() + b.y()) / 2);
}

// Index of the point farthest from origin, scanning from `from` on; the first of equally far
// points wins.
int farthestFrom(const QVector<QPointF> &points, const QPointF &origin, int from, double &best)
{
    // from must be a valid index; best receives the squared distance.
    int index = from;
    best = distance2(points.at(from), origin);
    for (int i = from + 1; i < points.size(); ++i) {
        const double d = distance2(points.at(i), origin);
        if (d > best) {
            best = d;
            index = i;
        }
    }
    return index;
}

} // namespace

void minCircleAroundPoints(const QVector<QPointF> &points, QPointF &centre, double &radius)
{
    const int n = points.size();
    if (n == 0) {
        radius = std::numeric_limits<double>::quiet_NaN();
        return;
    }
    if (n == 1) {
        centre = points.first();
        radius = 0;
        return;
    }
    if (n == 2) {
        centre = midpoint(points.at(0), points.at(1));
        radius = std::sqrt(distance2(points.at(0), points.at(1))) / 2;
        return;
    }

    double dmax = 0;
    const int far = farthestFrom(points, points.first(), 1, dmax);
    // Nothing is away from the first point, so all of them coincide.
    if (dmax == 0) {
        centre = points.first();
        radius = 0;
        return;
    }

    // Indices of the points that fix the circle, starting with a diameter from the first point to
    // the farthest; dmax is squared, hence the division by 4. For (0, 0), (4, 0), (2, 3) this
    // gives centre (2, 0) and r2 = 4. The third point, at squared distance 9, is outside, and
    // circlePPP then yields r2 of about 4.69.
    int support[3] = {0, far, -1};
    int supportCount = 2;
    QPointF c = midpoint(points.at(0), points.at(far));
    double r2 = dmax / 4;

    for (;;) {
        const int j = farthestFrom(points, c, 0, dmax);
        if (dmax <= r2)
            break;
        // A support point should lie on the circle, so finding one outside is mere rounding and
        // ends the search.
        bool isSupport = false;
        for (int s = 0; s < supportCount; ++s)
            isSupport = isSupport || support[s] == j;
        if (isSupport)
            break;

        const QPointF &q = points.at(j);
        // Brings the support point farthest from q into slot 0, to be tried with q as a diameter.
        if (distance2(q, points.at(support[1])) > distance2(q, points.at(support[0])))
            std::swap(support[0], support[1]);
        if (supportCount == 3 &&
            distance2(q, points.at(support[2])) > distance2(q, points.at(support[0])))
            std::swap(support[0], support[2]);

        const QPointF &s0 = points.at(support[0]);
        QPointF m = midpoint(q, s0);
        double r2new = distance2(q, s0) / 4;

        if (supportCount == 3 &&
            distance2(m, points.at(support[2])) > distance2(m, points.at(support[1])))
            std::swap(support[1], support[2]);

        const QPointF &s1 = points.at(support[1]);
        // circlePPP overwrites m and r2new only on success; otherwise they still describe the
        // circle on S0 and q.
        if (distance2(m, s1) > r2new && circlePPP(s0, s1, q, m, r2new)) {
            support[2] = j;
            supportCount = 3;
        } else {
            // Either S1 already lies inside the circle on S0 and q, or the three points are
            // collinear: the circle is fixed by S0 and q alone.
            support[1] = j;
            supportCount = 2;
        }

        // The radius must grow in every pass; this ends any cycling caused by rounding.
        if (r2new <= r2)
            break;
        // Taken over only after the growth check, so a break above keeps the previous circle.
        c = m;
        r2 = r2new;
    }

    centre = c;
    radius = std::sqrt(r2);
}
