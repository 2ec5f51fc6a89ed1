#include "views/traceitem.h"

#include "appservices.h"
#include "records/session.h"
#include "views/stripbuilder.h"

#include <QSGFlatColorMaterial>
#include <QSGGeometryNode>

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

// Output of the strip builder, reused from frame to frame. Its content only lives from the
// builder to the copy into the node, so one buffer serves every trace item of the (single)
// scene-graph thread instead of one per item: a long trace has a hundred items.
QVector<QPointF> &stripBuffer()
{
    thread_local QVector<QPointF> strip;
    return strip;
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
    // Gathered again from the new trace, and whenever its samples change under the indices.
    if (trace)
        connect(trace, &Trace::samplesChanged, this, &QQuickItem::polish);
    polish();
}

void TraceItem::rebuildNode()
{
    m_rebuildNode = true;
    update();
}

void TraceItem::updatePolish()
{
    m_validPointCount = 0;
    Trace *trace = m_trace.data();
    if (trace && m_firstIndex >= 0) {
        qint64 first = m_firstIndex;
        qint64 last = m_lastIndex;
        if (m_resampled) {
            const QVector<QPointF> &display = trace->displayPoints();
            const Session *session = trace->session();
            const int sampleRate = session ? session->sampleRate() : 0;
            const int resampleRate = session ? session->resampleRate() : 0;
            first = displayIndex(first, sampleRate, resampleRate);
            last =
                std::min(displayIndex(last, sampleRate, resampleRate), qint64(display.size()) - 1);
            if (first >= 0 && last >= first) {
                m_validPointCount = int(last - first + 1);
                if (m_points.size() < m_validPointCount)
                    m_points.resize(m_validPointCount);
                std::copy(display.cbegin() + first, display.cbegin() + last + 1, m_points.begin());
            }
        } else {
            const QVector<Trace::Sample> &samples = trace->samples();
            last = std::min(last, qint64(samples.size()) - 1);
            if (first >= 0 && last >= first) {
                m_validPointCount = int(last - first + 1);
                if (m_points.size() < m_validPointCount)
                    m_points.resize(m_validPointCount);
                for (int i = 0; i < m_validPointCount; ++i)
                    m_points[i] = samples.at(int(first) + i).point();
            }
        }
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
    auto *node = static_cast<QSGGeometryNode *>(oldNode);
    auto nothing = [&node]() -> QSGNode * {
        delete node;
        return nullptr;
    };

    TargetItem *target = m_targetItem.data();
    if (!target || m_validPointCount == 0)
        return nothing();
    const float sx = float(target->targetScale().x());
    const float sy = float(target->targetScale().y());
    const float ox = float(target->targetOffset().x());
    const float oy = float(target->targetOffset().y());
    // A target item without a mapping (no size, an empty world) would pile every point onto
    // the item's corner.
    if (!usableScale(sx) || !usableScale(sy) || !std::isfinite(ox) || !std::isfinite(oy))
        return nothing();
    if (m_rebuildNode) {
        delete node;
        node = nullptr;
        m_rebuildNode = false;
    }

    const float width = bandWidth(sx);
    int vertexCount = 0;
    unsigned int mode = QSGGeometry::DrawLineStrip;
    QVector<QPointF> &strip = stripBuffer();
    switch (m_style) {
    case Points:
        vertexCount = 6 * m_validPointCount;
        mode = QSGGeometry::DrawTriangles;
        break;
    case Line: {
        if (m_validPointCount < 2)
            return nothing();
        QPointF carryStart;
        QPointF carryEnd;
        solve(m_points, strip, m_validPointCount, ox, oy, sx, sy, int(width), 0, carryStart,
              carryEnd);
        vertexCount = strip.size();
        mode = QSGGeometry::DrawTriangleStrip;
        break;
    }
    case ThickLine:
        vertexCount = m_validPointCount;
        break;
    }

    if (!node) {
        node = new QSGGeometryNode;
        auto *geometry = new QSGGeometry(QSGGeometry::defaultAttributes_Point2D(), vertexCount, 0,
                                         QSGGeometry::UnsignedShortType);
        geometry->setDrawingMode(mode);
        node->setGeometry(geometry);
        auto *material = new QSGFlatColorMaterial;
        material->setColor(m_color);
        node->setMaterial(material);
        node->setFlags(QSGNode::OwnsGeometry | QSGNode::OwnsMaterial);
    } else {
        node->geometry()->setDrawingMode(mode);
        node->geometry()->allocate(vertexCount);
    }

    QSGGeometry::Point2D *v = node->geometry()->vertexDataAsPoint2D();
    auto mapX = [&](double x) { return (float(x) + ox) * sx; };
    auto mapY = [&](double y) { return (float(y) + oy) * sy; };
    switch (m_style) {
    case Points: {
        const float h = width / 2;
        for (int i = 0; i < m_validPointCount; ++i) {
            const float x = mapX(m_points.at(i).x());
            const float y = mapY(m_points.at(i).y());
            v[0].set(x - h, y);
            v[1].set(x, y - h);
            v[2].set(x + h, y);
            v[3].set(x - h, y);
            v[4].set(x, y + h);
            v[5].set(x + h, y);
            v += 6;
        }
        break;
    }
    case Line:
        for (const QPointF &p : qAsConst(strip)) {
            v->set(float(p.x()), float(p.y()));
            ++v;
        }
        break;
    case ThickLine:
        for (int i = 0; i < m_validPointCount; ++i, ++v)
            v->set(mapX(m_points.at(i).x()), mapY(m_points.at(i).y()));
        break;
    }
    node->markDirty(QSGNode::DirtyGeometry);
    return node;
}

#include "moc_traceitem.cpp"
