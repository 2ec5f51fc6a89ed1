// The program's processor time while ranges shoot, per scene graph: the real main window at
// 1024 x 768 on an X server of its own (Xvfb, whose OpenGL is Mesa's llvmpipe, as on a machine
// without a GPU driver), with one and with four ranges shooting on simulated sensors whose
// shooters aim and fire one shot about every eight seconds (as VELKO_SIMULATED_SENSOR gives).
// Scene graphs: the program's automatic choice, the software one (QT_QUICK_BACKEND=software) and
// OpenGL (QT_QUICK_BACKEND=opengl).
//
// Figure: the process's processor time (all its threads, llvmpipe's too; the X server's not) per
// second of wall time, in percent of one core, the median of several windows of measurement;
// beside it the GUI thread's share. Each case runs in a process of its own, since the scene
// graph is chosen once per process:
//
//   bench_scenegraph [seconds per window, default 16] [windows, default 3; 0 leaves the short
//                    cases out] [minutes of the long practice, default 10; 0 leaves it out]
//                    [shots of the long practice taken at a quick pace before its first minute,
//                    default 0] [shots held for the cost by shots, comma-separated, default
//                    5,150; 0 leaves it out]
//
// The long practice: one range shooting in real time, every minute measured on its own, the
// first and the last reported with the process's memory at their end: what a practice costs
// should not grow with the shots and traces it holds. Shots taken at a quick pace first (about
// one every two seconds) show the cost of a long session without waiting for it; their traces
// are shorter than those of the usual pace.
//
// The cost by shots held: one range, software scene graph, measured in one process after it
// holds each count of shots in turn (taken at the quick pace), over three times the windows of
// the other cases, with the ratio of the last count's figure to the first's: a frame should cost
// the same with 150 shots as with 5.
//
// Needs xvfb-run (package xvfb). The machine's load average is printed before and after: the
// figures are processor time, not wall time, but a loaded machine still slows llvmpipe's
// threads and the X server.

#include "benchutil.h"

#include "appdata.h"
#include "appresources.h"
#include "defaultimageprovider.h"
#include "device/simulatedsensor.h"
#include "device/simulatedshooter.h"
#include "device/velkokr.h"
#include "openglrendererprobe.h"
#include "qmlregistration.h"
#include "range/hardwaredata.h"
#include "records/session.h"
#include "scenegraphchoice.h"
#include "storage/storage.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlFileSelector>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <ctime>
#include <unistd.h>
#include <functional>
#include <memory>
#include <vector>

namespace {

const QString childOption = QStringLiteral("--child");
const QSize windowSize(1024, 768);

double cpuSeconds(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

double residentMiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / 1048576.0
                             : 0;
}

// Runs the event loop until `done` holds or `ms` pass; whether it holds.
bool waitFor(const std::function<bool()> &done, int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(5);
    }
    return true;
}

void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

SimulatedShooter *shooterOf(VelkoKRBase *sensor)
{
    QObject *device = sensor ? sensor->usbDevice() : nullptr;
    return device ? device->findChild<SimulatedShooter *>() : nullptr;
}

