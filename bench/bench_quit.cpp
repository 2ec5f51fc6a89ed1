// How long the program takes to quit, from the user's request to the end of its process, when
// another program holds a write lock on the training database, against a quit where the database
// takes the writes. The program runs as main() runs it (its own process, on an X server of its
// own) with the demonstration sensor connected to its one range, which records a practice of two
// traces (the last one not stored yet), and an earlier practice that the database refused, as
// after a practice on a locked database. This
// process holds the lock, sends the window's close request through the X server (as a window
// manager's close button does) and times, from its own clock, until the program's process has
// ended. Each figure is the median of several quits, each on a fresh store.
//
//   bench_quit [quits per case, default 5]
//
// Needs xvfb-run (package xvfb).

#include "benchutil.h"
#include "programwindow.h"

#include "appdata.h"
#include "program.h"
#include "records/session.h"
#include "records/trace.h"
#include "storage/storage.h"
#include "targets/targetmanager.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QQuickWindow>
#include <QSocketNotifier>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QTimer>
#include <QUuid>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include <unistd.h>

namespace {

const QString programOption = QStringLiteral("--program");
const QString measureOption = QStringLiteral("--measure");

// A practice of the store's first target: one stored trace with shots, and one more in memory.
Session *practice(AppData &app, const QString &shooter, qint64 timer)
{
    Storage *storage = app.storage();
    auto *session = new Session(storage, nullptr);
    session->set_sampleRate(100);
    session->set_targetDescriptor(app.targetManager()->targetList()->at(0));
    session->set_shooter(storage->getShooter(shooter, true));
    session->set_caliber(RealValue(4.5, RealValue::CALIBER_MMS));
    session->set_distance(RealValue(10.0, RealValue::METERS));
    session->set_timer(timer);
    storage->sessionList()->append(session);
    const auto addTrace = [session](qint64 start) {
        Trace *trace = session->appendSegment(start);
        for (int i = 0; i < 1500; ++i) {
            const double a = i * 0.013;
            trace->appendSample(-1, Trace::Sample(float(12.0 * std::cos(a)),
                                                  float(9.0 * std::sin(a * 1.3)), float(a), -1));
        }
        for (int k = 1; k <= 5; ++k)
            trace->appendShot(0, 250 * k, false, std::nan(""));
    };
    addTrace(timer);
    session->write();
    addTrace(timer + 30000);
    return session;
}

void say(const char *line)
{
    std::fputs(line, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// The program, with the practices set up once its window is drawn: "ready" on the standard
// output; then, on "locked" or "open" from the standard input, the earlier practice is written
// (refused at once under the lock) and "armed" follows.
int runProgram(int argc, char **argv)
{
    return Program::run(argc, argv, [](AppData &app, QQuickWindow &) {
        auto *poll = new QTimer(&app);
        poll->setInterval(10);
        QObject::connect(poll, &QTimer::timeout, &app, [&app, poll] {
            Storage *storage = app.storage();
            VelkoKRBase *sensor = app.deviceList()->count() > 0 ? app.deviceList()->at(0) : nullptr;
            if (!storage || storage->state() != Storage::opened || app.ranges()->count() == 0 ||
                !sensor || !sensor->initialized())
                return;
            poll->stop();
            app.set_confirmQuit(false);
            Session *refused = practice(app, QStringLiteral("Anna"), Q_INT64_C(1546300800000));
            Session *recording = practice(app, QStringLiteral("Anna"), Q_INT64_C(1546310800000));
            app.connectDevice(app.rangeList()->at(0), sensor);
            app.rangeList()->at(0)->set_session(recording);
            auto *input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, &app);
            QObject::connect(input, &QSocketNotifier::activated, &app, [&app, input, refused] {
                char line[64] = {};
                const ssize_t n = ::read(STDIN_FILENO, line, sizeof line - 1);
                input->setEnabled(false);
                Storage *storage = app.storage();
                if (n > 0 && QByteArray(line).startsWith("locked"))
                    storage->setBusyTimeout(0);
                refused->write();
                storage->setBusyTimeout(-1);
                say("armed");
            });
            say("ready");
        });
        poll->start();
    });
}

bool readLine(QProcess &process, const QByteArray &expected, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        while (process.canReadLine()) {
            if (process.readLine().trimmed() == expected)
                return true;
        }
        if (process.state() != QProcess::Running)
            return false;
        process.waitForReadyRead(100);
    }
    return false;
}

// One quit: milliseconds from the close request to the end of the process; negative on failure.
double quitOnce(ProgramWindowWatch &watch, bool locked, QString &error)
{
    QTemporaryDir home;
    const QString runtime = home.filePath(QStringLiteral("runtime"));
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
    const QString dataHome = home.filePath(QStringLiteral(".local/share"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral(".cache")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // The quit's report of the document is not a figure.
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("up.warning=false"));
    env.insert(QStringLiteral("VELKO_SIMULATED_SENSOR"), QStringLiteral("1"));
    const QString storeFolder =
        QDir(dataHome).filePath(QStringLiteral("VELKO Electronics/Velko Tarno"));

    QProcess program;
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QCoreApplication::applicationFilePath(), {programOption});
    if (!program.waitForStarted() || !readLine(program, "ready", 60000)) {
        error = QStringLiteral("the program did not get ready");
        program.kill();
        program.waitForFinished();
        return -1;
    }
    const QString locker = QUuid::createUuid().toString();
    if (locked) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), locker);
        db.setDatabaseName(QDir(storeFolder).filePath(QStringLiteral("storage.dat")));
        if (!db.open() || !QSqlQuery(db).exec(QStringLiteral("BEGIN IMMEDIATE;")))
            error = QStringLiteral("the lock was not taken");
    }
    program.write(locked ? "locked\n" : "open\n");
    xcb_window_t window = 0;
    if (error.isEmpty() && readLine(program, "armed", 60000)) {
        for (int i = 0; i < 5000 && !window; ++i) {
            window = watch.mappedWindow();
            if (!window)
                QThread::usleep(1000);
        }
    }
    double took = -1;
    if (!window) {
        if (error.isEmpty())
            error = QStringLiteral("no window to close");
        program.kill();
        program.waitForFinished();
    } else {
        QElapsedTimer quitting;
        quitting.start();
        watch.requestClose(window);
        if (program.waitForFinished(60000) && program.exitStatus() == QProcess::NormalExit) {
            took = double(quitting.nsecsElapsed()) / 1e6;
        } else {
            error = QStringLiteral("the program did not end by itself");
            program.kill();
            program.waitForFinished();
        }
    }
    if (QSqlDatabase::contains(locker)) {
        {
            QSqlDatabase db = QSqlDatabase::database(locker, false);
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK;"));
            db.close();
        }
        QSqlDatabase::removeDatabase(locker);
    }
    // Under the lock the practices went into a document: the quit did what it is timed for.
    if (took >= 0 && locked &&
        QDir(storeFolder).entryList({QStringLiteral("*.velko-tarno")}, QDir::Files).isEmpty()) {
        error = QStringLiteral("the quit wrote no document");
        took = -1;
    }
    return took;
}

