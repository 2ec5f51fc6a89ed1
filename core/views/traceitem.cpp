#include "views/traceitem.h"

#include "appservices.h"
#include "records/session.h"
#include "views/stripbuilder.h"
#include "views/tracepainternode.h"

#include <QQuickWindow>
#include <QSGFlatColorMaterial>
#include <QSGGeometryNode>
#include <QSGRendererInterface>
#include <QSGTransformNode>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>

namespace {

// The style's line width in pixels; without an application (tools, tests) the thinnest line the
// style ever gives.
int styleLineWidth()
{
    int lineWidth = 1;
    if (QObject *style = AppServices::style()) {
        bool ok = false;
        const int value = style->property("lineWidth").toInt(&ok);
        if (ok)
            lineWidth = value;
    }
    return std::max(1, lineWidth);
}

// A raw sample index as an index into the display samples. Without both rates the trace keeps
// its display samples at the raw rate, so the index stays as it is instead of dividing by zero.
qint64 displayIndex(qint64 raw, int sampleRate, int resampleRate)
{
    if (sampleRate <= 0 || resampleRate <= 0)
        return raw;
    return raw * resampleRate / sampleRate;
}

// New vertices of the strip builder, reused from frame to frame. Its content only lives from the
// builder to the copy into the node, so one buffer serves every trace item of the (single)
// scene-graph thread instead of one per item: a long trace has a hundred items.
QVector<QPointF> &stripBuffer()
{
    thread_local QVector<QPointF> strip;
    return strip;
}

// A node holds at most this many vertices; a longer geometry continues in child nodes, each
// repeating the last vertices of the one before so that the drawing joins up (two for a
// triangle strip, one for a line strip, none for separate triangles).
struct Chunking
{
    int capacity;
    int overlap;
    int stride() const { return capacity - overlap; }
    int chunkCount(int vertices) const
    {
        if (vertices <= capacity)
            return 1;
        return 1 + (vertices - capacity + stride() - 1) / stride();
    }
};

// The software renderer repaints a changed chunk's bounds and everything under them: there the
// chunks are small, so that a growing trace repaints little more than its newest part.
Chunking chunkingFor(unsigned int mode, bool painted)
{
    const int capacity = painted ? 512 : 8192;
    switch (mode) {
    case QSGGeometry::DrawTriangleStrip:
        return {capacity, 2};
    case QSGGeometry::DrawTriangles:
        return {capacity - 2, 0}; // whole diamonds
    default:
        return {capacity, 1};
    }
}

QSGGeometryNode *newChunk(int vertexCount, unsigned int mode, const QColor &color)
{
    auto *node = new QSGGeometryNode;
    auto *geometry = new QSGGeometry(QSGGeometry::defaultAttributes_Point2D(), vertexCount, 0,
                                     QSGGeometry::UnsignedShortType);
    geometry->setDrawingMode(mode);
    node->setGeometry(geometry);
    auto *material = new QSGFlatColorMaterial;
    material->setColor(color);
    node->setMaterial(material);
    node->setFlags(QSGNode::OwnsGeometry | QSGNode::OwnsMaterial);
    return node;
}

// The chunks as OpenGL draws them: geometry nodes, the first the item's node and the others its
// children. Offers what writeChunks needs, as PainterChunks does for the software renderer.
class GeometryNodeChunks
{
public:
    GeometryNodeChunks(QSGGeometryNode *root, unsigned int mode, const QColor &color)
        : m_root(root)
        , m_mode(mode)
        , m_color(color)
    {
        m_nodes.append(root);
        for (QSGNode *child = root->firstChild(); child; child = child->nextSibling())
            m_nodes.append(static_cast<QSGGeometryNode *>(child));
    }
    int chunkCount() const { return m_nodes.size(); }
    QSGGeometry *geometry(int chunk) const { return m_nodes.at(chunk)->geometry(); }
    void setGeometry(int chunk, QSGGeometry *geometry) { m_nodes.at(chunk)->setGeometry(geometry); }
    // The root stays: a drawing has one chunk at least.
    void resize(int chunks)
    {
        chunks = std::max(1, chunks);
        while (m_nodes.size() > chunks) {
            QSGNode *last = m_nodes.last();
            m_nodes.removeLast();
            m_root->removeChildNode(last);
            delete last;
        }
        while (m_nodes.size() < chunks) {
            QSGGeometryNode *node = newChunk(0, m_mode, m_color);
            m_root->appendChildNode(node);
            m_nodes.append(node);
        }
    }
    void chunkChanged(int chunk) { m_nodes.at(chunk)->markDirty(QSGNode::DirtyGeometry); }

private:
    QSGGeometryNode *m_root;
    unsigned int m_mode;
    QColor m_color;
    QVarLengthArray<QSGGeometryNode *, 16> m_nodes;
};

// The chunks as the software renderer draws them: painter nodes, the children of a node that
// draws nothing itself.
class PainterChunks
{
public:
    PainterChunks(QSGNode *root, QQuickWindow *window, const QColor &color)
        : m_root(root)
        , m_window(window)
        , m_color(color)
    {
        for (QSGNode *child = root->firstChild(); child; child = child->nextSibling())
            m_nodes.append(static_cast<TracePainterNode *>(child));
    }
    int chunkCount() const { return m_nodes.size(); }
    QSGGeometry *geometry(int chunk) const { return m_nodes.at(chunk)->geometry(); }
    void setGeometry(int chunk, QSGGeometry *geometry) { m_nodes.at(chunk)->setGeometry(geometry); }
    void resize(int chunks)
    {
        while (m_nodes.size() > chunks) {
            QSGNode *last = m_nodes.last();
            m_nodes.removeLast();
            m_root->removeChildNode(last);
            delete last;
        }
        while (m_nodes.size() < chunks) {
            auto *node = new TracePainterNode(m_window, m_color);
            m_root->appendChildNode(node);
            m_nodes.append(node);
        }
    }
    void chunkChanged(int chunk) { m_nodes.at(chunk)->geometryChanged(); }

private:
    QSGNode *m_root;
    QQuickWindow *m_window;
    QColor m_color;
    QVarLengthArray<TracePainterNode *, 64> m_nodes;
};

// Brings the chunks to `newCount` vertices, of which those before `firstChanged` are the ones
// they already hold and the others come from vertexAt(i). Chunks whose vertices all stay are
// left alone. One code for both renderers, so that they draw the same shapes.
template <typename Chunks, typename VertexAt>
void writeChunks(Chunks &chunks, const Chunking &chunking, unsigned int mode, int firstChanged,
                 int newCount, VertexAt vertexAt)
{
    const int count = chunking.chunkCount(newCount);
    chunks.resize(count);

    for (int k = 0; k < count; ++k) {
        QSGGeometry *geometry = chunks.geometry(k);
        const QSGGeometry *previous = k > 0 ? chunks.geometry(k - 1) : nullptr;
        const int start = k * chunking.stride();
        const int length = std::min(start + chunking.capacity, newCount) - start;
        const int held = geometry->vertexCount();
        const int kept = std::max(0, std::min({firstChanged - start, length, held}));
        if (kept == length && held == length)
            continue;

        if (length != held) {
            if (kept > 0) {
                // Reallocating loses the vertices: the ones that stay move to a new geometry.
                auto *grown = new QSGGeometry(QSGGeometry::defaultAttributes_Point2D(), length, 0,
                                              QSGGeometry::UnsignedShortType);
                std::copy_n(geometry->vertexDataAsPoint2D(), kept, grown->vertexDataAsPoint2D());
                chunks.setGeometry(k, grown);
                geometry = grown;
            } else {
                geometry->allocate(length);
            }
        }
        geometry->setDrawingMode(mode);
        QSGGeometry::Point2D *v = geometry->vertexDataAsPoint2D();
        // A chunk that did not hold them yet takes the vertices it repeats from the chunk before
        // (they are all there: a chunk only follows a full one).
        const int repeated = std::min(firstChanged, start + length);
        for (int i = start + kept; i < repeated; ++i) {
            Q_ASSERT(previous && i - (start - chunking.stride()) < previous->vertexCount());
            v[i - start] = previous->vertexDataAsPoint2D()[i - (start - chunking.stride())];
        }
        for (int i = std::max(start + kept, firstChanged); i < start + length; ++i)
            v[i - start] = vertexAt(i);
        chunks.chunkChanged(k);
    }
}

// Writes the vertices into `node`, made when null: painter nodes where the window draws with
// the software renderer (`paintedIn`), else geometry nodes.
template <typename VertexAt>
QSGNode *writeNode(QSGNode *node, QQuickWindow *paintedIn, unsigned int mode, const QColor &color,
                   int firstChanged, int newCount, VertexAt vertexAt)
{
    const Chunking chunking = chunkingFor(mode, paintedIn);
    if (paintedIn) {
        if (!node) {
            // The software renderer gives a node added later the state (the transformation, the
            // clip) recorded for its parent, which it records for transform nodes but not for
            // plain ones: chunks added to a plain node would be painted at the window's origin.
            node = new QSGTransformNode;
            firstChanged = 0;
        }
        PainterChunks chunks(node, paintedIn, color);
        writeChunks(chunks, chunking, mode, firstChanged, newCount, vertexAt);
        return node;
    }
    auto *root = static_cast<QSGGeometryNode *>(node);
    if (!root) {
        root = newChunk(0, mode, color);
        firstChanged = 0;
    }
    GeometryNodeChunks chunks(root, mode, color);
    writeChunks(chunks, chunking, mode, firstChanged, newCount, vertexAt);
    return root;
}

// The window whose software renderer paints the item; null where it draws with OpenGL (or
// before it has a renderer).
QQuickWindow *softwareWindow(const QQuickItem *item)
{
    QQuickWindow *window = item->window();
    QSGRendererInterface *renderer = window ? window->rendererInterface() : nullptr;
    if (renderer && renderer->graphicsApi() == QSGRendererInterface::Software)
        return window;
    return nullptr;
}

QSGGeometry::Point2D point2D(float x, float y)
{
    QSGGeometry::Point2D v;
    v.set(x, y);
    return v;
}

bool usableScale(float scale)
{
    return std::isfinite(scale) && scale != 0.0f;
}

} // namespace