// One case in this process: the program as main() starts it, `ranges` ranges shooting, then
// for each count of `shotsHeld` (the first range takes shots at a quick pace until it holds
// them; 0 takes none) a line "phase <count>" and `windows` measurements of `seconds` each,
// printed as lines "window <cpu %> <gui thread %> <MiB> <shots> <frames per second>".
int runChild(int argc, char **argv, int ranges, int seconds, int windows,
             const QVector<int> &shotsHeld)
{
    QTextStream out(stdout);
    auto fail = [&out](const QString &what) {
        out << "error " << what << Qt::endl;
        return 1;
    };

    // As the program chooses: the renderer asked of a child process forked first, while the
    // start goes on.
    OpenGLRendererProbe probe;
    if (SceneGraphChoice::needsRenderer(SceneGraphChoice::currentInputs()))
        probe.start(argc, argv);
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv(AppData::simulatedSensorVariable, "1");
    QCoreApplication::setAttribute(Qt::AA_UseOpenGLES, true);
    QCoreApplication::setOrganizationDomain(QStringLiteral("velko.example"));
    QCoreApplication::setOrganizationName(QStringLiteral("VELKO Electronics"));
    QCoreApplication::setApplicationName(QStringLiteral("Velko Tarno"));
    QCoreApplication::setApplicationVersion(QStringLiteral("19.03.9"));
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
    QApplication application(argc, argv);
    initVelkoResources();
    registerQmlTypes();
    QQuickStyle::setStyle(QStringLiteral("qrc:/qml/style"));

    AppData appData;
    QQmlEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("app"), &appData);
    engine.rootContext()->setContextProperty(QStringLiteral("qApp"), &application);
    engine.addImageProvider(QStringLiteral("default"), new DefaultImageProvider);
    new QQmlFileSelector(&engine, &engine);
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qml/main.qml")),
                            QQmlComponent::PreferSynchronous);
    const SceneGraphChoice sceneGraph =
        SceneGraphChoice::apply([&probe] { return probe.result(); });
    appData.setSceneGraphChoice(sceneGraph);
    std::unique_ptr<QObject> root(component.create(engine.rootContext()));
    if (!root)
        return fail(QStringLiteral("the main page: ") + component.errorString());
    if (!waitFor([&] { return appData.window() && appData.window()->isExposed(); }, 60000))
        return fail(QStringLiteral("no window"));
    QQuickWindow *window = appData.window();
    window->setGeometry(QRect(QPoint(0, 0), windowSize));
    out << "scenegraph "
        << sceneGraph.describe(window->rendererInterface()->graphicsApi()).replace('\n', ' ')
        << Qt::endl;

    // The sensors (the first comes with the simulated bus) and the ranges.
    for (int i = 1; i < ranges; ++i) {
        SimulatedSensor::Hardware hardware;
        hardware.serial[7] = quint8(5 + i);
        appData.plugSimulatedSensor(hardware);
    }
    auto sensorsReady = [&] {
        if (appData.deviceList()->count() < ranges)
            return false;
        for (int i = 0; i < ranges; ++i) {
            if (!appData.deviceList()->at(i)->initialized() ||
                !shooterOf(appData.deviceList()->at(i)))
                return false;
        }
        return true;
    };
    if (!waitFor(sensorsReady, 60000))
        return fail(QStringLiteral("the sensors' start-up"));
    if (!waitFor([&] { return appData.rangeList()->count() >= 1; }, 60000))
        return fail(QStringLiteral("the first range"));
    while (appData.rangeList()->count() < ranges) {
        if (!appData.createNewRange())
            return fail(QStringLiteral("a new range"));
    }

    // Quick aimings for the calibration, the usual pace afterwards.
    SimulatedShooter::Pace quick;
    quick.raise = benchSize(20, 5);
    quick.settle = benchSize(150, 30);
    quick.follow = benchSize(120, 110);
    quick.lower = benchSize(20, 5);
    for (int i = 0; i < ranges; ++i) {
        VelkoKRBase *sensor = appData.deviceList()->at(i);
        shooterOf(sensor)->setPace(quick);
        RangeData *range = appData.rangeList()->at(i);
        range->gotoPracticeMode();
        range->session()->set_shooter(
            appData.storage()->getShooter(QStringLiteral("Bench %1").arg(i + 1), true));
        range->gotoConfigureHardwareStep();
        appData.connectDevice(range, sensor);
        range->gotoSelectTargetStep();
        range->gotoCalibrationStep();
    }
    auto calibrated = [&] {
        bool all = true;
        for (int i = 0; i < ranges; ++i) {
            RangeData *range = appData.rangeList()->at(i);
            if (range->practiceStep() == RangeData::CalibrationStep &&
                range->hardware()->calibrationAimingList()->count() >= 3)
                range->acceptCalibration();
            all = all && range->practiceStep() == RangeData::ShootingStep;
        }
        return all;
    };
    if (!waitFor(calibrated, 120000))
        return fail(QStringLiteral("the calibration"));
    const auto shotsTaken = [&] {
        int shots = 0;
        for (int i = 0; i < ranges; ++i)
            shots += appData.rangeList()->at(i)->session()->shotList()->count();
        return shots;
    };
    // One phase per count of shots held: the first range takes shots at a quick pace until it
    // holds them, then all shoot at the usual pace while `windows` windows are measured.
    // Frames drawn, counted where they are swapped (the render thread where there is one).
    std::atomic<int> frames{0};
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window, [&frames] { ++frames; },
        Qt::DirectConnection);
    for (const int held : shotsHeld) {
        if (held > shotsTaken()) {
            // Short aimings; the follow-through still lasts beyond the second that ends an
            // aiming.
            SimulatedShooter::Pace brisk;
            brisk.raise = 5;
            brisk.settle = 30;
            brisk.follow = 110;
            brisk.lower = 5;
            shooterOf(appData.deviceList()->at(0))->setPace(brisk);
            RangeData *range = appData.rangeList()->at(0);
            if (!waitFor([&] { return range->session()->shotList()->count() >= held; },
                         held * 10000))
                return fail(QStringLiteral("the shots at a quick pace"));
        }
        for (int i = 0; i < ranges; ++i) {
            shooterOf(appData.deviceList()->at(i))->setPace(SimulatedShooter::Pace());
            // A calibration taken over from an earlier case says so; the case measures without
            // it.
            appData.rangeList()->at(i)->set_message(QString());
        }
        runFor(benchSize(4000, 200));

        out << "phase " << held << Qt::endl;
        for (int w = 0; w < windows; ++w) {
            const int framesBefore = frames.load();
            const double process = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
            const double gui = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
            QElapsedTimer wall;
            wall.start();
            runFor(seconds * 1000);
            const double elapsed = double(wall.nsecsElapsed()) / 1e9;
            out << "window " << 100.0 * (cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - process) / elapsed
                << ' ' << 100.0 * (cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - gui) / elapsed << ' '
                << residentMiB() << ' ' << shotsTaken() << ' '
                << double(frames.load() - framesBefore) / elapsed << Qt::endl;
        }
    }
    // Shots were taken: the shooters' sessions are stored.
    out << "shots " << shotsTaken() << Qt::endl;
    root.reset();
    return 0;
}

