#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <QSGGeometry>
#include <QSGRenderNode>

#include <memory>

class QPainter;
class QQuickWindow;

// One chunk of a trace's drawing for Qt Quick's software scene graph, which leaves geometry
// nodes undrawn: the vertices that the trace item builds for one of OpenGL's geometry nodes,
// painted with the renderer's painter. Triangles and triangle strips are filled, a line strip is
// drawn as a line one pixel wide, without antialiasing, as OpenGL draws them. The shape is made
// again only when the vertices changed, and the renderer repaints only the chunk's bounds, so
// that a growing trace costs the drawing of its last chunk and of what lies under it.
class TracePainterNode : public QSGRenderNode
{
public:
    TracePainterNode(QQuickWindow *window, const QColor &color);
    ~TracePainterNode() override;

    // The chunk's vertices, with their drawing mode.
    QSGGeometry *geometry() const { return m_geometry.get(); }
    // Takes the geometry, replacing the chunk's.
    void setGeometry(QSGGeometry *geometry);
    // The vertices were written: the shape and the bounds follow them.
    void geometryChanged();

    // Paints the chunk with `painter`, whose transformation maps item coordinates.
    void paint(QPainter *painter);

    void render(const RenderState *state) override;
    StateFlags changedStates() const override;
    RenderingFlags flags() const override;
    // The bounds of what is painted, in item coordinates.
    QRectF rect() const override { return m_rect; }

private:
    void makeShape();

    QQuickWindow *m_window;
    QColor m_color;
    std::unique_ptr<QSGGeometry> m_geometry;
    QPainterPath m_fill;
    QPolygonF m_line;
    QRectF m_rect;
    bool m_stale = true;
};
