// Trace drawing as the range view does it: a target item with the trace selection's segments
// drawn by a repeater of trace items, and a trace item over a whole trace. Figures:
// - a frame of a live trace that grows by one sample per frame, at 1,000, 10,000 and 65,000
//   samples, drawn by one trace item over the whole trace and through the trace selection;
// - selecting a shot and drawing it on a trace of 65,000 samples (100 samples/s, shown at the
//   default display rate of 200/s), stepping through its shots, and the first selection;
// - a replay frame, a zoom frame and the strip builder on its own.
// A frame is the scene graph's work before drawing: polishing the items and building their
// geometry (QQuickRenderControl's polishItems and sync). With OpenGL (under an X server, e.g.
// xvfb-run -a -s "-screen 0 1920x1080x24" env QT_QPA_PLATFORM=xcb ./bench.sh traces) the
// frames go through a real render control and the shot selection is also timed with rendering;
// without it (the offscreen platform) the benchmark builds the geometry of the trace items that
// the scene graph would sync itself.

#include "benchutil.h"

#include "../tests/keepgldriver.h"

#include "records/session.h"
#include "records/trace.h"
#include "targets/targetdescriptor.h"
#include "views/stripbuilder.h"
#include "views/targetitem.h"
#include "views/traceitem.h"
#include "views/traceselection.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickRenderControl>
#include <QQuickWindow>
#include <QSGNode>
#include <QSet>
#include <QTextStream>

#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int sampleRate = 100;

// A trace item that builds its geometry by hand when there is no OpenGL for a render control to
// sync: after its polish, or after a change that repaints it without one. The items to build
// are listed as the scene graph lists its dirty items, so that a frame costs what it would.
class BenchTrace : public TraceItem
{
public:
    explicit BenchTrace(QQuickItem *parent = nullptr)
        : TraceItem(parent)
    {
        auto repaint = [this] { dirty().insert(this); };
        connect(this, &TraceItem::styleChanged, repaint);
        connect(this, &TraceItem::penWidthChanged, repaint);
        connect(this, &TraceItem::colorChanged, repaint);
        connect(this, &TraceItem::targetItemChanged, repaint);
        dirty().insert(this);
    }
    ~BenchTrace() override
    {
        dirty().remove(this);
        delete m_node;
    }
    static QSet<BenchTrace *> &dirty()
    {
        static QSet<BenchTrace *> items;
        return items;
    }
    void paintByHand() { m_node = updatePaintNode(m_node, nullptr); }

protected:
    void updatePolish() override
    {
        TraceItem::updatePolish();
        dirty().insert(this);
    }

private:
    QSGNode *m_node = nullptr;
};

const char sceneQml[] = R"(
import QtQuick 2.12
import VelkoBench 1.0

Item {
    width: 1080; height: 1080
    Target {
        id: target
        objectName: "target"
        anchors.fill: parent
        descriptor: face
        // A live trace drawn whole by one item.
        Trace {
            anchors.fill: parent
            trace: wholeTrace
            style: Trace.Line
            penWidth: 1
            color: "lime"
            firstIndex: 0
            lastIndex: 65535
        }
        // The selection's segments, as the range view draws them.
        Repeater {
            model: selection.traces
            Trace {
                anchors.fill: parent
                targetItem: target
                trace: model.trace
                style: model.style
                penWidth: model.penWidth
                color: model.color
                firstIndex: model.firstIndex
                lastIndex: model.lastIndex
            }
        }
    }
}
)";

// A wandering aim around the centre.
Trace::Sample aimAt(int i)
{
    const double t = i / double(sampleRate);
    return Trace::Sample(float(40 * std::sin(t * 0.7) + 5 * std::sin(t * 9)),
                         float(30 * std::cos(t * 0.5) + 4 * std::cos(t * 11)), 0.0f);
}

void appendSamples(Trace *trace, int count)
{
    const int from = trace->count();
    for (int i = from; i < from + count; ++i)
        trace->appendSample(-1, aimAt(i));
}

