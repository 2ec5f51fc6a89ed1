// Cost of the training store:
// - the first save of a practice session (10 traces of 6,000 samples, 60 shots) and saving it
//   again after one new shot;
// - stores of 10,000 and 100,000 sessions written by the program (one short trace of 150
//   samples and two shots each): the time to open (until the state is `opened`), the process's
//   memory after opening, the time to handle what the open queued, the time to close (the storage
//   destroyed and its deferred deletions run), the cost of SQLite's quick check of the file, and
//   the time from the start of the open until the storage's own quick check (which runs on a
//   thread of its own beside the open) has answered;
// - the store of 10,000 sessions after it imported the largest document the values bounds allow,
//   against the same store without it.
// Opening and closing are measured in a fresh process each time (this program started again with
// "--measure"), so that one run's memory does not hide in the next. Each figure is the median of
// several runs.

#include "benchstore.h"
#include "benchtarget.h"
#include "benchutil.h"

#include "records/session.h"
#include "records/shooter.h"
#include "records/shot.h"
#include "records/trace.h"
#include "storage/storage.h"
#include "storage/storagecodecs.h"
#include "targets/simplescorecalculator.h"
#include "targets/targetdescriptor.h"
#include "targets/targetmanager.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUrl>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int samplesPerTrace = 6000;
constexpr int shotsPerTrace = 6;
constexpr qint64 start = benchStoreStart;

// What one values blob may hold: the inflated size and the entries.
constexpr int valuesPayloadBound = maxValuesPayload;
constexpr int valuesEntriesBound = maxValuesEntries;
// Sessions of the hostile document.
constexpr int hostileSessions = 24;

int measuredRuns()
{
    return benchSize(7, 1);
}

// Traces of the practice session.
int practiceTraces()
{
    return benchSize(10, 2);
}

// Runs of a measuring process for each store.
int storeRuns()
{
    return benchSize(5, 1);
}

Session *practice(Storage &storage, const QString &targetUuid)
{
    auto *session = new Session(&storage, nullptr);
    session->set_sampleRate(100);
    session->set_targetUuid(targetUuid);
    session->set_shooter(storage.getShooter(QStringLiteral("Anna"), true));
    session->set_caliber(RealValue(4.5, RealValue::CALIBER_MMS));
    session->set_distance(RealValue(10.0, RealValue::METERS));
    storage.sessionList()->append(session);
    for (int t = 0; t < practiceTraces(); ++t) {
        Trace *trace = session->appendSegment(start + t * 120000);
        for (int i = 0; i < samplesPerTrace; ++i) {
            const double a = i * 0.013;
            trace->appendSample(-1, Trace::Sample(float(12.0 * std::cos(a)),
                                                  float(9.0 * std::sin(a * 1.3)),
                                                  float(std::remainder(a, 2 * M_PI)), -1));
        }
        for (int s = 0; s < shotsPerTrace; ++s)
            trace->appendShot(ushort(t / 2), 900 + s * 850, false, std::nan(""));
    }
    return session;
}

// Processor time of the calling thread in milliseconds: what the work itself costs, whatever
// else the machine runs meanwhile.
double threadCpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() * sysconf(_SC_PAGESIZE) : 0;
}

