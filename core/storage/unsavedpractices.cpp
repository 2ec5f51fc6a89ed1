#include "storage/unsavedpractices.h"

#include "filenametext.h"
#include "settings.h"
#include "storage/storage.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>

#include <sys/stat.h>

Q_LOGGING_CATEGORY(lcUp, "up", QtWarningMsg)

namespace {
// The documents the program wrote: one "<size> <sha-256 in hex> <path>" a line.
const QString recordsKey = QStringLiteral("unsavedPracticeDocuments");
// An earlier version's: the paths of those written away from the store.
const QString earlierRecordsKey = QStringLiteral("unsavedPractices");
const QString defaultExtension = QStringLiteral("velko-tarno");
// The stamp of the names the program gives its documents, in every language.
const QRegularExpression
    nameStamp(QStringLiteral("\\d{4}-\\d{2}-\\d{2} \\d{2}-\\d{2}-\\d{2}(?: \\(\\d+\\))?$"));
// What a try hashes of documents in one turn of the event loop, the time or the bytes that come
// first: the window draws between two.
constexpr qint64 hashingTurnMs = 4;
constexpr qint64 hashingTurnBytes = 1 << 20;
// A hash is trusted again for a file that keeps its times only when it last changed this long
// before the hashing began: file systems keep times in ticks (FAT in two seconds).
constexpr qint64 settledMs = 3000;
} // namespace

UnsavedPractices::UnsavedPractices(Storage *storage, QObject *parent)
    : QObject(parent)
    , m_storage(storage)
{
    m_retry.setInterval(retryInterval);
    m_retry.setSingleShot(true);
    connect(&m_retry, &QTimer::timeout, this, &UnsavedPractices::restore);
    // Soon enough after the listing's end, seldom enough to cost nothing meanwhile.
    m_waiting.setInterval(50);
    m_waiting.setSingleShot(true);
    connect(&m_waiting, &QTimer::timeout, this, &UnsavedPractices::restore);
    m_hashingTurn.setInterval(0);
    m_hashingTurn.setSingleShot(true);
    connect(&m_hashingTurn, &QTimer::timeout, this, &UnsavedPractices::restore);
}

UnsavedPractices::~UnsavedPractices()
{
    stop();
}

QString UnsavedPractices::joinSentences(const QStringList &sentences)
{
    QString text;
    for (const QString &sentence : sentences) {
        if (sentence.isEmpty())
            continue;
        if (!text.isEmpty()) {
            const QChar last = text.at(text.size() - 1);
            // Full-width stops are followed by the next sentence directly.
            if (last != QChar(0x3002) && last != QChar(0xFF01) && last != QChar(0xFF1F) &&
                last != QChar(0xFF0E))
                text += QLatin1Char(' ');
        }
        text += sentence;
    }
    return text;
}

QString UnsavedPractices::documentPath(const QString &folder, const QDateTime &time) const
{
    //: The name of a document of practices that could not be saved; %1 is its date and time.
    //: Keep %1 at the end: the program finds the documents named so by the date and time that
    //: end their names.
    const QString name =
        tr("Unsaved practice %1").arg(time.toString(QStringLiteral("yyyy-MM-dd HH-mm-ss")));
    const QString extension =
        QLatin1Char('.') + (m_storage ? m_storage->exportFileExtension() : defaultExtension);
    // Never over another file.
    for (int n = 1; n <= 100; ++n) {
        const QString path = QDir(folder).filePath(
            n == 1 ? name + extension
                   : QStringLiteral("%1 (%2)%3").arg(name).arg(n).arg(extension));
        if (!QFileInfo::exists(path))
            return path;
    }
    return QString();
}

QString UnsavedPractices::writeDocument(const QList<Session *> &sessions, const QString &folder)
{
    if (!m_storage || sessions.isEmpty() || folder.isEmpty() || !QDir().mkpath(folder))
        return QString();
    const QString path = documentPath(folder, now());
    if (path.isEmpty() || !m_storage->exportSessionsNow(sessions, path))
        return QString();
    Record record;
    record.path = QFileInfo(path).absoluteFilePath();
    if (!identify(record.path, record)) {
        // Not remembered, it would never be restored: the user is told where it is.
        qCWarning(lcUp) << "the document just written cannot be read back" << path;
        return path;
    }
    QList<Record> records = readRecords();
    records.append(record);
    writeRecords(records);
    return path;
}

