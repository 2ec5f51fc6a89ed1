// What the user meets when another program (a database browser left open, a backup copying the
// file) holds a write lock on the training database during a practice and the user then quits,
// against the same with a database that takes the writes. The program runs as main() runs it (its
// own process, on an X server of its own, the program's own time-outs, the quit question on as by
// default) with the demonstration sensor on its one range: the shooter there is calibrated and
// shoots a shot every 3.1 s. This process then takes the lock and, from outside the program:
// - watches the window's repaints (the server's DAMAGE) while the practice goes on under the lock
//   for a few aimings, and gives the longest time without one. So that every frame the window
//   could draw shows, the program draws a small square in a corner of its window that changes
//   with every frame (a probe of this benchmark's own): a gap is a time the window's thread was
//   held;
// - sends the window's close request through the X server (as a window manager's close button
//   does) as an aiming goes on, and times until the program has taken it and opened its question
//   (the program says so on its standard output);
// - leaves the question open while the shooter aims on, answers it with Return through the server,
//   and times until the program's process has ended.
// Each figure is the median (and the worst) of several practices, each on a fresh store. A program
// that does not end clean (under the sanitizers, one that reports a leak at its end) is an error.
//
//   bench_quit [practices per case, default 5]
//
// Needs xvfb-run (package xvfb).

#include "benchutil.h"
#include "programwindow.h"

#include "appdata.h"
#include "device/simulatedshooter.h"
#include "device/velkokrbase.h"
#include "program.h"
#include "range/rangedata.h"
#include "records/session.h"
#include "storage/storage.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QTimer>
#include <QUuid>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

const QString programOption = QStringLiteral("--program");
const QString measureOption = QStringLiteral("--measure");

void say(const char *line)
{
    std::fputs(line, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Tells when the window's thread takes a close request: the question opens then.
class CloseWatch : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Close)
            say("asked");
        return QObject::eventFilter(watched, event);
    }
};

// A square of a few pixels in the window's corner that changes with every frame.
void addFrameProbe(QQuickWindow &window)
{
    QQmlEngine *engine = qmlEngine(&window);
    if (!engine)
        return;
    QQmlComponent component(engine);
    component.setData("import QtQuick 2.9\n"
                      "Rectangle { width: 4; height: 4; z: 100000\n"
                      "  NumberAnimation on opacity { from: 0.3; to: 1.0; duration: 1000;"
                      " loops: Animation.Infinite } }\n",
                      QUrl());
    if (auto *probe = qobject_cast<QQuickItem *>(component.create())) {
        probe->setParent(window.contentItem());
        probe->setParentItem(window.contentItem());
    }
}

// The practice: the range at its shooting step with the demonstration sensor, the shooter at a
// brisk pace; "shooting" once calibrated, then "aiming" at the end of each aiming.
void startPractice(AppData &app, VelkoKRBase *sensor)
{
    SimulatedShooter::Pace pace;
    pace.raise = 20;
    pace.settle = 150;
    pace.follow = 120;
    pace.lower = 20;
    if (QObject *device = sensor->usbDevice()) {
        if (auto *shooter = device->findChild<SimulatedShooter *>())
            shooter->setPace(pace);
    }
    RangeData *range = app.rangeList()->at(0);
    range->gotoPracticeMode();
    range->session()->set_shooter(app.storage()->getShooter(QStringLiteral("Anna"), true));
    range->gotoConfigureHardwareStep();
    app.connectDevice(range, sensor);
    range->gotoSelectTargetStep();
    range->gotoCalibrationStep();
    HardwareData *hardware = range->hardware();
    QObject::connect(hardware->calibrationAimingList(), &QQmlObjectListModelBase::countChanged,
                     range, [range, hardware] {
                         if (range->practiceStep() != RangeData::CalibrationStep ||
                             hardware->calibrationAimingList()->count() < 3)
                             return;
                         range->acceptCalibration();
                         say("shooting");
                     });
    QObject::connect(hardware, &HardwareData::aimingEnded, range, [range] {
        if (range->practiceStep() == RangeData::ShootingStep)
            say("aiming");
    });
}

int runProgram(int argc, char **argv)
{
    return Program::run(argc, argv, [](AppData &app, QQuickWindow &window) {
        addFrameProbe(window);
        // What a window manager does for a new window (the benchmark's X server has none): the
        // keys go to it.
        window.requestActivate();
        auto *closeWatch = new CloseWatch;
        closeWatch->setParent(&window);
        window.installEventFilter(closeWatch);
        auto *poll = new QTimer(&app);
        poll->setInterval(10);
        QObject::connect(poll, &QTimer::timeout, &app, [&app, poll] {
            Storage *storage = app.storage();
            VelkoKRBase *sensor = app.deviceList()->count() > 0 ? app.deviceList()->at(0) : nullptr;
            if (!storage || storage->state() != Storage::opened || app.ranges()->count() == 0 ||
                !sensor || !sensor->initialized())
                return;
            poll->stop();
            startPractice(app, sensor);
        });
        poll->start();
    });
}

