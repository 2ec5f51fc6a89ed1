#pragma once

#include <QColor>
#include <QMetaType>

// One point of a chart curve. A NaN coordinate breaks the curve; a point whose colour differs
// from the points before it ends their run there, leaving the stretch to the next point empty.
struct ChartCurvePoint
{
    double x = 0.0;
    double y = 0.0;
    QColor color;
};

// Fuzzy on the coordinates, with NaN equal to NaN so that re-setting the same gaps is no change.
bool operator==(const ChartCurvePoint &a, const ChartCurvePoint &b);
bool operator!=(const ChartCurvePoint &a, const ChartCurvePoint &b);

Q_DECLARE_METATYPE(ChartCurvePoint)
