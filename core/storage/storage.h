#pragma once

#include "models/qqmlobjectlistmodel.h"
#include "models/qqmlobjectlistproxymodel.h"
#include "property.h"
#include "storage/sessioncontentreader.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>
#include <QTimer>
#include <QUrl>
#include <QVariant>

#include <functional>
#include <memory>

class IntegrityCheck;
class QQmlVariantListModel;
class QSqlDatabase;
class QSqlError;
class QSqlQuery;
class Session;
class SessionImport;
class Shooter;
class SqliteRowReader;
class StorageJob;
class TargetDescriptor;
struct ValuesBudget;

// The training store: one SQLite connection to a training database and the in-memory lists of
// the shooters and sessions stored in it. Opening loads every shooter and the header of every
// session; a session's traces and shots are loaded when somebody needs them (sessionFetchMore).
// Writing, check marks, deletion and the timer-driven jobs (deleting the ticked records,
// exporting sessions to a session document, importing documents) follow in storage_write.cpp,
// storage_checks.cpp, storage_delete.cpp and storage_jobs.cpp; a job's own state and steps are a
// StorageJob's. Everything runs on the GUI thread.
class Storage : public QObject
{
    Q_OBJECT
    // The job writes through the store's own writers and tells through its signals.
    friend class StorageJob;

public:
    enum State : int {
        closed = 0,
        opened = 1,
        errorFileNotFound = 2,
        errorDatabaseFailure = 3,
        errorUnsupportedFormatVersion = 4
    };
    Q_ENUM(State)

    // Where an export or import stands; the deletion job stays at JobStart.
    enum JobStage : int {
        JobStart = 0,
        JobImportDequeue = 1,
        JobImportUpdateUi = 2,
        JobImportCopyToTemp = 3,
        JobImportOpenSecondaryStorage = 4,
        JobImportCopySession = 5,
        JobImportCleanup = 6,
        JobExportUpdateUi = 7,
        JobExportCreateTemp = 8,
        JobExportCopySession = 9,
        JobExportCopyFromTemp = 10,
        JobExportCleanup = 11
    };
    Q_ENUM(JobStage)

private:
    VK_ENUM_PROPERTY(Storage::State, state, closed)
    // Every stored session of the open store is in the session list.
    VK_READONLY_PROPERTY(bool, sessionsListed, false)
    VK_CONSTANT_PROPERTY(QQmlObjectListModelBase *, shooters, nullptr)
    VK_CONSTANT_PROPERTY(QQmlObjectListProxyModelBase *, sortedShooters, nullptr)
    VK_CONSTANT_PROPERTY(QQmlObjectListModelBase *, sessions, nullptr)
    Q_PROPERTY(QQmlVariantListModel *enumStorageState READ enumStorageState CONSTANT)
    // The job: one kind at a time, one step per tick of a single-shot timer, with the event loop
    // between two steps. What the job shows is set by the store and its job (StorageJob) alone:
    // to everyone else, QML too, it is read-only.
    VK_CONSTANT_PROPERTY(QString, exportFileExtension, QStringLiteral("velko-tarno"))
    VK_OWNED_PROPERTY(bool, jobInProgress, false)
    VK_OWNED_PROPERTY(bool, jobDeletionInProgress, false)
    VK_OWNED_PROPERTY(bool, jobImportInProgress, false)
    VK_OWNED_PROPERTY(bool, jobExportInProgress, false)
    VK_OWNED_PROPERTY(int, jobErrors, 0)
    VK_OWNED_PROPERTY(bool, jobErrorsUnsupportedFormatVersion, false)
    VK_OWNED_PROPERTY(QString, jobPath)
    VK_OWNED_PROPERTY(QUrl, jobUrl)
    VK_OWNED_PROPERTY(double, jobProgress, 0.0)
    VK_OWNED_OBJECT_PROPERTY(QTemporaryFile, jobTempFile)
    VK_OWNED_OBJECT_PROPERTY(Storage, jobStorage)
    VK_CONSTANT_PROPERTY(QQmlObjectListModelBase *, jobSessions, nullptr)
    VK_CONSTANT_PROPERTY(QQmlObjectListModelBase *, jobShooters, nullptr)
    VK_OWNED_PROPERTY(int, jobTotal, 0)
    VK_OWNED_PROPERTY(int, jobDone, 0)
    VK_OWNED_ENUM_PROPERTY(Storage::JobStage, jobStage, JobStart)
    // Recounted when read after a change; countsChanged follows once per pass of the event loop.
    Q_PROPERTY(int checkableSessionCount READ checkableSessionCount NOTIFY countsChanged)
    Q_PROPERTY(int checkedSessionCount READ checkedSessionCount NOTIFY countsChanged)
    Q_PROPERTY(int checkedShooterCount READ checkedShooterCount NOTIFY countsChanged)
    Q_PROPERTY(Qt::CheckState sessionsCheckState READ sessionsCheckState NOTIFY countsChanged)

public:
    // The schema version this program reads and writes.
    static constexpr int schemaVersion = 4;
    // Times in milliseconds since the epoch that a stored row may hold (up to the end of the
    // year 9999); anything else is damage.
    static constexpr qint64 maxStoredTimer = Q_INT64_C(253402300799999);

