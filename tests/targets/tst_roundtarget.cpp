// The round target builder: which elements a handful of numbers turn into, where the ring
// numbers sit, and the calculator and registration of the new face.

#include "targets/targetmanager.h"

#include <QRegularExpression>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {

// NaN stands for "not there" throughout: an absent ring, no black, no inner ten, no ring numbers
// or a label without rotation.
const double NaN = std::numeric_limits<double>::quiet_NaN();
// Directions are radians counted counterclockwise from the right, while y grows downwards. So Up,
// a quarter turn, puts a number at radius 46.5 at (0, -46.5).
constexpr double Right = 0.0;
constexpr double Up = 1.5707963267948966;
constexpr double Left = 3.141592653589793;
constexpr double Down = 4.71238898038469;

// Ring diameters from the outside in, so index i holds ring i + 1. The four NaN entries keep 500
// at index 4, which makes it ring 5 and not ring 1.
const QVector<double> rapidFireRings{NaN, NaN, NaN, NaN, 500, 420, 340, 260, 180, 100};
const QVector<double> stepRings{100, 90, 80, 70, 60, 50, 40, 30, 20, 10};

// The tolerance is absolute up to 1 and relative above it. A purely relative comparison would fail
// where 0 is expected, because the cosine of a rounded quarter turn leaves a tiny remainder. A NaN
// on either side gives false.
bool near(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b));
}

// Asks for type and category together because the black disc and the rings are all ellipses. The
// result keeps the order of the element list, and the tests compare that order too.
QVector<TargetElement *> elementsOf(TargetDescriptor *target, TargetElement::Type type,
                                    TargetElement::Category category)
{
    QVector<TargetElement *> found;
    for (TargetElement *element : target->elementList()->items()) {
        if (element->type() == type && element->category() == category)
            found.append(element);
    }
    return found;
}

// Ring numbers as (ring, direction) pairs; every one in "Arial" without rotation.
using Labels = QVector<QPair<int, double>>;

// The ring number is narrowed to unsigned char, so a data row must stay within 0 to 255; a 256
// would wrap to 0. The largest used here is 200.
QVector<TargetManager::Label> toLabels(const Labels &pairs)
{
    QVector<TargetManager::Label> labels;
    for (const auto &pair : pairs)
        labels.append(TargetManager::Label((unsigned char)pair.first, pair.second, NaN));
    return labels;
}

} // namespace

// Builds targets through createRoundTarget and inspects the finished element list. Each slot with
// a _data partner runs once per row of it, with a manager of its own, so nothing registered by one
// row is seen by the next.
class TestRoundTarget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void ringCircles_data();
    void ringCircles();
    void innerTen_data();
    void innerTen();
    void ringNumbers_data();
    void ringNumbers();
    void polygons();
    void calculatorAndRegistration_data();
    void calculatorAndRegistration();

private:
    // Owned by the fixture: created in init, deleted in cleanup and null in between.
    TargetManager *m_manager = nullptr;
};

// Qt Test calls this before each data row, not once per function. The registration test depends on
// that, since it expects exactly one target in the list.
void TestRoundTarget::init()
{
    m_manager = new TargetManager;
}

// Runs after a failed row as well. Deleting the manager also frees the targets, which are its
// children, so no test deletes what createRoundTarget returned.
void TestRoundTarget::cleanup()
{
    delete m_manager;
    m_manager = nullptr;
}

