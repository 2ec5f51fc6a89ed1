#pragma once

// Training stores written by the program's own writer, for the benchmarks that open them.

#include "records/session.h"
#include "records/shooter.h"
#include "records/trace.h"
#include "storage/storage.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <unistd.h>

#include <cmath>
#include <functional>

// The time of the first session of a written store; the others follow an hour apart.
constexpr qint64 benchStoreStart = Q_INT64_C(1546300800000);
constexpr qint64 benchStoreSpacing = 3600000;
// Shooters of a written store, named "Shooter 0" to "Shooter 9"; session i is shooter i % 10's.
constexpr int benchStoreShooters = 10;

// On disk before anything is measured, so that no write-back runs beside the measurements.
inline void syncBenchFile(const QString &file)
{
    QFile written(file);
    if (!written.open(QIODevice::ReadWrite) || fsync(written.handle()) != 0)
        qFatal("the store was not synced");
}

// A session as the range controller records it, not yet in any store: one trace of 150 samples
// with two shots. `values` goes into the session's free values.
inline Session *shortBenchSession(const QString &targetUuid, Shooter *shooter, qint64 timer,
                                  const QHash<QString, QVariant> &values = {})
{
    auto *session = new Session(nullptr, nullptr);
    session->set_sampleRate(100);
    session->set_targetUuid(targetUuid);
    session->set_shooter(shooter);
    session->set_caliber(RealValue(4.5, RealValue::CALIBER_MMS));
    session->set_distance(RealValue(10.0, RealValue::METERS));
    session->set_position(Session::PositionStanding);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        session->setValue(it.key(), it.value());
    Trace *trace = session->appendSegment(timer);
    for (int i = 0; i < 150; ++i) {
        const double a = i * 0.021 + double(timer % 1000);
        trace->appendSample(-1, Trace::Sample(float(11.0 * std::cos(a)),
                                              float(7.0 * std::sin(a * 1.7)),
                                              float(std::remainder(a, 2 * M_PI)), -1));
    }
    trace->appendShot(0, 60, false, std::nan(""));
    trace->appendShot(0, 140, false, 0.5);
    return session;
}

// A store of `count` sessions of ten shooters, each written by the program's writer. The file
// is not synced on every commit (a setting of this connection only): the rows are the same.
inline void writeBenchStore(const QString &file, int count, const QString &targetUuid,
                            const std::function<QHash<QString, QVariant>(int)> &valuesOf = {})
{
    Storage writer;
    if (!writer.createConnection(file, QStringLiteral("writer")))
        qFatal("the store was not created");
    {
        QSqlQuery pragma(QSqlDatabase::database(writer.connectionName()));
        pragma.exec(QStringLiteral("PRAGMA synchronous=OFF;"));
        pragma.exec(QStringLiteral("PRAGMA journal_mode=MEMORY;"));
    }
    QList<Shooter *> shooters;
    for (int p = 0; p < benchStoreShooters; ++p)
        shooters.append(writer.getShooter(QStringLiteral("Shooter %1").arg(p), true));
    for (int i = 0; i < count; ++i) {
        Session *session = shortBenchSession(targetUuid, shooters.at(i % shooters.size()),
                                             benchStoreStart + qint64(i) * benchStoreSpacing,
                                             valuesOf ? valuesOf(i) : QHash<QString, QVariant>());
        if (!writer.writeSession(*session))
            qFatal("a session was not written");
        QCoreApplication::sendPostedEvents();
        delete session;
    }
    writer.closeConnection();
    syncBenchFile(file);
}
