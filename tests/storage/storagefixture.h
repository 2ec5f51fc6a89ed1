#pragma once

// Shared pieces of the storage tests: a target catalogue with one scoring face, sessions built
// the way the sensor processing builds them, direct SQL access to a database file and the loader
// of the SQL fixture scripts.

#include "records/session.h"
#include "records/shooter.h"
#include "records/shot.h"
#include "records/trace.h"
#include "storage/storage.h"
#include "targets/targetmanager.h"

#include "records/recordbuilder.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <cmath>

namespace storagefixture {

// A face with ten rings, registered in the catalogue under a fixed uuid.
const QString targetUuid = QStringLiteral("{0F8E2A31-5B7C-4D19-9A6E-3C2B1D0E4F57}");

inline TargetManager *makeTargetManager(QObject *parent)
{
    auto *manager = new TargetManager(parent);
    TargetDescriptor *target = recordbuilder::ringTarget(manager);
    target->set_uuid(targetUuid);
    manager->appendTarget(target);
    return manager;
}

// A second face with ten rings, and a name, for the messages that name a practice's target:
// added to the catalogue of the test at its first use.
const QString namedTargetUuid = QStringLiteral("{3D5B7F19-2C4A-4E86-B1D3-7A9C0E2F4B68}");
const QString namedTargetName = QStringLiteral("Ten rings");

inline TargetDescriptor *namedTarget()
{
    TargetManager *manager = TargetManager::instance();
    if (!manager)
        return nullptr;
    if (TargetDescriptor *known = manager->findByUuid(namedTargetUuid))
        return known;
    TargetDescriptor *target = recordbuilder::ringTarget(manager);
    target->set_uuid(namedTargetUuid);
    target->set_name(namedTargetName);
    return manager->appendTarget(target) ? target : nullptr;
}

// A session of the storage's list, valid for writing, at 100 samples per second.
inline Session *newSession(Storage &storage, const QString &shooterName = QStringLiteral("Anna"),
                           qint64 timer = Q_INT64_C(1546300800000))
{
    auto *session = new Session(&storage, nullptr);
    session->set_sampleRate(100);
    session->set_targetUuid(targetUuid);
    session->set_shooter(storage.getShooter(shooterName, true));
    session->set_caliber(RealValue(4.5, RealValue::CALIBER_MMS));
    session->set_distance(RealValue(10.0, RealValue::METERS));
    session->set_position(Session::PositionStanding);
    session->set_timer(timer);
    storage.sessionList()->append(session);
    return session;
}

// A trace of `count` samples on a slow spiral, angles and a trigger pulse at every 50th sample,
// with shots at the given offsets.
inline Trace *addTrace(Session *session, qint64 timer, int count, const QVector<int> &shotOffsets,
                       ushort serieIndex = 0)
{
    Trace *trace = session->appendSegment(timer);
    for (int i = 0; i < count; ++i) {
        const double a = i * 0.01;
        // The roll turns with the spiral, within half a turn as the sensor reads it.
        trace->appendSample(-1, Trace::Sample(float(20.0 * std::cos(a) * (1.0 - i / 20000.0)),
                                              float(15.0 * std::sin(a)),
                                              float(std::remainder(a, 2 * M_PI)),
                                              short(i % 50 == 0 ? 512 : -1)));
    }
    for (const int offset : shotOffsets)
        trace->appendShot(serieIndex, offset, false, recordbuilder::notANumber);
    return trace;
}

// Plain SQL on a database file, beside the storage's own connection.
class Sql
{
public:
    explicit Sql(const QString &fileName)
        : m_name(QStringLiteral("fixture-%1").arg(QUuid::createUuid().toString()))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(fileName);
        db.open();
    }
    ~Sql()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
    Sql(const Sql &) = delete;
    Sql &operator=(const Sql &) = delete;

    QSqlDatabase db() const { return QSqlDatabase::database(m_name, false); }