TraceItem::TraceItem(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents, true);

    connect(this, &TraceItem::targetItemChanged, this, &TraceItem::onTargetItemChanged);
    connect(this, &TraceItem::firstIndexChanged, this, &QQuickItem::polish);
    connect(this, &TraceItem::lastIndexChanged, this, &QQuickItem::polish);
    connect(this, &TraceItem::resampledChanged, this, &QQuickItem::polish);
    connect(this, &TraceItem::traceChanged, this, &TraceItem::onTraceChanged);
    connect(this, &TraceItem::styleChanged, this, &TraceItem::rebuildNode);
    connect(this, &TraceItem::penWidthChanged, this, &TraceItem::rebuildNode);
    connect(this, &TraceItem::colorChanged, this, &TraceItem::rebuildNode);
}

TraceItem::~TraceItem() = default;

void TraceItem::onTargetItemChanged(TargetItem *targetItem)
{
    // The setter has already cut the former target item's connections.
    if (targetItem) {
        connect(targetItem, &TargetItem::targetScaleChanged, this, &QQuickItem::update);
        connect(targetItem, &TargetItem::targetOffsetChanged, this, &QQuickItem::update);
    }
    // Drawn with the new mapping, or not at all without one.
    update();
}

void TraceItem::onTraceChanged(Trace *trace)
{
    // Another trace (possibly at the address of a destroyed one) starts the gathering afresh.
    // The setter has cut the former trace's connections.
    m_source = Source();
    m_followsEnd = QMetaObject::Connection();
    m_reachesEnd = true;
    if (trace) {
        connect(trace, &Trace::samplesReset, this, &QQuickItem::polish);
        followEnd();
    }
    polish();
}

