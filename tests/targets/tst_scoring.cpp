/*
 * Checks what a hit scores, given its position, its calibre and the face it lands on. Most tests
 * build a TargetDescriptor with a world and rings, attach a simple or complex calculator and ask
 * breachScore; the last ones call the geometry below it directly. The calculators read rings,
 * world and elements from their target, so these can be set before or after attaching. Two
 * outcomes are kept apart: 0 is a miss, NaN means that no score can be worked out.
 */
#include "targets/breachgeometry.h"
#include "targets/complexscorecalculator.h"
#include "targets/simplescorecalculator.h"
#include "targets/targetdescriptor.h"
#include "targets/targetelement.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <limits>

namespace {
// Marks absent rings and invalid points in the input, and "no score" in the expected column.
const double NaN = std::numeric_limits<double>::quiet_NaN();

// Rings of the 10 m air pistol face: 155.5 down to 11.5 in steps of 16.
QVector<qreal> pistolRings()
{
    QVector<qreal> rings;
    // Index i holds ring i + 1: i = 0 gives 155.5 for ring 1 and i = 9 gives 155.5 - 144 = 11.5
    // for ring 10.
    for (int i = 0; i < 10; ++i)
        rings.append(155.5 - 16 * i);
    return rings;
}

// Turns centre and diameter into the top-left corner and size that set_rect takes: circle(0, 150,
// 51.39) starts at (-25.695, 124.305). The element has no parent yet, so callers append it to a
// target at once.
TargetElement *circle(double cx, double cy, double diameter)
{
    auto *element = new TargetElement;
    element->set_type(TargetElement::Ellipse);
    element->set_rect(cx - diameter / 2, cy - diameter / 2, diameter, diameter);
    return element;
}

// Makes any element a scoring zone and returns the same pointer, so that the calls can be nested
// inside append. Inward zones count a hit that merely touches them; outward zones need the whole
// calibre inside.
TargetElement *zone(TargetElement *element, double result, bool inward = true,
                    bool afterRings = false)
{
    element->set_resultEnabled(true);
    element->set_result(result);
    element->set_inward(inward);
    element->set_calcAfterRings(afterRings);
    return element;
}

TargetElement *polygon(const QPolygonF &points, bool closed = true)
{
    auto *element = new TargetElement;
    element->set_type(TargetElement::Polyline);
    element->set_closePath(closed);
    element->set_polygon(points);
    return element;
}

// Lists the four corners without repeating the first, so the side from the last corner back to the
// first comes from closePath.
QPolygonF square(double left, double top, double size)
{
    return QPolygonF({QPointF(left, top), QPointF(left + size, top),
                      QPointF(left + size, top + size), QPointF(left, top + size)});
}
} // namespace