    bool exec(const QString &statement, const QVariantList &values = {}) const
    {
        QSqlQuery query(db());
        if (!query.prepare(statement))
            return false;
        for (int i = 0; i < values.size(); ++i)
            query.bindValue(i, values.at(i));
        return query.exec();
    }

    QVariant value(const QString &statement, const QVariantList &values = {}) const
    {
        const QList<QVariantList> rows = select(statement, values);
        return rows.isEmpty() || rows.first().isEmpty() ? QVariant() : rows.first().first();
    }

    QList<QVariantList> select(const QString &statement, const QVariantList &values = {}) const
    {
        QList<QVariantList> rows;
        QSqlQuery query(db());
        if (!query.prepare(statement))
            return rows;
        for (int i = 0; i < values.size(); ++i)
            query.bindValue(i, values.at(i));
        if (!query.exec())
            return rows;
        while (query.next()) {
            QVariantList row;
            for (int c = 0; c < query.record().count(); ++c)
                row.append(query.value(c));
            rows.append(row);
        }
        return rows;
    }

    // Rows of a table by column name, ordered by its first column.
    QList<QVariantMap> table(const QString &name) const
    {
        QList<QVariantMap> rows;
        QSqlQuery query(db());
        if (!query.exec(QStringLiteral("SELECT * FROM %1 ORDER BY 1;").arg(name)))
            return rows;
        while (query.next()) {
            QVariantMap row;
            const QSqlRecord record = query.record();
            for (int c = 0; c < record.count(); ++c)
                row.insert(record.fieldName(c), query.value(c));
            rows.append(row);
        }
        return rows;
    }

    // Runs a reviewed SQL script: statements end with a semicolon at the end of a line; lines
    // starting with "--" are comments.
    bool runScript(const QString &path) const
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return false;
        QString statement;
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        for (const QString &line : lines) {
            if (line.trimmed().startsWith(QLatin1String("--")))
                continue;
            statement += line + QLatin1Char('\n');
            if (line.trimmed().endsWith(QLatin1Char(';'))) {
                QSqlQuery query(db());
                if (!query.exec(statement)) {
                    qWarning("%s: %s", qPrintable(statement), qPrintable(query.lastError().text()));
                    return false;
                }
                statement.clear();
            }
        }
        return statement.trimmed().isEmpty();
    }

private:
    QString m_name;
};

// The rows of a store that belong to no practice: the session rows that an import writes under
// a uuid of its own, in square brackets, and the traces and shots that no practice holds.
const QString rowsOfNoPractice = QStringLiteral(
    "SELECT (SELECT COUNT(*) FROM sessions WHERE uuid LIKE '[%') + (SELECT COUNT(*) FROM traces "
    "WHERE session_id NOT IN (SELECT session_id FROM sessions WHERE uuid NOT LIKE '[%')) + "
    "(SELECT COUNT(*) FROM shots WHERE trace_id NOT IN (SELECT trace_id FROM traces WHERE "
    "session_id IN (SELECT session_id FROM sessions WHERE uuid NOT LIKE '[%')));");
// The traces that an import has written of a session and not taken in yet.
const QString stagedTraces = QStringLiteral(
    "SELECT COUNT(*) FROM traces WHERE session_id IN (SELECT session_id FROM sessions WHERE uuid "
    "LIKE '[%');");

inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Damage as a failing disk leaves it: `bytes` written over the start of page `page` (counted
// from 1) of a closed database file. The page of an object comes from its root page.
inline bool damagePage(const QString &path, int page, const QByteArray &bytes)
{
    int pageSize = 0;
    {
        Sql sql(path);
        pageSize = sql.value(QStringLiteral("PRAGMA page_size;")).toInt();
    }
    QFile file(path);
    return pageSize > 0 && page > 0 && file.open(QIODevice::ReadWrite) &&
           file.seek(qint64(page - 1) * pageSize) && file.write(bytes) == bytes.size();
}

inline int rootPage(const QString &path, const QString &object)
{
    return Sql(path)
        .value(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name=?;"), {object})
        .toInt();
}

} // namespace storagefixture
