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
//
//   bench_startup [starts, default 5] [seconds idle, default 5]
//
// Needs xvfb-run (package xvfb).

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

#include <vector>

namespace {

const QString windowOption = QStringLiteral("--window");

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
    out << "machine: load average " << loadAverage() << " at the end" << Qt::endl;
    return failures == 0 ? 0 : 1;
}
