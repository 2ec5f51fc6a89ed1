// Time to rebuild the selection of one shot on a trace of 65,000 samples (100 samples/s, shown
// at the default display rate of 200/s) and to draw it as the range view does: one band per
// segment item, each gathered and built into scene-graph geometry. Median of several runs.

#include "benchutil.h"

#include "records/session.h"
#include "records/trace.h"
#include "targets/targetdescriptor.h"
#include "views/stripbuilder.h"
#include "views/targetitem.h"
#include "views/traceitem.h"
#include "views/traceselection.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSGGeometryNode>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// Runs the two scene hooks of a trace item as the scene graph would before a frame.
class DrawnTraceItem : public TraceItem
{
public:
    using TraceItem::TraceItem;
    ~DrawnTraceItem() override { delete m_node; }
    // A frame after the points changed: gather, then build.
    int draw()
    {
        updatePolish();
        return repaint();
    }
    // A frame after only the mapping changed.
    int repaint()
    {
        m_node = static_cast<QSGGeometryNode *>(updatePaintNode(m_node, nullptr));
        return m_node ? m_node->geometry()->vertexCount() : 0;
    }

private:
    QSGGeometryNode *m_node = nullptr;
};

class PolishedTargetItem : public TargetItem
{
public:
    using TargetItem::TargetItem;
    void flush() { updatePolish(); }
};

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    constexpr int samples = 65000;
    constexpr int runs = 15;

    Session session(nullptr);
    session.set_sampleRate(100);
    auto *face = new TargetDescriptor(&session);
    face->set_world(QRectF(-100, -100, 200, 200));
    face->set_defaultTraceThickness(1.0);
    session.set_targetDescriptor(face);
    Trace *trace = session.appendSegment(1000);
    // A wandering aim around the centre.
    for (int i = 0; i < samples; ++i) {
        const double t = i / 100.0;
        trace->appendSample(-1, Trace::Sample(float(40 * std::sin(t * 0.7) + 5 * std::sin(t * 9)),
                                              float(30 * std::cos(t * 0.5) + 4 * std::cos(t * 11)),
                                              0.0f));
    }
    Shot *shot = trace->appendShot(0, samples - 200, false, std::nan(""));
    trace->displayPoints(); // filtered once, as when the trace was recorded

    PolishedTargetItem target;
    target.set_descriptor(face);
    target.setSize(QSizeF(1080, 1080));
    target.flush();

    TraceSelection selection;
    selection.set_selection(shot);
    const int items = selection.traceList()->count();

    // Trace items bound to the segment items, as the page's repeater makes them.
    auto bindAll = [&](std::vector<std::unique_ptr<DrawnTraceItem>> &drawn) {
        drawn.clear();
        for (const QPointer<TraceSelectionItem> &item : selection.traceList()->items()) {
            auto traceItem = std::make_unique<DrawnTraceItem>();
            traceItem->set_targetItem(&target);
            traceItem->set_trace(item->trace());
            traceItem->set_style(item->style());
            traceItem->set_penWidth(float(item->penWidth()));
            traceItem->set_color(item->color());
            traceItem->set_firstIndex(item->firstIndex());
            traceItem->set_lastIndex(item->lastIndex());
            drawn.push_back(std::move(traceItem));
        }
    };
    auto drawAll = [&](std::vector<std::unique_ptr<DrawnTraceItem>> &drawn) {
        long long vertices = 0;
        for (auto &item : drawn)
            vertices += item->draw();
        return vertices;
    };

    // Rebuild alone: segments and marks made afresh (the old ones are deleted, as the event
    // loop would).
    const double rebuildNs = medianNs(runs, [&] {
        selection.updateSelection();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    });

    // Drawing alone: new trace items for the segments gather and build their geometry.
    long long vertices = 0;
    const double drawNs = medianNs(runs, [&] {
        std::vector<std::unique_ptr<DrawnTraceItem>> drawn;
        bindAll(drawn);
        vertices = drawAll(drawn);
    });

    // Both, as when a shot is selected.
    const double rebuildDrawNs = medianNs(runs, [&] {
        selection.updateSelection();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        std::vector<std::unique_ptr<DrawnTraceItem>> drawn;
        bindAll(drawn);
        drawAll(drawn);
    });

    // A replay frame: the position moves by a second; only the items whose end moved gather and
    // draw again (the others keep their geometry).
    std::vector<std::unique_ptr<DrawnTraceItem>> kept;
    bindAll(kept);
    drawAll(kept);
    const int first = selection.startPosition();
    const int span = selection.endPosition() - first;
    int step = 0;
    const double replayNs = medianNs(runs, [&] {
        step = (step + 1) % 600;
        selection.set_position(first + span - (span * step) / 600);
        int index = 0;
        for (const QPointer<TraceSelectionItem> &item : selection.traceList()->items()) {
            DrawnTraceItem *traceItem = kept[size_t(index++)].get();
            if (traceItem->lastIndex() != item->lastIndex()) {
                traceItem->set_lastIndex(item->lastIndex());
                traceItem->draw();
            }
        }
    });

    // Zoom: the whole trace repainted with a new mapping, without gathering.
    selection.set_position(selection.endPosition());
    int index = 0;
    for (const QPointer<TraceSelectionItem> &item : selection.traceList()->items())
        kept[size_t(index++)]->set_lastIndex(item->lastIndex());
    drawAll(kept);
    double zoom = 1.0;
    const double zoomNs = medianNs(runs, [&] {
        zoom = zoom >= 8 ? 1.0 : zoom * 1.2;
        target.set_zoomLevel(zoom);
        target.flush();
        for (auto &item : kept)
            item->repaint();
    });

    // The strip builder on its own, over all display samples.
    const QVector<QPointF> &display = trace->displayPoints();
    QVector<QPointF> strip;
    QPointF carryStart;
    QPointF carryEnd;
    const double solveNs = medianNs(runs, [&] {
        solve(display, strip, display.size(), 100, 100, 5.4, 5.4, 3, 0, carryStart, carryEnd);
    });

    const QString size = QStringLiteral("%1 samples, %2 segment items").arg(samples).arg(items);
    auto figure = [&](const QString &what, double ns) {
        printFigure(QStringLiteral("%1, %2, median of %3 runs").arg(what, size).arg(runs), ns / 1e6,
                    QStringLiteral("ms"));
    };
    figure(QStringLiteral("selection rebuild"), rebuildNs);
    figure(QStringLiteral("selection draw (Line, %1 vertices)").arg(vertices), drawNs);
    figure(QStringLiteral("selection rebuild and draw"), rebuildDrawNs);
    figure(QStringLiteral("replay frame (position moved, changed items drawn)"), replayNs);
    figure(QStringLiteral("zoom repaint (whole trace, no gathering)"), zoomNs);
    printFigure(QStringLiteral("strip builder alone, %1 display points, median of %2 runs")
                    .arg(display.size())
                    .arg(runs),
                solveNs / 1e6, QStringLiteral("ms"));
    return 0;
}