struct QuitFigures
{
    double longestGap = -1; // ms without a repaint, from the lock until the answer
    double question = -1;   // ms from the close request until the program took it
    double end = -1;        // ms from the answer until the process ended
};

// The program run on a fresh store through one practice and its quit; false, with `error`, when
// something did not happen as it should.
bool quitOnce(ProgramWindowWatch &watch, bool locked, int aimings, QuitFigures &f, QString &error)
{
    QTemporaryDir home;
    const QString runtime = home.filePath(QStringLiteral("runtime"));
    QDir().mkpath(runtime);
    QProcessEnvironment env = programEnvironment(
        home.path(), home.filePath(QStringLiteral(".config")), runtime);
    // The quit's report of the document is not a figure.
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("up.warning=false"));
    // Under the sanitizers the program's end is checked for leaks: with whole stacks, so that the
    // suppressions name the Qt function that keeps a block, and only their top frames, where the
    // suppressed system allocations show (the fast unwinder stops at the first frame of Qt).
    if (const QString asan = env.value(QStringLiteral("ASAN_OPTIONS")); !asan.isEmpty())
        env.insert(QStringLiteral("ASAN_OPTIONS"),
                   asan + QStringLiteral(":fast_unwind_on_malloc=0:malloc_context_size=8"));
    const QString storeFolder = QDir(home.filePath(QStringLiteral(".local/share")))
                                    .filePath(QStringLiteral("VELKO Electronics/Velko Tarno"));

    QProcess program;
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QCoreApplication::applicationFilePath(), {programOption});
    const auto ended = [&program] {
        if (program.state() == QProcess::Running) {
            program.kill();
            program.waitForFinished();
        }
        return false;
    };
    if (!program.waitForStarted()) {
        error = QStringLiteral("the program did not start");
        return false;
    }
    // Until the practice shoots nothing is timed.
    QElapsedTimer clock;
    clock.start();
    bool shooting = false;
    while (!shooting && clock.elapsed() < 180000 && program.state() == QProcess::Running) {
        program.waitForReadyRead(100);
        while (program.canReadLine())
            shooting = shooting || program.readLine().trimmed() == "shooting";
    }
    xcb_window_t window = 0;
    for (int i = 0; shooting && i < 5000 && !window; ++i) {
        window = watch.mappedWindow();
        if (!window)
            QThread::usleep(1000);
    }
    if (!window) {
        error = shooting ? QStringLiteral("no window") : QStringLiteral("no practice");
        return ended();
    }
    watch.watchWindow(window);
    // A line of the program, read while the repaints are taken as they come: when it was read, -1
    // when it did not come.
    const auto awaitLine = [&](const QByteArray &expected, int limitMs) {
        const double limit = watch.nowMs() + limitMs;
        while (watch.nowMs() < limit && program.state() == QProcess::Running) {
            program.waitForReadyRead(0);
            while (program.canReadLine()) {
                if (program.readLine().trimmed() == expected)
                    return watch.nowMs();
            }
            watch.repaints(1);
        }
        return -1.0;
    };

    const QString locker = QUuid::createUuid().toString();
    if (locked) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), locker);
        db.setDatabaseName(QDir(storeFolder).filePath(QStringLiteral("storage.dat")));
        if (!db.open() || !QSqlQuery(db).exec(QStringLiteral("BEGIN IMMEDIATE;")))
            error = QStringLiteral("the lock was not taken");
    }
    const auto unlock = [&locker] {
        if (!QSqlDatabase::contains(locker))
            return;
        {
            QSqlDatabase db = QSqlDatabase::database(locker, false);
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK;"));
            db.close();
        }
        QSqlDatabase::removeDatabase(locker);
    };
    const double from = watch.nowMs();
    for (int i = 0; error.isEmpty() && i < aimings; ++i) {
        if (awaitLine("aiming", 60000) < 0)
            error = QStringLiteral("the practice stopped");
    }
    double answered = -1;
    if (error.isEmpty()) {
        const double requested = watch.nowMs();
        watch.requestClose(window);
        const double asked = awaitLine("asked", 60000);
        f.question = asked < 0 ? -1 : asked - requested;
        // The user reads the question while the shooter aims on.
        if (asked < 0 || awaitLine("aiming", 60000) < 0)
            error = QStringLiteral("no question, or the practice stopped behind it");
        else
            answered = watch.key(0xff0d /* Return */);
    }
    if (answered < 0) {
        if (error.isEmpty())
            error = QStringLiteral("no Return key");
        unlock();
        return ended();
    }
    // Generous: under the sanitizers the leak check at the end takes tens of seconds on a loaded
    // machine, and the figure is then reported as it is rather than lost.
    while (program.state() == QProcess::Running && watch.nowMs() - answered < 300000) {
        program.waitForFinished(1);
        watch.repaints(0);
    }
    const double end = watch.nowMs();
    // The window's repaints from the lock until the answer: the practice and the question.
    double last = from;
    f.longestGap = 0;
    for (const ProgramWindowWatch::Repaint &repaint : watch.repaints(0)) {
        if (repaint.ms < from || repaint.ms > answered)
            continue;
        f.longestGap = std::max(f.longestGap, repaint.ms - last);
        last = repaint.ms;
    }
    f.longestGap = std::max(f.longestGap, answered - last);
    watch.stop();
    unlock();
    if (program.state() == QProcess::Running || program.exitStatus() != QProcess::NormalExit) {
        error = QStringLiteral("the program did not end by itself");
        return ended();
    }
    // The sanitizers' check at the end reports on the standard error (above) and sets the code.
    if (program.exitCode() != 0) {
        error = QStringLiteral("the program ended with code %1").arg(program.exitCode());
        return false;
    }
    f.end = end - answered;
    // Under the lock the practice went into a document: the quit did what it is timed for.
    const bool document =
        !QDir(storeFolder).entryList({QStringLiteral("*.velko-tarno")}, QDir::Files).isEmpty();
    if (document != locked) {
        error = locked ? QStringLiteral("the quit wrote no document")
                       : QStringLiteral("the quit wrote a document");
        return false;
    }
    return true;
}

