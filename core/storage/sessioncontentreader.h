#pragma once

#include "records/trace.h"
#include "storage/storedcolumns.h"

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVector>

#include <memory>

class SqliteRowReader;
struct ValuesBudget;

// The traces of one stored session, each with its shots, read one trace at a time in the order
// that loading gives them (by their start) and checked as loading checks them: for loading, and
// for work that goes through a large session in slices, holding only the trace in hand. The
// reads until release() (the counts and the list of traces too) share one read transaction, when
// none is open on the connection (a read outside one takes SQLite's file lock and lets it go again
// each time, and another program's lock may come in between); release() also gives the
// statements up, so that nothing stays open on the connection until the next read. Nothing may
// be written on the connection before release().
class SessionContentReader
{
public:
    struct ShotRow
    {
        qint64 id = 0;
        // Not read: a shot's time follows from its trace and offset (see Shot), which whoever
        // needs it works out.
        qint64 timer = 0;
        int offset = 0;
        double phase = 0.0;
        int serieIndex = 0;
        bool missed = false;
        QHash<QString, QVariant> values;
    };
    struct TraceRow
    {
        qint64 id = 0;
        qint64 timer = 0;
        qint64 timerEnter = -1;
        QVector<Trace::Sample> samples;
        QHash<QString, QVariant> values;
        QVector<ShotRow> shots;
        // The bytes of the blobs read for the trace and its shots.
        int bytes = 0;
    };

    // Reads on the connection of that name. The budget bounds the values blobs of the whole
    // session together; it must outlive the reader.
    SessionContentReader(const QString &connectionName, qint64 sessionId, ValuesBudget *budget);
    ~SessionContentReader();
    SessionContentReader(const SessionContentReader &) = delete;
    SessionContentReader &operator=(const SessionContentReader &) = delete;

    // Reads the rows as those of a session document, at the session's sample rate: every column
    // checked against what the program writes there (StoredColumns), every sample within the
    // sensor's reach, every shot at its place on its trace, each trace's entry within its aiming
    // (the practice starting at `practiceStart`) and the shots' series numbered as the range
    // numbers them. Before the first read.
    void checkAsDocument(int sampleRate, qint64 practiceStart)
    {
        m_documentRate = sampleRate;
        m_practiceStart = practiceStart;
    }

    // How many traces and shots the session holds, counted up to one beyond the bounds: the
    // counting stops there, whatever the rows hold. False when the rows cannot be read.
    bool countUpTo(int traceBound, int shotBound, int &traces, int &shots);
    // Lists the traces in their order; false when that fails.
    bool start();
    int traceCount() const { return int(m_traceIds.size()); }
    // Traces read so far.
    int tracesRead() const { return m_next; }
    bool atEnd() const { return m_next >= m_traceIds.size(); }
    // The next trace with its shots; false when it cannot be read or fails the checks, and
    // then for every later call. A read that another program's lock refused (locked()) is no
    // such failure: the same trace is read at the next call.
    bool next(TraceRow &row);
    // The last call failed for another program's lock on the file, and read nothing.
    bool locked() const { return m_locked; }
    // What the check that failed found, once next() failed.
    const RowDamage &damage() const { return m_damage; }
    // Gives the prepared statements up; the next read prepares them again.
    void release();

private:
    void holdReads();
    bool readTrace(qint64 id, TraceRow &row);
    bool readShots(TraceRow &row);
    bool checkSamples(const QVector<Trace::Sample> &samples);
    bool checkEntry(const TraceRow &row);
    bool checkSeries(const TraceRow &row);
    bool damaged(const RowDamage &damage);
    QSqlDatabase database() const;

    QString m_connectionName;
    qint64 m_sessionId = 0;
    ValuesBudget *m_budget = nullptr;
    QVector<qint64> m_traceIds;
    int m_next = 0;
    int m_documentRate = 0;
    qint64 m_practiceStart = 0;
    // The series of the last shot read, in the order of the shots' times; -1 before the first.
    int m_lastSeries = -1;
    bool m_failed = false;
    bool m_locked = false;
    bool m_inTransaction = false;
    RowDamage m_damage;
    std::unique_ptr<SqliteRowReader> m_traceRow;
    std::unique_ptr<SqliteRowReader> m_shotRows;
};
