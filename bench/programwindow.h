#pragma once

// The built program started on the X server of this process's DISPLAY and watched from outside,
// as a user sees it: when its window is mapped, when the window first shows anything but the
// black of an undrawn window (the server runs with a black root, -br), what the process holds
// once it idles, and, while it runs, each repaint of its window (the server's DAMAGE) after
// clicks and keys sent through the server (XTEST) as from the mouse and the keyboard. Only for
// Xvfb, where no window manager re-parents the window.

#include "benchutil.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QSize>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTextStream>
#include <QThread>

#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

// The flushes to the disk (fsync, fdatasync) of one thread of a program while it runs: the
// kernel's own count of its calls (perf trace, package linux-perf), and the time they took. A
// thread waits for each until the disk has it; the window's thread answers nothing meanwhile.
// Counts nothing where perf is missing or may not trace (valid() false then).
class ThreadFlushes
{
public:
    ~ThreadFlushes() { stop(); }

    // From now on, for the thread `tid` (a process's main thread has the process's id); perf
    // counts once it has set its tracepoints up, some hundred milliseconds after the start, which
    // `settle` waits for.
    bool start(qint64 tid, bool settle = true)
    {
        stop();
        const QString perf = QStandardPaths::findExecutable(QStringLiteral("perf"));
        if (perf.isEmpty() || tid <= 0 || !m_output.open())
            return false;
        m_perf.reset(new QProcess);
        m_perf->setProcessChannelMode(QProcess::MergedChannels);
        m_perf->setStandardOutputFile(QProcess::nullDevice());
        m_perf->start(perf, {QStringLiteral("trace"), QStringLiteral("--summary"),
                             QStringLiteral("--event"), QStringLiteral("fsync,fdatasync"),
                             QStringLiteral("--tid"), QString::number(tid),
                             QStringLiteral("--output"), m_output.fileName()});
        if (!m_perf->waitForStarted()) {
            m_perf.reset();
            return false;
        }
        if (settle)
            QThread::msleep(500);
        return m_perf->state() == QProcess::Running;
    }

