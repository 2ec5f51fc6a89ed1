/*
 * Checks the geometry, interval and string helpers, plus text drawing, with table-driven Qt tests.
 * Each _data slot fills a table, and the slot of the same name then runs once per row, fetching
 * the columns by name and comparing the helper's result with the expected one. The smallest
 * enclosing circle is also tested on pseudo-random point sets against a slow reference in this
 * file; that reference relies on circlePPP, which has its own test. Text placement is judged from
 * pixels painted into an in-memory image.
 */
#include "targets/geometry.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QtTest>

#include <cmath>
#include <limits>

// Lets Qt::Alignment be stored in a QVariant, which a test table column needs. The macro
// specialises a Qt template, so it has to stay outside the namespace below and ahead of the
// addColumn call that uses the type.
Q_DECLARE_METATYPE(Qt::Alignment)

namespace {

// Serves as the expected radius for an empty point set and as a start value that fails a
// comparison if the tested function leaves it unwritten.
const double NaN = std::numeric_limits<double>::quiet_NaN();

double distance(const QPointF &a, const QPointF &b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

// Seventeen significant digits are enough to restore a double exactly, so the points in a failure
// message can be copied into a new test row without changing the case.
QString pointsText(const QVector<QPointF> &points)
{
    QStringList parts;
    for (const QPointF &p : points)
        parts << QStringLiteral("(%1, %2)").arg(p.x(), 0, 'g', 17).arg(p.y(), 0, 'g', 17);
    return parts.join(QStringLiteral(", "));
}

// The smallest enclosing circle touches two points on a diameter or three points, so the
// smallest of all such circles that contain every point is the answer.
double bruteForceRadius(const QVector<QPointF> &points)
{
    const int n = points.size();
    const auto containsAll = [&](const QPointF &c, double r) {
        // The points that define a circle lie on its edge only up to rounding, so a strict
        // comparison could reject the right circle. The relative part scales with large radii; the
        // absolute part still leaves room when r is 0, as for coinciding points.
        const double limit = r * (1 + 1e-9) + 1e-9;
        for (const QPointF &p : points) {
            if (distance(p, c) > limit)
                return false;
        }
        return true;
    };
    // Infinity lets the first valid circle win. With a single point there are no pairs and this
    // value would survive, hence the special case in the return. An empty set would yield
    // infinity, so callers pass at least one point.
    double best = std::numeric_limits<double>::infinity();
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            const QPointF c = (points[i] + points[j]) / 2;
            const double r = distance(points[i], c);
            // The cheap comparison comes first, so the scan over the points runs only for circles
            // that would improve the result.
            if (r < best && containsAll(c, r))
                best = r;
            for (int k = j + 1; k < n; ++k) {
                QPointF cc;
                double r2 = 0;
                // Collinear or coinciding points have no circumscribed circle. Skipping them loses
                // nothing, because the smallest circle around points on one line has the two
                // outermost as its diameter, and the pair loop tries that one.
                if (!circlePPP(points[i], points[j], points[k], cc, r2))
                    continue;
                // circlePPP reports the squared radius, while best and containsAll work with plain
                // lengths.
                const double rr = std::sqrt(r2);
                if (rr < best && containsAll(cc, rr))
                    best = rr;
            }
        }
    }
    return n == 1 ? 0 : best;
}

} // namespace

// Qt Test finds the tests through the private slots, so a new test must be declared there to run,
// and its table slot must carry the same name plus _data. Some slots share their name with the
// free function they test and hide it inside the class, which is why those calls are written with
// a leading "::".
class TestGeometry : public QObject
{
    Q_OBJECT

private slots:
    void polarAngle_data();
    void polarAngle();
    void calcAngle_data();
    void calcAngle();
    void pointClassify_data();
    void pointClassify();
    void edgeType_data();
    void edgeType();
    void sameHalfPlane_data();
    void sameHalfPlane();
    void intervals_data();
    void intervals();
    void titleString_data();
    void titleString();
    void ellipse_data();
    void ellipse();
    void latinFileName_data();
    void latinFileName();
    void circleThroughThreePoints_data();
    void circleThroughThreePoints();
    void minCircle_data();
    void minCircle();
    void minCircleAgainstBruteForce_data();
    void minCircleAgainstBruteForce();
    void drawTextPlacement_data();
    void drawTextPlacement();
};

