// The program with a large training store: 10,000 and 100,000 sessions of ten shooters written
// by the program's own writer (as bench_storage writes them), beside an empty store.
//
// On the application object alone (a process of its own for each run, Qt's offscreen platform):
// - the first range ready: from the start of the application object's construction until the
//   range list holds the range that the opening of the store creates (beside it the GUI
//   thread's processor time, and the part until the store was opened);
// - every stored session listed: from the same start until the store's sessions are all in its
//   list (they are listed from the event loop after the first range is there);
// - a new range (the pages' "+"): createNewRange and what it queued;
// - the first showing of a new range's catalogue: the catalogue mode and its list read;
// - switching the catalogue's shooter: the choice and what it queued, the list shown;
// and the counts, order and first choices of the catalogue are checked against the store as it
// was written (each shooter's sessions one tenth of the store, by time).
//
// The built program itself, under Xvfb (xvfb-run) with the simulated sensor, watched from
// outside: from its start until its window is mapped and until the window first shows anything
// drawn. And with the largest store, the catalogue as a user meets it while the sessions are
// still being listed: the first range's "Open recent sessions" clicked as soon as the window has
// drawn, until the catalogue is drawn (the first repaint of a quarter of the window or more) and
// until it is complete (its last repaint before the window stays still for a while), each beside
// the processor time that the program's GUI thread took until then, with the longest time between
// two repaints meanwhile, in which the window drew nothing, from the click and from the catalogue
// drawn; and Ctrl+T (a new range) from the key until the window shows the new range, during the
// listing and after it.
// Clicks and keys go through the X server as from the mouse and the keyboard; the button's place
// is found by showing the same window in this process on the same server, with an empty store.
//
// Each figure is the median of several runs; the machine's load average is printed before and
// after, since other work on the machine slows every figure here.
//
//   bench_largestore [runs, default 5] [folder that keeps the stores for later runs]
//
// In quick mode (benchutil.h): one run over a store of 2,000 sessions, to check that the
// benchmark runs to its end (its figures mean nothing).

#include "benchstore.h"
#include "benchutil.h"
#include "probewindow.h"
#include "programwindow.h"

#include "appdata.h"
#include "appresources.h"
#include "defaultimageprovider.h"
#include "qmlregistration.h"
#include "range/rangedata.h"
#include "records/sessionsproxymodel.h"
#include "storage/storage.h"
#include "targets/targetmanager.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlFileSelector>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <ctime>
#include <functional>
#include <map>
#include <vector>