QString UnsavedPractices::keep()
{
    if (!m_storage)
        return QString();
    const QList<Session *> unsaved = m_storage->unsavedSessions();
    if (unsaved.isEmpty())
        return QString();
    const QStringList folders{QFileInfo(Storage::mainStoreFileName()).absolutePath(),
                              QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)};
    for (const QString &folder : folders) {
        const QString path = writeDocument(unsaved, folder);
        if (path.isEmpty())
            continue;
        const QString text =
            tr("%n practice session(s) could not be saved in the training database. They were "
               "saved as %1 and are restored from there at the next start.",
               nullptr, unsaved.size())
                .arg(FileNameText::quoted(QDir::toNativeSeparators(path)));
        qCWarning(lcUp).noquote() << text;
        emit error(text);
        return path;
    }
    const QString text =
        tr("%n practice session(s) could not be saved, neither in the training database nor as "
           "a document.",
           nullptr, unsaved.size());
    qCWarning(lcUp).noquote() << text;
    emit error(text);
    return QString();
}

QList<UnsavedPractices::Record> UnsavedPractices::readRecords()
{
    QList<Record> records;
    for (const QString &line : Settings::value(recordsKey).toStringList()) {
        Record record;
        bool ok = false;
        record.size = line.section(QLatin1Char(' '), 0, 0).toLongLong(&ok);
        record.hash = QByteArray::fromHex(line.section(QLatin1Char(' '), 1, 1).toLatin1());
        record.path = line.section(QLatin1Char(' '), 2);
        if (ok && !record.hash.isEmpty() && !record.path.isEmpty())
            records.append(record);
    }
    return records;
}

void UnsavedPractices::writeRecords(const QList<Record> &records)
{
    QStringList lines;
    for (const Record &record : records) {
        lines.append(QStringLiteral("%1 %2 %3")
                         .arg(record.size)
                         .arg(QString::fromLatin1(record.hash.toHex()), record.path));
    }
    if (lines.isEmpty())
        Settings::remove(recordsKey);
    else
        Settings::setValue(recordsKey, lines);
}

bool UnsavedPractices::identify(const QString &path, Record &record)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return false;
    record.size = file.size();
    record.hash = hash.result();
    return true;
}

void UnsavedPractices::adoptEarlierRecords()
{
    if (!Settings::contains(earlierRecordsKey))
        return;
    QList<Record> records = readRecords();
    for (const QString &path : Settings::value(earlierRecordsKey).toStringList()) {
        Record record;
        record.path = QFileInfo(path).absoluteFilePath();
        const bool known = std::any_of(records.begin(), records.end(), [&record](const Record &r) {
            return r.path == record.path;
        });
        if (!known && identify(record.path, record))
            records.append(record);
    }
    writeRecords(records);
    Settings::remove(earlierRecordsKey);
}

void UnsavedPractices::forget(const QString &path)
{
    QList<Record> records = readRecords();
    records.erase(std::remove_if(records.begin(), records.end(),
                                 [&path](const Record &record) { return record.path == path; }),
                  records.end());
    writeRecords(records);
}

bool UnsavedPractices::unchanged(const Record &record)
{
    Record now;
    return identify(record.path, now) && now.size == record.size && now.hash == record.hash;
}

QDateTime UnsavedPractices::now() const
{
    return m_clock ? m_clock() : QDateTime::currentDateTime();
}

bool UnsavedPractices::stampOf(const QString &path, Stamp &stamp)
{
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return false;
    stamp.size = qint64(status.st_size);
    stamp.modifiedNs = qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    stamp.changedNs = qint64(status.st_ctim.tv_sec) * 1000000000 + status.st_ctim.tv_nsec;
    stamp.inode = quint64(status.st_ino);
    stamp.device = quint64(status.st_dev);
    return true;
}

