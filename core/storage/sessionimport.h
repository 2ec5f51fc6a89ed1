#pragma once

#include "storage/sessioncontentreader.h"
#include "storage/storagecodecs.h"

#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QString>

#include <memory>

class Session;
class Storage;
class Trace;

// The import of one session of a session document, cut into slices of bounded work so that the
// job that runs it leaves the event loop free between two: the checks of the document's rows,
// the comparison with the stored session of the same uuid, and the traces to be written, each
// read one at a time. Its memory does not grow with the session: only the trace in hand is held.
// It reads; the storage writes.
class SessionImport
{
    Q_DECLARE_TR_FUNCTIONS(SessionImport)

public:
    using TraceRow = SessionContentReader::TraceRow;

    enum class Failure {
        None,
        Damaged,
        UnknownTarget,
        TooManyTraces,
        TooManyShots,
        TooManySamples,
        RepeatedShot
    };
    // How the document's session stands to the stored session of the same uuid.
    enum class Relation {
        Undecided,
        // The same practice in the same state.
        Same,
        // The same practice, further on: the stored traces, samples and shots are the document's
        // first ones, and it holds more.
        Later,
        // Anything else: another practice, an earlier state, or the same state with other
        // details.
        Different
    };

    // Work a slice may do, in units of about one sample read or written; a trace costs its
    // samples, and each row beside them costs more. A slice ends after the trace that spends
    // its last unit, so it may do up to one longest trace (Trace::maxSamples) more: as much as
    // that again keeps the slice within some tens of milliseconds.
    static constexpr int workPerSlice = 65536;

    // `theirs` is a session listed by the storage of the document.
    SessionImport(Storage *document, Session *theirs);
    ~SessionImport();
    SessionImport(const SessionImport &) = delete;
    SessionImport &operator=(const SessionImport &) = delete;

    Session *theirs() const { return m_theirs.data(); }
    Failure failure() const { return m_failure; }
    // The uuid of a target that the program does not know.
    QString unknownTarget() const { return m_unknownTarget; }
    // For a damaged session: which value of the document is wrong, in the user's language (a
    // clause such as "the place of a shot in its aiming trace is 2,000,000,000, outside the range
    // allowed (0 to 239)"); empty when nothing more is known.
    QString detail() const;
    static QString describe(const RowDamage &damage);
    // Names the table and column of the damage in the technical log (category "st").
    static void logRefusal(const RowDamage &damage);
    // A value as the user knows it ("the caliber of a practice").
    static QString valueName(StoredColumns::Value what);

    // Checks the document's session as loading checks it, and beyond: a practice that this
    // program could not have recorded (more traces, shots or samples than it records in one, a
    // shot recorded twice, a phase out of its range, a sample that is no finite number, a shot
    // count that its traces do not hold) fails. Before any of its traces is read, the lengths of
    // its blobs must be those this program writes: a longer blob is never read. Each call spends
    // up to `work`; false on a failure, checked() once every row passed.
    bool check(int &work);
    bool checked() const { return m_checked; }

    // Compares the checked session with the stored one of the same uuid, `mine`, as the program
    // holds it: in memory when it is loaded (a range may be recording it), else as stored in
    // `store`. Each call spends up to `work`; false when the document's rows fail, relation()
    // once it is known.
    bool startComparison(Storage *store, Session *mine);
    bool compare(int &work);
    Relation relation() const { return m_relation; }
    // The last call of compare() was refused by another program's lock on the store: nothing of
    // it was taken, and the next call takes it up again.
    bool waitsForStore() const { return m_storeLocked; }
    // The stored session went while the comparison was under way: there is nothing to compare
    // with, and the comparison decides nothing.
    bool storedGone() const { return !m_mine || !m_store; }

    // The document's traces as the training database stores them (the shots' times and series
    // as the records give them), one at a time, from the first. Each call spends its trace's
    // work; false when the rows fail.
    bool startCopy();
    // What starting the copy or the comparison spent: a pass through the session's rows.
    int startWork() const;
    bool copied() const { return m_theirRows && m_theirRows->atEnd(); }
    // The document session's traces, once its copy or comparison started.
    int traceCount() const { return m_theirTraces; }
    bool nextTrace(TraceRow &row, int &work);
    // Of the traces given so far: the shots and the session's result as its statistics count it.
    int shotCount() const { return m_shotCount; }
    int result() const { return m_result; }

    // Gives up what is open on the two connections until the next call.
    void release();

private:
    bool fail(Failure failure, const RowDamage &damage = RowDamage());
    bool checkHeader();
    bool checkBlobLengths(qint64 sessionValuesBytes);
    bool readTheirs(TraceRow &row, int &work);
    void countMine();
    void counted();
    bool readMine(TraceRow &row);
    void compareTraces(const TraceRow &mine, const TraceRow &theirs, bool last);
    void decide();
    void addScores(const TraceRow &row);

    QPointer<Storage> m_document;
    QPointer<Session> m_theirs;
    Failure m_failure = Failure::None;
    RowDamage m_damage;
    QString m_unknownTarget;
    ValuesBudget m_theirBudget;
    std::unique_ptr<SessionContentReader> m_theirRows;
    int m_theirTraces = 0;
    int m_theirShots = 0;
    qint64 m_theirSamples = 0;
    int m_theirSeries = 0;
    qint64 m_sessionValuesBytes = 0;
    bool m_checked = false;
    // The check has listed the document's traces (m_theirRows->start()).
    bool m_theirRowsListed = false;

    QPointer<Session> m_mine;
    QPointer<Storage> m_store;
    bool m_myCounted = false;
    bool m_storeLocked = false;
    ValuesBudget m_myBudget;
    std::unique_ptr<SessionContentReader> m_myRows;
    QList<QPointer<Trace>> m_myLoadedTraces;
    int m_myTraces = 0;
    int m_myRead = 0;
    int m_mySeries = 0;
    Relation m_relation = Relation::Undecided;
    bool m_grown = false;
    bool m_sameDetail = true;

    int m_shotCount = 0;
    int m_result = 0;
    std::unique_ptr<Trace> m_scoreTrace;
};
