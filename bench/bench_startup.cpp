// The built program's start and what it holds while it idles, per scene graph: the program's
// automatic choice, the software scene graph (QT_QUICK_BACKEND=software) and OpenGL
// (QT_QUICK_BACKEND=opengl). The program runs as a user starts it, on an X server of its own
// (Xvfb, whose OpenGL is Mesa's llvmpipe, as on a machine without a GPU driver), with the
// simulated sensor and an empty training store, and is watched from outside.
//
// Figures, the median of several starts each: from the start of the process until its window
// is mapped and until the window first shows anything drawn (a cold start: a fresh process, the
// files in the page cache); and, after some seconds of idling with the window shown, the
// process's resident memory and its number of threads.
// And the start with the largest practice the program takes to restore (10,000 aimings of 259
// samples, in quick mode 100 of 200): a session document of the program's own ("Unsaved practice
// …", remembered in the settings as the program remembers the practices that the database refused
// at quit) beside an empty store. From the start until the window is mapped and first drawn, and
// until the window shows the restore's message, beside the GUI thread's processor time until then;
// the document must be gone by then and its practice in the store afterwards (restored). Meanwhile
// pings that the window answers from its event loop (programwindow.h) give the longest step as the
// user meets it, until the program idles after the message: the longest that the window did not
// answer, the GUI thread's processor time in that wait, and the most processor time that it took
// in any one wait, from the window's first drawing and, for the restore's end apart from the
// start, from halfway to the message on; the same for starts without the document (until the
// program idles) tells what the start itself holds the window for.
//
//   bench_startup [starts, default 5] [seconds idle, default 5]
//
// Needs xvfb-run (package xvfb).

#include "benchpractice.h"
#include "benchutil.h"
#include "programwindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <utility>

#include <vector>

