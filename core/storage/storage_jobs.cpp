// Storage: the jobs that touch many records, one step per tick of a 10 ms single-shot timer so
// that the event loop (the progress popup and its cancel button) runs between two steps:
// deleting the ticked sessions or shooters, exporting sessions to a session document, and
// importing documents. A document is a training database of its own, handled through a
// secondary storage on a temporary file.

#include "storage/storage.h"

#include "records/session.h"
#include "records/shooter.h"
#include "records/shot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <cmath>
#include <cstdio>

namespace {

// The training database refuses lower rates (a CHECK of sessions.sample_rate).
constexpr int minStoredSampleRate = 50;
// Room for the "-XXXXXX" of the temporary file and the "-journal" of SQLite within a file name.
constexpr int maxTempNameLength = 64;

const QString selectUuid = QStringLiteral("SELECT uuid FROM sessions WHERE session_id=?;");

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

} // namespace

bool _copy(const QString &sourcePath, QFile &target)
{
    if (sourcePath.isEmpty() || !target.isOpen())
        return false;
    // A pipe or a device would block the program or never end.
    if (!QFileInfo(sourcePath).isFile())
        return false;
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly) || source.isSequential())
        return false;
    qint64 total = 0;
    char block[4096];
    while (!source.atEnd()) {
        const qint64 read = source.read(block, sizeof block);
        if (read <= 0)
            break;
        total += read;
        // A short write leaves a hole in the copy, whatever the total says.
        if (target.write(block, read) < read)
            return false;
    }
    return target.flush() && total == source.size();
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
    // The caller tells the user; there is no popup for a summary.
    set_jobErrors(0);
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
                                   .arg(date, target, m_lastWriteError));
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
                    emit error(tr("Unable to delete shooter %1: %2").arg(name, m_lastWriteError));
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
    delete jobStorage();
    delete jobTempFile();
}

bool Storage::jobImportCopyToTemp()
{
    m_jobDocumentOpen = false;
    m_jobDocumentDone = jobDone();
    bool ok = jobMakeTempFile(QDir::tempPath());
    if (ok) {
        QTemporaryFile *file = jobTempFile();
        ok = _copy(jobPath(), *file);
        file->close();
    }
    if (!ok) {
        jobImportFileFailed(ImportFailure::Unreadable);
        return true;
    }
    set_jobStage(JobImportOpenSecondaryStorage);
    return true;
}

// Told from the copy's first bytes: SQLite's header says whether the file is a database at all,
// and holds the schema version that this program writes into its documents.
Storage::ImportFailure Storage::documentFailure(const QString &copyPath)
{
    static const QByteArray magic("SQLite format 3\0", 16);
    constexpr int headerSize = 100;
    constexpr int userVersionOffset = 60;
    QFile file(copyPath);
    if (!file.open(QIODevice::ReadOnly))
        return ImportFailure::Unreadable;
    const QByteArray header = file.read(headerSize);
    if (header.size() < headerSize || !header.startsWith(magic))
        return ImportFailure::NotADocument;
    const qint32 version = qFromBigEndian<qint32>(header.constData() + userVersionOffset);
    if (version <= 0)
        return ImportFailure::NotADocument;
    if (version > schemaVersion)
        return ImportFailure::NewerVersion;
    return ImportFailure::Damaged;
}

// The document being imported is not taken in: the log names the file and the reason, and the
// job's summary gets a line of its own for it.
void Storage::jobImportFileFailed(ImportFailure reason)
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
        text = tr("%1 is damaged.");
        break;
    case ImportFailure::NewerVersion:
        text = tr("%1 was written by a newer version of the program.");
        set_jobErrorsUnsupportedFormatVersion(true);
        break;
    case ImportFailure::NotStored:
        text = tr("%1 could not be stored in the training database.");
        break;
    }
    m_jobFailedFiles.append(text.arg(QFileInfo(jobPath()).fileName()));
    set_jobStage(JobImportCleanup);
    set_jobErrors(jobErrors() + 1);
    emit error(text.arg(jobPath()));
}

// Opens the copy. Its sessions are then checked one per tick (jobImportCheckSession) before the
// first of them is written, so that a damaged document brings nothing in.
bool Storage::jobImportOpen()
{
    auto *document = new Storage(this);
    set_jobStorage(document);
    const QString fileName = jobTempFile() ? jobTempFile()->fileName() : QString();
    // Told from the bytes as chosen: opening a file that is no database at all may write one.
    const ImportFailure failure =
        fileName.isEmpty() ? ImportFailure::Unreadable : documentFailure(fileName);
    const bool opened =
        !fileName.isEmpty() &&
        document->openDocument(fileName, QStringLiteral("velko-import-") + fileName);
    if (!opened || document->sessionList()->isEmpty()) {
        jobImportFileFailed(document->state() == errorUnsupportedFormatVersion
                                ? ImportFailure::NewerVersion
                                : failure);
        return true;
    }

    QList<Session *> sessions;
    int toCheck = 0;
    for (Session *session : document->sessionList()->items()) {
        if (!session)
            continue;
        sessions.append(session);
        if (!isListed(session))
            ++toCheck;
    }
    m_jobSessionList->append(sessions);
    m_jobDocumentOpen = true;
    m_jobChecked = 0;
    m_jobImportedUuids.clear();
    m_jobImportedShooters.clear();
    // Every session counts once, when it is copied or skipped; checking it counts nothing.
    m_jobDocumentDone = jobDone() + sessions.size();
    set_jobTotal(jobTotal() + sessions.size());
    set_jobStage(toCheck > 0 ? JobImportOpenSecondaryStorage : JobImportCopySession);
    return true;
}