    explicit Storage(QObject *parent = nullptr);
    ~Storage() override;

    // Typed access to the two lists.
    QQmlObjectListModel<Shooter> *shooterList() const { return m_shooterList; }
    QQmlObjectListModel<Session> *sessionList() const { return m_sessionList; }

    // How opening lists the stored sessions: before it returns, or from the event loop a slice
    // per pass, so that a large store keeps the program drawing and answering meanwhile
    // (sessionsListed tells when all are there). Whatever needs all of them (a write, a reload,
    // a job) lists the rest at once first; the catalogue shows the sessions as they come, and
    // its check marks hold for the sessions listed after them too.
    enum class SessionListing { AtOnce, InSlices };
    // At most so many rows per slice, and no more than the rows that the slices before listed
    // in listingSliceMilliseconds: the window draws and answers between two slices, also on a
    // slow or busy machine.
    static constexpr int sessionsPerListingSlice = 1000;
    static constexpr int listingSliceMilliseconds = 10;

    // The user's main store: "storage.dat" in the application's local data folder, registered
    // as "velko".
    static QString mainStoreFileName();
    static QString mainStoreConnectionName();
    // Creates the data folder when missing and opens the main store there.
    bool openMainStore(SessionListing listing = SessionListing::AtOnce);

    // Opens (or creates) the file, brings its schema to the current version and loads the
    // shooters and sessions (the sessions afterwards when listed in slices); true when the state
    // is `opened`. SQLite's quick check of the file
    // runs meanwhile on a thread of its own; the first write waits for its answer, and a damaged
    // file is first copied aside as it is and reported through `error`.
    bool createConnection(const QString &fileName, const QString &connectionName,
                          SessionListing listing = SessionListing::AtOnce);
    // createConnection for a file from outside (a session document to import): a file whose
    // schema is not, statement for statement, the one this program writes for its version is
    // refused (state errorDatabaseFailure), so that nothing of the file's own ever runs; and a
    // session whose free values cannot be read fails its fetch.
    bool openDocument(const QString &fileName, const QString &connectionName,
                      SessionListing listing = SessionListing::AtOnce);
    void closeConnection();
    // Closes and forgets the connection; the state stays.
    void _closeConnection();
    QString connectionName() const { return m_connectionName; }

    bool initSchema();
    // Merge the database's rows into the lists; false on a failed query.
    bool initShooters();
    bool initSessions();
    // Lists the stored sessions that a sliced listing has not listed yet; nothing when there
    // are none. False when reading them failed (the store is then closed, as a failed open), or
    // when another process's lock refuses them still (the listing then stays under way).
    bool listSessionsNow();
    // A sliced listing is under way.
    bool listingSessions() const { return m_listingRows != nullptr; }
    // While held, a sliced listing lists nothing from the event loop (the program's window is
    // still being mapped and drawn for the first time, say); whatever needs every session still
    // lists them at once.
    void setSessionListingHeld(bool held);
    // Lists the session stored under that row id, as initSessions would list a new row; false
    // on a failed query or when there is no such row.
    bool initSession(qint64 sessionId);
    // Reads the listed session's row again into it (its traces and shots are dropped, to be
    // fetched again); false when the row cannot be read.
    bool refreshSession(Session *session);
    // Loads the traces and shots of a stored session, and its free values when they were not
    // read yet; false on any failure, which leaves the session as it was before (still to be
    // fetched, no traces).
    bool sessionFetchMore(Session *session);
    // Reads the free values of a stored session into it (none when they cannot be read); false
    // when they could not be read. With a budget, their size is taken from it.
    bool loadSessionValues(Session *session, ValuesBudget *budget = nullptr);
    // The shooter of that name, ignoring case; with create, a new one is stored and listed. A
    // document's shooters are listed as its sessions name them: there it is looked up in the file.
    Shooter *getShooter(const QString &name, bool create);