void TestGeometry::polarAngle_data()
{
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<double>("expected");

    // Angles grow counterclockwise from the positive x axis with y pointing up, so (0, 1) is π/2
    // and (0, -1) is 3π/2 rather than -π/2.
    QTest::newRow("east") << QPointF(0, 0) << QPointF(1, 0) << 0.0;
    QTest::newRow("north") << QPointF(0, 0) << QPointF(0, 1) << M_PI / 2;
    QTest::newRow("west") << QPointF(0, 0) << QPointF(-1, 0) << M_PI;
    QTest::newRow("south") << QPointF(0, 0) << QPointF(0, -1) << 3 * M_PI / 2;
    QTest::newRow("south-east") << QPointF(0, 0) << QPointF(1, -1) << 7 * M_PI / 4;
    QTest::newRow("north-west") << QPointF(0, 0) << QPointF(-1, 1) << 3 * M_PI / 4;
    QTest::newRow("south-west") << QPointF(0, 0) << QPointF(-1, -1) << 5 * M_PI / 4;
    // A vector without length has no direction; the expected result is 0, not NaN.
    QTest::newRow("zero vector") << QPointF(0, 0) << QPointF(0, 0) << 0.0;
    QTest::newRow("x within tolerance") << QPointF(0, 0) << QPointF(1e-13, 1) << M_PI / 2;
    QTest::newRow("offset origin") << QPointF(5, 5) << QPointF(6, 6) << M_PI / 4;
    // Rounds to exactly 2π when added naively; the range is [0, 2π).
    QTest::newRow("hair below east") << QPointF(0, 0) << QPointF(1, -1e-20) << 0.0;
}

void TestGeometry::polarAngle()
{
    // The name and type given here must match an addColumn call in the table slot. A mismatch
    // shows up only when the test runs, not when it compiles.
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(double, expected);

    const double a = polar_angle(from.x(), from.y(), to.x(), to.y());
    QVERIFY2(std::fabs(a - expected) < 1e-12, qPrintable(QString::number(a, 'g', 17)));
    // The tolerance above would accept a result such as -1e-13 for an expected 0, so the half-open
    // range is checked on its own.
    QVERIFY(a >= 0 && a < 2 * M_PI);
}

void TestGeometry::calcAngle_data()
{
    QTest::addColumn<QPointF>("v1");
    QTest::addColumn<QPointF>("v2");
    QTest::addColumn<double>("expected");

    // The expected value is the angle of v1 minus the angle of v2, brought back to at most half a
    // turn either way. Swapping the vectors therefore flips the sign, as the next row shows.
    QTest::newRow("north minus east") << QPointF(0, 1) << QPointF(1, 0) << M_PI / 2;
    QTest::newRow("east minus north") << QPointF(1, 0) << QPointF(0, 1) << -M_PI / 2;
    // The angles are 7π/4 and π/4; their difference 3π/2 is more than half a turn, so a full turn
    // is subtracted and -π/2 remains. The next row is the mirror case, where -3π/2 becomes π/2.
    QTest::newRow("wraps positive") << QPointF(1, -1) << QPointF(1, 1) << -M_PI / 2;
    QTest::newRow("wraps negative") << QPointF(1, 1) << QPointF(1, -1) << M_PI / 2;
    // Exactly half a turn could be written as π or -π; this row fixes the positive form.
    QTest::newRow("opposite") << QPointF(-1, 0) << QPointF(1, 0) << M_PI;
}

