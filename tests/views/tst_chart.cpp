/*
 * Renders a small chart into an image and checks its pixels: exact colours at chosen points, runs
 * of black pixels for axis and grid lines, and the bounding area of a label's colour. A _data
 * function fills a table, and the test of the same name fetches a row, builds a Chart, changes its
 * axes and curves and then calls render(). All changes must come before render(), since the image
 * is a snapshot. The pixel helpers know nothing of charts, so the colours of labels, curves and
 * lines have to stay distinct for a check to tell what was drawn.
 */
#include "views/chartitem.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr int side = 100; // both axes run 0..10 on 100 pixels: 10 pixels per unit

const QColor background(Qt::white);
// The two axes get different label colours so that areaOf() can tell whose label it found. Neither
// is black, so label text does not add to the counts of black pixels.
const QColor xLabelColor(255, 0, 0);
const QColor yLabelColor(0, 0, 255);

struct Probe
{
    QPoint pixel;
    QColor color;
};

// Filled with braces in the order of the fields; trailing fields left out keep their defaults, as
// emptyAxisRange() does with labelAlignment. A NaN pos means that no position is set and the
// alignment decides where the axis stands.
struct AxisSetup
{
    Qt::AlignmentFlag alignment = Qt::AlignLeft;
    double pos = NaN;
    bool labelsVisible = true;
    QString label;
    Qt::AlignmentFlag labelAlignment = Qt::AlignHCenter;
};

// A chart with both axes over 0..10, drawn without antialiasing so that pixels can be probed.
struct Chart
{
    // Members are destroyed in reverse order, so the state goes while the item still has it set.
    // The item has to cope with that, which the "state destroyed" row tests. The state must also
    // stay declared before the axes, whose initializers take its address.
    ChartItem item;
    ChartState state;
    ChartAxis *axisX = new ChartAxis(&state);
    ChartAxis *axisY = new ChartAxis(&state);

    Chart()
    {
        item.setSize(QSizeF(side, side));
        item.set_state(&state);
        for (ChartAxis *axis : {axisX, axisY}) {
            axis->set_min(0);
            axis->set_max(10);
        }
        state.set_axisX(axisX);
        state.set_axisY(axisY);
    }

    // Returns the curve so that a test can still change it before render(), as runs() does with
    // the width.
    ChartCurve *addCurve(const QVector<ChartCurvePoint> &points, bool fill)
    {
        auto *curve = new ChartCurve;
        curve->set_points(points);
        curve->set_fill(fill);
        state.curveItems()->append(curve);
        return curve;
    }

    // Gives the axis a single mark at 5, the middle of 0..10, so its grid line and label anchor
    // fall on pixel 50. The mark is added even when the label is empty or hidden, so the grid line
    // can be checked without text.
    static void setUp(ChartAxis *axis, const AxisSetup &setup, const QColor &labelColor)
    {
        axis->set_alignment(setup.alignment);
        axis->set_pos(setup.pos);
        axis->set_labelsVisible(setup.labelsVisible);
        axis->set_labelsColor(labelColor);
        QFont font;
        // A size in pixels keeps the text independent of the screen's resolution, so that it fits
        // the 30 pixel boxes of labels_data().
        font.setPixelSize(20);
        font.setBold(true);
        axis->set_labelsFont(font);
        auto *mark = new ChartAxisGridItem;
        mark->set_value(5);
        mark->set_label(setup.label);
        mark->set_horizontalAlignment(setup.labelAlignment);
        axis->gridItems()->append(mark);
    }

    QImage render()
    {
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        // A new image has undefined contents. Filling it first makes each pixel the chart leaves
        // alone compare equal to the background.
        image.fill(background);
        QPainter painter(&image);
        // Paints straight into the image, so no window or scene is needed.
        item.paint(&painter);
        return image;
    }
};

// An exact match: a pixel blended with its surroundings does not count as black.
bool isBlack(const QImage &image, int x, int y)
{
    return image.pixel(x, y) == QColor(Qt::black).rgba();
}

// Pixels mostly of the colour (text edges are blended with the background).
QRect areaOf(const QImage &image, const QColor &color)
{
    // Starts as a null rectangle and grows by one pixel at a time, so it stays null when nothing
    // matches; callers use isNull() for "not drawn". For red, a pixel (255, 80, 80) counts and
    // (255, 128, 128) does not.
    QRect area;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - color.red()) < 90 && std::abs(c.green() - color.green()) < 90 &&
                std::abs(c.blue() - color.blue()) < 90 && c != background)
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