// The scene and the way its frames are made.
class Scene
{
public:
    Scene(TargetDescriptor *face, TraceSelection *selection)
    {
        qmlRegisterType<TargetItem>("VelkoBench", 1, 0, "Target");
        qmlRegisterType<BenchTrace>("VelkoBench", 1, 0, "Trace");
        qmlRegisterAnonymousType<TraceSelectionItem>("VelkoBench", 1);
        qmlRegisterAnonymousType<Trace>("VelkoBench", 1);
        qmlRegisterUncreatableType<QQmlObjectListModelBase>("VelkoBench", 1, 0,
                                                            "ObjectListModelBase", QString());
        m_engine.rootContext()->setContextProperty(QStringLiteral("face"), face);
        m_engine.rootContext()->setContextProperty(QStringLiteral("selection"), selection);
        setWholeTrace(nullptr);

        m_context.setFormat(QSurfaceFormat::defaultFormat());
        if (m_context.create()) {
            m_surface.setFormat(m_context.format());
            m_surface.create();
            m_gl = m_context.makeCurrent(&m_surface);
            // What the driver keeps for the process stays reachable for the leak checker.
            keepGlDriverLoaded();
        }
        // The window takes the items' polish requests, with or without OpenGL.
        m_window = std::make_unique<QQuickWindow>(&m_control);
        m_window->setGeometry(0, 0, 1080, 1080);
        if (m_gl) {
            m_control.initialize(&m_context);
            m_fbo = std::make_unique<QOpenGLFramebufferObject>(
                QSize(1080, 1080), QOpenGLFramebufferObject::CombinedDepthStencil);
            m_window->setRenderTarget(m_fbo.get());
        }

        QQmlComponent component(&m_engine);
        component.setData(sceneQml, QUrl());
        m_root.reset(qobject_cast<QQuickItem *>(component.create()));
        if (!m_root)
            qFatal("%s", qPrintable(component.errorString()));
        m_root->setParentItem(m_window->contentItem());
        m_target = m_root->findChild<TargetItem *>("target");
    }

    ~Scene()
    {
        // Items and nodes go before the render control's scene graph, which lets go of what it
        // still holds (the nodes, the painted items' textures) only when invalidated.
        m_root.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (m_gl) {
            m_context.makeCurrent(&m_surface);
            m_control.invalidate();
        }
    }

    bool hasOpenGL() const { return m_gl; }
    TargetItem *target() const { return m_target; }
    void setWholeTrace(Trace *trace)
    {
        m_engine.rootContext()->setContextProperty(QStringLiteral("wholeTrace"), trace);
    }

    // What the event loop and the scene graph do before a frame is drawn: deferred deletions
    // (delegates the repeater let go), polish, and the items' geometry.
    void frame()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_control.polishItems();
        if (m_gl) {
            m_control.sync();
            BenchTrace::dirty().clear();
            return;
        }
        const QPointF scale = m_target->targetScale();
        const QPointF offset = m_target->targetOffset();
        if (scale != m_scale || offset != m_offset) {
            // A new mapping repaints every trace item: the repeater's delegates are the
            // target's child items, not its child objects.
            for (QQuickItem *child : m_target->childItems()) {
                if (auto *item = dynamic_cast<BenchTrace *>(child))
                    BenchTrace::dirty().insert(item);
            }
        }
        m_scale = scale;
        m_offset = offset;
        const QSet<BenchTrace *> items = BenchTrace::dirty();
        BenchTrace::dirty().clear();
        for (BenchTrace *item : items)
            item->paintByHand();
    }

    // A frame drawn to the end, as far as the GL driver goes.
    void renderedFrame()
    {
        frame();
        if (m_gl) {
            m_control.render();
            m_context.functions()->glFinish();
        }
    }

