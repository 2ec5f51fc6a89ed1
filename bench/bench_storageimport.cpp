// Cost of importing one large practice, as the catalogue's import runs it, and of opening it
// afterwards in the program's window: a session document holding a later state of a stored
// practice (two aimings of two shots each), made by adding rows to it: aimings of 200 samples
// (2 s at 100 Hz) with four shots each, until the practice holds N shots in all: 1,000; 10,000,
// the most that the program records in one practice (once as 2,500 aimings, once as 10,000
// aimings of one shot each, the most aimings it records); 40,000 and 1,000,000, which it refuses;
// and the largest practices that it takes: 10,000 aimings of one shot and 259 samples each (all
// but 2,118 of the 2,592,000 samples that a practice may hold), and 40 aimings of 64,790 samples
// and four shots each (with the stored two, the 2,592,000 samples exactly). Beside them, the
// stored practice alone in a document that holds many rows that it does not need, imported into
// an empty store: 1,000,000 shooters that no practice names, 100,000 aimings of no practice and
// 1,000,000 shots of no aiming (in quick mode, 1,000 shooters). The
// import job runs its steps from an event loop, as in the window. Figures for each size:
// - the whole import, from the start of the job to its end;
// - the longest time that the event loop stayed away from a timer of 1 ms: a frame of the window
//   waits as long (the longest tick, and what the event loop does between two); on a loaded
//   machine this grows with the wait for a processor, so the processor time that the thread
//   spent between two turns is given too, which the load does not stretch;
// - the resident memory that the import added at its peak (the peak is reset first);
// - the import as the user makes it: the built program started over the store on an X server
//   of its own (xvfb-run), "Open recent sessions" clicked, then "Import", the document's path
//   typed into the file dialog and Return pressed; from Return until the window shows the
//   result (the pop-up that tells what came in, the first repaint from which on the window
//   looks as it stays once the program idles with its copy of the document gone), beside the
//   processor time that the program's GUI thread took until then; and, from pings that the
//   window answers from its event loop (programwindow.h), sent from the file dialog's close
//   until the program idles, the longest that it did not answer (the longest step of the import
//   as the user meets it: a click would wait as long), the GUI thread's processor time in that
//   wait, and the most processor time it took in any one wait; and whether the store held the
//   document's practice afterwards;
// - for a practice that came in, opening it afterwards as the user does: the built program
//   started over the store on an X server of its own (xvfb-run), "Open recent sessions" clicked,
//   and once the catalogue has drawn and stood still for 200 ms (the user reads it), "Open"
//   clicked; from that click until the practice is drawn (the first repaint of a quarter of the
//   window or more) and until it is complete (its last repaint before the window stays still for
//   1.5 s), beside the processor time that the program's GUI thread took until then. Clicks go
//   through the X server as from the mouse; the buttons' places are found by showing the same
//   window in this process on the same server, with an empty store.
// Each import runs in a process of its own, so that its memory is its own; times are the median
// of 3 runs (1,000,000: one run), memory the largest of them; the import through the window and
// the opening are the median of 3 starts of the program each.
// In quick mode (benchutil.h): a practice of 100 shots that comes in, and one refused for one
// aiming too many; one run of each kind, the window's work all on one X server.
//
//   bench_storageimport [size ...]   (a size as below, or TABLE:N for N rows of persons, traces
//                                     or shots that the practice does not need)
//   bench_storageimport --through-window PROGRAM STARTS size ...
// The second form measures only the import through the window, of PROGRAM (another build's, to
// set two side by side) started STARTS times for each size.
//
// Needs xvfb-run (package xvfb) for the window; without it only the import is measured.

#include "benchpractice.h"
#include "benchutil.h"
#include "probewindow.h"
#include "programwindow.h"

#include "appdata.h"
#include "appresources.h"
#include "benchutil.h"
#include "defaultimageprovider.h"
#include "qmlregistration.h"
#include "range/rangedata.h"

#include "records/session.h"
#include "records/shooter.h"
#include "records/trace.h"
#include "storage/storage.h"
#include "storage/storagecodecs.h"
#include "storage/storagejob.h"
#include "targets/targetmanager.h"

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
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QScreen>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

namespace {

using namespace benchpractice;

const QString importOption = QStringLiteral("--import");
const QString windowJobsOption = QStringLiteral("--window-jobs");
const QString throughWindowOption = QStringLiteral("--through-window");

// Processor time of the calling thread.
qint64 threadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

qint64 statusKiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// The peak resident memory starts again from the present.
void resetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (!refs.open(QIODevice::WriteOnly) || refs.write("5") != 1)
        qFatal("the peak of the resident memory cannot be reset");
}

struct Run
{
    double totalMs = 0;
    double longestGapMs = 0;
    double longestGapCpuMs = 0;
    double peakKiB = 0;
    bool imported = false;
};