    // Writes the session with its new and changed traces and shots in one transaction; a
    // session of another storage is copied as new rows. True when committed. A session of this
    // storage that fails is reported through `error` (once for the same reason) and kept among
    // the unsaved sessions until a write of it succeeds.
    bool writeSession(Session &session);
    // False, reported through `error`, when the shooter could not be stored.
    bool writeShooter(Shooter *shooter);
    // Why the last write or deletion (or open) failed, in the user's language (StorageFailure):
    // the reason noted, or a general one where none was noted.
    QString writeFailure() const;
    // Whether a reason was noted for the last failure; the open's error tells it only then.
    bool writeFailureNoted() const { return !m_writeFailure.isEmpty(); }
    // The sessions of this storage whose last write failed, in the order they failed.
    QList<Session *> unsavedSessions() const;
    // Writes the unsaved sessions again; true when none is left.
    bool writeUnsavedSessions();
    // The unsaved sessions were refused for another program's lock on the file: the store writes
    // them again by itself every so often until they are written or refused for another reason.
    bool unsavedForALock() const { return m_unsavedRetry.isActive(); }
    // The export job's steps run back to back into the document at `path` (a job in progress is
    // cancelled first); true when the document is complete.
    bool exportSessionsNow(const QList<Session *> &sessions, const QString &path);

    // What the import made of one document. A session of the document whose uuid is stored
    // already is compared with the stored one: a later state of the same practice (the stored
    // traces and shots are the document's first ones; same shooter, target and start time)
    // completes it, the same state is already there, and anything else leaves the stored session
    // as it is.
    struct DocumentReport
    {
        QString path;
        int added = 0;
        int completed = 0;
        int present = 0;
        int conflicts = 0;
        // Later states of sessions that a range has open (or that wait to be written): not
        // taken in.
        int inUse = 0;
        // Why the document as a whole was not taken in, as the user is told (the name as %1);
        // empty when it was.
        QString failure;
        // The training database refused to store it: it may take it later.
        bool storeRefused = false;
        // The import ended before it was through with the document (a cancel, or a job of the
        // user's first): the counts tell what it did so far.
        bool unfinished = false;
        // A session of the document that was not taken in because of what it holds (damage, a
        // target that the program does not know, more than the program records): named as the
        // messages name a session, and why, as a clause.
        struct Refusal
        {
            QString date;
            QString target;
            QString reason;
        };
        // Each checked and taken on its own: the others came in beside these. The first ones
        // are named; a document may hold far more than a message can show.
        static constexpr int refusalsNamed = 10;
        QList<Refusal> refused;
        int refusedCount = 0;
        // How the document is damaged where no session of it is (a row that belongs to none), as
        // a clause; the sessions came in all the same. Empty when it is not.
        QString outsideDamage;
        // Everything the document holds is in the training database now.
        bool complete() const
        {
            return failure.isEmpty() && conflicts == 0 && inUse == 0 && !unfinished &&
                   refusedCount == 0 && outsideDamage.isEmpty();
        }
    };
    // The lines that tell the user what became of a document, naming it by `fileName` (set
    // apart with the quotes of the user's language).
    static QStringList reportLines(const DocumentReport &report, const QString &fileName);
    // Whether an import tells the event log (info, warning, error) what became of each document
    // and session, or leaves that to its caller, who has the reports.
    enum class ImportLog { Told, Quiet };
    // The import job's steps run back to back over the documents (no job may be in progress):
    // the messages of the sessions go to the log as in a job, unless `log` is Quiet; the summary
    // is the caller's.
    QList<DocumentReport> importDocumentsNow(const QStringList &paths,
                                             ImportLog log = ImportLog::Told);
    // The import job's steps over the documents from the event loop, a tick at a time as the
    // user's imports run, as a job of the program's own: the job properties do not show it and
    // no summary is given; `finished` gets the report of each document taken up when it ends
    // (while `receiver` lives). A job that the user starts meanwhile, or jobCancel, ends it
    // first. False, and nothing started, while a job is in progress.
    using ImportFinished = std::function<void(const QList<DocumentReport> &reports)>;
    bool importDocuments(const QStringList &paths, ImportLog log, QObject *receiver,
                         const ImportFinished &finished);
    // Whether a write would be taken now: the connection takes a write lock at once (no waiting
    // for another process) and gives it back; the reason of a refusal is writeFailure().
    bool acceptsWrites();
    // How long a write, a read and the check of the file as it opens wait for another process's
    // lock on the file, in milliseconds. When negative (the program's own), the open and the
    // check wait as SQLite's driver does, and once open a statement waits no longer than a frame
    // of the window: a read is tried again meanwhile (readPatiently).
    void setBusyTimeout(int milliseconds);
    // A file that the program builds from nothing and puts in place only once it is complete (an
    // exported document): its connection keeps the rollback journal in memory and leaves the
    // flushes to the disk to whoever puts the file in place, once; the file is not checked as it
    // opens. Set before the connection is opened.
    void setScratchFile(bool scratch) { m_scratch = scratch; }
    int busyTimeout() const { return m_busyTimeout; }
    // Runs `read` (false when it failed) and, while another process's lock is what refused it,
    // runs it again, the event loop turning between two tries (the window draws; input waits),
    // until the patience of a read is spent: false then. A read asked for while one waits so is
    // tried once. `read` starts afresh each time.
    bool readPatiently(const std::function<bool()> &read);
    // Between two tries of a read refused by another process's lock, in milliseconds: at least
    // lockRetryMs, and up to as much again at random (lockRetryDelay), so that the tries do not
    // keep in step with another program that takes its lock at a steady pace, and miss every gap.
    static constexpr int lockRetryMs = 20;
    static int lockRetryDelay();
    // Whether the last readPatiently gave up for another process's lock (its patience spent, or
    // asked for while another read waited): the read's failure is no answer of the file's.
    bool readRefusedForALock() const { return m_readRefusedForALock; }
    // Whether the last write or deletion failed for another process's lock.
    bool failedForALock() const;
    Q_INVOKABLE static QString escapedNameString(QString str);
    Q_INVOKABLE static QString escapedCommentsString(QString str);

