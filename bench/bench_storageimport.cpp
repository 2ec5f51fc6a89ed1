// Cost of importing one large practice, as the catalogue's import runs it: a session document
// holding a later state of a stored practice (two aimings of two shots each), made by adding
// rows to it: aimings of 200 samples (2 s at 100 Hz) with four shots each, until the practice
// holds N shots in all: 1,000; 10,000, the most that the program records in one practice (once
// as 2,500 aimings, once as 10,000 aimings of one shot each, the most aimings it records); 40,000
// and 1,000,000, which it refuses. The import job runs on its own 10 ms timer in an event
// loop, as the window drives it. Figures for each size:
// - the whole import, from the start of the job to its end;
// - the longest time that the event loop stayed away from a timer of 1 ms: a frame of the window
//   waits as long (the longest tick, and what the event loop does between two); on a loaded
//   machine this grows with the wait for a processor, so the processor time that the thread
//   spent between two turns is given too, which the load does not stretch;
// - the resident memory that the import added at its peak (the peak is reset first);
// - for a practice that came in, opening it afterwards (its traces and shots loaded), the longest
//   that took, as the catalogue does when the user picks it.
// Each import runs in a process of its own, so that its memory is its own; times are the median
// of 3 runs (1,000,000: one run), memory the largest of them.

#include "benchtarget.h"
#include "benchutil.h"

#include "records/session.h"
#include "records/shooter.h"
#include "records/trace.h"
#include "storage/storage.h"
#include "storage/storagecodecs.h"
#include "targets/targetmanager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPair>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <cmath>
#include <ctime>
#include <vector>

namespace {

constexpr qint64 start = Q_INT64_C(1546300800000);
constexpr int samplesPerTrace = 200;

QVector<Trace::Sample> traceSamples(int seed)
{
    QVector<Trace::Sample> samples;
    for (int i = 0; i < samplesPerTrace; ++i) {
        const double a = i * 0.031 + seed;
        samples.append(Trace::Sample(float(14.0 * std::cos(a)), float(11.0 * std::sin(a * 1.3)),
                                     float(a), -1));
    }
    return samples;
}

// The stored practice: two aimings of two shots each, written by the program's writer.
Session *storedPractice(Storage &storage, const QString &targetUuid)
{
    auto *session = new Session(&storage, nullptr);
    session->set_sampleRate(100);
    session->set_targetUuid(targetUuid);
    session->set_shooter(storage.getShooter(QStringLiteral("Bench"), true));
    session->set_caliber(RealValue(4.5, RealValue::CALIBER_MMS));
    session->set_distance(RealValue(10.0, RealValue::METERS));
    session->set_position(Session::PositionStanding);
    session->set_timer(start);
    storage.sessionList()->append(session);
    for (int t = 0; t < 2; ++t) {
        Trace *trace = session->appendSegment(start + t * 60000);
        for (const Trace::Sample &sample : traceSamples(t))
            trace->appendSample(-1, sample);
        trace->appendShot(0, 80, false, 0.5);
        trace->appendShot(0, 160, false, 0.5);
    }
    if (!session->write())
        qFatal("the practice was not written");
    return session;
}

// Aimings of `perTrace` shots added to the document's session until it holds `shots` shots in
// all.
void addRows(const QString &document, int shots, int perTrace)
{
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("add"));
        db.setDatabaseName(document);
        if (!db.open() || !db.transaction())
            qFatal("the document did not open");
        QSqlQuery query(db);
        query.exec(QStringLiteral("SELECT session_id, shot_count FROM sessions;"));
        if (!query.next())
            qFatal("the document holds no session");
        const qint64 sessionId = query.value(0).toLongLong();
        int count = query.value(1).toInt();
        query.finish();
        const QByteArray data = serializeSamples(traceSamples(7));
        const QByteArray values = serializeValues({});
        QSqlQuery trace(db);
        QSqlQuery shot(db);
        trace.prepare(QStringLiteral("INSERT INTO traces (session_id, timer, timer_enter, data, "
                                     "properties) VALUES (?, ?, -1, ?, ?);"));
        shot.prepare(QStringLiteral("INSERT INTO shots (trace_id, timer, trace_offset, phase, "
                                    "serie_index, missed, properties) VALUES (?, ?, ?, 0.5, ?, 0, "
                                    "?);"));
        for (qint64 timer = start + 120000; count < shots; timer += 60000) {
            trace.bindValue(0, sessionId);
            trace.bindValue(1, timer);
            trace.bindValue(2, data);
            trace.bindValue(3, values);
            if (!trace.exec())
                qFatal("a trace was not added");
            const qint64 traceId = trace.lastInsertId().toLongLong();
            for (int k = 0; k < perTrace && count < shots; ++k, ++count) {
                const int offset = 20 + 40 * k;
                shot.bindValue(0, traceId);
                shot.bindValue(1, timer + offset * 10);
                shot.bindValue(2, offset);
                shot.bindValue(3, count / 10);
                shot.bindValue(4, values);
                if (!shot.exec())
                    qFatal("a shot was not added");
            }
        }
        if (!db.commit())
            qFatal("the rows were not added");
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("add"));
}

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
    double openMs = -1;
    bool imported = false;
};

