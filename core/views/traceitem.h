#pragma once

#include "property.h"
#include "records/trace.h"
#include "views/targetitem.h"

#include <QColor>
#include <QPointF>
#include <QQuickItem>
#include <QVector>

// Draws one stretch of an aiming trace over a target item, in the scene graph: the samples from
// firstIndex to lastIndex (raw sample indices, inclusive), mapped through the target item's
// targetScale and targetOffset, as diamonds, a band of penWidth millimetres or a thin line.
class TraceItem : public QQuickItem
{
    Q_OBJECT

public:
    enum Style : int { Points = 0, Line = 1, ThickLine = 2 };
    Q_ENUM(Style)

private:
    VK_OBJECT_PROPERTY(TargetItem, targetItem)
    VK_OBJECT_PROPERTY(Trace, trace)
    VK_ENUM_PROPERTY(TraceItem::Style, style, Points)
    // Millimetres; compared exactly, so a NaN always counts as a change.
    VK_PROPERTY(float, penWidth, 0.0f)
    VK_PROPERTY(int, firstIndex, -1)
    VK_PROPERTY(int, lastIndex, -1)
    VK_PROPERTY(QColor, color, 255, 0, 0, 255)
    // Draw the display samples (filtered and resampled) rather than the raw ones.
    VK_PROPERTY(bool, resampled, true)

public:
    explicit TraceItem(QQuickItem *parent = nullptr);
    ~TraceItem() override;

protected:
    // Gathers the points to draw.
    void updatePolish() override;
    // Builds the geometry from the gathered points with the target item's current mapping.
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

private:
    void onTargetItemChanged(TargetItem *targetItem);
    void onTraceChanged(Trace *trace);
    void rebuildNode();
    // The band width in pixels for a scale of `scale` pixels per millimetre.
    float bandWidth(float scale) const;

    int m_validPointCount = 0;
    // Gathered points in millimetres: keeps its largest size, the first m_validPointCount count.
    QVector<QPointF> m_points;
    // Style, width or colour changed: the next paint starts a new node.
    bool m_rebuildNode = false;
};