    // Database only: purges the session stored under that uuid.
    bool deleteSession(const QString &uuid);
    // The shooter with every session stored for it; both lists are reloaded.
    bool deleteShooter(Shooter *shooter);

    QQmlVariantListModel *enumStorageState() const;

    int checkableSessionCount() const;
    int checkedSessionCount() const;
    int checkedShooterCount() const;
    Qt::CheckState sessionsCheckState() const;
    // The checkable sessions that are ticked, in list order (no recount).
    QList<Session *> checkedSessions() const;
    // The shooters whose check state is not Unchecked, in list order.
    QList<Shooter *> checkedShooters() const;
    // Asks for one deferred countsChanged; the counts are recomputed when next read.
    void _updateCounts();
    void _checkRecalcCounts() const;

    // The session a holder (a range) records or shows, or none: deleting a held session, or a
    // shooter of one, is refused while it is held.
    void holdSession(QObject *holder, Session *session);
    bool isSessionHeld(const Session *session) const;
    bool isShooterHeld(const Shooter *shooter) const;

    // How the messages name a session for the user: its date and time in the short form of the
    // program's language (the default locale, not the system's), and the name of its target.
    static QString sessionDateText(const Session &session);
    static QString sessionTargetText(const Session &session);

    // The name proposed for a session document of these sessions, with "." and the extension:
    // the shooter, the day (or the first and the last day, as yyyy-MM-dd) and the target they
    // share, in the program's language; sessions of several shooters are counted instead of
    // named, and a target that is not shared is left out. Safe as a file name on the common
    // systems (see safeFileName).
    static QString documentFileName(const QList<Session *> &sessions, const QString &extension);
    // The name proposed for an export of the checked sessions.
    Q_INVOKABLE QString exportFileName();
    // Text made safe as a file name: path separators, characters that some file system refuses
    // and control characters become blanks, runs of blanks one, no dot or blank at either end,
    // and at most 150 characters.
    static QString safeFileName(QString text);

