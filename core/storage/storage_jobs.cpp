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

// How a document's session stands to the stored session of the same uuid.
enum class Relation {
    // The same practice in the same state.
    Same,
    // The same practice, further on: the stored traces, samples and shots are the document's
    // first ones, and it holds more.
    Later,
    // Anything else: another practice, an earlier state, or the same state with other details.
    Different
};

bool sameNumber(double a, double b)
{
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

bool sameSample(const Trace::Sample &a, const Trace::Sample &b)
{
    return sameNumber(double(a.x()), double(b.x())) && sameNumber(double(a.y()), double(b.y())) &&
           sameNumber(double(a.angle()), double(b.angle())) && a.trigger() == b.trigger();
}

// A NaN phase is stored as 1.0: a session in memory and its stored copy are the same shot.
double storedPhase(double phase)
{
    return std::isnan(phase) ? 1.0 : phase;
}

bool sameShot(const Shot &a, const Shot &b)
{
    return a.timer() == b.timer() && a.offset() == b.offset() &&
           a.serieIndex() == b.serieIndex() && a.isMissed() == b.isMissed() &&
           storedPhase(a.phase()) == storedPhase(b.phase());
}

// The traces that a write stores: one without samples holds nothing.
QList<Trace *> storedTraces(const Session &session)
{
    QList<Trace *> traces;
    for (Trace *trace : session.segmentList()->items()) {
        if (trace && trace->count() > 0)
            traces.append(trace);
    }
    return traces;
}

bool sameDetails(const Trace &a, const Trace &b)
{
    if (a.timerEnter() != b.timerEnter() || a.values() != b.values())
        return false;
    for (int i = 0; i < a.shotList()->count(); ++i) {
        if (a.shotList()->at(i)->values() != b.shotList()->at(i)->values())
            return false;
    }
    return true;
}

// Both sessions loaded. Only the last stored trace may have grown: the practice writes the
// aiming it is in, and every earlier one is complete.
Relation relationOf(const Session &mine, const Session &theirs)
{
    const Shooter *myShooter = mine.shooter();
    const Shooter *theirShooter = theirs.shooter();
    if (!myShooter || !theirShooter ||
        QString::compare(Storage::escapedNameString(myShooter->name()),
                         Storage::escapedNameString(theirShooter->name()),
                         Qt::CaseInsensitive) != 0 ||
        mine.targetUuid() != theirs.targetUuid() || mine.timer() != theirs.timer() ||
        mine.sampleRate() != theirs.sampleRate())
        return Relation::Different;
    const QList<Trace *> myTraces = storedTraces(mine);
    const QList<Trace *> theirTraces = storedTraces(theirs);
    if (myTraces.size() > theirTraces.size())
        return Relation::Different;
    bool grown = theirTraces.size() > myTraces.size();
    bool sameDetail = true;
    for (int i = 0; i < myTraces.size(); ++i) {
        const Trace &a = *myTraces.at(i);
        const Trace &b = *theirTraces.at(i);
        const bool last = i == myTraces.size() - 1;
        const int shots = a.shotList()->count();
        if (a.timerStart() != b.timerStart() || a.count() > b.count() ||
            shots > b.shotList()->count() ||
            (!last && (a.count() != b.count() || shots != b.shotList()->count())))
            return Relation::Different;
        for (int k = 0; k < a.count(); ++k) {
            if (!sameSample(a.samples().at(k), b.samples().at(k)))
                return Relation::Different;
        }
        for (int k = 0; k < shots; ++k) {
            const Shot *x = a.shotList()->at(k);
            const Shot *y = b.shotList()->at(k);
            if (!x || !y || !sameShot(*x, *y))
                return Relation::Different;
        }
        if (a.count() < b.count() || shots < b.shotList()->count())
            grown = true;
        else
            sameDetail = sameDetail && sameDetails(a, b);
    }
    if (grown)
        return Relation::Later;
    // Nothing grew: the details that no shot shows must agree too, or the stored ones stay.
    sameDetail = sameDetail && mine.comments() == theirs.comments() &&
                 mine.distance() == theirs.distance() && mine.caliber() == theirs.caliber() &&
                 mine.position() == theirs.position() && mine.values() == theirs.values();
    return sameDetail ? Relation::Same : Relation::Different;
}

// A session's traces and shots leave memory until they are fetched again; nothing is written.
void releaseContent(Session *session)
{
    session->_cleanup();
    session->_setValuesStored();
    session->set_requiresFetchMore(true);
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
        IntegrityCheck check(copyPath, {});
        check.wait();
        if (!check.damaged())
            return ImportFailure::OlderVersion;
    }
    return ImportFailure::Damaged;
}

