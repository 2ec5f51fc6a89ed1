#include "storage/sessioncontentreader.h"

#include "storage/sqliterowreader.h"
#include "storage/storage.h"
#include "storage/storagecodecs.h"
#include "targets/realvalue.h"

#include <algorithm>
#include <cmath>

namespace {

const QString selectTraceIds =
    QStringLiteral("SELECT trace_id FROM traces WHERE session_id=? ORDER BY timer ASC;");
const QString selectTrace = QStringLiteral(
    "SELECT  trace_id,  timer,  timer_enter,  data,  properties FROM traces WHERE trace_id=?;");
const QString selectShots = QStringLiteral(
    "SELECT  shot_id,  timer,  trace_offset,  phase,  serie_index,  missed,  properties FROM shots "
    "WHERE trace_id=? ORDER BY timer ASC;");
// The counts stop one row beyond the bound (the LIMIT): a session far beyond it costs no more to
// count than one just beyond. The shots are counted only once the traces are within their bound.
const QString countTraces =
    QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 FROM traces WHERE session_id=? LIMIT ?);");
const QString countShots = QStringLiteral(
    "SELECT COUNT(*) FROM (SELECT 1 FROM shots WHERE trace_id IN (SELECT trace_id FROM traces "
    "WHERE session_id=?) LIMIT ?);");

using StoredColumns::Value;

constexpr qint64 maxRowId = 0xFFFFFFFFLL;

// A whole number as loading has always taken it, but for a real number that no 64-bit integer
// holds (an infinity, 1e300): converted, it would be any number at all.
bool readInteger(const SqliteRowReader &row, int column, qint64 &number)
{
    const QVariant value = row.value(column);
    if (value.type() == QVariant::Double) {
        const double real = value.toDouble();
        if (!(std::fabs(real) < 9.2e18))
            return false;
    }
    bool ok = false;
    number = row.toLongLong(column, &ok);
    return ok;
}

// Row ids are handled as unsigned 32-bit numbers; 0 means "never stored".
bool readRowId(const SqliteRowReader &row, int column, qint64 &id)
{
    return readInteger(row, column, id) && id > 0 && id <= maxRowId;
}

// Decodes a values blob within the session's budget; a blob that decodes alone but not within
// what is left of the budget is told apart.
QHash<QString, QVariant> readValues(const QByteArray &blob, ValuesBudget *budget, bool &ok,
                                    RowDamage::Kind &failure)
{
    QHash<QString, QVariant> values = deserializeValues(blob, ok, budget);
    if (!ok) {
        bool alone = false;
        deserializeValues(blob, alone);
        failure = alone ? RowDamage::TooManyValues : RowDamage::Unreadable;
    }
    return values;
}

bool countRows(const QSqlDatabase &db, const QString &statement, qint64 sessionId, int bound,
               int &count, bool &locked)
{
    SqliteRowReader rows(db, statement);
    if (!rows.bind(0, sessionId) || !rows.bind(1, qint64(bound) + 1) || !rows.next()) {
        locked = rows.locked();
        return false;
    }
    count = rows.toInt(0);
    // Read to its end, so that the statement lets its read lock go.
    return !rows.next() && !rows.failed();
}

} // namespace

SessionContentReader::SessionContentReader(const QString &connectionName, qint64 sessionId,
                                           ValuesBudget *budget)
    : m_connectionName(connectionName)
    , m_sessionId(sessionId)
    , m_budget(budget)
{}

SessionContentReader::~SessionContentReader()
{
    release();
}

QSqlDatabase SessionContentReader::database() const
{
    return QSqlDatabase::database(m_connectionName, false);
}

bool SessionContentReader::countUpTo(int traceBound, int shotBound, int &traces, int &shots)
{
    holdReads();
    const QSqlDatabase db = database();
    traces = 0;
    shots = 0;
    m_locked = false;
    if (!countRows(db, countTraces, m_sessionId, traceBound, traces, m_locked))
        return false;
    return traces > traceBound ||
           countRows(db, countShots, m_sessionId, shotBound, shots, m_locked);
}

bool SessionContentReader::start()
{
    m_traceIds.clear();
    m_next = 0;
    m_failed = true;
    m_damage = RowDamage();
    m_lastSeries = -1;
    m_locked = false;
    holdReads();
    SqliteRowReader rows(database(), selectTraceIds);
    if (!rows.bind(0, m_sessionId))
        return false;
    while (rows.next()) {
        qint64 id = 0;
        if (!readRowId(rows, 0, id)) {
            m_damage = RowDamage::outOfRange(Value::RecordNumber,
                                             QStringLiteral("traces.trace_id"), rows.value(0), 1,
                                             maxRowId);
            return false;
        }
        m_traceIds.append(id);
    }
    m_failed = rows.failed();
    m_locked = rows.locked();
    return !m_failed;
}