void TestGeometry::calcAngle()
{
    QFETCH(QPointF, v1);
    QFETCH(QPointF, v2);
    QFETCH(double, expected);

    // Each vector is passed as a start point followed by an end point. Both start at the origin
    // here, so v1 and v2 are directions.
    const double d = calc_angle(0, 0, v1.x(), v1.y(), 0, 0, v2.x(), v2.y());
    QVERIFY2(std::fabs(d - expected) < 1e-12, qPrintable(QString::number(d, 'g', 17)));
}

void TestGeometry::pointClassify_data()
{
    QTest::addColumn<QPointF>("p");
    QTest::addColumn<QPointF>("p0");
    QTest::addColumn<QPointF>("p1");
    QTest::addColumn<int>("expected");

    const QPointF o(0, 0), e(1, 0);
    // The result codes are 0 left, 1 right, 2 beyond p1, 3 behind p0, 4 between the two, 5 at p0
    // and 6 at p1. Left and right are seen when looking from p0 towards p1, so reversing the edge
    // swaps them.
    QTest::newRow("beyond") << QPointF(2, 0) << o << e << 2;
    QTest::newRow("beyond, pointing west") << QPointF(-2, 0) << o << QPointF(-1, 0) << 2;
    QTest::newRow("behind") << QPointF(-1, 0) << o << e << 3;
    QTest::newRow("behind, vertical") << QPointF(0, -1) << o << QPointF(0, 1) << 3;
    QTest::newRow("between") << QPointF(0.5, 0) << o << e << 4;
    QTest::newRow("at origin") << QPointF(0, 0) << o << e << 5;
    // An endpoint is matched with a small tolerance: 1e-13 along the edge still counts as p0 and
    // not as between.
    QTest::newRow("near origin") << QPointF(1e-13, 0) << o << e << 5;
    QTest::newRow("at destination") << QPointF(1, 0) << o << e << 6;
    QTest::newRow("left") << QPointF(0, 1) << o << e << 0;
    QTest::newRow("right") << QPointF(0, -1) << o << e << 1;
    // The side test has no tolerance, unlike the endpoint test. The cross product here is 1 *
    // 1e-300 - 0 * 0.5, tiny but positive, so the point is left of the edge; rounding it to zero
    // would give 4.
    QTest::newRow("left, exact sign test") << QPointF(0.5, 1e-300) << o << e << 0;
}

void TestGeometry::pointClassify()
{
    QFETCH(QPointF, p);
    QFETCH(QPointF, p0);
    QFETCH(QPointF, p1);
    QFETCH(int, expected);
    QCOMPARE(point_classify(p, p0, p1), expected);
}

void TestGeometry::edgeType_data()
{
    QTest::addColumn<QPointF>("p");
    QTest::addColumn<QPointF>("p0");
    QTest::addColumn<QPointF>("p1");
    QTest::addColumn<int>("expected");

    const QPointF o(0, 0);
    // The codes are 0 when p lies on the edge, 1 when a ray from p towards positive x crosses it,
    // and 2 when the edge does not matter. The direction of the edge makes no difference, as the
    // first two rows show.
    QTest::newRow("crossing upwards") << o << QPointF(1, -1) << QPointF(1, 1) << 1;
    QTest::newRow("crossing downwards") << o << QPointF(1, 1) << QPointF(1, -1) << 1;
    // Only the upper end of an edge belongs to it. If a polygon passes through (1, 0) from (1, -1)
    // to (1, 1), the lower edge gives 1 and the upper one 2, so the ray counts that corner once.
    // Counting both ends or neither would upset an odd-even inside test.
    QTest::newRow("lower end not counted") << o << QPointF(1, 0) << QPointF(1, 1) << 2;
    QTest::newRow("upper end counted") << o << QPointF(1, -1) << QPointF(1, 0) << 1;
    QTest::newRow("edge behind the ray") << o << QPointF(-1, -1) << QPointF(-1, 1) << 2;
    QTest::newRow("edge above") << o << QPointF(1, 1) << QPointF(1, 2) << 2;
    QTest::newRow("on the edge") << QPointF(1, 0.5) << QPointF(1, -1) << QPointF(1, 1) << 0;
    QTest::newRow("on a vertex") << QPointF(1, 1) << QPointF(1, -1) << QPointF(1, 1) << 0;
    // The point is on the line through the edge but past its end, so it must not be reported as
    // touching.
    QTest::newRow("collinear beyond") << QPointF(1, 2) << QPointF(1, -1) << QPointF(1, 1) << 2;
}

