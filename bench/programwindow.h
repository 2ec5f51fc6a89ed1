#pragma once

// The built program started on the X server of this process's DISPLAY and watched from outside,
// as a user sees it: when its window is mapped, when the window first shows anything but the
// black of an undrawn window (the server runs with a black root, -br), and what the process
// holds once it idles. Only for Xvfb, where no window manager re-parents the window.

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

struct ProgramWindowFigures
{
    double mappedMs = -1; // from the start of the process
    double drawnMs = -1;
    double rssMiB = -1; // after the idle time
    int threads = -1;
    QString error;
};

// The process's resident memory in MiB and its threads, from /proc.
inline void readProcessStatus(qint64 pid, double &rssMiB, int &threads)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return;
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines) {
        const QList<QByteArray> words = line.simplified().split(' ');
        if (words.size() >= 2 && words.at(0) == "VmRSS:")
            rssMiB = words.at(1).toDouble() / 1024.0;
        else if (words.size() >= 2 && words.at(0) == "Threads:")
            threads = words.at(1).toInt();
    }
}

class ProgramWindowWatch
{
public:
    ProgramWindowWatch()
        : m_connection(xcb_connect(nullptr, nullptr), xcb_disconnect)
    {
        if (xcb_connection_has_error(m_connection.get()))
            return;
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection.get())).data;
        m_root = screen ? screen->root : 0;
    }

    bool isValid() const { return m_root != 0; }

    // Starts `program`, waits (at most `limitMs`) for its window to be mapped and drawn, then
    // `idleMs` more, reads its memory and threads and ends it.
    ProgramWindowFigures run(const QString &program, const QProcessEnvironment &env, int limitMs,
                             int idleMs)
    {
        ProgramWindowFigures f;
        QProcess process;
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.setStandardOutputFile(QProcess::nullDevice());
        QElapsedTimer clock;
        clock.start();
        process.start(program, QStringList());
        if (!process.waitForStarted()) {
            f.error = QStringLiteral("the program did not start");
            return f;
        }
        xcb_window_t window = 0;
        while (clock.elapsed() < limitMs && process.state() == QProcess::Running) {
            if (!window) {
                window = mappedTopLevel();
                if (window)
                    f.mappedMs = clock.nsecsElapsed() / 1e6;
            }
            if (window && drawn(window)) {
                f.drawnMs = clock.nsecsElapsed() / 1e6;
                break;
            }
            QThread::usleep(1000);
        }
        if (f.drawnMs < 0) {
            f.error = process.state() == QProcess::Running ? QStringLiteral("no window drawn")
                                                           : QStringLiteral("the program ended");
        } else {
            QThread::msleep(ulong(idleMs));
            readProcessStatus(process.processId(), f.rssMiB, f.threads);
        }
        process.terminate();
        if (!process.waitForFinished(10000)) {
            process.kill();
            process.waitForFinished();
        }
        return f;
    }

    // The program's window once it is mapped; 0 until then.
    xcb_window_t mappedWindow() { return mappedTopLevel(); }

    // Asks the window to close as a window manager's close button does (WM_DELETE_WINDOW); true
    // when the request was sent to the server.
    bool requestClose(xcb_window_t window)
    {
        xcb_connection_t *c = m_connection.get();
        const xcb_atom_t protocols = atom("WM_PROTOCOLS");
        const xcb_atom_t deleteWindow = atom("WM_DELETE_WINDOW");
        if (!window || !protocols || !deleteWindow)
            return false;
        xcb_client_message_event_t event = {};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = protocols;
        event.data.data32[0] = deleteWindow;
        event.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(c, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&event));
        return xcb_flush(c) > 0;
    }

private:
    xcb_atom_t atom(const char *name)
    {
        xcb_connection_t *c = m_connection.get();
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr),
            std::free);
        return reply ? reply->atom : 0;
    }

    // The first viewable child of the root that is larger than a tool tip.
    xcb_window_t mappedTopLevel()
    {
        xcb_connection_t *c = m_connection.get();
        std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
            xcb_query_tree_reply(c, xcb_query_tree(c, m_root), nullptr), std::free);
        if (!tree)
            return 0;
        const xcb_window_t *children = xcb_query_tree_children(tree.get());
        const int count = xcb_query_tree_children_length(tree.get());
        for (int i = 0; i < count; ++i) {
            std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
                xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, children[i]),
                                                nullptr),
                std::free);
            if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE ||
                attributes->override_redirect)
                continue;
            std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
                xcb_get_geometry_reply(c, xcb_get_geometry(c, children[i]), nullptr), std::free);
            if (geometry && geometry->width >= 200 && geometry->height >= 200) {
                m_width = geometry->width;
                m_height = geometry->height;
                return children[i];
            }
        }
        return 0;
    }

    // Whether three bands across the window show anything but black.
    bool drawn(xcb_window_t window)
    {
        xcb_connection_t *c = m_connection.get();
        for (const int y : {m_height / 8, m_height / 2, m_height * 7 / 8}) {
            std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> image(
                xcb_get_image_reply(c,
                                    xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0,
                                                  int16_t(y), m_width, 4, ~0u),
                                    nullptr),
                std::free);
            if (!image || image->depth < 24)
                continue;
            const auto *pixels = reinterpret_cast<const quint32 *>(xcb_get_image_data(image.get()));
            const int n = xcb_get_image_data_length(image.get()) / 4;
            for (int i = 0; i < n; ++i) {
                if ((pixels[i] & 0xFFFFFFu) != 0)
                    return true;
            }
        }
        return false;
    }

    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> m_connection;
    xcb_window_t m_root = 0;
    uint16_t m_width = 0;
    uint16_t m_height = 0;
};
