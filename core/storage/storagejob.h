#pragma once

#include "storage/storage.h"

#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>
#include <QTimer>
#include <QUrl>

#include <memory>

class Session;
class OrphanRowScan;
class SessionImport;
class Shooter;

// The job that a store runs over many records: deleting the ticked sessions or shooters,
// exporting sessions into a session document, importing documents. One at a time, one step per
// tick of a single-shot timer, so that the event loop (the progress popup and its cancel button)
// runs between two steps. It holds all that the job has in hand: the documents queued, the
// document's copy and the secondary storage on it, the session in hand and the traces written of
// it so far, and what became of each document. The store starts it, ticks it and ends it, and
// shows it through its job properties. What an import left behind it removes: the copies of
// documents (the program killed), and the rows that it wrote into the store and that are no
// practice (Storage::unlistedUuid): those of a session it did not finish (the program killed, a
// cancel, a failure, a full disk) and those of a stored state that it replaced. A slice at a
// time, as the job's steps.
class StorageJob : public QObject
{
    Q_OBJECT

public:
    enum class Kind { None, Deletion, Export, Import };

    explicit StorageJob(Storage &store);
    ~StorageJob() override;
    StorageJob(const StorageJob &) = delete;
    StorageJob &operator=(const StorageJob &) = delete;

    Kind kind() const { return m_kind; }
    bool running() const { return m_kind != Kind::None; }
    // The lists of the records still to delete, export or import (the store's jobSessions and
    // jobShooters).
    QQmlObjectListModel<Session> *sessionList() const { return m_sessionList; }
    QQmlObjectListModel<Shooter> *shooterList() const { return m_shooterList; }

    // Starting a job; false (and nothing started) while a job of another kind runs.
    bool startDeletion(const QList<Session *> &sessions, const QList<Shooter *> &shooters);
    bool startExport(const QList<Session *> &sessions, const QUrl &url);
    // Queues one document; the import starts with the first.
    bool queueImport(const QUrl &url);
    // The export's steps back to back into the document at `path` (a job in progress is ended
    // first); true when the document is complete.
    bool exportNow(const QList<Session *> &sessions, const QString &path);
    // The import's steps back to back over the documents (no job of the user's may be in
    // progress).
    QList<Storage::DocumentReport> importNow(const QStringList &paths, Storage::ImportLog log);
    // The import's steps over the documents, a tick at a time as for the user's imports, as a
    // job of the program's own: the store's job properties do not show it and it gives no
    // summary; `finished` gets the reports when it ends, while `receiver` lives. A job that the
    // user starts meanwhile ends it first. False, and nothing started, while a job is in
    // progress or when no document can be queued.
    bool importInBackground(const QStringList &paths, Storage::ImportLog log, QObject *receiver,
                            const Storage::ImportFinished &finished);
    // The job in work is one of the program's own.
    bool hidden() const { return running() && !m_shown; }

    // Where the copies of documents being imported go: the folder of the user's name in the
    // temporary folder when it is the user's alone; where that name is taken, a folder of this
    // process's own beside it. Either is named so that the next start finds the copies. Empty
    // when the temporary folder takes neither.
    static QString copyFolder();
    // Reads the room left in a folder, in bytes (negative when unknown): roomInFolder, or the
    // reading of a test.
    static qint64 (*readRoom)(const QString &folder);
    static qint64 roomInFolder(const QString &folder);
    // As the store opens: what imports left. The copies of programs that are gone go at once;
    // the rows in the store a slice at a time once the store has listed its sessions and
    // answered its check, as long as no other program holds the store (else the next open,
    // import or write that finds the disk full takes them).
    void removeLeftovers();
    // The leftover rows, but those of the session in hand, all now (a write found the disk
    // full); true when some went.
    bool removeLeftoversNow();

    // One tick of the timer.
    void tick();
    // For tests: while held, a job that shows its document waits after the step that showed
    // it, and goes on when let go.
    void setHeld(bool held);
    // The program quits: the job takes no further step, and what the import has not committed is
    // given up (what it committed goes at the next start), so that the quit's own writes wait
    // for nothing of it.
    void halt();
    // Runs the current export or import stage once; true when the job goes on.
    bool doStage();
    // The end of every job, normal or cancelled: the summary, then everything back to rest.
    void end();

private:
    // Why a document was not taken in, as the user is told.
    enum class ImportFailure {
        Unreadable,
        NotADocument,
        Damaged,
        NewerVersion,
        OlderVersion,
        Empty,
        NotStored,
        NoRoomToCopy,
        NoFileInCopyFolder
    };

    bool enqueue(const QUrl &url);
    // Where the job stands: kept here, and shown by the store's job properties unless the job is
    // hidden.
    void setKind(Kind kind);
    void setStage(Storage::JobStage stage);
    void setTotal(int total);
    void setDone(int done);
    // How much of the session in hand is written, from 0 to 1: the progress moves with its
    // aimings.
    void setSessionPart(double part);
    void setErrors(int errors);
    void setUnsupportedFormat(bool unsupported);
    void setDocumentUrl(const QUrl &url);
    void setTempFile(QTemporaryFile *file);
    void setDocument(Storage *document);