// Child process: opens the store once, reports open, memory, drain, close and quick check.
int measure(const QString &file)
{
    TargetManager manager;
    registerBenchTarget(manager);
    QCoreApplication::sendPostedEvents();
    const qint64 before = residentBytes();

    QElapsedTimer clock;
    clock.start();
    double cpu = threadCpuMs();
    auto *storage = new Storage;
    if (!storage->createConnection(file, QStringLiteral("open")))
        return 1;
    const double openMs = clock.nsecsElapsed() / 1e6;
    const double openCpuMs = threadCpuMs() - cpu;
    const qint64 afterOpen = residentBytes();
    // The quick check runs on beside the open; the first write would wait for it until here.
    storage->awaitIntegrityCheck();
    const double answeredMs = clock.nsecsElapsed() / 1e6;
    if (!storage->damagedCopyPath().isEmpty())
        return 1;

    clock.restart();
    QCoreApplication::sendPostedEvents();
    const double drainMs = clock.nsecsElapsed() / 1e6;

    clock.restart();
    cpu = threadCpuMs();
    delete storage;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents();
    const double closeMs = clock.nsecsElapsed() / 1e6;
    const double closeCpuMs = threadCpuMs() - cpu;

    double checkMs = 0.0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "check");
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open())
            return 1;
        QSqlQuery query(db);
        clock.restart();
        if (!query.exec(QStringLiteral("PRAGMA quick_check;")) || !query.next() ||
            query.value(0).toString() != QLatin1String("ok"))
            return 1;
        checkMs = clock.nsecsElapsed() / 1e6;
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));

    QTextStream(stdout) << openMs << ' ' << afterOpen / 1048576.0 << ' '
                        << (afterOpen - before) / 1048576.0 << ' ' << drainMs << ' ' << closeMs
                        << ' ' << checkMs << ' ' << answeredMs << ' ' << openCpuMs << ' '
                        << closeCpuMs << Qt::endl;
    return 0;
}

struct Figures
{
    std::vector<double> open, rss, rssGrowth, drain, close, check, answered, openCpu, closeCpu;
};

Figures measureRuns(const QString &file, int count)
{
    Figures f;
    for (int run = 0; run < count; ++run) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--measure"), file});
        if (!child.waitForFinished(-1) || child.exitCode() != 0)
            qFatal("the measuring process failed");
        const QList<QByteArray> values = child.readAllStandardOutput().trimmed().split(' ');
        if (values.size() != 9)
            qFatal("the measuring process printed no figures");
        f.open.push_back(values.at(0).toDouble());
        f.rss.push_back(values.at(1).toDouble());
        f.rssGrowth.push_back(values.at(2).toDouble());
        f.drain.push_back(values.at(3).toDouble());
        f.close.push_back(values.at(4).toDouble());
        f.check.push_back(values.at(5).toDouble());
        f.answered.push_back(values.at(6).toDouble());
        f.openCpu.push_back(values.at(7).toDouble());
        f.closeCpu.push_back(values.at(8).toDouble());
    }
    return f;
}

void printFigures(const QString &what, const Figures &f)
{
    printFigure(what + QStringLiteral(": open until opened"), median(f.open), QStringLiteral("ms"));
    printFigure(what + QStringLiteral(": open until opened, processor time of its thread"),
                median(f.openCpu), QStringLiteral("ms"));
    printFigure(what + QStringLiteral(": process memory after opening"), median(f.rss),
                QStringLiteral("MB"));
    printFigure(what + QStringLiteral(": memory taken by the open"), median(f.rssGrowth),
                QStringLiteral("MB"));
    printFigure(what + QStringLiteral(": handling what the open queued"), median(f.drain),
                QStringLiteral("ms"));
    printFigure(what + QStringLiteral(": close"), median(f.close), QStringLiteral("ms"));
    printFigure(what + QStringLiteral(": close, processor time of its thread"), median(f.closeCpu),
                QStringLiteral("ms"));
    printFigure(what + QStringLiteral(": quick check of the file"), median(f.check),
                QStringLiteral("ms"));
    printFigure(what + QStringLiteral(": open until the storage's quick check answered"),
                median(f.answered), QStringLiteral("ms"));
}

// The values of one session of the hostile document: either a list of as many empty entries as
// a blob may hold, or one byte array as large as a blob may hold.
QHash<QString, QVariant> hostileValues(int session)
{
    constexpr int header = 12 + 4 + 8 + 4 + 1 + 4; // magic, format, count; key; type, null, size
    if (session == 0) {
        int entries = (valuesPayloadBound - header) / 5;
        entries = std::min(entries, valuesEntriesBound - 1);
        QVariantList list;
        list.reserve(entries);
        for (int i = 0; i < entries; ++i)
            list.append(QVariant());
        return {{QStringLiteral("list"), list}};
    }
    return {{QStringLiteral("fill"), QByteArray(valuesPayloadBound - header, '\0')}};
}