    // Starting a job; false (and nothing started) while another kind of job runs.
    bool deleteSessions(QList<Session *> sessions, QList<Shooter *> shooters);
    bool exportSessions(QList<Session *> sessions, const QUrl &url);
    // For tests: while held, a job that shows its document (an export, an import) waits after
    // the step that showed it, and goes on when let go.
    void setJobHeld(bool held);
    // The program quits: the job in progress takes no further step, and what an import has not
    // committed is given up, never flushed to the disk.
    void haltJob();
    // One tick of the job timer. Public so that a benchmark can run the steps back to back.
    void _jobTimer();
    // Runs the current export or import stage once; true when the job goes on.
    bool _jobDoStage();
    void _jobUpdateProgress();
    QQmlObjectListModel<Session> *jobSessionList() const;
    QQmlObjectListModel<Shooter> *jobShooterList() const;

    // Statements executed on this storage's connection, by their first keyword ("INSERT",
    // "PRAGMA", ...), or all of them for an empty keyword. For tests and benchmarks.
    int statementCount(const QString &keyword = QString()) const;
    void resetStatementCounts() { m_statementCounts.clear(); }
    // The longest that a statement on this storage's connection was let wait for another
    // program's lock since the last reset, in milliseconds; -1 while none met a lock. For tests.
    int longestLockWait() const { return m_longestLockWait; }
    void resetLongestLockWait() { m_longestLockWait = -1; }

    // Waits for the quick check of the file opened last and acts on its answer; nothing when
    // it has answered already. Every write waits here first. False, at once, while another
    // program's lock holds the check up (a write would wait for the same lock).
    bool awaitIntegrityCheck();
    // Whether the quick check of the file opened last has answered (and been acted on).
    bool integrityCheckAnswered() const { return !m_integrityCheck; }
    // Where a damaged file was copied (by this open or, for the same content, an earlier one);
    // empty when none was.
    QString damagedCopyPath() const { return m_damagedCopyPath; }

public Q_SLOTS:
    Shooter *addShooter(QString name);
    bool shooterExists(QString name);

    void setChecked(bool checked = true);
    void checkShooter(Shooter *shooter, bool checked = true);
    void toggleCheckState();
    void toggleShooterCheckState(Shooter *shooter);

    // Removes the session from the list once its rows are gone (at once when it was never
    // stored).
    bool deleteSession(Session *session);
    void deleteAll();

    bool vacuum();

    // Queues one session document for import.
    bool importFile(QUrl url);
    // The end of every job, normal or cancelled: the summary, then everything back to rest.
    void jobCancel();

Q_SIGNALS:
    void countsChanged();
    // Reports for the event log.
    void info(QString message);
    void warning(QString message);
    void error(QString message);
    // The summary of a job that had errors, for a popup.
    void confirm(QString message);
    // A session joined the unsaved ones or left them (was written, or is gone).
    void unsavedSessionsChanged();

private:
    QSqlDatabase database() const;
    // Prepares the statement when it is not yet, binds the values in order and executes it.
    bool run(QSqlQuery &query, const QString &text, const QVariantList &values = {});
    // Executes a statement that has no values.
    bool runPlain(QSqlQuery &query, const QString &text);
    void countStatement(const QString &text);
    // Before a write: the answer of the quick check, and a connection that SQLite opened
    // read-only (the file could not be written then) opened again, in case it can be now. False
    // (the reason noted) when the write cannot be tried now.
    bool prepareWrite();
    // A reason of the storage's own, in the user's language.
    void noteWriteFailure(const QString &reason);
    // SQLite's failure: its reason in the user's language, and SQLite's words for the log.
    void noteWriteFailure(const QSqlError &error);
    // The last failure was for want of room (a full disk).
    bool failedForRoom() const;
    // writeFailure, for the event log; SQLite's own words, where it gave any, go to the program's
    // log (category "st") as it is told.
    QString writeFailureReport() const;
    bool writeShooterRow(Shooter *shooter);
    // Keeps the session among the unsaved ones; the error is emitted unless it was for the same
    // reason already.
    void reportUnsaved(Session &session, bool alreadyReported = false);
    void forgetUnsaved(const Session *session);
    // Runs the work in one transaction: committed when the work succeeds, rolled back when it or
    // the commit fails. False when it did not commit.
    bool runTransaction(const std::function<bool(QSqlDatabase &)> &work);
    // Statements without values, in order, in one transaction.
    bool runPlainTransaction(const QStringList &statements);
    // Writes that the import alone needs until its last step (the traces it stages): a kill or a
    // power cut that loses them leaves the store as it was, so they need no flush to the disk of
    // their own. They share one transaction, the batch, over several steps of the import: the
    // work runs in it, undone alone when it fails. The batch is committed once it holds enough
    // (batchDue), in a step of its own, and before anything else writes (prepareWrite); it is
    // rolled back when the import gives its session up, and when the connection closes (the end
    // of the program). The work adds what it wrote to `bytes`.
    bool runBatched(const std::function<bool(QSqlDatabase &, qint64 &bytes)> &work);
    // The batch is to be committed now: it holds enough, or all that a last step takes in.
    bool batchDue() const;
    // False when the commit failed: the batch is rolled back then, but, with `keepWhenLocked`,
    // for another program's lock, which leaves it open to be committed again later.
    bool commitBatch(bool keepWhenLocked = false);
    void rollBackBatch();
    bool batchOpen() const { return m_batchOpen; }
    // How many batches were given up so far: an import whose batch went (another write could not
    // commit it first) takes its session up again.
    quint64 batchesLost() const { return m_batchesLost; }
    // The row ids (column 0) that a statement with one value selects, in result order.
    bool selectIds(QSqlDatabase &db, const QString &text, const QVariant &value,
                   QList<quint32> &ids);

