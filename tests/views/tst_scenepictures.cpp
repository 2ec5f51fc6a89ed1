#include "appdata.h"
#include "appresources.h"
#include "keepgldriver.h"
#include "qmlregistration.h"
#include "records/recordbuilder.h"
#include "testoutput.h"
#include "views/chartaxis.h"
#include "views/chartaxisgriditem.h"
#include "views/chartcurve.h"
#include "views/chartstate.h"
#include "views/traceselection.h"

#include <QDir>
#include <QMap>
#include <QPainter>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>

#include <cmath>
#include <functional>
#include <memory>

// The scene items draw the same under OpenGL and under Qt Quick's software scene graph: every
// scene is drawn here (OpenGL, under an X server) and by this program started again on the
// software scene graph, and the two pictures must agree but for pixels at the edges of shapes,
// which the two rasterize a pixel apart. Both pictures, and one that marks where they differ,
// go to the test output folder.
//
// The scene graph is chosen once per process, before the first window: the program started
// again finds the picture's path in this variable, draws the one scene it is asked for and
// writes the picture there.
namespace {

const char pictureVariable[] = "VELKO_SCENE_PICTURE";

QString outputPath(const QString &name)
{
    return testOutputPath(name);
}

// A face with its rings and numbers, zoomed in so that the breaches are large, with breaches
// under and rims above (one selected), the aiming point and the correction mark, as the range
// view shows them.
const char breachesQml[] = R"(
import QtQuick 2.12
import QtQuick.Window 2.12
import Velko 1.0
import "qrc:/qml/shared"

Window {
    width: 400; height: 400
    color: "white"
    Target {
        id: view
        anchors.fill: parent
        descriptor: face
        fillColor: app.style.colors.targetBackground
        zoomLevel: 3
        Repeater {
            model: breaches
            SolidBreachWithText {
                target: view; center: modelData; caliber: 4.5
                selected: index === 2; text: index + 1; opacity: 0.8
            }
        }
        Repeater {
            model: breaches
            SolidBreachWithText {
                target: view; center: modelData; caliber: 4.5
                selected: index === 2; color: "transparent"
            }
        }
        Rectangle {
            width: app.style.gridUnit; height: width; radius: width / 2
            x: view.centerPx.x + 6 * view.targetScale.x - width / 2
            y: view.centerPx.y - 4 * view.targetScale.y - height / 2
            color: app.style.colors.aimingPoint
            border.color: app.style.colors.targetBlack; border.width: 1
        }
        SolidBreach { target: view; center: Qt.point(-15, 12); caliber: 4.5 }
    }
}
)";

// Live traces growing, in each style: a filtered and resampled one (blue) and a raw one
// (magenta) on each face, zoomed so far that they leave their face, which clips them.
const char liveQml[] = R"(
import QtQuick 2.12
import QtQuick.Window 2.12
import Velko 1.0

Window {
    width: 600; height: 200
    color: "white"
    Row {
        Repeater {
            model: [Trace.Points, Trace.Line, Trace.ThickLine]
            Target {
                id: view
                width: 200; height: 200
                clip: true
                descriptor: face
                fillColor: "white"
                zoomLevel: 3
                Trace {
                    anchors.fill: parent
                    trace: filteredTrace; resampled: true
                    style: modelData; penWidth: 1; color: "blue"
                    firstIndex: 0; lastIndex: 65535
                }
                Trace {
                    anchors.fill: parent
                    trace: rawTrace; resampled: false
                    style: modelData; penWidth: 1; color: "magenta"
                    firstIndex: 0; lastIndex: 65535
                }
            }
        }
    }
}
)";

// A shot's trace in the selection's colours during a paused replay, with the shot's breach and
// the aiming point at the replay position, as the range view shows it.
const char replayQml[] = R"(
import QtQuick 2.12
import QtQuick.Window 2.12
import Velko 1.0
import "qrc:/qml/shared"