bool UnsavedPractices::hashDocuments()
{
    adoptEarlierRecords();
    QElapsedTimer turn;
    turn.start();
    const qint64 hashedBefore = m_bytesHashed;
    for (const Record &record : readRecords()) {
        Stamp stamp;
        // One that went, or that cannot be looked at, is dealt with as it is.
        if (!QFileInfo(record.path).isFile() || !stampOf(record.path, stamp)) {
            m_known.remove(record.path);
            continue;
        }
        const auto known = m_known.constFind(record.path);
        if (known != m_known.cend() && known->stamp == stamp &&
            (known->settled || m_hashedThisTry.contains(record.path)))
            continue;
        if (!m_hashing || m_hashing->path != record.path || !(m_hashing->stamp == stamp)) {
            m_hashing = std::make_unique<Hashing>();
            m_hashing->path = record.path;
            m_hashing->stamp = stamp;
            m_hashing->began = now();
            m_hashing->file.setFileName(record.path);
            if (!m_hashing->file.open(QIODevice::ReadOnly)) {
                m_hashing.reset();
                m_known.remove(record.path);
                continue;
            }
        }
        bool readable = true;
        while (!m_hashing->file.atEnd()) {
            if (turn.elapsed() >= hashingTurnMs ||
                m_bytesHashed - hashedBefore >= hashingTurnBytes)
                return false;
            const QByteArray block = m_hashing->file.read(1 << 16);
            if (block.isEmpty()) {
                readable = false;
                break;
            }
            m_hashing->hash.addData(block);
            m_bytesHashed += block.size();
            if (m_hashedBlock)
                m_hashedBlock(record.path, m_hashing->file.pos());
        }
        Stamp after;
        if (!readable || !stampOf(record.path, after)) {
            m_hashing.reset();
            m_known.remove(record.path);
            continue;
        }
        // Written while it was read: read again.
        if (!(after == m_hashing->stamp)) {
            m_hashing.reset();
            return false;
        }
        Known hashed;
        hashed.stamp = after;
        hashed.hash = m_hashing->hash.result();
        const qint64 lastChangeMs = std::max(after.modifiedNs, after.changedNs) / 1000000;
        hashed.settled = m_hashing->began.toMSecsSinceEpoch() - lastChangeMs >= settledMs;
        m_known.insert(record.path, hashed);
        m_hashedThisTry.insert(record.path);
        m_hashing.reset();
    }
    return true;
}

bool UnsavedPractices::knownUnchanged(const Record &record) const
{
    const auto known = m_known.constFind(record.path);
    return known != m_known.cend() && known->stamp.size == record.size &&
           known->hash == record.hash;
}

QStringList UnsavedPractices::ownDocuments(QStringList &changed)
{
    adoptEarlierRecords();
    changed.clear();
    QStringList paths;
    QList<Record> kept;
    const QList<Record> records = readRecords();
    for (const Record &record : records) {
        // A file that went is forgotten; one that is no longer what the program wrote is not
        // restored, but remembered, so that it is named for what it is while it is there.
        if (!QFileInfo(record.path).isFile()) {
            qCInfo(lcUp) << "the program's document is gone:" << record.path;
            continue;
        }
        kept.append(record);
        if (paths.contains(record.path) || changed.contains(record.path))
            continue;
        if (knownUnchanged(record)) {
            paths.append(record.path);
        } else {
            qCInfo(lcUp) << "the program's document changed:" << record.path;
            changed.append(record.path);
        }
    }
    if (kept.size() != records.size())
        writeRecords(kept);
    return paths;
}

QStringList UnsavedPractices::documents() const
{
    QStringList paths;
    for (const Record &record : readRecords()) {
        if (unchanged(record) && !paths.contains(record.path))
            paths.append(record.path);
    }
    return paths;
}

QStringList UnsavedPractices::unknownDocuments(const QStringList &remembered) const
{
    const QString extension = m_storage ? m_storage->exportFileExtension() : defaultExtension;
    // The two folders where the program writes its documents.
    const QStringList folders{QFileInfo(Storage::mainStoreFileName()).absolutePath(),
                              QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)};
    QStringList paths;
    for (const QString &folder : folders) {
        if (folder.isEmpty())
            continue;
        for (const QFileInfo &info : QDir(folder).entryInfoList({QStringLiteral("*.") + extension},
                                                                QDir::Files, QDir::Name)) {
            const QString path = info.absoluteFilePath();
            if (!remembered.contains(path) && !paths.contains(path) &&
                nameStamp.match(info.completeBaseName()).hasMatch())
                paths.append(path);
        }
    }
    return paths;
}