// New samples at the end only matter to a range that they reach: the pieces of a long
// selection that lie before the end gather nothing new and are not even told of them (there
// are a hundred of them on a long trace). Any other change of the samples resets them.
void TraceItem::followEnd()
{
    Trace *trace = m_trace.data();
    if (m_reachesEnd && trace && !m_followsEnd)
        m_followsEnd = connect(trace, &Trace::samplesChanged, this, &QQuickItem::polish);
    else if (!m_reachesEnd && m_followsEnd)
        disconnect(m_followsEnd);
}

void TraceItem::rebuildNode()
{
    m_rebuildNode = true;
    update();
}

bool TraceItem::Source::operator==(const Source &other) const
{
    return trace == other.trace && resampled == other.resampled && generation == other.generation &&
           sampleRate == other.sampleRate && resampleRate == other.resampleRate &&
           first == other.first;
}

bool TraceItem::Build::operator==(const Build &other) const
{
    return offsetX == other.offsetX && offsetY == other.offsetY && scaleX == other.scaleX &&
           scaleY == other.scaleY && width == other.width;
}

void TraceItem::updatePolish()
{
    const int previous = m_validPointCount;
    m_validPointCount = 0;
    Trace *trace = m_trace.data();
    if (!trace || m_firstIndex < 0) {
        // Nothing to draw however the samples change.
        m_reachesEnd = false;
        followEnd();
        update();
        return;
    }

    const Session *session = trace->session();
    Source source;
    source.trace = trace;
    source.resampled = m_resampled;
    source.generation = trace->displayGeneration();
    source.sampleRate = session ? session->sampleRate() : 0;
    source.resampleRate = session ? session->resampleRate() : 0;
    const QVector<QPointF> *display = m_resampled ? &trace->displayPoints() : nullptr;
    const QVector<Trace::Sample> &samples = trace->samples();
    qint64 first = m_firstIndex;
    qint64 last = m_lastIndex;
    qint64 available = samples.size();
    if (display) {
        first = displayIndex(first, source.sampleRate, source.resampleRate);
        last = displayIndex(last, source.sampleRate, source.resampleRate);
        available = display->size();
    }
    m_reachesEnd = last >= available;
    followEnd();
    last = std::min(last, available - 1);
    source.first = first;

    if (first >= 0 && last >= first) {
        const int count = int(last - first + 1);
        // Points gathered before from the same source and start are still the same: the source
        // only changes at its end until its generation changes.
        const bool sameStart = source == m_source;
        const int kept = sameStart ? std::min(previous, count) : 0;
        if (!sameStart || count < m_builtPointCount)
            m_restart = true;
        m_source = source;
        if (m_points.size() < count)
            m_points.resize(count);
        if (display)
            std::copy(display->cbegin() + first + kept, display->cbegin() + last + 1,
                      m_points.begin() + kept);
        else
            for (int i = kept; i < count; ++i)
                m_points[i] = samples.at(int(first) + i).point();
        m_validPointCount = count;
    }
    update();
}

