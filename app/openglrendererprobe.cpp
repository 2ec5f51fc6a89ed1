#include "openglrendererprobe.h"

#include "scenegraphchoice.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QList>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

// After Qt's headers: Xlib's macros would clash with them.
#define GLX_GLXEXT_PROTOTYPES
#include <GL/glx.h>
#include <GL/glxext.h>
#include <X11/Xlib.h>

namespace {

const QByteArray answerPrefix = QByteArrayLiteral("renderer: ");

} // namespace

OpenGLRendererProbe::~OpenGLRendererProbe()
{
    finish();
}

// Nothing allocated: a child forked from a process with threads may call this.
void OpenGLRendererProbe::answer(int fd, const QByteArray &renderer)
{
    const auto writeAll = [fd](const char *data, qsizetype size) {
        for (qsizetype done = 0; done < size;) {
            const ssize_t written = write(fd, data + done, size_t(size - done));
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                return;
            done += written;
        }
    };
    writeAll(answerPrefix.constData(), answerPrefix.size());
    writeAll(renderer.constData(), renderer.size());
    writeAll("\n", 1);
}

void OpenGLRendererProbe::start(int argc, char **argv)
{
    start([argc, argv](int fd) {
        QByteArray renderer;
        if (drawsOnX11WithGlx(argc, argv) && glxRenderer(renderer)) {
            answer(fd, renderer.simplified());
            return;
        }
        // As the program itself asks for its contexts.
        QCoreApplication::setAttribute(Qt::AA_UseOpenGLES, true);
        int count = argc;
        QGuiApplication application(count, argv);
        answer(fd, SceneGraphChoice::probeRenderer().simplified().toLocal8Bit());
    });
}

bool OpenGLRendererProbe::drawsOnX11WithGlx(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0 ||
            std::strcmp(argv[i], "-display") == 0 || std::strcmp(argv[i], "--display") == 0)
            return false;
    }
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const QByteArray integration = qgetenv("QT_XCB_GL_INTEGRATION");
    return (platform.isEmpty() || platform == "xcb" || platform.startsWith("xcb:")) &&
           (integration.isEmpty() || integration == "xcb_glx") && qEnvironmentVariableIsSet("DISPLAY");
}

bool OpenGLRendererProbe::glxRenderer(QByteArray &renderer)
{
    // An X error only means no answer this way; Xlib's default would end the process.
    XSetErrorHandler([](Display *, XErrorEvent *) { return 0; });
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    int errorBase = 0;
    int eventBase = 0;
    const int screen = DefaultScreen(display);
    if (!glXQueryExtension(display, &errorBase, &eventBase))
        return false;
    // Mesa names the renderer of a screen without a context.
    const char *extensions = glXQueryExtensionsString(display, screen);
    if (extensions && std::strstr(extensions, "GLX_MESA_query_renderer")) {
        const auto query = reinterpret_cast<PFNGLXQUERYRENDERERSTRINGMESAPROC>(
            glXGetProcAddressARB(reinterpret_cast<const GLubyte *>("glXQueryRendererStringMESA")));
        const char *name = query ? query(display, screen, 0, GLX_RENDERER_DEVICE_ID_MESA) : nullptr;
        if (name && *name) {
            renderer = name;
            return true;
        }
    }
    // Otherwise a context on a small pixel buffer, as Qt makes one on an offscreen surface.
    const int attributes[] = {GLX_DRAWABLE_TYPE, GLX_PBUFFER_BIT, GLX_RENDER_TYPE, GLX_RGBA_BIT,
                              None};
    int count = 0;
    GLXFBConfig *configs = glXChooseFBConfig(display, screen, attributes, &count);
    if (!configs || count == 0)
        return false;
    const GLXContext context =
        glXCreateNewContext(display, configs[0], GLX_RGBA_TYPE, nullptr, True);
    const int size[] = {GLX_PBUFFER_WIDTH, 1, GLX_PBUFFER_HEIGHT, 1, None};
    const GLXPbuffer surface = context ? glXCreatePbuffer(display, configs[0], size) : 0;
    if (!surface || !glXMakeContextCurrent(display, surface, surface, context))
        return false;
    const auto *name = reinterpret_cast<const char *>(glGetString(GL_RENDERER));
    renderer = name ? QByteArray(name) : QByteArray();
    return !renderer.isEmpty();
}

void OpenGLRendererProbe::start(const std::function<void(int)> &child)
{
    finish();
    m_renderer.clear();
    m_answered = false;
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        return;
    const pid_t pid = fork();
    if (pid == 0) {
        close(ends[0]);
        child(ends[1]);
        // Unloading the driver, closing the display and the copies of the program's objects
        // are the system's business: the program waits for the end of the output.
        _exit(0);
    }
    close(ends[1]);
    if (pid < 0) {
        close(ends[0]);
        return;
    }
    m_pid = pid;
    m_output = ends[0];
}

QString OpenGLRendererProbe::result(int timeoutMs)
{
    if (m_answered || m_output < 0)
        return m_renderer;
    m_answered = true;
    QElapsedTimer clock;
    clock.start();
    const auto left = [&] { return std::max<qint64>(0, timeoutMs - clock.elapsed()); };
    // Until a whole answer line came, the output ended or the time is up.
    QByteArray output;
    bool answered = false;
    while (!answered && left() > 0) {
        pollfd wait{m_output, POLLIN, 0};
        const int ready = poll(&wait, 1, int(left()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            break;
        char buffer[512];
        const ssize_t got = read(m_output, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        output.append(buffer, int(got));
        const QList<QByteArray> lines = output.split('\n');
        // The last piece is a line still being written.
        for (int i = 0; i + 1 < lines.size() && !answered; ++i) {
            if (lines.at(i).startsWith(answerPrefix)) {
                m_renderer =
                    QString::fromLocal8Bit(lines.at(i).mid(answerPrefix.size())).trimmed();
                answered = true;
            }
        }
    }
    // The child ends right after its answer (at once without one); one that lingers past the
    // time allowed is ended.
    while (m_pid > 0 && left() > 0) {
        const pid_t done = waitpid(m_pid, nullptr, WNOHANG);
        if (done == m_pid || (done < 0 && errno != EINTR))
            m_pid = -1;
        else
            usleep(1000);
    }
    finish();
    return m_renderer;
}

void OpenGLRendererProbe::finish()
{
    if (m_output >= 0) {
        close(m_output);
        m_output = -1;
    }
    if (m_pid > 0) {
        kill(m_pid, SIGKILL);
        while (waitpid(m_pid, nullptr, 0) < 0 && errno == EINTR) {
        }
        m_pid = -1;
    }
}