Run importOnce(const QString &mainFile, const QString &document, const QString &uuid)
{
    Run run;
    Storage storage;
    if (!storage.createConnection(mainFile, QStringLiteral("main")))
        qFatal("the store did not open");
    // A later state of the stored practice, or the practice into a store without it.
    const bool stored = storage.sessionList()->get(uuid) != nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    resetPeak();
    const qint64 before = statusKiB("VmRSS:");

    QElapsedTimer sinceTurn;
    qint64 longestGap = 0;
    qint64 longestGapCpu = 0;
    qint64 cpuAtTurn = threadCpuNs();
    QTimer turns;
    turns.setTimerType(Qt::PreciseTimer);
    turns.setInterval(1);
    QObject::connect(&turns, &QTimer::timeout, [&] {
        longestGap = std::max(longestGap, sinceTurn.nsecsElapsed());
        const qint64 cpu = threadCpuNs();
        longestGapCpu = std::max(longestGapCpu, cpu - cpuAtTurn);
        cpuAtTurn = cpu;
        sinceTurn.restart();
    });
    QEventLoop loop;
    QObject::connect(&storage, &Storage::jobInProgressChanged, &loop, [&](bool running) {
        if (!running)
            loop.quit();
    });
    QElapsedTimer clock;
    clock.start();
    if (!storage.importFile(QUrl::fromLocalFile(document)))
        qFatal("the import did not start");
    turns.start();
    sinceTurn.start();
    loop.exec();
    turns.stop();
    run.totalMs = clock.nsecsElapsed() / 1e6;
    run.longestGapMs = longestGap / 1e6;
    run.longestGapCpuMs = longestGapCpu / 1e6;
    run.peakKiB = double(statusKiB("VmHWM:") - before);

    auto *session = qobject_cast<Session *>(storage.sessionList()->get(uuid));
    if (!session && stored)
        qFatal("the stored practice is gone");
    run.imported = session && (!stored || session->summaryShotCount() > 4);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return run;
}

// One import in this process: "--import MAIN DOCUMENT UUID" prints its figures on one line.
int importInThisProcess(const QStringList &arguments)
{
    TargetManager manager;
    builtInTarget(manager);
    const Run run = importOnce(arguments.at(2), arguments.at(3), arguments.at(4));
    QTextStream(stdout) << run.totalMs << ' ' << run.longestGapMs << ' ' << run.longestGapCpuMs
                        << ' ' << run.peakKiB << ' ' << int(run.imported) << Qt::endl;
    return 0;
}

Run importInAProcess(const QString &mainFile, const QString &document, const QString &uuid)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationFilePath(),
                  {importOption, mainFile, document, uuid});
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
        qFatal("the import process failed");
    const QStringList figures = QString::fromLocal8Bit(process.readAllStandardOutput())
                                    .simplified()
                                    .split(QLatin1Char(' '));
    if (figures.size() != 5)
        qFatal("the import process gave no figures");
    Run run;
    run.totalMs = figures.at(0).toDouble();
    run.longestGapMs = figures.at(1).toDouble();
    run.longestGapCpuMs = figures.at(2).toDouble();
    run.peakKiB = figures.at(3).toDouble();
    run.imported = figures.at(4) == QLatin1String("1");
    return run;
}

// Rows that the document's practice does not need, as a document from elsewhere may hold them:
// "persons", shooters that no practice names; "traces", aimings of a practice that is not
// there; "shots", shots of an aiming that is not there. False for another table.
bool addUnneededRows(const QString &document, const QString &table, int count)
{
    const QByteArray data = serializeSamples(traceSamples(3, 20));
    const QByteArray values = serializeValues({});
    QString insert;
    std::function<QVariantList(int)> row;
    if (table == QLatin1String("persons")) {
        insert = QStringLiteral("INSERT INTO persons (name, name_uppercase) VALUES (?, ?);");
        row = [](int i) {
            const QString name = QStringLiteral("Shooter %1").arg(i);
            return QVariantList{name, name.toUpper()};
        };
    } else if (table == QLatin1String("traces")) {
        insert = QStringLiteral(
            "INSERT INTO traces (session_id, timer, timer_enter, data, properties) VALUES ((SELECT "
            "MAX(session_id) FROM sessions) + 1 + ? % 1000, ?, -1, ?, ?);");
        row = [&](int i) { return QVariantList{i, start + qint64(i) * 1000, data, values}; };
    } else if (table == QLatin1String("shots")) {
        insert = QStringLiteral(
            "INSERT INTO shots (trace_id, timer, trace_offset, phase, serie_index, missed, "
            "properties) VALUES ((SELECT MAX(trace_id) FROM traces) + 1 + ? % 1000, ?, 10, 0.5, "
            "0, 0, ?);");
        row = [&](int i) { return QVariantList{i, start + qint64(i) * 10, values}; };
    } else {
        return false;
    }
    bool added = false;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("unneeded"));
        db.setDatabaseName(document);
        if (!db.open() || !db.transaction())
            qFatal("the document did not open");
        QSqlQuery query(db);
        added = query.prepare(insert);
        for (int i = 0; added && i < count; ++i) {
            const QVariantList bound = row(i);
            for (int k = 0; k < bound.size(); ++k)
                query.bindValue(k, bound.at(k));
            added = query.exec();
        }
        query.finish();
        added = added && db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("unneeded"));
    return added;
}

QString dataFolder(const QString &home)
{
    return home + QStringLiteral("/.local/share/VELKO Electronics/Velko Tarno");
}

// Where the program's window, as it first shows, has the first range's "Open recent sessions"
// button, and where its catalogue has "Open" (window coordinates): the same window shown in this
// process on the same X server, from the same files and at the same size, over an empty store in
// a folder of its own. Null points when it did not show.
struct WindowPlaces
{
    QPoint catalogueButton;
    QPoint openButton;
    QPoint importButton;
};