float TraceItem::bandWidth(float scale) const
{
    const float width = std::min(scale * m_penWidth, 2.0f * float(styleLineWidth()));
    // Also catches a NaN pen width.
    return width >= 3.0f ? width : 3.0f;
}

QSGNode *TraceItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data)
{
    Q_UNUSED(data)
    QSGNode *node = oldNode;
    auto nothing = [&node, this]() -> QSGNode * {
        delete node;
        m_builtPointCount = 0;
        m_vertexCount = 0;
        m_restart = true;
        return nullptr;
    };

    TargetItem *target = m_targetItem.data();
    if (!target || m_validPointCount == 0)
        return nothing();
    Build build;
    build.scaleX = float(target->targetScale().x());
    build.scaleY = float(target->targetScale().y());
    build.offsetX = float(target->targetOffset().x());
    build.offsetY = float(target->targetOffset().y());
    // A target item without a mapping (no size, an empty world) would pile every point onto
    // the item's corner.
    if (!usableScale(build.scaleX) || !usableScale(build.scaleY) || !std::isfinite(build.offsetX) ||
        !std::isfinite(build.offsetY))
        return nothing();
    QQuickWindow *paintedIn = softwareWindow(this);
    // A node of the other kind (the item moved to a window of another renderer) is of no use.
    if (m_rebuildNode || (node && m_painterNode != bool(paintedIn))) {
        delete node;
        node = nullptr;
        m_rebuildNode = false;
    }
    m_painterNode = bool(paintedIn);
    build.width = bandWidth(build.scaleX);
    if (m_style == Line && m_validPointCount < 2)
        return nothing();

    // Only the points after those drawn need vertices when nothing else changed.
    const bool extend = node && !m_restart && build == m_build;
    if (extend && m_validPointCount == m_builtPointCount)
        return node;
    const int from = extend ? m_builtPointCount : 0;
    const int oldVertexCount = m_vertexCount;
    m_build = build;
    m_restart = false;
    m_builtPointCount = m_validPointCount;

    const float ox = build.offsetX;
    const float oy = build.offsetY;
    const float sx = build.scaleX;
    const float sy = build.scaleY;
    auto mapX = [&](double x) { return (float(x) + ox) * sx; };
    auto mapY = [&](double y) { return (float(y) + oy) * sy; };
    switch (m_style) {
    case Points: {
        const float h = build.width / 2;
        m_vertexCount = 6 * m_validPointCount;
        return writeNode(node, paintedIn, QSGGeometry::DrawTriangles, m_color, 6 * from,
                         m_vertexCount, [&](int i) {
                             const QPointF &p = m_points.at(i / 6);
                             const float x = mapX(p.x());
                             const float y = mapY(p.y());
                             switch (i % 6) {
                             case 0:
                             case 3:
                                 return point2D(x - h, y);
                             case 1:
                                 return point2D(x, y - h);
                             case 4:
                                 return point2D(x, y + h);
                             default:
                                 return point2D(x + h, y);
                             }
                         });
    }
    case Line: {
        if (!extend)
            m_strip.start(ox, oy, sx, sy, int(build.width), 0);
        QVector<QPointF> &strip = stripBuffer();
        strip.clear(); // keeps the capacity
        // Four vertices per segment at most.
        if (strip.capacity() < 4 * (m_validPointCount - from))
            strip.reserve(4 * (m_validPointCount - from));
        int takenBack = 0;
        m_strip.feed(m_points, m_validPointCount, strip, takenBack);
        const int firstChanged = (extend ? oldVertexCount : 0) - takenBack;
        m_vertexCount = m_strip.vertexCount();
        return writeNode(node, paintedIn, QSGGeometry::DrawTriangleStrip, m_color, firstChanged,
                         m_vertexCount, [&](int i) {
                             const QPointF &p = strip.at(i - firstChanged);
                             return point2D(float(p.x()), float(p.y()));
                         });
    }
    case ThickLine:
        m_vertexCount = m_validPointCount;
        return writeNode(node, paintedIn, QSGGeometry::DrawLineStrip, m_color, from,
                         m_vertexCount, [&](int i) {
                             const QPointF &p = m_points.at(i);
                             return point2D(mapX(p.x()), mapY(p.y()));
                         });
    }
    m_vertexCount = 0;
    return writeNode(node, paintedIn, QSGGeometry::DrawLineStrip, m_color, 0, 0,
                     [](int) { return point2D(0, 0); });
}

#include "moc_traceitem.cpp"