bool SessionContentReader::next(TraceRow &row)
{
    if (m_failed || atEnd())
        return false;
    m_damage = RowDamage();
    m_locked = false;
    // What a read refused by a lock took of the budget is given back: it is read again.
    const ValuesBudget budget = m_budget ? *m_budget : ValuesBudget();
    if (!readTrace(m_traceIds.at(m_next), row) || !readShots(row)) {
        if (m_locked) {
            if (m_budget)
                *m_budget = budget;
            return false;
        }
        m_failed = true;
    }
    ++m_next;
    return !m_failed;
}

bool SessionContentReader::damaged(const RowDamage &damage)
{
    m_damage = damage;
    return false;
}

void SessionContentReader::release()
{
    m_traceRow.reset();
    m_shotRows.reset();
    if (m_inTransaction) {
        m_inTransaction = false;
        const QSqlDatabase db = database();
        SqliteRowReader end(db, QStringLiteral("COMMIT;"));
        end.next();
        // A transaction left open would refuse every write after it.
        if (SqliteRowReader::inTransaction(db)) {
            SqliteRowReader rollback(db, QStringLiteral("ROLLBACK;"));
            rollback.next();
        }
    }
}

void SessionContentReader::holdReads()
{
    const QSqlDatabase db = database();
    // Only on a connection where nothing else is under way, so that the end of it ends nothing
    // else.
    if (m_inTransaction || !SqliteRowReader::idle(db))
        return;
    SqliteRowReader begin(db, QStringLiteral("BEGIN;"));
    begin.next();
    m_inTransaction = !begin.failed() && SqliteRowReader::inTransaction(db);
}

bool SessionContentReader::readTrace(qint64 id, TraceRow &row)
{
    holdReads();
    // A statement that could not be prepared (another program's lock on the schema) is prepared
    // again.
    if (!m_traceRow || !m_traceRow->isValid())
        m_traceRow = std::make_unique<SqliteRowReader>(database(), selectTrace);
    SqliteRowReader &rows = *m_traceRow;
    rows.reset();
    if (!rows.bind(0, id) || !rows.next()) {
        m_locked = rows.locked();
        return false;
    }
    RowDamage damage;
    if (m_documentRate > 0 && !RowDamage::checkRow(QStringLiteral("traces"), rows, damage))
        return damaged(damage);
    qint64 traceId = 0;
    if (!readRowId(rows, 0, traceId) || traceId != id)
        return damaged(RowDamage::outOfRange(Value::RecordNumber, QStringLiteral("traces.trace_id"),
                                             rows.value(0), 1, maxRowId));
    if (!readInteger(rows, 1, row.timer) || row.timer <= 0 || row.timer > Storage::maxStoredTimer)
        return damaged(RowDamage::outOfRange(Value::TraceStart, QStringLiteral("traces.timer"),
                                             rows.value(1), 1, Storage::maxStoredTimer));
    if (!readInteger(rows, 2, row.timerEnter))
        return damaged({RowDamage::Unreadable, Value::TraceEntry,
                        QStringLiteral("traces.timer_enter")});
    row.id = traceId;
    const QVariant data = rows.value(3);
    bool ok = data.canConvert<QByteArray>();
    const QByteArray samples = ok ? data.toByteArray() : QByteArray();
    if (ok)
        row.samples = deserializeSamples(samples, ok);
    if (!ok || row.samples.size() > Trace::maxSamples)
        return damaged({RowDamage::Unreadable, Value::Samples, QStringLiteral("traces.data")});
    if (row.samples.isEmpty())
        return damaged({RowDamage::NoSamples, Value::Samples, QStringLiteral("traces.data")});
    if (m_documentRate > 0 && (!checkSamples(row.samples) || !checkEntry(row)))
        return false;
    RowDamage::Kind failure = RowDamage::None;
    const QByteArray values = rows.value(4).toByteArray();
    row.bytes = samples.size() + values.size();
    row.values = readValues(values, m_budget, ok, failure);
    rows.reset();
    return ok || damaged({failure, Value::TraceData, QStringLiteral("traces.properties")});
}

// The samples as the range records them (Trace::isRecordable): a position within the sensor's
// reach, an angle within its bound or none.
bool SessionContentReader::checkSamples(const QVector<Trace::Sample> &samples)
{
    const QString column = QStringLiteral("traces.data");
    for (const Trace::Sample &sample : samples) {
        if (Trace::isRecordable(sample))
            continue;
        for (const float v : {sample.x(), sample.y()}) {
            if (std::isnan(v))
                return damaged({RowDamage::Missing, Value::SamplePosition, column});
            if (!(std::fabs(v) <= Trace::maxSamplePosition))
                return damaged(RowDamage::outOfRange(Value::SamplePosition, column, v,
                                                     -Trace::maxSamplePosition,
                                                     Trace::maxSamplePosition, RealValue::MMS));
        }
        return damaged(RowDamage::outOfRange(Value::SampleAngle, column, sample.angle(),
                                             -Trace::maxSampleAngle, Trace::maxSampleAngle));
    }
    return true;
}

