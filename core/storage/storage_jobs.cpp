// Storage: the jobs that touch many records (deleting the ticked records, exporting sessions to
// a session document, importing documents) as the store offers them; the job in work is a
// StorageJob, which keeps their state and runs their steps.

#include "storage/storage.h"

#include "filenametext.h"
#include "storage/storagejob.h"

#include <algorithm>

bool Storage::deleteSessions(QList<Session *> sessions, QList<Shooter *> shooters)
{
    // A job works on the whole list.
    listSessionsNow();
    return m_job->startDeletion(sessions, shooters);
}

bool Storage::exportSessions(QList<Session *> sessions, const QUrl &url)
{
    listSessionsNow();
    return m_job->startExport(sessions, url);
}

bool Storage::exportSessionsNow(const QList<Session *> &sessions, const QString &path)
{
    return m_job->exportNow(sessions, path);
}

bool Storage::importFile(QUrl url)
{
    listSessionsNow();
    return m_job->queueImport(url);
}

QList<Storage::DocumentReport> Storage::importDocumentsNow(const QStringList &paths, ImportLog log)
{
    return m_job->importNow(paths, log);
}

bool Storage::importDocuments(const QStringList &paths, ImportLog log, QObject *receiver,
                              const ImportFinished &finished)
{
    return m_job->importInBackground(paths, log, receiver, finished);
}

void Storage::setJobHeld(bool held)
{
    m_job->setHeld(held);
}

void Storage::haltJob()
{
    m_job->halt();
}

void Storage::_jobTimer()
{
    m_job->tick();
}

bool Storage::_jobDoStage()
{
    return m_job->doStage();
}

void Storage::jobCancel()
{
    m_job->end();
}

QQmlObjectListModel<Session> *Storage::jobSessionList() const
{
    return m_job->sessionList();
}

QQmlObjectListModel<Shooter> *Storage::jobShooterList() const
{
    return m_job->shooterList();
}

QStringList Storage::reportLines(const DocumentReport &report, const QString &fileName)
{
    const QString name = FileNameText::quoted(fileName);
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
    for (const DocumentReport::Refusal &refusal : report.refused) {
        //: %1 is the document, %2 and %3 the date and target of the session, %4 why it was
        //: refused (such as "the caliber of a practice is -4.5 mm, outside the range allowed
        //: (1 mm to 20 mm)").
        lines.append(tr("%1: the session of %2 (%3) was not imported: %4.")
                         .arg(name, refusal.date, refusal.target, refusal.reason));
    }
    if (report.refusedCount > report.refused.size()) {
        lines.append(tr("%1: %n more session(s) were not imported.", nullptr,
                        report.refusedCount - int(report.refused.size()))
                         .arg(name));
    }
    if (!report.outsideDamage.isEmpty())
        lines.append(tr("%1 is damaged outside its sessions: %2.").arg(name, report.outsideDamage));
    return lines;
}

void Storage::_jobUpdateProgress()
{
    if (jobTotal() <= 0) {
        set_jobProgress(0.0);
        return;
    }
    // A large session moves the progress as it is written, not only once it is in.
    set_jobProgress(std::min(1.0, (jobDone() + m_jobSessionPart) / double(jobTotal())));
}