    bool readSchemaVersion(int &version);

    bool openConnection(const QString &fileName, const QString &connectionName, bool untrusted,
                        SessionListing listing = SessionListing::AtOnce);
    // The sliced listing: started by opening, one slice per pass of the event loop.
    bool startSessionListing();
    // Lists up to `rows` rows (all for 0) in one insertion; false when reading them failed, or
    // when another process's lock refused the first rows within the patience of a read (the
    // listing then stays under way, to be tried again).
    bool listSessionSlice(int rows);
    // One slice of the listing, of as many rows as the pace of the slices before allows.
    bool listPacedSlice();
    // The check mark given during the listing to the shooter's sessions still unlisted: 1
    // checked, 0 unchecked, -1 none given.
    int listingMark(const Shooter *shooter) const;
    void stopSessionListing();
    void sessionListingFailed();
    bool schemaIsOwn();
    // What the rows of one load share: the shooters by their stored ids, the targets by uuid.
    struct SessionRowContext
    {
        QHash<qint64, Shooter *> shooterByPerson;
        QHash<QString, TargetDescriptor *> targetByUuid;
    };
    Session *sessionFromRow(const SqliteRowReader &row, qint64 id, SessionRowContext &context);
    void applySessionRow(Session *session, const SqliteRowReader &row, SessionRowContext &context);
    static TargetDescriptor *storedTarget(const QString &uuid,
                                          QHash<QString, TargetDescriptor *> &found);
    QHash<qint64, Shooter *> shootersByPersonId() const;
    // A document's shooter of a person id, listed when a session first names it, from that row
    // alone: a document may hold any number of rows that none of its sessions names. Null when
    // the document has no such row, or, with `unreadable` set, when its row cannot be read.
    Shooter *documentShooter(qint64 personId, bool &unreadable);
    // A document's shooter of that (escaped) name, ignoring case, through the index of the names
    // in upper case that the program writes; null when there is none.
    Shooter *documentShooterNamed(const QString &name);

    void startIntegrityCheck(const QString &fileName);
    // What Qt's SQLite driver gives a connection when it is not told otherwise: how long the
    // program waits for another process's lock in all, the open at once, a read in tries.
    static constexpr int driverBusyTimeoutMs = 5000;
    // A batch is due once its works wrote so many bytes or changed so many rows: SQLite keeps
    // what a transaction changed in its cache of 2 MB until the commit, and a fuller cache would
    // spill to the file (a flush to the disk, and a lock that keeps other programs from reading).
    static constexpr qint64 batchBytes = 1 << 20;
    static constexpr qint64 batchRows = 1000;
    int effectiveBusyTimeout() const;
    // How long one statement waits for another process's lock once the store is open.
    int lockWaitOfOneTry() const;
    // SQLite's busy handler of the connection: waits up to m_lockWaitMs and notes the lock.
    static int waitForLock(void *storage, int tries);
    // The connection's wait for another process's lock from now on, in milliseconds.
    void setLockWait(int milliseconds);
    // While it lives, the connection waits for another process's lock that long.
    class LockWaitScope
    {
    public:
        LockWaitScope(Storage &store, int milliseconds)
            : m_store(store)
            , m_before(store.m_lockWaitMs)
        {
            store.setLockWait(milliseconds);
        }
        ~LockWaitScope() { m_store.setLockWait(m_before); }
        LockWaitScope(const LockWaitScope &) = delete;
        LockWaitScope &operator=(const LockWaitScope &) = delete;