QString shotList(const QVector<int> &counts)
{
    QStringList words;
    for (int count : counts)
        words.append(QString::number(count));
    return words.join(QLatin1Char(','));
}

QVector<int> parseShotList(const QString &text)
{
    QVector<int> counts;
    for (const QString &word : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
        counts.append(std::max(0, word.toInt()));
    return counts.isEmpty() ? QVector<int>{0} : counts;
}

struct Case
{
    QString name;
    QString quickBackend; // null: the program's own choice
};

// What one child reported: per window the process's and the GUI thread's processor time, the
// resident memory at its end and the shots taken until then.
struct Phase
{
    int shotsHeld = 0;
    std::vector<double> total, gui, rss, shotsSoFar, framesPerSecond;
};

struct CaseRun
{
    std::vector<Phase> phases;
    // The windows of every phase.
    std::vector<double> total, gui, rss, shotsSoFar;
    QString sceneGraph = QStringLiteral("unknown");
    QString error;
    int shots = 0;
};

CaseRun runCase(const QString &self, const QString &homePath, const Case &c, int ranges,
                int seconds, int windows, const QVector<int> &shotsHeld = {0})
{
    const QString runtime = homePath + QStringLiteral("/runtime");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), homePath);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), homePath + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), homePath + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), homePath + QStringLiteral("/.cache"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.remove(QStringLiteral("QMLSCENE_DEVICE"));
    env.remove(QStringLiteral("QSG_RHI"));
    env.remove(QStringLiteral("QT_QUICK_BACKEND"));
    if (!c.quickBackend.isNull())
        env.insert(QStringLiteral("QT_QUICK_BACKEND"), c.quickBackend);
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QStringLiteral("xvfb-run"),
                {QStringLiteral("-a"), QStringLiteral("-s"),
                 QStringLiteral("-screen 0 %1x%2x24 -nolisten tcp")
                     .arg(windowSize.width())
                     .arg(windowSize.height()),
                 self, childOption, QString::number(ranges), QString::number(seconds),
                 QString::number(windows), shotList(shotsHeld)});
    const int mostShots = *std::max_element(shotsHeld.begin(), shotsHeld.end());
    const int limit =
        (120 + 60 + (4 + seconds * windows) * shotsHeld.size() + 60 + 10 * mostShots) * 1000;
    if (!child.waitForFinished(limit)) {
        child.kill();
        child.waitForFinished();
    }
    CaseRun run;
    const QStringList lines =
        QString::fromLocal8Bit(child.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.value(0) == QLatin1String("phase")) {
            run.phases.push_back(Phase());
            run.phases.back().shotsHeld = words.value(1).toInt();
        } else if (words.value(0) == QLatin1String("window") && words.size() == 6) {
            if (!run.phases.empty()) {
                Phase &phase = run.phases.back();
                phase.total.push_back(words.at(1).toDouble());
                phase.gui.push_back(words.at(2).toDouble());
                phase.rss.push_back(words.at(3).toDouble());
                phase.shotsSoFar.push_back(words.at(4).toDouble());
                phase.framesPerSecond.push_back(words.at(5).toDouble());
            }
            run.total.push_back(words.at(1).toDouble());
            run.gui.push_back(words.at(2).toDouble());
            run.rss.push_back(words.at(3).toDouble());
            run.shotsSoFar.push_back(words.at(4).toDouble());
        } else if (words.value(0) == QLatin1String("scenegraph")) {
            run.sceneGraph = line.mid(11);
        } else if (words.value(0) == QLatin1String("shots")) {
            run.shots = words.value(1).toInt();
        } else if (words.value(0) == QLatin1String("error")) {
            run.error = line.mid(6);
        }
    }
    return run;
}