private:
    QQmlEngine m_engine;
    QOpenGLContext m_context;
    QOffscreenSurface m_surface;
    bool m_gl = false;
    QQuickRenderControl m_control;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<QOpenGLFramebufferObject> m_fbo;
    std::unique_ptr<QQuickItem> m_root;
    TargetItem *m_target = nullptr;
    QPointF m_scale;
    QPointF m_offset;
};

struct Recording
{
    Session session{nullptr};
    TargetDescriptor *face = nullptr;

    Recording()
    {
        session.set_sampleRate(sampleRate);
        face = new TargetDescriptor(&session);
        face->set_world(QRectF(-100, -100, 200, 200));
        face->set_defaultTraceThickness(1.0);
        session.set_targetDescriptor(face);
    }
};

QString ms(double ns)
{
    return QString::number(ns / 1e6, 'f', 3) + QStringLiteral(" ms");
}

void report(const QString &what, const QString &value)
{
    QTextStream(stdout) << what << ": " << value << Qt::endl;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const std::vector<int> sizes =
        benchSize(std::vector<int>{1000, 10000, 65000}, std::vector<int>{100, 500, 3000});
    const int longest = sizes.back();
    const int runs = benchSize(15, 1);
    const int liveRounds = benchSize(3, 1);
    const int liveFrames = benchSize(101, 3);

    Recording recording;
    TraceSelection selection;
    Scene scene(recording.face, &selection);
    report(QStringLiteral("frames made by"),
           scene.hasOpenGL()
               ? QStringLiteral("a render control on OpenGL (%1)")
                     .arg(QString::fromLatin1(reinterpret_cast<const char *>(
                         QOpenGLContext::currentContext()->functions()->glGetString(GL_RENDERER))))
               : QStringLiteral("a render control's polish and the trace items' "
                                "geometry built by hand (no OpenGL)"));

    // A live trace: one sample more per frame. The three lengths take turns in rounds, so that a
    // change of the machine's load falls on all of them alike.
    for (bool throughSelection : {false, true}) {
        const QString how = throughSelection ? QStringLiteral("through the selection")
                                             : QStringLiteral("one item over the whole trace");
        auto show = [&](Trace *trace) {
            if (throughSelection)
                selection.set_selection(trace);
            else
                scene.setWholeTrace(trace);
            scene.frame();
        };
        std::vector<Trace *> traces;
        for (int size : sizes) {
            traces.push_back(recording.session.appendSegment(1000));
            appendSamples(traces.back(), size - liveRounds * liveFrames / 2);
        }
        std::vector<std::vector<double>> times(sizes.size());
        for (int round = 0; round < liveRounds; ++round) {
            for (size_t s = 0; s < sizes.size(); ++s) {
                show(traces[s]);
                for (int frame = 0; frame < liveFrames; ++frame) {
                    QElapsedTimer timer;
                    timer.start();
                    appendSamples(traces[s], 1);
                    if (throughSelection)
                        selection.updateSelection(); // what its 0 ms timer would do
                    scene.frame();
                    times[s].push_back(double(timer.nsecsElapsed()));
                }
            }
        }
        std::vector<double> figures;
        for (size_t s = 0; s < sizes.size(); ++s) {
            figures.push_back(median(times[s]));
            report(QStringLiteral("live trace frame, %1, %2 samples, median of %3 frames")
                       .arg(how)
                       .arg(sizes[s])
                       .arg(times[s].size()),
                   ms(figures.back()));
        }
        report(QStringLiteral("live trace frame, %1, %2 / %3 samples")
                   .arg(how)
                   .arg(sizes.back())
                   .arg(sizes.front()),
               QString::number(figures.back() / figures.front(), 'f', 2));
        show(nullptr);
        for (Trace *trace : traces)
            recording.session.segmentList()->remove(trace);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The longest trace with a shot every 30 s.
    Trace *trace = recording.session.appendSegment(1000);
    appendSamples(trace, longest);
    std::vector<Shot *> shots;
    for (int offset = 1500; offset < longest; offset += 3000)
        shots.push_back(trace->appendShot(0, offset, false, std::nan("")));
    trace->displayPoints(); // filtered once, as when the trace was recorded

    // The first selection of a shot: every segment item and trace item is new.
    std::vector<double> firstTimes;
    for (int run = 0; run < runs; ++run) {
        selection.set_selection(nullptr);
        scene.frame();
        QElapsedTimer timer;
        timer.start();
        selection.set_selection(shots.back());
        scene.frame();
        firstTimes.push_back(double(timer.nsecsElapsed()));
    }
    const double firstNs = median(firstTimes);
    const int items = selection.traceList()->count();

    // Stepping through the shots, forth and back, as the user does in the shot list.
    std::vector<Shot *> steps(shots.begin(), shots.end());
    steps.insert(steps.end(), shots.rbegin() + 1, shots.rend());
    size_t step = 0;
    auto selectNext = [&] {
        selection.set_selection(steps[step]);
        step = (step + 1) % steps.size();
    };
    selectNext();
    scene.frame();
    const double stepNs = medianNs(int(steps.size()), [&] {
        selectNext();
        scene.frame();
    });
    // With rendering, against a rendered frame in which nothing changed: the rasteriser's share.
    double stepRenderedNs = 0;
    double unchangedRenderedNs = 0;
    if (scene.hasOpenGL()) {
        scene.renderedFrame();
        stepRenderedNs = medianNs(int(steps.size()), [&] {
            selectNext();
            scene.renderedFrame();
        });
        unchangedRenderedNs = medianNs(runs, [&] { scene.renderedFrame(); });
    }

    // A replay frame: the position moves by a 600th of the range.
    selection.set_selection(shots.back());
    scene.frame();
    const int first = selection.startPosition();
    const int span = selection.endPosition() - first;
    int replayStep = 0;
    const double replayNs = medianNs(runs, [&] {
        replayStep = (replayStep + 1) % 600;
        selection.set_position(first + (span * replayStep) / 600);
        scene.frame();
    });
    selection.stopReplay();
    scene.frame();

    // Zoom: the whole trace built again with a new mapping.
    double zoom = 1.0;
    const double zoomNs = medianNs(runs, [&] {
        zoom = zoom >= 8 ? 1.0 : zoom * 1.2;
        scene.target()->set_zoomLevel(zoom);
        scene.frame();
    });

    // The strip builder on its own, over all display samples.
    const QVector<QPointF> &display = trace->displayPoints();
    QVector<QPointF> strip;
    QPointF carryStart;
    QPointF carryEnd;
    const double solveNs = medianNs(runs, [&] {
        solve(display, strip, display.size(), 100, 100, 5.4, 5.4, 3, 0, carryStart, carryEnd);
    });

    const QString size = QStringLiteral("%1 samples, %2 shots, %3 segment items")
                             .arg(longest)
                             .arg(shots.size())
                             .arg(items);
    report(QStringLiteral("select a shot and draw it, stepping through the shots, %1, median of "
                          "%2 steps")
               .arg(size)
               .arg(steps.size()),
           ms(stepNs));
    if (scene.hasOpenGL())
        report(QStringLiteral("select a shot and draw it, with rendering, %1, median of %2 steps")
                   .arg(size)
                   .arg(steps.size()),
               ms(stepRenderedNs));
    if (scene.hasOpenGL())
        report(QStringLiteral("a frame with nothing changed, with rendering, %1, median of %2 runs")
                   .arg(size)
                   .arg(runs),
               ms(unchangedRenderedNs));
    report(QStringLiteral("select a shot and draw it, first selection, %1, median of %2 runs")
               .arg(size)
               .arg(runs),
           ms(firstNs));
    report(QStringLiteral("replay frame, %1, median of %2 frames").arg(size).arg(runs),
           ms(replayNs));
    report(QStringLiteral("zoom frame, %1, median of %2 frames").arg(size).arg(runs), ms(zoomNs));
    report(QStringLiteral("strip builder alone, %1 display points, median of %2 runs")
               .arg(display.size())
               .arg(runs),
           ms(solveNs));
    return 0;
}
