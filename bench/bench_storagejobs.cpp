// Cost of the storage's jobs: exporting 500 sessions of a store of 5,000 to a session document,
// then importing that document into another store of 5,000 sessions. Every session holds two
// traces of 1,500 samples (15 s at 100 Hz) with five shots each. The figures cover the whole
// job, from its start to its end, ticks included, measured two ways:
// - "back to back": the job's tick function called in a loop, with the posted events (deferred
//   deletions, count notices) handled between two ticks, as the event loop would;
// - "10 ms timer": the job driven by its own single-shot timer in an event loop, as in the
//   program, where each tick waits at least 10 ms for the one before.
// Each figure is the median of several runs; the ratio compares the medians of the same run.

#include "benchtarget.h"
#include "benchutil.h"

#include "records/session.h"
#include "records/trace.h"
#include "storage/storage.h"
#include "storage/storagecodecs.h"
#include "targets/simplescorecalculator.h"
#include "targets/targetdescriptor.h"
#include "targets/targetmanager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

int measuredRuns()
{
    return benchSize(3, 1);
}

// Keep this a whole multiple of exportedCount(): main picks the exported sessions at a stride of
// the quotient, 5000 / 500 = 10 or 50 / 5 = 10.
int storeSizeOf()
{
    return benchSize(5000, 50);
}

int exportedCount()
{
    return benchSize(500, 5);
}
// fillStore indexes its array of two blobs with a trace number below this value, so raising it
// needs more blobs there.
constexpr int tracesPerSession = 2;
constexpr int samplesPerTrace = 1500;
constexpr int shotsPerTrace = 5;
// Timer of the source store's first session, in milliseconds like all timers here.
constexpr qint64 start = Q_INT64_C(1546300800000);

QByteArray traceBlob(int seed)
{
    QVector<Trace::Sample> samples;
    samples.reserve(samplesPerTrace);
    for (int i = 0; i < samplesPerTrace; ++i) {
        // The seed shifts the phase, so different seeds give different curves. With seed 1, sample
        // 0 has a = 1 and lies at about (6.48, 8.67). The third value is the angle folded into -pi
        // to pi, so a = 4 becomes about -2.28.
        const double a = i * 0.013 + seed;
        samples.append(Trace::Sample(float(12.0 * std::cos(a)), float(9.0 * std::sin(a * 1.3)),
                                     float(std::remainder(a, 2 * M_PI)), -1));
    }
    return serializeSamples(samples);
}

