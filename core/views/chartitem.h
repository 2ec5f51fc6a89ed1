#pragma once

#include "property.h"
#include "views/chartstate.h"

#include <QQuickPaintedItem>

class QPainter;

// A small x-y chart: filled areas, dotted grid, the two axis lines, grid labels and curves whose
// colour may change from point to point. It repaints when its size or its state changes, or when
// the state announces stateChanged(); edits of axes or curves alone do not repaint.
class ChartItem : public QQuickPaintedItem
{
    Q_OBJECT
    // Deliberately shadows QQuickItem::state (the item's QML state name): the pages bind a chart
    // state here.
    VK_OBJECT_PROPERTY(ChartState, state)

public:
    explicit ChartItem(QQuickItem *parent = nullptr);

    void paint(QPainter *painter) override;

    Q_INVOKABLE void recalcGeometry();

protected:
    void updatePolish() override;
    void geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void onStateChanged(ChartState *state);
};