// The range sets a trace's entry to the end of its samples at the moment the aim enters the
// target: never after the trace's end, nor before the trace opened, which a trace cut before
// its first shot no longer tells, but which is never before its practice started.
bool SessionContentReader::checkEntry(const TraceRow &row)
{
    if (row.timerEnter == -1)
        return true;
    // As Trace keeps its end: the duration in 32 bits, truncated.
    const qint64 end = row.timer + int(row.samples.size()) * 1000 / m_documentRate;
    const qint64 earliest = std::min(m_practiceStart, row.timer);
    if (row.timerEnter >= earliest && row.timerEnter <= end)
        return true;
    return damaged(RowDamage::outOfRange(Value::TraceEntry, QStringLiteral("traces.timer_enter"),
                                         row.timerEnter, earliest, end));
}

// The shots in the order of their times, which on one trace is the order of their places.
bool SessionContentReader::checkSeries(const TraceRow &row)
{
    QVector<const ShotRow *> shots;
    shots.reserve(row.shots.size());
    for (const ShotRow &shot : row.shots)
        shots.append(&shot);
    std::stable_sort(shots.begin(), shots.end(), [](const ShotRow *a, const ShotRow *b) {
        return a->offset < b->offset;
    });
    for (const ShotRow *shot : qAsConst(shots)) {
        const int series = shot->serieIndex;
        if (series != std::max(m_lastSeries, 0) && series != m_lastSeries + 1) {
            RowDamage damage(RowDamage::OutOfOrder, Value::ShotSeries,
                             QStringLiteral("shots.serie_index"), series, m_lastSeries + 1);
            damage.low = m_lastSeries;
            return damaged(damage);
        }
        m_lastSeries = series;
    }
    return true;
}

bool SessionContentReader::readShots(TraceRow &row)
{
    row.shots.clear();
    if (!m_shotRows || !m_shotRows->isValid())
        m_shotRows = std::make_unique<SqliteRowReader>(database(), selectShots);
    SqliteRowReader &rows = *m_shotRows;
    rows.reset();
    if (!rows.bind(0, row.id)) {
        m_locked = rows.locked();
        return false;
    }
    const bool document = m_documentRate > 0;
    while (rows.next()) {
        ShotRow shot;
        qint64 offset = 0;
        qint64 serieIndex = 0;
        qint64 missed = 0;
        RowDamage damage;
        if (document && !RowDamage::checkRow(QStringLiteral("shots"), rows, damage,
                                             {"trace_offset", double(row.samples.size() - 1)}))
            return damaged(damage);
        if (!readRowId(rows, 0, shot.id))
            return damaged(RowDamage::outOfRange(Value::RecordNumber, QStringLiteral("shots.shot_id"),
                                                 rows.value(0), 1, maxRowId));
        // The shot names one of the trace's samples, and a series index that the records take:
        // a jump opens the series between, which stay empty, as when it was recorded.
        if (!readInteger(rows, 2, offset) || offset < 0 || offset >= row.samples.size())
            return damaged(RowDamage::outOfRange(Value::ShotPlace,
                                                 QStringLiteral("shots.trace_offset"),
                                                 rows.value(2), 0, row.samples.size() - 1));
        if (!readInteger(rows, 4, serieIndex) || serieIndex < 0 || serieIndex > 0xFFFF)
            return damaged(RowDamage::outOfRange(Value::ShotSeries,
                                                 QStringLiteral("shots.serie_index"),
                                                 rows.value(4), 0, 0xFFFF));
        if (!readInteger(rows, 5, missed))
            return damaged({RowDamage::Unreadable, Value::ShotMissed, QStringLiteral("shots.missed")});
        // The program writes the time that the shot's place on its trace gives (see Shot): a
        // shot of another time was recorded on another trace.
        if (document && rows.toLongLong(1) != row.timer + int(offset) * 1000 / m_documentRate)
            return damaged({RowDamage::NotItsTrace, Value::ShotTime, QStringLiteral("shots.timer"),
                            rows.value(1)});
        bool ok = false;
        RowDamage::Kind failure = RowDamage::None;
        const QByteArray values = rows.value(6).toByteArray();
        row.bytes += values.size();
        shot.values = readValues(values, m_budget, ok, failure);
        if (!ok)
            return damaged({failure, Value::ShotData, QStringLiteral("shots.properties")});
        shot.offset = int(offset);
        shot.serieIndex = int(serieIndex);
        shot.missed = missed != 0;
        shot.phase = rows.toDouble(3);
        row.shots.append(shot);
    }
    m_locked = rows.locked();
    if (rows.failed())
        return false;
    return !document || checkSeries(row);
}