Run importOnce(const QString &mainFile, const QString &document, const QString &uuid)
{
    Run run;
    Storage storage;
    if (!storage.createConnection(mainFile, QStringLiteral("main")))
        qFatal("the store did not open");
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
    if (!session)
        qFatal("the stored practice is gone");
    run.imported = session->summaryShotCount() > 4;
    if (run.imported) {
        QElapsedTimer open;
        open.start();
        if (!storage.sessionFetchMore(session))
            qFatal("the practice did not open");
        run.openMs = open.nsecsElapsed() / 1e6;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return run;
}

// One import in this process: "--import MAIN DOCUMENT UUID" prints its figures on one line.
int importInThisProcess(const QStringList &arguments)
{
    TargetManager manager;
    registerBenchTarget(manager);
    const Run run = importOnce(arguments.at(2), arguments.at(3), arguments.at(4));
    QTextStream(stdout) << run.totalMs << ' ' << run.longestGapMs << ' ' << run.longestGapCpuMs
                        << ' ' << run.peakKiB << ' ' << run.openMs << ' ' << int(run.imported)
                        << Qt::endl;
    return 0;
}

Run importInAProcess(const QString &mainFile, const QString &document, const QString &uuid)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--import"), mainFile, document, uuid});
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
        qFatal("the import process failed");
    const QStringList figures = QString::fromLocal8Bit(process.readAllStandardOutput())
                                    .simplified()
                                    .split(QLatin1Char(' '));
    if (figures.size() != 6)
        qFatal("the import process gave no figures");
    Run run;
    run.totalMs = figures.at(0).toDouble();
    run.longestGapMs = figures.at(1).toDouble();
    run.longestGapCpuMs = figures.at(2).toDouble();
    run.peakKiB = figures.at(3).toDouble();
    run.openMs = figures.at(4).toDouble();
    run.imported = figures.at(5) == QLatin1String("1");
    return run;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() == 5 && arguments.at(1) == QLatin1String("--import"))
        return importInThisProcess(arguments);

    QTemporaryDir dir;
    TargetManager manager;
    const QString targetUuid = registerBenchTarget(manager);
    printFigure(QStringLiteral("load average at the start (1 min)"),
                loadAverage().section(QLatin1Char(' '), 0, 0).toDouble(), QString());

    const QString pristine = dir.filePath(QStringLiteral("pristine.dat"));
    const QString pristineDocument = dir.filePath(QStringLiteral("practice.velko-tarno"));
    QString uuid;
    {
        Storage storage;
        if (!storage.createConnection(pristine, QStringLiteral("pristine")))
            qFatal("the store was not created");
        Session *session = storedPractice(storage, targetUuid);
        uuid = session->uuid();
        if (!storage.exportSessionsNow({session}, pristineDocument))
            qFatal("the practice was not exported");
    }

    // Shots in all and shots per aiming; the sizes may be given as arguments, each as N (4 per
    // aiming) or N/K (K per aiming, 1 to 4: the shots lie 40 samples apart in an aiming of 200),
    // for a quick run: "1000 10000/1".
    QList<QPair<int, int>> sizes = benchSize(
        QList<QPair<int, int>>{{1000, 4}, {10000, 4}, {10000, 1}, {40000, 4}, {1000000, 4}},
        QList<QPair<int, int>>{{1000, 4}, {40000, 4}});
    if (arguments.size() > 1) {
        sizes.clear();
        for (int i = 1; i < arguments.size(); ++i)
            sizes.append(
                {arguments.at(i).section(QLatin1Char('/'), 0, 0).toInt(),
                 arguments.at(i).contains(QLatin1Char('/'))
                     ? qBound(1, arguments.at(i).section(QLatin1Char('/'), 1, 1).toInt(), 4)
                     : 4});
    }
    for (const auto &size : qAsConst(sizes)) {
        const int shots = size.first;
        const int perTrace = size.second;
        const QString document = dir.filePath(QStringLiteral("practice-%1.velko-tarno").arg(shots));
        QFile::remove(document);
        if (!QFile::copy(pristineDocument, document))
            qFatal("the document was not copied");
        addRows(document, shots, perTrace);
        std::vector<double> totals;
        std::vector<double> gaps;
        std::vector<double> cpuGaps;
        std::vector<double> opens;
        double peakKiB = 0;
        bool imported = false;
        const int runs = shots > 100000 ? 1 : benchSize(3, 1);
        for (int i = 0; i < runs; ++i) {
            const QString mainFile = dir.filePath(QStringLiteral("main.dat"));
            QFile::remove(mainFile);
            if (!QFile::copy(pristine, mainFile))
                qFatal("the store was not copied");
            const Run run = importInAProcess(mainFile, document, uuid);
            totals.push_back(run.totalMs);
            gaps.push_back(run.longestGapMs);
            cpuGaps.push_back(run.longestGapCpuMs);
            opens.push_back(run.openMs);
            peakKiB = std::max(peakKiB, run.peakKiB);
            imported = run.imported;
        }
        const QString what =
            QStringLiteral("%1 shots, %2 per aiming (%3)")
                .arg(shots)
                .arg(perTrace)
                .arg(imported ? QStringLiteral("imported") : QStringLiteral("refused"));
        printFigure(what + QStringLiteral(": import, in all"), median(totals),
                    QStringLiteral("ms"));
        printFigure(what + QStringLiteral(": longest wait of a 1 ms timer"), median(gaps),
                    QStringLiteral("ms"));
        printFigure(what +
                        QStringLiteral(": longest processor time of the thread between two turns"),
                    median(cpuGaps), QStringLiteral("ms"));
        printFigure(what + QStringLiteral(": resident memory added at the peak"), peakKiB / 1024.0,
                    QStringLiteral("MiB"));
        if (imported)
            printFigure(what + QStringLiteral(": opening it afterwards"), median(opens),
                        QStringLiteral("ms"));
        QFile::remove(document);
    }
    return 0;
}