QString rectText(const QRect &r)
{
    return QStringLiteral("found at (%1, %2) size %3 x %4")
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height());
}

// For dotted grid lines, where the number of pixels matters and not their places; each black pixel
// adds 1.
int blackInColumn(const QImage &image, int x)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        count += isBlack(image, x, y);
    return count;
}

int blackInRow(const QImage &image, int y)
{
    int count = 0;
    for (int x = 0; x < image.width(); ++x)
        count += isBlack(image, x, y);
    return count;
}

// For solid axis lines: the rows come in ascending order and are compared as a whole list, so a
// stray black pixel fails the test as much as a missing line does.
QVector<int> blackRowsInColumn(const QImage &image, int x)
{
    QVector<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        if (isBlack(image, x, y))
            rows << y;
    }
    return rows;
}

QVector<int> blackColumnsInRow(const QImage &image, int y)
{
    QVector<int> columns;
    for (int x = 0; x < image.width(); ++x) {
        if (isBlack(image, x, y))
            columns << x;
    }
    return columns;
}

} // namespace

// Lets addColumn() and QFETCH carry these types. The macro specializes a Qt template, so it has to
// stand outside the unnamed namespace and before the first use.
Q_DECLARE_METATYPE(QVector<Probe>)
Q_DECLARE_METATYPE(AxisSetup)

class TestChart : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs the _data slot before the test it is named after, and calls that test once for
    // each row.
    void incompleteStateDrawsNothing_data();
    void incompleteStateDrawsNothing();
    void runs_data();
    void runs();
    void axisLines_data();
    void axisLines();
    void labels_data();
    void labels();
    void emptyAxisRange_data();
    void emptyAxisRange();
};

// The number picks the case in the switch of the test; 3 takes the default branch.
void TestChart::incompleteStateDrawsNothing_data()
{
    QTest::addColumn<int>("missing");
    QTest::newRow("no state") << 0;
    QTest::newRow("no x axis") << 1;
    QTest::newRow("no y axis") << 2;
    QTest::newRow("state destroyed") << 3;
}

void TestChart::incompleteStateDrawsNothing()
{
    QFETCH(int, missing);
    auto chart = std::make_unique<Chart>();
    // A filled curve across the whole item, so that anything painted in spite of the missing part
    // would show.
    chart->addCurve({{0, 0, Qt::red}, {10, 10, Qt::red}}, true);
    std::unique_ptr<ChartState> other;
    switch (missing) {
    case 0:
        chart->item.set_state(nullptr);
        break;
    case 1:
        // Deletes the axis while it is still set in the state, where case 2 merely unsets it. The
        // state has to notice, or painting would reach a freed axis.
        delete chart->axisX;
        break;
    case 2:
        chart->state.set_axisY(nullptr);
        break;
    default:
        other = std::make_unique<ChartState>();
        other->set_axisX(chart->axisX);
        other->set_axisY(chart->axisY);
        chart->item.set_state(other.get());
        // The other state had both axes and could be drawn. It is destroyed while the item shows
        // it, and the item must have dropped its pointer before render() runs.
        other.reset();
        QVERIFY(!chart->item.state());
    }
    // Same size and format as the image of render(), because comparing images checks these as well
    // as the pixels.
    QImage blank(side, side, QImage::Format_ARGB32_Premultiplied);
    blank.fill(background);
    QCOMPARE(chart->render(), blank);
}