// A store of `count` sessions of ten shooters with their traces and shots, written directly.
bool fillStore(const QString &file, int count, const QString &targetUuid, qint64 firstTimer)
{
    {
        // Storage sets up the new file and is destroyed at the end of this block, before the plain
        // SQL connection below opens the same file.
        Storage storage;
        if (!storage.createConnection(file, QStringLiteral("create")))
            return false;
    }
    bool ok = true;
    {
        // The connection handle and the queries live in this inner block because Qt requires them
        // to be gone before removeDatabase() is called on their connection.
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
        db.setDatabaseName(file);
        // One transaction spans all rows. Without it SQLite would commit after each insert, and a
        // store of 5,000 sessions takes 65,000 of them besides the persons.
        ok = db.open() && db.transaction();
        QSqlQuery query(db);
        query.prepare(QStringLiteral("INSERT INTO persons (name, name_uppercase) VALUES (?, ?);"));
        // The table is new, so these rows get the ids 1 to 10, which the sessions below refer to
        // as 1 + i % 10.
        for (int p = 0; ok && p < 10; ++p) {
            query.bindValue(0, QStringLiteral("Shooter %1").arg(p));
            query.bindValue(1, QStringLiteral("SHOOTER %1").arg(p));
            ok = query.exec();
        }
        const QByteArray values = serializeValues({});
        // Serialized once and bound again for every session, so filling the store doesn't repeat
        // the sample computation.
        const QByteArray blobs[] = {traceBlob(1), traceBlob(2)};
        QSqlQuery session(db);
        session.prepare(QStringLiteral(
            "INSERT INTO sessions (uuid, person_id, target_uuid, distanceUnits, distance, "
            "caliberUnits, caliber, timer, shot_count, sample_rate, position, comments, "
            "properties, result, F) VALUES (?, ?, ?, 2, 10.0, 6, 4.5, ?, ?, 100, 3, ?, ?, 0, "
            "0);"));
        QSqlQuery trace(db);
        trace.prepare(QStringLiteral("INSERT INTO traces (session_id, timer, timer_enter, data, "
                                     "properties) VALUES (?, ?, -1, ?, ?);"));
        QSqlQuery shot(db);
        shot.prepare(QStringLiteral(
            "INSERT INTO shots (trace_id, timer, trace_offset, phase, serie_index, missed, "
            "properties) VALUES (?, ?, ?, 1.0, ?, 0, ?);"));
        for (int i = 0; ok && i < count; ++i) {
            // Sessions start one hour apart, so session 3 begins 10,800,000 ms after firstTimer.
            const qint64 timer = firstTimer + qint64(i) * 3600000;
            // A fresh uuid for each session means that the two stores have none in common.
            session.bindValue(0, QUuid::createUuid().toString().toUpper());
            session.bindValue(1, 1 + i % 10);
            session.bindValue(2, targetUuid);
            session.bindValue(3, timer);
            // Has to agree with the shot rows inserted below: 2 traces of 5 shots make 10.
            session.bindValue(4, tracesPerSession * shotsPerTrace);
            session.bindValue(5, QStringLiteral("session %1").arg(i));
            session.bindValue(6, values);
            ok = session.exec();
            // Read even if the insert failed, but then ok is false and the loop that would use the
            // id doesn't run.
            const qint64 sessionId = session.lastInsertId().toLongLong();
            for (int t = 0; ok && t < tracesPerSession; ++t) {
                const qint64 traceTimer = timer + t * 60000;
                trace.bindValue(0, sessionId);
                trace.bindValue(1, traceTimer);
                trace.bindValue(2, blobs[t]);
                trace.bindValue(3, values);
                ok = trace.exec();
                const qint64 traceId = trace.lastInsertId().toLongLong();
                for (int s = 0; ok && s < shotsPerTrace; ++s) {
                    // Sample indexes 200, 450, 700, 950 and 1200, all inside the 1,500 samples. At
                    // 10 ms a sample, the first shot falls 2,000 ms after the start of its trace.
                    const int offset = 200 + s * 250;
                    shot.bindValue(0, traceId);
                    shot.bindValue(1, traceTimer + offset * 10);
                    shot.bindValue(2, offset);
                    shot.bindValue(3, t);
                    shot.bindValue(4, values);
                    ok = shot.exec();
                }
            }
        }
        // After a failed insert nothing is committed, and closing the connection drops the open
        // transaction.
        ok = ok && db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));
    return ok;
}

bool copyFile(const QString &from, const QString &to)
{
    // QFile::copy() doesn't overwrite, so the copy left by the previous run has to go first. On
    // the first run there is nothing to remove, hence the ignored result.
    QFile::remove(to);
    return QFile::copy(from, to);
}

