#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QSGRendererInterface>
#include <QString>

#include <functional>

// Which of Qt Quick's scene graphs the program draws with, chosen once before its first window.
// What the user asks for through the environment holds. Otherwise OpenGL, unless OpenGL is
// missing or is only a software rasterizer (old laptops and virtual machines without a working
// GPU driver), where OpenGL redraws the whole window on the processor for every frame and the
// software scene graph, which repaints only what changed, costs a fraction of it.
class SceneGraphChoice
{
    Q_DECLARE_TR_FUNCTIONS(SceneGraphChoice)

public:
    enum Reason {
        // Nothing was decided here (tools and tests that make their own windows).
        NotDecided,
        // The user's environment variable, or a choice made in the program before.
        Requested,
        // OpenGL on a renderer that is no software rasterizer.
        HardwareRenderer,
        // OpenGL is only a software rasterizer: the software scene graph.
        SoftwareRasterizer,
        // No OpenGL context could be made: the software scene graph.
        NoOpenGL,
    };

    // The environment variables a user chooses a scene graph with; "opengl" is the program's own
    // value for Qt's default OpenGL scene graph, which Qt 5.15 has no name for.
    static constexpr const char quickBackendVariable[] = "QT_QUICK_BACKEND";
    static constexpr const char legacyBackendVariable[] = "QMLSCENE_DEVICE";
    static constexpr const char rhiVariable[] = "QSG_RHI";
    // Qt's delay in milliseconds from a window's request for a frame to the frame.
    static constexpr const char updateIntervalVariable[] = "QT_QPA_UPDATE_IDLE_TIME";

    // What a choice is made from.
    struct Inputs
    {
        QByteArray quickBackend;  // QT_QUICK_BACKEND
        QByteArray legacyBackend; // QMLSCENE_DEVICE
        QByteArray rhi;           // QSG_RHI
        // The scene graph the program selected before (QQuickWindow::sceneGraphBackend()).
        QString selected;
    };
    // The OpenGL renderer's name (GL_RENDERER); empty when no OpenGL context can be made.
    using RendererProbe = std::function<QString()>;

    SceneGraphChoice() = default;

    // What the environment and the program asked for so far.
    static Inputs currentInputs();
    // Whether deciding on these inputs needs the renderer: nothing was asked for.
    static bool needsRenderer(const Inputs &inputs);
    // Decides; the probe runs only when nothing was asked for.
    static SceneGraphChoice decide(const Inputs &inputs, const RendererProbe &probe);
    // Decides from the environment and the OpenGL renderer, and selects the software scene graph
    // when so decided. Call once the application object exists and before the first window.
    // The program probes in a child process (OpenGLRendererProbe), so that the GL driver does not
    // stay loaded in it.
    static SceneGraphChoice apply(const RendererProbe &probe);

    // Makes an OpenGL context on an offscreen surface and reads its renderer; empty when the
    // platform has no OpenGL or the context cannot be made current. Loads the GL driver into the
    // process for good.
    static QString probeRenderer();
    static bool isSoftwareRasterizer(const QString &renderer);

    Reason reason() const { return m_reason; }
    // The software scene graph is to be selected.
    bool software() const { return m_software; }
    // The OpenGL renderer probed (empty when none was).
    QString renderer() const { return m_renderer; }
    // The request that decided, as "VARIABLE=value" or the scene graph selected before.
    QString request() const { return m_request; }
    // The request is the program's "opengl": its variables go before the first window.
    bool clearsRequest() const { return m_clearsRequest; }
    // The software scene graph will draw, chosen here or asked for: its frames are paced.
    bool pacesFrames() const { return m_pacesFrames; }

    // The event log's line naming the graphics interface the window draws with, and why.
    QString describe(QSGRendererInterface::GraphicsApi api) const;

private:
    // Frames of the software scene graph no faster than the screen's refresh, unless the user
    // set the interval.
    static void paceSoftwareFrames();

    Reason m_reason = NotDecided;
    bool m_software = false;
    QString m_renderer;
    QString m_request;
    bool m_clearsRequest = false;
    bool m_pacesFrames = false;
};
