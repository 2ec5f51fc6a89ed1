#pragma once

#include "models/qqmlobjectlistmodel.h"
#include "property.h"
#include "views/chartaxis.h"
#include "views/chartcurve.h"

#include <QObject>

// What a chart shows: two axes and its curves. Whoever changes them emits stateChanged() once
// done, so that the charts showing this state repaint.
class ChartState : public QObject
{
    Q_OBJECT
    VK_OBJECT_PROPERTY(ChartAxis, axisX)
    VK_OBJECT_PROPERTY(ChartAxis, axisY)
    VK_CONSTANT_PROPERTY(QQmlObjectListModelBase *, curves, nullptr)

public:
    explicit ChartState(QObject *parent = nullptr);

    QQmlObjectListModel<ChartCurve> *curveItems() const;

Q_SIGNALS:
    void stateChanged();
};