    private:
        Storage &m_store;
        const int m_before;
    };
    // Acts on the answer of the finished check; then it is gone.
    // A damaged file is copied aside only when it stays open to be written.
    void takeIntegrityAnswer(bool copyDamage = true);
    void stopIntegrityCheck();
    QString copyAside(const QString &fileName);
    // An earlier copy of the damaged file with the same content, or empty.
    QString earlierCopy(const QString &fileName) const;

    bool fetchSessionContent(Session *session, ValuesBudget &budget);
    struct RowWriter;
    bool writeRow(RowWriter &writer, bool insert, QVariantList values, qint64 storageId,
                  qint64 &pendingId);
    bool purgeSession(QSqlDatabase &db, qint64 sessionId);
    // The shots and traces of a session, its row left.
    bool purgeSessionContent(QSqlDatabase &db, qint64 sessionId);
    bool foreignPerson(const Session &session, qint64 &personId, QString &newShooterName);
    bool insertShooterRow(QSqlDatabase &db, const QString &name, qint64 &personId);
    // A shooter of a stored row, listed.
    Shooter *listStoredShooter(const QString &name, qint64 personId);
    // The import writes a session in slices, under a row of its own that is no practice until
    // the last step makes it one (unlistedUuid): its traces, then its values. The first slice
    // writes the row (`stagingId` 0 until then, its id and uuid afterwards); each later one
    // finds it first.
    // They go in the batch (runBatched); with `last`, the rows complete the session, and the
    // batch is due.
    bool stageTraces(const Session &session, qint64 &stagingId, QString &stagingUuid,
                     const QList<SessionContentReader::TraceRow> &rows, bool last);
    // The last step, a few rows whatever the practice holds: the staged row becomes the
    // session, a new one (its shooter stored too when new here), or, for `replacing`, the stored
    // session of that row id, whose row is then no practice and goes as a leftover with its
    // content. All `stagedTraces` must be there. `sessionId` is the practice's row id.
    bool commitImportedSession(Session &session, qint64 stagingId, const QString &stagingUuid,
                               qint64 replacing, int stagedTraces, int shotCount, int result,
                               qint64 &sessionId);
    // A uuid for a session row that is no practice: the import's, while it writes a session or
    // once it replaced one. In square brackets where a practice has braces, 38 characters as the
    // schema wants: the listing leaves such rows out, and what is left of them (the program
    // stopped, an import cancelled or failed, a replaced state) is removed (StorageJob).
    static QString unlistedUuid();
    void applyBusyTimeout();
    // Both lists read again; false when that failed (for another process's lock, the reload is
    // then tried again later).
    bool reloadLists();
    // What another process's lock kept from the lists after a write that went through (the new
    // session's row, the completed session's row, everything after a deletion) is read again
    // every so often, until it is there.
    void listLater(qint64 sessionId);
    void refreshLater(Session *session);
    void reloadLater();
    void _retryListing();

    void _updateCountsDelayed();
    void _recalcCounts() const;
    void _listingCountsDue();
    void _addListedToCounts(const QList<Session *> &listed);
    // Tells the shooters what the slices added since they were last told.
    void _applyListedCounts() const;
    void _cleanup();

    QQmlObjectListModel<Shooter> *m_shooterList = nullptr;
    QQmlObjectListProxyModel<Shooter> *m_sortedShooterList = nullptr;
    QQmlObjectListModel<Session> *m_sessionList = nullptr;

    // The job in work, and what it has in hand.
    std::unique_ptr<StorageJob> m_job;