// The document being imported is not taken in: the log names the file and the reason, and the
// job's summary gets a line of its own for it.
void Storage::jobImportFileFailed(ImportFailure reason, const QString &why)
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
    case ImportFailure::OlderVersion:
        text = tr("%1 was written by an older version of the program and cannot be imported.");
        break;
    case ImportFailure::Empty:
        text = tr("%1 holds no practice.");
        break;
    case ImportFailure::NotStored:
        // The reason now, the name later (one pass: the reason may hold anything).
        text = tr("%1 could not be stored in the training database: %2.")
                   .arg(QStringLiteral("%1"), why.isEmpty() ? failureReason() : why);
        break;
    }
    jobReport().failure = text;
    jobReport().storeRefused = reason == ImportFailure::NotStored;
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
// known one may complete the stored session.
bool Storage::jobImportCheckSession()
{
    const QList<QPointer<Session>> &sessions = m_jobSessionList->items();
    while (m_jobChecked < sessions.size() && !sessions.at(m_jobChecked))
        ++m_jobChecked;
    if (m_jobChecked < sessions.size()) {
        if (!isImportable(sessions.at(m_jobChecked))) {
            jobImportFailed(ImportFailure::Damaged);
            return true;
        }
        ++m_jobChecked;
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
    releaseContent(session);
    return ok;
}

bool Storage::jobImportCopySession()
{
    while (!m_jobSessionList->isEmpty()) {
        const QPointer<Session> session = m_jobSessionList->at(0);
        m_jobSessionList->remove(int(0));
        if (!session) {
            set_jobDone(jobDone() + 1);
            continue;
        }
        if (isListed(session)) {
            auto *mine = qobject_cast<Session *>(m_sessionList->get(session->uuid()));
            bool wrote = false;
            if (!jobImportKnownSession(session, mine, wrote))
                return true;
            set_jobDone(jobDone() + 1);
            // At most one write per tick; a comparison alone goes on at once.
            if (!wrote)
                continue;
            if (m_jobSessionList->isEmpty())
                set_jobStage(JobImportCleanup);
            return true;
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
        ++jobReport().added;
        set_jobDone(jobDone() + 1);
        if (m_jobSessionList->isEmpty())
            set_jobStage(JobImportCleanup);
        return true;
    }
    set_jobStage(JobImportCleanup);
    return true;
}

// The stored session is compared as the program holds it: in memory when it is loaded (a range
// may be recording it), else as stored.
bool Storage::jobImportKnownSession(Session *theirs, Session *mine, bool &wrote)
{
    Storage *document = jobStorage();
    if (!document || !document->sessionFetchMore(theirs)) {
        jobImportFailed(ImportFailure::Damaged);
        return false;
    }
    const bool mineWasUnloaded = mine->requiresFetchMore();
    const Relation relation =
        sessionFetchMore(mine) ? relationOf(*mine, *theirs) : Relation::Different;
    const bool inUse = mine->live() || mine->dirty() || mine->storageId == 0 || isSessionHeld(mine);
    if (mineWasUnloaded && !mine->requiresFetchMore() && (relation != Relation::Later || inUse))
        releaseContent(mine);
    const QString date = sessionDateText(*mine);
    const QString target = sessionTargetText(*mine);
    bool ok = true;
    switch (relation) {
    case Relation::Same:
        ++jobReport().present;
        emit info(tr("The session of %1 (%2) in %3 is already in the training database.")
                      .arg(date, target, jobPath()));
        break;
    case Relation::Different:
        ++jobReport().conflicts;
        emit warning(tr("The session of %1 (%2) in %3 differs from the one in the training "
                        "database, which was kept.")
                         .arg(date, target, jobPath()));
        break;
    case Relation::Later:
        if (inUse) {
            ++jobReport().inUse;
            emit warning(tr("The session of %1 (%2) in %3 is open in a range and was not "
                            "completed.")
                             .arg(date, target, jobPath()));
        } else {
            ok = jobImportReplace(theirs, mine);
            wrote = ok;
        }
        break;
    }
    releaseContent(theirs);
    return ok;
}

// The stored session takes the document's later state in one transaction: the shots that the
// training database lacked come in.
bool Storage::jobImportReplace(Session *theirs, Session *mine)
{
    if (!writeSession(*theirs, mine->storageId)) {
        if (!mine->requiresFetchMore())
            releaseContent(mine);
        jobImportFailed(ImportFailure::NotStored);
        return false;
    }
    refreshSession(mine);
    ++jobReport().completed;
    emit info(tr("The session of %1 (%2) in %3 was completed with the shots that the training "
                 "database lacked.")
                  .arg(sessionDateText(*mine), sessionTargetText(*mine), jobPath()));
    return true;
}

// The document fails as a whole: the new sessions written from it before are taken back, and the
// rest of it counts as done. A stored session that it completed stays completed: it lost nothing.
void Storage::jobImportFailed(ImportFailure reason)
{
    // Taking back writes again: the reason is the failure's, not the last write's.
    const QString why = failureReason();
    for (const QString &uuid : qAsConst(m_jobImportedUuids)) {
        auto *session = qobject_cast<Session *>(m_sessionList->get(uuid));
        if (session && !deleteSession(session)) {
            emit error(tr("Unable to delete the session of %1 (%2): %3")
                           .arg(sessionDateText(*session), sessionTargetText(*session),
                                failureReport()));
        }
    }
    for (const QPointer<Shooter> &shooter : qAsConst(m_jobImportedShooters)) {
        if (shooter && !deleteShooter(shooter.data()))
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

QList<Storage::DocumentReport> Storage::importDocumentsNow(const QStringList &paths)
{
    if (jobInProgress())
        return {};
    m_jobReportsTaken = true;
    for (const QString &path : paths)
        importFile(QUrl::fromLocalFile(path));
    m_jobTimer.stop();
    while (jobInProgress())
        _jobTimer();
    m_jobTimer.stop();
    m_jobReportsTaken = false;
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