    void deletionStep();
    void importStep();
    bool makeTempFile(const QString &folder, const QString &prefix = QString());
    // Whether the store holds rows that imports left; false when it cannot tell.
    bool hasLeftovers() const;
    // The leftover rows go from the event loop, a slice a pass.
    void removeLeftoversInSlices();
    enum class LeftoverSlice { None, Removed, Failed };
    // One transaction: the last traces of a leftover with their shots, at most `atOnce` and a
    // few megabytes of them, or its row once it holds none.
    LeftoverSlice removeLeftoverSlice(int atOnce);
    // The session being written is given up: its rows are leftovers now.
    void releaseStaging();
    static void removeLeftCopies();
    void deleteDocumentAndTempFile();
    bool importCopyToTemp();
    // Whether the copy's folder has room for what is left to copy of the document.
    bool roomForCopy() const;
    // The copy failed in reading the document, or else in its folder.
    void importCopyFailed(bool inFolder);
    bool importOpen();
    bool importListSessions();
    bool importCheckSession();
    bool importCopySession();
    // A document's session whose uuid is stored already: true when it completes the stored one,
    // else told as present, conflict or in use, and done with.
    bool importStartCompleting();
    // The document's session in hand is taken up again from its start (the stored session it
    // was compared with went meanwhile).
    void importAgain();
    void importCommitSession();
    // The session in hand is not taken in for what it holds: it is named with the reason, and
    // the document goes on with its next session.
    void importSessionRefused();
    static QString refusalReason(const SessionImport &import);
    // The document's rows that no session holds are damaged (`detail`: which value); its
    // sessions are taken in all the same.
    void importDamagedOutsideSessions(const QString &detail);
    void importCountRefusedDocument();
    // A step refused by another program's lock: whether to take it again after a pause
    // (takeDelay), or to give up, the patience of a read spent. lockGone() when a step went
    // through.
    bool waitForLock();
    void lockGone();
    // The pause before the next step: a moment after a lock, else none.
    int takeDelay();
    static ImportFailure documentFailure(const QByteArray &header, const QString &copyPath);
    Storage::DocumentReport &report();
    // `detail`: why the training database refused a write, when it did (the last write's reason
    // else), or the folder of the copy.
    void importFileFailed(ImportFailure reason, const QString &detail = QString());
    void importFailed(ImportFailure reason, const QString &detail = QString());
    void tell(void (Storage::*signal)(QString), const QString &text);
    bool exportCreateTemp();
    bool exportCopySession();
    bool exportCopyFromTemp();
    bool isListed(const Session *session) const;
    bool isInUse(Session *session) const;

    Storage &m_store;
    QQmlObjectListModel<Session> *m_sessionList = nullptr;
    QQmlObjectListModel<Shooter> *m_shooterList = nullptr;
    QTimer m_timer;
    bool m_held = false;
    bool m_halted = false;

    Kind m_kind = Kind::None;
    bool m_shown = true;
    // Told the reports of a hidden import.
    QPointer<QObject> m_receiver;
    Storage::ImportFinished m_finished;
    Storage::JobStage m_stage = Storage::JobStart;
    int m_total = 0;
    int m_done = 0;
    int m_errors = 0;
    bool m_unsupportedFormat = false;
    // The document in work.
    QUrl m_url;
    QString m_path;
    QPointer<QTemporaryFile> m_tempFile;
    QPointer<Storage> m_document;

    QList<QUrl> m_importQueue;
    // Import of one document: whether its copy is open, the sessions of the list checked so far,
    // the done count that its sessions lead to, and what was written from it (taken back when the
    // training database refuses to store a later session of it).
    bool m_documentOpen = false;
    // The first bytes of the copy, which tell what a file that fails to open or list is.
    QByteArray m_header;
    int m_listed = 0;
    int m_checked = 0;
    int m_documentDone = 0;
    QStringList m_importedUuids;
    QList<QPointer<Shooter>> m_importedShooters;
    // The document's session in hand (checked, compared or copied a slice a tick), the stored
    // session it is compared with, its traces written so far (-1 before the first) and the row
    // they are written under (0 before the first, see Storage::stageTraces).
    std::unique_ptr<SessionImport> m_sessionImport;
    // The document's rows that no practice holds, looked for once its practices are checked.
    std::unique_ptr<OrphanRowScan> m_orphanScan;
    QPointer<Session> m_storedSession;
    // The session in hand is compared with the stored one (m_storedSession while it lives).
    bool m_comparing = false;
    // Traces read from the document that another program's lock kept from the store so far.
    QList<SessionContentReader::TraceRow> m_rowsToStage;
    // Since when steps have been refused by another program's lock, and the pause before the
    // next.
    QElapsedTimer m_lockedSince;
    int m_delay = 0;
    int m_stagedTraces = -1;
    // The store's count of lost batches as the session in hand began to be staged.
    quint64 m_batchesLostBefore = 0;
    qint64 m_stagingId = 0;
    QString m_stagingUuid;
    // The document being copied, the folder of its copy, and how much of it so far.
    std::unique_ptr<QFile> m_copySource;
    QString m_copyFolder;
    qint64 m_copied = 0;
    // What imports left goes once the store has listed its sessions and answered its check, a
    // slice per tick of this timer, of this many traces at most (fewer on a full disk); no slice
    // starts within another (a full disk met by the slice's own write).
    QTimer m_leftoverTimer;
    int m_leftoverTracesAtOnce = 0;
    bool m_removingLeftovers = false;
    // One report per document taken from the queue, for the summary at the job's end.
    QList<Storage::DocumentReport> m_reports;
    QList<Storage::DocumentReport> m_lastReports;
    // The documents of importNow: no summary, the caller has the reports.
    bool m_reportsTaken = false;
    // The documents of importNow with ImportLog::Quiet: no line in the event log.
    bool m_quiet = false;
    // The export's document is in place: its end is told as a success.
    bool m_exportWritten = false;
};
