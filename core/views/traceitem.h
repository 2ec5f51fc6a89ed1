#pragma once

#include "property.h"
#include "records/trace.h"
#include "views/stripbuilder.h"
#include "views/targetitem.h"

#include <QColor>
#include <QPointF>
#include <QQuickItem>
#include <QVector>

// Draws one stretch of an aiming trace over a target item, in the scene graph: the samples from
// firstIndex to lastIndex (raw sample indices, inclusive), mapped through the target item's
// targetScale and targetOffset, as diamonds, a band of penWidth millimetres or a thin line.
//
// A trace that only gains points at the end (a live trace, a replay running forward) has its
// geometry extended: the vertices of the points already drawn stay, and only the new points are
// built, from where the strip builder stopped. A new mapping, style, pen width or colour, or a
// range that starts elsewhere or shrinks, builds it again. A long trace's geometry is cut into
// chunks of a few thousand vertices (the first chunk is the item's node, the others its
// children) so that extending it rewrites the last chunk only.
//
// The software scene graph draws no geometry nodes: in a window that draws with it, the same
// vertices, in smaller chunks, go to painter nodes (TracePainterNode) under a node that draws
// nothing, which paint their triangles and lines themselves.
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
    // Where the gathered points come from; points gathered from the same source and start stay
    // valid while the source only grows.
    struct Source
    {
        const Trace *trace = nullptr;
        bool resampled = false;
        quint32 generation = 0;
        int sampleRate = 0;
        int resampleRate = 0;
        qint64 first = -1;
        bool operator==(const Source &other) const;
    };
    // The mapping and look the geometry was built with.
    struct Build
    {
        float offsetX = 0.0f;
        float offsetY = 0.0f;
        float scaleX = 0.0f;
        float scaleY = 0.0f;
        float width = 0.0f;
        bool operator==(const Build &other) const;
    };

    void onTargetItemChanged(TargetItem *targetItem);
    void onTraceChanged(Trace *trace);
    void followEnd();
    void rebuildNode();
    // The band width in pixels for a scale of `scale` pixels per millimetre.
    float bandWidth(float scale) const;

    int m_validPointCount = 0;
    // Gathered points in millimetres: keeps its largest size, the first m_validPointCount count.
    QVector<QPointF> m_points;
    Source m_source;
    // The range asks for more points than the trace had: new samples may add to it.
    bool m_reachesEnd = true;
    QMetaObject::Connection m_followsEnd;
    // The gathered points are not those drawn plus new ones at the end: build afresh.
    bool m_restart = true;
    // Style, width or colour changed: the next paint starts a new node.
    bool m_rebuildNode = false;
    // The node holds the software renderer's painter nodes, not OpenGL's geometry nodes.
    bool m_painterNode = false;

    // What the node holds: vertices of the first m_builtPointCount points, built with m_build.
    Build m_build;
    int m_builtPointCount = 0;
    int m_vertexCount = 0;
    // The band's builder, kept where it stopped so that the band can be extended.
    StripBuilder m_strip;
};