    struct Counted
    {
        bool valid = false;
        int flushes = 0;
        double ms = 0;
        double longestMs = 0;
    };
    // Stops counting: what was counted since start().
    Counted stop()
    {
        Counted counted;
        if (!m_perf)
            return counted;
        if (m_perf->state() == QProcess::Running) {
            ::kill(pid_t(m_perf->processId()), SIGINT);
            if (!m_perf->waitForFinished(30000)) {
                m_perf->kill();
                m_perf->waitForFinished();
            }
        }
        counted.valid = m_perf->exitStatus() == QProcess::NormalExit;
        m_perf.reset();
        // "   fdatasync   12   0   15.2   0.3   1.2   4.5   10.1%": calls, errors, total, min,
        // average and longest in milliseconds. A thread that made no such call has no line.
        QFile summary(m_output.fileName());
        if (!summary.open(QIODevice::ReadOnly))
            return Counted();
        for (const QByteArray &line : summary.readAll().split('\n')) {
            const QList<QByteArray> words = line.simplified().split(' ');
            if (words.size() < 7 || (words.at(0) != "fsync" && words.at(0) != "fdatasync"))
                continue;
            counted.flushes += words.at(1).toInt();
            counted.ms += words.at(3).toDouble();
            counted.longestMs = std::max(counted.longestMs, words.at(6).toDouble());
        }
        return counted;
    }

private:
    std::unique_ptr<QProcess> m_perf;
    QTemporaryFile m_output;
};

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
        const xcb_screen_t *screen =
            xcb_setup_roots_iterator(xcb_get_setup(m_connection.get())).data;
        m_root = screen ? screen->root : 0;
    }

    ~ProgramWindowWatch() { stop(); }

    bool isValid() const { return m_root != 0; }

    // Starts `program`, waits (at most `limitMs`) for its window to be mapped and drawn, then
    // `idleMs` more, reads its memory and threads and ends it.
    ProgramWindowFigures run(const QString &program, const QProcessEnvironment &env, int limitMs,
                             int idleMs)
    {
        ProgramWindowFigures f = start(program, env, limitMs);
        if (f.error.isEmpty()) {
            QThread::msleep(ulong(idleMs));
            readProcessStatus(m_process->processId(), f.rssMiB, f.threads);
        }
        stop();
        return f;
    }

    // Starts `program` and waits (at most `limitMs`) for its window to be mapped and drawn; the
    // program then runs, to be driven with click() and key(), until stop(). From the first
    // drawing on, the window's repaints are recorded (repaints()). With countFlushes() set, the
    // GUI thread's flushes to the disk are counted from the start (nearly) until stopFlushes().
    ProgramWindowFigures start(const QString &program, const QProcessEnvironment &env, int limitMs)
    {
        stop();
        ProgramWindowFigures f;
        m_process.reset(new QProcess);
        m_process->setProcessEnvironment(env);
        m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process->setStandardOutputFile(QProcess::nullDevice());
        m_clock.start();
        m_process->start(program, QStringList());
        if (!m_process->waitForStarted()) {
            f.error = QStringLiteral("the program did not start");
            return f;
        }
        if (m_countFlushes)
            m_flushes.start(m_process->processId(), false);
        while (m_clock.elapsed() < limitMs && m_process->state() == QProcess::Running) {
            if (!m_window) {
                m_window = mappedTopLevel();
                if (m_window) {
                    f.mappedMs = nowMs();
                    watchRepaints();
                }
            }
            if (m_window && drawn(m_window)) {
                f.drawnMs = nowMs();
                break;
            }
            QThread::usleep(1000);
        }
        if (f.drawnMs < 0) {
            f.error = m_process->state() == QProcess::Running ? QStringLiteral("no window drawn")
                                                              : QStringLiteral("the program ended");
        }
        // What was drawn until now is the first drawing, not a repaint.
        m_repaints.clear();
        return f;
    }

    // The program's window once it is mapped; 0 until then.
    xcb_window_t mappedWindow() { return mappedTopLevel(); }

    // Records the repaints of the window of a program started elsewhere from now on
    // (repaints()); the clock of nowMs() starts here unless start() started it.
    void watchWindow(xcb_window_t window)
    {
        if (!m_clock.isValid())
            m_clock.start();
        m_window = window;
        watchRepaints();
        m_repaints.clear();
    }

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
        xcb_send_event(c, 0, window, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char *>(&event));
        return xcb_flush(c) > 0;
    }

    void countFlushes(bool count) { m_countFlushes = count; }
    ThreadFlushes::Counted stopFlushes() { return m_flushes.stop(); }

    void stop()
    {
        m_flushes.stop();
        m_pinging = false;
        if (m_damage) {
            xcb_damage_destroy(m_connection.get(), m_damage);
            xcb_flush(m_connection.get());
            m_damage = 0;
        }
        m_window = 0;
        if (!m_process)
            return;
        m_process->terminate();
        if (!m_process->waitForFinished(10000)) {
            m_process->kill();
            m_process->waitForFinished();
        }
        m_process.reset();
        // Events of the window that is gone.
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection.get()))
            std::free(event);
    }

    bool running() const { return m_process && m_process->state() == QProcess::Running; }
    qint64 processId() const { return running() ? m_process->processId() : 0; }
    // The processor time that the program's main (GUI) thread has had so far, in milliseconds:
    // beside the times the user waits, which grow with the machine's load, the work behind them.
    double guiThreadCpuMs() const
    {
        if (!running())
            return -1;
        const qint64 pid = m_process->processId();
        QFile schedstat(QStringLiteral("/proc/%1/task/%1/schedstat").arg(pid));
        if (!schedstat.open(QIODevice::ReadOnly))
            return -1;
        return schedstat.readAll().split(' ').value(0).toDouble() / 1e6;
    }
    // Milliseconds since the program was started.
    double nowMs() const { return m_clock.nsecsElapsed() / 1e6; }
    QSize windowSize() const { return QSize(m_width, m_height); }
    // A quarter of the window, in pixels: a repaint as large shows another page, not a cursor.
    qint64 largeRepaint() const { return qint64(m_width) * m_height / 4; }

    // A left click at a point of the window, through the server as from the mouse; the time it
    // was sent (nowMs()).
    double click(const QPoint &at)
    {
        xcb_connection_t *c = m_connection.get();
        const QPoint origin = windowOrigin();
        xcb_test_fake_input(c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, m_root,
                            int16_t(origin.x() + at.x()), int16_t(origin.y() + at.y()), 0);
        xcb_test_fake_input(c, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(c, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(c);
        return nowMs();
    }

    // A key (an X keysym) pressed and released with the modifier keys (keysyms) held, through
    // the server as from the keyboard; the time it was sent, or -1 for a key the keyboard
    // lacks.
    double key(uint32_t keysym, std::initializer_list<uint32_t> modifiers = {})
    {
        xcb_connection_t *c = m_connection.get();
        std::vector<uint8_t> held;
        for (const uint32_t modifier : modifiers)
            held.push_back(keycode(modifier));
        const uint8_t code = keycode(keysym);
        if (code == 0 || std::count(held.begin(), held.end(), uint8_t(0)) != 0)
            return -1;
        for (const uint8_t modifier : held)
            xcb_test_fake_input(c, XCB_KEY_PRESS, modifier, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(c, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(c, XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        for (auto it = held.rbegin(); it != held.rend(); ++it)
            xcb_test_fake_input(c, XCB_KEY_RELEASE, *it, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(c);
        return nowMs();
    }

    // Text typed through the server as from the keyboard, Shift held for the characters that
    // need it (printable ASCII only); the time the last key was sent, or -1 when the keyboard
    // lacks a key for one of them (nothing is typed then).
    double type(const QString &text)
    {
        xcb_connection_t *c = m_connection.get();
        std::vector<std::pair<uint8_t, bool>> keys;
        for (const QChar ch : text) {
            bool shifted = false;
            const uint8_t code = keycode(ch.unicode(), &shifted);
            if (ch.unicode() < 0x20 || ch.unicode() > 0x7e || code == 0)
                return -1;
            keys.emplace_back(code, shifted);
        }
        const uint8_t shift = keycode(0xffe1); // Shift_L
        for (const auto &key : keys) {
            if (key.second)
                xcb_test_fake_input(c, XCB_KEY_PRESS, shift, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
            xcb_test_fake_input(c, XCB_KEY_PRESS, key.first, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
            xcb_test_fake_input(c, XCB_KEY_RELEASE, key.first, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
            if (key.second)
                xcb_test_fake_input(c, XCB_KEY_RELEASE, shift, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        }
        xcb_flush(c);
        return nowMs();
    }

    // The pointer moved to a point of the screen, as from the mouse.
    void movePointer(const QPoint &at)
    {
        xcb_connection_t *c = m_connection.get();
        xcb_test_fake_input(c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, m_root, int16_t(at.x()),
                            int16_t(at.y()), 0);
        xcb_flush(c);
    }

    // Another viewable top-level window than the program's main one (a dialog of it), with its
    // place on the screen; 0 while there is none.
    xcb_window_t otherMappedTopLevel(QRect *place = nullptr)
    {
        return largeTopLevel(false, m_window, place);
    }

    // One repaint of the window: when it reached the server (nowMs()) and how many pixels it
    // covered.
    struct Repaint
    {
        double ms = 0;
        qint64 pixels = 0;
    };
    // For repaints(): whether the window has drawn nothing for `ms` since `from`.
    std::function<bool(const std::vector<Repaint> &)> stillSince(double from, int ms) const
    {
        return [this, from, ms](const std::vector<Repaint> &r) {
            const double last = r.empty() ? from : std::max(from, r.back().ms);
            return nowMs() - last >= ms;
        };
    }

    // Collects the window's repaints for `ms` milliseconds (or until `until` holds for the
    // repaints so far) and returns every repaint since start().
    const std::vector<Repaint> &
    repaints(int ms, const std::function<bool(const std::vector<Repaint> &)> &until = {})
    {
        const double end = nowMs() + ms;
        while (nowMs() < end && !(until && until(m_repaints))) {
            if (!takeRepaints())
                QThread::usleep(500);
        }
        return m_repaints;
    }

    // Every 16th row of the window's pixels as they are now: enough to tell one page from another.
    std::vector<quint32> rowSample()
    {
        xcb_connection_t *c = m_connection.get();
        std::vector<quint32> sample;
        for (int y = 0; y < m_height; y += 16) {
            std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> image(
                xcb_get_image_reply(c,
                                    xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, m_window, 0,
                                                  int16_t(y), m_width, 1, ~0u),
                                    nullptr),
                std::free);
            const int n = image ? xcb_get_image_data_length(image.get()) / 4 : 0;
            const auto *pixels =
                image ? reinterpret_cast<const quint32 *>(xcb_get_image_data(image.get()))
                      : nullptr;
            for (int x = 0; x < m_width; ++x)
                sample.push_back(x < n ? pixels[x] & 0xFFFFFFu : 0u);
        }
        return sample;
    }

    // The window's pixels as they are now, to look at; null when they cannot be read.
    QImage windowImage()
    {
        xcb_connection_t *c = m_connection.get();
        QImage picture(m_width, m_height, QImage::Format_RGB32);
        for (int y = 0; y < m_height; y += 64) {
            const int rows = std::min(64, m_height - y);
            std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> image(
                xcb_get_image_reply(c,
                                    xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, m_window, 0,
                                                  int16_t(y), m_width, uint16_t(rows), ~0u),
                                    nullptr),
                std::free);
            if (!image || image->depth < 24 ||
                xcb_get_image_data_length(image.get()) < m_width * rows * 4)
                return QImage();
            const auto *pixels = xcb_get_image_data(image.get());
            for (int row = 0; row < rows; ++row)
                std::memcpy(picture.scanLine(y + row), pixels + row * m_width * 4,
                            size_t(m_width) * 4);
        }
        return picture;
    }

    // How long the window could not answer, as the user would meet it: from startHoldWatch() on,
    // while repaints() runs, a ping every 2 ms once the last one is answered. A ping is the Shift
    // key pressed and released through the server: the program's GUI thread takes the key from
    // its event loop and sets the window's _NET_WM_USER_TIME to the key's time, which this
    // connection sees. The window must have the keyboard (no dialog open). A ping that waits long
    // for its answer waited for a step of the program: a click or a key would have waited as long.
    struct Hold
    {
        double fromMs = 0;
        double toMs = 0;
        double cpuMs = 0; // the GUI thread's processor time in the wait
    };
    void startHoldWatch()
    {
        xcb_connection_t *c = m_connection.get();
        m_userTime = atom("_NET_WM_USER_TIME");
        m_shift = keycode(0xffe1); // Shift_L
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        if (m_window)
            xcb_change_window_attributes(c, m_window, XCB_CW_EVENT_MASK, &mask);
        m_holds.clear();
        m_pinging = m_window != 0 && m_userTime != 0 && m_shift != 0;
        m_pingOut = false;
        m_pingSentMs = -1e9;
        ping();
    }
    void stopHoldWatch() { m_pinging = false; }
    // Of the pings sent from `from` until `to`: the one that waited longest for its answer, when
    // it was sent, and the most processor time that the GUI thread took while one waited; -1
    // each when none was answered.
    struct LongestStep
    {
        double heldMs = -1;
        double heldCpuMs = -1;
        double atMs = -1;
        double mostCpuMs = -1;
    };
    LongestStep longestStep(double from, double to) const
    {
        LongestStep longest;
        for (const Hold &hold : m_holds) {
            if (hold.fromMs < from || hold.fromMs > to)
                continue;
            if (hold.toMs - hold.fromMs > longest.heldMs) {
                longest.heldMs = hold.toMs - hold.fromMs;
                longest.heldCpuMs = hold.cpuMs;
                longest.atMs = hold.fromMs;
            }
            longest.mostCpuMs = std::max(longest.mostCpuMs, hold.cpuMs);
        }
        return longest;
    }

    // The share of the pixels that differ between two samples of the window.
    static double differing(const std::vector<quint32> &a, const std::vector<quint32> &b)
    {
        if (a.size() != b.size() || a.empty())
            return 1.0;
        size_t count = 0;
        for (size_t i = 0; i < a.size(); ++i)
            count += a[i] != b[i] ? 1 : 0;
        return double(count) / double(a.size());
    }

private:
    // The window's position on the screen.
    QPoint windowOrigin()
    {
        xcb_connection_t *c = m_connection.get();
        std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> reply(
            xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, m_window, m_root, 0, 0),
                                            nullptr),
            std::free);
        return reply ? QPoint(reply->dst_x, reply->dst_y) : QPoint();
    }

    // The first key of the keyboard that gives the keysym without shift (or, where `shifted` is
    // asked, with it: then set when Shift is needed); 0 when none does.
    uint8_t keycode(uint32_t keysym, bool *shifted = nullptr)
    {
        xcb_connection_t *c = m_connection.get();
        const xcb_setup_t *setup = xcb_get_setup(c);
        const int count = setup->max_keycode - setup->min_keycode + 1;
        std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> mapping(
            xcb_get_keyboard_mapping_reply(
                c, xcb_get_keyboard_mapping(c, setup->min_keycode, uint8_t(count)), nullptr),
            std::free);
        if (!mapping)
            return 0;
        const xcb_keysym_t *keysyms = xcb_get_keyboard_mapping_keysyms(mapping.get());
        const int perKey = mapping->keysyms_per_keycode;
        for (int i = 0; i < count; ++i) {
            if (perKey > 0 && keysyms[i * perKey] == keysym)
                return uint8_t(setup->min_keycode + i);
        }
        for (int i = 0; shifted && perKey > 1 && i < count; ++i) {
            if (keysyms[i * perKey + 1] == keysym) {
                *shifted = true;
                return uint8_t(setup->min_keycode + i);
            }
        }
        return 0;
    }

    // Repaints reach this connection as damage to the window, one event per rectangle drawn.
    void watchRepaints()
    {
        xcb_connection_t *c = m_connection.get();
        const xcb_query_extension_reply_t *extension = xcb_get_extension_data(c, &xcb_damage_id);
        if (!extension || !extension->present)
            return;
        std::free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr));
        m_damageEvent = extension->first_event + XCB_DAMAGE_NOTIFY;
        m_damage = xcb_generate_id(c);
        xcb_damage_create(c, m_damage, m_window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        xcb_flush(c);
    }

    // The next ping (startHoldWatch()), 2 ms after the last one at the soonest: the key's time
    // is counted in milliseconds, and the window's user time changes only with it.
    void ping()
    {
        if (!m_pinging || m_pingOut || nowMs() - m_pingSentMs < 2.0 || !running())
            return;
        xcb_connection_t *c = m_connection.get();
        m_pingSentCpu = guiThreadCpuMs();
        m_pingSentMs = nowMs();
        xcb_test_fake_input(c, XCB_KEY_PRESS, m_shift, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(c, XCB_KEY_RELEASE, m_shift, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(c);
        m_pingOut = true;
    }

    // The rectangles that arrived, as repaints: those within a millisecond of each other are one
    // drawing. Whether any arrived. The pings' answers are taken here too.
    bool takeRepaints()
    {
        ping();
        bool any = false;
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection.get())) {
            if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY && m_pingOut) {
                const auto *property = reinterpret_cast<xcb_property_notify_event_t *>(event);
                if (property->window == m_window && property->atom == m_userTime) {
                    m_holds.push_back(
                        {m_pingSentMs, nowMs(), guiThreadCpuMs() - m_pingSentCpu});
                    m_pingOut = false;
                }
            }
            if (m_damage && (event->response_type & 0x7f) == m_damageEvent) {
                const auto *damage = reinterpret_cast<xcb_damage_notify_event_t *>(event);
                const double ms = nowMs();
                const qint64 pixels = qint64(damage->area.width) * damage->area.height;
                if (!m_repaints.empty() && ms - m_repaints.back().ms < 1.0)
                    m_repaints.back().pixels += pixels;
                else
                    m_repaints.push_back({ms, pixels});
                any = true;
            }
            std::free(event);
        }
        return any;
    }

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
        QRect place;
        const xcb_window_t window = largeTopLevel(true, 0, &place);
        if (window) {
            m_width = uint16_t(place.width());
            m_height = uint16_t(place.height());
        }
        return window;
    }

    // A viewable child of the root, other than `skip`, larger than a tool tip, with its place:
    // the first in stacking order, or the topmost; 0 when there is none.
    xcb_window_t largeTopLevel(bool first, xcb_window_t skip, QRect *place)
    {
        xcb_connection_t *c = m_connection.get();
        std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
            xcb_query_tree_reply(c, xcb_query_tree(c, m_root), nullptr), std::free);
        if (!tree)
            return 0;
        const xcb_window_t *children = xcb_query_tree_children(tree.get());
        const int count = xcb_query_tree_children_length(tree.get());
        for (int n = 0; n < count; ++n) {
            const xcb_window_t child = children[first ? n : count - 1 - n];
            if (child == skip)
                continue;
            std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
                xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, child), nullptr),
                std::free);
            if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE ||
                attributes->override_redirect)
                continue;
            std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
                xcb_get_geometry_reply(c, xcb_get_geometry(c, child), nullptr), std::free);
            if (geometry && geometry->width >= 200 && geometry->height >= 200) {
                if (place)
                    *place = QRect(geometry->x, geometry->y, geometry->width, geometry->height);
                return child;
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
    std::unique_ptr<QProcess> m_process;
    QElapsedTimer m_clock;
    xcb_window_t m_window = 0;
    xcb_damage_damage_t m_damage = 0;
    uint8_t m_damageEvent = 0;
    std::vector<Repaint> m_repaints;
    bool m_pinging = false;
    bool m_pingOut = false;
    xcb_atom_t m_userTime = 0;
    uint8_t m_shift = 0;
    double m_pingSentMs = 0;
    double m_pingSentCpu = 0;
    std::vector<Hold> m_holds;
    bool m_countFlushes = false;
    ThreadFlushes m_flushes;
    uint16_t m_width = 0;
    uint16_t m_height = 0;
};