void TestChart::runs_data()
{
    QTest::addColumn<QVector<ChartCurvePoint>>("points");
    QTest::addColumn<bool>("fill");
    QTest::addColumn<QVector<Probe>>("probes");

    const QColor red(Qt::red);
    const QColor blue(Qt::blue);
    // The curve runs at y 5 (pixel row 50); the area under it is probed at row 80.
    const QVector<ChartCurvePoint> colourChange{
        {1, 5, red}, {3, 5, red}, {5, 5, blue}, {7, 5, blue}, {9, 5, blue}};
    // The colour changes at x 5. The red run still reaches that point, columns 10 to 50, and the
    // blue one starts at the next point, columns 70 to 90. Column 60 between them stays empty.
    QTest::newRow("line: colour change leaves the next interval empty")
        << colourChange << false
        << QVector<Probe>{{{20, 50}, red},
                          {{40, 50}, red},
                          {{60, 50}, background},
                          {{80, 50}, blue},
                          {{40, 80}, background}};
    // With fill on, the area takes the points' colour and the line on top a darker shade of it, so
    // row 80 is probed for the plain colour and row 50 for the darker one. Row 30 lies above the
    // curve and stays empty.
    QTest::newRow("area: colour change leaves the next interval empty")
        << colourChange << true
        << QVector<Probe>{{{20, 80}, red},
                          {{40, 80}, red},
                          {{60, 80}, background},
                          {{80, 80}, blue},
                          {{40, 50}, red.darker(175)},
                          {{60, 50}, background},
                          {{80, 50}, blue.darker(175)},
                          {{40, 30}, background}};
    // The invalid point ends one run and the next valid point starts another, so the gap goes from
    // x 4 to x 6 and column 50 in its middle is empty.
    QTest::newRow("line: NaN x splits the run")
        << QVector<ChartCurvePoint>{{1, 5, red},
                                    {4, 5, red},
                                    {NaN, 5, red},
                                    {6, 5, red},
                                    {9, 5, red}}
        << false << QVector<Probe>{{{20, 50}, red}, {{50, 50}, background}, {{80, 50}, red}};
    QTest::newRow("area: NaN y splits the run")
        << QVector<ChartCurvePoint>{{1, 5, red},
                                    {4, 5, red},
                                    {5, NaN, red},
                                    {6, 5, red},
                                    {9, 5, red}}
        << true << QVector<Probe>{{{20, 80}, red}, {{50, 80}, background}, {{80, 80}, red}};
    // Rows count downwards: the point (2, 2) is at column 20, row 100 - 20 = 80. The pixel (80,
    // 80) lies below the line and is empty without fill.
    QTest::newRow("sloped line stays one run")
        << QVector<ChartCurvePoint>{{0, 0, red}, {10, 10, red}} << false
        << QVector<Probe>{{{50, 50}, red}, {{20, 80}, red}, {{80, 80}, background}};
}

void TestChart::runs()
{
    QFETCH(QVector<ChartCurvePoint>, points);
    QFETCH(bool, fill);
    QFETCH(QVector<Probe>, probes);

    Chart chart;
    chart.axisY->set_alignment(Qt::AlignTop); // no axis lines in the way
    ChartCurve *curve = chart.addCurve(points, fill);
    // A wide line puts the probed pixels of row 50 well inside it, where rounding at its edge
    // cannot change the result.
    curve->set_width(4);
    const QImage image = chart.render();
    for (const Probe &probe : probes) {
        QVERIFY2(image.pixel(probe.pixel) == probe.color.rgba(),
                 qPrintable(QStringLiteral("pixel (%1, %2) is %3, expected %4")
                                .arg(probe.pixel.x())
                                .arg(probe.pixel.y())
                                .arg(image.pixelColor(probe.pixel).name(), probe.color.name())));
    }
}

void TestChart::axisLines_data()
{
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<double>("pos");
    QTest::addColumn<QVector<int>>("lines"); // rows (horizontal) or columns (vertical)

    // An empty list means that no line may be drawn. The far edge is 99, the last pixel inside the
    // image, and not 100.
    QTest::newRow("x top") << true << int(Qt::AlignTop) << NaN << QVector<int>{0};
    QTest::newRow("x bottom") << true << int(Qt::AlignBottom) << NaN << QVector<int>{99};
    QTest::newRow("x default left: none") << true << int(Qt::AlignLeft) << NaN << QVector<int>{};
    // A position is a value on the other axis. For the x axis 3 is row 100 - 3 * 10 = 70; for the
    // y axis below, 4 is column 4 * 10 = 40.
    QTest::newRow("x position wins") << true << int(Qt::AlignTop) << 3.0 << QVector<int>{70};
    QTest::newRow("y left") << false << int(Qt::AlignLeft) << NaN << QVector<int>{0};
    QTest::newRow("y right") << false << int(Qt::AlignRight) << NaN << QVector<int>{99};
    QTest::newRow("y centre: none") << false << int(Qt::AlignHCenter) << NaN << QVector<int>{};
    QTest::newRow("y position wins") << false << int(Qt::AlignRight) << 4.0 << QVector<int>{40};
}

