// The store's job: deleting, exporting and importing a step per tick. A document is a training
// database of its own, handled through a secondary storage on a temporary file. The texts are
// the store's (translation context "Storage").

#include "storage/storagejob.h"

#include "filenametext.h"
#include "records/session.h"
#include "records/shooter.h"
#include "records/shot.h"
#include "records/trace.h"
#include "storage/integritycheck.h"
#include "storage/orphanrowscan.h"
#include "storage/sessionimport.h"
#include "storage/storagefailure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStorageInfo>
#include <QThread>
#include <QtEndian>

#include <cerrno>
#include <csignal>
#include <cstdio>

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Room for the "-XXXXXX" of the temporary file and the "-journal" of SQLite within a file name.
constexpr int maxTempNameLength = 64;

// What imports left: the session rows that are no practice (Storage::unlistedUuid, the uuids
// from '[' up to '\', the next character), but the one that the import has in hand; and the
// traces that imports of earlier versions of the program wrote under a negative session id.
const QString findLeftoverRow =
    QStringLiteral("SELECT session_id, uuid FROM sessions WHERE uuid >= '[' AND uuid < '\\' AND "
                   "session_id <> ? ORDER BY session_id DESC LIMIT 1;");
const QString findEarlierLeftovers =
    QStringLiteral("SELECT 1 FROM traces WHERE session_id<0 LIMIT 1;");
// The last traces of a leftover (%1 says which), with their shots. From the last: freeing the end
// of the table changes fewest pages, which the journal of the transaction has to hold.
const QString lastLeftoverTraces =
    QStringLiteral("SELECT length(data) FROM traces WHERE %1 ORDER BY session_id DESC, trace_id "
                   "DESC LIMIT ?;");
const QStringList removeLastLeftoverTraces{
    QStringLiteral("DELETE FROM shots WHERE trace_id IN (SELECT trace_id FROM traces WHERE %1 "
                   "ORDER BY session_id DESC, trace_id DESC LIMIT ?);"),
    QStringLiteral("DELETE FROM traces WHERE trace_id IN (SELECT trace_id FROM traces WHERE %1 "
                   "ORDER BY session_id DESC, trace_id DESC LIMIT ?);")};
const QString removeLeftoverRow =
    QStringLiteral("DELETE FROM sessions WHERE session_id=? AND uuid=?;");
// A slice of the leftovers: at most so many traces, and no more sample data than this (beyond a
// first trace that holds more), so that it takes a few milliseconds, as a slice of the import
// does, whatever the traces hold.
constexpr int mostLeftoverTracesAtOnce = 512;
constexpr qint64 mostLeftoverBytesAtOnce = 4 << 20;