QPoint centreOf(QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

WindowPlaces windowPlaces()
{
    WindowPlaces places;
    ProbeWindow probe;
    QQuickWindow *window = probe.window();
    if (!window)
        return places;
    const auto shownItem = [&](const QString &name) {
        QQuickItem *item = nullptr;
        const bool shown = waitFor(
            [&] {
                item = itemNamed(window->contentItem(), name);
                return window->isExposed() && item && item->isVisible() && item->width() > 0;
            },
            60000);
        // A frame more, so that every layout has settled.
        window->update();
        waitFor([] { return false; }, 300);
        return shown ? item : nullptr;
    };
    if (QQuickItem *button = shownItem(QStringLiteral("catalogButton"))) {
        places.catalogueButton = centreOf(button);
        if (RangeData *range = probe.appData().rangeList()->isEmpty()
                                   ? nullptr
                                   : probe.appData().rangeList()->at(0))
            range->gotoCatalogMode();
        if (QQuickItem *open = shownItem(QStringLiteral("openButton")))
            places.openButton = centreOf(open);
        if (QQuickItem *import = shownItem(QStringLiteral("importButton")))
            places.importButton = centreOf(import);
    }
    probe.close();
    // The software scene graph deletes its copies of the images that left Qt Quick's cache only
    // in a frame after: a last small window draws that frame.
    QQuickWindow last;
    last.resize(8, 8);
    int frames = 0;
    QObject::connect(&last, &QQuickWindow::frameSwapped, [&frames] { ++frames; });
    last.show();
    if (waitFor([&frames] { return frames > 0; }, 10000)) {
        last.releaseResources();
        last.update();
        waitFor([&frames] { return frames > 1; }, 10000);
    }
    return places;
}

// The program started `runs` times over the store of `home`, its stored practice opened from the
// catalogue. Prints "open <drawn ms> <complete ms> <GUI thread's processor ms until drawn> <until
// complete>" per run (from the click on "Open"), or "error <what>".
void openRuns(ProgramWindowWatch &watch, const WindowPlaces &places, QTextStream &out,
              const QString &program, const QString &home, int runs)
{
    if (places.catalogueButton.isNull() || places.openButton.isNull()) {
        out << "error the buttons were not found" << Qt::endl;
        return;
    }
    const int limitMs = benchSize(300000, 120000);
    for (int run = 0; run < runs; ++run) {
        QTemporaryDir config;
        QTemporaryDir runtime;
        const ProgramWindowFigures f =
            watch.start(program, programEnvironment(home, config.path(), runtime.path()), limitMs);
        if (!f.error.isEmpty()) {
            out << "error " << f.error << Qt::endl;
            continue;
        }
        watch.repaints(10000, watch.stillSince(watch.nowMs(), 200));
        const double catalogue = watch.click(places.catalogueButton);
        const auto shown = watch.repaints(limitMs, [&](const auto &so) {
            return firstLargeRepaint(so, catalogue, watch.largeRepaint()) &&
                   watch.stillSince(catalogue, 200)(so);
        });
        if (!firstLargeRepaint(shown, catalogue, watch.largeRepaint())) {
            out << "error the catalogue was not drawn" << Qt::endl;
            watch.stop();
            continue;
        }
        const double cpuAtClick = watch.guiThreadCpuMs();
        double cpuDrawn = -1;
        const double clicked = watch.click(places.openButton);
        const std::vector<ProgramWindowWatch::Repaint> r =
            watch.repaints(limitMs, [&](const auto &so) {
                if (cpuDrawn < 0 && firstLargeRepaint(so, clicked, watch.largeRepaint()))
                    cpuDrawn = watch.guiThreadCpuMs() - cpuAtClick;
                return firstLargeRepaint(so, clicked, watch.largeRepaint()) &&
                       watch.stillSince(clicked, 1500)(so);
            });
        const ProgramWindowWatch::Repaint *drawn =
            firstLargeRepaint(r, clicked, watch.largeRepaint());
        if (!drawn) {
            out << "error the practice was not drawn" << Qt::endl;
            watch.stop();
            continue;
        }
        const double complete = r.back().ms;
        const double cpuComplete = watch.guiThreadCpuMs() - cpuAtClick;
        out << "open " << drawn->ms - clicked << ' ' << complete - clicked << ' ' << cpuDrawn << ' '
            << cpuComplete << Qt::endl;
        // What the window showed then, to look at: the screen holds only the program's window.
        const QString pictures = qEnvironmentVariable("VELKO_BENCH_PICTURES");
        if (!pictures.isEmpty() && QGuiApplication::primaryScreen())
            QGuiApplication::primaryScreen()->grabWindow(0).save(
                QDir(pictures).filePath(QStringLiteral("opened-%1.png").arg(run)));
        watch.stop();
    }
}

// The program started `runs` times over a copy of the store `home`/pristine.dat, the document
// `document` imported as the user does it: the catalogue opened, "Import" clicked, the
// document's path typed into the file dialog and Return pressed. Prints "import <shown ms>
// <complete ms> <GUI thread's processor ms until shown> <longest unanswered ping ms> <the GUI
// thread's processor ms in it> <its most processor ms in one ping's wait> (from
// Return, the pings until the program idled) <1 when the store holds the document's aimings and
// shots afterwards> per run, or "error <what>". The result is a pop-up that dims the window and
// tells what came in; the window stays so (but for a sign that may blink in a corner).
void importRuns(ProgramWindowWatch &watch, const WindowPlaces &places, QTextStream &out,
                const QString &program, const QString &home, const QString &document, int runs)
{
    if (places.catalogueButton.isNull() || places.importButton.isNull()) {
        out << "error the buttons were not found" << Qt::endl;
        return;
    }
    const int limitMs = benchSize(300000, 120000);
    const QString storeFile = dataFolder(home) + QStringLiteral("/storage.dat");
    for (int run = 0; run < runs; ++run) {
        QFile::remove(storeFile);
        if (!QFile::copy(home + QStringLiteral("/pristine.dat"), storeFile)) {
            out << "error the store was not copied" << Qt::endl;
            continue;
        }
        QTemporaryDir config;
        QTemporaryDir runtime;
        const ProgramWindowFigures f =
            watch.start(program, programEnvironment(home, config.path(), runtime.path()), limitMs);
        if (!f.error.isEmpty()) {
            out << "error " << f.error << Qt::endl;
            continue;
        }
        watch.repaints(10000, watch.stillSince(watch.nowMs(), 200));
        const double catalogue = watch.click(places.catalogueButton);
        watch.repaints(limitMs, [&](const auto &so) {
            return firstLargeRepaint(so, catalogue, watch.largeRepaint()) &&
                   watch.stillSince(catalogue, 200)(so);
        });
        const std::vector<quint32> before = watch.rowSample();
        watch.click(places.importButton);
        QRect dialogPlace;
        QElapsedTimer waiting;
        waiting.start();
        while (!watch.otherMappedTopLevel(&dialogPlace) && waiting.elapsed() < limitMs)
            watch.repaints(5);
        if (dialogPlace.isNull()) {
            out << "error the file dialog did not show" << Qt::endl;
            watch.stop();
            continue;
        }
        // The GUI thread's flushes to the disk from here until the program idles (none while
        // the user types).
        ThreadFlushes flushes;
        if (!benchQuick())
            flushes.start(watch.processId());
        // The user finds the place to type; the keys go to the window under the pointer.
        watch.repaints(1000);
        watch.movePointer(dialogPlace.center());
        watch.repaints(100);
        if (watch.type(document) < 0) {
            out << "error the document's path cannot be typed" << Qt::endl;
            watch.stop();
            continue;
        }
        watch.repaints(300);
        double returned = watch.key(0xff0d); // Return
        // The first Return may only take the completion that the dialog offers: Return again
        // only once the program has idled a second with the dialog still up. A dialog that is
        // slow to go on a busy machine has taken the document, and a Return then would count
        // the import from too late.
        for (int tries = 0; tries < 3 && watch.otherMappedTopLevel(); ++tries) {
            GuiIdleMeter idle(watch);
            watch.repaints(limitMs, [&](const auto &) {
                return !watch.otherMappedTopLevel() || idle.idleFor(1000);
            });
            if (watch.otherMappedTopLevel())
                returned = watch.key(0xff0d);
        }
        if (watch.otherMappedTopLevel()) {
            out << "error the file dialog did not take the document" << Qt::endl;
            watch.stop();
            continue;
        }
        const double cpuAtReturn = watch.guiThreadCpuMs();
        // The window has the keyboard again.
        watch.startHoldWatch();
        // The window as it looked after each repaint: the result is shown once the program has
        // removed its copy of the document (its import is over: on a loaded machine the GUI
        // thread may get less than a tenth of a processor while it works), the window stays as it
        // is (1.5 s without a repaint) and the program has gone idle (GuiIdleMeter, for 1.5 s);
        // it was shown at the first repaint from which on the window looked so.
        std::vector<std::pair<double, std::vector<quint32>>> looks;
        GuiIdleMeter meter(watch);
        const QString copyPrefix = QString::number(watch.processId()) + QLatin1Char('-');
        const auto idle = [&] {
            if (!meter.idleFor(1500))
                return false;
            const QStringList copies = QDir(StorageJob::copyFolder()).entryList(QDir::Files);
            return std::none_of(copies.cbegin(), copies.cend(),
                                [&](const QString &name) { return name.startsWith(copyPrefix); });
        };
        size_t seen = 0;
        // A sign that blinks in a corner (an error told) does not count.
        const auto lastLarge = [&](const std::vector<ProgramWindowWatch::Repaint> &so) {
            const qint64 pixels = qint64(watch.windowSize().width()) * watch.windowSize().height();
            for (auto it = so.rbegin(); it != so.rend(); ++it) {
                if (it->ms < returned)
                    break;
                if (it->pixels * 100 >= pixels)
                    return it->ms;
            }
            return returned;
        };
        const std::vector<ProgramWindowWatch::Repaint> r =
            watch.repaints(limitMs, [&](const auto &so) {
                if (so.size() != seen) {
                    seen = so.size();
                    if (so.back().ms >= returned)
                        looks.emplace_back(so.back().ms, watch.rowSample());
                }
                return !looks.empty() && idle() && watch.nowMs() - lastLarge(so) >= 1500;
            });
        double shown = -1;
        double cpuShown = -1;
        if (!looks.empty() && idle() &&
            ProgramWindowWatch::differing(looks.back().second, before) >= 0.3) {
            const std::vector<quint32> final = watch.rowSample();
            shown = looks.back().first;
            for (auto it = looks.rbegin(); it != looks.rend(); ++it) {
                if (ProgramWindowWatch::differing(it->second, final) >= 0.002)
                    break;
                shown = it->first;
            }
            // The processor time until then, as read at the reading nearest to it.
            cpuShown = meter.cpuFrom(shown) - cpuAtReturn;
        }
        if (shown < 0) {
            out << "error the result was not shown" << Qt::endl;
            const QString pictures = qEnvironmentVariable("VELKO_BENCH_PICTURES");
            if (!pictures.isEmpty() && QGuiApplication::primaryScreen())
                QGuiApplication::primaryScreen()->grabWindow(0).save(
                    QDir(pictures).filePath(QStringLiteral("not-imported-%1.png").arg(run)));
            watch.stop();
            continue;
        }
        // Until the program idled: what it removes after it told (the state that the practice
        // replaced) holds the window as well.
        const ProgramWindowWatch::LongestStep step = watch.longestStep(returned, watch.nowMs());
        watch.stopHoldWatch();
        const ThreadFlushes::Counted flushed = flushes.stop();
        const QString pictures = qEnvironmentVariable("VELKO_BENCH_PICTURES");
        if (!pictures.isEmpty() && QGuiApplication::primaryScreen())
            QGuiApplication::primaryScreen()->grabWindow(0).save(
                QDir(pictures).filePath(QStringLiteral("imported-%1.png").arg(run)));
        watch.stop();
        out << "import " << shown - returned << ' ' << lastLarge(r) - returned << ' ' << cpuShown
            << ' ' << step.heldMs << ' ' << step.heldCpuMs << ' ' << step.mostCpuMs << ' '
            << int(practiceRows(storeFile) == practiceRows(document)) << ' '
            << (flushed.valid ? flushed.flushes : -1) << ' ' << (flushed.valid ? flushed.ms : -1)
            << ' ' << (flushed.valid ? flushed.longestMs : -1) << Qt::endl;
    }
}

// On an X server of its own: the window's buttons found once, then jobs read from the standard
// input until its end, a line each of fields separated by tabs, "open PROGRAM HOME RUNS"
// (openRuns) or "import PROGRAM HOME DOCUMENT RUNS" (importRuns); each job's lines end with
// "done". The quick run gives all its jobs to one process: each that finds the buttons costs
// seconds under the sanitizers.
int windowJobs(int argc, char **argv)
{
    // The probe's window shows on the X server, as the program's does.
    qputenv("QT_QPA_PLATFORM", "xcb");
    prepareProbeProcess();
    QApplication application(argc, argv);
    QTextStream out(stdout);
    ProgramWindowWatch watch;
    if (!watch.isValid()) {
        out << "error no X server" << Qt::endl;
        return 1;
    }
    const WindowPlaces places = windowPlaces();
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly)) {
        out << "error no jobs can be read" << Qt::endl;
        return 1;
    }
    for (;;) {
        const QByteArray line = input.readLine();
        if (line.isEmpty())
            break;
        const QStringList job = QString::fromLocal8Bit(line).remove(QLatin1Char('\n')).split(
            QLatin1Char('\t'));
        if (job.at(0) == QLatin1String("open") && job.size() == 4)
            openRuns(watch, places, out, job.at(1), job.at(2), job.at(3).toInt());
        else if (job.at(0) == QLatin1String("import") && job.size() == 5)
            importRuns(watch, places, out, job.at(1), job.at(2), job.at(3), job.at(4).toInt());
        else
            out << "error a job not understood: " << job.join(QLatin1Char(' ')) << Qt::endl;
        out << "done" << Qt::endl;
    }
    return 0;
}

