#include "views/tracepainternode.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <algorithm>

namespace {

QPointF pointOf(const QSGGeometry::Point2D &v)
{
    return QPointF(double(v.x), double(v.y));
}

// Adds the triangle counter-clockwise, so that the triangles of a strip, whichever way each
// turns, add up under the winding rule instead of cancelling where they overlap.
void addTriangle(QPainterPath &path, const QPointF &a, const QPointF &b, const QPointF &c)
{
    const double turn = (b.x() - a.x()) * (c.y() - a.y()) - (b.y() - a.y()) * (c.x() - a.x());
    if (turn == 0.0)
        return; // covers no pixel
    path.moveTo(a);
    path.lineTo(turn > 0 ? b : c);
    path.lineTo(turn > 0 ? c : b);
    path.closeSubpath();
}

} // namespace

TracePainterNode::TracePainterNode(QQuickWindow *window, const QColor &color)
    : m_window(window)
    , m_color(color)
{
}

TracePainterNode::~TracePainterNode() = default;

void TracePainterNode::setGeometry(int chunk, QSGGeometry *geometry)
{
    Chunk &c = m_chunks[size_t(chunk)];
    c.geometry.reset(geometry);
    c.stale = true;
}

void TracePainterNode::resize(int chunks)
{
    const size_t count = size_t(std::max(0, chunks));
    const bool shrinks = count < m_chunks.size();
    while (m_chunks.size() < count) {
        Chunk chunk;
        chunk.geometry = std::make_unique<QSGGeometry>(QSGGeometry::defaultAttributes_Point2D(), 0);
        m_chunks.push_back(std::move(chunk));
    }
    m_chunks.resize(count);
    if (shrinks) {
        updateRect();
        markDirty(QSGNode::DirtyMaterial);
    }
}

void TracePainterNode::chunkChanged(int chunk)
{
    Chunk &c = m_chunks[size_t(chunk)];
    c.stale = true;
    const QSGGeometry *geometry = c.geometry.get();
    const QSGGeometry::Point2D *v = geometry->vertexDataAsPoint2D();
    const int count = geometry->vertexCount();
    if (count == 0) {
        c.bounds = QRectF();
    } else {
        float left = v[0].x;
        float right = v[0].x;
        float top = v[0].y;
        float bottom = v[0].y;
        for (int i = 1; i < count; ++i) {
            left = std::min(left, v[i].x);
            right = std::max(right, v[i].x);
            top = std::min(top, v[i].y);
            bottom = std::max(bottom, v[i].y);
        }
        // A pixel around, for the one-pixel line and the rounding to whole pixels.
        c.bounds = QRectF(QPointF(double(left), double(top)), QPointF(double(right), double(bottom)))
                       .adjusted(-1, -1, 1, 1);
    }
    updateRect();
    markDirty(QSGNode::DirtyMaterial);
}

void TracePainterNode::updateRect()
{
    QRectF rect;
    for (const Chunk &chunk : m_chunks)
        rect |= chunk.bounds;
    m_rect = rect;
}

void TracePainterNode::makeShape(Chunk &chunk)
{
    chunk.stale = false;
    chunk.fill = QPainterPath();
    chunk.line.clear();
    const QSGGeometry *geometry = chunk.geometry.get();
    const QSGGeometry::Point2D *v = geometry->vertexDataAsPoint2D();
    const int count = geometry->vertexCount();
    switch (geometry->drawingMode()) {
    case QSGGeometry::DrawTriangles:
        chunk.fill.setFillRule(Qt::WindingFill);
        for (int i = 0; i + 2 < count; i += 3)
            addTriangle(chunk.fill, pointOf(v[i]), pointOf(v[i + 1]), pointOf(v[i + 2]));
        break;
    case QSGGeometry::DrawTriangleStrip:
        chunk.fill.setFillRule(Qt::WindingFill);
        for (int i = 0; i + 2 < count; ++i)
            addTriangle(chunk.fill, pointOf(v[i]), pointOf(v[i + 1]), pointOf(v[i + 2]));
        break;
    case QSGGeometry::DrawLineStrip:
        chunk.line.reserve(count);
        for (int i = 0; i < count; ++i)
            chunk.line.append(pointOf(v[i]));
        break;
    default:
        break;
    }
}

void TracePainterNode::paint(QPainter *painter)
{
    // Aliased, as the scene graph's OpenGL path draws its geometry.
    painter->setRenderHint(QPainter::Antialiasing, false);
    for (Chunk &chunk : m_chunks) {
        if (chunk.stale)
            makeShape(chunk);
        if (!chunk.fill.isEmpty())
            painter->fillPath(chunk.fill, m_color);
        if (chunk.line.size() > 1) {
            QPen pen(m_color, 1);
            pen.setCosmetic(true);
            painter->setPen(pen);
            painter->setBrush(Qt::NoBrush);
            painter->drawPolyline(chunk.line);
        }
    }
}

void TracePainterNode::render(const RenderState *state)
{
    QSGRendererInterface *renderer = m_window ? m_window->rendererInterface() : nullptr;
    auto *painter = renderer ? static_cast<QPainter *>(renderer->getResource(
                                   m_window, QSGRendererInterface::PainterResource))
                             : nullptr;
    if (!painter)
        return;
    painter->save();
    // The region to repaint (within the clip of the items above), in window coordinates: set
    // before the item's transformation.
    const QRegion *clip = state->clipRegion();
    if (clip && !clip->isEmpty())
        painter->setClipRegion(*clip, Qt::ReplaceClip);
    painter->setTransform(matrix()->toTransform());
    painter->setOpacity(inheritedOpacity());
    paint(painter);
    painter->restore();
}

QSGRenderNode::StateFlags TracePainterNode::changedStates() const
{
    // Only the painter is touched, and it is restored.
    return {};
}

QSGRenderNode::RenderingFlags TracePainterNode::flags() const
{
    return BoundedRectRendering;
}