// A process of that id runs (or runs under another user).
bool processRuns(qint64 pid)
{
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

// The name of the folder of the user's copies in the temporary folder. Anybody may take that
// name first; a process that finds it taken makes a folder of its own named after it and its
// process id, followed by "-" and a part that nobody can know before.
QString copyFolderName()
{
    return QStringLiteral("velko-tarno-import-%1").arg(::getuid());
}

QString ownCopyFolderPrefix()
{
    return copyFolderName() + QLatin1Char('-') +
           QString::number(QCoreApplication::applicationPid()) + QLatin1Char('-');
}

// A folder that nobody but this user can enter or write into: not a link, the user's own, and
// nothing allowed to group or others.
bool isPrivateFolder(const QString &path)
{
    struct stat status = {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == ::getuid() && (status.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

// Whether the program named at the start of `name` ("<process id>-…") is gone.
bool programGone(const QString &name)
{
    bool named = false;
    const qint64 pid = name.section(QLatin1Char('-'), 0, 0).toLongLong(&named);
    return named && pid > 0 && pid != QCoreApplication::applicationPid() && !processRuns(pid);
}

// Removes from a private folder of the user's the copies (and their journals) of programs that
// are gone: the user's own files and links alone, a link as itself.
void removeCopiesOfGonePrograms(const QString &folder)
{
    const QDir dir(folder);
    for (const QString &name :
         dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        const QByteArray path = QFile::encodeName(dir.filePath(name));
        struct stat status = {};
        if (programGone(name) && ::lstat(path.constData(), &status) == 0 &&
            (S_ISREG(status.st_mode) || S_ISLNK(status.st_mode)) && status.st_uid == ::getuid())
            ::unlink(path.constData());
    }
}

bool hasExtension(const QUrl &url, const QString &extension)
{
    return url.fileName(QUrl::FullyDecoded).endsWith(QLatin1Char('.') + extension);
}

// The template of a temporary file named after the user's file in `folder`. The name comes from
// a URL, so it may hold anything: separators and control characters become '_' and the length is
// bounded, so that the file lands in `folder` whatever the name is. Empty when it would not.
QString tempTemplate(const QString &folder, const QString &fileName)
{
    QString name = fileName;
    for (QChar &c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    }
    if (name.size() > maxTempNameLength) {
        name.truncate(maxTempNameLength);
        if (name.at(name.size() - 1).isHighSurrogate())
            name.chop(1);
    }
    const QString path = QDir(folder).absoluteFilePath(name + QStringLiteral("-XXXXXX"));
    if (QFileInfo(path).absolutePath() != QDir(folder).absolutePath())
        return QString();
    return path;
}

// The file's content on the disk, not only in the system's cache.
bool flushToDisk(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
#ifdef Q_OS_UNIX
    return ::fsync(file.handle()) == 0;
#else
    return true;
#endif
}

// Puts the file `from` in the place of `to` in one step, so that the old file stays whole until
// the new one is complete.
bool replaceFile(const QString &from, const QString &to)
{
#ifdef Q_OS_UNIX
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
#else
    // No replacing rename here: the old file steps aside until the new one is in.
    if (!QFileInfo::exists(to))
        return QFile::rename(from, to);
    if (!QFileInfo(to).isFile())
        return false;
    QString aside;
    {
        QTemporaryFile name(to + QStringLiteral("-XXXXXX"));
        if (!name.open())
            return false;
        aside = name.fileName();
    }
    if (!QFile::rename(to, aside))
        return false;
    if (QFile::rename(from, to)) {
        QFile::remove(aside);
        return true;
    }
    QFile::rename(aside, to);
    return false;
#endif
}

// A pipe or a device would block the program or never end: only a regular file is copied.
bool openCopySource(const QString &path, QFile &source)
{
    source.setFileName(path);
    return !path.isEmpty() && QFileInfo(path).isFile() && source.open(QIODevice::ReadOnly) &&
           !source.isSequential();
}

enum class CopyResult { Copied, ReadFailed, WriteFailed };

// Up to `bytes` more of the source (all of it for a negative count) into the target. `total`
// counts what was read.
CopyResult copyBlocks(QFile &source, QFile &target, qint64 bytes, qint64 &total)
{
    char block[4096];
    qint64 copied = 0;
    while (!source.atEnd() && (bytes < 0 || copied < bytes)) {
        const qint64 read = source.read(block, sizeof block);
        // A read that fails, or gives nothing before the end the file's size names, would give
        // nothing at the next try either.
        if (read <= 0)
            return CopyResult::ReadFailed;
        total += read;
        copied += read;
        // A short write leaves a hole in the copy, whatever the total says.
        if (target.write(block, read) < read)
            return CopyResult::WriteFailed;
    }
    return CopyResult::Copied;
}

} // namespace

bool _copy(const QString &sourcePath, QFile &target)
{
    if (sourcePath.isEmpty() || !target.isOpen())
        return false;
    QFile source;
    if (!openCopySource(sourcePath, source))
        return false;
    qint64 total = 0;
    return copyBlocks(source, target, -1, total) == CopyResult::Copied && target.flush() &&
           total == source.size();
}

StorageJob::StorageJob(Storage &store)
    : m_store(store)
{
    // A slice at a time, the event loop between two, as the job's steps.
    m_leftoverTimer.setSingleShot(true);
    connect(&m_leftoverTimer, &QTimer::timeout, this, [this] {
        if (m_store.state() != Storage::opened)
            return;
        if (m_store.listingSessions() || !m_store.integrityCheckAnswered()) {
            m_leftoverTimer.start(50);
            return;
        }
        // Not waiting for another program's lock: the window would wait with it.
        const int busyTimeout = m_store.busyTimeout();
        m_store.setBusyTimeout(0);
        const LeftoverSlice slice = removeLeftoverSlice(m_leftoverTracesAtOnce);
        m_store.setBusyTimeout(busyTimeout);
        if (slice == LeftoverSlice::Removed) {
            m_leftoverTracesAtOnce = std::min(2 * m_leftoverTracesAtOnce, mostLeftoverTracesAtOnce);
            m_leftoverTimer.start(0);
        } else if (slice == LeftoverSlice::Failed && m_store.failedForRoom() &&
                   m_leftoverTracesAtOnce > 1) {
            // A full disk has room for the journal of a smaller slice.
            m_leftoverTracesAtOnce /= 2;
            m_leftoverTimer.start(0);
        }
    });
    m_sessionList = new QQmlObjectListModel<Session>(
        this, QByteArrayLiteral("uuid"), QByteArrayLiteral("uuid"),
        {QByteArrayLiteral("shooter"), QByteArrayLiteral("dateTime"), QByteArrayLiteral("timer"),
         QByteArrayLiteral("summaryShotCount"), QByteArrayLiteral("targetDescriptor")});
    m_shooterList = new QQmlObjectListModel<Shooter>(this);
    // No pause between two steps: the event loop handles what waits (the window's frames, the
    // user's input) between them, and the job goes on as soon as it is through.
    m_timer.setInterval(0);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &StorageJob::tick);
}

StorageJob::~StorageJob()
{
    // A job cut short by the end of the program: its document and temporary file go first,
    // while the store's connection is still there.
    m_timer.stop();
    m_sessionList->clear();
    m_shooterList->clear();
    deleteDocumentAndTempFile();
}

void StorageJob::setKind(Kind kind)
{
    m_kind = kind;
    if (!m_shown)
        return;
    m_store.set_jobInProgress(kind != Kind::None);
    m_store.set_jobDeletionInProgress(kind == Kind::Deletion);
    m_store.set_jobImportInProgress(kind == Kind::Import);
    m_store.set_jobExportInProgress(kind == Kind::Export);
}

void StorageJob::setStage(Storage::JobStage stage)
{
    m_stage = stage;
    if (m_shown)
        m_store.set_jobStage(stage);
}

void StorageJob::setTotal(int total)
{
    m_total = total;
    if (m_shown)
        m_store.set_jobTotal(total);
}

void StorageJob::setDone(int done)
{
    m_done = done;
    // The session in hand is done, or given up.
    m_store.m_jobSessionPart = 0.0;
    if (m_shown)
        m_store.set_jobDone(done);
}

void StorageJob::setSessionPart(double part)
{
    m_store.m_jobSessionPart = part;
    if (m_shown)
        m_store._jobUpdateProgress();
}

void StorageJob::setErrors(int errors)
{
    m_errors = errors;
    if (m_shown)
        m_store.set_jobErrors(errors);
}

void StorageJob::setUnsupportedFormat(bool unsupported)
{
    m_unsupportedFormat = unsupported;
    if (m_shown)
        m_store.set_jobErrorsUnsupportedFormatVersion(unsupported);
}

void StorageJob::setDocumentUrl(const QUrl &url)
{
    m_url = url;
    m_path = url.toLocalFile();
    if (!m_shown)
        return;
    m_store.set_jobPath(m_path);
    m_store.set_jobUrl(url);
}

void StorageJob::setTempFile(QTemporaryFile *file)
{
    m_tempFile = file;
    if (m_shown)
        m_store.set_jobTempFile(file);
}

void StorageJob::setDocument(Storage *document)
{
    m_document = document;
    if (m_shown)
        m_store.set_jobStorage(document);
}

bool StorageJob::startDeletion(const QList<Session *> &sessions, const QList<Shooter *> &shooters)
{
    if (sessions.isEmpty() && shooters.isEmpty())
        return true;
    // The user's job goes first.
    if (hidden())
        end();
    if (running())
        return false;
    m_sessionList->clear();
    m_sessionList->append(sessions);
    m_shooterList->clear();
    m_shooterList->append(shooters);
    setTotal(int(sessions.size() + shooters.size()));
    setDone(0);
    setKind(Kind::Deletion);
    m_timer.start(0);
    return true;
}

bool StorageJob::startExport(const QList<Session *> &sessions, const QUrl &url)
{
    if (hidden() && !sessions.isEmpty())
        end();
    if (running() || sessions.isEmpty())
        return false;
    // Only a local file can be written; anything else would land in the working folder.
    if (!url.isLocalFile())
        return false;
    const QString extension = m_store.exportFileExtension();
    QUrl target = url;
    if (!hasExtension(target, extension))
        target = QUrl::fromLocalFile(target.toLocalFile() + QLatin1Char('.') + extension);
    setDocumentUrl(target);
    m_sessionList->clear();
    m_sessionList->append(sessions);
    setTotal(int(sessions.size()));
    setKind(Kind::Export);
    m_timer.start(0);
    return true;
}

bool StorageJob::exportNow(const QList<Session *> &sessions, const QString &path)
{
    if (running())
        end();
    if (path.isEmpty() || !m_store.exportSessions(sessions, QUrl::fromLocalFile(path)))
        return false;
    m_timer.stop();
    setStage(Storage::JobExportUpdateUi);
    while (doStage()) {
    }
    const bool complete = m_errors == 0 && QFileInfo(m_path).isFile();
    // The caller tells the user: no popup for a failure, nor for the document in place.
    setErrors(0);
    m_exportWritten = false;
    end();
    return complete;
}

bool StorageJob::queueImport(const QUrl &url)
{
    if (hidden() && hasExtension(url, m_store.exportFileExtension()))
        end();
    return enqueue(url);
}

bool StorageJob::enqueue(const QUrl &url)
{
    if (running() && m_kind != Kind::Import)
        return false;
    if (!hasExtension(url, m_store.exportFileExtension()))
        return false;
    m_importQueue.append(url);
    setTotal(m_total + 1);
    setKind(Kind::Import);
    m_timer.start(0);
    return true;
}

void StorageJob::setHeld(bool held)
{
    m_held = held;
    if (!held && running())
        m_timer.start(0);
}

void StorageJob::halt()
{
    m_halted = true;
    m_timer.stop();
    m_leftoverTimer.stop();
    m_store.rollBackBatch();
}

void StorageJob::tick()
{
    if (m_halted || (m_held && !m_path.isEmpty()))
        return;
    // The import's batch of writes goes to the disk in a step of its own: the event loop has
    // answered what came meanwhile (a key, a close request, a frame) before the program waits
    // for the disk.
    if (m_store.batchDue()) {
        if (m_store.commitBatch(true)) {
            lockGone();
        } else if (m_store.batchOpen() && waitForLock()) {
            // Another program reads the store: the commit goes again a moment later.
            m_timer.start(takeDelay());
            return;
        } else {
            // Refused (a full disk, a lock that stays): the traces staged so far are gone, and
            // the session with them.
            m_store.rollBackBatch();
            if (m_kind == Kind::Import && m_stagedTraces >= 0)
                importFailed(ImportFailure::NotStored);
        }
        m_timer.start();
        return;
    }
    m_store.listSessionsNow();
    switch (m_kind) {
    case Kind::None:
        return;
    case Kind::Deletion:
        deletionStep();
        return;
    case Kind::Import:
        importStep();
        return;
    case Kind::Export:
        if (m_stage == Storage::JobStart)
            setStage(Storage::JobExportUpdateUi);
        if (doStage())
            m_timer.start(takeDelay());
        else
            end();
        return;
    }
}

void StorageJob::deletionStep()
{
    if (!m_sessionList->isEmpty()) {
        const QPointer<Session> session = m_sessionList->at(0);
        // A record that is gone already needs no deletion; one that stays is a failure.
        if (session && m_store.isSessionHeld(session)) {
            emit m_store.warning(
                Storage::tr("The session of %1 (%2) is open in a range and was not deleted.")
                    .arg(Storage::sessionDateText(*session), Storage::sessionTargetText(*session)));
        } else if (session) {
            const QString date = Storage::sessionDateText(*session);
            const QString target = Storage::sessionTargetText(*session);
            m_store.m_writeFailure.clear();
            if (m_store.deleteSession(session.data())) {
                lockGone();
            } else {
                // Another program's lock: the same session again a little later.
                if (m_store.failedForALock() && waitForLock()) {
                    m_timer.start(takeDelay());
                    return;
                }
                setErrors(m_errors + 1);
                if (m_store.m_writeFailure.isEmpty())
                    emit m_store.error(
                        Storage::tr("Unable to delete the session of %1 (%2).").arg(date, target));
                else
                    emit m_store.error(Storage::tr("Unable to delete the session of %1 (%2): %3.")
                                           .arg(date, target, m_store.writeFailureReport()));
            }
        }
        m_sessionList->remove(int(0));
        setDone(m_done + 1);
    } else if (!m_shooterList->isEmpty()) {
        const QPointer<Shooter> shooter = m_shooterList->at(0);
        if (shooter && m_store.isShooterHeld(shooter)) {
            emit m_store.warning(
                Storage::tr("Shooter %1 has a session open in a range and was not deleted.")
                    .arg(shooter->name()));
        } else if (shooter) {
            const QString name = shooter->name();
            m_store.m_writeFailure.clear();
            if (m_store.deleteShooter(shooter.data())) {
                lockGone();
            } else {
                if (m_store.failedForALock() && waitForLock()) {
                    m_timer.start(takeDelay());
                    return;
                }
                setErrors(m_errors + 1);
                if (m_store.m_writeFailure.isEmpty())
                    emit m_store.error(Storage::tr("Unable to delete shooter %1.").arg(name));
                else
                    emit m_store.error(Storage::tr("Unable to delete shooter %1: %2.")
                                           .arg(name, m_store.writeFailureReport()));
            }
        }
        m_shooterList->remove(int(0));
        setDone(m_done + 1);
    }
    if (m_sessionList->isEmpty() && m_shooterList->isEmpty())
        end();
    else
        m_timer.start(takeDelay());
}

// A step refused by another program's lock is taken again after a moment, the event loop turning
// meanwhile, for as long as the program waits for a read; false once that is spent: the step
// fails then, as refused, and so do the job's next steps that the lock refuses, at once, until a
// step goes through (the lock went) or the job takes up another document.
bool StorageJob::waitForLock()
{
    if (!m_lockedSince.isValid())
        m_lockedSince.start();
    if (m_lockedSince.elapsed() >= m_store.effectiveBusyTimeout())
        return false;
    m_delay = Storage::lockRetryDelay();
    return true;
}

void StorageJob::lockGone()
{
    m_lockedSince.invalidate();
}

int StorageJob::takeDelay()
{
    return std::exchange(m_delay, 0);
}

void StorageJob::importStep()
{
    if (m_stage == Storage::JobStart)
        setStage(Storage::JobImportDequeue);
    if (m_stage == Storage::JobImportDequeue) {
        if (m_importQueue.isEmpty()) {
            end();
            return;
        }
        const QUrl url = m_importQueue.takeFirst();
        setDocumentUrl(url);
        Storage::DocumentReport documentReport;
        documentReport.path = m_path;
        m_reports.append(documentReport);
        if (!hasExtension(url, m_store.exportFileExtension())) {
            end();
            return;
        }
        setStage(Storage::JobImportUpdateUi);
    }
    if (doStage() || !m_importQueue.isEmpty())
        m_timer.start(takeDelay());
    else
        end();
}

bool StorageJob::doStage()
{
    switch (m_stage) {
    case Storage::JobStart:
    case Storage::JobImportDequeue:
        return false;
    case Storage::JobImportUpdateUi:
        setStage(Storage::JobImportCopyToTemp);
        return true;
    case Storage::JobImportCopyToTemp:
        return importCopyToTemp();
    case Storage::JobImportOpenSecondaryStorage:
        if (!m_documentOpen)
            return importOpen();
        return m_document && m_document->listingSessions() ? importListSessions()
                                                           : importCheckSession();
    case Storage::JobImportCopySession:
        return importCopySession();
    case Storage::JobImportCleanup:
        importCountRefusedDocument();
        m_sessionList->clear();
        deleteDocumentAndTempFile();
        m_documentOpen = false;
        m_importedUuids.clear();
        m_importedShooters.clear();
        setStage(Storage::JobImportDequeue);
        setDone(qMax(m_done, m_documentDone) + 1);
        return false;
    case Storage::JobExportUpdateUi:
        setStage(Storage::JobExportCreateTemp);
        return true;
    case Storage::JobExportCreateTemp:
        return exportCreateTemp();
    case Storage::JobExportCopySession:
        return exportCopySession();
    case Storage::JobExportCopyFromTemp:
        return exportCopyFromTemp();
    case Storage::JobExportCleanup:
        m_sessionList->clear();
        deleteDocumentAndTempFile();
        setStage(Storage::JobStart);
        return false;
    }
    return false;
}

bool StorageJob::makeTempFile(const QString &folder, const QString &prefix)
{
    delete m_tempFile.data();
    const QString fileTemplate = tempTemplate(folder, prefix + m_url.fileName(QUrl::FullyDecoded));
    if (fileTemplate.isEmpty())
        return false;
    auto *file = new QTemporaryFile(fileTemplate, &m_store);
    setTempFile(file);
    if (!file->open()) {
        delete file;
        return false;
    }
    return true;
}

void StorageJob::deleteDocumentAndTempFile()
{
    // Its statements on the document go before the document does, and a session cut short
    // halfway leaves none of its rows.
    m_sessionImport.reset();
    m_orphanScan.reset();
    m_storedSession = nullptr;
    m_comparing = false;
    m_rowsToStage.clear();
    lockGone();
    m_delay = 0;
    m_copySource.reset();
    releaseStaging();
    delete m_document.data();
    const QString copy = m_tempFile ? m_tempFile->fileName() : QString();
    delete m_tempFile.data();
    // A folder that this process made for its copies goes with its last copy.
    const QFileInfo folder(QFileInfo(copy).absolutePath());
    if (!copy.isEmpty() && folder.fileName().startsWith(ownCopyFolderPrefix()) &&
        folder.absolutePath() == QDir(QDir::tempPath()).absolutePath())
        QDir(folder.absolutePath()).rmdir(folder.fileName());
}

QString StorageJob::copyFolder()
{
    const QDir temp(QDir::tempPath());
    const QString named = temp.filePath(copyFolderName());
    ::mkdir(QFile::encodeName(named).constData(), 0700);
    if (isPrivateFolder(named))
        return named;
    // Taken, by a file, a link or a folder that others may enter: this process's own folder,
    // made once and kept while it is there (GUI thread only).
    static QString own;
    if (own.startsWith(temp.filePath(ownCopyFolderPrefix())) && isPrivateFolder(own))
        return own;
    QByteArray pattern =
        QFile::encodeName(temp.filePath(ownCopyFolderPrefix() + QStringLiteral("XXXXXX")));
    if (!::mkdtemp(pattern.data()))
        return QString();
    own = QFile::decodeName(pattern);
    return own;
}

void StorageJob::removeLeftCopies()
{
    const QDir temp(QDir::tempPath());
    const QString named = copyFolderName();
    if (isPrivateFolder(temp.filePath(named)))
        removeCopiesOfGonePrograms(temp.filePath(named));
    // The folders of programs that found the name taken, each named after its program.
    const QString prefix = named + QLatin1Char('-');
    for (const QString &name :
         temp.entryList({prefix + QLatin1Char('*')}, QDir::Dirs | QDir::Hidden | QDir::System)) {
        const QString folder = temp.filePath(name);
        if (!programGone(name.mid(prefix.size())) || !isPrivateFolder(folder))
            continue;
        removeCopiesOfGonePrograms(folder);
        temp.rmdir(name);
    }
}

void StorageJob::removeLeftovers()
{
    removeLeftCopies();
    if (hasLeftovers())
        removeLeftoversInSlices();
}

void StorageJob::removeLeftoversInSlices()
{
    if (m_halted)
        return;
    m_leftoverTracesAtOnce = mostLeftoverTracesAtOnce;
    m_leftoverTimer.start(0);
}

bool StorageJob::hasLeftovers() const
{
    QSqlDatabase db = m_store.database();
    if (!db.isOpen())
        return false;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(findLeftoverRow))
        return false;
    query.addBindValue(QVariant(m_stagingId));
    if (query.exec() && query.next())
        return true;
    return query.exec(findEarlierLeftovers) && query.next();
}

// Where the disk is full, all at once: slices from the last, smaller where the journal finds no
// room for them.
bool StorageJob::removeLeftoversNow()
{
    if (m_removingLeftovers || !hasLeftovers())
        return false;
    // The write that found the disk full is told for that, whether it goes through on its next
    // try or not.
    const QString error = m_store.m_writeFailure;
    const QString detail = m_store.m_writeFailureDetail;
    const auto tell = qScopeGuard([&] {
        m_store.m_writeFailure = error;
        m_store.m_writeFailureDetail = detail;
    });
    bool some = false;
    int atOnce = mostLeftoverTracesAtOnce;
    for (;;) {
        const LeftoverSlice slice = removeLeftoverSlice(atOnce);
        if (slice == LeftoverSlice::Removed) {
            some = true;
            atOnce = std::min(2 * atOnce, mostLeftoverTracesAtOnce);
        } else if (slice == LeftoverSlice::Failed && atOnce > 1 && m_store.failedForRoom()) {
            atOnce /= 2;
        } else {
            return some;
        }
    }
}

StorageJob::LeftoverSlice StorageJob::removeLeftoverSlice(int atOnce)
{
    if (m_removingLeftovers)
        return LeftoverSlice::Failed;
    m_removingLeftovers = true;
    LeftoverSlice slice = LeftoverSlice::None;
    const bool committed = m_store.runTransaction([&](QSqlDatabase &db) {
        slice = LeftoverSlice::None;
        QSqlQuery query(db);
        query.setForwardOnly(true);
        qint64 rowId = 0;
        QString rowUuid;
        if (!m_store.run(query, findLeftoverRow, {QVariant(m_stagingId)}))
            return false;
        QString which = QStringLiteral("session_id=?");
        QVariantList key;
        if (query.next()) {
            rowId = query.value(0).toLongLong();
            rowUuid = query.value(1).toString();
            key.append(QVariant(rowId));
        } else if (!m_store.runPlain(query, findEarlierLeftovers)) {
            return false;
        } else if (query.next()) {
            which = QStringLiteral("session_id<0");
        } else {
            return true;
        }
        if (!m_store.run(query, lastLeftoverTraces.arg(which),
                         key + QVariantList{QVariant(atOnce)}))
            return false;
        int traces = 0;
        qint64 bytes = 0;
        while (query.next()) {
            const qint64 length = query.value(0).toLongLong();
            if (traces > 0 && bytes + length > mostLeftoverBytesAtOnce)
                break;
            bytes += length;
            ++traces;
        }
        if (query.lastError().isValid())
            return false;
        slice = LeftoverSlice::Removed;
        // The row goes last: while it is there, no practice gets its id, and with it the traces
        // still left under it.
        if (traces == 0)
            return m_store.run(query, removeLeftoverRow, {QVariant(rowId), QVariant(rowUuid)});
        for (const QString &statement : removeLastLeftoverTraces) {
            if (!m_store.run(query, statement.arg(which), key + QVariantList{QVariant(traces)}))
                return false;
        }
        return true;
    });
    m_removingLeftovers = false;
    return committed ? slice : LeftoverSlice::Failed;
}

void StorageJob::releaseStaging()
{
    m_stagedTraces = -1;
    // What the batch holds of the session never reaches the disk.
    m_store.rollBackBatch();
    if (m_stagingId == 0)
        return;
    m_stagingId = 0;
    m_stagingUuid.clear();
    removeLeftoversInSlices();
}

Storage::DocumentReport &StorageJob::report()
{
    if (m_reports.isEmpty()) {
        Storage::DocumentReport documentReport;
        documentReport.path = m_path;
        m_reports.append(documentReport);
    }
    return m_reports.last();
}

// The copy goes a slice a tick: a document may be far larger than anything the program wrote.
bool StorageJob::importCopyToTemp()
{
    constexpr qint64 bytesPerSlice = 8 << 20;
    if (!m_copySource) {
        m_documentOpen = false;
        m_documentDone = m_done;
        m_copied = 0;
        m_copySource = std::make_unique<QFile>();
        if (!openCopySource(m_path, *m_copySource)) {
            importCopyFailed(false);
            return true;
        }
        m_copyFolder = copyFolder();
        // Named after this program's process, so that a later start knows whether it is gone.
        const QString owner =
            QString::number(QCoreApplication::applicationPid()) + QLatin1Char('-');
        // A document that does not fit in the room left is not begun.
        if (m_copyFolder.isEmpty() || !roomForCopy() || !makeTempFile(m_copyFolder, owner)) {
            importCopyFailed(true);
            return true;
        }
    }
    QTemporaryFile *file = m_tempFile;
    const CopyResult copy =
        file ? copyBlocks(*m_copySource, *file, bytesPerSlice, m_copied) : CopyResult::WriteFailed;
    if (copy != CopyResult::Copied) {
        importCopyFailed(copy == CopyResult::WriteFailed);
        return true;
    }
    if (!m_copySource->atEnd())
        return true;
    if (!file->flush()) {
        importCopyFailed(true);
        return true;
    }
    // The document changed while it was copied: the copy is of neither state.
    if (m_copied != m_copySource->size()) {
        importCopyFailed(false);
        return true;
    }
    file->close();
    m_copySource.reset();
    setStage(Storage::JobImportOpenSecondaryStorage);
    return true;
}

qint64 StorageJob::roomInFolder(const QString &folder)
{
    return QStorageInfo(folder).bytesAvailable();
}

qint64 (*StorageJob::readRoom)(const QString &folder) = &StorageJob::roomInFolder;

bool StorageJob::roomForCopy() const
{
    const qint64 available = readRoom(m_copyFolder.isEmpty() ? QDir::tempPath() : m_copyFolder);
    return available < 0 || !m_copySource || available >= m_copySource->size() - m_copied;
}

// A document that can be read, but that the copy's folder has no room for or takes no file in,
// is told as such, naming the folder, not as one that cannot be read.
void StorageJob::importCopyFailed(bool inFolder)
{
    const bool noRoom = inFolder && !roomForCopy();
    m_copySource.reset();
    const QString folder =
        QDir::toNativeSeparators(m_copyFolder.isEmpty() ? QDir::tempPath() : m_copyFolder);
    if (!inFolder)
        importFileFailed(ImportFailure::Unreadable);
    else if (noRoom)
        importFileFailed(ImportFailure::NoRoomToCopy, folder);
    else
        importFileFailed(ImportFailure::NoFileInCopyFolder, folder);
}

// Told from a copy's first bytes: SQLite's header says whether the file is a database at all, and
// holds the schema version that this program writes into its documents. A document of an older
// version that could not be brought to this one is damaged when SQLite finds damage in the copy,
// else one that this program cannot import.
StorageJob::ImportFailure StorageJob::documentFailure(const QByteArray &header,
                                                      const QString &copyPath)
{
    static const QByteArray magic("SQLite format 3\0", 16);
    constexpr int headerSize = 100;
    constexpr int userVersionOffset = 60;
    if (header.size() < headerSize || !header.startsWith(magic))
        return ImportFailure::NotADocument;
    const qint32 version = qFromBigEndian<qint32>(header.constData() + userVersionOffset);
    if (version <= 0)
        return ImportFailure::NotADocument;
    if (version > Storage::schemaVersion)
        return ImportFailure::NewerVersion;
    if (version < Storage::schemaVersion && !copyPath.isEmpty()) {
        IntegrityCheck check(copyPath, Storage::driverBusyTimeoutMs, {});
        check.wait();
        if (!check.damaged())
            return ImportFailure::OlderVersion;
    }
    return ImportFailure::Damaged;
}

// The document being imported is not taken in: the log names the file and the reason, and the
// job's summary gets a line of its own for it.
void StorageJob::importFileFailed(ImportFailure reason, const QString &detail)
{
    QString text;
    switch (reason) {
    case ImportFailure::Unreadable:
        text = Storage::tr("%1 cannot be read.");
        break;
    case ImportFailure::NotADocument:
        text = Storage::tr("%1 is not a session document.");
        break;
    case ImportFailure::Damaged:
        text = Storage::tr("%1 is damaged.");
        break;
    case ImportFailure::NewerVersion:
        text = Storage::tr("%1 was written by a newer version of the program.");
        setUnsupportedFormat(true);
        break;
    case ImportFailure::OlderVersion:
        text = Storage::tr(
            "%1 was written by an older version of the program and cannot be imported.");
        break;
    case ImportFailure::Empty:
        text = Storage::tr("%1 holds no practice.");
        break;
    case ImportFailure::NotStored:
        // The reason now, the name later (one pass: the reason may hold anything).
        text = Storage::tr("%1 could not be stored in the training database: %2.")
                   .arg(QStringLiteral("%1"), detail.isEmpty() ? m_store.writeFailure() : detail);
        break;
    case ImportFailure::NoRoomToCopy:
        // The folder of the copy.
        text = Storage::tr("%1 could not be copied for the import: there is no room left in %2.")
                   .arg(QStringLiteral("%1"), FileNameText::quoted(detail));
        break;
    case ImportFailure::NoFileInCopyFolder:
        // The folder of the copy.
        text = Storage::tr("%1 could not be copied for the import: the folder %2 takes no new "
                           "files.")
                   .arg(QStringLiteral("%1"), FileNameText::quoted(detail));
        break;
    }
    report().failure = text;
    report().storeRefused = reason == ImportFailure::NotStored;
    setStage(Storage::JobImportCleanup);
    setErrors(m_errors + 1);
    tell(&Storage::error, text.arg(FileNameText::quoted(m_path)));
}

// A line of the event log about a document or one of its sessions, unless the caller asked for
// the reports alone.
void StorageJob::tell(void (Storage::*signal)(QString), const QString &text)
{
    if (!m_quiet)
        emit(m_store.*signal)(text);
}

// Opens the copy. Its sessions are then listed a slice a tick (importListSessions) and checked
// (importCheckSession) before the first of them is written, so that nothing of a damaged session
// comes in.
bool StorageJob::importOpen()
{
    auto *document = new Storage(&m_store);
    setDocument(document);
    const QString fileName = m_tempFile ? m_tempFile->fileName() : QString();
    // Told from the bytes as chosen: opening a file that is no database at all may write one.
    m_header.clear();
    if (!fileName.isEmpty()) {
        QFile file(fileName);
        if (file.open(QIODevice::ReadOnly))
            m_header = file.read(100);
    }
    // The job lists the sessions, not the event loop by itself.
    document->setSessionListingHeld(true);
    const bool opened = !fileName.isEmpty() &&
                        document->openDocument(fileName, QStringLiteral("velko-import-") + fileName,
                                               Storage::SessionListing::InSlices);
    if (!opened) {
        ImportFailure failure = ImportFailure::Unreadable;
        if (document->state() == Storage::errorUnsupportedFormatVersion)
            failure = ImportFailure::NewerVersion;
        else if (!fileName.isEmpty())
            failure = documentFailure(m_header, fileName);
        importFileFailed(failure);
        return true;
    }
    m_documentOpen = true;
    m_listed = 0;
    m_checked = 0;
    m_importedUuids.clear();
    m_importedShooters.clear();
    m_documentDone = m_done;
    return true;
}

// The document's sessions a slice a tick, each slice no larger than the pace of the slices
// before allows: a document may hold far more sessions than anybody records.
bool StorageJob::importListSessions()
{
    Storage *document = m_document;
    if (!document->listPacedSlice() || document->state() != Storage::opened) {
        importFileFailed(
            documentFailure(m_header, m_tempFile ? m_tempFile->fileName() : QString()));
        return true;
    }
    const QList<QPointer<Session>> &listed = document->sessionList()->items();
    QList<Session *> sessions;
    for (int i = m_listed; i < listed.size(); ++i) {
        if (listed.at(i))
            sessions.append(listed.at(i));
    }
    m_listed = int(listed.size());
    m_sessionList->append(sessions);
    // Every session counts once, when it is copied or compared; checking it counts nothing.
    m_documentDone += int(sessions.size());
    setTotal(m_total + int(sessions.size()));
    if (document->listingSessions())
        return true;
    // A file that was no database before the copy was opened (an empty one) is none now. A
    // document that lists no practice is checked for rows that no list shows before it is
    // called empty: a practice there would be gone without a word.
    if (m_sessionList->isEmpty() &&
        documentFailure(m_header, QString()) == ImportFailure::NotADocument)
        importFileFailed(ImportFailure::NotADocument);
    return true;
}

// Every session of the document, known or not, is checked before anything of it is written: a
// known one may complete the stored session. A slice of rows per tick, whatever the sessions
// hold. A session that fails is refused on its own, and damage outside the sessions is told: the
// sound sessions come in all the same.
bool StorageJob::importCheckSession()
{
    const QList<QPointer<Session>> &sessions = m_sessionList->items();
    int work = SessionImport::workPerSlice;
    while (work > 0) {
        if (!m_sessionImport) {
            while (m_checked < sessions.size() && !sessions.at(m_checked))
                ++m_checked;
            if (m_checked >= sessions.size()) {
                // Then the rows that no practice holds.
                if (!m_orphanScan)
                    m_orphanScan = std::make_unique<OrphanRowScan>(m_document->connectionName());
                if (!m_orphanScan->scan(work)) {
                    const RowDamage damage = m_orphanScan->damage();
                    m_orphanScan.reset();
                    SessionImport::logRefusal(damage);
                    importDamagedOutsideSessions(SessionImport::describe(damage));
                    setStage(Storage::JobImportCopySession);
                    return true;
                }
                if (!m_orphanScan->done())
                    return true;
                m_orphanScan.reset();
                // Refused sessions leave the list: a document is empty when it listed none.
                if (m_listed == 0)
                    importFileFailed(ImportFailure::Empty);
                else
                    setStage(Storage::JobImportCopySession);
                return true;
            }
            m_sessionImport = std::make_unique<SessionImport>(m_document, sessions.at(m_checked));
        }
        if (!m_sessionImport->check(work)) {
            // One a tick: a document of many damaged sessions leaves the window drawing.
            importSessionRefused();
            return true;
        }
        if (m_sessionImport->checked()) {
            m_sessionImport.reset();
            ++m_checked;
        }
    }
    if (m_sessionImport)
        m_sessionImport->release();
    return true;
}

// Known through the list's uid index, and still in the list.
bool StorageJob::isListed(const Session *session) const
{
    QObject *known = m_store.sessionList()->get(session->uuid());
    return known && m_store.sessionList()->contains(known);
}

// A range records it, or it waits to be written: a later state is not taken in under it. A
// session that is only listed counts as changed until it is fetched: it is not.
bool StorageJob::isInUse(Session *session) const
{
    return session->live() || (session->dirty() && !session->requiresFetchMore()) ||
           session->storageId == 0 || m_store.isSessionHeld(session);
}

// One session of the document a tick at most, in slices: a new one is copied, a known one is
// compared with the stored one and completes it when it is a later state of it. Sessions that
// need no write go on in the same tick. Another program's lock on the store holds a step back:
// it is taken again a moment later, for as long as the program waits for a read, and the
// document is then refused as one that the store does not take now.
bool StorageJob::importCopySession()
{
    int work = SessionImport::workPerSlice;
    while (work > 0) {
        if (!m_sessionImport) {
            if (m_sessionList->isEmpty()) {
                setStage(Storage::JobImportCleanup);
                return true;
            }
            const QPointer<Session> session = m_sessionList->at(0);
            m_sessionList->remove(int(0));
            if (!session) {
                setDone(m_done + 1);
                continue;
            }
            m_sessionImport = std::make_unique<SessionImport>(m_document, session);
            m_stagedTraces = -1;
            m_rowsToStage.clear();
            m_storedSession =
                isListed(session)
                    ? qobject_cast<Session *>(m_store.sessionList()->get(session->uuid()))
                    : nullptr;
            m_comparing = !m_storedSession.isNull();
            const bool started = m_comparing
                                     ? m_sessionImport->startComparison(&m_store, m_storedSession)
                                     : m_sessionImport->startCopy();
            if (!started) {
                importSessionRefused();
                return true;
            }
            work -= m_sessionImport->startWork();
            continue;
        }
        // Another write could not commit the batch that held what was staged of this session
        // first (another program's lock): it went, and the session is taken up again.
        if (m_stagedTraces >= 0 && m_store.batchesLost() != m_batchesLostBefore) {
            importAgain();
            continue;
        }
        SessionImport &import = *m_sessionImport;
        if (m_comparing && m_stagedTraces < 0) {
            // The stored session went while the comparison was under way: the document's session
            // is taken up again, as it stands to the store now.
            if (!m_storedSession || import.storedGone()) {
                importAgain();
                continue;
            }
            if (import.relation() == SessionImport::Relation::Undecided) {
                if (!import.compare(work)) {
                    importSessionRefused();
                    return true;
                }
                if (import.waitsForStore()) {
                    if (waitForLock())
                        return true;
                    // A lock is no answer of the stored session's: nothing is decided.
                    m_store.noteWriteFailure(StorageFailure::reason(SQLITE_BUSY));
                    importFailed(ImportFailure::NotStored);
                    return true;
                }
                lockGone();
                continue;
            }
            if (!importStartCompleting())
                continue;
            work -= m_sessionImport->startWork();
        }
        if (m_stagedTraces < 0) {
            m_stagedTraces = 0;
            m_batchesLostBefore = m_store.batchesLost();
            // What an earlier import left goes meanwhile, from the event loop.
            if (hasLeftovers())
                removeLeftoversInSlices();
        }
        if (!import.copied() || !m_rowsToStage.isEmpty()) {
            // The start of the copy may have spent the tick.
            if (work <= 0)
                break;
            // Rows that another program's lock kept out go again, alone.
            QList<SessionContentReader::TraceRow> &rows = m_rowsToStage;
            const bool again = !rows.isEmpty();
            SessionContentReader::TraceRow row;
            while (!again && work > 0 && !import.copied()) {
                if (!import.nextTrace(row, work)) {
                    importSessionRefused();
                    return true;
                }
                rows.append(row);
            }
            Session *theirs = import.theirs();
            if (!theirs ||
                !m_store.stageTraces(*theirs, m_stagingId, m_stagingUuid, rows, import.copied())) {
                if (theirs && m_store.failedForALock() && waitForLock())
                    return true;
                importFailed(ImportFailure::NotStored);
                return true;
            }
            lockGone();
            m_stagedTraces += int(rows.size());
            setSessionPart(double(m_stagedTraces) / std::max(1, import.traceCount()));
            rows.clear();
            // The row goes in a tick of its own: it may take in the rows of many ticks.
            if (import.copied())
                return true;
            continue;
        }
        importCommitSession();
        return true;
    }
    if (m_sessionImport)
        m_sessionImport->release();
    return true;
}

// The document's session in hand is taken up afresh, from its start.
void StorageJob::importAgain()
{
    const QPointer<Session> theirs = m_sessionImport ? m_sessionImport->theirs() : nullptr;
    m_sessionImport.reset();
    m_storedSession = nullptr;
    m_comparing = false;
    m_rowsToStage.clear();
    releaseStaging();
    if (theirs)
        m_sessionList->insert(0, QList<Session *>{theirs.data()});
    else
        setDone(m_done + 1);
}

// The stored session's relation to the document's is known: what is told, and whether the
// document's session is to be written over it.
bool StorageJob::importStartCompleting()
{
    Session *mine = m_storedSession.data();
    const SessionImport::Relation relation = m_sessionImport->relation();
    const bool completes = mine && relation == SessionImport::Relation::Later && !isInUse(mine);
    if (completes) {
        // The comparison read the document's traces; the copy reads them again.
        if (!m_sessionImport->startCopy()) {
            importSessionRefused();
            return false;
        }
        return true;
    }
    if (mine) {
        const QString date = Storage::sessionDateText(*mine);
        const QString target = Storage::sessionTargetText(*mine);
        if (relation == SessionImport::Relation::Same) {
            ++report().present;
            tell(&Storage::info,
                 Storage::tr("The session of %1 (%2) in %3 is already in the training database.")
                     .arg(date, target, FileNameText::quoted(m_path)));
        } else if (relation == SessionImport::Relation::Later) {
            ++report().inUse;
            tell(&Storage::warning,
                 Storage::tr("The session of %1 (%2) in %3 is open in a range and was not "
                             "completed.")
                     .arg(date, target, FileNameText::quoted(m_path)));
        } else {
            ++report().conflicts;
            tell(&Storage::warning,
                 Storage::tr("The session of %1 (%2) in %3 differs from the one in the training "
                             "database, which was kept.")
                     .arg(date, target, FileNameText::quoted(m_path)));
        }
    } else {
        // The stored session went meanwhile: the document's is taken up again, as it stands to
        // the store now.
        importAgain();
        return false;
    }
    m_sessionImport.reset();
    m_storedSession = nullptr;
    m_comparing = false;
    setDone(m_done + 1);
    return false;
}

// Every trace of the document's session is written: its row takes them in, as a new session or
// in the place of the stored one, which it completes.
void StorageJob::importCommitSession()
{
    SessionImport &import = *m_sessionImport;
    Session *theirs = import.theirs();
    Session *mine = m_storedSession.data();
    const bool completing = m_comparing;
    if (!theirs || (completing && (!mine || isInUse(mine)))) {
        // Whatever changed meanwhile, the stored session stays as it is.
        releaseStaging();
        importStartCompleting();
        return;
    }
    QQmlObjectListModel<Shooter> *shooters = m_store.shooterList();
    const int shootersBefore = shooters->count();
    qint64 sessionId = 0;
    if (!m_store.commitImportedSession(*theirs, m_stagingId, m_stagingUuid,
                                       completing ? mine->storageId : 0, m_stagedTraces,
                                       import.shotCount(), import.result(), sessionId)) {
        // The same write again a moment later: the staged rows wait for it.
        if (m_store.failedForALock() && waitForLock())
            return;
        importFailed(ImportFailure::NotStored);
        return;
    }
    lockGone();
    // The staged row is the practice now.
    m_stagingId = 0;
    m_stagingUuid.clear();
    m_stagedTraces = -1;
    m_sessionImport.reset();
    m_storedSession = nullptr;
    m_comparing = false;
    if (completing) {
        // Under the row that took the traces in; the stored state's row is a leftover. The
        // store reads the row again later when another program's lock holds it back now.
        mine->storageId = sessionId;
        m_store.refreshSession(mine);
        removeLeftoversInSlices();
        ++report().completed;
        tell(&Storage::info,
             Storage::tr("The session of %1 (%2) in %3 was completed with the shots that the "
                         "training database lacked.")
                 .arg(Storage::sessionDateText(*mine), Storage::sessionTargetText(*mine),
                      FileNameText::quoted(m_path)));
    } else {
        m_importedUuids.append(theirs->uuid());
        for (int i = shootersBefore; i < shooters->count(); ++i)
            m_importedShooters.append(shooters->at(i));
        // A row that another program's lock holds back is listed later by the store.
        if (!m_store.initSession(sessionId) && !m_store.readRefusedForALock())
            m_store.initSessions();
        ++report().added;
    }
    setDone(m_done + 1);
    if (m_sessionList->isEmpty())
        setStage(Storage::JobImportCleanup);
}

// Why the session's rows are not taken in, as the clause that follows its name.
QString StorageJob::refusalReason(const SessionImport &import)
{
    switch (import.failure()) {
    case SessionImport::Failure::UnknownTarget:
        // A target's uuid, in the form of the catalogue.
        return Storage::tr("its target is one that this program does not know (%1)")
            .arg(import.unknownTarget());
    case SessionImport::Failure::TooManyTraces:
        return Storage::tr("it holds more than %1 aiming traces, more than this program records "
                           "in one practice")
            .arg(QLocale().toString(Session::maxTraces));
    case SessionImport::Failure::TooManyShots:
        return Storage::tr("it holds more than %1 shots, more than this program records in one "
                           "practice")
            .arg(QLocale().toString(Session::maxShots));
    case SessionImport::Failure::TooManySamples:
        return Storage::tr("it holds more than %1 aiming samples, more than this program records "
                           "in one practice")
            .arg(QLocale().toString(Session::maxSamples));
    case SessionImport::Failure::RepeatedShot:
        return Storage::tr("it holds the same shot twice");
    case SessionImport::Failure::None:
    case SessionImport::Failure::Damaged:
        break;
    }
    const QString detail = import.detail();
    return detail.isEmpty() ? Storage::tr("it is damaged") : detail;
}

// Nothing of the session stays: what was written of it is no practice's and goes from the event
// loop. The document's sessions before and after it are taken as if it were not there.
void StorageJob::importSessionRefused()
{
    Storage::DocumentReport::Refusal refusal;
    refusal.reason = refusalReason(*m_sessionImport);
    const QPointer<Session> theirs = m_sessionImport->theirs();
    if (theirs) {
        refusal.date = Storage::sessionDateText(*theirs);
        refusal.target = Storage::sessionTargetText(*theirs);
    }
    m_sessionImport.reset();
    m_storedSession = nullptr;
    releaseStaging();
    // Refused by its check, it is still listed, where the check stands.
    if (m_stage == Storage::JobImportOpenSecondaryStorage && m_checked < m_sessionList->count() &&
        m_sessionList->at(m_checked) == theirs.data())
        m_sessionList->remove(int(m_checked));
    Storage::DocumentReport &documentReport = report();
    if (documentReport.refused.size() < Storage::DocumentReport::refusalsNamed)
        documentReport.refused.append(refusal);
    ++documentReport.refusedCount;
    tell(&Storage::error,
         Storage::tr("The session of %1 (%2) in %3 was not imported: %4.")
             .arg(refusal.date, refusal.target, FileNameText::quoted(m_path), refusal.reason));
    setDone(m_done + 1);
}

// Rows of no session leave the sessions as they are: the user is told that the document is
// damaged, and what it holds besides comes in.
void StorageJob::importDamagedOutsideSessions(const QString &detail)
{
    report().outsideDamage = detail;
    tell(&Storage::error, Storage::tr("%1 is damaged outside its sessions: %2.")
                              .arg(FileNameText::quoted(m_path), detail));
}

// A document of which every session was refused, or whose only damage lies outside the sessions
// it lists, brought nothing in: it counts among the files that could not be imported.
void StorageJob::importCountRefusedDocument()
{
    const Storage::DocumentReport &documentReport = report();
    if (documentReport.failure.isEmpty() &&
        (documentReport.refusedCount > 0 || !documentReport.outsideDamage.isEmpty()) &&
        documentReport.added + documentReport.completed + documentReport.present +
                documentReport.conflicts + documentReport.inUse ==
            0)
        setErrors(m_errors + 1);
}

// The document fails as a whole (it cannot be read, or the training database refuses to store a
// session of it): the new sessions written from it before are taken back, and the rest of it
// counts as done. A stored session that it completed stays completed: it lost nothing.
void StorageJob::importFailed(ImportFailure reason, const QString &detail)
{
    // Taking back writes again: the reason is the failure's, not the last write's.
    const QString why = reason == ImportFailure::NotStored ? m_store.writeFailure() : detail;
    lockGone();
    m_sessionImport.reset();
    m_storedSession = nullptr;
    m_comparing = false;
    m_rowsToStage.clear();
    releaseStaging();
    for (const QString &uuid : qAsConst(m_importedUuids)) {
        auto *session = qobject_cast<Session *>(m_store.sessionList()->get(uuid));
        if (!session)
            continue;
        m_store.m_writeFailure.clear();
        m_store.m_writeFailureDetail.clear();
        if (!m_store.deleteSession(session)) {
            emit m_store.error(Storage::tr("Unable to delete the session of %1 (%2): %3.")
                                   .arg(Storage::sessionDateText(*session),
                                        Storage::sessionTargetText(*session),
                                        m_store.writeFailureReport()));
        }
    }
    for (const QPointer<Shooter> &shooter : qAsConst(m_importedShooters)) {
        if (!shooter)
            continue;
        m_store.m_writeFailure.clear();
        m_store.m_writeFailureDetail.clear();
        if (!m_store.deleteShooter(shooter.data()))
            emit m_store.error(Storage::tr("Unable to delete shooter %1: %2.")
                                   .arg(shooter->name(), m_store.writeFailureReport()));
    }
    report().added = 0;
    m_importedUuids.clear();
    m_importedShooters.clear();
    m_sessionList->clear();
    if (m_done < m_documentDone)
        setDone(m_documentDone);
    importFileFailed(reason, why);
}

QList<Storage::DocumentReport> StorageJob::importNow(const QStringList &paths,
                                                     Storage::ImportLog log)
{
    if (hidden())
        end();
    if (running())
        return {};
    m_reportsTaken = true;
    m_quiet = log == Storage::ImportLog::Quiet;
    for (const QString &path : paths)
        m_store.importFile(QUrl::fromLocalFile(path));
    m_timer.stop();
    while (running()) {
        tick();
        // A step that another program's lock held back is taken again after its pause.
        if (m_timer.isActive() && m_timer.interval() > 0)
            QThread::msleep(ulong(m_timer.interval()));
    }
    m_timer.stop();
    m_reportsTaken = false;
    m_quiet = false;
    return m_lastReports;
}

bool StorageJob::importInBackground(const QStringList &paths, Storage::ImportLog log,
                                    QObject *receiver, const Storage::ImportFinished &finished)
{
    if (running())
        return false;
    m_shown = false;
    m_reportsTaken = true;
    m_quiet = log == Storage::ImportLog::Quiet;
    for (const QString &path : paths)
        enqueue(QUrl::fromLocalFile(path));
    if (!running()) {
        m_shown = true;
        m_reportsTaken = false;
        m_quiet = false;
        return false;
    }
    m_receiver = receiver;
    m_finished = finished;
    return true;
}

// The document is written beside the destination and put in its place only once complete: the
// user's old file stays whole through a failure or a cancel.
bool StorageJob::exportCreateTemp()
{
    const QFileInfo destination(m_path);
    bool ok = !m_path.isEmpty() && !destination.fileName().isEmpty() &&
              makeTempFile(destination.absolutePath());
    if (ok) {
        QTemporaryFile *file = m_tempFile;
        file->close();
        auto *document = new Storage(&m_store);
        setDocument(document);
        document->setScratchFile(true);
        const QString fileName = file->fileName();
        ok = document->createConnection(fileName, QStringLiteral("velko-export-") + fileName);
        if (!ok) {
            delete document;
            delete file;
        }
    }
    if (!ok) {
        setErrors(m_errors + 1);
        setStage(Storage::JobStart);
        return false;
    }
    setStage(Storage::JobExportCopySession);
    return true;
}

bool StorageJob::exportCopySession()
{
    if (m_sessionList->isEmpty()) {
        setStage(Storage::JobExportCopyFromTemp);
        return true;
    }
    const QPointer<Session> session = m_sessionList->at(0);
    m_sessionList->remove(int(0));
    // A session deleted while the export ran would be missing from the document.
    if (!session) {
        setErrors(m_errors + 1);
        setStage(Storage::JobExportCleanup);
        return false;
    }
    const bool wasUnloaded = session->requiresFetchMore();
    if (wasUnloaded && !m_store.sessionFetchMore(session)) {
        setErrors(m_errors + 1);
        setStage(Storage::JobExportCleanup);
        return false;
    }
    Storage *document = m_document;
    const bool written = document && document->writeSession(*session);
    if (wasUnloaded)
        session->unload();
    if (!written) {
        setErrors(m_errors + 1);
        setStage(Storage::JobExportCleanup);
        return false;
    }
    setDone(m_done + 1);
    if (m_sessionList->isEmpty())
        setStage(Storage::JobExportCopyFromTemp);
    return true;
}

bool StorageJob::exportCopyFromTemp()
{
    delete m_document.data();
    QTemporaryFile *file = m_tempFile;
    // A temporary file is private to its owner; the document gets the permissions of the file
    // it replaces, or those of an ordinary new file.
    if (file) {
        const QFileInfo old(m_path);
        file->setPermissions(old.exists() ? old.permissions()
                                          : QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ReadGroup | QFileDevice::ReadOther);
    }
    // Flushed once, as a whole, before it takes the document's name.
    if (!file || !flushToDisk(file->fileName()) || !replaceFile(file->fileName(), m_path)) {
        setErrors(m_errors + 1);
        setStage(Storage::JobExportCleanup);
        return false;
    }
    file->setAutoRemove(false);
    m_exportWritten = true;
    setStage(Storage::JobExportCleanup);
    return true;
}

void StorageJob::end()
{
    m_importQueue.clear();
    if (m_kind == Kind::Import) {
        // A document in work, cut short: what was done of it stays, and its report says so.
        if (m_stage != Storage::JobStart && m_stage != Storage::JobImportDequeue &&
            m_stage != Storage::JobImportCleanup && !m_reports.isEmpty())
            m_reports.last().unfinished = true;
        m_lastReports = m_reports;
        // The count of the files that failed, then each file with what became of it.
        QStringList lines;
        if (m_errors != 0)
            lines += Storage::tr("Unable to import %n file(s).", nullptr, m_errors);
        for (const Storage::DocumentReport &documentReport : qAsConst(m_reports))
            lines +=
                Storage::reportLines(documentReport, QFileInfo(documentReport.path).fileName());
        if (m_unsupportedFormat)
            lines += Storage::tr("Please reinstall the latest software for access to saved "
                                 "sessions in a newer format.");
        if (!lines.isEmpty() && !m_reportsTaken)
            emit m_store.confirm(lines.join(QLatin1Char('\n')));
    } else if (m_errors != 0) {
        if (m_kind == Kind::Export) {
            emit m_store.confirm(
                Storage::tr("Unable to export to file %1.").arg(FileNameText::quoted(m_path)));
        } else if (m_kind == Kind::Deletion) {
            emit m_store.confirm(Storage::tr("Unable to delete %n record(s).", nullptr, m_errors));
        }
    } else if (m_kind == Kind::Export && m_exportWritten) {
        emit m_store.confirm(Storage::tr("Exported to %1.").arg(FileNameText::quoted(m_path)));
    }
    setKind(Kind::None);
    setErrors(0);
    setUnsupportedFormat(false);
    setDocumentUrl(QUrl());
    if (m_shown)
        m_store.set_jobProgress(0.0);
    m_sessionList->clear();
    m_shooterList->clear();
    deleteDocumentAndTempFile();
    m_documentOpen = false;
    m_importedUuids.clear();
    m_importedShooters.clear();
    m_reports.clear();
    m_exportWritten = false;
    setTotal(0);
    setDone(0);
    setStage(Storage::JobStart);
    m_timer.stop();
    // The job of the program's own tells its reports last, with everything at rest.
    const QPointer<QObject> receiver = m_receiver;
    const Storage::ImportFinished finished = m_finished;
    const bool hidden = !m_shown;
    m_receiver = nullptr;
    m_finished = nullptr;
    m_shown = true;
    if (hidden) {
        m_reportsTaken = false;
        m_quiet = false;
        if (receiver && finished)
            finished(m_lastReports);
    }
}

#include "moc_storagejob.cpp"