namespace {

const QString windowOption = QStringLiteral("--window");
const QString prepareRestoreOption = QStringLiteral("--prepare-restore");
const QString restoreOption = QStringLiteral("--restore");
// How long a start may take to show the restore: at a load of a dozen times the cores a practice
// of 10,000 aimings took two minutes.
constexpr int restoreLimitMs = 600000;

QString dataFolder(const QString &home)
{
    return home + QStringLiteral("/.local/share/VELKO Electronics/Velko Tarno");
}

QString settingsFile(const QString &home)
{
    return home + QStringLiteral("/.config/VELKO Electronics/Velko Tarno.conf");
}

// On an X server of its own: the program started `starts` times over the home that
// prepareRestore made (its document and settings put back from `pristine` before each start).
// `program` is the program to start (another build's, to set the two side by side). Prints
// "restore <mapped ms> <drawn ms> <message shown ms> <GUI thread's processor ms until then> <1 when the
// document went and the store holds its practice> <longest unanswered ping ms> <the GUI thread's
// processor ms in it> <its most processor ms in one ping's wait> <when the longest was sent, ms
// after drawn> <the same three from halfway between drawn and told on>" per
// start; then as many starts without the document, the same home otherwise, each printing
// "reference <longest unanswered ping ms> <processor ms in it> <most processor ms in one>".
int runRestores(int argc, char **argv, const QString &home, const QString &pristine, int starts,
                const QString &program)
{
    QCoreApplication application(argc, argv);
    ProgramWindowWatch watch;
    QTextStream out(stdout);
    if (!watch.isValid()) {
        out << "error no X server" << Qt::endl;
        return 1;
    }
    const QStringList documents =
        QDir(pristine).entryList({QStringLiteral("*.velko-tarno")}, QDir::Files);
    if (documents.size() != 1) {
        out << "error no document to restore" << Qt::endl;
        return 1;
    }
    const QString document = dataFolder(home) + QLatin1Char('/') + documents.at(0);
    // The starts with the document, then as many without it, for what the start itself holds.
    for (int i = 0; i < 2 * starts; ++i) {
        const bool restoring = i < starts;
        QDir data(dataFolder(home));
        for (const QString &file : data.entryList(QDir::Files))
            data.remove(file);
        QFile::remove(settingsFile(home));
        if ((restoring && !QFile::copy(QDir(pristine).filePath(documents.at(0)), document)) ||
            !QFile::copy(QDir(pristine).filePath(QStringLiteral("settings.conf")),
                         settingsFile(home))) {
            out << "error the home was not put back" << Qt::endl;
            return 1;
        }
        QTemporaryDir runtime;
        watch.countFlushes(restoring && !benchQuick());
        const ProgramWindowFigures f = watch.start(
            program, programEnvironment(home, home + QStringLiteral("/.config"), runtime.path()),
            120000);
        if (!f.error.isEmpty()) {
            out << "error " << f.error << Qt::endl;
            continue;
        }
        // Told once the window shows the message: the document is gone (every practice in it
        // stored), and the window was drawn anew over most of it since the document was last
        // seen there (the message is modal and dims the window). Not a window that stays still:
        // on a busy machine the window's thread waits for a processor for seconds at a time,
        // which looks the same from outside. The bound is for a restore that never comes.
        const double drawn = f.drawnMs;
        double seen = drawn;
        double told = restoring ? -1 : drawn;
        std::vector<std::pair<double, double>> cpu; // clock ms, the GUI thread's processor ms
        watch.startHoldWatch();
        if (restoring) {
            watch.repaints(restoreLimitMs, [&](const std::vector<ProgramWindowWatch::Repaint> &so) {
                const double now = watch.nowMs();
                if (cpu.empty() || now - cpu.back().first >= 20)
                    cpu.emplace_back(now, watch.guiThreadCpuMs());
                if (QFile::exists(document)) {
                    seen = now;
                    return false;
                }
                if (const auto *message = firstLargeRepaint(so, seen, watch.largeRepaint()))
                    told = message->ms;
                return told >= 0;
            });
        }
        double cpuTold = cpu.empty() ? -1 : cpu.back().second;
        for (const auto &reading : cpu) {
            if (reading.first >= told) {
                cpuTold = reading.second;
                break;
            }
        }
        // The steps go on being timed until the program idles (what it does after the message,
        // the removal of what the restore replaced among it): its GUI thread took less than a
        // tenth of the last 1.5 s. Only the figures wait for that, within a bound.
        if (told >= 0) {
            GuiIdleMeter idle(watch);
            watch.repaints(120000, [&](const auto &) { return idle.idleFor(1500); });
        }
        const ThreadFlushes::Counted flushed = watch.stopFlushes();
        const ProgramWindowWatch::LongestStep step = watch.longestStep(drawn, watch.nowMs());
        // The restore's end, its last step among them, apart from what the start holds.
        const ProgramWindowWatch::LongestStep late =
            watch.longestStep(drawn + (std::max(told, drawn) - drawn) / 2, watch.nowMs());
        const QString pictures = qEnvironmentVariable("VELKO_BENCH_PICTURES");
        if (!pictures.isEmpty() && restoring)
            watch.windowImage().save(
                QDir(pictures).filePath(QStringLiteral("restored-%1.png").arg(i)));
        watch.stop();
        if (told < 0) {
            out << "error the window showed no restore within " << restoreLimitMs / 1000 << " s"
                << Qt::endl;
            continue;
        }
        // Restored: the document went, and its practice is in the store.
        const bool restored =
            !QFile::exists(document) &&
            benchpractice::practiceRows(dataFolder(home) + QStringLiteral("/storage.dat")) ==
                benchpractice::practiceRows(QDir(pristine).filePath(documents.at(0)));
        if (restoring)
            out << "restore " << f.mappedMs << ' ' << f.drawnMs << ' ' << told << ' ' << cpuTold
                << ' ' << int(restored) << ' ' << step.heldMs << ' ' << step.heldCpuMs << ' '
                << step.mostCpuMs << ' ' << step.atMs - drawn << ' ' << late.heldMs << ' '
                << late.heldCpuMs << ' ' << late.mostCpuMs << ' '
                << (flushed.valid ? flushed.flushes : -1) << ' ' << (flushed.valid ? flushed.ms : -1)
                << ' ' << (flushed.valid ? flushed.longestMs : -1) << Qt::endl;
        else
            out << "reference " << step.heldMs << ' ' << step.heldCpuMs << ' ' << step.mostCpuMs
                << Qt::endl;
    }
    return 0;
}

// On an X server of its own: the program started `starts` times, each in a fresh home with an
// empty store. Prints "start <mapped ms> <drawn ms> <rss MiB> <threads>" per start.
int runStarts(int argc, char **argv, const QString &quickBackend, int starts, int idleSeconds)
{
    QCoreApplication application(argc, argv);
    ProgramWindowWatch watch;
    QTextStream out(stdout);
    if (!watch.isValid()) {
        out << "error no X server" << Qt::endl;
        return 1;
    }
    for (int i = 0; i < starts; ++i) {
        QTemporaryDir home;
        const QString runtime = home.filePath(QStringLiteral("runtime"));
        QDir().mkpath(runtime);
        QProcessEnvironment env =
            programEnvironment(home.path(), home.filePath(QStringLiteral(".config")), runtime);
        if (quickBackend != QLatin1String("-"))
            env.insert(QStringLiteral("QT_QUICK_BACKEND"), quickBackend);
        printStartLine(out, watch.run(QStringLiteral(VELKO_PROGRAM), env, 60000,
                                      idleSeconds * 1000));
    }
    return 0;
}

struct Case
{
    QString name;
    QString quickBackend; // "-": the program's own choice
};

} // namespace