void TestRoundTarget::ringCircles_data()
{
    QTest::addColumn<QVector<double>>("rings");
    QTest::addColumn<double>("black");
    QTest::addColumn<double>("innerTen");
    QTest::addColumn<bool>("blackDisc");
    QTest::addColumn<QVector<int>>("results");
    QTest::addColumn<QVector<int>>("hidden");
    QTest::addColumn<QVector<int>>("blackLines"); // the others are white

    // Ring 5 is as wide as the black, 500, so it is hidden. Being no wider than the black it also
    // counts as inside, hence no black line at all.
    QTest::newRow("absent rings use up their numbers")
        << rapidFireRings << 500.0 << 50.0 << true << QVector<int>{5, 6, 7, 8, 9, 10}
        << QVector<int>{5} << QVector<int>{};
    // Black 50 equals ring 6. Rings 1 to 5, 100 down to 60, are wider and get black lines; ring 6
    // itself and all smaller ones get white.
    QTest::newRow("lines black outside the black, white inside")
        << stepRings << 50.0 << NaN << true << QVector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}
        << QVector<int>{6} << QVector<int>{1, 2, 3, 4, 5};
    // Ring 9 has the diameter 100 - 8 * 10 = 20, the same as the inner ten, and is hidden in
    // addition to ring 6 at the edge of the black.
    QTest::newRow("ring equal to the inner ten is hidden")
        << stepRings << 50.0 << 20.0 << true << QVector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}
        << QVector<int>{6, 9} << QVector<int>{1, 2, 3, 4, 5};
    // NaN and 0 both leave out the disc but differ in the lines: no diameter is greater than NaN,
    // while all ten are greater than 0. The next row expects black lines for that reason.
    QTest::newRow("no black: every line white")
        << stepRings << NaN << NaN << false << QVector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}
        << QVector<int>{} << QVector<int>{};
    QTest::newRow("black 0: no disc, every line black")
        << stepRings << 0.0 << NaN << false << QVector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}
        << QVector<int>{} << QVector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
}

// Rebuilds the three expected lists from the elements themselves, so a missing, additional or
// reordered ring shows up as a different list.
void TestRoundTarget::ringCircles()
{
    QFETCH(QVector<double>, rings);
    QFETCH(double, black);
    QFETCH(double, innerTen);
    QFETCH(bool, blackDisc);
    QFETCH(QVector<int>, results);
    QFETCH(QVector<int>, hidden);
    QFETCH(QVector<int>, blackLines);

    TargetDescriptor *target = m_manager->createRoundTarget(
        QRectF(-300, -300, 600, 600), {}, {}, black, innerTen, false, 2, 1, NaN, rings, {}, false);

    const QVector<TargetElement *> discs =
        elementsOf(target, TargetElement::Ellipse, TargetElement::Black);
    QCOMPARE(discs.size(), blackDisc ? 1 : 0);
    if (blackDisc) {
        // The disc has to be the first element, ahead of the rings, when there are no polygons.
        QCOMPARE(discs.first(), target->elementList()->at(0));
        QCOMPARE(discs.first()->brushColor(), m_manager->getColor(TargetElementColor::Black));
        QCOMPARE(discs.first()->width(), black);
    }

    QVector<int> actualResults;
    QVector<int> actualHidden;
    QVector<int> actualBlackLines;
    for (TargetElement *ring :
         elementsOf(target, TargetElement::Ellipse, TargetElement::ScoreRing)) {
        if (ring->result() == 0) // the inner ten
            continue;
        // The result doubles as the ring number and leads back to the diameter at index number -
        // 1. With absent outer rings the position in the element list would point to the wrong
        // diameter.
        const int number = int(ring->result());
        actualResults.append(number);
        if (!ring->visible())
            actualHidden.append(number);
        if (ring->penColor() == m_manager->getColor(TargetElementColor::Black))
            actualBlackLines.append(number);
        else
            QCOMPARE(ring->penColor(), m_manager->getColor(TargetElementColor::White));
        // The outer edge of the line lies on the ring's diameter.
        const double diameter = rings.at(number - 1);
        // The pen is centred on the outline, so half of its width lies outside. Ring 1 of
        // stepRings with a pen of 2 is 98 wide and starts at -49, and its line covers the
        // diameters 96 to 100.
        QCOMPARE(ring->width(), diameter - 2);
        QCOMPARE(ring->x(), -(diameter - 2) / 2);
        QCOMPARE(ring->penWidth(), 2.0);
        QVERIFY(ring->optional());
        QVERIFY(!ring->resultEnabled());
    }
    QCOMPARE(actualResults, results);
    QCOMPARE(actualHidden, hidden);
    QCOMPARE(actualBlackLines, blackLines);
}