// Runs the started job to its end; milliseconds from the start given.
double runJob(Storage &storage, bool backToBack, const QElapsedTimer &clock)
{
    if (backToBack) {
        while (storage.jobInProgress()) {
            storage._jobTimer();
            QCoreApplication::sendPostedEvents();
            // The general call above leaves deletions deferred outside a running event loop in the
            // queue; they are delivered when their event type is named.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    } else {
        QEventLoop loop;
        QObject::connect(&storage, &Storage::jobInProgressChanged, &loop, [&](bool running) {
            if (!running)
                loop.quit();
        });
        // A job that has already ended won't signal again, and the loop would then wait forever.
        // The connection is made before this check so that a later end is caught.
        if (storage.jobInProgress())
            loop.exec();
    }
    return clock.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = measuredRuns();
    const int storeSize = storeSizeOf();
    const int exported = exportedCount();
    QTemporaryDir dir;
    TargetManager manager;
    const QString targetUuid = registerBenchTarget(manager);

    const QString sourceFile = dir.filePath(QStringLiteral("source.dat"));
    const QString pristineTarget = dir.filePath(QStringLiteral("target-pristine.dat"));
    // The second store starts 40,000 hours after the first, whose sessions span 5,000 hours, so
    // their timers don't overlap.
    if (!fillStore(sourceFile, storeSize, targetUuid, start) ||
        !fillStore(pristineTarget, storeSize, targetUuid, start + Q_INT64_C(40000) * 3600000))
        qFatal("the stores were not filled");

    for (const bool backToBack : {true, false}) {
        std::vector<double> exportTimes;
        std::vector<double> importTimes;
        for (int run = 0; run < runs; ++run) {
            // Mode and run are both in the name, so no export meets a document written earlier.
            const QString document =
                dir.filePath(QStringLiteral("export-%1-%2.velko-tarno").arg(backToBack).arg(run));
            {
                // This block closes the source store before the import starts. The session
                // pointers come from its list and aren't used beyond it.
                Storage source;
                if (!source.createConnection(sourceFile, QStringLiteral("source")))
                    qFatal("the source store did not open");
                QList<Session *> sessions;
                // Spreads the picks over the whole store: with a stride of 10 they are entries 0,
                // 10, 20 and so on up to 4990.
                for (int i = 0; i < exported; ++i)
                    sessions.append(source.sessionList()->at(i * (storeSize / exported)));
                QElapsedTimer clock;
                // Started before the call, so the work exportSessions() does before the first tick
                // counts too.
                clock.start();
                if (!source.exportSessions(sessions, QUrl::fromLocalFile(document)))
                    qFatal("the export did not start");
                exportTimes.push_back(runJob(source, backToBack, clock));
            }

            const QString targetFile = dir.filePath(QStringLiteral("target.dat"));
            // Each import needs an untouched store: sessions left from an earlier run would upset
            // the count checked below.
            if (!copyFile(pristineTarget, targetFile))
                qFatal("the target store was not copied");
            Storage target;
            if (!target.createConnection(targetFile, QStringLiteral("target")))
                qFatal("the target store did not open");
            QElapsedTimer clock;
            clock.start();
            if (!target.importFile(QUrl::fromLocalFile(document)))
                qFatal("the import did not start");
            importTimes.push_back(runJob(target, backToBack, clock));
            // Checked after the time was taken, so it costs the figure nothing. The full size
            // expects 5000 + 500 = 5500 sessions.
            if (target.sessionList()->count() != storeSize + exported)
                qFatal("the import did not bring every session in");
            // Clears what the import left for deletion while its store still exists, outside the
            // measured time.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        const QString mode =
            backToBack ? QStringLiteral("back to back") : QStringLiteral("10 ms timer");
        const double exportMs = median(exportTimes);
        const double importMs = median(importTimes);
        printFigure(QStringLiteral("export %1 of %2 sessions, ticks %3")
                        .arg(exported)
                        .arg(storeSize)
                        .arg(mode),
                    exportMs, QStringLiteral("ms"));
        printFigure(QStringLiteral("import %1 sessions into a store of %2, ticks %3")
                        .arg(exported)
                        .arg(storeSize)
                        .arg(mode),
                    importMs, QStringLiteral("ms"));
        // A value above 1 means that the import took longer than the export of the same sessions.
        printFigure(QStringLiteral("import / export, ticks %1").arg(mode), importMs / exportMs,
                    QStringLiteral("x"));
    }
    return 0;
}