Window {
    width: 400; height: 400
    color: "white"
    TraceSelection { id: selection; objectName: "selection"; selection: selectedShot }
    Target {
        id: view
        anchors.fill: parent
        descriptor: face
        fillColor: app.style.colors.targetBackground
        zoomLevel: 2
        Repeater {
            model: selection.shots
            SolidBreachWithText {
                target: view; visible: model.qtObject.visible; center: model.qtObject.breach
                caliber: 4.5; selected: true; text: "1"; opacity: 0.8
            }
        }
        Repeater {
            model: selection.traces
            Trace {
                anchors.fill: parent
                targetItem: view
                trace: model.qtObject.trace; style: model.qtObject.style
                penWidth: model.qtObject.penWidth; color: model.qtObject.color
                firstIndex: model.qtObject.firstIndex; lastIndex: model.qtObject.lastIndex
            }
        }
        Rectangle {
            readonly property point point: selection.aimingPoint
            width: app.style.gridUnit; height: width; radius: width / 2
            x: view.centerPx.x + point.x * view.targetScale.x - width / 2
            y: view.centerPx.y + point.y * view.targetScale.y - height / 2
            color: app.style.colors.aimingPoint
            border.color: app.style.colors.targetBlack; border.width: 1
        }
    }
}
)";

// The sensor's picture clipped to a circle and turned, beside a chart with a filled curve, a
// dashed one, grid lines and labels.
const char previewAndChartQml[] = R"(
import QtQuick 2.12
import QtQuick.Window 2.12
import Velko 1.0

Window {
    width: 400; height: 200
    color: "white"
    Row {
        PreviewImage {
            width: 200; height: 200
            image: previewPicture; clipCircle: true; rotate: true; angle: 0.5
        }
        Chart { width: 200; height: 200; state: chartState }
    }
}
)";

// A wandering aim around (x, y) mm.
QPointF wander(int i, double x, double y)
{
    const double t = i / 100.0;
    return QPointF(x + 25 * std::sin(t * 0.9) + 6 * std::sin(t * 7.3),
                   y + 20 * std::cos(t * 0.6) + 5 * std::cos(t * 8.1));
}

// Where `a` has a pixel with no pixel of nearly the same colour at or next to it in `b`: the
// pixels set in the mask.
QImage unmatched(const QImage &a, const QImage &b)
{
    constexpr int tolerance = 48;
    auto near = [](QRgb p, QRgb q) {
        return std::abs(qRed(p) - qRed(q)) <= tolerance &&
               std::abs(qGreen(p) - qGreen(q)) <= tolerance &&
               std::abs(qBlue(p) - qBlue(q)) <= tolerance;
    };
    QImage mask(a.size(), QImage::Format_Grayscale8);
    mask.fill(0);
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            bool found = false;
            for (int dy = -1; dy <= 1 && !found; ++dy) {
                for (int dx = -1; dx <= 1 && !found; ++dx) {
                    const QPoint q(x + dx, y + dy);
                    found = b.rect().contains(q) && near(p, b.pixel(q));
                }
            }
            if (!found)
                mask.scanLine(y)[x] = 255;
        }
    }
    return mask;
}

struct Mismatch
{
    int pixels = 0;
    // Squares of 3 x 3 pixels that differ throughout: a shape missing or misplaced, where text
    // and the edges of shapes, which the two renderers draw differently, differ in thin seams.
    int solidSquares = 0;
};

Mismatch measure(const QImage &mask, QImage &marks)
{
    Mismatch m;
    auto set = [&mask](int x, int y) { return mask.constScanLine(y)[x] != 0; };
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) {
            if (!set(x, y))
                continue;
            ++m.pixels;
            marks.setPixel(x, y, qRgb(255, 0, 0));
            bool solid = x + 2 < mask.width() && y + 2 < mask.height();
            for (int dy = 0; dy < 3 && solid; ++dy) {
                for (int dx = 0; dx < 3 && solid; ++dx)
                    solid = set(x + dx, y + dy);
            }
            m.solidSquares += solid ? 1 : 0;
        }
    }
    return m;
}

} // namespace