void TestGeometry::edgeType()
{
    QFETCH(QPointF, p);
    QFETCH(QPointF, p0);
    QFETCH(QPointF, p1);
    QFETCH(int, expected);
    QCOMPARE(edgetype(p, p0, p1), expected);
}

void TestGeometry::sameHalfPlane_data()
{
    QTest::addColumn<QPointF>("p");
    QTest::addColumn<QPointF>("q");
    QTest::addColumn<bool>("expected");

    // The line through (0, 0) and (2, 1).
    QTest::newRow("both above") << QPointF(0, 1) << QPointF(5, 10) << true;
    QTest::newRow("both below") << QPointF(0, -1) << QPointF(5, -10) << true;
    QTest::newRow("opposite sides") << QPointF(0, 1) << QPointF(0, -1) << false;
    // For (4, 2) the cross product with (2, 1) is 2 * 2 - 1 * 4 = 0. A point on the line belongs
    // to neither side, so the answer is false even when both points are on it.
    QTest::newRow("p on the line") << QPointF(4, 2) << QPointF(0, 1) << false;
    QTest::newRow("q on the line") << QPointF(0, 1) << QPointF(-2, -1) << false;
    QTest::newRow("both on the line") << QPointF(4, 2) << QPointF(-2, -1) << false;
}

void TestGeometry::sameHalfPlane()
{
    QFETCH(QPointF, p);
    QFETCH(QPointF, q);
    QFETCH(bool, expected);
    QCOMPARE(::sameHalfPlane(QPointF(0, 0), QPointF(2, 1), p, q), expected);
}

void TestGeometry::intervals_data()
{
    QTest::addColumn<qlonglong>("a1");
    QTest::addColumn<qlonglong>("a2");
    QTest::addColumn<qlonglong>("b1");
    QTest::addColumn<qlonglong>("b2");
    QTest::addColumn<bool>("expected");
    QTest::addColumn<qlonglong>("from");
    QTest::addColumn<qlonglong>("to");

    // -1 marks bounds that must stay unwritten.
    QTest::newRow("touching") << 0LL << 10LL << 10LL << 20LL << false << -1LL << -1LL;
    // A shared end point alone is not an overlap, and the order in which the two intervals are
    // passed must not matter.
    QTest::newRow("touching, swapped") << 10LL << 20LL << 0LL << 10LL << false << -1LL << -1LL;
    QTest::newRow("apart") << 0LL << 10LL << 15LL << 20LL << false << -1LL << -1LL;
    // The common part runs from the later start to the earlier end: max(0, 5) = 5 and min(10, 20)
    // = 10.
    QTest::newRow("overlap") << 0LL << 10LL << 5LL << 20LL << true << 5LL << 10LL;
    QTest::newRow("overlap, swapped") << 5LL << 20LL << 0LL << 10LL << true << 5LL << 10LL;
    QTest::newRow("inside") << 0LL << 10LL << 2LL << 3LL << true << 2LL << 3LL;
    QTest::newRow("same start") << 0LL << 10LL << 0LL << 5LL << true << 0LL << 5LL;
    // These values do not fit in 32 bits, so the row fails if a bound is narrowed on the way. The
    // common part is the last 1000 ms of the first interval.
    QTest::newRow("epoch milliseconds")
        << 1552000000000LL << 1552000005000LL << 1552000004000LL << 1552000009000LL << true
        << 1552000004000LL << 1552000005000LL;
}