// On an X server of its own: prints "quit <locked 0/1> <ms>" per quit.
int runQuits(int argc, char **argv, int quits)
{
    QCoreApplication application(argc, argv);
    ProgramWindowWatch watch;
    QTextStream out(stdout);
    if (!watch.isValid()) {
        out << "error no X server" << Qt::endl;
        return 1;
    }
    for (const bool locked : {false, true}) {
        for (int i = 0; i < quits; ++i) {
            QString error;
            const double took = quitOnce(watch, locked, error);
            if (took < 0)
                out << "error " << error << Qt::endl;
            else
                out << "quit " << int(locked) << ' ' << took << Qt::endl;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 2 && QString::fromLocal8Bit(argv[1]) == programOption)
        return runProgram(argc, argv);
    if (argc == 3 && QString::fromLocal8Bit(argv[1]) == measureOption)
        return runQuits(argc, argv, std::max(1, atoi(argv[2])));
    const int quits = argc >= 2 ? std::max(1, atoi(argv[1])) : benchSize(5, 1);
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    if (QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty()) {
        out << "bench_quit: xvfb-run is missing (package xvfb); nothing measured" << Qt::endl;
        return 0;
    }
    out << "machine: " << QThread::idealThreadCount() << " cores, load average " << loadAverage()
        << " at the start" << Qt::endl;
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QStringLiteral("xvfb-run"),
                {QStringLiteral("-a"), QStringLiteral("-s"),
                 QStringLiteral("-screen 0 1280x1024x24 -br -nolisten tcp"),
                 QCoreApplication::applicationFilePath(), measureOption, QString::number(quits)});
    if (!child.waitForFinished(quits * 2 * 120 * 1000))
        child.kill();
    std::vector<double> times[2];
    const QStringList lines =
        QString::fromLocal8Bit(child.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.value(0) == QLatin1String("quit") && words.size() == 3)
            times[words.at(1).toInt() != 0 ? 1 : 0].push_back(words.at(2).toDouble());
        else if (words.value(0) == QLatin1String("error"))
            out << "error: " << line.mid(6) << Qt::endl;
    }
    for (const bool locked : {false, true}) {
        const std::vector<double> &measured = times[locked ? 1 : 0];
        const QString what =
            QStringLiteral("quit with %1, from the close request to the end of the process")
                .arg(locked ? QStringLiteral("the training database locked by another program")
                            : QStringLiteral("a writable training database"));
        if (measured.empty()) {
            out << what << ": not measured" << Qt::endl;
            continue;
        }
        printFigure(what + QStringLiteral(", median of %1 quits").arg(measured.size()),
                    median(measured), QStringLiteral("ms"));
        printFigure(what + QStringLiteral(", slowest of %1 quits").arg(measured.size()),
                    *std::max_element(measured.begin(), measured.end()), QStringLiteral("ms"));
    }
    out << "machine: load average " << loadAverage() << " at the end" << Qt::endl;
    return 0;
}