// The process of windowJobs(), started on an X server of its own (xvfb-run) at the first job.
class WindowJobsProcess
{
public:
    WindowJobsProcess() = default;
    WindowJobsProcess(const WindowJobsProcess &) = delete;
    WindowJobsProcess &operator=(const WindowJobsProcess &) = delete;
    ~WindowJobsProcess()
    {
        if (m_child.state() == QProcess::NotRunning)
            return;
        m_child.closeWriteChannel();
        if (!m_child.waitForFinished(120000)) {
            m_child.kill();
            m_child.waitForFinished();
        }
    }

    // The lines that the job printed; the process is ended when it takes longer than `limitMs`.
    QStringList run(const QStringList &job, int limitMs)
    {
        if (m_child.state() == QProcess::NotRunning && !m_started)
            start();
        m_child.write(job.join(QLatin1Char('\t')).toLocal8Bit() + '\n');
        QStringList lines;
        QElapsedTimer waiting;
        waiting.start();
        for (;;) {
            while (m_child.canReadLine()) {
                const QString line = QString::fromLocal8Bit(m_child.readLine()).trimmed();
                if (line == QLatin1String("done"))
                    return lines;
                lines.append(line);
            }
            if (m_child.state() == QProcess::NotRunning)
                break;
            if (waiting.elapsed() > limitMs) {
                m_child.kill();
                m_child.waitForFinished();
                break;
            }
            m_child.waitForReadyRead(1000);
        }
        lines += QString::fromLocal8Bit(m_child.readAll()).split(QLatin1Char('\n'));
        return lines;
    }

private:
    void start()
    {
        m_started = true;
        QFile::setPermissions(m_runtime.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        m_child.setProcessEnvironment(env);
        m_child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_child.start(QStringLiteral("xvfb-run"),
                      {QStringLiteral("-a"), QStringLiteral("-s"),
                       QStringLiteral("-screen 0 1280x1024x24 -br -nolisten tcp"),
                       QCoreApplication::applicationFilePath(), windowJobsOption});
        m_child.waitForStarted();
    }

    QTemporaryDir m_runtime;
    QProcess m_child;
    bool m_started = false;
};

struct Imports
{
    std::vector<double> shown, complete, cpuShown, held, heldCpu, mostCpu;
    // The GUI thread's flushes to the disk, their time in all and the longest, where counted.
    std::vector<double> flushes, flushMs, longestFlushMs;
    // The runs after which the store held the document's practice.
    int taken = 0;
    QStringList errors;
};

// The document imported through the program's window (`program`, started `runs` times) over
// copies of the store `mainFile`, by `jobs`, or on an X server of its own when null.
Imports importThroughTheWindow(const QString &program, const QString &mainFile,
                               const QString &document, int runs, WindowJobsProcess *jobs)
{
    Imports imports;
    // A folder whose path the keyboard types as it stands.
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/velko-import-bench-XXXXXX"));
    QDir().mkpath(dataFolder(home.path()));
    QDir().mkpath(home.path() + QStringLiteral("/Documents"));
    const QString typed = home.path() + QStringLiteral("/Documents/practice.velko-tarno");
    if (!QFile::copy(mainFile, home.filePath(QStringLiteral("pristine.dat"))) ||
        !QFile::copy(document, typed))
        qFatal("the store or the document was not copied");
    WindowJobsProcess own;
    const QStringList lines =
        (jobs ? jobs : &own)
            ->run({QStringLiteral("import"), program, home.path(), typed, QString::number(runs)},
                  runs * 600000);
    for (const QString &line : lines) {
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.value(0) == QLatin1String("import") && words.size() == 11) {
            imports.shown.push_back(words.at(1).toDouble());
            imports.complete.push_back(words.at(2).toDouble());
            imports.cpuShown.push_back(words.at(3).toDouble());
            imports.held.push_back(words.at(4).toDouble());
            imports.heldCpu.push_back(words.at(5).toDouble());
            imports.mostCpu.push_back(words.at(6).toDouble());
            imports.taken += words.at(7).toInt();
            if (words.at(8).toInt() >= 0) {
                imports.flushes.push_back(words.at(8).toDouble());
                imports.flushMs.push_back(words.at(9).toDouble());
                imports.longestFlushMs.push_back(words.at(10).toDouble());
            }
        } else if (words.value(0) == QLatin1String("error")) {
            imports.errors.append(line.mid(6));
        }
    }
    return imports;
}