void TestGeometry::intervals()
{
    QFETCH(qlonglong, a1);
    QFETCH(qlonglong, a2);
    QFETCH(qlonglong, b1);
    QFETCH(qlonglong, b2);
    QFETCH(bool, expected);
    QFETCH(qlonglong, from);
    QFETCH(qlonglong, to);

    // The start values equal the -1 used in the table, so a write to the bounds of disjoint
    // intervals is noticed.
    long long f = -1, t = -1;
    QCOMPARE(intersects(a1, a2, b1, b2, &f, &t), expected);
    QCOMPARE(f, from);
    QCOMPARE(t, to);
    // The bounds are optional.
    QCOMPARE(intersects(a1, a2, b1, b2, nullptr, nullptr), expected);
    // Reset first, otherwise the value left by the earlier call would satisfy the check below even
    // if nothing were written this time.
    f = -1;
    QCOMPARE(intersects(a1, a2, b1, b2, &f, nullptr), expected);
    QCOMPARE(f, from);
}

void TestGeometry::titleString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("one letter") << "a"
                                << "A";
    // Only the first character is raised and everything after it is lowered, including the start
    // of later words, as the next row shows.
    QTest::newRow("mixed") << "hELLO wORLD"
                           << "Hello world";
    QTest::newRow("non-latin") << QStringLiteral("äBC") << QStringLiteral("Äbc");
}

void TestGeometry::titleString()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(::titleString(text), expected);
}

void TestGeometry::ellipse_data()
{
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<QPointF>("p");
    QTest::addColumn<bool>("expected");

    // The centre is (5, 2) and the half axes are 5 and 2. A point is inside when the squared
    // offsets, each divided by its half axis, add up to at most 1; the boundary counts as inside.
    const QRectF r(0, 0, 10, 4);
    QTest::newRow("top boundary") << r << QPointF(5, 0) << true;
    QTest::newRow("right boundary") << r << QPointF(10, 2) << true;
    QTest::newRow("corner") << r << QPointF(0, 0) << false;
    QTest::newRow("centre") << r << QPointF(5, 2) << true;
    QTest::newRow("just outside") << r << QPointF(5, -0.001) << false;
    // The sum is (4.9 / 5)² + (0.2 / 2)² = 0.9604 + 0.01 = 0.9704, just inside.
    QTest::newRow("inside near the end") << r << QPointF(9.9, 2.2) << true;
    // On the unit circle 0.7² + 0.7² = 0.98 is inside, while 0.71 in the next row gives 1.0082 and
    // is out.
    QTest::newRow("circle, shifted") << QRectF(-1, -1, 2, 2) << QPointF(0.7, 0.7) << true;
    QTest::newRow("circle, diagonal out") << QRectF(-1, -1, 2, 2) << QPointF(0.71, 0.71) << false;
    // An ellipse without width or height contains nothing, not even its own centre, which is the
    // point tested in these two rows.
    QTest::newRow("zero width") << QRectF(5, 0, 0, 4) << QPointF(5, 2) << false;
    QTest::newRow("zero height") << QRectF(0, 2, 10, 0) << QPointF(5, 2) << false;
}

void TestGeometry::ellipse()
{
    QFETCH(QRectF, rect);
    QFETCH(QPointF, p);
    QFETCH(bool, expected);

    // The three overloads must agree on every row. The ones that take a centre expect the full
    // width and height, not the half axes.
    const QPointF c = rect.center();
    QCOMPARE(ellipseContains(rect, p), expected);
    QCOMPARE(ellipseContains(c, rect.width(), rect.height(), p), expected);
    QCOMPARE(ellipseContains(c.x(), c.y(), rect.width(), rect.height(), p.x(), p.y()), expected);
}

void TestGeometry::latinFileName_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("kept") << "Abc xyz-0.9,_Z"
                          << "Abc xyz-0.9,_Z";
    // An accented letter is replaced with an underscore, not reduced to its base letter.
    QTest::newRow("accented") << QStringLiteral("Caf\u00e9") << "Caf_";
    QTest::newRow("slash and colon") << "a/b:c\\d"
                                     << "a_b_c_d";
    QTest::newRow("cyrillic") << QStringLiteral("\u0422\u0438\u0440 1") << "___ 1";
    QTest::newRow("control and quotes") << "a\tb\"c*?"
                                        << "a_b_c__";
    QTest::newRow("empty") << ""
                           << "";
}

