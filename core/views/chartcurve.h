#pragma once

#include "property.h"
#include "views/chartcurvepoint.h"

#include <QObject>
#include <QVector>

// One curve of a chart: a polyline through its points, optionally with the area under it filled.
class ChartCurve : public QObject
{
    Q_OBJECT
    VK_PROPERTY(QVector<ChartCurvePoint>, points)
    VK_PROPERTY(Qt::PenStyle, style, Qt::SolidLine)
    VK_PROPERTY(double, width, 2.0)
    VK_PROPERTY(bool, fill, false)

public:
    explicit ChartCurve(QObject *parent = nullptr);
};
