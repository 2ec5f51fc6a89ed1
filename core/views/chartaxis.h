#pragma once

#include "models/qqmlobjectlistmodel.h"
#include "property.h"
#include "views/chartaxisgriditem.h"

#include <QColor>
#include <QFont>
#include <QObject>

#include <limits>

// One axis of a chart: its value range, where its line sits (at `pos` on the other axis when
// that is a number, else by `alignment`), its grid marks and how their labels look.
class ChartAxis : public QObject
{
    Q_OBJECT
    VK_PROPERTY(Qt::AlignmentFlag, alignment, Qt::AlignLeft)
    VK_PROPERTY(double, min, 0.0)
    VK_PROPERTY(double, max, 1.0)
    VK_PROPERTY(double, pos, std::numeric_limits<double>::quiet_NaN())
    VK_CONSTANT_PROPERTY(QQmlObjectListModelBase *, grid, nullptr)
    VK_PROPERTY(bool, labelsVisible, true)
    VK_PROPERTY(QFont, labelsFont)
    VK_PROPERTY(QColor, labelsColor)

public:
    explicit ChartAxis(QObject *parent = nullptr);

    QQmlObjectListModel<ChartAxisGridItem> *gridItems() const;
};