void TestGeometry::latinFileName()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    const QString result = ::latinFileName(text);
    QCOMPARE(result, expected);
    // Each replaced character gives exactly one underscore, so the length is kept: "*?" becomes
    // two underscores, not one.
    QCOMPARE(result.size(), text.size());
}

void TestGeometry::circleThroughThreePoints_data()
{
    QTest::addColumn<QPointF>("p1");
    QTest::addColumn<QPointF>("p2");
    QTest::addColumn<QPointF>("p3");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<double>("radius2");

    // When no circle exists the outputs must keep their old values. This point and the -7.0 radius
    // have to match the start values set in circleThroughThreePoints.
    const QPointF untouched(-7, -7);
    // The corner at the origin is a right angle, so the side from (2, 0) to (0, 2) is the
    // diameter. Its midpoint (1, 1) is the centre and the squared radius is 1 + 1 = 2.
    QTest::newRow("right angle") << QPointF(0, 0) << QPointF(2, 0) << QPointF(0, 2) << true
                                 << QPointF(1, 1) << 2.0;
    QTest::newRow("unit circle") << QPointF(1, 0) << QPointF(0, 1) << QPointF(-1, 0) << true
                                 << QPointF(0, 0) << 1.0;
    QTest::newRow("collinear") << QPointF(0, 0) << QPointF(1, 1) << QPointF(3, 3) << false
                               << untouched << -7.0;
    // Infinitely many circles pass through two distinct points, so a repeated point counts as no
    // answer rather than an arbitrary one.
    QTest::newRow("two equal points")
        << QPointF(1, 1) << QPointF(1, 1) << QPointF(3, 0) << false << untouched << -7.0;
    QTest::newRow("all equal") << QPointF(2, 2) << QPointF(2, 2) << QPointF(2, 2) << false
                               << untouched << -7.0;
}

void TestGeometry::circleThroughThreePoints()
{
    QFETCH(QPointF, p1);
    QFETCH(QPointF, p2);
    QFETCH(QPointF, p3);
    QFETCH(bool, exists);
    QFETCH(QPointF, centre);
    QFETCH(double, radius2);

    QPointF c(-7, -7);
    double r2 = -7;
    QCOMPARE(circlePPP(p1, p2, p3, c, r2), exists);
    QVERIFY(std::fabs(c.x() - centre.x()) < 1e-12 && std::fabs(c.y() - centre.y()) < 1e-12);
    QVERIFY(std::fabs(r2 - radius2) < 1e-12);
}

void TestGeometry::minCircle_data()
{
    QTest::addColumn<QVector<QPointF>>("points");
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<double>("radius");

    const double s3 = std::sqrt(3.0);
    // With no points the centre stays as the caller set it, here the (-7, -7) used in minCircle,
    // and the radius becomes NaN.
    QTest::newRow("empty") << QVector<QPointF>() << QPointF(-7, -7) << NaN;
    QTest::newRow("one") << QVector<QPointF>{{3, 4}} << QPointF(3, 4) << 0.0;
    QTest::newRow("two") << QVector<QPointF>{{0, 0}, {6, 8}} << QPointF(3, 4) << 5.0;
    // The angle at (1, 0.5) is obtuse, so the longest side alone decides the circle. The third
    // point is 0.5 from the centre, well inside the radius of 1, and the larger circle through all
    // three would be wrong.
    QTest::newRow("flat triangle")
        << QVector<QPointF>{{0, 0}, {2, 0}, {1, 0.5}} << QPointF(1, 0) << 1.0;
    QTest::newRow("equilateral") << QVector<QPointF>{{0, 0}, {2, 0}, {1, s3}} << QPointF(1, s3 / 3)
                                 << 2 / s3;
    QTest::newRow("five copies") << QVector<QPointF>(5, QPointF(3, 4)) << QPointF(3, 4) << 0.0;
    QTest::newRow("square") << QVector<QPointF>{{0, 0}, {2, 0}, {2, 2}, {0, 2}, {1, 1}}
                            << QPointF(1, 1) << std::sqrt(2.0);
    QTest::newRow("collinear") << QVector<QPointF>{{0, 0}, {1, 0}, {3, 0}, {2, 0}}
                               << QPointF(1.5, 0) << 1.5;
    // Copies at the front mean that the first points do not yet span a circle. The answer comes
    // from (1, 1) and (4, 5), which are 5 apart, giving a radius of 2.5.
    QTest::newRow("first repeated")
        << QVector<QPointF>{{1, 1}, {1, 1}, {1, 1}, {4, 5}} << QPointF(2.5, 3) << 2.5;
}