// The figures of the imports through the window, named after `what`; false when none came, or
// when the store did not hold the practice afterwards though the import takes it (`takes`: the
// import in a process of its own took it in).
bool printImports(const QString &what, const Imports &imports, bool takes)
{
    for (const QString &error : imports.errors)
        QTextStream(stdout) << what << ": import through the window: " << error << Qt::endl;
    if (imports.shown.empty())
        return false;
    const QString of = QStringLiteral(", median of %1").arg(imports.shown.size());
    printFigure(what +
                    QStringLiteral(": imported through the window, the result shown after "
                                   "Return in the file dialog") +
                    of,
                median(imports.shown), QStringLiteral("ms"));
    printFigure(what +
                    QStringLiteral(": the same, the program's GUI thread's processor time "
                                   "until then") +
                    of,
                median(imports.cpuShown), QStringLiteral("ms"));
    printFigure(what + QStringLiteral(": the same, complete (its last repaint) after Return") + of,
                median(imports.complete), QStringLiteral("ms"));
    printLongestSteps(what + QStringLiteral(", imported through the window") + of,
                      QStringLiteral("from the file dialog's close until idle"), imports.held,
                      imports.heldCpu, imports.mostCpu);
    if (!imports.flushes.empty()) {
        const QString counted = QStringLiteral(", imported through the window, until idle, "
                                               "median of %1")
                                    .arg(imports.flushes.size());
        printFigure(what + QStringLiteral(": the GUI thread's flushes to the disk") + counted,
                    median(imports.flushes), QStringLiteral("flushes"));
        printFigure(what + QStringLiteral(": the GUI thread's time in them") + counted,
                    median(imports.flushMs), QStringLiteral("ms"));
        printFigure(what + QStringLiteral(": the GUI thread's longest flush") + counted,
                    median(imports.longestFlushMs), QStringLiteral("ms"));
    }
    QTextStream(stdout) << what
                        << ": imports through the window after which the store held the "
                           "document's practice: "
                        << imports.taken << " of " << imports.shown.size() << Qt::endl;
    return !takes || imports.taken == int(imports.shown.size());
}