int main(int argc, char **argv)
{
    if (argc == 4 && QString::fromLocal8Bit(argv[1]) == prepareRestoreOption)
        return benchpractice::prepareUnsavedPractice(argc, argv, QString::fromLocal8Bit(argv[2]),
                                                     atoi(argv[3]), benchSize(259, 200), false);
    if ((argc == 5 || argc == 6) && QString::fromLocal8Bit(argv[1]) == restoreOption)
        return runRestores(argc, argv, QString::fromLocal8Bit(argv[2]),
                           QString::fromLocal8Bit(argv[3]), atoi(argv[4]),
                           argc == 6 ? QString::fromLocal8Bit(argv[5])
                                     : QStringLiteral(VELKO_PROGRAM));
    if (argc == 5 && QString::fromLocal8Bit(argv[1]) == windowOption)
        return runStarts(argc, argv, QString::fromLocal8Bit(argv[2]), atoi(argv[3]),
                         atoi(argv[4]));
    const int starts = argc >= 2 ? std::max(1, atoi(argv[1])) : benchSize(5, 1);
    const int idle = argc >= 3 ? std::max(0, atoi(argv[2])) : benchSize(5, 0);
    QCoreApplication application(argc, argv);
    if (!xvfbRunFound(QStringLiteral("bench_startup")))
        return 0;
    QTextStream out(stdout);
    out << "machine: " << QThread::idealThreadCount() << " cores, load average " << loadAverage()
        << " at the start" << Qt::endl;
    std::vector<Case> cases = {
        {QStringLiteral("automatic choice"), QStringLiteral("-")},
        {QStringLiteral("software scene graph"), QStringLiteral("software")},
        {QStringLiteral("OpenGL scene graph"), QStringLiteral("opengl")},
    };
    // The cases differ in the program's environment only: one goes through every step.
    if (benchQuick())
        cases.resize(1);
    int failures = 0;
    for (const Case &c : cases) {
        const ProgramStarts f = startsOnOwnServer(
            {windowOption, c.quickBackend, QString::number(starts), QString::number(idle)},
            starts * (idle + 120) * 1000);
        for (const QString &error : f.errors)
            out << c.name << ": " << error << Qt::endl;
        if (int(f.drawn.size()) != starts) {
            out << c.name << ": not measured" << Qt::endl;
            ++failures;
            continue;
        }
        const QString what = QStringLiteral("%1, empty store, median of %2 starts")
                                 .arg(c.name)
                                 .arg(f.drawn.size());
        printStartFigures(what, f, idle);
    }

    // The start with a practice to restore.
    {
        const int aimings = benchSize(10000, 100);
        QTemporaryDir folder;
        const QString home = folder.filePath(QStringLiteral("home"));
        const QString pristine = folder.filePath(QStringLiteral("pristine"));
        QDir().mkpath(dataFolder(home));
        QDir().mkpath(pristine);
        QProcess prepare;
        prepare.setProcessChannelMode(QProcess::ForwardedChannels);
        prepare.start(QCoreApplication::applicationFilePath(),
                      {prepareRestoreOption, home, QString::number(aimings)});
        const QStringList documents =
            prepare.waitForFinished(600000) && prepare.exitCode() == 0
                ? QDir(dataFolder(home)).entryList({QStringLiteral("*.velko-tarno")}, QDir::Files)
                : QStringList();
        if (documents.size() != 1 ||
            !QFile::copy(dataFolder(home) + QLatin1Char('/') + documents.at(0),
                         QDir(pristine).filePath(documents.at(0))) ||
            !QFile::copy(settingsFile(home),
                         QDir(pristine).filePath(QStringLiteral("settings.conf")))) {
            out << "a practice to restore: not prepared" << Qt::endl;
            ++failures;
        } else {
            QProcess child;
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            child.start(QStringLiteral("xvfb-run"),
                        {QStringLiteral("-a"), QStringLiteral("-s"),
                         QStringLiteral("-screen 0 1280x1024x24 -br -nolisten tcp"),
                         QCoreApplication::applicationFilePath(), restoreOption, home, pristine,
                         QString::number(starts)});
            if (!child.waitForFinished(2 * starts * (restoreLimitMs + 120000))) {
                child.kill();
                child.waitForFinished();
            }
            std::vector<double> mapped, drawn, told, cpuTold, held, heldCpu, mostCpu, heldAt;
            std::vector<double> lateHeld, lateHeldCpu, lateMostCpu;
            std::vector<double> flushes, flushMs, longestFlushMs;
            std::vector<double> refHeld, refHeldCpu, refMostCpu;
            int restored = 0;
            const QStringList lines =
                QString::fromLocal8Bit(child.readAllStandardOutput()).split(QLatin1Char('\n'));
            for (const QString &line : lines) {
                const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
                if (words.value(0) == QLatin1String("restore") && words.size() == 16) {
                    mapped.push_back(words.at(1).toDouble());
                    drawn.push_back(words.at(2).toDouble());
                    told.push_back(words.at(3).toDouble());
                    cpuTold.push_back(words.at(4).toDouble());
                    restored += words.at(5).toInt();
                    held.push_back(words.at(6).toDouble());
                    heldCpu.push_back(words.at(7).toDouble());
                    mostCpu.push_back(words.at(8).toDouble());
                    heldAt.push_back(words.at(9).toDouble());
                    lateHeld.push_back(words.at(10).toDouble());
                    lateHeldCpu.push_back(words.at(11).toDouble());
                    lateMostCpu.push_back(words.at(12).toDouble());
                    if (words.at(13).toInt() >= 0) {
                        flushes.push_back(words.at(13).toDouble());
                        flushMs.push_back(words.at(14).toDouble());
                        longestFlushMs.push_back(words.at(15).toDouble());
                    }
                } else if (words.value(0) == QLatin1String("reference") && words.size() == 4) {
                    refHeld.push_back(words.at(1).toDouble());
                    refHeldCpu.push_back(words.at(2).toDouble());
                    refMostCpu.push_back(words.at(3).toDouble());
                } else if (words.value(0) == QLatin1String("error")) {
                    out << "a practice to restore: " << line.mid(6) << Qt::endl;
                }
            }
            if (drawn.empty() || restored != int(drawn.size())) {
                out << "a practice to restore: " << restored << " of " << drawn.size()
                    << " starts restored it" << Qt::endl;
                ++failures;
            }
            if (!drawn.empty()) {
                const QString what =
                    QStringLiteral("automatic choice, a practice of %1 aimings to restore, median "
                                   "of %2 starts")
                        .arg(aimings)
                        .arg(drawn.size());
                printFigure(what + QStringLiteral(": window mapped after the start"),
                            median(mapped), QStringLiteral("ms"));
                printFigure(what + QStringLiteral(": window first drawn after the start"),
                            median(drawn), QStringLiteral("ms"));
                printFigure(what + QStringLiteral(": the restore's message shown after the start"),
                            median(told), QStringLiteral("ms"));
                printFigure(what + QStringLiteral(": the program's GUI thread's processor time "
                                                  "until then"),
                            median(cpuTold), QStringLiteral("ms"));
                printLongestSteps(what, QStringLiteral("from drawn until idle"), held, heldCpu,
                                  mostCpu);
                printFigure(what + QStringLiteral(": the longest wait began after the window was "
                                                  "drawn"),
                            median(heldAt), QStringLiteral("ms"));
                printLongestSteps(what + QStringLiteral(", the restore's second half"),
                                  QStringLiteral("from halfway between drawn and told until idle"),
                                  lateHeld, lateHeldCpu, lateMostCpu);
                if (!flushes.empty()) {
                    const QString counted =
                        QStringLiteral(" from the start until idle, median of %1").arg(flushes.size());
                    printFigure(what + QStringLiteral(": the GUI thread's flushes to the disk") +
                                    counted,
                                median(flushes), QStringLiteral("flushes"));
                    printFigure(what + QStringLiteral(": the GUI thread's time in them") + counted,
                                median(flushMs), QStringLiteral("ms"));
                    printFigure(what + QStringLiteral(": the GUI thread's longest flush") + counted,
                                median(longestFlushMs), QStringLiteral("ms"));
                }
            }
            if (!refHeld.empty()) {
                const QString what =
                    QStringLiteral("automatic choice, the same start without the practice to "
                                   "restore, median of %1 starts")
                        .arg(refHeld.size());
                printLongestSteps(what, QStringLiteral("from drawn until idle"), refHeld,
                                  refHeldCpu, refMostCpu);
            }
        }
    }
    out << "machine: load average " << loadAverage() << " at the end" << Qt::endl;
    return failures == 0 ? 0 : 1;
}