void TestRoundTarget::innerTen_data()
{
    QTest::addColumn<bool>("filled");
    QTest::addColumn<double>("diameter");
    QTest::addColumn<double>("penWidth");
    QTest::addColumn<int>("pen");
    QTest::addColumn<int>("brush");

    // Both rows ask for an inner ten of 10 with a pen of 1. The disc has no pen and keeps the full
    // 10; the line gives up one pen width and is 9 wide, so both end at the same outer edge.
    QTest::newRow("white disc") << true << 10.0 << 0.0 << int(TargetElementColor::Transparent)
                                << int(TargetElementColor::White);
    QTest::newRow("white line") << false << 9.0 << 1.0 << int(TargetElementColor::White)
                                << int(TargetElementColor::Transparent);
}

void TestRoundTarget::innerTen()
{
    QFETCH(bool, filled);
    QFETCH(double, diameter);
    QFETCH(double, penWidth);
    QFETCH(int, pen);
    QFETCH(int, brush);

    TargetDescriptor *target = m_manager->createRoundTarget(
        QRectF(-60, -60, 120, 120), {}, {}, 50, 10, filled, 2, 1, NaN, stepRings, {}, false);
    // After the black and the ten rings.
    QCOMPARE(target->elementList()->count(), 12);
    // Hidden rings still take a place in the list: ring 6 equals the black and ring 10 the inner
    // ten, yet 1 + 10 + 1 elements are expected, with the inner ten last at index 11.
    TargetElement *innerTen = target->elementList()->at(11);
    QCOMPARE(innerTen->type(), TargetElement::Ellipse);
    QCOMPARE(innerTen->category(), TargetElement::ScoreRing);
    QVERIFY(innerTen->optional());
    // The result 0 sets the inner ten apart from rings 1 to 10, which share its type and category.
    // ringCircles skips it by this value.
    QCOMPARE(innerTen->result(), 0.0);
    QCOMPARE(innerTen->width(), diameter);
    QCOMPARE(innerTen->x(), -diameter / 2);
    QCOMPARE(innerTen->penWidth(), penWidth);
    QCOMPARE(int(innerTen->penColor()->type()), pen);
    QCOMPARE(int(innerTen->brushColor()->type()), brush);
}

void TestRoundTarget::ringNumbers_data()
{
    QTest::addColumn<QRectF>("world");
    QTest::addColumn<double>("black");
    QTest::addColumn<double>("fontHeight");
    QTest::addColumn<QVector<double>>("rings");
    QTest::addColumn<Labels>("labels");
    QTest::addColumn<QVector<QPointF>>("positions");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QVector<int>>("colors");

    // Plain ints, because the colors column is a QVector<int> and the test compares it with the
    // color type converted to int.
    const int B = TargetElementColor::Black;
    const int W = TargetElementColor::White;
    const QRectF centred(-60, -60, 120, 120);
    // Ring 1 of stepRings: the band 100..90 with a ring pen of 2 gives r = 50 - 2.5 - 1 = 46.5.
    QTest::newRow("four directions")
        << centred << 50.0 << 3.0 << stepRings << Labels{{1, Right}, {1, Up}, {1, Left}, {1, Down}}
        << QVector<QPointF>{{46.5, 0}, {0, -46.5}, {-46.5, 0}, {0, 46.5}}
        << QStringList{"1", "1", "1", "1"} << QVector<int>{B, B, B, B};
    // Ring 5 is 60 wide and lies outside the black of 50, so its number is black. Ring 6 starts
    // exactly at 50 and gets a white one. The radii are 30 - 3.5 = 26.5 and 25 - 3.5 = 21.5.
    QTest::newRow("white inside the black")
        << centred << 50.0 << 3.0 << stepRings << Labels{{5, Right}, {6, Right}}
        << QVector<QPointF>{{26.5, 0}, {21.5, 0}} << QStringList{"5", "6"} << QVector<int>{B, W};
    // The centre is (60, 40), so Right gives 60 + 46.5 = 106.5 and Up gives 40 - 46.5 = -6.5. A
    // number that falls outside the world is still placed.
    QTest::newRow("off-centre world follows its centre")
        << QRectF(0, 0, 120, 80) << 50.0 << 3.0 << stepRings << Labels{{1, Right}, {1, Up}}
        << QVector<QPointF>{{106.5, 40}, {60, -6.5}} << QStringList{"1", "1"} << QVector<int>{B, B};
    QTest::newRow("no font height, no numbers")
        << centred << 50.0 << NaN << stepRings << Labels{{1, Right}} << QVector<QPointF>{}
        << QStringList{} << QVector<int>{};
    QTest::newRow("no labels") << centred << 50.0 << 3.0 << stepRings << Labels{}
                               << QVector<QPointF>{} << QStringList{} << QVector<int>{};
    // A band needs both of its edges: labels for the innermost ring, for a ring 0, or next to an
    // absent ring have no place and are left out instead of reading past the rings.
    QTest::newRow("labels without a band are left out")
        << centred << 500.0 << 3.0 << rapidFireRings
        << Labels{{10, Right}, {0, Right}, {4, Right}, {5, Right}} << QVector<QPointF>{{229, 0}}
        << QStringList{"5"} << QVector<int>{W};
    // Ring 2 lies between 90 and 80, at 45 - 2.5 - 1 = 41.5. Ring 3 is the last in this list and
    // has no inner edge, and ring 200 is far past the end.
    QTest::newRow("labels beyond a short ring list are left out")
        << centred << 50.0 << 3.0 << QVector<double>{100, 90, 80}
        << Labels{{2, Right}, {3, Right}, {200, Right}} << QVector<QPointF>{{41.5, 0}}
        << QStringList{"2"} << QVector<int>{B};
}

