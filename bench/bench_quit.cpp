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
// Two more cases of another program's lock, with the same probe and the window's repaints:
// - the start with a practice to restore, the largest the program takes (10,000 aimings of 259
//   samples, a document of some 40 MB, remembered as the program remembers the practices that the
//   database refused at quit) while another program holds a write lock on the database: the
//   restore tries every 5 s, and the window's longest time without a repaint is given over the
//   three tries after the first (one in quick mode), from the message that the practice waits
//   for the database on;
// - a stored practice of 1,000 aimings opened from the catalogue, "Open recent sessions" and then
//   "Open" clicked through the server, while another program holds an exclusive lock on the
//   database (a write under way in a transaction) that it does not let go: the longest time
//   without a repaint from the click on "Open" until the program has told that it could not
//   load the practice (and from a second after the click on, the page changed: the tries
//   alone), and the time until then; and with the lock let go a second after the click, the
//   longest time without a repaint until it went and the time until the practice is shown.
//
//   bench_quit [practices per case, default 5]
//
// Needs xvfb-run (package xvfb).

#include "benchpractice.h"
#include "benchutil.h"
#include "probewindow.h"
#include "programwindow.h"

#include "appdata.h"
#include "device/simulatedshooter.h"
#include "device/velkokrbase.h"
#include "program.h"
#include "range/rangedata.h"
#include "records/session.h"
#include "storage/storage.h"
#include "storage/unsavedpractices.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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
#include <map>
#include <memory>
#include <vector>

