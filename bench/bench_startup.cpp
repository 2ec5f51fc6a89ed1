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
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral(".local/share")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral(".cache")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("VELKO_SIMULATED_SENSOR"), QStringLiteral("1"));
        env.remove(QStringLiteral("QMLSCENE_DEVICE"));
        env.remove(QStringLiteral("QSG_RHI"));
        env.remove(QStringLiteral("QT_QUICK_BACKEND"));
        if (quickBackend != QLatin1String("-"))
            env.insert(QStringLiteral("QT_QUICK_BACKEND"), quickBackend);
        const ProgramWindowFigures f =
            watch.run(QStringLiteral(VELKO_PROGRAM), env, 60000, idleSeconds * 1000);
        if (!f.error.isEmpty())
            out << "error " << f.error << Qt::endl;
        else
            out << "start " << f.mappedMs << ' ' << f.drawnMs << ' ' << f.rssMiB << ' '
                << f.threads << Qt::endl;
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
    const int starts = argc >= 2 ? std::max(1, atoi(argv[1])) : 5;
    const int idle = argc >= 3 ? std::max(0, atoi(argv[2])) : 5;
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    if (QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty()) {
        out << "bench_startup: xvfb-run is missing (package xvfb); nothing measured" << Qt::endl;
        return 0;
    }
    out << "machine: " << QThread::idealThreadCount() << " cores, load average " << loadAverage()
        << " at the start" << Qt::endl;
    const std::vector<Case> cases = {
        {QStringLiteral("automatic choice"), QStringLiteral("-")},
        {QStringLiteral("software scene graph"), QStringLiteral("software")},
        {QStringLiteral("OpenGL scene graph"), QStringLiteral("opengl")},
    };
    for (const Case &c : cases) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QStringLiteral("xvfb-run"),
                    {QStringLiteral("-a"), QStringLiteral("-s"),
                     QStringLiteral("-screen 0 1280x1024x24 -br -nolisten tcp"),
                     QCoreApplication::applicationFilePath(), windowOption, c.quickBackend,
                     QString::number(starts), QString::number(idle)});
        if (!child.waitForFinished(starts * (idle + 120) * 1000))
            child.kill();
        std::vector<double> mapped, drawn, rss, threads;
        const QStringList lines =
            QString::fromLocal8Bit(child.readAllStandardOutput()).split(QLatin1Char('\n'));
        for (const QString &line : lines) {
            const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (words.value(0) == QLatin1String("start") && words.size() == 5) {
                mapped.push_back(words.at(1).toDouble());
                drawn.push_back(words.at(2).toDouble());
                rss.push_back(words.at(3).toDouble());
                threads.push_back(words.at(4).toDouble());
            } else if (words.value(0) == QLatin1String("error")) {
                out << c.name << ": " << line.mid(6) << Qt::endl;
            }
        }
        if (drawn.empty()) {
            out << c.name << ": not measured" << Qt::endl;
            continue;
        }
        const QString what = QStringLiteral("%1, empty store, median of %2 starts")
                                 .arg(c.name)
                                 .arg(drawn.size());
        printFigure(what + QStringLiteral(": window mapped after the start"), median(mapped),
                    QStringLiteral("ms"));
        printFigure(what + QStringLiteral(": window first drawn after the start"), median(drawn),
                    QStringLiteral("ms"));
        printFigure(what + QStringLiteral(": resident memory after %1 s idle").arg(idle),
                    median(rss), QStringLiteral("MiB"));
        printFigure(what + QStringLiteral(": threads after %1 s idle").arg(idle), median(threads),
                    QStringLiteral("threads"));
    }
    out << "machine: load average " << loadAverage() << " at the end" << Qt::endl;
    return 0;
}