void TestGeometry::minCircle()
{
    QFETCH(QVector<QPointF>, points);
    QFETCH(QPointF, centre);
    QFETCH(double, radius);

    QPointF c(-7, -7);
    double r = -7;
    minCircleAroundPoints(points, c, r);
    // NaN compares false with everything, itself included, so the tolerance check could never pass
    // for the empty row.
    if (std::isnan(radius)) {
        QVERIFY(std::isnan(r));
    } else {
        QVERIFY2(std::fabs(r - radius) < 1e-12, qPrintable(QString::number(r, 'g', 17)));
    }
    QVERIFY2(distance(c, centre) < 1e-12,
             qPrintable(QStringLiteral("(%1, %2)").arg(c.x()).arg(c.y())));
}

void TestGeometry::minCircleAgainstBruteForce_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("grid");
    QTest::addColumn<bool>("walk");

    // grid 0: uniform doubles; grid n: whole coordinates in 0..n-1, so duplicates, collinear
    // and cocircular points are common; walk: a trace-like random walk.
    QTest::newRow("3 uniform") << 3 << 0 << false;
    QTest::newRow("4 uniform") << 4 << 0 << false;
    QTest::newRow("7 uniform") << 7 << 0 << false;
    QTest::newRow("20 uniform") << 20 << 0 << false;
    // Forty points form 780 pairs and 9880 triples, and each candidate may be scanned against all
    // points for each of the 60 seeds. The cost of the reference grows with about the fourth power
    // of the count, so much larger rows would be slow.
    QTest::newRow("40 uniform") << 40 << 0 << false;
    QTest::newRow("5 on a 3x3 grid") << 5 << 3 << false;
    QTest::newRow("10 on a 4x4 grid") << 10 << 4 << false;
    QTest::newRow("25 on a 6x6 grid") << 25 << 6 << false;
    QTest::newRow("30 walk") << 30 << 0 << true;
}

void TestGeometry::minCircleAgainstBruteForce()
{
    QFETCH(int, count);
    QFETCH(int, grid);
    QFETCH(bool, walk);

    for (quint32 seed = 1; seed <= 60; ++seed) {
        // A fixed seed makes a failure repeatable. Mixing in count and grid gives the rows
        // different sequences; seed 1 with 3 uniform points starts from 7919 + 93 + 0 = 8012.
        QRandomGenerator random(seed * 7919u + quint32(count) * 31u + quint32(grid));
        QVector<QPointF> points;
        QPointF at(0, 0);
        for (int i = 0; i < count; ++i) {
            if (walk) {
                // Each step moves at most 0.5 along either axis and adds to the last position, so
                // neighbouring points stay close together.
                at += QPointF(random.generateDouble() - 0.5, random.generateDouble() - 0.5);
                points << at;
            } else if (grid > 0) {
                points << QPointF(random.bounded(grid), random.bounded(grid));
            } else {
                points << QPointF(random.generateDouble() * 200 - 100,
                                  random.generateDouble() * 200 - 100);
            }
        }

        QPointF c;
        double r = NaN;
        minCircleAroundPoints(points, c, r);
        const double expected = bruteForceRadius(points);
        const QString where = QStringLiteral("seed %1: r %2, expected %3; points %4")
                                  .arg(seed)
                                  .arg(r, 0, 'g', 17)
                                  .arg(expected, 0, 'g', 17)
                                  .arg(pointsText(points));
        // The allowed error is relative for radii above 1 and absolute below, so a radius of 100
        // may be off by 1e-7 and a radius of 0 by 1e-9.
        QVERIFY2(std::fabs(r - expected) <= 1e-9 * std::max(1.0, expected), qPrintable(where));
        // A correct radius says nothing about the centre. Only together with this containment
        // check does it show that the circle found is the smallest one.
        for (const QPointF &p : points)
            QVERIFY2(distance(p, c) <= r * (1 + 1e-9) + 1e-12, qPrintable(where));
    }
}

