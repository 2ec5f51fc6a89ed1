/*
 * Takes the program from the renderer probe to its exit code. The settings that Qt reads at start
 * come before the application object, and the instance check before the costly part: QML types,
 * application data, engine and main window. The objects live on the stack, so the inner block
 * destroys the engine and then the application data while the application object still exists.
 */
#include "program.h"

#include "appdata.h"
#include "appresources.h"
#include "defaultimageprovider.h"
#include "openglrendererprobe.h"
#include "qmlregistration.h"
#include "scenegraphchoice.h"
#include "singleinstance.h"

#include <QApplication>
#include <QDir>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlFileSelector>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QScreen>
#include <QStandardPaths>

#include <memory>

int Program::run(int argc, char *argv[], const Started &started)
{
    // Where OpenGL only runs on the processor, the software scene graph. The renderer is asked of
    // a child process, which loads the GL driver instead of this one, while this one starts; it
    // is forked first, while this process has a single thread.
    OpenGLRendererProbe probe;
    // With a request such as QT_QUICK_BACKEND=software no child is forked: decide() returns on the
    // request and does not call the probe.
    if (SceneGraphChoice::needsRenderer(SceneGraphChoice::currentInputs()))
        probe.start(argc, argv);

    // Scene-graph rendering on the GUI thread.
    qputenv("QSG_RENDER_LOOP", "basic");
    // Qt reads this attribute while it constructs the application object, so it has to be set
    // before.
    QCoreApplication::setAttribute(Qt::AA_UseOpenGLES, true);
    QCoreApplication::setOrganizationDomain(QStringLiteral("velko.example"));
    QCoreApplication::setOrganizationName(QStringLiteral("VELKO Electronics"));
    QCoreApplication::setApplicationName(QStringLiteral("Velko Tarno"));
    QCoreApplication::setApplicationVersion(QStringLiteral("19.03.9"));

    // The path is built from the organization and application names, so it is asked for only after
    // they are set.
    const QString dataPath = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (!QDir(dataPath).exists())
        QDir().mkpath(dataPath);

    QApplication application(argc, argv);
    // One program per user: a later start asks this one to come forward and ends.
    SingleInstance instance;
    if (instance.claim() == SingleInstance::Secondary)
        return 0;
    initVelkoResources();

    // Qt 5 reports no orientation changes of a screen until its update mask names them.
    const auto screens = QGuiApplication::screens();
    for (QScreen *screen : screens) {
        screen->setOrientationUpdateMask(Qt::PortraitOrientation | Qt::LandscapeOrientation |
                                         Qt::InvertedPortraitOrientation |
                                         Qt::InvertedLandscapeOrientation);
    }

    registerQmlTypes();
    // The style must be chosen before any QML that imports Qt Quick Controls is loaded.
    QQuickStyle::setStyle(QStringLiteral("qrc:/qml/style"));

    // Stays -1 when main.qml cannot be loaded, as the event loop is then not entered.
    int exitCode = -1;
    {
        // Declared before the engine and so destroyed after it: the QML context holds only a plain
        // pointer to this object.
        AppData appData;
        QObject::connect(&instance, &SingleInstance::instanceStarted, &appData, &AppData::raise);
        QQmlEngine engine;
        engine.rootContext()->setContextProperty(QStringLiteral("app"), &appData);
        engine.rootContext()->setContextProperty(QStringLiteral("qApp"), &application);
        // The engine takes ownership of the provider.
        engine.addImageProvider(QStringLiteral("default"), new DefaultImageProvider);
        QObject::connect(&engine, &QQmlEngine::quit, &application, &QCoreApplication::quit);
        new QQmlFileSelector(&engine, &engine);

        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qml/main.qml")),
                                QQmlComponent::PreferSynchronous);
        // Before the first window.
        appData.setSceneGraphChoice(SceneGraphChoice::apply([&probe] { return probe.result(); }));
        if (component.isReady()) {
            QObject *root = component.create(engine.rootContext());
            if (auto *window = qobject_cast<QQuickWindow *>(root); window && started) {
                // The connection is known only once connect() has returned, but the lambda needs
                // it to disconnect itself; both share this holder.
                auto once = std::make_shared<QMetaObject::Connection>();
                *once = QObject::connect(
                    window, &QQuickWindow::frameSwapped, &appData,
                    [&appData, window, started, once] {
                        QObject::disconnect(*once);
                        started(appData, *window);
                    },
                    Qt::QueuedConnection);
            }
            exitCode = QCoreApplication::exec();
            // The window goes first, while the engine and the data its bindings read are still
            // there.
            delete root;
        } else {
            qWarning().noquote() << component.errorString();
        }
    }
    return exitCode;
}
