#pragma once

#include "property.h"

#include <QObject>
#include <QString>

// One mark of a chart axis: a dotted grid line at `value` and an optional label.
class ChartAxisGridItem : public QObject
{
    Q_OBJECT
    VK_PROPERTY(double, value, 0.0)
    VK_PROPERTY(QString, label)
    VK_PROPERTY(Qt::AlignmentFlag, horizontalAlignment, Qt::AlignHCenter)

public:
    explicit ChartAxisGridItem(QObject *parent = nullptr);
};
