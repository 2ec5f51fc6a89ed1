// How long the program takes to quit when another program holds a write lock on the training
// database, against a quit where the database takes the writes. The application object quits
// with one range that records a practice of two traces (the last one not stored yet) and an
// earlier practice that the database refused, as after a practice on a locked database. The
// figure runs from the quit request to the end of the quit's clean-up (writes, the document of
// what was refused); each is the median of several runs, each on a fresh store.

#include "benchutil.h"

#include "appdata.h"
#include "appresources.h"
#include "records/session.h"
#include "records/trace.h"
#include "storage/storage.h"
#include "targets/targetmanager.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QUuid>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// A practice of the store's first target: one stored trace with shots, and one more in memory.
Session *practice(Storage *storage, const QString &shooter, qint64 timer)
{
    auto *session = new Session(storage, nullptr);
    session->set_sampleRate(100);
    TargetManager *targets = AppData::instance()->targetManager();
    session->set_targetDescriptor(targets->targetList()->at(0));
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

// Milliseconds from the quit request to the end of the quit.
double quitOnce(bool locked)
{
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
        .removeRecursively();
    QSettings().clear();
    auto app = std::make_unique<AppData>(nullptr, AppData::DeviceBus::Simulated);
    while (app->storage()->state() != Storage::opened || app->ranges()->count() == 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    Storage *storage = app->storage();
    const QString locker = QUuid::createUuid().toString();
    Session *refused = practice(storage, QStringLiteral("Anna"), Q_INT64_C(1546300800000));
    Session *recording = practice(storage, QStringLiteral("Anna"), Q_INT64_C(1546310800000));
    if (locked) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), locker);
        db.setDatabaseName(Storage::mainStoreFileName());
        db.open();
        QSqlQuery(db).exec(QStringLiteral("BEGIN IMMEDIATE;"));
        // Refused during the practice, without waiting here.
        storage->setBusyTimeout(0);
        refused->write();
        storage->setBusyTimeout(-1);
    } else {
        refused->write();
    }
    app->rangeList()->at(0)->set_session(recording);

    QElapsedTimer quitting;
    QTimer::singleShot(0, qApp, [&quitting] {
        quitting.start();
        QCoreApplication::quit();
    });
    QCoreApplication::exec();
    const double took = double(quitting.nsecsElapsed()) / 1e6;
    app.reset();
    if (QSqlDatabase::contains(locker)) {
        {
            QSqlDatabase db = QSqlDatabase::database(locker, false);
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK;"));
            db.close();
        }
        QSqlDatabase::removeDatabase(locker);
    }
    return took;
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    QGuiApplication application(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("VELKO Electronics"));
    QCoreApplication::setApplicationName(QStringLiteral("Velko Tarno"));
    initVelkoResources();
    // The quit's own report of the document is not a figure.
    QLoggingCategory::setFilterRules(QStringLiteral("ad.warning=false"));

    const int runs = benchSize(5, 1);
    for (const bool locked : {false, true}) {
        std::vector<double> times;
        for (int i = 0; i < runs; ++i)
            times.push_back(quitOnce(locked));
        printFigure(QStringLiteral("quit with %1, median of %2 runs")
                        .arg(locked ? QStringLiteral("the training database locked by another "
                                                     "program")
                                    : QStringLiteral("a writable training database"))
                        .arg(runs),
                    median(times), QStringLiteral("ms"));
    }
    return 0;
}