void UnsavedPractices::stop()
{
    m_retry.stop();
    m_waiting.stop();
    m_hashingTurn.stop();
    m_hashing.reset();
    m_hashedThisTry.clear();
    // The job in work is the import of this try: its report is not waited for.
    if (m_importing) {
        m_importing = false;
        if (m_storage)
            m_storage->jobCancel();
    }
}

void UnsavedPractices::dismissMessage()
{
    set_message(QString());
}

void UnsavedPractices::tell(const QString &path, const QString &fact, const QString &text,
                            bool problem)
{
    const QString language = QLocale().name();
    auto told = m_told.find(path);
    if (told != m_told.end() && told->text == text)
        return;
    if (told != m_told.end() && told->fact == fact && told->language != language) {
        // The same news in another language is no news: the user has read it, or reads it
        // still, and then in the new language.
        told->text = text;
        told->language = language;
        if (!message().isEmpty())
            m_toldNow.append(text);
        return;
    }
    m_told.insert(path, {fact, text, language});
    m_toldNow.append(text);
    if (problem)
        emit warning(text);
    else
        emit info(text);
}

void UnsavedPractices::showTold()
{
    if (!m_toldNow.isEmpty())
        set_message(m_toldNow.join(QStringLiteral("\n\n")));
    m_toldNow.clear();
}

void UnsavedPractices::restore()
{
    m_retry.stop();
    m_waiting.stop();
    m_hashingTurn.stop();
    if (!m_storage || m_storage->state() != Storage::opened || m_importing)
        return;
    // Not before the store has listed its sessions (the documents' are compared with them) and
    // checked its file (a write would wait for the check): either would hold the window.
    if (m_storage->listingSessions() || !m_storage->integrityCheckAnswered()) {
        m_waiting.start();
        return;
    }
    // Each document is hashed once while it stays as it is, and then in slices between which
    // the window draws: a try under another program's lock costs a look at the files.
    if (!hashDocuments()) {
        m_hashingTurn.start();
        return;
    }
    m_hashedThisTry.clear();
    QStringList changed;
    const QStringList documents = ownDocuments(changed);
    const QStringList unknown = unknownDocuments(documents + changed);
    // What was told of a file that is gone is forgotten: one there again is news.
    for (auto told = m_told.begin(); told != m_told.end();) {
        if (documents.contains(told.key()) || changed.contains(told.key()) ||
            unknown.contains(told.key()))
            ++told;
        else
            told = m_told.erase(told);
    }
    if (documents.isEmpty() && unknown.isEmpty() && changed.isEmpty())
        return;
    m_toldNow.clear();

    for (const QString &path : unknown) {
        const QFileInfo info(path);
        tell(path, QStringLiteral("unknown"),
             joinSentences(
                 {tr("%1 in %2 was not written by this version of the program and is "
                     "not restored by itself.")
                      .arg(FileNameText::quoted(info.fileName()),
                           FileNameText::quoted(QDir::toNativeSeparators(info.absolutePath()))),
                  tr("If it holds practices that are missing, import it from "
                     "“Open recent sessions”.")}),
             true);
    }
    for (const QString &path : changed) {
        const QFileInfo info(path);
        tell(path, QStringLiteral("changed"),
             joinSentences(
                 {tr("%1 in %2 has changed since the program wrote it and is not restored by "
                     "itself.")
                      .arg(FileNameText::quoted(info.fileName()),
                           FileNameText::quoted(QDir::toNativeSeparators(info.absolutePath()))),
                  tr("If it holds practices that are missing, import it from "
                     "“Open recent sessions”.")}),
             true);
    }

    // A user's job first; a store that refuses writes is asked again later.
    bool retry = false;
    if (documents.isEmpty()) {
        // Nothing of the program's own to restore.
    } else if (m_storage->jobInProgress()) {
        retry = true;
    } else if (!m_storage->acceptsWrites()) {
        retry = true;
        for (const QString &path : documents) {
            const QFileInfo info(path);
            tell(path, QStringLiteral("waiting"),
                 tr("%1 is restored into the training database as soon as the database accepts "
                    "writes (now: %2). Until then it stays in %3.")
                     .arg(FileNameText::quoted(info.fileName()), m_storage->writeFailure(),
                          FileNameText::quoted(QDir::toNativeSeparators(info.absolutePath()))),
                 true);
        }
    } else {
        // The store's own lines about a document went to the log at its first try; the message
        // of a retry tells what is new.
        const bool again =
            std::all_of(documents.begin(), documents.end(),
                        [this](const QString &path) { return m_tried.contains(path); });
        m_importing = true;
        const bool started = m_storage->importDocuments(
            documents, again ? Storage::ImportLog::Quiet : Storage::ImportLog::Told, this,
            [this, documents](const QList<Storage::DocumentReport> &reports) {
                // Stopped: nothing more is told.
                if (!m_importing)
                    return;
                m_importing = false;
                if (takeReports(documents, reports))
                    m_retry.start();
                showTold();
            });
        // What is told now goes into one message with what the import tells at its end.
        if (started)
            return;
        m_importing = false;
        retry = true;
    }
    if (retry)
        m_retry.start();
    showTold();
}

