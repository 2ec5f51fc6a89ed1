#pragma once

// A practice as the benchmarks build it: one stored by the program's writer (two aimings of two
// shots each, on the first of the program's built-in target faces), and rows added to a
// document or store holding it until it is as large as a benchmark needs.

#include "records/session.h"
#include "records/shooter.h"
#include "records/trace.h"
#include "storage/storage.h"
#include "storage/storagecodecs.h"
#include "storage/unsavedpractices.h"
#include "targets/targetmanager.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>

#include <cmath>
#include <functional>
#include <utility>

namespace benchpractice {

constexpr qint64 start = Q_INT64_C(1546300800000);
constexpr int storedSamplesPerTrace = 200;

// Runs the event loop until `done` holds or `ms` pass; whether it holds.
inline bool waitFor(const std::function<bool()> &done, int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// The first of the program's built-in target faces, as a user's practice has it: the program
// that opens the store knows it.
inline QString builtInTarget(const TargetManager &manager)
{
    if (!waitFor([&] { return manager.initialized(); }, 60000) || manager.targetList()->isEmpty())
        qFatal("the target catalogue did not load");
    return manager.targetList()->at(0)->uuid();
}

inline QVector<Trace::Sample> traceSamples(int seed, int count)
{
    QVector<Trace::Sample> samples;
    for (int i = 0; i < count; ++i) {
        const double a = i * 0.031 + seed;
        samples.append(Trace::Sample(float(14.0 * std::cos(a)), float(11.0 * std::sin(a * 1.3)),
                                     float(std::remainder(a, 2 * M_PI)), -1));
    }
    return samples;
}

// The stored practice: two aimings of two shots each, written by the program's writer.
inline Session *storedPractice(Storage &storage, const QString &targetUuid)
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
        for (const Trace::Sample &sample : traceSamples(t, storedSamplesPerTrace))
            trace->appendSample(-1, sample);
        trace->appendShot(0, 80, false, 0.5);
        trace->appendShot(0, 160, false, 0.5);
    }
    if (!session->write())
        qFatal("the practice was not written");
    return session;
}

// One size: shots in all, shots per aiming (1 to 4, 40 samples apart), samples per aiming, and
// for the practices at the samples' bound, the aimings.
struct Size
{
    int shots = 0;
    int perTrace = 4;
    int samples = 200;
    int traces = 0;

    // "N", "N/K", "N/K/S" or "N/K/S/A": N shots, K per aiming, S samples per aiming, at least A
    // aimings in all.
    static Size parse(const QString &text)
    {
        Size size;
        const QStringList fields = text.split(QLatin1Char('/'));
        size.shots = fields.value(0).toInt();
        if (fields.size() >= 2)
            size.perTrace = qBound(1, fields.at(1).toInt(), 4);
        if (fields.size() >= 3)
            size.samples = qBound(200, fields.at(2).toInt(), Trace::maxSamples);
        if (fields.size() >= 4)
            size.traces = fields.at(3).toInt();
        return size;
    }
};

// Aimings added to the document's session until it holds `size.shots` shots in all (and, for
// `size.traces`, until it holds that many aimings), with the session's shot count as the
// program writes it.
inline void addRows(const QString &document, const Size &size)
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
        int traces = 2;
        query.finish();
        const QByteArray data = serializeSamples(traceSamples(7, size.samples));
        const QByteArray values = serializeValues({});
        QSqlQuery trace(db);
        QSqlQuery shot(db);
        trace.prepare(QStringLiteral("INSERT INTO traces (session_id, timer, timer_enter, data, "
                                     "properties) VALUES (?, ?, -1, ?, ?);"));
        shot.prepare(QStringLiteral("INSERT INTO shots (trace_id, timer, trace_offset, phase, "
                                    "serie_index, missed, properties) VALUES (?, ?, ?, 0.5, ?, 0, "
                                    "?);"));
        const qint64 spacing = 60000 + size.samples * 10;
        for (qint64 timer = start + 120000; count < size.shots || traces < size.traces;
             timer += spacing, ++traces) {
            trace.bindValue(0, sessionId);
            trace.bindValue(1, timer);
            trace.bindValue(2, data);
            trace.bindValue(3, values);
            if (!trace.exec())
                qFatal("a trace was not added");
            const qint64 traceId = trace.lastInsertId().toLongLong();
            for (int k = 0; k < size.perTrace && count < size.shots; ++k, ++count) {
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
        query.prepare(QStringLiteral("UPDATE sessions SET shot_count=? WHERE session_id=?;"));
        query.addBindValue(count);
        query.addBindValue(sessionId);
        if (!query.exec() || !db.commit())
            qFatal("the rows were not added");
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("add"));
}

// In a process of its own, whose settings and data folder are those of `home` (the program's
// folders under it): a practice of `aimings` aimings (`samples` samples and a shot each) written
// as the program writes a practice that the database refused at quit, into a document beside the
// store, and remembered in the settings. With `store`, the training database is made there too,
// empty; the process's exit code.
inline int prepareUnsavedPractice(int argc, char **argv, const QString &home, int aimings,
                                  int samples, bool store)
{
    qputenv("HOME", home.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/.config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home + QStringLiteral("/.local/share")).toLocal8Bit());
    QCoreApplication::setOrganizationName(QStringLiteral("VELKO Electronics"));
    QCoreApplication::setApplicationName(QStringLiteral("Velko Tarno"));
    QCoreApplication application(argc, argv);
    const QString data = home + QStringLiteral("/.local/share/VELKO Electronics/Velko Tarno");
    if (store) {
        Storage main;
        if (!QDir().mkpath(data) || !main.createConnection(QDir(data).filePath(
                                                                QStringLiteral("storage.dat")),
                                                            QStringLiteral("main")))
            qFatal("the training database was not made");
    }
    QSqlDatabase::removeDatabase(QStringLiteral("main"));
    TargetManager manager;
    const QString targetUuid = builtInTarget(manager);
    const QString work = home + QStringLiteral("/practice.dat");
    {
        Storage storage;
        if (!storage.createConnection(work, QStringLiteral("written")))
            qFatal("the practice's store was not created");
        storedPractice(storage, targetUuid);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("written"));
    addRows(work, Size::parse(QStringLiteral("%1/1/%2/%1").arg(aimings).arg(samples)));
    Storage storage;
    if (!storage.createConnection(work, QStringLiteral("read")) ||
        storage.sessionList()->count() != 1)
        qFatal("the practice was not read back");
    UnsavedPractices unsaved(&storage);
    if (unsaved.writeDocument({storage.sessionList()->at(0)}, data).isEmpty())
        qFatal("the document was not written");
    return 0;
}

// The aimings and shots of the practices that a store or document lists (a session row whose
// uuid is in square brackets is no practice), or {-1, -1} when it cannot be read: whether an
// import or a restore took a practice in, not only told so.
inline std::pair<qint64, qint64> practiceRows(const QString &file)
{
    std::pair<qint64, qint64> rows{-1, -1};
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("count"));
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QSqlQuery query(db);
        if (db.open() &&
            query.exec(QStringLiteral(
                "SELECT COUNT(*), (SELECT COUNT(*) FROM shots WHERE trace_id IN (SELECT trace_id "
                "FROM traces WHERE session_id IN (SELECT session_id FROM sessions WHERE uuid NOT "
                "LIKE '[%'))) FROM traces WHERE session_id IN (SELECT session_id FROM sessions "
                "WHERE uuid NOT LIKE '[%');")) &&
            query.next())
            rows = {query.value(0).toLongLong(), query.value(1).toLongLong()};
        query.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("count"));
    return rows;
}

} // namespace benchpractice