bool Storage::jobImportCheckSession()
{
    const QList<QPointer<Session>> &sessions = m_jobSessionList->items();
    auto skipListed = [&] {
        while (m_jobChecked < sessions.size() &&
               (!sessions.at(m_jobChecked) || isListed(sessions.at(m_jobChecked))))
            ++m_jobChecked;
    };
    skipListed();
    if (m_jobChecked < sessions.size()) {
        if (!isImportable(sessions.at(m_jobChecked))) {
            jobImportFailed(ImportFailure::Damaged);
            return true;
        }
        ++m_jobChecked;
        skipListed();
    }
    if (m_jobChecked >= sessions.size())
        set_jobStage(JobImportCopySession);
    return true;
}

// Known through the list's uid index, and still in the list.
bool Storage::isListed(const Session *session) const
{
    QObject *known = m_sessionList->get(session->uuid());
    return known && m_sessionList->contains(known);
}

// A session of the document that this storage can take in full: its row passes the loader's
// checks, and nothing in it would be refused by the training database's own constraints
// halfway through an import.
bool Storage::isImportable(Session *session)
{
    Storage *document = jobStorage();
    if (!document || !session || !session->isValid() || session->sampleRate() < minStoredSampleRate)
        return false;
    Shooter *shooter = session->shooter();
    if (!shooter || escapedNameString(shooter->name()).isEmpty())
        return false;
    // A row whose uuid the loader refused has been given a new one.
    {
        QSqlQuery query(document->database());
        query.setForwardOnly(true);
        if (!document->run(query, selectUuid, {QVariant(qint64(session->storageId))}) ||
            !query.next() || query.value(0).toString() != session->uuid() ||
            session->uuid().size() != 38)
            return false;
    }
    if (!document->sessionFetchMore(session))
        return false;
    bool ok = true;
    for (Shot *shot : session->shotList()->items()) {
        const double phase = shot ? shot->phase() : 0.0;
        if (!shot || (!std::isnan(phase) && (phase < 0.0 || phase > 1.0))) {
            ok = false;
            break;
        }
    }
    // The copy loads it again: a document may hold more than memory would take at once.
    session->_cleanup();
    session->_setValuesStored();
    session->set_requiresFetchMore(true);
    return ok;
}

bool Storage::jobImportCopySession()
{
    while (!m_jobSessionList->isEmpty()) {
        const QPointer<Session> session = m_jobSessionList->at(0);
        m_jobSessionList->remove(int(0));
        if (!session || isListed(session)) {
            set_jobDone(jobDone() + 1);
            continue;
        }
        Storage *document = jobStorage();
        const int shootersBefore = m_shooterList->count();
        if (!document || !document->sessionFetchMore(session)) {
            jobImportFailed(ImportFailure::Damaged);
            return true;
        }
        if (!writeSession(*session)) {
            jobImportFailed(ImportFailure::NotStored);
            return true;
        }
        const qint64 newId = session->pendingStorageId;
        m_jobImportedUuids.append(session->uuid());
        for (int i = shootersBefore; i < m_shooterList->count(); ++i)
            m_jobImportedShooters.append(m_shooterList->at(i));
        session->unload();
        if (!initSession(newId))
            initSessions();
        set_jobDone(jobDone() + 1);
        if (m_jobSessionList->isEmpty())
            set_jobStage(JobImportCleanup);
        return true;
    }
    set_jobStage(JobImportCleanup);
    return true;
}

// The document fails as a whole: what was written from it before is taken back, and the rest of
// it counts as done.
void Storage::jobImportFailed(ImportFailure reason)
{
    for (const QString &uuid : qAsConst(m_jobImportedUuids)) {
        auto *session = qobject_cast<Session *>(m_sessionList->get(uuid));
        if (session && !deleteSession(session)) {
            emit error(tr("Unable to delete the session of %1 (%2): %3")
                           .arg(sessionDateText(*session), sessionTargetText(*session),
                                failureReason()));
        }
    }
    for (const QPointer<Shooter> &shooter : qAsConst(m_jobImportedShooters)) {
        if (shooter && !deleteShooter(shooter.data()))
            emit error(tr("Unable to delete shooter %1: %2").arg(shooter->name(), failureReason()));
    }
    m_jobImportedUuids.clear();
    m_jobImportedShooters.clear();
    m_jobSessionList->clear();
    if (jobDone() < m_jobDocumentDone)
        set_jobDone(m_jobDocumentDone);
    jobImportFileFailed(reason);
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
    if (jobErrors() != 0) {
        if (jobImportInProgress()) {
            // The count, then each file with its reason on a line of its own.
            QStringList lines{tr("Unable to import %n file(s).", nullptr, jobErrors())};
            lines += m_jobFailedFiles;
            if (jobErrorsUnsupportedFormatVersion())
                lines += tr("Please reinstall the latest software for access to saved sessions in "
                            "a newer format.");
            emit confirm(lines.join(QLatin1Char('\n')));
        } else if (jobExportInProgress()) {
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
    m_jobFailedFiles.clear();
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