struct Opening
{
    std::vector<double> drawn, complete, cpuDrawn, cpuComplete;
    QStringList errors;
};

// The store `mainFile` opened in the program's window, `runs` times, by `jobs`, or on an X
// server of its own when null.
Opening openThroughTheWindow(const QString &mainFile, int runs, WindowJobsProcess *jobs)
{
    Opening opening;
    QTemporaryDir home;
    QDir().mkpath(dataFolder(home.path()));
    if (!QFile::copy(mainFile, dataFolder(home.path()) + QStringLiteral("/storage.dat")))
        qFatal("the store was not copied");
    WindowJobsProcess own;
    const QStringList lines = (jobs ? jobs : &own)
                                  ->run({QStringLiteral("open"), QStringLiteral(VELKO_PROGRAM),
                                         home.path(), QString::number(runs)},
                                        runs * 600000);
    for (const QString &line : lines) {
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.value(0) == QLatin1String("open") && words.size() == 5) {
            opening.drawn.push_back(words.at(1).toDouble());
            opening.complete.push_back(words.at(2).toDouble());
            opening.cpuDrawn.push_back(words.at(3).toDouble());
            opening.cpuComplete.push_back(words.at(4).toDouble());
        } else if (words.value(0) == QLatin1String("error")) {
            opening.errors.append(line.mid(6));
        }
    }
    return opening;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 2 && QString::fromLocal8Bit(argv[1]) == windowJobsOption)
        return windowJobs(argc, argv);
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments();
    // "--through-window PROGRAM RUNS SIZE...": only the imports through the window of that
    // program (another build's, to set the two side by side).
    QString program = QStringLiteral(VELKO_PROGRAM);
    int windowRuns = benchSize(3, 1);
    const bool windowOnly = arguments.size() >= 5 && arguments.at(1) == throughWindowOption;
    if (windowOnly) {
        program = arguments.at(2);
        windowRuns = std::max(1, arguments.at(3).toInt());
        arguments.erase(arguments.begin() + 1, arguments.begin() + 4);
    }
    if (arguments.size() == 5 && arguments.at(1) == importOption)
        return importInThisProcess(arguments);

    QTemporaryDir dir;
    TargetManager manager;
    const QString targetUuid = builtInTarget(manager);
    printFigure(QStringLiteral("load average at the start (1 min)"),
                loadAverage().section(QLatin1Char(' '), 0, 0).toDouble(), QString());
    const bool haveX = xvfbRunFound(QStringLiteral("bench_storageimport: the opening"));

    const QString pristine = dir.filePath(QStringLiteral("pristine.dat"));
    const QString pristineDocument = dir.filePath(QStringLiteral("practice.velko-tarno"));
    // The store into which the practice alone comes in.
    const QString empty = dir.filePath(QStringLiteral("empty.dat"));
    QString uuid;
    {
        Storage storage;
        if (!storage.createConnection(empty, QStringLiteral("empty")))
            qFatal("the empty store was not created");
    }
    {
        Storage storage;
        if (!storage.createConnection(pristine, QStringLiteral("pristine")))
            qFatal("the store was not created");
        Session *session = storedPractice(storage, targetUuid);
        uuid = session->uuid();
        if (!storage.exportSessionsNow({session}, pristineDocument))
            qFatal("the practice was not exported");
    }

    // The largest practices the import takes: as many aimings and shots as a practice may hold,
    // and as many samples as fit beside the stored practice's 400; 40 aimings as long as fit.
    const Size manyAimings =
        Size::parse(QStringLiteral("%1/1/%2/%3")
                        .arg(Session::maxShots)
                        .arg((Session::maxSamples - 400) / (Session::maxTraces - 2))
                        .arg(Session::maxTraces));
    const Size longAimings = Size::parse(QStringLiteral("%1/4/%2/%3")
                                             .arg(4 + 40 * 4)
                                             .arg((Session::maxSamples - 400) / 40)
                                             .arg(2 + 40));
    // Shots in all and shots per aiming; the sizes may be given as arguments, each as N (4 per
    // aiming), N/K (K per aiming, 1 to 4: the shots lie 40 samples apart), N/K/S (S samples an
    // aiming, 200 by default) or N/K/S/A (at least A aimings), for a quick run: "1000 10000/1".
    // The quick run: one practice that comes in, and one refused for its aimings, as 40,000 shots
    // are, without the shots.
    QList<Size> sizes = benchSize(
        QList<Size>{Size::parse("1000"), Size::parse("10000"), Size::parse("10000/1"),
                    Size::parse("40000"), Size::parse("1000000"), manyAimings, longAimings},
        QList<Size>{Size::parse("100"),
                    Size::parse(QStringLiteral("4/4/200/%1").arg(Session::maxTraces + 1))});
    // Rows that the practice does not need, by table.
    QList<QPair<QString, int>> unneeded =
        benchSize(QList<QPair<QString, int>>{{QStringLiteral("persons"), 1000000},
                                             {QStringLiteral("traces"), 100000},
                                             {QStringLiteral("shots"), 1000000}},
                  QList<QPair<QString, int>>{{QStringLiteral("persons"), 1000}});
    if (arguments.size() > 1) {
        sizes.clear();
        unneeded.clear();
        for (int i = 1; i < arguments.size(); ++i) {
            const QString argument = arguments.at(i);
            if (argument.contains(QLatin1Char(':')))
                unneeded.append({argument.section(QLatin1Char(':'), 0, 0),
                                 argument.section(QLatin1Char(':'), 1).toInt()});
            else
                sizes.append(Size::parse(argument));
        }
    }
    // The practice alone, beside the unneeded rows, after the sizes.
    for (int i = 0; i < unneeded.size(); ++i)
        sizes.append(Size());
    // The quick run's work in the window goes to one process on one X server.
    std::unique_ptr<WindowJobsProcess> shared;
    if (benchQuick())
        shared = std::make_unique<WindowJobsProcess>();
    int failures = 0;
    for (int c = 0; c < sizes.size(); ++c) {
        const Size &size = sizes.at(c);
        const int firstUnneeded = int(sizes.size() - unneeded.size());
        const bool alone = c >= firstUnneeded;
        const QString document =
            dir.filePath(QStringLiteral("practice-%1.velko-tarno").arg(size.shots));
        QFile::remove(document);
        if (!QFile::copy(pristineDocument, document))
            qFatal("the document was not copied");
        // The store before the import.
        QString store = pristine;
        QString described;
        if (alone) {
            const QPair<QString, int> &rows = unneeded.at(c - firstUnneeded);
            if (!addUnneededRows(document, rows.first, rows.second))
                qFatal("the unneeded rows were not added");
            store = empty;
            described = QStringLiteral("the practice of 4 shots beside %1 rows of %2 that it does "
                                       "not need, into an empty store")
                            .arg(rows.second)
                            .arg(rows.first);
        } else {
            addRows(document, size);
        }
        std::vector<double> totals;
        std::vector<double> gaps;
        std::vector<double> cpuGaps;
        double peakKiB = 0;
        bool imported = false;
        const QString mainFile = dir.filePath(QStringLiteral("main.dat"));
        const int aimings =
            std::max(size.traces, 2 + (size.shots - 4 + size.perTrace - 1) / size.perTrace);
        const qint64 samples = 400 + qint64(aimings - 2) * size.samples;
        if (!alone)
            described = QStringLiteral("%1 shots, %2 per aiming, %3 aimings, %4 samples")
                            .arg(size.shots)
                            .arg(size.perTrace)
                            .arg(aimings)
                            .arg(samples);
        // The quick run takes the window's work once, with the sizes.
        const bool throughWindow = haveX && !(alone && benchQuick());
        if (windowOnly) {
            if (throughWindow &&
                !printImports(described,
                              importThroughTheWindow(program, store, document, windowRuns,
                                                     shared.get()),
                              false))
                ++failures;
            QFile::remove(document);
            continue;
        }
        const int runs = size.shots > 100000 ? 1 : benchSize(3, 1);
        for (int i = 0; i < runs; ++i) {
            QFile::remove(mainFile);
            if (!QFile::copy(store, mainFile))
                qFatal("the store was not copied");
            const Run run = importInAProcess(mainFile, document, uuid);
            totals.push_back(run.totalMs);
            gaps.push_back(run.longestGapMs);
            cpuGaps.push_back(run.longestGapCpuMs);
            peakKiB = std::max(peakKiB, run.peakKiB);
            imported = run.imported;
        }
        const QString what = QStringLiteral("%1 (%2)").arg(
            described, imported ? QStringLiteral("imported") : QStringLiteral("refused"));
        printFigure(what + QStringLiteral(": import, in all"), median(totals),
                    QStringLiteral("ms"));
        printFigure(what + QStringLiteral(": longest wait of a 1 ms timer"), median(gaps),
                    QStringLiteral("ms"));
        printFigure(what +
                        QStringLiteral(": longest processor time of the thread between two turns"),
                    median(cpuGaps), QStringLiteral("ms"));
        printFigure(what + QStringLiteral(": resident memory added at the peak"), peakKiB / 1024.0,
                    QStringLiteral("MiB"));
        if (throughWindow && !printImports(what,
                                           importThroughTheWindow(program, store, document,
                                                                  windowRuns, shared.get()),
                                           imported))
            ++failures;
        if (imported && throughWindow) {
            const Opening opening = openThroughTheWindow(mainFile, benchSize(3, 1), shared.get());
            for (const QString &error : opening.errors)
                QTextStream(stdout) << what << ": opening: " << error << Qt::endl;
            if (opening.drawn.empty()) {
                ++failures;
            } else {
                const QString of = QStringLiteral(", median of %1").arg(opening.drawn.size());
                printFigure(what +
                                QStringLiteral(": opened in the window, drawn after the "
                                               "click on \"Open\"") +
                                of,
                            median(opening.drawn), QStringLiteral("ms"));
                printFigure(what +
                                QStringLiteral(": the same, the program's GUI thread's "
                                               "processor time until drawn") +
                                of,
                            median(opening.cpuDrawn), QStringLiteral("ms"));
                printFigure(what +
                                QStringLiteral(": opened in the window, complete (its last "
                                               "repaint) after the click") +
                                of,
                            median(opening.complete), QStringLiteral("ms"));
                printFigure(what +
                                QStringLiteral(": the same, the program's GUI thread's "
                                               "processor time until complete") +
                                of,
                            median(opening.cpuComplete), QStringLiteral("ms"));
            }
        }
        QFile::remove(document);
    }
    printFigure(QStringLiteral("load average at the end (1 min)"),
                loadAverage().section(QLatin1Char(' '), 0, 0).toDouble(), QString());
    return failures == 0 ? 0 : 1;
}