void TestChart::axisLines()
{
    QFETCH(bool, horizontal);
    QFETCH(int, alignment);
    QFETCH(double, pos);
    QFETCH(QVector<int>, lines);

    Chart chart;
    ChartAxis *axis = horizontal ? chart.axisX : chart.axisY;
    ChartAxis *other = horizontal ? chart.axisY : chart.axisX;
    other->set_alignment(Qt::AlignVCenter); // draws no line for either axis
    axis->set_alignment(Qt::AlignmentFlag(alignment));
    axis->set_pos(pos);
    const QImage image = chart.render();
    // The x axis is a horizontal line, so a column is scanned across it, and a row across the y
    // axis. No marks are added in this test, so no grid line adds black pixels to the list.
    if (horizontal)
        QCOMPARE(blackRowsInColumn(image, 50), lines);
    else
        QCOMPARE(blackColumnsInRow(image, 50), lines);
}

void TestChart::labels_data()
{
    QTest::addColumn<AxisSetup>("x");
    QTest::addColumn<AxisSetup>("y");
    QTest::addColumn<QRect>("xLabels"); // where the x label may be; null: nowhere
    QTest::addColumn<QRect>("yLabels");

    // For the axis that a row does not test: its labels are visible but empty, so no text appears,
    // while its mark still gives a grid line.
    const AxisSetup none{Qt::AlignTop, NaN, true, QString(), Qt::AlignHCenter};
    // An expected area is a 30 x 30 box with room for one letter of the 20 pixel font. Centred on
    // the mark it starts at 50 - 15 = 35; standing on the bottom edge it starts at 100 - 30 = 70.
    const QString m = QStringLiteral("M");
    // An x mark at 5 is anchored at pixel x 50; a y mark at 5 at pixel y 50.
    QTest::newRow("x bottom: centred, standing on the bottom edge")
        << AxisSetup{Qt::AlignBottom, NaN, true, m, Qt::AlignHCenter} << none
        << QRect(35, 70, 30, 30) << QRect();
    QTest::newRow("x top: hanging from the top edge")
        << AxisSetup{Qt::AlignTop, NaN, true, m, Qt::AlignHCenter} << none << QRect(35, 0, 30, 30)
        << QRect();
    QTest::newRow("x at position: centred on it")
        << AxisSetup{Qt::AlignBottom, 5.0, true, m, Qt::AlignHCenter} << none
        << QRect(35, 35, 30, 30) << QRect();
    QTest::newRow("x mark aligned left: right of the mark")
        << AxisSetup{Qt::AlignBottom, NaN, true, m, Qt::AlignLeft} << none << QRect(50, 70, 30, 30)
        << QRect();
    QTest::newRow("x mark aligned right: left of the mark")
        << AxisSetup{Qt::AlignBottom, NaN, true, m, Qt::AlignRight} << none << QRect(20, 70, 30, 30)
        << QRect();
    QTest::newRow("x default left alignment: stands above the item")
        << AxisSetup{Qt::AlignLeft, NaN, true, m, Qt::AlignHCenter} << none << QRect() << QRect();
    QTest::newRow("y right: right-aligned at the right edge")
        << none << AxisSetup{Qt::AlignRight, NaN, true, m, Qt::AlignHCenter} << QRect()
        << QRect(70, 35, 30, 30);
    // Position 3 is column 30 and the label ends there, so its box covers columns 0 to 29. With
    // the axis at the left edge, as in the next row, the same rule puts the text outside the
    // image.
    QTest::newRow("y at position: ends at it")
        << none << AxisSetup{Qt::AlignRight, 3.0, true, m, Qt::AlignHCenter} << QRect()
        << QRect(0, 35, 30, 30);
    QTest::newRow("y left: outside the item")
        << none << AxisSetup{Qt::AlignLeft, NaN, true, m, Qt::AlignHCenter} << QRect() << QRect();
    QTest::newRow("x hidden, y shown")
        << AxisSetup{Qt::AlignBottom, NaN, false, m, Qt::AlignHCenter}
        << AxisSetup{Qt::AlignRight, NaN, true, m, Qt::AlignHCenter} << QRect()
        << QRect(70, 35, 30, 30);
    QTest::newRow("y hidden, x shown") << AxisSetup{Qt::AlignBottom, NaN, true, m, Qt::AlignHCenter}
                                       << AxisSetup{Qt::AlignRight, NaN, false, m, Qt::AlignHCenter}
                                       << QRect(35, 70, 30, 30) << QRect();
    QTest::newRow("empty labels") << AxisSetup{Qt::AlignBottom, NaN, true, {}, Qt::AlignHCenter}
                                  << AxisSetup{Qt::AlignRight, NaN, true, {}, Qt::AlignHCenter}
                                  << QRect() << QRect();
}