bool UnsavedPractices::takeReports(const QStringList &documents,
                                   const QList<Storage::DocumentReport> &reports)
{
    const auto stays = [](const QString &path) {
        const QFileInfo info(path);
        return tr("%1 stays in %2 until it is restored or you delete it.")
            .arg(FileNameText::quoted(info.fileName()),
                 FileNameText::quoted(QDir::toNativeSeparators(info.absolutePath())));
    };
    // What the store cannot take from it, it never takes: the document is not said to wait.
    const auto staysAsItIs = [](const QString &path) {
        const QFileInfo info(path);
        return tr("%1 stays in %2: this version of the program cannot restore the rest of it.")
            .arg(FileNameText::quoted(info.fileName()),
                 FileNameText::quoted(QDir::toNativeSeparators(info.absolutePath())));
    };
    // A document that the import did not get through (a job of the user's went first) is tried
    // again, and nothing is told of it yet.
    bool retry = reports.size() < documents.size();
    for (const Storage::DocumentReport &report : reports) {
        if (report.unfinished) {
            retry = true;
            continue;
        }
        if (!m_tried.contains(report.path))
            m_tried.append(report.path);
        const QString native = QDir::toNativeSeparators(report.path);
        if (report.complete()) {
            const int sessions = report.added + report.completed + report.present;
            QStringList text{tr("%n practice session(s) that could not be saved before were "
                                "restored from %1.",
                                nullptr, sessions)
                                 .arg(FileNameText::quoted(native))};
            if (QFile::remove(report.path)) {
                forget(report.path);
                m_known.remove(report.path);
            }
            else
                text.append(tr("The file could not be removed; you may delete it."));
            tell(report.path, QStringLiteral("restored"), joinSentences(text), false);
            m_told.remove(report.path);
            m_tried.removeAll(report.path);
            continue;
        }
        // The store may take it later; a document that it cannot take stays as it is.
        const bool later = report.failure.isEmpty() ? report.inUse > 0 : report.storeRefused;
        QStringList lines = Storage::reportLines(report, QFileInfo(report.path).fileName());
        lines.append(later ? stays(report.path) : staysAsItIs(report.path));
        // What happened, whatever the language it is told in.
        const QString fact = QStringLiteral("import %1 %2 %3 %4 %5 %6 %7 %8")
                                 .arg(report.failure.isEmpty() ? 0
                                      : report.storeRefused    ? 1
                                                               : 2)
                                 .arg(report.added)
                                 .arg(report.completed)
                                 .arg(report.present)
                                 .arg(report.conflicts)
                                 .arg(report.inUse)
                                 .arg(report.refusedCount)
                                 .arg(report.outsideDamage.isEmpty() ? 0 : 1);
        tell(report.path, fact, joinSentences(lines), true);
        if (later)
            retry = true;
    }
    return retry;
}

#include "moc_unsavedpractices.cpp"