    // The sliced listing under way: its rows, where its sessions go in the list (before any
    // record added meanwhile, as a listing at once would have them) and the timer of its next
    // slice.
    std::unique_ptr<SqliteRowReader> m_listingRows;
    int m_listingInsertAt = 0;
    // How many rows the next slice may list, from the pace of the slices before.
    int m_listingSliceRows = 0;
    // Check marks given during the listing, for the sessions it lists later: for every shooter
    // (-1: none given) and, given after that, by shooter.
    int m_listingMarkAll = -1;
    QHash<const Shooter *, bool> m_listingMarks;
    bool m_listingNow = false;
    bool m_listingHeld = false;
    QTimer m_listingTimer;

    QString m_connectionName;
    int m_busyTimeout = -1;
    // What the connection waits for another process's lock; whether a statement met one since
    // the flag was cleared, and since when the one now met.
    int m_lockWaitMs = driverBusyTimeoutMs;
    bool m_lockMet = false;
    QElapsedTimer m_lockClock;
    // A read waits between two tries: a read asked for meanwhile does not wait in turn.
    bool m_waitingForLock = false;
    bool m_readRefusedForALock = false;
    // Reads are tried once, without waiting for a lock to go (the retries of listLater).
    bool m_readOnce = false;
    // The connection is being opened: a failed read fails the open, whatever refused it.
    bool m_opening = false;
    // What waits to be listed or read again (listLater), and the timer of the next try.
    QList<qint64> m_sessionsToList;
    QList<QPointer<Session>> m_sessionsToRefresh;
    bool m_reloadPending = false;
    QTimer m_listRetry;
    // Whether the sliced listing has read a row, and since when another process's lock refuses
    // its first rows.
    bool m_listingBegun = false;
    QElapsedTimer m_listingRefused;
    // The file is from outside: see openDocument.
    bool m_untrusted = false;
    // A document's shooters listed so far, by person id.
    QHash<qint64, QPointer<Shooter>> m_documentShooters;
    bool m_scratch = false;
    std::unique_ptr<IntegrityCheck> m_integrityCheck;
    // The check answered while the sessions were being listed; acted on when they are.
    bool m_integrityAnswerDeferred = false;
    quint64 m_integrityGeneration = 0;
    QString m_integrityFile;
    QString m_damagedCopyPath;

    mutable int m_checkableSessionCount = 0;
    mutable int m_checkedSessionCount = 0;
    mutable int m_checkedShooterCount = 0;
    mutable Qt::CheckState m_sessionsCheckState = Qt::Unchecked;
    mutable bool m_countsDirty = true;
    bool m_countsUpdatePending = false;
    // Each slice of a listing changes the counts; a recount walks every session, so during a
    // listing they follow every so often rather than after every slice, and a slice adds what
    // it lists to counts that hold rather than have them recounted.
    QTimer m_listingCountsTimer;
    bool m_listingSliceCounted = false;
    bool m_listingRecount = false;
    // The sessions and checked sessions that the slices added to each shooter since the shooters
    // were told: a shooter that notifies its counts has the catalogue evaluate and lay out its row
    // and its heading again, too often after every slice. Told with the listing's notice, or at
    // once when a count is read.
    mutable QHash<Shooter *, QPair<int, int>> m_listedToShooters;
    mutable bool m_listedCountsPending = false;

    // The share of the job's session in hand that is done (StorageJob::setSessionPart).
    double m_jobSessionPart = 0.0;
    // The batch (runBatched): open, what its works wrote, the connection's changes before it,
    // and whether it holds all that a last step takes in.
    bool m_batchOpen = false;
    quint64 m_batchesLost = 0;
    qint64 m_batchBytes = 0;
    qint64 m_batchChangesBefore = 0;
    bool m_batchComplete = false;

    QHash<QString, int> m_statementCounts;
    int m_longestLockWait = -1;
    QString m_writeFailure;
    QString m_writeFailureDetail;
    // Sessions whose last write failed, with the reason last reported for each.
    struct Unsaved
    {
        QPointer<Session> session;
        QString reason;
    };
    QList<Unsaved> m_unsaved;
    // Runs while the unsaved sessions wait for another program's lock.
    QTimer m_unsavedRetry;
    QHash<QObject *, QPointer<Session>> m_sessionHolds;
};

// Copies the file at sourcePath into the open target in blocks of 4096 bytes and flushes it;
// true when every byte of the source arrived.
bool _copy(const QString &sourcePath, QFile &target);