class TestScenePictures : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AppData> m_app;
    TargetDescriptor *m_face = nullptr;
    std::unique_ptr<Session> m_liveSession;
    Trace *m_filtered = nullptr;
    Trace *m_raw = nullptr;
    std::unique_ptr<Session> m_shotSession;
    Shot *m_shot = nullptr;
    std::unique_ptr<ChartState> m_chart;

    // Draws the scene and returns the window's picture; `api` receives the graphics interface.
    QImage draw(const QString &scene, QSGRendererInterface::GraphicsApi &api)
    {
        QQmlEngine engine;
        QQmlContext *context = engine.rootContext();
        context->setContextProperty(QStringLiteral("app"), m_app.get());
        context->setContextProperty(QStringLiteral("face"), m_face);
        context->setContextProperty(QStringLiteral("filteredTrace"), m_filtered);
        context->setContextProperty(QStringLiteral("rawTrace"), m_raw);
        context->setContextProperty(QStringLiteral("selectedShot"), m_shot);
        context->setContextProperty(QStringLiteral("chartState"), m_chart.get());
        context->setContextProperty(QStringLiteral("breaches"),
                                    QVariantList{QPointF(0, 0), QPointF(9, -3), QPointF(-7, -9),
                                                 QPointF(13, 14), QPointF(-20, 4)});
        QImage preview(640, 480, QImage::Format_RGB32);
        {
            QPainter painter(&preview);
            painter.fillRect(0, 0, 320, 240, Qt::red);
            painter.fillRect(320, 0, 320, 240, Qt::blue);
            painter.fillRect(0, 240, 320, 240, Qt::darkGreen);
            painter.fillRect(320, 240, 320, 240, Qt::yellow);
        }
        context->setContextProperty(QStringLiteral("previewPicture"), preview);

        const QMap<QString, const char *> sources = {
            {QStringLiteral("breaches"), breachesQml},
            {QStringLiteral("live traces"), liveQml},
            {QStringLiteral("replay"), replayQml},
            {QStringLiteral("preview and chart"), previewAndChartQml},
        };
        QQmlComponent component(&engine);
        component.setData(sources.value(scene), QUrl());
        std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(component.create()));
        if (!window) {
            qWarning() << component.errorString();
            return QImage();
        }
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return QImage();
        keepGlDriverLoaded();
        api = window->rendererInterface()->graphicsApi();

        if (scene == QLatin1String("live traces")) {
            // The traces grow by batches, each drawn before the next arrives.
            for (int batch = 0; batch < 4; ++batch) {
                for (int i = batch * 150; i < (batch + 1) * 150; ++i) {
                    const QPointF filtered = wander(i, 0, 0);
                    const QPointF raw = wander(i + 300, 10, 10);
                    m_filtered->appendSample(
                        -1, Trace::Sample(float(filtered.x()), float(filtered.y())));
                    m_raw->appendSample(-1, Trace::Sample(float(raw.x()), float(raw.y())));
                }
                window->grabWindow();
            }
        } else if (scene == QLatin1String("replay")) {
            auto *selection = window->findChild<TraceSelection *>(QStringLiteral("selection"));
            if (!selection)
                return QImage();
            window->grabWindow();
            // Scrubbed back to a quarter second after the shot, as the replay slider does.
            selection->startReplay();
            selection->pauseReplay();
            selection->set_position(m_shot->offset() + 25);
        }
        return window->grabWindow().convertToFormat(QImage::Format_RGB32);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The single-threaded loop the application selects.
        qputenv("QSG_RENDER_LOOP", "basic");
        initVelkoResources();
        registerQmlTypes();
        m_app = std::make_unique<AppData>(nullptr, AppData::DeviceBus::Simulated);
        QTRY_VERIFY(TargetManager::instance() && TargetManager::instance()->initialized());
        // The air pistol face.
        m_face = TargetManager::instance()->findByUuid(
            QStringLiteral("{EE802967-C378-4ed8-B61A-609EC5061BBD}"));
        QVERIFY(m_face);

        // Traces at 100 samples a second, shown filtered at 200.
        m_liveSession = std::make_unique<Session>(nullptr);
        m_liveSession->set_sampleRate(100);
        m_filtered = m_liveSession->appendSegment(1000);
        m_raw = m_liveSession->appendSegment(2000);

        m_shotSession = std::make_unique<Session>(nullptr);
        m_shotSession->set_sampleRate(100);
        m_shotSession->set_controlInterval1Sec(1.0);
        m_shotSession->set_targetDescriptor(m_face);
        Trace *trace = m_shotSession->appendSegment(3000);
        for (int i = 0; i < 500; ++i) {
            const QPointF p = wander(i, 0, 0) / 2;
            trace->appendSample(-1, Trace::Sample(float(p.x()), float(p.y())));
        }
        m_shot = trace->appendShot(0, 300, false, recordbuilder::notANumber);
        QVERIFY(m_shot);

        m_chart = std::make_unique<ChartState>();
        auto *axisX = new ChartAxis(m_chart.get());
        auto *axisY = new ChartAxis(m_chart.get());
        for (ChartAxis *axis : {axisX, axisY}) {
            axis->set_min(0);
            axis->set_max(10);
            for (int value : {2, 5, 8}) {
                auto *mark = new ChartAxisGridItem;
                mark->set_value(value);
                mark->set_label(QString::number(value));
                axis->gridItems()->append(mark);
            }
        }
        axisX->set_alignment(Qt::AlignBottom);
        m_chart->set_axisX(axisX);
        m_chart->set_axisY(axisY);
        auto *area = new ChartCurve;
        area->set_fill(true);
        area->set_points({{0, 1, Qt::cyan}, {3, 4, Qt::cyan}, {6, 2, Qt::cyan}, {10, 5, Qt::cyan}});
        auto *line = new ChartCurve;
        line->set_style(Qt::DashLine);
        line->set_width(3);
        line->set_points({{0, 9, Qt::red}, {4, 6, Qt::red}, {7, 8, Qt::blue}, {10, 7, Qt::blue}});
        m_chart->curveItems()->append(area);
        m_chart->curveItems()->append(line);
    }

    void cleanupTestCase()
    {
        m_chart.reset();
        m_shotSession.reset();
        m_liveSession.reset();
        m_app.reset();
    }

    void scene_data()
    {
        QTest::addColumn<QString>("scene");
        for (const char *scene : {"breaches", "live traces", "replay", "preview and chart"})
            QTest::newRow(scene) << QString::fromLatin1(scene);
    }

    void scene()
    {
        QFETCH(QString, scene);
        const QString file = QString(scene).replace(QLatin1Char(' '), QLatin1Char('-'));
        QSGRendererInterface::GraphicsApi api = QSGRendererInterface::Unknown;
        const QImage here = draw(scene, api);
        QVERIFY(!here.isNull());

        // Started again for the software scene graph: the picture is all it has to give.
        const QString childPicture = qEnvironmentVariable(pictureVariable);
        if (!childPicture.isEmpty()) {
            QCOMPARE(int(api), int(QSGRendererInterface::Software));
            QVERIFY(here.save(childPicture));
            return;
        }
        if (api != QSGRendererInterface::OpenGL)
            QSKIP("This process does not draw with OpenGL: nothing to compare with");
        QVERIFY(here.save(outputPath(QStringLiteral("scene-%1-opengl.png").arg(file))));

        const QString softwarePath = outputPath(QStringLiteral("scene-%1-software.png").arg(file));
        QFile::remove(softwarePath);
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
        env.insert(QString::fromLatin1(pictureVariable), softwarePath);
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("scene:%1").arg(scene)});
        QVERIFY(program.waitForFinished(120000));
        const QByteArray said = program.readAll();
        QVERIFY2(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0,
                 said.constData());
        const QImage software = QImage(softwarePath).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(software.size(), here.size());

        // Each picture's pixels must have a like pixel at or next to them in the other, but for
        // a few seams along text and the edges of shapes.
        QImage marks =
            here.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_RGB32);
        const Mismatch missing = measure(unmatched(here, software), marks);
        const Mismatch extra = measure(unmatched(software, here), marks);
        QVERIFY(marks.save(outputPath(QStringLiteral("scene-%1-differences.png").arg(file))));
        const int allowed = here.width() * here.height() / 400;
        qInfo("%s: unmatched pixels %d of OpenGL's picture and %d of the software one's (at most "
              "%d allowed), in solid squares %d and %d",
              qPrintable(scene), missing.pixels, extra.pixels, allowed, missing.solidSquares,
              extra.solidSquares);
        QVERIFY(missing.pixels <= allowed);
        QVERIFY(extra.pixels <= allowed);
        QCOMPARE(missing.solidSquares, 0);
        QCOMPARE(extra.solidSquares, 0);
    }
};

QTEST_MAIN(TestScenePictures)
#include "tst_scenepictures.moc"
