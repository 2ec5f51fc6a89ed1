#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

#include <sys/types.h>

// Asks a short-lived child process for the OpenGL renderer's name, so that the GL driver is
// loaded in the child and never in the program: where OpenGL is only a software rasterizer,
// Mesa's llvmpipe would otherwise keep tens of MiB and a thread per core in a program that then
// draws with the software scene graph. The child is a fork of the program made at the top of
// main(), while the program still has a single thread and no display connection: it needs no
// start of its own (no loading of the program's libraries again) and runs beside the program's
// start.
class OpenGLRendererProbe
{
public:
    // How long the program waits for the answer before it takes OpenGL for missing.
    static constexpr int defaultTimeoutMs = 10000;

    OpenGLRendererProbe() = default;
    // A child still running is ended.
    ~OpenGLRendererProbe();
    OpenGLRendererProbe(const OpenGLRendererProbe &) = delete;
    OpenGLRendererProbe &operator=(const OpenGLRendererProbe &) = delete;

    // Forks the child that makes its own application object from the command line, an OpenGL
    // context, and answers with the renderer's name. Only while the process has one thread.
    void start(int argc, char **argv);
    // Forks a child that runs `child` with the file descriptor of the answer, then ends; the
    // answer is a line "renderer: " and the name (nothing after the colon without OpenGL).
    void start(const std::function<void(int answer)> &child);
    // The child's answer, waiting for it at most `timeoutMs`: the renderer's name; empty without
    // OpenGL, when nothing was started, or when the child failed, gave no answer or took longer.
    QString result(int timeoutMs = defaultTimeoutMs);

    // Writes the answer line for `renderer` to the file descriptor.
    static void answer(int fd, const QByteArray &renderer);

private:
    // The program will draw on X11 through GLX, as Qt's xcb platform does by default: the child
    // asks GLX itself, without the platform's own start.
    static bool drawsOnX11WithGlx(int argc, char **argv);
    // The renderer's name through GLX: without a context where Mesa can name it so; false when
    // GLX gives no answer (Qt's platform then asks in its own way).
    static bool glxRenderer(QByteArray &renderer);
    void finish();

    pid_t m_pid = -1;
    int m_output = -1;
    QString m_renderer;
    bool m_answered = false;
};