// The tests share no state: each one creates its own targets on the stack, and the calculators are
// children of a target and go with it.
class TestScoring : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Registers the pointer type so that a QSignalSpy can record it as a signal argument and hand
    // it back through value().
    void initTestCase() { qRegisterMetaType<TargetDescriptor *>(); }

    void ringScores_data()
    {
        QTest::addColumn<bool>("inward");
        QTest::addColumn<bool>("decimals");
        QTest::addColumn<QRectF>("world");
        QTest::addColumn<QPointF>("center");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<double>("expected");

        // The world reaches 85 from the centre and ring 1 reaches 80, which leaves a strip where a
        // hit is on the target but scores nothing.
        const QRectF world(-85, -85, 170, 170);
        const QPointF origin;
        // Ring 10 reaches (11.5 + 4.5) / 2 = 8, ring 9 reaches 16, ring 1 reaches 80.
        QTest::newRow("centre") << true << true << world << origin << QPointF(0, 0) << 10.9;
        // Limits are inclusive. At exactly 8 nothing of the ring 10 band is left, so the tenths
        // are 0 and the score is 10.0, not 9.9.
        QTest::newRow("on ring 10 limit")
            << true << true << world << origin << QPointF(8, 0) << 10.0;
        // Ring 9 covers 8 to 16, and (16 - 8.05) / 8 = 0.994 of it remains. Tenths are cut off and
        // not rounded, which gives 9.9 where rounding would give 10.0.
        QTest::newRow("just outside ring 10")
            << true << true << world << origin << QPointF(0, 8.05) << 9.9;
        QTest::newRow("on ring 9 limit")
            << true << true << world << origin << QPointF(-16, 0) << 9.0;
        QTest::newRow("beyond ring 1, inside world")
            << true << true << world << origin << QPointF(80.1, 0) << 0.0;
        QTest::newRow("whole: on ring 10 limit")
            << true << false << world << origin << QPointF(8, 0) << 10.0;
        QTest::newRow("whole: just outside ring 10")
            << true << false << world << origin << QPointF(8.05, 0) << 9.0;
        // Outward: ring 10 reaches 11.5 / 2 - 2.25 = 3.5, ring 9 reaches 11.5.
        QTest::newRow("outward: on ring 10 limit")
            << false << true << world << origin << QPointF(3.5, 0) << 10.0;
        // Ring 9 covers 3.5 to 11.5 here: (11.5 - 3.6) / 8 = 0.9875, cut to 9 tenths.
        QTest::newRow("outward: just outside ring 10")
            << false << true << world << origin << QPointF(3.6, 0) << 9.9;
        // The point (18, 10) is 8 away from the centre (10, 10), exactly on the ring 10 limit.
        // Measured from the origin it would be over 20 away.
        QTest::newRow("rings follow the centre") << true << true << QRectF(-75, -75, 170, 170)
                                                 << QPointF(10, 10) << QPointF(18, 10) << 10.0;
        // The world grown by half the calibre ends at 10 + 2.25 even though ring 10 would reach.
        QTest::newRow("outside the grown world")
            << true << true << QRectF(-10, -10, 20, 20) << origin << QPointF(12.3, 0) << 0.0;
        // The edge of the grown world, 5 + 2.25 = 7.25, still counts. Of the ring 10 band (8 -
        // 7.25) / 8 = 0.09 is left, less than a tenth, hence 10.0.
        QTest::newRow("on the grown world's edge")
            << true << true << QRectF(-5, -5, 10, 10) << origin << QPointF(7.25, 0) << 10.0;
        // An invalid point is a miss and scores 0; NaN is kept for faces that cannot be scored.
        QTest::newRow("NaN point") << true << true << world << origin << QPointF(NaN, 0) << 0.0;
    }
    void ringScores()
    {
        QFETCH(bool, inward);
        QFETCH(bool, decimals);
        QFETCH(QRectF, world);
        QFETCH(QPointF, center);
        QFETCH(QPointF, point);
        QFETCH(double, expected);

        TargetDescriptor target;
        target.set_world(world);
        target.set_rings(pistolRings());
        auto *simple = new SimpleScoreCalculator(&target);
        simple->set_inward(inward);
        simple->set_decimals(decimals);
        simple->set_center(center);
        target.set_scoreCalculator(simple);
        QCOMPARE(target.breachScore(point, 4.5), expected);

        // Without zones or clips the complex calculator scores the rings alike.
        auto *complex = new ComplexScoreCalculator(&target);
        // The same settings are applied again because the second calculator is a new object and
        // takes nothing over from the first.
        complex->set_inward(inward);
        complex->set_decimals(decimals);
        complex->set_center(center);
        target.set_scoreCalculator(complex);
        QCOMPARE(target.breachScore(point, 4.5), expected);
    }

    void ringVectors_data()
    {
        QTest::addColumn<QVector<qreal>>("rings");
        QTest::addColumn<bool>("inward");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<double>("expected");

        // The NaN entries still count towards the ten rings that a calculator expects, so this
        // list is valid, unlike the shorter and longer ones below.
        QVector<qreal> rapidFire{NaN, NaN, NaN, NaN, 500, 420, 340, 260, 180, 100};
        // Ring 5 reaches (500 + 4.5) / 2 = 252.25.
        QTest::newRow("absent outer rings, beyond ring 5")
            << rapidFire << true << QPointF(252.3, 0) << 0.0;
        // On the limit of the outermost ring present, no tenths remain: 5.0. The 0.05 more in the
        // row above already scores 0, since rings 1 to 4 do not exist.
        QTest::newRow("absent outer rings, on ring 5")
            << rapidFire << true << QPointF(252.25, 0) << 5.0;
        QVector<qreal> nine = pistolRings();
        nine.removeLast();
        QTest::newRow("nine rings, centre") << nine << true << QPointF(0, 0) << NaN;
        // Far beyond ring 1 but still inside the world of 275, so the wrong ring count must win
        // over an ordinary miss.
        QTest::newRow("nine rings, far") << nine << true << QPointF(200, 0) << NaN;
        QVector<qreal> eleven = pistolRings() << 5.0;
        QTest::newRow("eleven rings") << eleven << true << QPointF(0, 0) << NaN;
        QTest::newRow("no rings") << QVector<qreal>() << true << QPointF(0, 0) << NaN;
        // Outward, a ring 10 as wide as the calibre reaches exactly the centre: a band of no
        // width, scored as the whole ring instead of 0 / 0.
        QVector<qreal> zeroLimit = pistolRings();
        // 4.5 / 2 - 2.25 = 0, so ring 10 holds the centre point and nothing else.
        zeroLimit[9] = 4.5;
        QTest::newRow("ring 10 limit zero, centre") << zeroLimit << false << QPointF(0, 0) << 10.0;
        // With ring 10 reduced to a point, ring 9 covers 0 to 11.5: (11.5 - 1) / 11.5 = 0.913,
        // which is 9 tenths.
        QTest::newRow("ring 10 limit zero, next band")
            << zeroLimit << false << QPointF(1, 0) << 9.9;
        // Two rings with one limit: the inner one takes the points, the outer band stays finite.
        QVector<qreal> twin = pistolRings();
        // Ring 9 takes the diameter of ring 10, 11.5, so both reach 8.
        twin[8] = twin[9];
        QTest::newRow("twin rings, on the common limit") << twin << true << QPointF(8, 0) << 10.0;
        // Past both twins the hit falls to ring 8, which covers 8 to 24: (24 - 8.05) / 16 = 0.997
        // gives 8.9. Ring 9 can no longer be scored.
        QTest::newRow("twin rings, beyond") << twin << true << QPointF(8.05, 0) << 8.9;
    }
    void ringVectors()
    {
        QFETCH(QVector<qreal>, rings);
        QFETCH(bool, inward);
        QFETCH(QPointF, point);
        QFETCH(double, expected);

        TargetDescriptor target;
        target.set_world(QRectF(-275, -275, 550, 550));
        target.set_rings(rings);
        // Decimals are left at their default, and the expected values with tenths, such as 9.9 and
        // 8.9, rely on that default being on.
        auto *calculator = new SimpleScoreCalculator(&target);
        calculator->set_inward(inward);
        target.set_scoreCalculator(calculator);
        const double score = target.breachScore(point, 4.5);
        // NaN is not equal to itself, so it gets its own check, and the message shows the score
        // that came instead.
        if (std::isnan(expected))
            QVERIFY2(std::isnan(score), qPrintable(QString::number(score)));
        else
            QCOMPARE(score, expected);
    }

    // Covers the ways to have no score: a target without a calculator, and a calculator whose
    // target was taken away or destroyed.
    void withoutCalculatorOrTarget()
    {
        TargetDescriptor target;
        target.set_world(QRectF(-85, -85, 170, 170));
        target.set_rings(pistolRings());
        QVERIFY(std::isnan(target.breachScore(QPointF(0, 0), 4.5)));

        // Both calculators are children of a target without rings. The 10.9 below therefore proves
        // that calc reads the target that was set and not the parent.
        TargetDescriptor other;
        auto *simple = new SimpleScoreCalculator(&other);
        auto *complex = new ComplexScoreCalculator(&other);
        // set_target reports whether the target was accepted, and moving to a new one must return
        // true.
        QVERIFY(simple->set_target(&target));
        QVERIFY(complex->set_target(&target));
        QCOMPARE(simple->calc(QPointF(0, 0), 4.5), 10.9);

        simple->set_target(nullptr);
        QVERIFY(std::isnan(simple->calc(QPointF(0, 0), 4.5)));

        // The calculator lives on (its parent is another target) and forgets the destroyed one.
        auto *doomed = new TargetDescriptor;
        doomed->set_world(QRectF(-85, -85, 170, 170));
        doomed->set_rings(pistolRings());
        complex->set_target(doomed);
        // The spy is created after set_target, so the one signal it counts comes from the
        // destruction alone.
        QSignalSpy changed(complex, &ScoreCalculator::targetChanged);
        delete doomed;
        QCOMPARE(changed.count(), 1);
        // The signal has to carry null, so that a receiver is not handed a pointer to the
        // destroyed target.
        QCOMPARE(changed.at(0).at(0).value<TargetDescriptor *>(), nullptr);
        QVERIFY(std::isnan(complex->calc(QPointF(0, 0), 4.5)));
    }

    void calculatorDestroyedLeavesNoScore()
    {
        TargetDescriptor target;
        target.set_rings(pistolRings());
        target.set_world(QRectF(-85, -85, 170, 170));
        auto *calculator = new SimpleScoreCalculator(&target);
        target.set_scoreCalculator(calculator);
        // Starts after the calculator was set, so the single change recorded is the one caused by
        // the delete.
        QSignalSpy changed(&target, &TargetDescriptor::scoreCalculatorChanged);
        delete calculator;
        QCOMPARE(changed.count(), 1);
        // The target must drop its pointer when the calculator dies; otherwise the breachScore
        // call below would go through a dangling one.
        QCOMPARE(target.scoreCalculator(), nullptr);
        QVERIFY(std::isnan(target.breachScore(QPointF(0, 0), 4.5)));
    }

    // One face with every kind of element: a clip square, two overlapping zones, an outward
    // zone, and a zone counted only where no ring is reached.
    void complexPasses_data()
    {
        // Together the rows fix an order: clips decide first, then the ordinary zones, then the
        // check for ten rings, then the rings, and last the zones marked for after the rings. The
        // first step with an answer ends the search.
        QTest::addColumn<bool>("withClip");
        QTest::addColumn<int>("ringCount");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<double>("caliber");
        QTest::addColumn<double>("expected");

        // Rings are the pistol rings around (0, 0); zones lie to the right, beyond ring 1.
        QTest::newRow("clip misses: 0 whatever the rings")
            << true << 10 << QPointF(0, 60) << 4.5 << 0.0;
        QTest::newRow("clip contains: rings") << true << 10 << QPointF(0, 0) << 4.5 << 10.9;
        // The clip square ends at 50 and half the calibre adds 2.25, so 52 is still in. Ring 4
        // covers 48 to 56, and (56 - 52) / 8 = 0.5 gives 4.5.
        QTest::newRow("clip reaches by half the calibre")
            << true << 10 << QPointF(0, 52) << 4.5 << 4.5;
        // Without clips the hit at 60 is scored normally: ring 3 covers 56 to 64, and half of the
        // band is left.
        QTest::newRow("no clip: rings") << false << 10 << QPointF(0, 60) << 4.5 << 3.5;
        // 95 lies in both zones, 85 to 95 and 90 to 100. The one appended later decides, so the
        // order of the append calls matters.
        QTest::newRow("overlap: later zone wins") << true << 10 << QPointF(95, 0) << 4.5 << 5.0;
        // The second zone begins at 90 - 2.25 = 87.75, so a hit at 87 touches just the first.
        QTest::newRow("first zone alone") << true << 10 << QPointF(87, 0) << 4.5 << 4.0;
        // The outward circle of diameter 51.39 around (0, 150) reaches 25.695 - 2.8 = 22.895.
        QTest::newRow("outward zone, inside") << true << 10 << QPointF(0, 127.2) << 5.6 << 7.0;
        // The hit is 22.9 from the zone's centre, just over the limit of 22.895. It lies in a clip
        // shape, so the 0 comes from the zone and not from clipping.
        QTest::newRow("outward zone, outside") << true << 10 << QPointF(0, 127.1) << 5.6 << 0.0;
        // At -79 the hit is in the late zone as well, 6 from its centre with a reach of 8.25. Ring
        // 1 still answers first: (80 - 79) / 8 = 0.125 gives 1.1.
        QTest::newRow("after rings: ring first") << true << 10 << QPointF(-79, 0) << 4.5 << 1.1;
        // At 81 no ring is reached any more, as ring 1 ends at 80, and the late zone supplies its
        // 8.
        QTest::newRow("after rings: beyond the rings")
            << true << 10 << QPointF(-81, 0) << 4.5 << 8.0;
        // Nine rings would make the score NaN, but a zone that was hit answers before the rings
        // are looked at.
        QTest::newRow("zone found before a wrong ring count")
            << true << 9 << QPointF(95, 0) << 4.5 << 5.0;
        QTest::newRow("clip miss before a wrong ring count")
            << true << 9 << QPointF(0, 60) << 4.5 << 0.0;
        QTest::newRow("wrong ring count") << true << 9 << QPointF(0, 0) << 4.5 << NaN;
        // The world ends at y = 180, or 182.25 with half the calibre.
        QTest::newRow("outside the world") << false << 10 << QPointF(0, 200) << 4.5 << 0.0;
    }
    void complexPasses()
    {
        QFETCH(bool, withClip);
        QFETCH(int, ringCount);
        QFETCH(QPointF, point);
        QFETCH(double, caliber);
        QFETCH(double, expected);

        TargetDescriptor target;
        // The world is taller below the centre, up to y = 180, so that it takes in the outward
        // zone around (0, 150).
        target.set_world(QRectF(-100, -100, 200, 280));
        // With ringCount 9 this drops ring 10 and leaves a list of the wrong length.
        target.set_rings(pistolRings().mid(0, ringCount));
        auto *calculator = new ComplexScoreCalculator(&target);
        target.set_scoreCalculator(calculator);

        QQmlObjectListModel<TargetElement> *elements = target.elementList();
        if (withClip) {
            // Several clips work as a union: a hit has to reach one of them, not all. The point
            // (95, 0) is outside this square but inside the strip on the right, and it is scored.
            auto *clip = polygon(square(-50, -50, 100));
            clip->set_clip(true);
            elements->append(clip);
            // Outer zones and the after-rings zone are reached through a second clip shape.
            auto *clip2 = new TargetElement;
            clip2->set_rect(-100, -100, 25, 280);
            clip2->set_clip(true);
            elements->append(clip2);
            auto *clip3 = new TargetElement;
            clip3->set_rect(75, -100, 25, 200);
            clip3->set_clip(true);
            elements->append(clip3);
            auto *clip4 = polygon(square(-25, 100, 50));
            clip4->set_clip(true);
            elements->append(clip4);
            // Takes no part in clipping.
            auto *late = polygon(square(-1, 59, 2));
            // The small square contains (0, 60). If it counted as a clip, the first row would
            // score 3.5 from the rings instead of 0.
            late->set_clip(true);
            late->set_calcAfterRings(true);
            elements->append(late);
        }
        elements->append(zone(polygon(square(85, -10, 10)), 4));
        elements->append(zone(polygon(square(90, -10, 10)), 5));
        elements->append(zone(circle(0, 150, 51.39), 7, false));
        elements->append(zone(circle(-85, 0, 12), 8, true, true));
        // Ignored by every pass: a text, and a zone without a result.
        auto *text = new TargetElement;
        text->set_type(TargetElement::Text);
        // This is appended without clips too. The row at (0, 60) that expects 3.5 shows that a
        // text marked as clip does not switch clipping on.
        text->set_clip(true);
        elements->append(zone(text, 9));
        // The circle covers the whole ring area, so if it were taken as a zone its NaN would
        // replace the ring scores.
        elements->append(zone(circle(0, 0, 200), NaN));

        const double score = target.breachScore(point, caliber);
        if (std::isnan(expected))
            QVERIFY2(std::isnan(score), qPrintable(QString::number(score)));
        else
            QCOMPARE(score, expected);
    }

    void outwardZoneLimit_data()
    {
        QTest::addColumn<bool>("inward");
        QTest::addColumn<double>("distance");
        QTest::addColumn<bool>("inside");

        // The radius is 51.39 / 2 = 25.695 and half the calibre 2.8. Outward the limit is 22.895,
        // inward it is 28.495, and each pair of rows lies on both sides of its limit.
        QTest::newRow("outward 22.8") << false << 22.8 << true;
        QTest::newRow("outward 22.9") << false << 22.9 << false;
        QTest::newRow("inward 28.4") << true << 28.4 << true;
        QTest::newRow("inward 28.5") << true << 28.5 << false;
    }
    void outwardZoneLimit()
    {
        QFETCH(bool, inward);
        QFETCH(double, distance);
        QFETCH(bool, inside);

        TargetDescriptor target;
        target.set_world(QRectF(-100, -100, 200, 200));
        // Ten NaN rings satisfy the ring count but can never be reached, so the score comes from
        // the zone or is 0.
        target.set_rings(QVector<qreal>(10, NaN));
        target.set_scoreCalculator(new ComplexScoreCalculator(&target));
        target.elementList()->append(zone(circle(0, 0, 51.39), 6, inward));
        QCOMPARE(target.breachScore(QPointF(0, distance), 5.6), inside ? 6.0 : 0.0);
    }

    void contains_data()
    {
        QTest::addColumn<TargetElement::Type>("type");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<double>("caliber");
        QTest::addColumn<bool>("expected");

        // Every element covers (0, 0, 10, 10); polylines are that square.
        const auto Rect = TargetElement::Rectangle;
        const auto Ell = TargetElement::Ellipse;
        const auto Poly = TargetElement::Polyline;
        QTest::newRow("text") << TargetElement::Text << true << QPointF(0, 0) << 4.5 << false;
        // An open polyline has no inside, and even a hit on its own vertex does not count.
        QTest::newRow("open polyline, vertex") << Poly << false << QPointF(0, 0) << 4.5 << false;
        QTest::newRow("open polyline, inside") << Poly << false << QPointF(5, 5) << 4.5 << false;
        QTest::newRow("polygon edge, c 0") << Poly << true << QPointF(10, 5) << 0.0 << true;
        QTest::newRow("polygon edge, c 4.5") << Poly << true << QPointF(10, 5) << 4.5 << true;
        // A negative calibre does not shrink a polygon: its edge still counts. Rectangles and
        // ellipses do shrink, as the rows further down show.
        QTest::newRow("polygon edge, c -4.5") << Poly << true << QPointF(10, 5) << -4.5 << true;
        QTest::newRow("polygon inside") << Poly << true << QPointF(5, 5) << 0.0 << true;
        QTest::newRow("polygon outside, c 0") << Poly << true << QPointF(11, 5) << 0.0 << false;
        QTest::newRow("polygon band") << Poly << true << QPointF(11.2, 5) << 2.5 << true;
        QTest::newRow("polygon beyond band") << Poly << true << QPointF(11.3, 5) << 2.5 << false;
        // Around a corner the band is a disc: the offset (0.8, 0.8) is 1.13 away, within 1.25. The
        // next row is 1.41 away and misses, although a square corner would contain it.
        QTest::newRow("polygon corner disc") << Poly << true << QPointF(10.8, 10.8) << 2.5 << true;
        QTest::newRow("polygon beyond corner") << Poly << true << QPointF(11, 11) << 2.5 << false;
        QTest::newRow("polygon, NaN point") << Poly << true << QPointF(NaN, NaN) << 4.5 << false;
        QTest::newRow("rect left band") << Rect << true << QPointF(-1, 5) << 2.0 << true;
        // The corner of a grown rectangle is rounded as well: (0.7, 0.7) is 0.99 away and inside
        // the band of 1, while (0.8, 0.8) is 1.13 away and outside.
        QTest::newRow("rect corner 0.99") << Rect << true << QPointF(-0.7, -0.7) << 2.0 << true;
        QTest::newRow("rect corner 1.13") << Rect << true << QPointF(-0.8, -0.8) << 2.0 << false;
        QTest::newRow("rect right beyond") << Rect << true << QPointF(11.1, 5) << 2.0 << false;
        QTest::newRow("rect shrunk, near edge") << Rect << true << QPointF(0.5, 5) << -2.0 << false;
        // A calibre of -2 moves each side in by 1, to 1 and 9, and the new edge still belongs to
        // the rectangle.
        QTest::newRow("rect shrunk, on inner edge")
            << Rect << true << QPointF(1, 5) << -2.0 << true;
        QTest::newRow("rect, NaN point") << Rect << true << QPointF(NaN, 5) << 2.0 << false;
        QTest::newRow("circle grown") << Ell << true << QPointF(11, 5) << 2.0 << true;
        QTest::newRow("circle beyond") << Ell << true << QPointF(11.1, 5) << 2.0 << false;
        // The radius shrinks from 5 to 4, so the circle ends at x = 9, limit included.
        QTest::newRow("circle shrunk") << Ell << true << QPointF(9, 5) << -2.0 << true;
        QTest::newRow("circle shrunk, beyond") << Ell << true << QPointF(9.1, 5) << -2.0 << false;
        // Shrunk past nothing the ellipse must not turn into a mirrored one.
        QTest::newRow("circle shrunk to nothing, centre")
            << Ell << true << QPointF(5, 5) << -12.0 << false;
        // The radius would be 5 - 5.5 = -0.5, and the point is 0.5 from the centre. Comparing
        // squares alone would accept it, as 0.25 equals 0.25.
        QTest::newRow("circle shrunk to nothing, off centre")
            << Ell << true << QPointF(5.5, 5) << -11.0 << false;
        // Each side would move in by 5.5, which puts the left edge at 5.5 and the right one at
        // 4.5, so nothing is left to hit.
        QTest::newRow("rect shrunk to nothing") << Rect << true << QPointF(5, 5) << -11.0 << false;
    }
    void contains()
    {
        QFETCH(TargetElement::Type, type);
        QFETCH(bool, closed);
        QFETCH(QPointF, point);
        QFETCH(double, caliber);
        QFETCH(bool, expected);

        TargetElement element;
        element.set_type(type);
        // Rectangle and polygon describe the same square and are set for all types, so a row
        // changes the shape through the type alone.
        element.set_rect(0, 0, 10, 10);
        element.set_closePath(closed);
        element.set_polygon(square(0, 0, 10));
        QCOMPARE(element.contains(point, caliber), expected);
    }

    void polygonEdgeCases_data()
    {
        QTest::addColumn<QPolygonF>("points");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<double>("caliber");
        QTest::addColumn<bool>("expected");

        QTest::newRow("no points") << QPolygonF() << QPointF(0, 0) << 4.5 << false;
        // The point is 1.41 away, within the half calibre of 2.25, but a single point makes no
        // polygon and has no band.
        QTest::newRow("one point, within half")
            << QPolygonF({QPointF(0, 0)}) << QPointF(1, 1) << 4.5 << false;
        QPolygonF repeated = square(0, 0, 10);
        // Doubles the first and the last corner, which creates two edges of no length. They must
        // change neither the inside nor the band of 1.25.
        repeated.insert(1, QPointF(0, 0));
        repeated.append(QPointF(0, 10));
        QTest::newRow("repeated vertices, inside") << repeated << QPointF(5, 5) << 0.0 << true;
        QTest::newRow("repeated vertices, band") << repeated << QPointF(-1, 5) << 2.5 << true;
        QTest::newRow("repeated vertices, outside") << repeated << QPointF(-2, 5) << 2.5 << false;
        const QPolygonF triangle({QPointF(0, 0), QPointF(10, 0), QPointF(0, 10)});
        // The hypotenuse is the line x + y = 10. The point (5.7, 5.7) is 1.4 / 1.414 = 0.99 from
        // it, within 1, and (5.8, 5.8) is 1.13 away. This tests an edge that is not parallel to an
        // axis.
        QTest::newRow("triangle hypotenuse band") << triangle << QPointF(5.7, 5.7) << 2.0 << true;
        QTest::newRow("triangle beyond band") << triangle << QPointF(5.8, 5.8) << 2.0 << false;
    }
    void polygonEdgeCases()
    {
        QFETCH(QPolygonF, points);
        QFETCH(QPointF, point);
        QFETCH(double, caliber);
        QFETCH(bool, expected);
        QCOMPARE(polygonContains(points, point, caliber), expected);
    }

    void breachToDegenerateEdge_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<bool>("expected");

        // The distance is 1.41, below the half calibre of 2.25; (2, 2) is 2.83 away and beyond it.
        QTest::newRow("within half") << QPointF(1, 1) << true;
        QTest::newRow("beyond half") << QPointF(2, 2) << false;
        QTest::newRow("NaN") << QPointF(NaN, 0) << false;
    }
    void breachToDegenerateEdge()
    {
        QFETCH(QPointF, point);
        QFETCH(bool, expected);
        // An edge of no length has no normal: only the disc around its start counts.
        QCOMPARE(check_breach2edge(point, QPointF(0, 0), QPointF(0, 0), 4.5), expected);
    }
};

// Runs with a core application only, so the scoring tests need no display.
QTEST_GUILESS_MAIN(TestScoring)
#include "tst_scoring.moc"