namespace {

const QString appOption = QStringLiteral("--application-object");
const QString windowOption = QStringLiteral("--window");
const QString catalogueOption = QStringLiteral("--catalogue");

// Runs the event loop until `done` holds or `ms` pass; whether it holds.
bool waitFor(const std::function<bool()> &done, int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// Processor time of the calling thread in milliseconds.
double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double msSince(const QElapsedTimer &clock)
{
    return clock.nsecsElapsed() / 1e6;
}

// What a step queued (zero-delay timers, posted events, deferred deletions) belongs to it.
void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString dataFolder(const QString &home)
{
    return home + QStringLiteral("/.local/share/VELKO Electronics/Velko Tarno");
}

QProcessEnvironment environmentFor(const QString &home, const QString &config)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    env.remove(QStringLiteral("QT_QUICK_BACKEND"));
    env.remove(QStringLiteral("QMLSCENE_DEVICE"));
    env.remove(QStringLiteral("QSG_RHI"));
    return env;
}

// The catalogue of `range` for `shooter` as the store was written: one tenth of the sessions,
// by time, the first one chosen. Ends the benchmark on any difference.
void checkCatalogue(RangeData *range, Shooter *shooter, int shooterNumber, int sessions)
{
    SessionsProxyModel *list = range->catalogSessions();
    const int expected =
        sessions / benchStoreShooters + (shooterNumber < sessions % benchStoreShooters ? 1 : 0);
    if (list->count() != expected)
        qFatal("%s has %d sessions in the catalogue, not %d", qPrintable(shooter->name()),
               list->count(), expected);
    qint64 previous = -1;
    for (int row = 0; row < list->count(); row += std::max(1, list->count() / 97)) {
        auto *session = qobject_cast<Session *>(list->get(row));
        const qint64 timer = benchStoreStart +
                             (qint64(row) * benchStoreShooters + shooterNumber) * benchStoreSpacing;
        if (!session || session->shooter() != shooter || session->timer() != timer ||
            session->timer() < previous)
            qFatal("row %d of %s's catalogue is not the session written there", row,
                   qPrintable(shooter->name()));
        previous = timer;
    }
    Session *chosen = range->catalogSelectedSession();
    if (expected > 0 ? chosen != list->get(0) : chosen != nullptr)
        qFatal("the catalogue's choice is not %s's first session", qPrintable(shooter->name()));
}

// One process: the application object over the store in $XDG_DATA_HOME. Prints one line of
// figures: first range, new range, first catalogue, shooter switch (milliseconds).
int runApplicationObject(int argc, char **argv, int sessions)
{
    QCoreApplication::setOrganizationDomain(QStringLiteral("velko.example"));
    QCoreApplication::setOrganizationName(QStringLiteral("VELKO Electronics"));
    QCoreApplication::setApplicationName(QStringLiteral("Velko Tarno"));
    QCoreApplication::setApplicationVersion(QStringLiteral("19.03.9"));
    QApplication application(argc, argv);
    initVelkoResources();

    QElapsedTimer clock;
    clock.start();
    const double cpuAtStart = threadCpuMs();
    AppData appData;
    // The store is opened (and its sessions listed) just before the first range is made.
    double storeOpened = -1;
    QObject::connect(appData.storage(), &Storage::stateChanged, [&](Storage::State state) {
        if (state == Storage::opened && storeOpened < 0)
            storeOpened = msSince(clock);
    });
    if (!waitFor([&] { return appData.rangeList()->count() >= 1; }, 120000))
        qFatal("no first range");
    const double firstRange = msSince(clock);
    const double firstRangeCpu = threadCpuMs() - cpuAtStart;
    if (!waitFor([&] { return appData.storage()->sessionsListed(); }, 120000))
        qFatal("the store's sessions were not listed");
    const double listed = msSince(clock);
    settle();

    Storage *storage = appData.storage();
    // The first range's practice session is listed beside the stored ones.
    if (storage->sessionList()->count() != sessions + 1)
        qFatal("the store lists %d sessions, not %d", storage->sessionList()->count() - 1,
               sessions);
    QList<Shooter *> shooters;
    for (int i = 0; i < storage->sortedShooters()->count(); ++i)
        shooters.append(qobject_cast<Shooter *>(storage->sortedShooters()->get(i)));
    if (shooters.size() != (sessions ? benchStoreShooters : 0))
        qFatal("the store lists %d shooters", int(shooters.size()));
    RangeData *first = appData.rangeList()->at(0);
    if (first->catalogSelectedShooter() != shooters.value(0))
        qFatal("the first range's catalogue did not choose the first shooter");

    // New ranges, each removed again before the next, so that the list never fills.
    std::vector<double> newRange;
    std::vector<double> firstCatalogue;
    for (int i = 0; i < benchSize(7, 2); ++i) {
        clock.restart();
        RangeData *range = appData.createNewRange();
        settle();
        newRange.push_back(msSince(clock));
        if (!range)
            qFatal("no new range");
        clock.restart();
        range->gotoCatalogMode();
        const int rows = range->catalogSessions()->count();
        range->catalogSessions()->get(0);
        settle();
        firstCatalogue.push_back(msSince(clock));
        if (rows != (sessions ? sessions / benchStoreShooters : 0))
            qFatal("a new range's catalogue lists %d sessions", rows);
        appData.rangeList()->remove(range);
        settle();
    }

    std::vector<double> switches;
    first->gotoCatalogMode();
    first->catalogSessions()->count();
    settle();
    if (!shooters.isEmpty())
        checkCatalogue(first, shooters.at(0), 0, sessions);
    for (int i = 1; i <= 2 * shooters.size(); ++i) {
        const int number = i % shooters.size();
        clock.restart();
        first->set_catalogSelectedShooter(shooters.at(number));
        first->catalogSessions()->count();
        settle();
        switches.push_back(msSince(clock));
        checkCatalogue(first, shooters.at(number), number, sessions);
    }
    // Every shooter at once: the whole store, by time.
    first->set_catalogSelectedShooter(nullptr);
    if (first->catalogSessions()->count() != sessions)
        qFatal("the catalogue of every shooter lists %d sessions",
               first->catalogSessions()->count());

    QTextStream(stdout) << firstRange << ' ' << median(newRange) << ' ' << median(firstCatalogue)
                        << ' ' << (switches.empty() ? 0.0 : median(switches)) << ' '
                        << firstRangeCpu << ' ' << storeOpened << ' ' << listed << Qt::endl;
    return 0;
}

// On an X server of its own: the program started `runs` times over the store of `home`.
// Prints a line per run (printStartLine).
int runWindows(int argc, char **argv, const QString &program, const QString &home, int runs)
{
    QCoreApplication application(argc, argv);
    ProgramWindowWatch watch;
    if (!watch.isValid()) {
        QTextStream(stdout) << "error no X server" << Qt::endl;
        return 1;
    }
    for (int run = 0; run < runs; ++run) {
        QTemporaryDir config;
        QTemporaryDir runtime;
        QProcessEnvironment env = environmentFor(home, config.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("VELKO_SIMULATED_SENSOR"), QStringLiteral("1"));
        QTextStream out(stdout);
        printStartLine(out, watch.run(program, env, 120000, 0));
    }
    return 0;
}

// Where the program's window, as it first shows, has the first range's "Open recent sessions"
// button and a spot of its page that answers no click (window coordinates): the same window
// shown in this process on the same X server, from the same files and at the same size, over an
// empty store in a folder of its own. Null points when it did not show.
struct HomePagePlaces
{
    QPoint catalogueButton;
    QPoint blank;
};

HomePagePlaces homePagePlaces()
{
    HomePagePlaces places;
    ProbeWindow probe;
    QQuickWindow *window = probe.window();
    if (!window)
        return places;
    QQuickItem *button = nullptr;
    QQuickItem *page = nullptr;
    const bool shown = waitFor(
        [&] {
            button = itemNamed(window->contentItem(), QStringLiteral("catalogButton"));
            page = button ? button->parentItem() : nullptr;
            while (page && !page->inherits("QQuickPane"))
                page = page->parentItem();
            return window->isExposed() && button && page && button->width() > 0;
        },
        60000);
    // A frame more, so that every layout has settled.
    window->update();
    waitFor([] { return false; }, 300);
    if (shown) {
        places.catalogueButton =
            button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();
        places.blank = page->mapToScene(QPointF(page->width() / 20, page->height() / 2)).toPoint();
    }
    probe.close();
    return places;
}

// On an X server of its own: the program started `runs` times over the store of `home` for each
// of two uses. Prints "catalogue <drawn ms> <complete ms> <largest gap ms> <Ctrl+T after ms>
// <GUI thread's processor ms until drawn> <largest gap once drawn ms> <GUI thread's processor ms
// until complete>" and "newrange <Ctrl+T during the listing ms>" per run (milliseconds from the
// click or key). In quick mode also the second start's line (printStartLine), which stands for
// the window's start (runWindows) there: the same start of the program over the same store.
int runCatalogue(int argc, char **argv, const QString &program, const QString &home, int runs)
{
    prepareProbeProcess();
    QApplication application(argc, argv);
    QTextStream out(stdout);
    ProgramWindowWatch watch;
    if (!watch.isValid()) {
        out << "error no X server" << Qt::endl;
        return 1;
    }
    const HomePagePlaces places = homePagePlaces();
    if (places.catalogueButton.isNull()) {
        out << "error the catalogue's button was not found" << Qt::endl;
        return 1;
    }
    // The window still; what comes later is the next change.
    const int stillMs = 1500;
    // The share of the window's pixels that another page changes.
    const double pageChange = 0.05;
    const int limitMs = 120000;
    const auto environment = [&](const QTemporaryDir &config, const QTemporaryDir &runtime) {
        QProcessEnvironment env = environmentFor(home, config.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("VELKO_SIMULATED_SENSOR"), QStringLiteral("1"));
        return env;
    };
    // The program started afresh and its window drawn: with `settled`, also still for 200 ms
    // (its first frames come one after another, a moment after it first shows anything). False,
    // with the error printed, when it did not show.
    const auto start = [&](const QTemporaryDir &config, const QTemporaryDir &runtime,
                           bool settled) {
        const ProgramWindowFigures f = watch.start(program, environment(config, runtime), limitMs);
        if (!f.error.isEmpty()) {
            out << "error " << f.error << Qt::endl;
            return false;
        }
        if (settled && benchQuick())
            printStartLine(out, f);
        if (settled)
            watch.repaints(10000, watch.stillSince(watch.nowMs(), 200));
        return true;
    };
    // Ctrl+T: from the key until the window shows the new range; -1 when it did not.
    const auto newRange = [&] {
        const double pressed = watch.key(0x74 /* t */, {0xffe3 /* Control_L */});
        const std::vector<ProgramWindowWatch::Repaint> &r =
            watch.repaints(limitMs, [&](const auto &so) {
                return firstLargeRepaint(so, pressed, watch.largeRepaint()) != nullptr;
            });
        const ProgramWindowWatch::Repaint *added =
            firstLargeRepaint(r, pressed, watch.largeRepaint());
        return added ? added->ms - pressed : -1.0;
    };
    for (int run = 0; run < runs; ++run) {
        {
            QTemporaryDir config;
            QTemporaryDir runtime;
            // The user clicks as soon as the window shows the button: at its first drawn frame.
            if (!start(config, runtime, false))
                continue;
            // The window's first frames may repaint the page it shows again: the catalogue is
            // drawn at the first large repaint after which the window shows another page than at
            // the click (of the repaints that came together, the last).
            const std::vector<quint32> atClick = watch.rowSample();
            const double cpuAtClick = watch.guiThreadCpuMs();
            double cpuDrawn = -1;
            double shownMs = -1;
            size_t looked = 0;
            const bool traced = qEnvironmentVariableIsSet("VELKO_BENCH_REPAINTS");
            const double clicked = watch.click(places.catalogueButton);
            const std::vector<ProgramWindowWatch::Repaint> r =
                watch.repaints(limitMs, [&](const auto &so) {
                    if (shownMs < 0) {
                        double latest = -1;
                        for (; looked < so.size(); ++looked) {
                            if (so[looked].ms >= clicked &&
                                so[looked].pixels >= watch.largeRepaint())
                                latest = so[looked].ms;
                        }
                        if (latest >= 0) {
                            const double changed =
                                ProgramWindowWatch::differing(watch.rowSample(), atClick);
                            if (traced)
                                out << "# changed " << latest - clicked << ' ' << changed
                                    << Qt::endl;
                            if (changed >= pageChange) {
                                shownMs = latest;
                                cpuDrawn = watch.guiThreadCpuMs() - cpuAtClick;
                            }
                        }
                    }
                    return shownMs >= 0 && watch.stillSince(clicked, stillMs)(so);
                });
            if (shownMs < 0) {
                out << "error the catalogue was not drawn" << Qt::endl;
                watch.stop();
                continue;
            }
            const double drawn = shownMs - clicked;
            if (traced) {
                for (const ProgramWindowWatch::Repaint &repaint : r)
                    out << "# repaint " << repaint.ms - clicked << ' ' << repaint.pixels
                        << Qt::endl;
            }
            // The longest time without a repaint from the click, and from the catalogue drawn,
            // until it was complete.
            double gap = 0;
            double gapShown = 0;
            double previous = clicked;
            for (const ProgramWindowWatch::Repaint &repaint : r) {
                if (repaint.ms < clicked)
                    continue;
                gap = std::max(gap, repaint.ms - previous);
                if (previous >= clicked + drawn)
                    gapShown = std::max(gapShown, repaint.ms - previous);
                previous = repaint.ms;
            }
            const double complete = previous;
            // The window has been still since: what the thread had until now was the listing's.
            const double cpuComplete = watch.guiThreadCpuMs() - cpuAtClick;
            const double added = newRange();
            out << "catalogue " << drawn << ' ' << complete - clicked << ' ' << gap << ' ' << added
                << ' ' << cpuDrawn << ' ' << gapShown << ' ' << cpuComplete << Qt::endl;
            watch.stop();
        }
        {
            QTemporaryDir config;
            QTemporaryDir runtime;
            if (!start(config, runtime, true))
                continue;
            // The user clicks into the window, where the click does nothing but make the window
            // the active one (which it shows), and asks for a new range.
            const double clicked = watch.click(places.blank);
            watch.repaints(2000,
                           [&](const auto &so) { return !so.empty() && so.back().ms > clicked; });
            watch.repaints(100);
            out << "newrange " << newRange() << Qt::endl;
            watch.stop();
        }
    }
    return 0;
}

// The lines of runCatalogue, run on an X server of its own.
QStringList catalogueLines(const QString &home, int runs)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QStringLiteral("xvfb-run"),
                {QStringLiteral("-a"), QStringLiteral("-s"),
                 QStringLiteral("-screen 0 1280x1024x24 -br -nolisten tcp"),
                 QCoreApplication::applicationFilePath(), catalogueOption,
                 QStringLiteral(VELKO_PROGRAM), home, QString::number(runs)});
    if (!child.waitForFinished(runs * 600000))
        child.kill();
    return QString::fromLocal8Bit(child.readAllStandardOutput()).split(QLatin1Char('\n'));
}

