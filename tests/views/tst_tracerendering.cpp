#include "testface.h"
#include "testoutput.h"

#include "appdata.h"
#include "keepgldriver.h"
#include "records/recordbuilder.h"
#include "views/targetitem.h"
#include "views/traceitem.h"
#include "views/traceselection.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QTest>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// A page with a target, a trace declared inside it (handed the target by the target itself) and
// the segments of a trace selection drawn by a repeater, as the range view draws them.
const char sceneQml[] = R"(
import QtQuick 2.12
import QtQuick.Window 2.12
import VelkoTest 1.0

Window {
    width: 400; height: 400
    color: "white"
    TraceSelection { objectName: "selection"; id: selection; selection: selectedShot }
    Target {
        id: target
        objectName: "target"
        anchors.fill: parent
        descriptor: face
        Trace {
            objectName: "declared"
            anchors.fill: parent
            trace: markTrace
            style: Trace.Points
            color: "blue"
            firstIndex: 0
            lastIndex: 0
        }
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

// Every face of the catalogue with the selection's trace over it, the trace (150 x 140 mm) in
// full on each.
const char galleryQml[] = R"(
import QtQuick 2.12
import QtQuick.Window 2.12
import VelkoTest 1.0

Window {
    width: 800; height: 800
    color: "#404040"
    TraceSelection { id: selection; selection: selectedShot }
    Grid {
        columns: 4
        Repeater {
            model: faces
            Target {
                id: face
                width: 200; height: 200
                clip: true
                fillColor: "white"
                descriptor: modelData
                // Faces smaller than the trace are shown from further away.
                zoomLevel: Math.min(1, modelData.world.width / 180, modelData.world.height / 180)
                Repeater {
                    model: selection.traces
                    Trace {
                        anchors.fill: parent
                        targetItem: face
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
    }
}
)";

// A target with one trace item over the whole of a trace, as the live trace is drawn.
const char liveQml[] = R"(
import QtQuick 2.12
import QtQuick.Window 2.12
import VelkoTest 1.0

Window {
    width: 400; height: 400
    color: "white"
    Target {
        objectName: "target"
        anchors.fill: parent
        descriptor: face
        Trace {
            anchors.fill: parent
            trace: liveTrace
            style: Trace.Line
            color: "blue"
            firstIndex: 0
            lastIndex: 65535
        }
    }
}
)";

class PaintedTraceItem : public TraceItem
{
public:
    using TraceItem::TraceItem;
    ~PaintedTraceItem() override { delete m_node; }
    QSGGeometryNode *paint()
    {
        updatePolish();
        m_node = static_cast<QSGGeometryNode *>(updatePaintNode(m_node, nullptr));
        return m_node;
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

// The test face fills the 400 x 400 window: target millimetres m land at pixel (m + 100) * 2.
QPoint pixelOf(double x, double y)
{
    return QPoint(int((x + 100) * 2), int((y + 100) * 2));
}

// Pixels of `color` in the 5 x 5 square around `pixel`.
int colourAround(const QImage &image, const QPoint &pixel, const QColor &color)
{
    return testface::countNear(image, QRect(pixel - QPoint(2, 2), QSize(5, 5)), color, 30);
}

// Sample i of the main trace: four rows, one per colour of the selection around the shot at
// 250 (one second of control interval at 100 samples/s).
QPointF samplePoint(int i)
{
    if (i < 150)
        return QPointF(-75 + i, -70);
    if (i < 250)
        return QPointF(-75 + (i - 150) * 1.5, -35);
    if (i < 350)
        return QPointF(-75 + (i - 250) * 1.5, 40);
    return QPointF(-75 + (i - 350) * 3.0, 70);
}

// Sample i of a long live trace: a serpentine over the face, five rows of 1800 samples 40 mm
// apart, each row turning at x = +-90 mm.
QPointF serpentine(int i)
{
    const int row = i / 1800;
    const double along = (i % 1800) * 0.1;
    return QPointF(row % 2 == 0 ? -90 + along : 90 - along, -80 + row * 40);
}

bool showWindow(QQuickWindow *window)
{
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return false;
    keepGlDriverLoaded();
    return true;
}

QString outputPath(const QString &name)
{
    return testOutputPath(name);
}

} // namespace

class TraceRenderingTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AppData> m_app;
    TargetDescriptor *m_face = nullptr;
    std::unique_ptr<Session> m_session;
    Trace *m_trace = nullptr;
    Shot *m_shot = nullptr;
    Trace *m_markTrace = nullptr;
    Trace *m_otherMarkTrace = nullptr;

    std::unique_ptr<QQuickWindow> load(QQmlEngine &engine, const char *qml)
    {
        QQmlComponent component(&engine);
        component.setData(qml, QUrl());
        std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(component.create()));
        if (!window)
            qWarning() << component.errorString();
        return window;
    }

    StyleColors *colors() const { return m_app->style()->colors(); }

private Q_SLOTS:
    void initTestCase()
    {
        // The single-threaded loop the application selects: paint hooks run on this thread.
        qputenv("QSG_RENDER_LOOP", "basic");
        m_app = std::make_unique<AppData>();
        if (!TargetManager::instance())
            new TargetManager(this);
        QTRY_VERIFY(TargetManager::instance()->initialized());
        m_face = testface::make(this);

        const char *uri = "VelkoTest";
        qmlRegisterType<TargetItem>(uri, 1, 0, "Target");
        qmlRegisterType<TraceItem>(uri, 1, 0, "Trace");
        qmlRegisterType<TraceSelection>(uri, 1, 0, "TraceSelection");
        qmlRegisterAnonymousType<TraceSelectionItem>(uri, 1);
        qmlRegisterAnonymousType<TraceSelectionShotItem>(uri, 1);
        qmlRegisterAnonymousType<Trace>(uri, 1);
        qmlRegisterAnonymousType<Shot>(uri, 1);
        qmlRegisterAnonymousType<TargetDescriptor>(uri, 1);
        qmlRegisterUncreatableType<QQmlObjectListModelBase>(uri, 1, 0, "ObjectListModelBase",
                                                            QString());

        m_session.reset(recordbuilder::rawSession(100));
        m_session->set_controlInterval1Sec(1.0);
        m_trace = m_session->appendSegment(1000);
        QVector<QPointF> points;
        for (int i = 0; i < 400; ++i)
            points.append(samplePoint(i));
        recordbuilder::appendPoints(m_trace, points);
        m_shot = m_trace->appendShot(0, 250, false, recordbuilder::notANumber);
        QVERIFY(m_shot);
        m_markTrace = m_session->appendSegment(10000);
        recordbuilder::appendPoints(m_markTrace, {{-45, 0}});
        m_otherMarkTrace = m_session->appendSegment(20000);
        recordbuilder::appendPoints(m_otherMarkTrace, {{45, 0}});
    }

    void cleanupTestCase()
    {
        m_session.reset();
        m_app.reset();
    }

    // The selection's segments in their colours at the mapped sample positions, following the
    // replay position, the style's colours, a new trace and a new zoom.
    void sceneShowsTheColouredTrace()
    {
        QQmlEngine engine;
        engine.rootContext()->setContextProperty(QStringLiteral("face"), m_face);
        engine.rootContext()->setContextProperty(QStringLiteral("selectedShot"), m_shot);
        engine.rootContext()->setContextProperty(QStringLiteral("markTrace"), m_markTrace);
        std::unique_ptr<QQuickWindow> window = load(engine, sceneQml);
        QVERIFY(window);
        auto *target = window->findChild<TargetItem *>(QStringLiteral("target"));
        auto *declared = window->findChild<TraceItem *>(QStringLiteral("declared"));
        auto *selection = window->findChild<TraceSelection *>(QStringLiteral("selection"));
        QVERIFY(target && declared && selection);
        // The target handed itself to the trace declared inside it.
        QCOMPARE(declared->targetItem(), target);
        QCOMPARE(selection->traceList()->count(), 4);
        // The repeater's trace items take the segments' style.
        int segmentItems = 0;
        for (QQuickItem *child : target->childItems()) {
            auto *item = qobject_cast<TraceItem *>(child);
            if (!item || item == declared)
                continue;
            ++segmentItems;
            QCOMPARE(item->style(), TraceItem::Line);
        }
        QCOMPARE(segmentItems, 4);

        QVERIFY(showWindow(window.get()));
        const QColor green = colors()->trace();
        const QColor yellow = colors()->traceBeforeShot();
        const QColor red = colors()->traceAfterShot();
        const QColor blue(Qt::blue);
        const QPoint rowA = pixelOf(0, -70); // sample 75, before the control interval
        const QPoint rowB = pixelOf(0, -35); // sample 200, in the control interval
        const QPoint rowC = pixelOf(0, 40);  // sample 300, after the shot
        const QPoint rowD = pixelOf(0, 70);  // sample 375, the rest
        const QPoint mark = pixelOf(-45, 0);

        QImage image;
        auto shows = [&](const QPoint &pixel, const QColor &color) {
            return colourAround(image, pixel, color) >= 3;
        };
        QTRY_VERIFY((image = window->grabWindow(), shows(rowA, green) && shows(rowB, yellow) &&
                                                       shows(rowC, red) && shows(rowD, green) &&
                                                       shows(mark, blue)));
        QVERIFY(!shows(rowA, red) && !shows(rowC, green));
        // The face under the trace.
        QCOMPARE(image.pixelColor(200, 200), QColor(Qt::black));
        QVERIFY(image.save(outputPath(QStringLiteral("trace-selection.png"))));

        // The replay at sample 200 shows the trace up to there only.
        QVERIFY(selection->set_position(200));
        const QPoint rowBEarlier = pixelOf(samplePoint(175).x(), samplePoint(175).y());
        const QPoint rowBLater = pixelOf(samplePoint(225).x(), samplePoint(225).y());
        QTRY_VERIFY((image = window->grabWindow(),
                     shows(rowBEarlier, yellow) && !shows(rowBLater, yellow) && !shows(rowC, red) &&
                         !shows(rowD, green) && shows(rowA, green)));
        QVERIFY(image.save(outputPath(QStringLiteral("trace-selection-replay.png"))));
        selection->stopReplay();
        QTRY_VERIFY((image = window->grabWindow(), shows(rowC, red) && shows(rowD, green)));

        // A new trace colour of the style rebuilds the segments in it.
        const QColor magenta(Qt::magenta);
        colors()->set_trace(magenta);
        QTRY_VERIFY((image = window->grabWindow(), shows(rowA, magenta) && shows(rowD, magenta)));
        colors()->reset_trace();
        QTRY_VERIFY((image = window->grabWindow(), shows(rowA, green)));

        // Another trace given to a trace item is drawn at once.
        declared->set_trace(m_otherMarkTrace);
        QTRY_VERIFY(
            (image = window->grabWindow(), shows(pixelOf(45, 0), blue) && !shows(mark, blue)));

        // Zoomed twice about the centre: (0, -35) mm is now at pixel (200, 60).
        target->set_zoomLevel(2.0);
        QTRY_VERIFY(
            (image = window->grabWindow(), shows(QPoint(200, 60), yellow) && !shows(rowA, green)));
    }

    // The band is at most twice the style's line width (and at least 3 pixels).
    void widthFollowsTheStyle_data()
    {
        QTest::addColumn<float>("penWidth");
        QTest::addColumn<bool>("capped");
        QTest::newRow("no pen") << 0.0f << false;
        QTest::newRow("very wide pen") << 1000.0f << true;
    }

    void widthFollowsTheStyle()
    {
        QFETCH(float, penWidth);
        QFETCH(bool, capped);
        PolishedTargetItem target;
        target.set_descriptor(m_face);
        target.setSize(QSizeF(400, 400));
        target.flush();
        PaintedTraceItem item;
        item.set_targetItem(&target);
        item.set_trace(m_markTrace);
        item.set_penWidth(penWidth);
        item.set_firstIndex(0);
        item.set_lastIndex(0);
        QSGGeometryNode *node = item.paint();
        QVERIFY(node);
        const int lineWidth = m_app->style()->lineWidth();
        QVERIFY(lineWidth >= 1);
        const double width = capped ? std::max(3.0, 2.0 * lineWidth) : 3.0;
        // The diamond's left corner lies half the width left of the sample.
        const QPoint sample = pixelOf(-45, 0);
        QCOMPARE(double(node->geometry()->vertexDataAsPoint2D()[0].x), sample.x() - width / 2);
    }

    // A live trace long enough for its band to take several nodes, drawn while it grows: every
    // sample lies on the band, and nothing is drawn between the rows.
    void longLiveTraceDrawnWhileItGrows()
    {
        std::unique_ptr<Session> session(recordbuilder::rawSession(100));
        Trace *live = session->appendSegment(1000);
        QQmlEngine engine;
        engine.rootContext()->setContextProperty(QStringLiteral("face"), m_face);
        engine.rootContext()->setContextProperty(QStringLiteral("liveTrace"), live);
        std::unique_ptr<QQuickWindow> window = load(engine, liveQml);
        QVERIFY(window);
        QVERIFY(showWindow(window.get()));

        const QColor blue(Qt::blue);
        QImage image;
        auto drawn = [&](int from, int to) {
            for (int i = from; i < to; i += 10) {
                const QPointF p = serpentine(i);
                if (colourAround(image, pixelOf(p.x(), p.y()), blue) < 3)
                    return false;
            }
            return true;
        };
        constexpr int total = 9000;
        for (int done = 0; done < total; done += 1500) {
            QVector<QPointF> points;
            for (int i = done; i < done + 1500; ++i)
                points.append(serpentine(i));
            recordbuilder::appendPoints(live, points);
            QTRY_VERIFY((image = window->grabWindow(), drawn(0, done + 1500)));
        }
        QVERIFY(image.save(outputPath(QStringLiteral("trace-long-live.png"))));
        // Between the rows (20 mm off them), away from the turns.
        for (int row = 0; row < 4; ++row) {
            const int y = pixelOf(0, -60 + row * 40).y();
            QCOMPARE(testface::countNear(image, QRect(pixelOf(-80, 0).x(), y, 320, 1), blue, 30),
                     0);
        }
    }

    // All faces of the catalogue, each with the trace over it, as one picture.
    void gallery()
    {
        QVariantList faces;
        for (const QPointer<TargetDescriptor> &face :
             TargetManager::instance()->targetList()->items())
            faces.append(QVariant::fromValue(static_cast<QObject *>(face.data())));
        QCOMPARE(faces.size(), 16);

        QQmlEngine engine;
        engine.rootContext()->setContextProperty(QStringLiteral("faces"), faces);
        engine.rootContext()->setContextProperty(QStringLiteral("selectedShot"), m_shot);
        std::unique_ptr<QQuickWindow> window = load(engine, galleryQml);
        QVERIFY(window);
        QVERIFY(showWindow(window.get()));

        // Every cell shows its face and the trace.
        const QColor background(0x40, 0x40, 0x40);
        auto cellsDrawn = [&](const QImage &image) {
            for (int cell = 0; cell < 16; ++cell) {
                const QRect area((cell % 4) * 200, (cell / 4) * 200, 200, 200);
                const int plain = testface::countNear(image, area, background, 4);
                const int trace = testface::countNear(image, area, colors()->traceAfterShot(), 30);
                if (plain > 200 * 200 - 500 || trace == 0)
                    return false;
            }
            return true;
        };
        QImage image;
        QTRY_VERIFY((image = window->grabWindow(),
                     image.save(outputPath(QStringLiteral("trace-gallery.png"))),
                     cellsDrawn(image)));
    }
};

QTEST_MAIN(TraceRenderingTest)
#include "tst_tracerendering.moc"