void TestChart::labels()
{
    QFETCH(AxisSetup, x);
    QFETCH(AxisSetup, y);
    QFETCH(QRect, xLabels);
    QFETCH(QRect, yLabels);

    Chart chart;
    Chart::setUp(chart.axisX, x, xLabelColor);
    Chart::setUp(chart.axisY, y, yLabelColor);
    const QImage image = chart.render();

    const QRect xFound = areaOf(image, xLabelColor);
    const QRect yFound = areaOf(image, yLabelColor);
    // Whether a label was found must agree first, then where. contains() is false for a null
    // rectangle, so the second check has to let a rightly absent label pass.
    QCOMPARE(xFound.isNull(), xLabels.isNull());
    QVERIFY2(xLabels.contains(xFound) || xFound.isNull(), qPrintable(rectText(xFound)));
    QCOMPARE(yFound.isNull(), yLabels.isNull());
    QVERIFY2(yLabels.contains(yFound) || yFound.isNull(), qPrintable(rectText(yFound)));
    // Whatever happens to the labels, both dotted grid lines through the marks are drawn.
    QVERIFY(blackInColumn(image, 50) >= 20);
    // A dotted line has gaps, so a minimum is checked and not an exact count. A line that merely
    // crosses the row adds one pixel and cannot reach 20.
    QVERIFY(blackInRow(image, 50) >= 20);
}

void TestChart::emptyAxisRange_data()
{
    QTest::addColumn<bool>("onX");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");

    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("x min equals max") << true << 5.0 << 5.0;
    // The two values still differ as doubles, so a plain test for max > min would accept this
    // range.
    QTest::newRow("x max within rounding of min") << true << 1.0 << 1.0 + 1e-15;
    // Comparisons with NaN are false, so a check written as max <= min would let this range
    // through.
    QTest::newRow("x max NaN") << true << 0.0 << NaN;
    QTest::newRow("y min equals max") << false << 5.0 << 5.0;
    // Here max > min holds, yet the length of the range is infinite and no finite value gets a
    // usable place in it.
    QTest::newRow("y min infinite") << false << -inf << 10.0;
}

// An axis without a usable range draws nothing that depends on it: no areas, curves or labels,
// and none of its own grid lines; the other axis's grid and the aligned axis lines remain.
void TestChart::emptyAxisRange()
{
    QFETCH(bool, onX);
    QFETCH(double, min);
    QFETCH(double, max);

    Chart chart;
    // Bottom and right are places where labels() finds the text inside the image, so a label
    // missing here is due to the range.
    Chart::setUp(chart.axisX, {Qt::AlignBottom, NaN, true, QStringLiteral("M")}, xLabelColor);
    Chart::setUp(chart.axisY, {Qt::AlignRight, NaN, true, QStringLiteral("M")}, yLabelColor);
    // Green is neither label's colour, so a curve that is wrongly drawn cannot be taken for a
    // label.
    chart.addCurve({{0, 2, Qt::green}, {10, 8, Qt::green}}, true);
    ChartAxis *axis = onX ? chart.axisX : chart.axisY;
    axis->set_min(min);
    axis->set_max(max);
    const QImage image = chart.render();

    QVERIFY(areaOf(image, xLabelColor).isNull());
    // Both labels must be gone although the range of just one axis is unusable.
    QVERIFY(areaOf(image, yLabelColor).isNull());
    QVERIFY(areaOf(image, QColor(Qt::green)).isNull());
    // The line over a filled area is darker than the fill, so it is searched for separately.
    QVERIFY(areaOf(image, QColor(Qt::green).darker(175)).isNull());
    QVERIFY(isBlack(image, 50, 99)); // x axis line at the bottom
    QVERIFY(isBlack(image, 99, 50)); // y axis line at the right
    // The vertical grid line belongs to the x axis and the horizontal one to the y axis, so
    // exactly one is left. Without its grid line, column 50 has just the pixels where horizontal
    // lines cross it, far fewer than 20.
    QCOMPARE(blackInColumn(image, 50) >= 20, !onX);
    QCOMPARE(blackInRow(image, 50) >= 20, onX);
}

// Creates the application object that drawing text with QFont needs. The moc output is included
// below because the Q_OBJECT class is defined in a .cpp and not in a header.
QTEST_MAIN(TestChart)
#include "tst_chart.moc"