// On an X server of its own: prints "quit <locked 0/1> <longest gap> <question> <end>" per
// practice, or "error <what>".
int runQuits(int argc, char **argv, int practices, int aimings)
{
    QCoreApplication application(argc, argv);
    ProgramWindowWatch watch;
    QTextStream out(stdout);
    if (!watch.isValid()) {
        out << "error no X server" << Qt::endl;
        return 1;
    }
    // The database that takes the writes is only the comparison: quick runs leave it out.
    const std::vector<bool> cases = benchQuick() ? std::vector<bool>{true}
                                                 : std::vector<bool>{false, true};
    for (const bool locked : cases) {
        for (int i = 0; i < practices; ++i) {
            QString error;
            QuitFigures f;
            if (!quitOnce(watch, locked, aimings, f, error))
                out << "error " << error << Qt::endl;
            else
                out << "quit " << int(locked) << ' ' << f.longestGap << ' ' << f.question << ' '
                    << f.end << Qt::endl;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 2 && QString::fromLocal8Bit(argv[1]) == programOption)
        return runProgram(argc, argv);
    if (argc == 4 && QString::fromLocal8Bit(argv[1]) == measureOption)
        return runQuits(argc, argv, std::max(1, atoi(argv[2])), std::max(1, atoi(argv[3])));
    const int practices = argc >= 2 ? std::max(1, atoi(argv[1])) : benchSize(5, 1);
    const int aimings = benchSize(3, 1);
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    if (!xvfbRunFound(QStringLiteral("bench_quit")))
        return 0;
    out << "machine: " << QThread::idealThreadCount() << " cores, load average " << loadAverage()
        << " at the start" << Qt::endl;
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QStringLiteral("xvfb-run"),
                {QStringLiteral("-a"), QStringLiteral("-s"),
                 QStringLiteral("-screen 0 1280x1024x24 -br -nolisten tcp"),
                 QCoreApplication::applicationFilePath(), measureOption,
                 QString::number(practices), QString::number(aimings)});
    if (!child.waitForFinished(practices * 2 * 300 * 1000))
        child.kill();
    std::vector<double> gaps[2], questions[2], ends[2], totals[2];
    int failures = 0;
    const QStringList lines =
        QString::fromLocal8Bit(child.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.value(0) == QLatin1String("quit") && words.size() == 5) {
            const int c = words.at(1).toInt() != 0 ? 1 : 0;
            gaps[c].push_back(words.at(2).toDouble());
            questions[c].push_back(words.at(3).toDouble());
            ends[c].push_back(words.at(4).toDouble());
            totals[c].push_back(words.at(3).toDouble() + words.at(4).toDouble());
        } else if (words.value(0) == QLatin1String("error")) {
            out << "error: " << line.mid(6) << Qt::endl;
            ++failures;
        }
    }
    for (const bool locked : {false, true}) {
        const int c = locked ? 1 : 0;
        const QString what = locked ? QStringLiteral("database locked by another program")
                                    : QStringLiteral("database taking the writes");
        if (gaps[c].empty()) {
            out << what << ": not measured" << Qt::endl;
            continue;
        }
        const auto figure = [&](const QString &measured, const std::vector<double> &values) {
            printFigure(QStringLiteral("%1, %2, median of %3").arg(what, measured).arg(values.size()),
                        median(values), QStringLiteral("ms"));
            printFigure(QStringLiteral("%1, %2, worst of %3").arg(what, measured).arg(values.size()),
                        *std::max_element(values.begin(), values.end()), QStringLiteral("ms"));
        };
        figure(QStringLiteral("longest time without a repaint of the window during %1 aimings "
                              "and the question")
                   .arg(aimings),
               gaps[c]);
        figure(QStringLiteral("close request to the question"), questions[c]);
        figure(QStringLiteral("Return on the question to the end of the process"), ends[c]);
        figure(QStringLiteral("close request to the end of the process, less the time the "
                              "question was open"),
               totals[c]);
    }
    out << "machine: load average " << loadAverage() << " at the end" << Qt::endl;
    return failures;
}
