/*
 * Paints a chart state in layers: filled areas, grid marks, axis lines, labels and finally the
 * curve lines, so later layers cover earlier ones. Triggers do not paint directly: they call
 * polish(), updatePolish() turns that into update(), and the scene graph then calls paint(), so
 * several changes before a frame cost one repaint. paint() derives one value-to-pixel mapping from
 * both axes and the item size, and forEachRun() uses it to cut each curve into pieces of one
 * colour for both the fill and the line pass.
 */
#include "chartitem.h"

#include "equal.h"
#include "targets/geometry.h"

#include <QPainter>
#include <QPen>
#include <QPolygonF>

#include <cmath>

namespace {

// An axis maps values to pixels only over a finite range of non-zero width: an empty range would
// divide by zero and a NaN or infinite bound makes every coordinate NaN.
bool hasRange(const ChartAxis &axis)
{
    // A reversed range, with max below min, passes: the scale turns negative and the axis is
    // mirrored.
    return std::isfinite(axis.min()) && std::isfinite(axis.max()) &&
           !equal<double>(axis.min(), axis.max());
}

// Pixel y grows downwards while values grow upwards, so y() subtracts from the height: with height
// 100 and a range of 0 to 10, yScale is 10 and the value 3 lands at 100 - 30 = 70.
struct ChartMapping
{
    double width;
    double height;
    double xMin;
    double xScale;
    double yMin;
    double yScale;

    double x(double value) const { return (value - xMin) * xScale; }
    double y(double value) const { return height - (value - yMin) * yScale; }
};

// Splits a curve into runs: a point off the chart (NaN coordinate) ends the open run, and so does
// a point of another colour, after being added to it; the next valid point opens the next run.
// With toBase each run is closed down to the bottom edge. draw gets each run and its colour.
template <typename Draw>
void forEachRun(const QVector<ChartCurvePoint> &points, const ChartMapping &map, bool toBase,
                Draw draw)
{
    QPolygonF run;
    QColor runColor;
    bool open = false;
    double lastX = 0.0;
    const auto close = [&] {
        if (!open)
            return;
        // The run began on the bottom edge too, so points at pixels (10, 40) and (20, 30) with
        // height 100 give (10, 100), (10, 40), (20, 30), (20, 100).
        if (toBase)
            run << QPointF(lastX, map.height);
        draw(run, runColor);
        run.clear();
        open = false;
    };
    for (const ChartCurvePoint &point : points) {
        const double x = map.x(point.x);
        const double y = map.y(point.y);
        // Tested after mapping, so infinite coordinates and overflow in the mapping break the
        // curve just like NaN.
        if (!std::isfinite(x) || !std::isfinite(y)) {
            close();
            continue;
        }
        lastX = x;
        if (!open) {
            open = true;
            runColor = point.color;
            if (toBase)
                run << QPointF(x, map.height);
            run << QPointF(x, y);
            continue;
        }
        run << QPointF(x, y);
        // For points coloured red, red, blue, blue the first run is points 1 to 3 in red; point 4
        // then opens a run of its own, so nothing joins 3 to 4.
        if (point.color != runColor) {
            close();
            runColor = point.color;
        }
    }
    close();
}

void drawHorizontalLine(QPainter &painter, double y, double width)
{
    // A mark or axis position may be NaN or infinite; such a line is skipped.
    if (std::isfinite(y))
        painter.drawLine(QPointF(0, y), QPointF(width, y));
}

void drawVerticalLine(QPainter &painter, double x, double height)
{
    if (std::isfinite(x))
        painter.drawLine(QPointF(x, 0), QPointF(x, height));
}

} // namespace

ChartItem::ChartItem(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    // This is the item's own signal for a replaced state object; the ChartState signal of the same
    // name, connected in onStateChanged(), announces edits inside that object.
    connect(this, &ChartItem::stateChanged, this, &ChartItem::onStateChanged);
}

void ChartItem::onStateChanged(ChartState *state)
{
    // UniqueConnection keeps a state that is set again from being connected twice; it needs a
    // member function as the slot and would not work with a lambda.
    if (state)
        connect(state, &ChartState::stateChanged, this, &QQuickItem::polish, Qt::UniqueConnection);
    polish();
}

// Part of the item's interface; all geometry is worked out while painting.
void ChartItem::recalcGeometry() {}

void ChartItem::updatePolish()
{
    update();
}

void ChartItem::geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    // The base class has to process the new geometry as well, so its handler must stay in the
    // chain.
    QQuickPaintedItem::geometryChanged(newGeometry, oldGeometry);
    polish();
}