void TestGeometry::drawTextPlacement_data()
{
    QTest::addColumn<Qt::Alignment>("flags");
    // Where the point must sit on the covered rectangle, as fractions of its width and height.
    QTest::addColumn<QPointF>("anchor");

    // The explicit conversion is needed because a lone enumerator has its own type, which would
    // not match the column; combining two flags with | already gives Qt::Alignment. Without a
    // vertical flag the text stands on the point, the same anchor as for AlignBottom and
    // AlignBaseline.
    QTest::newRow("centre, standing on the point")
        << Qt::Alignment(Qt::AlignHCenter) << QPointF(0.5, 1);
    QTest::newRow("top left") << (Qt::AlignLeft | Qt::AlignTop) << QPointF(0, 0);
    QTest::newRow("right, middle") << (Qt::AlignRight | Qt::AlignVCenter) << QPointF(1, 0.5);
    QTest::newRow("left, bottom") << (Qt::AlignLeft | Qt::AlignBottom) << QPointF(0, 1);
    QTest::newRow("centre, baseline") << (Qt::AlignHCenter | Qt::AlignBaseline) << QPointF(0.5, 1);
}

void TestGeometry::drawTextPlacement()
{
    QFETCH(Qt::Alignment, flags);
    QFETCH(QPointF, anchor);

    QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QRectF covered;
    {
        // The inner block destroys the painter, which ends painting before the image is read
        // below.
        QPainter painter(&image);
        QFont font = painter.font();
        // A size in pixels keeps the text equally large whatever the screen resolution, so it fits
        // the image and the size limits below hold.
        font.setPixelSize(20);
        painter.setFont(font);
        painter.setPen(Qt::black);
        drawText(painter, QPointF(100, 100), flags, QStringLiteral("Hxg"), &covered);
    }

    QVERIFY(covered.width() > 10 && covered.height() > 10);
    // Turns the fractions into a position on the covered rectangle: (1, 0.5) gives the middle of
    // its right edge. That position must fall within one pixel of the point passed to drawText.
    const QPointF at(covered.left() + anchor.x() * covered.width(),
                     covered.top() + anchor.y() * covered.height());
    QVERIFY2(distance(at, QPointF(100, 100)) <= 1, qPrintable(QStringLiteral("%1, %2 %3x%4")
                                                                  .arg(covered.left())
                                                                  .arg(covered.top())
                                                                  .arg(covered.width())
                                                                  .arg(covered.height())));

    // The text was painted, and only inside the reported rectangle.
    const QRect inside = covered.toAlignedRect().adjusted(-1, -1, 1, 1);
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == qRgb(255, 255, 255))
                continue;
            // The macro returns from the test at the first stray pixel, so the message names the
            // topmost one.
            QVERIFY2(inside.contains(x, y), qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
            ++dark;
        }
    }
    // Without this count the loop would also pass on an image where nothing was drawn.
    QVERIFY(dark > 0);
}

// Generates main() and creates the application object before the tests run, which the font
// handling in drawTextPlacement needs. The moc output is included after it because the Q_OBJECT
// class is defined in a source file, not in a header.
QTEST_MAIN(TestGeometry)
#include "tst_geometry.moc"
