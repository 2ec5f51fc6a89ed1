#include "scenegraphchoice.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QScreen>

#include <utility>

namespace {

// Qt's own name of the software scene graph, and the program's for Qt's default OpenGL one.
const QByteArray softwareName = QByteArrayLiteral("software");
const QByteArray openGlName = QByteArrayLiteral("opengl");

QString nameOf(QSGRendererInterface::GraphicsApi api)
{
    switch (api) {
    case QSGRendererInterface::Direct3D12:
        return QStringLiteral("Direct3D 12");
    case QSGRendererInterface::OpenVG:
        return QStringLiteral("OpenVG");
    case QSGRendererInterface::Direct3D11Rhi:
        return QStringLiteral("Direct3D 11");
    case QSGRendererInterface::VulkanRhi:
        return QStringLiteral("Vulkan");
    case QSGRendererInterface::MetalRhi:
        return QStringLiteral("Metal");
    default:
        return QString::number(int(api));
    }
}

} // namespace

SceneGraphChoice::Inputs SceneGraphChoice::currentInputs()
{
    Inputs inputs;
    inputs.quickBackend = qgetenv(quickBackendVariable);
    inputs.legacyBackend = qgetenv(legacyBackendVariable);
    inputs.rhi = qgetenv(rhiVariable);
    inputs.selected = QQuickWindow::sceneGraphBackend();
    return inputs;
}

bool SceneGraphChoice::needsRenderer(const Inputs &inputs)
{
    return decide(inputs, {}).m_reason != Requested;
}

SceneGraphChoice SceneGraphChoice::decide(const Inputs &inputs, const RendererProbe &probe)
{
    SceneGraphChoice choice;
    choice.m_reason = Requested;
    // In the order Qt reads them: a choice made in the program, then the two variables.
    if (!inputs.selected.isEmpty()) {
        choice.m_request = QStringLiteral("setSceneGraphBackend(\"%1\")").arg(inputs.selected);
        choice.m_pacesFrames = inputs.selected == QLatin1String(softwareName);
        return choice;
    }
    const std::pair<const char *, QByteArray> requests[] = {
        {legacyBackendVariable, inputs.legacyBackend}, {quickBackendVariable, inputs.quickBackend}};
    for (const auto &[variable, raw] : requests) {
        const QByteArray value = raw.trimmed();
        if (value.isEmpty())
            continue;
        choice.m_request =
            QString::fromLatin1(variable) + QLatin1Char('=') + QString::fromLocal8Bit(value);
        // Qt knows no name for its default: the variables go, so that it takes the default
        // without complaining of a missing plugin.
        choice.m_clearsRequest = value.toLower() == openGlName;
        choice.m_pacesFrames = value == softwareName;
        return choice;
    }
    const QByteArray rhi = inputs.rhi.trimmed();
    if (!rhi.isEmpty() && rhi != "0") {
        choice.m_request =
            QString::fromLatin1(rhiVariable) + QLatin1Char('=') + QString::fromLocal8Bit(rhi);
        return choice;
    }

    choice.m_renderer = probe ? probe().trimmed() : QString();
    if (choice.m_renderer.isEmpty()) {
        choice.m_reason = NoOpenGL;
        choice.m_software = true;
    } else if (isSoftwareRasterizer(choice.m_renderer)) {
        choice.m_reason = SoftwareRasterizer;
        choice.m_software = true;
    } else {
        choice.m_reason = HardwareRenderer;
    }
    choice.m_pacesFrames = choice.m_software;
    return choice;
}

SceneGraphChoice SceneGraphChoice::apply(const RendererProbe &probe)
{
    const SceneGraphChoice choice = decide(currentInputs(), probe);
    if (choice.m_clearsRequest) {
        qunsetenv(legacyBackendVariable);
        qunsetenv(quickBackendVariable);
    }
    if (choice.m_software)
        QQuickWindow::setSceneGraphBackend(QString::fromLatin1(softwareName));
    if (choice.m_pacesFrames)
        paceSoftwareFrames();
    return choice;
}

void SceneGraphChoice::paceSoftwareFrames()
{
    // Without a swap to wait for, the software scene graph draws a frame for every change, that
    // is for every packet of a shooting sensor (over a hundred a second); a window asks for its
    // next frame this long after a change, so frames come no faster than the screen shows them.
    if (qEnvironmentVariableIsSet(updateIntervalVariable))
        return;
    const QScreen *screen = QGuiApplication::primaryScreen();
    const qreal rate = screen && screen->refreshRate() >= 1 ? screen->refreshRate() : 60;
    qputenv(updateIntervalVariable, QByteArray::number(qBound(5, int(1000 / rate), 33)));
}

QString SceneGraphChoice::probeRenderer()
{
    QOpenGLContext context;
    if (!context.create())
        return QString();
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface))
        return QString();
    const auto *name =
        reinterpret_cast<const char *>(context.functions()->glGetString(GL_RENDERER));
    const QString renderer = name ? QString::fromLatin1(name) : QString();
    context.doneCurrent();
    return renderer;
}

bool SceneGraphChoice::isSoftwareRasterizer(const QString &renderer)
{
    // Mesa's rasterizers: llvmpipe, softpipe, and the classic swrast ("Software Rasterizer").
    for (const char *name : {"llvmpipe", "softpipe", "swrast", "software rasterizer"}) {
        if (renderer.contains(QLatin1String(name), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QString SceneGraphChoice::describe(QSGRendererInterface::GraphicsApi api) const
{
    switch (api) {
    case QSGRendererInterface::OpenGL:
    case QSGRendererInterface::OpenGLRhi:
        if (m_reason == HardwareRenderer)
            return tr("Drawing with OpenGL on %1.").arg(m_renderer);
        if (m_reason == Requested)
            return tr("Drawing with OpenGL, as %1 asks.").arg(m_request);
        return tr("Drawing with OpenGL.");
    case QSGRendererInterface::Software:
        switch (m_reason) {
        case SoftwareRasterizer:
            return tr("Drawing with the software renderer: OpenGL here is only the software "
                      "rasterizer %1.")
                .arg(m_renderer);
        case NoOpenGL:
            return tr("Drawing with the software renderer: OpenGL is not available.");
        case Requested:
            return tr("Drawing with the software renderer, as %1 asks.").arg(m_request);
        default:
            return tr("Drawing with the software renderer.");
        }
    default:
        return tr("Drawing with the graphics interface %1.").arg(nameOf(api));
    }
}