// Tells when the program idles: its GUI thread took less than a tenth of the processor over the
// last span asked for, from readings of its processor time at most every 20 ms while asked.
class GuiIdleMeter
{
public:
    explicit GuiIdleMeter(const ProgramWindowWatch &watch)
        : m_watch(watch), m_readings{{watch.nowMs(), watch.guiThreadCpuMs()}}
    {
    }

    bool idleFor(double spanMs)
    {
        const double now = m_watch.nowMs();
        if (now - m_readings.back().first >= 20)
            m_readings.emplace_back(now, m_watch.guiThreadCpuMs());
        for (auto it = m_readings.rbegin(); it != m_readings.rend(); ++it) {
            if (now - it->first >= spanMs)
                return m_readings.back().second - it->second < 0.1 * (now - it->first);
        }
        return false;
    }

    // The GUI thread's processor time at the first reading from `ms` on; the last reading's
    // when none is as late.
    double cpuFrom(double ms) const
    {
        for (const auto &reading : m_readings) {
            if (reading.first >= ms)
                return reading.second;
        }
        return m_readings.back().second;
    }

private:
    const ProgramWindowWatch &m_watch;
    std::vector<std::pair<double, double>> m_readings; // clock ms, processor ms
};

// The first repaint from `from` on that covers at least `pixels`; null when none did.
inline const ProgramWindowWatch::Repaint *
firstLargeRepaint(const std::vector<ProgramWindowWatch::Repaint> &repaints, double from,
                  qint64 pixels)
{
    for (const ProgramWindowWatch::Repaint &repaint : repaints) {
        if (repaint.ms >= from && repaint.pixels >= pixels)
            return &repaint;
    }
    return nullptr;
}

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