void TestRoundTarget::ringNumbers()
{
    QFETCH(QRectF, world);
    QFETCH(double, black);
    QFETCH(double, fontHeight);
    QFETCH(QVector<double>, rings);
    QFETCH(Labels, labels);
    QFETCH(QVector<QPointF>, positions);
    QFETCH(QStringList, texts);
    QFETCH(QVector<int>, colors);

    // The ring pen of 2 accounts for the final 1 in the expected radii, so changing it here would
    // move all expected positions.
    TargetDescriptor *target = m_manager->createRoundTarget(
        world, {}, {}, black, NaN, false, 2, 0, fontHeight, rings, toLabels(labels), false);
    const QVector<TargetElement *> numbers =
        elementsOf(target, TargetElement::Text, TargetElement::ScoreMark);
    // Must come before the loop: a failed QCOMPARE leaves the function, which keeps the loop from
    // indexing past the expected lists.
    QCOMPARE(numbers.size(), positions.size());
    for (int i = 0; i < numbers.size(); ++i) {
        TargetElement *number = numbers.at(i);
        QVERIFY2(near(number->x(), positions.at(i).x()) && near(number->y(), positions.at(i).y()),
                 qPrintable(QStringLiteral("%1: %2, %3").arg(i).arg(number->x()).arg(number->y())));
        QCOMPARE(number->text(), texts.at(i));
        QCOMPARE(int(number->penColor()->type()), colors.at(i));
        QCOMPARE(number->fontHeight(), fontHeight);
        QCOMPARE(number->fontFamily(), QStringLiteral("Arial"));
        // Needs isnan, since NaN does not compare equal to itself.
        QVERIFY(std::isnan(number->angle()));
        QVERIFY(number->optional());
    }
    // The numbers come last.
    if (!numbers.isEmpty())
        QCOMPARE(target->elementList()->getLast(), numbers.last());
}

// Pins the start of the element list when polygons are given: the clip, then the mark, then the
// black disc. The parameters come in the other order, mark before clip.
void TestRoundTarget::polygons()
{
    // A QPolygonF made from a rectangle repeats its first corner and has five points, while the
    // mark below has three and is left open. Both must come back unchanged, with closePath set.
    const QPolygonF clip(QRectF(-50, -50, 100, 100));
    const QPolygonF mark(QVector<QPointF>{{-10, 0}, {0, -10}, {10, 0}});
    TargetDescriptor *target = m_manager->createRoundTarget(
        QRectF(-50, -50, 100, 100), mark, clip, 40, NaN, false, 1, 0, NaN, stepRings, {}, true);

    TargetElement *first = target->elementList()->at(0);
    QCOMPARE(first->type(), TargetElement::Polyline);
    QVERIFY(first->clip());
    QVERIFY(first->closePath());
    QCOMPARE(first->polyline(), clip);
    QCOMPARE(first->category(), TargetElement::None);
    TargetElement *second = target->elementList()->at(1);
    QCOMPARE(second->type(), TargetElement::Polyline);
    QVERIFY(!second->clip());
    QVERIFY(second->closePath());
    QCOMPARE(second->polyline(), mark);
    QCOMPARE(second->brushColor(), m_manager->getColor(TargetElementColor::Black));
    QCOMPARE(target->elementList()->at(2)->category(), TargetElement::Black);
}

