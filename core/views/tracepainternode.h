#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <QSGGeometry>
#include <QSGRenderNode>

#include <memory>
#include <vector>

class QPainter;
class QQuickWindow;

// A trace's drawing for Qt Quick's software scene graph, which leaves geometry nodes undrawn:
// the vertex chunks that the trace item builds for OpenGL's geometry nodes, painted with the
// renderer's painter. Triangles and triangle strips are filled, a line strip is drawn as a line
// one pixel wide, without antialiasing, as OpenGL draws them. Each chunk keeps its drawing mode
// in its geometry; the shape painted from it is made again only when the chunk changed.
class TracePainterNode : public QSGRenderNode
{
public:
    TracePainterNode(QQuickWindow *window, const QColor &color);
    ~TracePainterNode() override;

    int chunkCount() const { return int(m_chunks.size()); }
    QSGGeometry *geometry(int chunk) const { return m_chunks[size_t(chunk)].geometry.get(); }
    // Takes the geometry, replacing the chunk's.
    void setGeometry(int chunk, QSGGeometry *geometry);
    // Adds empty chunks at the end, or removes chunks from the end.
    void resize(int chunks);
    // The chunk's vertices were written: its shape and the node's bounds follow them.
    void chunkChanged(int chunk);

    // Paints the chunks with `painter`, whose transformation maps item coordinates.
    void paint(QPainter *painter);

    void render(const RenderState *state) override;
    StateFlags changedStates() const override;
    RenderingFlags flags() const override;
    // The bounds of everything painted, in item coordinates: the software renderer repaints
    // only this much of the window when the trace changes.
    QRectF rect() const override { return m_rect; }

private:
    struct Chunk
    {
        std::unique_ptr<QSGGeometry> geometry;
        QPainterPath fill;
        QPolygonF line;
        QRectF bounds;
        bool stale = true;
    };

    void makeShape(Chunk &chunk);
    void updateRect();

    QQuickWindow *m_window;
    QColor m_color;
    std::vector<Chunk> m_chunks;
    QRectF m_rect;
};