namespace {

const QString programOption = QStringLiteral("--program");
const QString measureOption = QStringLiteral("--measure");
const QString prepareRestoreOption = QStringLiteral("--prepare-restore");
const QString prepareOpenOption = QStringLiteral("--prepare-open");
const QString lockedOption = QStringLiteral("--locked");
// Which case the program runs: the practice (unset), "restore" or "open".
const char *const caseVariable = "VELKO_BENCH_CASE";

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

// Says where the buttons on the way to a stored practice are as they show ("place <name> <x>
// <y>", window coordinates, once each), when the restore has told the user something ("told"),
// when the store has ("failed") and when the first range shows a stored practice with its shots
// ("opened").
void tellTheWay(AppData &app, QQuickWindow &window)
{
    QObject::connect(&app, &AppData::recoveryMessageChanged, &app, [](const QString &message) {
        if (!message.isEmpty())
            say("told");
    });
    auto *poll = new QTimer(&app);
    poll->setInterval(20);
    auto placed = std::make_shared<QStringList>();
    QObject::connect(poll, &QTimer::timeout, &app, [&app, &window, poll, placed] {
        for (const char *name : {"catalogButton", "openButton"}) {
            QQuickItem *item = itemNamed(window.contentItem(), QString::fromLatin1(name));
            if (placed->contains(QLatin1String(name)) || !item || !item->isVisible() ||
                !item->isEnabled() || item->width() <= 0)
                continue;
            const QPoint centre =
                item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
            say(qPrintable(QStringLiteral("place %1 %2 %3")
                               .arg(QLatin1String(name))
                               .arg(centre.x())
                               .arg(centre.y())));
            placed->append(QLatin1String(name));
        }
        if (!placed->contains(QStringLiteral("store")) && app.storage() &&
            app.rangeList()->count() > 0) {
            placed->append(QStringLiteral("store"));
            QObject::connect(app.storage(), &Storage::error, &app, [] { say("failed"); });
            RangeData *range = app.rangeList()->at(0);
            QObject::connect(range, &RangeData::sessionChanged, &app, [range] {
                const Session *session = range->session();
                if (range->mode() == RangeData::CatalogMode && session &&
                    !session->requiresFetchMore() && !session->shotList()->isEmpty())
                    say("opened");
            });
        }
        if (placed->size() == 3)
            poll->stop();
    });
    poll->start();
}

int runProgram(int argc, char **argv)
{
    const QByteArray benchCase = qgetenv(caseVariable);
    return Program::run(argc, argv, [benchCase](AppData &app, QQuickWindow &window) {
        addFrameProbe(window);
        // What a window manager does for a new window (the benchmark's X server has none): the
        // keys go to it.
        window.requestActivate();
        if (!benchCase.isEmpty()) {
            tellTheWay(app, window);
            return;
        }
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

// Another program's connection to the store at `file`, holding a write lock (`exclusive` false)
// or an exclusive lock with a write under way, until release(); `error` says when it could not.
class OtherProgram
{
public:
    OtherProgram(const QString &file, bool exclusive, QString &error)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(file);
        QSqlQuery query(db);
        if (!db.open() ||
            !query.exec(exclusive ? QStringLiteral("BEGIN EXCLUSIVE;")
                                  : QStringLiteral("BEGIN IMMEDIATE;")) ||
            (exclusive && !query.exec(QStringLiteral("UPDATE persons SET name = name;"))))
            error = QStringLiteral("the lock was not taken");
    }
    ~OtherProgram() { release(); }
    void release()
    {
        if (!QSqlDatabase::contains(m_name))
            return;
        {
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK;"));
            db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }

private:
    const QString m_name = QUuid::createUuid().toString();
};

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
    // Until the practice shoots nothing is timed. Under the sanitizers on a machine busy at
    // several times its cores the start and the calibration took more than three minutes.
    QElapsedTimer clock;
    clock.start();
    bool shooting = false;
    while (!shooting && clock.elapsed() < 360000 && program.state() == QProcess::Running) {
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

    std::unique_ptr<OtherProgram> lock;
    if (locked)
        lock = std::make_unique<OtherProgram>(
            QDir(storeFolder).filePath(QStringLiteral("storage.dat")), false, error);
    const auto unlock = [&lock] { lock.reset(); };
    // How long a line may take: a bound for a program that stopped, which a machine busy at
    // several times its cores stretches far beyond the shooter's pace of 3.1 s.
    constexpr int lineLimitMs = 300000;
    const double from = watch.nowMs();
    for (int i = 0; error.isEmpty() && i < aimings; ++i) {
        if (awaitLine("aiming", lineLimitMs) < 0)
            error = QStringLiteral("the practice stopped");
    }
    double answered = -1;
    if (error.isEmpty()) {
        const double requested = watch.nowMs();
        watch.requestClose(window);
        const double asked = awaitLine("asked", lineLimitMs);
        f.question = asked < 0 ? -1 : asked - requested;
        // The user reads the question while the shooter aims on.
        if (asked < 0 || awaitLine("aiming", lineLimitMs) < 0)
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

// In a process of its own: a store in the program's data folder under `home` with one practice
// of `aimings` aimings of a shot each.
int prepareOpen(int argc, char **argv, const QString &home, int aimings)
{
    using namespace benchpractice;
    QCoreApplication application(argc, argv);
    const QString data = home + QStringLiteral("/.local/share/VELKO Electronics/Velko Tarno");
    const QString file = QDir(data).filePath(QStringLiteral("storage.dat"));
    TargetManager manager;
    const QString target = builtInTarget(manager);
    {
        Storage storage;
        if (!QDir().mkpath(data) || !storage.createConnection(file, QStringLiteral("main")))
            qFatal("the store was not made");
        storedPractice(storage, target);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("main"));
    addRows(file, Size::parse(QStringLiteral("%1/1/200/%1").arg(aimings)));
    return 0;
}

// The program started on `home` in `benchCase`, its window watched; the process, and the lines it
// says, read as they come. Empty `error` when its window showed.
class WatchedProgram
{
public:
    WatchedProgram(ProgramWindowWatch &watch, const QString &home, const QString &benchCase,
                   QString &error)
        : m_watch(watch)
    {
        const QString runtime = home + QStringLiteral("/runtime");
        QDir().mkpath(runtime);
        QProcessEnvironment env =
            programEnvironment(home, home + QStringLiteral("/.config"), runtime);
        env.insert(QString::fromLatin1(caseVariable), benchCase);
        // The store's and the restore's reports are not figures.
        env.insert(QStringLiteral("QT_LOGGING_RULES"),
                   QStringLiteral("up.warning=false\nst.warning=false"));
        m_program.setProcessEnvironment(env);
        m_program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_program.start(QCoreApplication::applicationFilePath(), {programOption});
        if (!m_program.waitForStarted()) {
            error = QStringLiteral("the program did not start");
            return;
        }
        xcb_window_t window = 0;
        for (int i = 0; i < 120000 && !window && m_program.state() != QProcess::NotRunning;
             ++i) {
            window = watch.mappedWindow();
            if (!window)
                QThread::usleep(1000);
        }
        if (!window) {
            error = QStringLiteral("no window");
            return;
        }
        watch.watchWindow(window);
    }
    ~WatchedProgram()
    {
        m_watch.stop();
        if (m_program.state() != QProcess::NotRunning) {
            m_program.kill();
            m_program.waitForFinished();
        }
    }
    // The next line that starts with `expected`, the repaints taken meanwhile, within
    // `limitMs`; `at` when it came (-1 when it did not). Each turn of the wait calls `meanwhile`.
    QString awaitLine(const QString &expected, int limitMs, double &at,
                      const std::function<void()> &meanwhile = {})
    {
        const double limit = m_watch.nowMs() + limitMs;
        at = -1;
        while (m_watch.nowMs() < limit && m_program.state() == QProcess::Running) {
            m_program.waitForReadyRead(0);
            while (m_program.canReadLine()) {
                const QString line = QString::fromLocal8Bit(m_program.readLine()).trimmed();
                if (line.startsWith(expected)) {
                    at = m_watch.nowMs();
                    return line;
                }
            }
            if (meanwhile)
                meanwhile();
            m_watch.repaints(1);
        }
        return QString();
    }
    // The longest time from `from` to `to` without a repaint of the window.
    double longestGap(double from, double to)
    {
        double last = from;
        double gap = 0;
        for (const ProgramWindowWatch::Repaint &repaint : m_watch.repaints(0)) {
            if (repaint.ms < from || repaint.ms > to)
                continue;
            gap = std::max(gap, repaint.ms - last);
            last = repaint.ms;
        }
        return std::max(gap, to - last);
    }

private:
    ProgramWindowWatch &m_watch;
    QProcess m_program;
};

// The start with the practice that `pristine` holds to restore, under another program's write
// lock: the longest time without a repaint from the window's first drawing until the message of
// the first try (the document hashed), and over `tries` tries after the first; false, with
// `error`, when something did not happen as it should.
bool restoreOnce(ProgramWindowWatch &watch, const QString &home, const QString &pristine,
                 int tries, double &firstGap, double &gap, QString &error)
{
    // The home where the document was written: the settings remember it by its path.
    const QString data = home + QStringLiteral("/.local/share/VELKO Electronics/Velko Tarno");
    const QString config = home + QStringLiteral("/.config/VELKO Electronics");
    QDir(data).removeRecursively();
    QDir(config).removeRecursively();
    QDir().mkpath(data);
    QDir().mkpath(config);
    for (const QString &name : QDir(pristine).entryList(QDir::Files)) {
        const QString to = name == QLatin1String("settings.conf")
                               ? QDir(config).filePath(QStringLiteral("Velko Tarno.conf"))
                               : QDir(data).filePath(name);
        if (!QFile::copy(QDir(pristine).filePath(name), to)) {
            error = QStringLiteral("the home was not made");
            return false;
        }
    }
    OtherProgram lock(QDir(data).filePath(QStringLiteral("storage.dat")), false, error);
    if (!error.isEmpty())
        return false;
    WatchedProgram program(watch, home, QStringLiteral("restore"), error);
    if (!error.isEmpty())
        return false;
    double told = -1;
    program.awaitLine(QStringLiteral("told"), 120000, told);
    if (told < 0) {
        error = QStringLiteral("the restore told nothing");
        return false;
    }
    double end = -1;
    program.awaitLine(QStringLiteral("never"), tries * UnsavedPractices::retryInterval + 1000, end);
    end = watch.nowMs();
    const auto &repaints = watch.repaints(0);
    firstGap = repaints.empty() ? -1 : program.longestGap(repaints.front().ms, told);
    gap = program.longestGap(told, end);
    if (QDir(data).entryList({QStringLiteral("*.velko-tarno")}, QDir::Files).size() != 1) {
        error = QStringLiteral("the document went under the lock");
        return false;
    }
    return true;
}

// The stored practice of `pristine` opened from the catalogue under another program's exclusive
// lock that goes `letGoMs` after the click on "Open" (never for -1): the longest time without a
// repaint from the click until the program told what became of it; the same while the read only
// waited for the lock (from a second after the click while the lock stays; until the lock goes);
// and the time until the program told.
bool openOnce(ProgramWindowWatch &watch, const QString &pristine, int letGoMs, double &gap,
              double &waiting, double &until, QString &error)
{
    QTemporaryDir home;
    const QString data = home.filePath(QStringLiteral(".local/share/VELKO Electronics/Velko Tarno"));
    QDir().mkpath(data);
    const QString file = QDir(data).filePath(QStringLiteral("storage.dat"));
    if (!QFile::copy(QDir(pristine).filePath(QStringLiteral("storage.dat")), file)) {
        error = QStringLiteral("the home was not made");
        return false;
    }
    WatchedProgram program(watch, home.path(), QStringLiteral("open"), error);
    if (!error.isEmpty())
        return false;
    double at = -1;
    const QStringList catalogue =
        program.awaitLine(QStringLiteral("place catalogButton"), 120000, at).split(' ');
    if (at < 0) {
        error = QStringLiteral("no catalogue button");
        return false;
    }
    watch.click(QPoint(catalogue.value(2).toInt(), catalogue.value(3).toInt()));
    const QStringList open =
        program.awaitLine(QStringLiteral("place openButton"), 60000, at).split(' ');
    if (at < 0) {
        error = QStringLiteral("no catalogue");
        return false;
    }
    // The user reads the catalogue.
    program.awaitLine(QStringLiteral("never"), 300, at);
    OtherProgram lock(file, true, error);
    if (!error.isEmpty())
        return false;
    const double clicked = watch.click(QPoint(open.value(2).toInt(), open.value(3).toInt()));
    const auto letGo = [&] {
        if (letGoMs >= 0 && watch.nowMs() - clicked >= letGoMs)
            lock.release();
    };
    double answered = -1;
    const QString answer = program.awaitLine(letGoMs >= 0 ? QStringLiteral("opened")
                                                          : QStringLiteral("failed"),
                                             60000, answered, letGo);
    if (answered < 0) {
        error = letGoMs >= 0 ? QStringLiteral("the practice did not open")
                             : QStringLiteral("the program told nothing");
        return false;
    }
    gap = program.longestGap(clicked, answered);
    waiting = letGoMs >= 0 ? program.longestGap(clicked, clicked + letGoMs)
                           : program.longestGap(clicked + 1000, answered);
    until = answered - clicked;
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

// On an X server of its own, over the homes that prepareLockedCases made in `folder`: prints
// "restore <longest gap until told> <longest gap after>" and "open <let go ms> <longest gap>
// <longest gap while waiting> <until ms>" per run, or "error <what>".
int runLockedCases(int argc, char **argv, const QString &folder, int runs)
{
    QCoreApplication application(argc, argv);
    ProgramWindowWatch watch;
    QTextStream out(stdout);
    if (!watch.isValid()) {
        out << "error no X server" << Qt::endl;
        return 1;
    }
    for (int i = 0; i < runs; ++i) {
        QString error;
        double firstGap = -1;
        double gap = -1;
        if (!restoreOnce(watch, QDir(folder).filePath(QStringLiteral("restore-home")),
                         QDir(folder).filePath(QStringLiteral("restore")), benchSize(3, 1),
                         firstGap, gap, error))
            out << "error restore: " << error << Qt::endl;
        else
            out << "restore " << firstGap << ' ' << gap << Qt::endl;
    }
    for (const int letGo : {-1, 1000}) {
        for (int i = 0; i < runs; ++i) {
            QString error;
            double gap = -1;
            double waiting = -1;
            double until = -1;
            if (!openOnce(watch, QDir(folder).filePath(QStringLiteral("open")), letGo, gap,
                          waiting, until, error))
                out << "error open: " << error << Qt::endl;
            else
                out << "open " << letGo << ' ' << gap << ' ' << waiting << ' ' << until
                    << Qt::endl;
        }
    }
    return 0;
}

// The homes of the two cases, made by this benchmark in processes of their own; false when one
// was not.
bool prepareLockedCases(const QString &folder, int restoreAimings, int restoreSamples,
                        int openAimings)
{
    const QString restoreHome = QDir(folder).filePath(QStringLiteral("restore-home"));
    const QString openHome = QDir(folder).filePath(QStringLiteral("open-home"));
    const auto run = [](const QStringList &arguments) {
        QProcess prepare;
        prepare.setProcessChannelMode(QProcess::ForwardedChannels);
        prepare.start(QCoreApplication::applicationFilePath(), arguments);
        return prepare.waitForFinished(1200000) && prepare.exitStatus() == QProcess::NormalExit &&
               prepare.exitCode() == 0;
    };
    if (!run({prepareRestoreOption, restoreHome, QString::number(restoreAimings),
              QString::number(restoreSamples)}) ||
        !run({prepareOpenOption, openHome, QString::number(openAimings)}))
        return false;
    // What each run copies into a fresh home.
    const QString data = QStringLiteral("/.local/share/VELKO Electronics/Velko Tarno");
    const QString restore = QDir(folder).filePath(QStringLiteral("restore"));
    const QString open = QDir(folder).filePath(QStringLiteral("open"));
    QDir().mkpath(restore);
    QDir().mkpath(open);
    const QDir restoreData(restoreHome + data);
    for (const QString &name : restoreData.entryList(QDir::Files)) {
        if (!QFile::copy(restoreData.filePath(name), QDir(restore).filePath(name)))
            return false;
    }
    return QFile::copy(restoreHome + QStringLiteral("/.config/VELKO Electronics/Velko Tarno.conf"),
                       QDir(restore).filePath(QStringLiteral("settings.conf"))) &&
           QFile::copy(openHome + data + QStringLiteral("/storage.dat"),
                       QDir(open).filePath(QStringLiteral("storage.dat")));
}

// The two cases of another program's lock beside the quit: prepared, run on an X server of their
// own and their figures printed; the number of failures.
int measureLockedCases(QTextStream &out, int runs)
{
    QTemporaryDir folder;
    const int restoreAimings = benchSize(10000, 100);
    const int restoreSamples = benchSize(259, 200);
    const int openAimings = benchSize(1000, 50);
    if (!prepareLockedCases(folder.path(), restoreAimings, restoreSamples, openAimings)) {
        out << "the cases of another program's lock: not prepared" << Qt::endl;
        return 1;
    }
    const QString document =
        QDir(folder.filePath(QStringLiteral("restore")))
            .entryList({QStringLiteral("*.velko-tarno")}, QDir::Files)
            .value(0);
    const double documentMiB =
        QFileInfo(QDir(folder.filePath(QStringLiteral("restore"))).filePath(document)).size() /
        1048576.0;
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QStringLiteral("xvfb-run"),
                {QStringLiteral("-a"), QStringLiteral("-s"),
                 QStringLiteral("-screen 0 1280x1024x24 -br -nolisten tcp"),
                 QCoreApplication::applicationFilePath(), lockedOption, folder.path(),
                 QString::number(runs)});
    if (!child.waitForFinished(runs * 3 * 300 * 1000))
        child.kill();
    std::vector<double> firstGaps;
    std::vector<double> restoreGaps;
    std::map<int, std::vector<double>> openGaps;
    std::map<int, std::vector<double>> waitingGaps;
    std::map<int, std::vector<double>> openTimes;
    int failures = 0;
    for (const QString &line :
         QString::fromLocal8Bit(child.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.value(0) == QLatin1String("restore") && words.size() == 3) {
            firstGaps.push_back(words.at(1).toDouble());
            restoreGaps.push_back(words.at(2).toDouble());
        } else if (words.value(0) == QLatin1String("open") && words.size() == 5) {
            openGaps[words.at(1).toInt()].push_back(words.at(2).toDouble());
            waitingGaps[words.at(1).toInt()].push_back(words.at(3).toDouble());
            openTimes[words.at(1).toInt()].push_back(words.at(4).toDouble());
        } else if (words.value(0) == QLatin1String("error")) {
            out << "error: " << line.mid(6) << Qt::endl;
            ++failures;
        }
    }
    const auto figure = [&](const QString &what, const std::vector<double> &values) {
        if (values.empty()) {
            out << what << ": not measured" << Qt::endl;
            ++failures;
            return;
        }
        printFigure(QStringLiteral("%1, median of %2").arg(what).arg(values.size()),
                    median(values), QStringLiteral("ms"));
        printFigure(QStringLiteral("%1, worst of %2").arg(what).arg(values.size()),
                    *std::max_element(values.begin(), values.end()), QStringLiteral("ms"));
    };
    const QString restore = QStringLiteral("start with a practice of %1 aimings to restore (a "
                                           "document of %2 MiB), database write-locked by another "
                                           "program: longest time without a repaint")
                                .arg(restoreAimings)
                                .arg(documentMiB, 0, 'f', 1);
    figure(restore + QStringLiteral(" from the first drawing until the first try told (the "
                                    "document hashed)"),
           firstGaps);
    figure(restore + QStringLiteral(" over %1 tries after the first").arg(benchSize(3, 1)),
           restoreGaps);
    const QString open = QStringLiteral("a stored practice of %1 aimings opened from the "
                                        "catalogue, database exclusively locked by another program")
                             .arg(openAimings);
    figure(open + QStringLiteral(" for good: longest time without a repaint from the click on "
                                 "\"Open\" until the program told that it could not load it"),
           openGaps[-1]);
    figure(open + QStringLiteral(" for good: the same from a second after the click (the tries "
                                 "alone, the page changed)"),
           waitingGaps[-1]);
    figure(open + QStringLiteral(" for good: click on \"Open\" to the program telling that it "
                                 "could not load it"),
           openTimes[-1]);
    figure(open + QStringLiteral(" until a second after the click: longest time without a "
                                 "repaint until the practice was shown"),
           openGaps[1000]);
    figure(open + QStringLiteral(" until a second after the click: the same until the lock went"),
           waitingGaps[1000]);
    figure(open + QStringLiteral(" until a second after the click: click on \"Open\" to the "
                                 "practice shown"),
           openTimes[1000]);
    return failures;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 2 && QString::fromLocal8Bit(argv[1]) == programOption)
        return runProgram(argc, argv);
    if (argc == 4 && QString::fromLocal8Bit(argv[1]) == measureOption)
        return runQuits(argc, argv, std::max(1, atoi(argv[2])), std::max(1, atoi(argv[3])));
    if (argc == 5 && QString::fromLocal8Bit(argv[1]) == prepareRestoreOption)
        return benchpractice::prepareUnsavedPractice(argc, argv, QString::fromLocal8Bit(argv[2]),
                                                     atoi(argv[3]), atoi(argv[4]), true);
    if (argc == 4 && QString::fromLocal8Bit(argv[1]) == prepareOpenOption)
        return prepareOpen(argc, argv, QString::fromLocal8Bit(argv[2]), atoi(argv[3]));
    if (argc == 4 && QString::fromLocal8Bit(argv[1]) == lockedOption)
        return runLockedCases(argc, argv, QString::fromLocal8Bit(argv[2]),
                              std::max(1, atoi(argv[3])));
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
    if (!child.waitForFinished(practices * 2 * 800 * 1000))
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
    failures += measureLockedCases(out, benchSize(3, 1));
    out << "machine: load average " << loadAverage() << " at the end" << Qt::endl;
    return failures;
}