void TestRoundTarget::calculatorAndRegistration_data()
{
    QTest::addColumn<QRectF>("world");
    QTest::addColumn<bool>("complex");
    QTest::addColumn<QPointF>("center");

    QTest::newRow("simple, centred") << QRectF(-50, -50, 100, 100) << false << QPointF(0, 0);
    QTest::newRow("complex, centred") << QRectF(-50, -50, 100, 100) << true << QPointF(0, 0);
    // The centre of the world is (10 + 100 / 2, 20 + 60 / 2) = (60, 50). A centre left at the
    // origin would pass the first two rows but not these.
    QTest::newRow("simple, off centre") << QRectF(10, 20, 100, 60) << false << QPointF(60, 50);
    QTest::newRow("complex, off centre") << QRectF(10, 20, 100, 60) << true << QPointF(60, 50);
}

void TestRoundTarget::calculatorAndRegistration()
{
    QFETCH(QRectF, world);
    QFETCH(bool, complex);
    QFETCH(QPointF, center);

    TargetDescriptor *target = m_manager->createRoundTarget(world, {}, {}, 40, NaN, false, 1, 0,
                                                            NaN, stepRings, {}, complex);
    // The manager owns the target and the target owns its calculator, so deleting the manager in
    // cleanup releases the whole chain.
    QCOMPARE(target->parent(), static_cast<QObject *>(m_manager));
    QCOMPARE(target->world(), world);
    QCOMPARE(target->blackDiameter(), 40.0);
    QCOMPARE(target->rings(), stepRings);

    ScoreCalculator *calculator = target->scoreCalculator();
    QVERIFY(calculator);
    QCOMPARE(calculator->parent(), static_cast<QObject *>(target));
    QCOMPARE(calculator->target(), target);
    // The class is checked by its meta-object name, and the center below is read as a property by
    // name, so one test body serves both calculators.
    QCOMPARE(QByteArray(calculator->metaObject()->className()),
             complex ? QByteArray("ComplexScoreCalculator") : QByteArray("SimpleScoreCalculator"));
    QVERIFY(calculator->decimals());
    QVERIFY(calculator->inward());
    QCOMPARE(calculator->property("center").toPointF(), center);
    // Every circle follows the world's centre.
    TargetElement *ring = target->elementList()->at(1);
    // Index 1 is ring 1, after the black disc. It is 100 - 1 = 99 wide, so its middle is 49.5 from
    // its left and top edges.
    QCOMPARE(QPointF(ring->x() + ring->width() / 2, ring->y() + ring->height() / 2), center);
    // A breach without calibre exactly in the centre gets the highest score. This shows that
    // rings, center and calculator are already connected when the builder returns.
    QCOMPARE(target->breachScore(center, 0), 10.9);

    // Registered at once, still under its random uuid and without a name.
    QCOMPARE(m_manager->targetList()->count(), 1);
    QCOMPARE(m_manager->targetList()->at(0), target);
    QVERIFY(target->name().isEmpty());
    QCOMPARE(m_manager->findByUuid(target->uuid()), target);
    // The uuid is expected in braces and in upper case; the pattern rejects lower-case hex digits.
    QVERIFY(QRegularExpression(QStringLiteral("^\\{[0-9A-F-]{36}\\}$"))
                .match(target->uuid())
                .hasMatch());
}

// Supplies main() and the application object. The moc file has to be included because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_MAIN(TestRoundTarget)
#include "tst_roundtarget.moc"