// The longest steps that pings (ProgramWindowWatch::longestStep) found in several runs, the
// median of each, named after `what` and the stretch that the pings watched (`span`).
inline void printLongestSteps(const QString &what, const QString &span,
                              const std::vector<double> &held, const std::vector<double> &heldCpu,
                              const std::vector<double> &mostCpu)
{
    printFigure(what + QStringLiteral(": the longest that the window could not answer ") + span,
                median(held), QStringLiteral("ms"));
    printFigure(what + QStringLiteral(": the GUI thread's processor time in that wait"),
                median(heldCpu), QStringLiteral("ms"));
    printFigure(what + QStringLiteral(": the most processor time that the GUI thread took while a "
                                      "ping waited"),
                median(mostCpu), QStringLiteral("ms"));
}

// The medians of the starts gathered, as figures named after `what`.
inline void printStartFigures(const QString &what, const ProgramStarts &starts, int idleSeconds)
{
    printFigure(what + QStringLiteral(": window mapped after the start"), median(starts.mapped),
                QStringLiteral("ms"));
    printFigure(what + QStringLiteral(": window first drawn after the start"), median(starts.drawn),
                QStringLiteral("ms"));
    printFigure(what + QStringLiteral(": resident memory after %1 s idle").arg(idleSeconds),
                median(starts.rss), QStringLiteral("MiB"));
    printFigure(what + QStringLiteral(": threads after %1 s idle").arg(idleSeconds),
                median(starts.threads), QStringLiteral("threads"));
}
