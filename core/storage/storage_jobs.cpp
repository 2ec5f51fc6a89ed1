// Storage: the jobs that touch many records, one step per tick of a 10 ms single-shot timer so
// that the event loop (the progress popup and its cancel button) runs between two steps:
// deleting the ticked sessions or shooters, exporting sessions to a session document, and
// importing documents. A document is a training database of its own, handled through a
// secondary storage on a temporary file.

#include "storage/storage.h"

#include "records/session.h"
#include "records/shooter.h"
#include "records/shot.h"
#include "records/trace.h"
#include "storage/integritycheck.h"
#include "storage/sessionimport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtEndian>

#include <cstdio>

namespace {

// Room for the "-XXXXXX" of the temporary file and the "-journal" of SQLite within a file name.
constexpr int maxTempNameLength = 64;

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

// Up to `bytes` more of the source (all of it for a negative count) into the target; false when
// the target took fewer bytes than were read. `total` counts what was read.
bool copyBlocks(QFile &source, QFile &target, qint64 bytes, qint64 &total)
{
    char block[4096];
    qint64 copied = 0;
    while (!source.atEnd() && (bytes < 0 || copied < bytes)) {
        const qint64 read = source.read(block, sizeof block);
        if (read <= 0)
            break;
        total += read;
        copied += read;
        // A short write leaves a hole in the copy, whatever the total says.
        if (target.write(block, read) < read)
            return false;
    }
    return true;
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
    return copyBlocks(source, target, -1, total) && target.flush() && total == source.size();
}

bool Storage::deleteSessions(QList<Session *> sessions, QList<Shooter *> shooters)
{
    // A job works on the whole list.
    listSessionsNow();
    if (sessions.isEmpty() && shooters.isEmpty())
        return true;
    if (jobInProgress())
        return false;
    m_jobSessionList->clear();
    m_jobSessionList->append(sessions);
    m_jobShooterList->clear();
    m_jobShooterList->append(shooters);
    set_jobTotal(sessions.size() + shooters.size());
    set_jobDone(0);
    set_jobInProgress(true);
    set_jobDeletionInProgress(true);
    m_jobTimer.start();
    return true;
}

bool Storage::exportSessions(QList<Session *> sessions, const QUrl &url)
{
    listSessionsNow();
    if (jobInProgress() || sessions.isEmpty())
        return false;
    // Only a local file can be written; anything else would land in the working folder.
    if (!url.isLocalFile())
        return false;
    QUrl target = url;
    if (!hasExtension(target, exportFileExtension()))
        target =
            QUrl::fromLocalFile(target.toLocalFile() + QLatin1Char('.') + exportFileExtension());
    set_jobUrl(target);
    set_jobPath(target.toLocalFile());
    m_jobSessionList->clear();
    m_jobSessionList->append(sessions);
    set_jobTotal(sessions.size());
    set_jobInProgress(true);
    set_jobExportInProgress(true);
    m_jobTimer.start();
    return true;
}

bool Storage::exportSessionsNow(const QList<Session *> &sessions, const QString &path)
{
    if (jobInProgress())
        jobCancel();
    if (path.isEmpty() || !exportSessions(sessions, QUrl::fromLocalFile(path)))
        return false;
    m_jobTimer.stop();
    set_jobStage(JobExportUpdateUi);
    while (_jobDoStage()) {
    }
    const bool complete = jobErrors() == 0 && QFileInfo(jobPath()).isFile();
    // The caller tells the user: no popup for a failure, nor for the document in place.
    set_jobErrors(0);
    m_jobExportWritten = false;
    jobCancel();
    return complete;
}

bool Storage::importFile(QUrl url)
{
    listSessionsNow();
    if (jobInProgress() && !jobImportInProgress())
        return false;
    if (!hasExtension(url, exportFileExtension()))
        return false;
    m_jobImportQueue.append(url);
    set_jobTotal(jobTotal() + 1);
    set_jobInProgress(true);
    set_jobImportInProgress(true);
    m_jobTimer.start();
    return true;
}

void Storage::_jobTimer()
{
    listSessionsNow();
    if (!jobInProgress())
        return;
    if (jobDeletionInProgress()) {
        jobDeletionStep();
    } else if (jobImportInProgress()) {
        jobImportStep();
    } else if (jobExportInProgress()) {
        if (jobStage() == JobStart)
            set_jobStage(JobExportUpdateUi);
        if (_jobDoStage())
            m_jobTimer.start();
        else
            jobCancel();
    } else {
        jobCancel();
    }
}

void Storage::jobDeletionStep()
{
    if (!m_jobSessionList->isEmpty()) {
        const QPointer<Session> session = m_jobSessionList->at(0);
        m_jobSessionList->remove(int(0));
        // A record that is gone already needs no deletion; one that stays is a failure.
        if (session && isSessionHeld(session)) {
            emit warning(tr("The session of %1 (%2) is open in a range and was not deleted.")
                             .arg(sessionDateText(*session), sessionTargetText(*session)));
        } else if (session) {
            const QString date = sessionDateText(*session);
            const QString target = sessionTargetText(*session);
            m_lastWriteError.clear();
            if (!deleteSession(session.data())) {
                set_jobErrors(jobErrors() + 1);
                if (m_lastWriteError.isEmpty())
                    emit error(tr("Unable to delete the session of %1 (%2).").arg(date, target));
                else
                    emit error(tr("Unable to delete the session of %1 (%2): %3")
                                   .arg(date, target, failureReport()));
            }
        }
        set_jobDone(jobDone() + 1);
    } else if (!m_jobShooterList->isEmpty()) {
        const QPointer<Shooter> shooter = m_jobShooterList->at(0);
        m_jobShooterList->remove(int(0));
        if (shooter && isShooterHeld(shooter)) {
            emit warning(tr("Shooter %1 has a session open in a range and was not deleted.")
                             .arg(shooter->name()));
        } else if (shooter) {
            const QString name = shooter->name();
            m_lastWriteError.clear();
            if (!deleteShooter(shooter.data())) {
                set_jobErrors(jobErrors() + 1);
                if (m_lastWriteError.isEmpty())
                    emit error(tr("Unable to delete shooter %1.").arg(name));
                else
                    emit error(tr("Unable to delete shooter %1: %2").arg(name, failureReport()));
            }
        }
        set_jobDone(jobDone() + 1);
    }
    if (m_jobSessionList->isEmpty() && m_jobShooterList->isEmpty())
        jobCancel();
    else
        m_jobTimer.start();
}

void Storage::jobImportStep()
{
    if (jobStage() == JobStart)
        set_jobStage(JobImportDequeue);
    if (jobStage() == JobImportDequeue) {
        if (m_jobImportQueue.isEmpty()) {
            jobCancel();
            return;
        }
        const QUrl url = m_jobImportQueue.takeFirst();
        set_jobPath(url.toLocalFile());
        set_jobUrl(url);
        DocumentReport report;
        report.path = jobPath();
        m_jobReports.append(report);
        if (!hasExtension(url, exportFileExtension())) {
            jobCancel();
            return;
        }
        set_jobStage(JobImportUpdateUi);
    }
    if (_jobDoStage() || !m_jobImportQueue.isEmpty())
        m_jobTimer.start();
    else
        jobCancel();
}

bool Storage::_jobDoStage()
{
    switch (jobStage()) {
    case JobStart:
    case JobImportDequeue:
        return false;
    case JobImportUpdateUi:
        set_jobStage(JobImportCopyToTemp);
        return true;
    case JobImportCopyToTemp:
        return jobImportCopyToTemp();
    case JobImportOpenSecondaryStorage:
        return m_jobDocumentOpen ? jobImportCheckSession() : jobImportOpen();
    case JobImportCopySession:
        return jobImportCopySession();
    case JobImportCleanup:
        m_jobSessionList->clear();
        deleteJobStorageAndTempFile();
        m_jobDocumentOpen = false;
        m_jobImportedUuids.clear();
        m_jobImportedShooters.clear();
        set_jobStage(JobImportDequeue);
        set_jobDone(qMax(jobDone(), m_jobDocumentDone) + 1);
        return false;
    case JobExportUpdateUi:
        set_jobStage(JobExportCreateTemp);
        return true;
    case JobExportCreateTemp:
        return jobExportCreateTemp();
    case JobExportCopySession:
        return jobExportCopySession();
    case JobExportCopyFromTemp:
        return jobExportCopyFromTemp();
    case JobExportCleanup:
        m_jobSessionList->clear();
        deleteJobStorageAndTempFile();
        set_jobStage(JobStart);
        return false;
    }
    return false;
}

bool Storage::jobMakeTempFile(const QString &folder)
{
    delete jobTempFile();
    const QString fileTemplate = tempTemplate(folder, jobUrl().fileName(QUrl::FullyDecoded));
    if (fileTemplate.isEmpty())
        return false;
    auto *file = new QTemporaryFile(fileTemplate, this);
    set_jobTempFile(file);
    if (!file->open()) {
        delete file;
        return false;
    }
    return true;
}

void Storage::deleteJobStorageAndTempFile()
{
    // Its statements on the document go before the document does, and a session cut short
    // halfway leaves none of its rows.
    m_jobSessionImport.reset();
    m_jobStoredSession = nullptr;
    m_jobCopySource.reset();
    if (m_jobStagedTraces >= 0)
        dropStagedTraces();
    m_jobStagedTraces = -1;
    delete jobStorage();
    delete jobTempFile();
}

Storage::DocumentReport &Storage::jobReport()
{
    if (m_jobReports.isEmpty()) {
        DocumentReport report;
        report.path = jobPath();
        m_jobReports.append(report);
    }
    return m_jobReports.last();
}

// The copy goes a slice a tick: a document may be far larger than anything the program wrote.
bool Storage::jobImportCopyToTemp()
{
    constexpr qint64 bytesPerSlice = 8 << 20;
    if (!m_jobCopySource) {
        m_jobDocumentOpen = false;
        m_jobDocumentDone = jobDone();
        m_jobCopied = 0;
        m_jobCopySource = std::make_unique<QFile>();
        if (!jobMakeTempFile(QDir::tempPath()) || !openCopySource(jobPath(), *m_jobCopySource)) {
            jobImportCopyFailed();
            return true;
        }
    }
    QTemporaryFile *file = jobTempFile();
    if (!file || !copyBlocks(*m_jobCopySource, *file, bytesPerSlice, m_jobCopied)) {
        jobImportCopyFailed();
        return true;
    }
    if (!m_jobCopySource->atEnd())
        return true;
    const bool complete = file->flush() && m_jobCopied == m_jobCopySource->size();
    file->close();
    m_jobCopySource.reset();
    if (!complete) {
        jobImportCopyFailed();
        return true;
    }
    set_jobStage(JobImportOpenSecondaryStorage);
    return true;
}

void Storage::jobImportCopyFailed()
{
    m_jobCopySource.reset();
    jobImportFileFailed(ImportFailure::Unreadable);
}

// Told from a copy's first bytes: SQLite's header says whether the file is a database at all, and
// holds the schema version that this program writes into its documents. A document of an older
// version that could not be brought to this one is damaged when SQLite finds damage in the copy,
// else one that this program cannot import.
Storage::ImportFailure Storage::documentFailure(const QByteArray &header, const QString &copyPath)
{
    static const QByteArray magic("SQLite format 3\0", 16);
    constexpr int headerSize = 100;
    constexpr int userVersionOffset = 60;
    if (header.size() < headerSize || !header.startsWith(magic))
        return ImportFailure::NotADocument;
    const qint32 version = qFromBigEndian<qint32>(header.constData() + userVersionOffset);
    if (version <= 0)
        return ImportFailure::NotADocument;
    if (version > schemaVersion)
        return ImportFailure::NewerVersion;
    if (version < schemaVersion && !copyPath.isEmpty()) {
        IntegrityCheck check(copyPath, driverBusyTimeoutMs, {});
        check.wait();
        if (!check.damaged())
            return ImportFailure::OlderVersion;
    }
    return ImportFailure::Damaged;
}

// The document being imported is not taken in: the log names the file and the reason, and the
// job's summary gets a line of its own for it.
void Storage::jobImportFileFailed(ImportFailure reason, const QString &detail)
{
    QString text;
    switch (reason) {
    case ImportFailure::Unreadable:
        text = tr("%1 cannot be read.");
        break;
    case ImportFailure::NotADocument:
        text = tr("%1 is not a session document.");
        break;
    case ImportFailure::Damaged:
        text = detail.isEmpty() ? tr("%1 is damaged.")
                                : tr("%1 is damaged: %2.").arg(QStringLiteral("%1"), detail);
        break;
    case ImportFailure::NewerVersion:
        text = tr("%1 was written by a newer version of the program.");
        set_jobErrorsUnsupportedFormatVersion(true);
        break;
    case ImportFailure::OlderVersion:
        text = tr("%1 was written by an older version of the program and cannot be imported.");
        break;
    case ImportFailure::Empty:
        text = tr("%1 holds no practice.");
        break;
    case ImportFailure::NotStored:
        // The reason now, the name later (one pass: the reason may hold anything).
        text = tr("%1 could not be stored in the training database: %2.")
                   .arg(QStringLiteral("%1"), detail.isEmpty() ? failureReason() : detail);
        break;
    case ImportFailure::UnknownTarget:
        // A target's uuid, in the form of the catalogue.
        text = tr("%1 holds a practice on a target that this program does not know (%2).")
                   .arg(QStringLiteral("%1"), detail);
        break;
    case ImportFailure::TooManyTraces:
        text = tr("%1 holds a practice of more than %2 aiming traces, more than this program "
                  "records in one practice.")
                   .arg(QStringLiteral("%1"), QLocale().toString(Session::maxTraces));
        break;
    case ImportFailure::TooManyShots:
        text = tr("%1 holds a practice of more than %2 shots, more than this program records in "
                  "one practice.")
                   .arg(QStringLiteral("%1"), QLocale().toString(Session::maxShots));
        break;
    case ImportFailure::TooManySamples:
        text = tr("%1 holds a practice of more than %2 aiming samples, more than this program "
                  "records in one practice.")
                   .arg(QStringLiteral("%1"), QLocale().toString(Session::maxSamples));
        break;
    case ImportFailure::RepeatedShot:
        text = tr("%1 is damaged: a practice in it holds the same shot twice.");
        break;
    }
    jobReport().failure = text;
    jobReport().storeRefused = reason == ImportFailure::NotStored;
    set_jobStage(JobImportCleanup);
    set_jobErrors(jobErrors() + 1);
    jobTell(&Storage::error, text.arg(jobPath()));
}

// A line of the event log about a document or one of its sessions, unless the caller asked for
// the reports alone.
void Storage::jobTell(void (Storage::*signal)(QString), const QString &text)
{
    if (!m_jobImportQuiet)
        emit(this->*signal)(text);
}

// Opens the copy. Its sessions are then checked one per tick (jobImportCheckSession) before the
// first of them is written, so that a damaged document brings nothing in.
bool Storage::jobImportOpen()
{
    auto *document = new Storage(this);
    set_jobStorage(document);
    const QString fileName = jobTempFile() ? jobTempFile()->fileName() : QString();
    // Told from the bytes as chosen: opening a file that is no database at all may write one.
    QByteArray header;
    if (!fileName.isEmpty()) {
        QFile file(fileName);
        if (file.open(QIODevice::ReadOnly))
            header = file.read(100);
    }
    const bool opened =
        !fileName.isEmpty() &&
        document->openDocument(fileName, QStringLiteral("velko-import-") + fileName);
    if (!opened) {
        ImportFailure failure = ImportFailure::Unreadable;
        if (document->state() == errorUnsupportedFormatVersion)
            failure = ImportFailure::NewerVersion;
        else if (!fileName.isEmpty())
            failure = documentFailure(header, fileName);
        jobImportFileFailed(failure);
        return true;
    }
    if (document->sessionList()->isEmpty()) {
        // A file that was no database before the copy was opened (an empty one) is none now.
        jobImportFileFailed(documentFailure(header, QString()) == ImportFailure::NotADocument
                                ? ImportFailure::NotADocument
                                : ImportFailure::Empty);
        return true;
    }

    QList<Session *> sessions;
    for (Session *session : document->sessionList()->items()) {
        if (session)
            sessions.append(session);
    }
    m_jobSessionList->append(sessions);
    m_jobDocumentOpen = true;
    m_jobChecked = 0;
    m_jobImportedUuids.clear();
    m_jobImportedShooters.clear();
    // Every session counts once, when it is copied or compared; checking it counts nothing.
    m_jobDocumentDone = jobDone() + sessions.size();
    set_jobTotal(jobTotal() + sessions.size());
    set_jobStage(sessions.isEmpty() ? JobImportCopySession : JobImportOpenSecondaryStorage);
    return true;
}

// Every session of the document, known or not, is checked before anything of it is written: a
// known one may complete the stored session. A slice of rows per tick, whatever the sessions
// hold.
bool Storage::jobImportCheckSession()
{
    const QList<QPointer<Session>> &sessions = m_jobSessionList->items();
    int work = SessionImport::workPerSlice;
    while (work > 0) {
        if (!m_jobSessionImport) {
            while (m_jobChecked < sessions.size() && !sessions.at(m_jobChecked))
                ++m_jobChecked;
            if (m_jobChecked >= sessions.size()) {
                set_jobStage(JobImportCopySession);
                return true;
            }
            m_jobSessionImport =
                std::make_unique<SessionImport>(jobStorage(), sessions.at(m_jobChecked));
        }
        if (!m_jobSessionImport->check(work)) {
            jobImportSessionFailed();
            return true;
        }
        if (m_jobSessionImport->checked()) {
            m_jobSessionImport.reset();
            ++m_jobChecked;
        }
    }
    if (m_jobSessionImport)
        m_jobSessionImport->release();
    return true;
}

// Known through the list's uid index, and still in the list.
bool Storage::isListed(const Session *session) const
{
    QObject *known = m_sessionList->get(session->uuid());
    return known && m_sessionList->contains(known);
}

// A range records it, or it waits to be written: a later state is not taken in under it. A
// session that is only listed counts as changed until it is fetched: it is not.
bool Storage::isInUse(Session *session) const
{
    return session->live() || (session->dirty() && !session->requiresFetchMore()) ||
           session->storageId == 0 || isSessionHeld(session);
}

// One session of the document a tick at most, in slices: a new one is copied, a known one is
// compared with the stored one and completes it when it is a later state of it. Sessions that
// need no write go on in the same tick.
bool Storage::jobImportCopySession()
{
    int work = SessionImport::workPerSlice;
    while (work > 0) {
        if (!m_jobSessionImport) {
            if (m_jobSessionList->isEmpty()) {
                set_jobStage(JobImportCleanup);
                return true;
            }
            const QPointer<Session> session = m_jobSessionList->at(0);
            m_jobSessionList->remove(int(0));
            if (!session) {
                set_jobDone(jobDone() + 1);
                continue;
            }
            m_jobSessionImport = std::make_unique<SessionImport>(jobStorage(), session);
            m_jobStagedTraces = -1;
            m_jobStoredSession = isListed(session)
                                     ? qobject_cast<Session *>(m_sessionList->get(session->uuid()))
                                     : nullptr;
            const bool started = m_jobStoredSession
                                     ? m_jobSessionImport->startComparison(this, m_jobStoredSession)
                                     : m_jobSessionImport->startCopy();
            if (!started) {
                jobImportSessionFailed();
                return true;
            }
            continue;
        }
        SessionImport &import = *m_jobSessionImport;
        if (m_jobStoredSession && m_jobStagedTraces < 0) {
            if (import.relation() == SessionImport::Relation::Undecided) {
                if (!import.compare(work)) {
                    jobImportSessionFailed();
                    return true;
                }
                continue;
            }
            if (!jobImportStartCompleting())
                continue;
        }
        if (m_jobStagedTraces < 0) {
            // What an earlier import left half written goes first.
            if (!dropStagedTraces()) {
                jobImportFailed(ImportFailure::NotStored);
                return true;
            }
            m_jobStagedTraces = 0;
        }
        if (!import.copied()) {
            QList<SessionContentReader::TraceRow> rows;
            SessionContentReader::TraceRow row;
            while (work > 0 && !import.copied()) {
                if (!import.nextTrace(row, work)) {
                    jobImportSessionFailed();
                    return true;
                }
                rows.append(row);
            }
            if (!stageTraces(rows)) {
                jobImportFailed(ImportFailure::NotStored);
                return true;
            }
            m_jobStagedTraces += rows.size();
            // The row goes in a tick of its own: it may take in the rows of many ticks.
            if (import.copied())
                return true;
            continue;
        }
        jobImportCommitSession();
        return true;
    }
    if (m_jobSessionImport)
        m_jobSessionImport->release();
    return true;
}

// The stored session's relation to the document's is known: what is told, and whether the
// document's session is to be written over it.
bool Storage::jobImportStartCompleting()
{
    Session *mine = m_jobStoredSession.data();
    const SessionImport::Relation relation = m_jobSessionImport->relation();
    const bool completes = mine && relation == SessionImport::Relation::Later && !isInUse(mine);
    if (completes) {
        // The comparison read the document's traces; the copy reads them again.
        if (!m_jobSessionImport->startCopy()) {
            jobImportSessionFailed();
            return false;
        }
        return true;
    }
    if (mine) {
        const QString date = sessionDateText(*mine);
        const QString target = sessionTargetText(*mine);
        if (relation == SessionImport::Relation::Same) {
            ++jobReport().present;
            jobTell(&Storage::info,
                    tr("The session of %1 (%2) in %3 is already in the training database.")
                        .arg(date, target, jobPath()));
        } else if (relation == SessionImport::Relation::Later) {
            ++jobReport().inUse;
            jobTell(&Storage::warning,
                    tr("The session of %1 (%2) in %3 is open in a range and was not "
                       "completed.")
                        .arg(date, target, jobPath()));
        } else {
            ++jobReport().conflicts;
            jobTell(&Storage::warning,
                    tr("The session of %1 (%2) in %3 differs from the one in the training "
                       "database, which was kept.")
                        .arg(date, target, jobPath()));
        }
    } else {
        // The stored session went meanwhile.
        ++jobReport().conflicts;
    }
    m_jobSessionImport.reset();
    m_jobStoredSession = nullptr;
    set_jobDone(jobDone() + 1);
    return false;
}

// Every trace of the document's session is written: its row takes them in, as a new session or
// in the place of the stored one, which it completes.
void Storage::jobImportCommitSession()
{
    SessionImport &import = *m_jobSessionImport;
    Session *theirs = import.theirs();
    Session *mine = m_jobStoredSession.data();
    const bool completing = !m_jobStoredSession.isNull();
    if (!theirs || (completing && (!mine || isInUse(mine)))) {
        // Whatever changed meanwhile, the stored session stays as it is.
        dropStagedTraces();
        m_jobStagedTraces = -1;
        jobImportStartCompleting();
        return;
    }
    const int shootersBefore = m_shooterList->count();
    qint64 sessionId = 0;
    if (!commitImportedSession(*theirs, completing ? mine->storageId : 0, m_jobStagedTraces,
                               import.shotCount(), import.result(), sessionId)) {
        jobImportFailed(ImportFailure::NotStored);
        return;
    }
    m_jobStagedTraces = -1;
    m_jobSessionImport.reset();
    m_jobStoredSession = nullptr;
    if (completing) {
        refreshSession(mine);
        ++jobReport().completed;
        jobTell(&Storage::info,
                tr("The session of %1 (%2) in %3 was completed with the shots that the training "
                   "database lacked.")
                    .arg(sessionDateText(*mine), sessionTargetText(*mine), jobPath()));
    } else {
        m_jobImportedUuids.append(theirs->uuid());
        for (int i = shootersBefore; i < m_shooterList->count(); ++i)
            m_jobImportedShooters.append(m_shooterList->at(i));
        if (!initSession(sessionId))
            initSessions();
        ++jobReport().added;
    }
    set_jobDone(jobDone() + 1);
    if (m_jobSessionList->isEmpty())
        set_jobStage(JobImportCleanup);
}

// The session in hand failed: the document fails for its reason.
void Storage::jobImportSessionFailed()
{
    const SessionImport::Failure failure = m_jobSessionImport->failure();
    const QString target = m_jobSessionImport->unknownTarget();
    switch (failure) {
    case SessionImport::Failure::UnknownTarget:
        jobImportFailed(ImportFailure::UnknownTarget, target);
        break;
    case SessionImport::Failure::TooManyTraces:
        jobImportFailed(ImportFailure::TooManyTraces);
        break;
    case SessionImport::Failure::TooManyShots:
        jobImportFailed(ImportFailure::TooManyShots);
        break;
    case SessionImport::Failure::TooManySamples:
        jobImportFailed(ImportFailure::TooManySamples);
        break;
    case SessionImport::Failure::RepeatedShot:
        jobImportFailed(ImportFailure::RepeatedShot);
        break;
    case SessionImport::Failure::None:
    case SessionImport::Failure::Damaged:
        jobImportFailed(ImportFailure::Damaged, m_jobSessionImport->detail());
        break;
    }
}

// The document fails as a whole: the new sessions written from it before are taken back, and the
// rest of it counts as done. A stored session that it completed stays completed: it lost nothing.
void Storage::jobImportFailed(ImportFailure reason, const QString &detail)
{
    // Taking back writes again: the reason is the failure's, not the last write's.
    const QString why = reason == ImportFailure::NotStored ? failureReason() : detail;
    m_jobSessionImport.reset();
    m_jobStoredSession = nullptr;
    if (m_jobStagedTraces >= 0)
        dropStagedTraces();
    m_jobStagedTraces = -1;
    for (const QString &uuid : qAsConst(m_jobImportedUuids)) {
        auto *session = qobject_cast<Session *>(m_sessionList->get(uuid));
        if (!session)
            continue;
        m_lastWriteError.clear();
        m_lastWriteDetail.clear();
        if (!deleteSession(session)) {
            emit error(tr("Unable to delete the session of %1 (%2): %3")
                           .arg(sessionDateText(*session), sessionTargetText(*session),
                                failureReport()));
        }
    }
    for (const QPointer<Shooter> &shooter : qAsConst(m_jobImportedShooters)) {
        if (!shooter)
            continue;
        m_lastWriteError.clear();
        m_lastWriteDetail.clear();
        if (!deleteShooter(shooter.data()))
            emit error(tr("Unable to delete shooter %1: %2").arg(shooter->name(), failureReport()));
    }
    jobReport().added = 0;
    m_jobImportedUuids.clear();
    m_jobImportedShooters.clear();
    m_jobSessionList->clear();
    if (jobDone() < m_jobDocumentDone)
        set_jobDone(m_jobDocumentDone);
    jobImportFileFailed(reason, why);
}

QStringList Storage::reportLines(const DocumentReport &report, const QString &name)
{
    QStringList lines;
    if (!report.failure.isEmpty())
        lines.append(QString(report.failure).arg(name));
    if (report.added > 0)
        lines.append(tr("%1: %n session(s) imported.", nullptr, report.added).arg(name));
    if (report.completed > 0)
        lines.append(tr("%1: %n session(s) completed with the shots that the training database "
                        "lacked.",
                        nullptr, report.completed)
                         .arg(name));
    if (report.present > 0)
        lines.append(tr("%1: %n session(s) already in the training database.", nullptr,
                        report.present)
                         .arg(name));
    if (report.conflicts > 0)
        lines.append(tr("%1: %n session(s) differ from those in the training database, which "
                        "were kept.",
                        nullptr, report.conflicts)
                         .arg(name));
    if (report.inUse > 0)
        lines.append(tr("%1: %n session(s) open in a range were not completed.", nullptr,
                        report.inUse)
                         .arg(name));
    return lines;
}

QList<Storage::DocumentReport> Storage::importDocumentsNow(const QStringList &paths, ImportLog log)
{
    if (jobInProgress())
        return {};
    m_jobReportsTaken = true;
    m_jobImportQuiet = log == ImportLog::Quiet;
    for (const QString &path : paths)
        importFile(QUrl::fromLocalFile(path));
    m_jobTimer.stop();
    while (jobInProgress())
        _jobTimer();
    m_jobTimer.stop();
    m_jobReportsTaken = false;
    m_jobImportQuiet = false;
    return m_lastImportReports;
}

// The document is written beside the destination and put in its place only once complete: the
// user's old file stays whole through a failure or a cancel.
bool Storage::jobExportCreateTemp()
{
    const QFileInfo destination(jobPath());
    bool ok = !jobPath().isEmpty() && !destination.fileName().isEmpty() &&
              jobMakeTempFile(destination.absolutePath());
    if (ok) {
        QTemporaryFile *file = jobTempFile();
        file->close();
        auto *document = new Storage(this);
        set_jobStorage(document);
        const QString fileName = file->fileName();
        ok = document->createConnection(fileName, QStringLiteral("velko-export-") + fileName);
        if (!ok) {
            delete document;
            delete file;
        }
    }
    if (!ok) {
        set_jobErrors(jobErrors() + 1);
        set_jobStage(JobStart);
        return false;
    }
    set_jobStage(JobExportCopySession);
    return true;
}

bool Storage::jobExportCopySession()
{
    if (m_jobSessionList->isEmpty()) {
        set_jobStage(JobExportCopyFromTemp);
        return true;
    }
    const QPointer<Session> session = m_jobSessionList->at(0);
    m_jobSessionList->remove(int(0));
    // A session deleted while the export ran would be missing from the document.
    if (!session) {
        set_jobErrors(jobErrors() + 1);
        set_jobStage(JobExportCleanup);
        return false;
    }
    const bool wasUnloaded = session->requiresFetchMore();
    if (wasUnloaded && !sessionFetchMore(session)) {
        set_jobErrors(jobErrors() + 1);
        set_jobStage(JobExportCleanup);
        return false;
    }
    Storage *document = jobStorage();
    const bool written = document && document->writeSession(*session);
    if (wasUnloaded)
        session->unload();
    if (!written) {
        set_jobErrors(jobErrors() + 1);
        set_jobStage(JobExportCleanup);
        return false;
    }
    set_jobDone(jobDone() + 1);
    if (m_jobSessionList->isEmpty())
        set_jobStage(JobExportCopyFromTemp);
    return true;
}

bool Storage::jobExportCopyFromTemp()
{
    delete jobStorage();
    QTemporaryFile *file = jobTempFile();
    // A temporary file is private to its owner; the document gets the permissions of the file
    // it replaces, or those of an ordinary new file.
    if (file) {
        const QFileInfo old(jobPath());
        file->setPermissions(old.exists() ? old.permissions()
                                          : QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ReadGroup | QFileDevice::ReadOther);
    }
    if (!file || !replaceFile(file->fileName(), jobPath())) {
        set_jobErrors(jobErrors() + 1);
        set_jobStage(JobExportCleanup);
        return false;
    }
    file->setAutoRemove(false);
    m_jobExportWritten = true;
    set_jobStage(JobExportCleanup);
    return true;
}

void Storage::jobCancel()
{
    m_jobImportQueue.clear();
    if (jobImportInProgress()) {
        m_lastImportReports = m_jobReports;
        // The count of the files that failed, then each file with what became of it.
        QStringList lines;
        if (jobErrors() != 0)
            lines += tr("Unable to import %n file(s).", nullptr, jobErrors());
        for (const DocumentReport &report : qAsConst(m_jobReports))
            lines += reportLines(report, QFileInfo(report.path).fileName());
        if (jobErrorsUnsupportedFormatVersion())
            lines += tr("Please reinstall the latest software for access to saved sessions in "
                        "a newer format.");
        if (!lines.isEmpty() && !m_jobReportsTaken)
            emit confirm(lines.join(QLatin1Char('\n')));
    } else if (jobErrors() != 0) {
        if (jobExportInProgress()) {
            emit confirm(tr("Unable to export to file %1.").arg(jobPath()));
        } else if (jobDeletionInProgress()) {
            emit confirm(tr("Unable to delete %n record(s).", nullptr, jobErrors()));
        }
    } else if (jobExportInProgress() && m_jobExportWritten) {
        emit confirm(tr("Exported to %1.").arg(jobPath()));
    }
    set_jobInProgress(false);
    set_jobDeletionInProgress(false);
    set_jobImportInProgress(false);
    set_jobExportInProgress(false);
    set_jobErrors(0);
    set_jobErrorsUnsupportedFormatVersion(false);
    set_jobPath(QString());
    set_jobUrl(QUrl());
    set_jobProgress(0.0);
    m_jobSessionList->clear();
    m_jobShooterList->clear();
    deleteJobStorageAndTempFile();
    m_jobDocumentOpen = false;
    m_jobImportedUuids.clear();
    m_jobImportedShooters.clear();
    m_jobReports.clear();
    m_jobExportWritten = false;
    set_jobTotal(0);
    set_jobDone(0);
    set_jobStage(JobStart);
    m_jobTimer.stop();
}

void Storage::_jobUpdateProgress()
{
    if (jobTotal() <= 0) {
        set_jobProgress(0.0);
        return;
    }
    set_jobProgress(double(jobDone()) / double(jobTotal()));
}