void ChartItem::paint(QPainter *painter)
{
    ChartState *chart = state();
    if (!painter || !chart || !chart->axisX() || !chart->axisY() || !chart->curveItems())
        return;
    const ChartAxis &axisX = *chart->axisX();
    const ChartAxis &axisY = *chart->axisY();
    const double w = width();
    const double h = height();

    // Whatever needs the mapping of an axis without a usable range is left out; lines placed by
    // alignment alone are still drawn.
    const bool xMapped = hasRange(axisX);
    const bool yMapped = hasRange(axisY);
    // The scale 0.0 only avoids the division; each use of an axis mapping below is guarded by its
    // xMapped or yMapped flag.
    const ChartMapping map{w,           h,
                           axisX.min(), xMapped ? w / (axisX.max() - axisX.min()) : 0.0,
                           axisY.min(), yMapped ? h / (axisY.max() - axisY.min()) : 0.0};
    const QList<QPointer<ChartCurve>> &curves = chart->curveItems()->items();

    painter->save();

    if (xMapped && yMapped) {
        // Without a pen the polygons get no outline, which would otherwise also run along the
        // bottom edge.
        painter->setPen(Qt::NoPen);
        for (const QPointer<ChartCurve> &curve : curves) {
            if (!curve || !curve->fill())
                continue;
            forEachRun(curve->points(), map, true,
                       [painter](const QPolygonF &run, const QColor &c) {
                           painter->setBrush(QBrush(c, Qt::SolidPattern));
                           painter->drawPolygon(run, Qt::OddEvenFill);
                       });
        }
        painter->setBrush(Qt::NoBrush);
    }

    painter->setPen(QPen(Qt::DotLine));
    if (xMapped) {
        for (const QPointer<ChartAxisGridItem> &mark : axisX.gridItems()->items()) {
            if (mark)
                drawVerticalLine(*painter, map.x(mark->value()), h);
        }
    }
    if (yMapped) {
        for (const QPointer<ChartAxisGridItem> &mark : axisY.gridItems()->items()) {
            if (mark)
                drawHorizontalLine(*painter, map.y(mark->value()), w);
        }
    }

    painter->setPen(QPen(Qt::SolidLine));
    // The x axis line is horizontal, so its pos is a value on the y axis and goes through map.y().
    // If pos is set but the y axis has no usable range, the line is omitted rather than placed by
    // alignment.
    const bool xHasPos = !std::isnan(axisX.pos());
    if (xHasPos) {
        if (yMapped)
            drawHorizontalLine(*painter, map.y(axisX.pos()), w);
    } else if (axisX.alignment() == Qt::AlignTop) {
        drawHorizontalLine(*painter, 0, w);
    } else if (axisX.alignment() == Qt::AlignBottom) {
        // A line at h would lie on the far edge of the item, so it is drawn one pixel inside.
        drawHorizontalLine(*painter, h - 1, w);
    }
    const bool yHasPos = !std::isnan(axisY.pos());
    if (yHasPos) {
        if (xMapped)
            drawVerticalLine(*painter, map.x(axisY.pos()), h);
    } else if (axisY.alignment() == Qt::AlignLeft) {
        drawVerticalLine(*painter, 0, h);
    } else if (axisY.alignment() == Qt::AlignRight) {
        drawVerticalLine(*painter, w - 1, h);
    }

    if (!xMapped || !yMapped) {
        // The early exit has to balance the save() above, as the normal end does.
        painter->restore();
        return;
    }

    if (axisX.labelsVisible()) {
        painter->setFont(axisX.labelsFont());
        painter->setPen(axisX.labelsColor());
        // Labels follow the axis line: centred on it when pos is set, otherwise at the top or
        // bottom edge. Any other alignment leaves the vertical flag empty and y at 0.
        Qt::Alignment vertical;
        double y = 0.0;
        if (xHasPos) {
            vertical = Qt::AlignVCenter;
            y = map.y(axisX.pos());
        } else if (axisX.alignment() == Qt::AlignTop) {
            vertical = Qt::AlignTop;
        } else if (axisX.alignment() == Qt::AlignBottom) {
            vertical = Qt::AlignBottom;
            y = h;
        }
        for (const QPointer<ChartAxisGridItem> &mark : axisX.gridItems()->items()) {
            if (!mark || mark->label().isEmpty())
                continue;
            const double x = map.x(mark->value());
            if (std::isfinite(x) && std::isfinite(y))
                drawText(*painter, x, y, mark->horizontalAlignment() | vertical, mark->label());
        }
    }

    if (axisY.labelsVisible()) {
        painter->setFont(axisY.labelsFont());
        painter->setPen(axisY.labelsColor());
        double x = 0.0;
        // The labels share one x, that of the axis line; unlike the x axis, the marks' own
        // horizontalAlignment is not used here.
        if (yHasPos)
            x = map.x(axisY.pos());
        else if (axisY.alignment() == Qt::AlignRight)
            x = w;
        for (const QPointer<ChartAxisGridItem> &mark : axisY.gridItems()->items()) {
            if (!mark || mark->label().isEmpty())
                continue;
            const double y = map.y(mark->value());
            if (std::isfinite(x) && std::isfinite(y))
                drawText(*painter, x, y, Qt::AlignRight | Qt::AlignVCenter, mark->label());
        }
    }

    for (const QPointer<ChartCurve> &curve : curves) {
        if (!curve)
            continue;
        QPen pen(curve->style());
        pen.setWidthF(curve->width());
        const bool filled = curve->fill();
        // For a filled curve the run includes its two bottom corners, so the line also draws the
        // vertical sides; drawPolyline() does not close the shape, which leaves the bottom edge
        // open. darker(175) divides the colour's HSV value by 1.75, for example 210 to 120,
        // setting the outline off from the fill.
        forEachRun(curve->points(), map, filled, [&](const QPolygonF &run, const QColor &c) {
            pen.setColor(filled ? c.darker(175) : c);
            painter->setPen(pen);
            painter->drawPolyline(run);
        });
    }

    painter->restore();
}

#include "moc_chartitem.cpp"