// The starts among the lines (printStartLine).
ProgramStarts startsIn(const QStringList &lines)
{
    ProgramStarts starts;
    for (const QString &line : lines) {
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.value(0) == QLatin1String("start") && words.size() == 5) {
            starts.mapped.push_back(words.at(1).toDouble());
            starts.drawn.push_back(words.at(2).toDouble());
        }
    }
    return starts;
}

struct StoreFigures
{
    std::vector<double> firstRange, newRange, firstCatalogue, switchShooter, mapped, drawn;
    std::vector<double> firstRangeCpu, storeOpened, listed;
};

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && QString::fromLocal8Bit(argv[1]) == appOption)
        return runApplicationObject(argc, argv, atoi(argv[2]));
    if (argc == 5 && QString::fromLocal8Bit(argv[1]) == windowOption)
        return runWindows(argc, argv, QString::fromLocal8Bit(argv[2]),
                          QString::fromLocal8Bit(argv[3]), atoi(argv[4]));
    if (argc == 5 && QString::fromLocal8Bit(argv[1]) == catalogueOption)
        return runCatalogue(argc, argv, QString::fromLocal8Bit(argv[2]),
                            QString::fromLocal8Bit(argv[3]), atoi(argv[4]));
    const int runs = argc >= 2 ? std::max(1, atoi(argv[1])) : benchSize(5, 1);

    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir temporary;
    // A folder given keeps the stores for the next run (they take minutes to write).
    const QDir dir(argc >= 3 ? QString::fromLocal8Bit(argv[2]) : temporary.path());
    if (!dir.exists() && !QDir().mkpath(dir.path()))
        return 1;
    out << "machine: " << QThread::idealThreadCount() << " cores, load average " << loadAverage()
        << " at the start" << Qt::endl;

    // The stores, once: sessions on the first built-in target face, so that the program shows
    // them as a user's.
    TargetManager manager;
    if (!waitFor([&] { return manager.initialized(); }, 60000) ||
        manager.allTargets()->count() == 0)
        qFatal("the target catalogue did not load");
    const QString targetUuid =
        qobject_cast<TargetDescriptor *>(manager.allTargets()->get(0))->uuid();
    // Multiples of the shooters: each shooter's catalogue holds a tenth. The quick run's store
    // is listed in a few slices, so that the catalogue meets a listing under way.
    const std::vector<int> sizes =
        benchSize(std::vector<int>{0, 10000, 100000}, std::vector<int>{2000});
    std::map<int, QString> homes;
    for (const int sessions : sizes) {
        const QString home = dir.filePath(QStringLiteral("home-%1").arg(sessions));
        QDir().mkpath(dataFolder(home));
        const QString written = home + QStringLiteral("/written");
        if (sessions > 0 && !QFile::exists(written)) {
            QElapsedTimer writing;
            writing.start();
            const QString file = dataFolder(home) + QStringLiteral("/storage.dat");
            writeBenchStore(file, sessions, targetUuid);
            out << "store of " << sessions << " sessions written in "
                << QString::number(writing.elapsed() / 1000.0, 'f', 1) << " s, "
                << QString::number(QFileInfo(file).size() / 1048576.0, 'f', 1) << " MB" << Qt::endl;
            QFile mark(written);
            mark.open(QIODevice::WriteOnly);
        }
        homes[sessions] = home;
    }

    const bool haveX = !QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty();
    if (!haveX)
        out << "xvfb-run is missing (package xvfb): the window is not measured" << Qt::endl;

    std::map<int, StoreFigures> figures;
    // The catalogue's run with the largest store, once it ran.
    QStringList catalogue;
    int failures = 0;
    for (const int sessions : sizes) {
        StoreFigures &f = figures[sessions];
        const QString home = homes[sessions];
        for (int run = 0; run < runs; ++run) {
            QTemporaryDir config;
            QProcess child;
            QProcessEnvironment env = environmentFor(home, config.path());
            env.insert(QStringLiteral("XDG_RUNTIME_DIR"), config.path());
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            env.remove(QStringLiteral("VELKO_SIMULATED_SENSOR"));
            child.setProcessEnvironment(env);
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            child.start(QCoreApplication::applicationFilePath(),
                        {appOption, QString::number(sessions)});
            if (!child.waitForFinished(600000) || child.exitCode() != 0)
                qFatal("the application object's run failed");
            const QList<QByteArray> values = child.readAllStandardOutput().trimmed().split(' ');
            if (values.size() != 7)
                qFatal("the application object's run printed no figures");
            f.firstRange.push_back(values.at(0).toDouble());
            f.newRange.push_back(values.at(1).toDouble());
            f.firstCatalogue.push_back(values.at(2).toDouble());
            f.switchShooter.push_back(values.at(3).toDouble());
            f.firstRangeCpu.push_back(values.at(4).toDouble());
            f.storeOpened.push_back(values.at(5).toDouble());
            f.listed.push_back(values.at(6).toDouble());
        }
        if (haveX) {
            // The quick run's window start is one of the catalogue's run, a process and an X
            // server fewer.
            const bool fromCatalogue = benchQuick() && sessions == sizes.back();
            if (fromCatalogue)
                catalogue = catalogueLines(home, runs);
            const ProgramStarts starts =
                fromCatalogue ? startsIn(catalogue)
                              : startsOnOwnServer({windowOption, QStringLiteral(VELKO_PROGRAM),
                                                   home, QString::number(runs)},
                                                  runs * 180000);
            f.mapped = starts.mapped;
            f.drawn = starts.drawn;
            for (const QString &error : starts.errors)
                out << "store of " << sessions << " sessions: the window " << error << Qt::endl;
            if (int(f.drawn.size()) != runs) {
                out << "store of " << sessions << " sessions: the window was not measured"
                    << Qt::endl;
                ++failures;
            }
        }

        const QString what = sessions ? QStringLiteral("store of %1 sessions").arg(sessions)
                                      : QStringLiteral("empty store");
        const QString of = QStringLiteral(", median of %1").arg(runs);
        printFigure(what +
                        QStringLiteral(": first range ready after the application object's "
                                       "construction began") +
                        of,
                    median(f.firstRange), QStringLiteral("ms"));
        printFigure(what + QStringLiteral(": the same, processor time of the GUI thread") + of,
                    median(f.firstRangeCpu), QStringLiteral("ms"));
        printFigure(what + QStringLiteral(": of it until the store was opened") + of,
                    median(f.storeOpened), QStringLiteral("ms"));
        printFigure(what +
                        QStringLiteral(": every stored session listed after the application "
                                       "object's construction began") +
                        of,
                    median(f.listed), QStringLiteral("ms"));
        printFigure(what + QStringLiteral(": a new range") + of, median(f.newRange),
                    QStringLiteral("ms"));
        printFigure(what + QStringLiteral(": a new range's catalogue shown first") + of,
                    median(f.firstCatalogue), QStringLiteral("ms"));
        if (sessions > 0)
            printFigure(what + QStringLiteral(": switching the catalogue's shooter") + of,
                        median(f.switchShooter), QStringLiteral("ms"));
        if (!f.drawn.empty()) {
            const QString windows = QStringLiteral(", median of %1").arg(f.drawn.size());
            printFigure(what + QStringLiteral(": the program's window mapped after its start") +
                            windows,
                        median(f.mapped), QStringLiteral("ms"));
            printFigure(what +
                            QStringLiteral(": the program's window first drawn after its "
                                           "start") +
                            windows,
                        median(f.drawn), QStringLiteral("ms"));
        }
    }

    // The catalogue during the listing, with the largest store.
    if (haveX) {
        const int sessions = sizes.back();
        std::vector<double> drawn, drawnCpu, complete, completeCpu, gap, gapShown, newRangeAfter,
            newRangeDuring;
        if (catalogue.isEmpty())
            catalogue = catalogueLines(homes[sessions], runs);
        for (const QString &line : qAsConst(catalogue)) {
            const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (words.value(0) == QLatin1String("catalogue") && words.size() == 8) {
                drawn.push_back(words.at(1).toDouble());
                drawnCpu.push_back(words.at(5).toDouble());
                gapShown.push_back(words.at(6).toDouble());
                completeCpu.push_back(words.at(7).toDouble());
                complete.push_back(words.at(2).toDouble());
                gap.push_back(words.at(3).toDouble());
                if (words.at(4).toDouble() >= 0)
                    newRangeAfter.push_back(words.at(4).toDouble());
            } else if (words.value(0) == QLatin1String("newrange") && words.size() == 2) {
                if (words.at(1).toDouble() >= 0)
                    newRangeDuring.push_back(words.at(1).toDouble());
            } else if (words.value(0) == QLatin1String("error")) {
                out << "store of " << sessions << " sessions: " << line.mid(6) << Qt::endl;
            }
        }
        if (int(drawn.size()) != runs) {
            out << "store of " << sessions << " sessions: the catalogue was not measured"
                << Qt::endl;
            ++failures;
        }
        const QString what =
            QStringLiteral("store of %1 sessions, the program's window, ").arg(sessions);
        const auto print = [&](const QString &figure, const std::vector<double> &values) {
            if (!values.empty())
                printFigure(what + figure + QStringLiteral(", median of %1").arg(values.size()),
                            median(values), QStringLiteral("ms"));
        };
        print(QStringLiteral("\"Open recent sessions\" clicked as soon as the window has drawn: "
                             "the catalogue drawn after the click"),
              drawn);
        print(QStringLiteral("the same: the program's GUI thread's processor time from the click "
                             "until the catalogue was drawn"),
              drawnCpu);
        print(QStringLiteral("the same: the catalogue complete (its last repaint) after the click"),
              complete);
        print(QStringLiteral("the same: the program's GUI thread's processor time from the click "
                             "until complete"),
              completeCpu);
        print(QStringLiteral("the same: the longest time without a repaint from the click until "
                             "complete"),
              gap);
        print(
            QStringLiteral("the same: the longest time without a repaint from the catalogue drawn "
                           "until complete"),
            gapShown);
        print(QStringLiteral("Ctrl+T during the listing: the new range drawn after the key"),
              newRangeDuring);
        print(QStringLiteral("Ctrl+T after the catalogue is complete: the new range drawn after "
                             "the key"),
              newRangeAfter);
    }

    // How the cost grows from the smaller store to the larger.
    const int larger = sizes.back();
    const int smaller = sizes.size() >= 2 ? sizes.at(sizes.size() - 2) : larger;
    const StoreFigures &small = figures[smaller];
    const StoreFigures &large = figures[larger];
    const auto ratio = [&](const QString &what, const std::vector<double> &a,
                           const std::vector<double> &b) {
        if (smaller != larger && !a.empty() && !b.empty() && median(a) > 0)
            printFigure(what + QStringLiteral(": %1 sessions against %2").arg(larger).arg(smaller),
                        median(b) / median(a), QStringLiteral("times"));
    };
    ratio(QStringLiteral("first range ready"), small.firstRange, large.firstRange);
    ratio(QStringLiteral("every stored session listed"), small.listed, large.listed);
    ratio(QStringLiteral("a new range"), small.newRange, large.newRange);
    ratio(QStringLiteral("a new range's catalogue shown first"), small.firstCatalogue,
          large.firstCatalogue);
    ratio(QStringLiteral("switching the catalogue's shooter"), small.switchShooter,
          large.switchShooter);
    ratio(QStringLiteral("the program's window first drawn"), small.drawn, large.drawn);
    out << "machine: load average " << loadAverage() << " at the end" << Qt::endl;
    return failures == 0 ? 0 : 1;
}