int runParent(const QString &self, int seconds, int windows, int longMinutes, int quickShots,
              const QVector<int> &shotsHeld)
{
    QTextStream out(stdout);
    if (QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty()) {
        out << "bench_scenegraph: xvfb-run is missing (package xvfb); nothing measured" << Qt::endl;
        return 0;
    }
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    const QString runtime = home.filePath(QStringLiteral("runtime"));
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    out << "machine: " << QThread::idealThreadCount() << " cores, load average " << loadAverage()
        << " at the start" << Qt::endl;
    const Case software{QStringLiteral("software scene graph"), QStringLiteral("software")};
    std::vector<Case> cases = {
        {QStringLiteral("automatic choice"), QString()},
        software,
        {QStringLiteral("OpenGL scene graph"), QStringLiteral("opengl")},
    };
    std::vector<int> rangeCounts{1, 4};
    if (benchQuick()) {
        cases.resize(1);
        rangeCounts.resize(1);
    }
    // Without windows only the long practice runs.
    if (windows == 0)
        rangeCounts.clear();
    int failures = 0;
    for (int ranges : rangeCounts) {
        for (const Case &c : cases) {
            const CaseRun run = runCase(self, home.path(), c, ranges, seconds, windows);
            const QString what = QStringLiteral("%1 range%2 shooting, %3, %4x%5, median of %6 "
                                                "windows of %7 s")
                                     .arg(ranges)
                                     .arg(ranges == 1 ? QString() : QStringLiteral("s"))
                                     .arg(c.name)
                                     .arg(windowSize.width())
                                     .arg(windowSize.height())
                                     .arg(run.total.size())
                                     .arg(seconds);
            if (int(run.total.size()) != windows) {
                out << what << ": not measured ("
                    << (run.error.isEmpty() ? QStringLiteral("the case did not finish") : run.error)
                    << ")" << Qt::endl;
                ++failures;
                continue;
            }
            out << "  [" << run.sceneGraph << "; " << run.shots << " shots]" << Qt::endl;
            printFigure(what + QStringLiteral(", processor time per second"), median(run.total),
                        QStringLiteral("% of one core"));
            printFigure(what + QStringLiteral(", of it the GUI thread"), median(run.gui),
                        QStringLiteral("% of one core"));
        }
    }

    // A long practice: one range shooting for `longMinutes` minutes in real time (the
    // simulated shooter's usual pace), each minute measured on its own.
    if (longMinutes > 0) {
        const CaseRun run =
            runCase(self, home.path(), cases.front(), 1, 60, longMinutes, {quickShots});
        QString what =
            QStringLiteral("long practice, 1 range shooting %1 minutes, automatic choice")
                .arg(longMinutes);
        if (quickShots > 0)
            what += QStringLiteral(", after %1 shots at a quick pace").arg(quickShots);
        if (int(run.total.size()) != longMinutes) {
            out << what << ": not measured ("
                << (run.error.isEmpty() ? QStringLiteral("the case did not finish") : run.error)
                << ")" << Qt::endl;
            ++failures;
        } else {
            out << "  [" << run.sceneGraph << "; " << run.shots << " shots]" << Qt::endl;
            QString perMinute;
            for (size_t m = 0; m < run.total.size(); ++m)
                perMinute += QStringLiteral(" %1").arg(run.total[m], 0, 'f', 1);
            out << what << ", processor time of each minute, % of one core:" << perMinute
                << Qt::endl;
            const size_t last = run.total.size() - 1;
            const auto minute = [&](size_t m) {
                return QStringLiteral("%1, minute %2 (%3 shots at its end)")
                    .arg(what)
                    .arg(m + 1)
                    .arg(run.shotsSoFar[m]);
            };
            for (const size_t m : {size_t(0), last}) {
                printFigure(minute(m) + QStringLiteral(", processor time per second"),
                            run.total[m], QStringLiteral("% of one core"));
                printFigure(minute(m) + QStringLiteral(", of it the GUI thread"), run.gui[m],
                            QStringLiteral("% of one core"));
                printFigure(minute(m) + QStringLiteral(", process memory at its end"), run.rss[m],
                            QStringLiteral("MiB"));
            }
        }
    }
    // What the frame costs by the shots the range holds: one range, software scene graph, one
    // process that measures at each count in turn, so that the counts share their machine and X
    // server. The cost of a frame should not grow with the shots.
    // A window of 16 s holds about two of the shooter's aimings, and what it costs swings by
    // about 15 % either way with where they fall (5.7 to 7.8 % of a core at the same 5 shots, on
    // an idle machine): three times the windows keep that swing out of the comparison (not in
    // quick mode, whose figures mean nothing).
    if (!shotsHeld.isEmpty() && windows > 0) {
        const int shotWindows = benchSize(3, 1) * windows;
        const CaseRun run =
            runCase(self, home.path(), software, 1, seconds, shotWindows, shotsHeld);
        const QString what =
            QStringLiteral("1 range shooting, %1, %2x%3, median of %4 windows of %5 s")
                .arg(software.name)
                .arg(windowSize.width())
                .arg(windowSize.height())
                .arg(shotWindows)
                .arg(seconds);
        if (run.phases.size() != size_t(shotsHeld.size()) ||
            std::any_of(run.phases.begin(), run.phases.end(), [shotWindows](const Phase &p) {
                return int(p.total.size()) != shotWindows;
            })) {
            out << what << " by shots held: not measured ("
                << (run.error.isEmpty() ? QStringLiteral("the case did not finish") : run.error)
                << ")" << Qt::endl;
        } else {
            out << "  [" << run.sceneGraph << "; " << run.shots << " shots]" << Qt::endl;
            for (const Phase &phase : run.phases) {
                const QString held = QStringLiteral("%1, %2 shots held").arg(what).arg(phase.shotsHeld);
                printFigure(held + QStringLiteral(", processor time per second"),
                            median(phase.total), QStringLiteral("% of one core"));
                printFigure(held + QStringLiteral(", of it the GUI thread"), median(phase.gui),
                            QStringLiteral("% of one core"));
                printFigure(held + QStringLiteral(", frames drawn"), median(phase.framesPerSecond),
                            QStringLiteral("per second"));
            }
            const double first = median(run.phases.front().total);
            const double last = median(run.phases.back().total);
            if (first > 0)
                printFigure(QStringLiteral("%1, processor time with %2 shots held against %3")
                                .arg(what)
                                .arg(run.phases.back().shotsHeld)
                                .arg(run.phases.front().shotsHeld),
                            100.0 * last / first, QStringLiteral("%"));
        }
    }
    out << "machine: load average " << loadAverage() << " at the end" << Qt::endl;
    return failures == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 6 && QString::fromLocal8Bit(argv[1]) == childOption)
        return runChild(argc, argv, std::max(1, atoi(argv[2])), std::max(1, atoi(argv[3])),
                        std::max(1, atoi(argv[4])), parseShotList(QString::fromLocal8Bit(argv[5])));
    const int seconds = argc >= 2 ? std::max(1, atoi(argv[1])) : benchSize(16, 1);
    const int windows = argc >= 3 ? std::max(0, atoi(argv[2])) : benchSize(3, 1);
    const int longMinutes = argc >= 4 ? std::max(0, atoi(argv[3])) : benchSize(10, 0);
    const int quickShots = argc >= 5 ? std::max(0, atoi(argv[4])) : 0;
    QVector<int> shotsHeld = argc >= 6 ? parseShotList(QString::fromLocal8Bit(argv[5]))
                                       : benchSize(QVector<int>{5, 150}, QVector<int>{1, 2});
    shotsHeld.removeAll(0);
    QCoreApplication application(argc, argv);
    return runParent(QCoreApplication::applicationFilePath(), seconds, windows, longMinutes,
                     quickShots, shotsHeld);
}
