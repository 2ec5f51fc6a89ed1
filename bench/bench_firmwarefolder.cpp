// The built program's start with many firmware images in the user's firmware folder: an empty
// folder against one of 10,000 distinct valid images (one per hardware version, in ten
// subfolders), written once by this benchmark in the catalogue's format. The program runs as a
// user starts it, on an X server of its own (Xvfb), with the simulated sensor, and is watched
// from outside.
//
// Figures, the median of several starts each: from the start of the process until its window is
// mapped and until it first shows anything drawn; and, after some seconds of idling with the
// window shown (the folder read meanwhile), the process's resident memory and threads.
//
//   bench_firmwarefolder [starts, default 5] [seconds idle, default 5]
//
// Needs xvfb-run (package xvfb).

#include "benchutil.h"
#include "programwindow.h"

#include "../tests/device/firmwarefiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <vector>

namespace {

const QString windowOption = QStringLiteral("--window");

QString firmwareFolder(const QString &home)
{
    return home + QStringLiteral("/.local/share/VELKO Electronics/Velko Tarno/firmware");
}

// `count` distinct valid images: hardware versions 0 to count - 1, ten subfolders.
void writeImages(const QString &home, int count)
{
    const QString folder = firmwareFolder(home);
    QDir().mkpath(folder);
    for (int i = 0; i < count; ++i) {
        FirmwareFileRecipe recipe;
        recipe.hardwareVersion = quint16(i);
        recipe.pattern = quint8(i);
        recipe.fileName = QStringLiteral("batch-%1/%2")
                            .arg(i % 10)
                            .arg(firmwareFileName(recipe.product, recipe.hardwareVersion));
        if (writeFirmwareFile(folder, recipe).isEmpty())
            qFatal("the image %d was not written", i);
    }
}

// On an X server of its own: the program started `starts` times over the home's folder, each
// with fresh settings. Prints "start <mapped ms> <drawn ms> <rss MiB> <threads>" per start.
int runStarts(int argc, char **argv, const QString &home, int starts, int idleSeconds)
{
    QCoreApplication application(argc, argv);
    ProgramWindowWatch watch;
    QTextStream out(stdout);
    if (!watch.isValid()) {
        out << "error no X server" << Qt::endl;
        return 1;
    }
    for (int i = 0; i < starts; ++i) {
        QTemporaryDir config;
        QTemporaryDir runtime;
        const QProcessEnvironment env = programEnvironment(home, config.path(), runtime.path());
        printStartLine(out, watch.run(QStringLiteral(VELKO_PROGRAM), env, 120000,
                                      idleSeconds * 1000));
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 5 && QString::fromLocal8Bit(argv[1]) == windowOption)
        return runStarts(argc, argv, QString::fromLocal8Bit(argv[2]), atoi(argv[3]),
                         atoi(argv[4]));
    const int starts = argc >= 2 ? std::max(1, atoi(argv[1])) : benchSize(5, 1);
    const int idle = argc >= 3 ? std::max(0, atoi(argv[2])) : benchSize(5, 0);
    QCoreApplication application(argc, argv);
    if (!xvfbRunFound(QStringLiteral("bench_firmwarefolder")))
        return 0;
    QTextStream out(stdout);
    out << "machine: " << QThread::idealThreadCount() << " cores, load average " << loadAverage()
        << " at the start" << Qt::endl;

    QTemporaryDir temporary;
    int failures = 0;
    for (const int images : benchSize(std::vector<int>{0, 10000}, std::vector<int>{20})) {
        const QString home = temporary.filePath(QStringLiteral("home-%1").arg(images));
        QElapsedTimer writing;
        writing.start();
        writeImages(home, images);
        if (images > 0)
            out << images << " images written in "
                << QString::number(writing.elapsed() / 1000.0, 'f', 1) << " s" << Qt::endl;

        const ProgramStarts f =
            startsOnOwnServer({windowOption, home, QString::number(starts), QString::number(idle)},
                              starts * (idle + 180) * 1000);
        for (const QString &error : f.errors)
            out << images << " images: " << error << Qt::endl;
        const QString what = QStringLiteral("firmware folder of %1 images, median of %2 starts")
                                 .arg(images)
                                 .arg(f.drawn.size());
        if (int(f.drawn.size()) != starts) {
            out << what << ": not measured" << Qt::endl;
            ++failures;
            continue;
        }
        printStartFigures(what, f, idle);
    }
    out << "machine: load average " << loadAverage() << " at the end" << Qt::endl;
    return failures == 0 ? 0 : 1;
}