void runJob(Storage &storage)
{
    while (storage.jobInProgress()) {
        storage._jobTimer();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--measure")
        return measure(QString::fromLocal8Bit(argv[2]));
    // A store for profiling by hand: --write <file> <sessions>.
    if (argc == 4 && QByteArray(argv[1]) == "--write") {
        TargetManager manager;
        writeBenchStore(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt(),
                   registerBenchTarget(manager));
        return 0;
    }

    QTemporaryDir dir;
    TargetManager manager;
    const QString targetUuid = registerBenchTarget(manager);

    std::vector<double> firstSave;
    std::vector<double> resave;
    for (int run = 0; run < measuredRuns(); ++run) {
        Storage storage;
        storage.createConnection(dir.filePath(QStringLiteral("save-%1.dat").arg(run)),
                                 QStringLiteral("save"));
        Session *session = practice(storage, targetUuid);
        QElapsedTimer timer;
        timer.start();
        const bool saved = session->write();
        firstSave.push_back(timer.nsecsElapsed() / 1e6);

        Trace *last = session->segmentList()->at(practiceTraces() - 1);
        last->appendShot(ushort(practiceTraces() / 2), samplesPerTrace - 1, false, std::nan(""));
        storage.resetStatementCounts();
        timer.restart();
        const bool savedAgain = session->write();
        resave.push_back(timer.nsecsElapsed() / 1e6);
        if (!saved || !savedAgain || storage.statementCount(QStringLiteral("INSERT")) != 1)
            qFatal("the session was not saved as expected");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    printFigure(QStringLiteral("first save, %1 traces x %2 samples, %3 shots")
                    .arg(practiceTraces())
                    .arg(samplesPerTrace)
                    .arg(practiceTraces() * shotsPerTrace),
                median(firstSave), QStringLiteral("ms"));
    printFigure(QStringLiteral("re-save after one new shot"), median(resave), QStringLiteral("ms"));

    QString store10k;
    const std::vector<int> sizes =
        benchSize(std::vector<int>{10000, 100000}, std::vector<int>{20});
    const int small = sizes.front();
    for (const int count : sizes) {
        const QString file = dir.filePath(QStringLiteral("store-%1.dat").arg(count));
        writeBenchStore(file, count, targetUuid);
        if (count == small)
            store10k = file;
        printFigure(QStringLiteral("store of %1 sessions: file size").arg(count),
                    QFileInfo(file).size() / 1048576.0, QStringLiteral("MB"));
        printFigures(QStringLiteral("store of %1 sessions").arg(count),
                     measureRuns(file, storeRuns()));
    }

    // The largest document the bounds allow, imported into a copy of the store of 10,000.
    const QString document = dir.filePath(QStringLiteral("hostile.velko-tarno"));
    const int hostile = benchSize(hostileSessions, 2);
    writeBenchStore(document, hostile, targetUuid, hostileValues);
    printFigure(QStringLiteral("largest document the values bounds allow (%1 sessions): file size")
                    .arg(hostile),
                QFileInfo(document).size() / 1024.0, QStringLiteral("KB"));
    const QString imported = dir.filePath(QStringLiteral("store-imported.dat"));
    if (!QFile::copy(store10k, imported))
        qFatal("the store was not copied");
    {
        Storage storage;
        if (!storage.createConnection(imported, QStringLiteral("import")) ||
            !storage.importFile(QUrl::fromLocalFile(document)))
            qFatal("the import did not start");
        runJob(storage);
        if (storage.sessionList()->count() != small + hostile)
            qFatal("the document was not imported");
    }
    syncBenchFile(imported);
    printFigures(QStringLiteral("store of %1 sessions").arg(small),
                 measureRuns(store10k, storeRuns()));
    printFigures(QStringLiteral("the same after importing the largest document"),
                 measureRuns(imported, storeRuns()));
    return 0;
}
