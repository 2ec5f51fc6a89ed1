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
    , m_geometry(std::make_unique<QSGGeometry>(QSGGeometry::defaultAttributes_Point2D(), 0))
{}

TracePainterNode::~TracePainterNode() = default;

void TracePainterNode::setGeometry(QSGGeometry *geometry)
{
    m_geometry.reset(geometry);
    m_stale = true;
}

void TracePainterNode::geometryChanged()
{
    m_stale = true;
    const QSGGeometry::Point2D *v = m_geometry->vertexDataAsPoint2D();
    const int count = m_geometry->vertexCount();
    if (count == 0) {
        m_rect = QRectF();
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
        m_rect = QRectF(QPointF(double(left), double(top)), QPointF(double(right), double(bottom)))
                     .adjusted(-1, -1, 1, 1);
    }
    markDirty(QSGNode::DirtyMaterial);
}

void TracePainterNode::makeShape()
{
    m_stale = false;
    m_fill = QPainterPath();
    m_line.clear();
    const QSGGeometry::Point2D *v = m_geometry->vertexDataAsPoint2D();
    const int count = m_geometry->vertexCount();
    switch (m_geometry->drawingMode()) {
    case QSGGeometry::DrawTriangles:
        m_fill.setFillRule(Qt::WindingFill);
        for (int i = 0; i + 2 < count; i += 3)
            addTriangle(m_fill, pointOf(v[i]), pointOf(v[i + 1]), pointOf(v[i + 2]));
        break;
    case QSGGeometry::DrawTriangleStrip:
        m_fill.setFillRule(Qt::WindingFill);
        for (int i = 0; i + 2 < count; ++i)
            addTriangle(m_fill, pointOf(v[i]), pointOf(v[i + 1]), pointOf(v[i + 2]));
        break;
    case QSGGeometry::DrawLineStrip:
        m_line.reserve(count);
        for (int i = 0; i < count; ++i)
            m_line.append(pointOf(v[i]));
        break;
    default:
        break;
    }
}

void TracePainterNode::paint(QPainter *painter)
{
    if (m_stale)
        makeShape();
    // Aliased, as the scene graph's OpenGL path draws its geometry.
    painter->setRenderHint(QPainter::Antialiasing, false);
    if (!m_fill.isEmpty())
        painter->fillPath(m_fill, m_color);
    if (m_line.size() > 1) {
        QPen pen(m_color, 1);
        pen.setCosmetic(true);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawPolyline(m_line);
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
    // The region to repaint (within the clip of the items above), in window coordinates. A chunk
    // wholly outside the clip gets an empty one, and must not paint at all.
    const QRegion *clip = state->clipRegion();
    if (clip && clip->isEmpty())
        return;
    painter->save();
    // Before the item's transformation.
    if (clip)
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
