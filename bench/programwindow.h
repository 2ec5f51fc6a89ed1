#pragma once

// The built program started on the X server of this process's DISPLAY and watched from outside,
// as a user sees it: when its window is mapped, when the window first shows anything but the
// black of an undrawn window (the server runs with a black root, -br), and what the process
// holds once it idles. Only for Xvfb, where no window manager re-parents the window.

#include "benchutil.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTextStream>
#include <QThread>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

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

// Whether xvfb-run is there to give the program an X server of its own; says so where it is not.
inline bool xvfbRunFound(const QString &benchmark)
{
    if (!QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty())
        return true;
    QTextStream(stdout) << benchmark << ": xvfb-run is missing (package xvfb); nothing measured"
                        << Qt::endl;
    return false;
}

// The environment of the program started as a user starts it on this process's X server, with
// the simulated sensor and the scene graph of its own choice: data and cache in `home`, settings
// in `config`, the runtime folder `runtime` (made private here).
inline QProcessEnvironment programEnvironment(const QString &home, const QString &config,
                                              const QString &runtime)
{
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("VELKO_SIMULATED_SENSOR"), QStringLiteral("1"));
    env.remove(QStringLiteral("QMLSCENE_DEVICE"));
    env.remove(QStringLiteral("QSG_RHI"));
    env.remove(QStringLiteral("QT_QUICK_BACKEND"));
    return env;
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

// One start's figures as a line for the process that gathers them (startsOnOwnServer):
// "start <mapped ms> <drawn ms> <rss MiB> <threads>", or "error <what>".
inline void printStartLine(QTextStream &out, const ProgramWindowFigures &f)
{
    if (!f.error.isEmpty())
        out << "error " << f.error << Qt::endl;
    else
        out << "start " << f.mappedMs << ' ' << f.drawnMs << ' ' << f.rssMiB << ' ' << f.threads
            << Qt::endl;
}

struct ProgramStarts
{
    std::vector<double> mapped, drawn, rss, threads;
    QStringList errors;
};

// This benchmark started again with `arguments` on an X server of its own (xvfb-run, a screen of
// 1280 x 1024 with a black root), where it starts the program and prints a line per start; what
// those lines say. The run is ended after `limitMs`.
inline ProgramStarts startsOnOwnServer(const QStringList &arguments, int limitMs)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QStringLiteral("xvfb-run"),
                QStringList{QStringLiteral("-a"), QStringLiteral("-s"),
                            QStringLiteral("-screen 0 1280x1024x24 -br -nolisten tcp"),
                            QCoreApplication::applicationFilePath()} +
                    arguments);
    if (!child.waitForFinished(limitMs)) {
        child.kill();
        child.waitForFinished();
    }
    ProgramStarts starts;
    const QStringList lines =
        QString::fromLocal8Bit(child.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.value(0) == QLatin1String("start") && words.size() == 5) {
            starts.mapped.push_back(words.at(1).toDouble());
            starts.drawn.push_back(words.at(2).toDouble());
            starts.rss.push_back(words.at(3).toDouble());
            starts.threads.push_back(words.at(4).toDouble());
        } else if (words.value(0) == QLatin1String("error")) {
            starts.errors.append(line.mid(6));
        }
    }
    return starts;
}

// The medians of the starts gathered, as figures named after `what`.
inline void printStartFigures(const QString &what, const ProgramStarts &starts, int idleSeconds)
{
    printFigure(what + QStringLiteral(": window mapped after the start"), median(starts.mapped),
                QStringLiteral("ms"));
    printFigure(what + QStringLiteral(": window first drawn after the start"),
                median(starts.drawn), QStringLiteral("ms"));
    printFigure(what + QStringLiteral(": resident memory after %1 s idle").arg(idleSeconds),
                median(starts.rss), QStringLiteral("MiB"));
    printFigure(what + QStringLiteral(": threads after %1 s idle").arg(idleSeconds),
                median(starts.threads), QStringLiteral("threads"));
}
