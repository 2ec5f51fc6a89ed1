// Cost of the training store: the first save of a practice session (10 traces of 6,000 samples,
// 60 shots), saving it again after one new shot, and opening a store of 1,000 and 10,000
// sessions (until the state is `opened`). Each figure is the median of several runs.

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
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int runs = 7;
constexpr int traces = 10;
constexpr int samplesPerTrace = 6000;
constexpr int shotsPerTrace = 6;
constexpr qint64 start = Q_INT64_C(1546300800000);

Session *practice(Storage &storage, const QString &targetUuid)
{
    auto *session = new Session(&storage, nullptr);
    session->set_sampleRate(100);
    session->set_targetUuid(targetUuid);
    session->set_shooter(storage.getShooter(QStringLiteral("Anna"), true));
    session->set_caliber(RealValue(4.5, RealValue::CALIBER_MMS));
    session->set_distance(RealValue(10.0, RealValue::METERS));
    storage.sessionList()->append(session);
    for (int t = 0; t < traces; ++t) {
        Trace *trace = session->appendSegment(start + t * 120000);
        for (int i = 0; i < samplesPerTrace; ++i) {
            const double a = i * 0.013;
            trace->appendSample(-1, Trace::Sample(float(12.0 * std::cos(a)),
                                                  float(9.0 * std::sin(a * 1.3)), float(a), -1));
        }
        for (int s = 0; s < shotsPerTrace; ++s)
            trace->appendShot(ushort(t / 2), 900 + s * 850, false, std::nan(""));
    }
    return session;
}

// A store of `count` sessions of ten shooters, written in one transaction.
void fillStore(const QString &file, int count, const QString &targetUuid)
{
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
        db.setDatabaseName(file);
        db.open();
        db.transaction();
        QSqlQuery query(db);
        query.prepare(QStringLiteral("INSERT INTO persons (name, name_uppercase) VALUES (?, ?);"));
        for (int p = 0; p < 10; ++p) {
            query.bindValue(0, QStringLiteral("Shooter %1").arg(p));
            query.bindValue(1, QStringLiteral("SHOOTER %1").arg(p));
            query.exec();
        }
        const QByteArray values = serializeValues({});
        query.prepare(QStringLiteral(
            "INSERT INTO sessions (uuid, person_id, target_uuid, distanceUnits, distance, "
            "caliberUnits, caliber, timer, shot_count, sample_rate, position, comments, "
            "properties, result, F) VALUES (?, ?, ?, 2, 10.0, 6, 4.5, ?, 60, 100, 3, ?, ?, 540, "
            "0);"));
        for (int i = 0; i < count; ++i) {
            query.bindValue(0, QUuid::createUuid().toString().toUpper());
            query.bindValue(1, 1 + i % 10);
            query.bindValue(2, targetUuid);
            query.bindValue(3, start + qint64(i) * 3600000);
            query.bindValue(4, QStringLiteral("session %1").arg(i));
            query.bindValue(5, values);
            query.exec();
        }
        db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    TargetManager manager;
    const QString targetUuid = registerBenchTarget(manager);

    std::vector<double> firstSave;
    std::vector<double> resave;
    for (int run = 0; run < runs; ++run) {
        Storage storage;
        storage.createConnection(dir.filePath(QStringLiteral("save-%1.dat").arg(run)),
                                 QStringLiteral("save"));
        Session *session = practice(storage, targetUuid);
        QElapsedTimer timer;
        timer.start();
        const bool saved = session->write();
        firstSave.push_back(timer.nsecsElapsed() / 1e6);

        Trace *last = session->segmentList()->at(traces - 1);
        last->appendShot(ushort(traces / 2), samplesPerTrace - 1, false, std::nan(""));
        storage.resetStatementCounts();
        timer.restart();
        const bool savedAgain = session->write();
        resave.push_back(timer.nsecsElapsed() / 1e6);
        if (!saved || !savedAgain || storage.statementCount(QStringLiteral("INSERT")) != 1)
            qFatal("the session was not saved as expected");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    printFigure(QStringLiteral("first save, 10 traces x 6000 samples, 60 shots"), median(firstSave),
                QStringLiteral("ms"));
    printFigure(QStringLiteral("re-save after one new shot"), median(resave), QStringLiteral("ms"));

    for (const int count : {1000, 10000}) {
        const QString file = dir.filePath(QStringLiteral("open-%1.dat").arg(count));
        {
            Storage storage;
            storage.createConnection(file, QStringLiteral("create"));
        }
        fillStore(file, count, targetUuid);
        std::vector<double> times;
        for (int run = 0; run < runs; ++run) {
            Storage storage;
            QElapsedTimer timer;
            timer.start();
            const bool opened = storage.createConnection(file, QStringLiteral("open"));
            times.push_back(timer.nsecsElapsed() / 1e6);
            if (!opened || storage.sessionList()->count() != count)
                qFatal("the store did not open");
        }
        printFigure(QStringLiteral("open a store of %1 sessions until opened").arg(count),
                    median(times), QStringLiteral("ms"));
    }
    return 0;
}
