#include "appdata.h"
#include "appresources.h"
#include "defaultimageprovider.h"
#include "keepgldriver.h"
#include "qmlregistration.h"
#include "quitcounter.h"
#include "scenegraphchoice.h"
#include "testhook.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickStyle>
#include <QQuickView>
#include <QQuickWindow>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QtQuickTest>

// Finishes the objects that views still create in the background (the delegates of a list's cache
// buffer) before the engine goes: an object left half made at engine destruction is leaked, and
// whether one is left depends on the machine's load.
class IncubationDrain : public QQmlIncubationController
{
public:
    static void finish(QQmlEngine *engine)
    {
        QQmlIncubationController *previous = engine->incubationController();
        if (previous && previous->incubatingObjectCount() == 0)
            return;
        // Without a controller (the window that drove it is gone) the engine still holds what
        // was being created; the drain finishes that too.
        IncubationDrain drain;
        engine->setIncubationController(&drain);
        QElapsedTimer bound;
        bound.start();
        while (drain.incubatingObjectCount() > 0 && bound.elapsed() < 10000)
            drain.incubateFor(100);
        engine->setIncubationController(previous);
    }
};

// Qt Quick's software scene graph keeps a drawn copy of each image that Qt Quick caches, and
// deletes the copies of images that left the cache only in the frame after. A run ends with
// images in the cache and no window left to draw: the copies would leak. A last small window
// empties the cache and draws that frame. False when a frame of it was not drawn.
static bool releaseSoftwareTextures()
{
    if (qEnvironmentVariable(SceneGraphChoice::quickBackendVariable) != QLatin1String("software"))
        return true;
    QQuickWindow window;
    window.resize(8, 8);
    int frames = 0;
    QObject::connect(&window, &QQuickWindow::frameSwapped, [&frames] { ++frames; });
    window.show();
    if (!QTest::qWaitFor([&frames] { return frames > 0; }, 10000))
        return false;
    window.releaseResources();
    window.update();
    return QTest::qWaitFor([&frames] { return frames > 1; }, 10000);
}

// Runs tests/qml/tst_*.qml (ctest gives each file a run of its own with -input) with the real
// application object as "app", the way the entry point hands it to the pages, the test hook as
// "testHook", and as "qApp" a stand-in that counts the pages' quit requests.
class QmlTestSetup : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    void applicationAvailable()
    {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("VELKO Electronics"));
        QCoreApplication::setApplicationName(QStringLiteral("Velko Tarno"));
        QCoreApplication::setApplicationVersion(QStringLiteral("19.03.9"));
        // Every run starts from the program's defaults and an empty training store, not from
        // what the last run of the file stored (test mode keeps both in the test's own folders).
        QSettings().clear();
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
            .removeRecursively();
        initVelkoResources();
        registerQmlTypes();
        QQuickStyle::setStyle(QStringLiteral("qrc:/qml/style"));
        // Sensors come from a simulated bus that the test hook plugs them into.
        m_app.reset(new AppData(nullptr, AppData::DeviceBus::Simulated));
        m_hook.reset(new TestHook(m_app.data()));
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->rootContext()->setContextProperty(QStringLiteral("app"), m_app.data());
        // Quit requests of the pages are counted, not obeyed.
        engine->rootContext()->setContextProperty(QStringLiteral("qApp"), &m_quitCounter);
        engine->rootContext()->setContextProperty(QStringLiteral("testHook"), m_hook.data());
        engine->addImageProvider(QStringLiteral("default"), new DefaultImageProvider);
        m_hook->resetLanguage();
        // The test run ends with Qt.quit(); the engine is destroyed soon after, with the view.
        // Events handled after the quit may start more creations, so the view's end drains again:
        // what the engine still creates when it goes, Qt never frees.
        connect(engine, &QQmlEngine::quit, engine, [engine] {
            IncubationDrain::finish(engine);
            const QWindowList windows = QGuiApplication::topLevelWindows();
            for (QWindow *window : windows) {
                auto *view = qobject_cast<QQuickView *>(window);
                if (view && view->engine() == engine)
                    connect(view, &QObject::destroyed, engine,
                            [engine] { IncubationDrain::finish(engine); });
            }
        });
    }

    void cleanupTestCase()
    {
        keepGlDriverLoaded();
        m_hook.reset();
        m_app.reset();
    }

private:
    QScopedPointer<AppData> m_app;
    QScopedPointer<TestHook> m_hook;
    QuitCounter m_quitCounter;
};

int main(int argc, char **argv)
{
    // Scene-graph rendering on the GUI thread, as the program selects it. Qt's default threaded
    // loop would also give each window a render thread and an OpenGL context of its own, whose
    // glyph caches and shaders are built again for every window the tests make.
    qputenv("QSG_RENDER_LOOP", "basic");
    // Animations move by the time of one frame for each frame, not by the wall clock, so that a
    // test sees every stage of a transition however long the machine keeps the test waiting.
    qputenv("QSG_FIXED_ANIMATION_STEP", "1");
    // A widgets application, as the program is: the colour dialog of Qt Quick Dialogs needs one
    // (its pure QML fallback needs Qt Quick Controls 1, which the program does not use).
    QApplication application(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    QmlTestSetup setup;
    const int status = quick_test_main_with_setup(argc, argv, "qml", QUICK_TEST_SOURCE_DIR, &setup);
    if (!releaseSoftwareTextures()) {
        // Else the run would end in a leak report that names no cause.
        qWarning("The last window, which frees the drawn copies of cached images, drew no frame");
        return status != 0 ? status : 1;
    }
    return status;
}

#include "tst_qml.moc"
