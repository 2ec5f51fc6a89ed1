// The storage's jobs: deleting the ticked records, exporting sessions to a session document and
// importing documents, one step per timer tick, with their stages, progress, messages, cancel,
// and what a damaged or crafted document may not do to the training database.

#include "storagefixture.h"

#include "fileaccessasuser.h"
#include "testentries.h"
#include "threadwaits.h"
#include "storage/storagejob.h"

#include "records/statshots.h"
#include "storage/storagecodecs.h"
#include "storage/storedcolumns.h"
#include "targets/targetdescriptor.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QPointer>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSqlDriver>
#include <QTimer>
#include <QTranslator>
#include <QtEndian>

#include <csignal>
#include <cstdio>
#include <ctime>
#include <functional>
#include <limits>
#include <memory>

#include <pwd.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace storagefixture;

namespace {

const qint64 start = Q_INT64_C(1546300800000);

// A practice of two traces with shots in two series, a missed shot, comments and values.
Session *storedPractice(Storage &storage, const QString &shooter, qint64 timer)
{
    Session *session = newSession(storage, shooter, timer);
    session->set_comments(QStringLiteral("gusty"));
    session->setValue(QStringLiteral("coach"), QStringLiteral("Ivo"));
    Trace *first = addTrace(session, timer, 240, {40, 120, 239});
    first->set_timerEnter(timer + 800);
    first->setValue(QStringLiteral("wind"), 1.5);
    Trace *second = addTrace(session, timer + 30000, 160, {60}, 1);
    second->appendShot(1, 150, true, 0.25);
    session->shotList()->at(1)->setValue(QStringLiteral("note"), QStringLiteral("flinch"));
    return session->write() ? session : nullptr;
}

// NaN equals nothing, not even in a QVariant.
QVariant number(double value)
{
    return std::isnan(value) ? QVariant(QStringLiteral("nan")) : QVariant(value);
}

// Everything of a loaded session that a copy must keep.
QVariantMap snapshot(Session *session)
{
    QVariantList traces;
    for (Trace *trace : session->segmentList()->items()) {
        QVariantList samples;
        for (const Trace::Sample &s : trace->samples())
            samples.append(
                QVariantList{number(s.x()), number(s.y()), number(s.angle()), s.trigger()});
        QVariantList shots;
        for (Shot *shot : trace->shotList()->items()) {
            shots.append(QVariantMap{{"offset", shot->offset()},
                                     {"phase", number(shot->phase())},
                                     {"serie", shot->serieIndex()},
                                     {"missed", shot->isMissed()},
                                     {"timer", shot->timer()},
                                     {"result", number(shot->result())},
                                     {"values", QVariant(QVariantHash(shot->values()))}});
        }
        traces.append(QVariantMap{{"start", trace->timerStart()},
                                  {"enter", trace->timerEnter()},
                                  {"samples", samples},
                                  {"values", QVariant(QVariantHash(trace->values()))},
                                  {"shots", shots}});
    }
    return {{"uuid", session->uuid()},
            {"shooter", session->shooter() ? session->shooter()->name() : QString()},
            {"target", session->targetUuid()},
            {"timer", session->timer()},
            {"distance", number(session->distance().value())},
            {"distanceUnits", int(session->distance().units())},
            {"caliber", number(session->caliber().value())},
            {"caliberUnits", int(session->caliber().units())},
            {"sampleRate", int(session->sampleRate())},
            {"position", int(session->position())},
            {"comments", session->comments()},
            {"values", QVariant(QVariantHash(session->values()))},
            {"shotCount", session->summaryShotCount()},
            {"series", session->serieList()->count()},
            {"result", session->stat()->resultInt()},
            {"traces", traces}};
}

QList<QVariantMap> snapshots(Storage &storage)
{
    QList<QVariantMap> all;
    for (Session *session : storage.sessionList()->items()) {
        if (!storage.sessionFetchMore(session))
            return {};
        all.append(snapshot(session));
    }
    std::sort(all.begin(), all.end(), [](const QVariantMap &a, const QVariantMap &b) {
        return a.value("uuid").toString() < b.value("uuid").toString();
    });
    return all;
}

QVariantList rowCounts(const QString &file)
{
    Sql sql(file);
    QVariantList counts;
    for (const char *table : {"persons", "sessions", "traces", "shots"})
        counts.append(sql.value(QStringLiteral("SELECT COUNT(*) FROM %1;").arg(table)));
    return counts;
}

// A file's name or path as the messages set it apart (the English quotes).
QString quoted(const QString &name)
{
    return QStringLiteral("\u201C%1\u201D").arg(name);
}

// Runs the job with its own timer until it ends. The bound only catches a job that never ends:
// the largest practice that an import takes needs more than a minute on a machine whose every
// core runs other work (the sanitizer build, a load of 130 on 8 cores).
bool finish(Storage &storage)
{
    return QTest::qWaitFor([&] { return !storage.jobInProgress(); }, 600000);
}

// Runs ticks back to back until the job reaches the stage (or ends).
void stepTo(Storage &storage, Storage::JobStage stage)
{
    while (storage.jobInProgress() && storage.jobStage() != stage)
        storage._jobTimer();
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// Everything in a folder and in its folders (a link as itself, not followed): name, kind, owner,
// permissions, and a link's target or a file's bytes, to tell whether anything in it changed.
QStringList entriesIn(const QString &folder)
{
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat status = {};
        if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
            continue;
        QString kind = QStringLiteral("folder");
        if (S_ISLNK(status.st_mode))
            kind = QStringLiteral("link to ") + QFile::symLinkTarget(path);
        else if (!S_ISDIR(status.st_mode))
            kind = QStringLiteral("file ") +
                   QCryptographicHash::hash(fileBytes(path), QCryptographicHash::Sha1).toHex();
        entries.append(QStringLiteral("%1 %2 of %3, %4")
                           .arg(QDir(folder).relativeFilePath(path), kind)
                           .arg(status.st_uid)
                           .arg(status.st_mode & 07777, 0, 8));
    }
    entries.sort();
    return entries;
}

// A folder that nobody but this user can enter: not a link, the user's, nothing for the others.
bool isPrivateFolder(const QString &path)
{
    struct stat status = {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == ::getuid() && (status.st_mode & 077) == 0;
}

// Points the temporary folder elsewhere while it lives.
class TemporaryFolderAt
{
public:
    explicit TemporaryFolderAt(const QString &folder)
        : m_before(qgetenv("TMPDIR"))
    {
        qputenv("TMPDIR", QFile::encodeName(folder));
    }
    ~TemporaryFolderAt() { qputenv("TMPDIR", m_before); }
    TemporaryFolderAt(const TemporaryFolderAt &) = delete;
    TemporaryFolderAt &operator=(const TemporaryFolderAt &) = delete;

private:
    QByteArray m_before;
};

// The room that the copy's folder is read to have, while it lives: what a full disk shows where
// no small file system can be made.
class RoomReadAs
{
public:
    explicit RoomReadAs(qint64 bytes)
    {
        s_bytes = bytes;
        StorageJob::readRoom = [](const QString &) { return s_bytes; };
    }
    ~RoomReadAs() { StorageJob::readRoom = &StorageJob::roomInFolder; }
    RoomReadAs(const RoomReadAs &) = delete;
    RoomReadAs &operator=(const RoomReadAs &) = delete;

private:
    static qint64 s_bytes;
};
qint64 RoomReadAs::s_bytes = 0;

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

QList<int> intArguments(const QSignalSpy &spy)
{
    QList<int> values;
    for (const QList<QVariant> &arguments : spy)
        values.append(arguments.at(0).toInt());
    return values;
}

QStringList stringArguments(const QSignalSpy &spy)
{
    QStringList values;
    for (const QList<QVariant> &arguments : spy)
        values.append(arguments.at(0).toString());
    return values;
}

QStringList uuidsOf(const Storage &storage)
{
    QStringList uuids;
    for (Session *session : storage.sessionList()->items())
        uuids.append(session->uuid());
    return uuids;
}

QStringList namesOf(const Storage &storage)
{
    QStringList names;
    for (Shooter *shooter : storage.shooterList()->items())
        names.append(shooter->name());
    return names;
}

// Shooters that no practice names, "Extra 0" onwards, as rows after those of the document.
bool addPersons(const Sql &sql, int count)
{
    if (!sql.exec(QStringLiteral("BEGIN;")))
        return false;
    for (int i = 0; i < count; ++i) {
        const QString name = QStringLiteral("Extra %1").arg(i);
        if (!sql.exec(QStringLiteral("INSERT INTO persons (name, name_uppercase) VALUES (?, ?);"),
                      {name, name.toUpper()}))
            return false;
    }
    return sql.exec(QStringLiteral("COMMIT;"));
}

// A sample blob of the legacy form: the compressed payload alone.
QByteArray legacySamples(qint32 declaredCount, int records)
{
    QByteArray payload;
    QDataStream stream(&payload, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_5_6);
    stream.setFloatingPointPrecision(QDataStream::SinglePrecision);
    stream << qint32(0x0A0B0C0D) << qint32(15) << declaredCount;
    for (int i = 0; i < records; ++i)
        stream << float(i) << float(-i) << float(0) << qint16(-1);
    return qCompress(payload, 1);
}

// A legacy sample blob of `records` samples, `length` bytes long: the zlib stream holds the
// payload in a stored block after as many empty stored blocks as make up the length, which
// inflates as any other stream does. A blob far longer than its samples.
QByteArray paddedSamples(int records, int length)
{
    QByteArray payload;
    QDataStream stream(&payload, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_5_6);
    stream.setFloatingPointPrecision(QDataStream::SinglePrecision);
    stream << qint32(0x0A0B0C0D) << qint32(15) << qint32(records);
    for (int i = 0; i < records; ++i)
        stream << float(i) << float(-i) << float(0) << qint16(-1);
    QByteArray blob(4, '\0');
    qToBigEndian<quint32>(quint32(payload.size()), blob.data());
    blob.append("\x78\x01", 2);
    const QByteArray empty("\x00\x00\x00\xFF\xFF", 5);
    const int padding = (length - blob.size() - 5 - payload.size() - 4) / 5;
    for (int i = 0; i < padding; ++i)
        blob.append(empty);
    const quint16 size = quint16(payload.size());
    blob.append(char(1));
    blob.append(char(size & 0xFF));
    blob.append(char(size >> 8));
    blob.append(char(~size & 0xFF));
    blob.append(char((~size >> 8) & 0xFF));
    blob.append(payload);
    // The stream's check value, Adler-32 of the payload.
    quint32 a = 1;
    quint32 b = 0;
    for (const char byte : qAsConst(payload)) {
        a = (a + quint8(byte)) % 65521;
        b = (b + a) % 65521;
    }
    QByteArray sum(4, '\0');
    qToBigEndian<quint32>((b << 16) | a, sum.data());
    return blob + sum;
}

// A values blob as the program writes it, except for its size: a byte array of zeros that makes
// the inflated payload exactly `size` bytes long.
QByteArray inflatingValues(int size)
{
    QByteArray payload;
    QDataStream stream(&payload, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_5_6);
    // Magic, format, one entry: key "fill", type, null flag, then the array's size and bytes.
    const int header = 12 + 4 + 8 + 4 + 1 + 4;
    stream << qint32(0x0A0B0C0D) << qint32(15) << quint32(1) << QStringLiteral("fill")
           << quint32(QMetaType::QByteArray) << qint8(0) << quint32(size - header);
    payload.append(QByteArray(size - header, '\0'));
    return qCompress(payload, 9);
}

// A values blob holding one list of `entries` invalid variants.
QByteArray emptyEntries(int entries)
{
    QByteArray payload;
    QDataStream stream(&payload, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_5_6);
    stream << qint32(0x0A0B0C0D) << qint32(15) << quint32(1) << QStringLiteral("list")
           << quint32(QMetaType::QVariantList) << qint8(0) << quint32(entries);
    payload.append(QByteArray(5 * entries, '\0'));
    return qCompress(payload, 9);
}

// Every row of a store's tables as stored, its ids too; a blob by what it holds (the writer
// scrambles each with a key of its own).
QList<QList<QVariantMap>> storeRows(const QString &file)
{
    Sql sql(file);
    QList<QList<QVariantMap>> rows;
    for (const char *table : {"persons", "sessions", "traces", "shots"}) {
        QList<QVariantMap> tableRows = sql.table(QLatin1String(table));
        for (QVariantMap &row : tableRows) {
            bool ok = true;
            if (row.contains(QStringLiteral("properties")))
                row.insert(QStringLiteral("properties"),
                           QVariant(deserializeValues(row.value("properties").toByteArray(), ok)));
            if (row.contains(QStringLiteral("data"))) {
                QVariantList samples;
                for (const Trace::Sample &s :
                     deserializeSamples(row.value("data").toByteArray(), ok))
                    samples.append(QVariantList{s.x(), s.y(), number(s.angle()), s.trigger()});
                row.insert(QStringLiteral("data"), samples);
            }
            if (!ok)
                return {};
        }
        rows.append(tableRows);
    }
    return rows;
}

// The rows of the store at `file` once an import of `document` into a copy of it at `copy` has
// gone through, and what it left behind is gone: what a store holds that took in the document.
QList<QList<QVariantMap>> rowsAfterImport(const QString &file, const QString &document,
                                          const QString &copy)
{
    if (!QFile::copy(file, copy))
        return {};
    {
        Storage storage;
        if (!storage.createConnection(copy, QStringLiteral("reference")))
            return {};
        const QList<Storage::DocumentReport> reports =
            storage.importDocumentsNow({document}, Storage::ImportLog::Quiet);
        if (reports.size() != 1 || !reports.first().complete() ||
            !QTest::qWaitFor([&] { return Sql(copy).value(rowsOfNoPractice).toInt() == 0; }, 60000))
            return {};
    }
    return storeRows(copy);
}

// A copy at `copy` of the document without its sessions at `indices` (in the order it lists them):
// what of it is sound.
bool withoutSessions(const QString &document, const QList<int> &indices, const QString &copy)
{
    if (!QFile::copy(document, copy))
        return false;
    Sql sql(copy);
    QVariantList ids;
    for (const int index : indices)
        ids.append(sql.value(QStringLiteral("SELECT session_id FROM sessions ORDER BY session_id "
                                            "LIMIT 1 OFFSET ?;"),
                             {index}));
    for (const QVariant &id : qAsConst(ids)) {
        if (!sql.exec(QStringLiteral("DELETE FROM shots WHERE trace_id IN (SELECT trace_id FROM "
                                     "traces WHERE session_id=?);"),
                      {id}) ||
            !sql.exec(QStringLiteral("DELETE FROM traces WHERE session_id=?;"), {id}) ||
            !sql.exec(QStringLiteral("DELETE FROM sessions WHERE session_id=?;"), {id}))
            return false;
    }
    return true;
}

// How the messages name a session: its date and its target.
struct SessionName
{
    QString date;
    QString target;
};

// The session at `index` of a document, named as the program lists the document (a copy of it:
// listing may write into it).
SessionName listedName(const QString &document, int index)
{
    const QString copy = document + QStringLiteral(".listed");
    QFile::remove(copy);
    SessionName name;
    if (!QFile::copy(document, copy))
        return name;
    {
        Storage listed;
        if (listed.openDocument(copy, QStringLiteral("listed")) &&
            index < listed.sessionList()->count()) {
            const Session *session = listed.sessionList()->at(index);
            name = {Storage::sessionDateText(*session), Storage::sessionTargetText(*session)};
        }
    }
    QFile::remove(copy);
    return name;
}

// A session that was not imported, as the log names it with the document's path, and as the
// summary names it with the document's name.
QString refusedInLog(const SessionName &name, const QString &path, const QString &reason)
{
    return QStringLiteral("The session of %1 (%2) in %3 was not imported: %4.")
        .arg(name.date, name.target, quoted(path), reason);
}

QString refusedInSummary(const SessionName &name, const QString &fileName, const QString &reason)
{
    return QStringLiteral("%1: the session of %2 (%3) was not imported: %4.")
        .arg(quoted(fileName), name.date, name.target, reason);
}

// Whether the values that the job's progress took ran from 0 up to 1, never back, before the
// job's end set it to 0.
bool progressRanToTheEnd(const QSignalSpy &spy)
{
    QList<double> values;
    for (const QList<QVariant> &arguments : spy)
        values.append(arguments.at(0).toDouble());
    if (values.size() < 2 || values.last() != 0.0 || values.at(values.size() - 2) != 1.0)
        return false;
    return std::is_sorted(values.cbegin(), values.cend() - 1);
}

} // namespace

class TestStorageJobs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void exportThenImportRoundTrip();
    void exportReplacesAnExistingFile();
    void failedExportKeepsTheOldFile();
    void importOfKnownSessionsWritesNothing();
    void importOfAStoredPractice_data();
    void importOfAStoredPractice();
    void laterStatesInTurn_data();
    void laterStatesInTurn();
    void onlyDetailsDiffer_data();
    void onlyDetailsDiffer();
    void quietImport_data();
    void quietImport();
    void practicesBeyondWhatTheProgramRecords_data();
    void practicesBeyondWhatTheProgramRecords();
    void practiceWrittenInSlices_data();
    void practiceWrittenInSlices();
    void stagedRowsChangedMeanwhile_data();
    void stagedRowsChangedMeanwhile();
    void importKeepsTheStoredResult_data();
    void importKeepsTheStoredResult();
    void tracesAtTheirBoundsComeIn_data();
    void tracesAtTheirBoundsComeIn();
    void emptyTraceIsNoTrace();
    void longBlobsAreReadInSlices();
    void plainFailureAfterADatabaseFailure();
    void newerFormatVersion();
    void damagedDocumentAmongOthers();
    void importTellsWhyAFileFailed_data();
    void importTellsWhyAFileFailed();
    void craftedDocumentsChangeNothing_data();
    void craftedDocumentsChangeNothing();
    void practiceTheListingLeavesOutIsTold_data();
    void practiceTheListingLeavesOutIsTold();
    void damagedPracticeAmongSoundOnes_data();
    void damagedPracticeAmongSoundOnes();
    void practiceFailingInItsCopyIsRefusedAlone();
    void manyRefusedPracticesInOneSummary();
    void valuesTheProgramWritesComeIn_data();
    void valuesTheProgramWritesComeIn();
    void copyOfAStoreDuringAnImportComesIn();
    void whatTheRulesTakeAtTheirEdges_data();
    void whatTheRulesTakeAtTheirEdges();
    void everyColumnHasItsRule();
    void refusalInTheUsersLanguage();
    void laterFailureTakesTheDocumentBack();
    void laterFailureKeepsAShooterThatWasThere();
    void refusedCopyLeavesNoShooter();
    void cancelExport_data();
    void cancelExport();
    void cancelImport_data();
    void cancelImport();
    void temporaryNameStaysInItsFolder_data();
    void temporaryNameStaysInItsFolder();
    void copyFolderTakesNoFile_data();
    void copyFolderTakesNoFile();
    void documentChangedDuringItsCopy();
    void documentThatStopsShortOfItsSize();
    void deletionCountsFailures();
    void copyTakesWholeFilesOnly_data();
    void copyTakesWholeFilesOnly();
    void refusedStarts();
    void stageAndStateNames();
    void killedImportLeavesNothing_data();
    void killedImportLeavesNothing();
    void killedImportsCopyFolder_data();
    void killedImportsCopyFolder();
    void leftCopiesGoOnceTheirProgramIsGone_data();
    void leftCopiesGoOnceTheirProgramIsGone();
    void everyStepLeavesAWholeStore_data();
    void everyStepLeavesAWholeStore();
    void lastStepOfTheLargestPracticeIsBounded_data();
    void lastStepOfTheLargestPracticeIsBounded();
    void largeImportWaitsForTheDiskSeldom();
    void progressMovesWithTheAimings();
    void practiceSavedDuringAnImportIsOnTheDisk_data();
    void practiceSavedDuringAnImportIsOnTheDisk();
    void leftoversGoInBoundedSlices_data();
    void leftoversGoInBoundedSlices();
    void passThroughALargePracticeEndsItsStep_data();
    void passThroughALargePracticeEndsItsStep();
    void documentOfManySessionsIsListedInSlices();
    void documentOfManyShootersListsThoseOfItsPractices();
    void importStagesSpanSeveralTicks();
    void rowsOfNoPracticeAreScannedInSlices();
    void sessionOpenedMeanwhileIsNotOverwritten();
    void storedPracticeGoneWhileItsReadWaits();
    void fullDiskFindsRoomWithoutLeftovers_data();
    void fullDiskFindsRoomWithoutLeftovers();
    void importThatFillsTheDisk_data();
    void importThatFillsTheDisk();
    void noRoomToCopyTheDocument_data();
    void noRoomToCopyTheDocument();

private:
    // The small file system (of `megabytes`) that this run has to itself, when it is the child
    // that runs the current test row there, in a mount namespace of its own. Otherwise empty: the
    // child is run, and the row fails when it failed, or is skipped with the reason where no
    // file system can be mounted.
    QString onASmallDisk(int megabytes)
    {
        const QString smallDisk = qEnvironmentVariable("VELKO_SMALL_DISK");
        if (!smallDisk.isEmpty())
            return smallDisk;
        if (QProcess::execute(QStringLiteral("unshare"),
                              {QStringLiteral("-rm"), QStringLiteral("true")}) != 0) {
            QTest::qSkip("no mount namespace of its own can be made here (unshare -rm)", __FILE__,
                         __LINE__);
            return QString();
        }
        const QString mountPoint = freshPath(QStringLiteral("disk"));
        if (!QDir().mkpath(mountPoint)) {
            QTest::qFail("no folder for the file system", __FILE__, __LINE__);
            return QString();
        }
        const QString practice = largePractice();
        if (practice.isEmpty()) {
            QTest::qFail("no large practice to import", __FILE__, __LINE__);
            return QString();
        }
        const QString row =
            QStringLiteral("%1:%2").arg(QString::fromLatin1(QTest::currentTestFunction()),
                                        QString::fromUtf8(QTest::currentDataTag()));
        QProcess child;
        child.setProcessChannelMode(QProcess::MergedChannels);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("VELKO_LARGE_PRACTICE"), practice);
        child.setProcessEnvironment(environment);
        child.start(QStringLiteral("unshare"),
                    {QStringLiteral("-rm"), QStringLiteral("sh"), QStringLiteral("-c"),
                     QStringLiteral("mount -t tmpfs -o size=%1m tmpfs \"$0\" || exit 77; "
                                    "VELKO_SMALL_DISK=\"$0\" exec \"$@\"")
                         .arg(megabytes),
                     mountPoint, QCoreApplication::applicationFilePath(), row});
        if (!child.waitForFinished(600000)) {
            QTest::qFail("the child did not end", __FILE__, __LINE__);
            return QString();
        }
        const QByteArray output = child.readAll();
        if (child.exitCode() == 77) {
            QTest::qSkip("no file system can be mounted here", __FILE__, __LINE__);
            return QString();
        }
        if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
            QTest::qFail(output.constData(), __FILE__, __LINE__);
        return QString();
    }

    // The document of a practice of 200 aimings of 2,000 samples (several megabytes), which the
    // children on a small disk import: made once by this run and handed to each child, as its
    // making costs more than what a child does with it.
    QString largePractice()
    {
        const QString handed = qEnvironmentVariable("VELKO_LARGE_PRACTICE");
        if (!handed.isEmpty())
            return handed;
        if (!m_largePractice.isEmpty())
            return m_largePractice;
        const QString document = freshPath(QStringLiteral("large.velko-tarno"));
        Storage source;
        if (!source.createConnection(freshPath(QStringLiteral("source.dat")),
                                     QStringLiteral("large")))
            return QString();
        Session *session = newSession(source, QStringLiteral("Boris"), start);
        for (int t = 0; t < 200; ++t)
            addTrace(session, start + t * 30000, 2000, {100, 1900});
        if (!session->write() || !source.exportSessionsNow({session}, document))
            return QString();
        m_largePractice = document;
        return document;
    }
    // A copy of largePractice() at a fresh path, under the name given.
    QString copyOfLargePractice(const QString &name)
    {
        const QString practice = largePractice();
        const QString copy = freshPath(name);
        return !practice.isEmpty() && QFile::copy(practice, copy) ? copy : QString();
    }

    // What is in the temporary folder besides the folder of the import's copies, and in it.
    QStringList leftInTemp() const
    {
        const QString copies = StorageJob::copyFolder();
        QStringList left =
            QDir(m_tempFolder)
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                           QDir::Name);
        left.removeOne(QFileInfo(copies).fileName());
        return left + filesIn(copies);
    }
    QString freshPath(const QString &name)
    {
        const QString folder = m_dir.filePath(QString::number(++m_count));
        QDir().mkpath(folder);
        return QDir(folder).filePath(name);
    }
    // A document of two sessions (shooters Anna and Boris) exported from a store of its own;
    // the uuids of its sessions in `uuids`.
    QString makeDocument(QStringList *uuids = nullptr, qint64 timer = start);
    // A copy, at a fresh path, of one document of makeDocument() made once for the run: for rows
    // that each damage a document of their own and would otherwise make the same one anew.
    QString copyOfADocument();

    QTemporaryDir m_dir;
    QString m_madeDocument;
    QString m_largePractice;
    QString m_tempFolder;
    int m_count = 0;
};

void TestStorageJobs::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Temporary copies land here, where the tests can see that none is left behind.
    m_tempFolder = m_dir.filePath(QStringLiteral("tmp"));
    QVERIFY(QDir().mkpath(m_tempFolder));
    qputenv("TMPDIR", QFile::encodeName(m_tempFolder));
    QCOMPARE(QDir::tempPath(), QDir(m_tempFolder).absolutePath());
    qRegisterMetaType<Storage::JobStage>();
    makeTargetManager(this);
}

void TestStorageJobs::init()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(leftInTemp(), QStringList());
}

QString TestStorageJobs::makeDocument(QStringList *uuids, qint64 timer)
{
    const QString document = freshPath(QStringLiteral("sessions.velko-tarno"));
    Storage source;
    if (!source.createConnection(freshPath(QStringLiteral("source.dat")), QStringLiteral("source")))
        return QString();
    Session *first = storedPractice(source, QStringLiteral("Anna"), timer);
    Session *second = storedPractice(source, QStringLiteral("Boris"), timer + 3600000);
    if (!first || !second || !source.exportSessions({first, second}, QUrl::fromLocalFile(document)))
        return QString();
    if (!finish(source) || !QFileInfo::exists(document))
        return QString();
    if (uuids)
        *uuids = QStringList{first->uuid(), second->uuid()};
    return document;
}

QString TestStorageJobs::copyOfADocument()
{
    if (m_madeDocument.isEmpty())
        m_madeDocument = makeDocument();
    const QString copy = freshPath(QStringLiteral("sessions.velko-tarno"));
    return !m_madeDocument.isEmpty() && QFile::copy(m_madeDocument, copy) ? copy : QString();
}

// Two of three sessions exported (one loaded, one only listed), then imported into an empty
// store: the same sessions with their traces, shots, scores and counts; stages and progress of
// both jobs as the popup sees them.
void TestStorageJobs::exportThenImportRoundTrip()
{
    const QString sourceFile = freshPath(QStringLiteral("source.dat"));
    {
        Storage source;
        QVERIFY(source.createConnection(sourceFile, QStringLiteral("source")));
        QVERIFY(storedPractice(source, QStringLiteral("Anna"), start));
        QVERIFY(storedPractice(source, QStringLiteral("Boris"), start + 3600000));
        QVERIFY(storedPractice(source, QStringLiteral("Anna"), start + 7200000));
    }
    Storage source;
    QVERIFY(source.createConnection(sourceFile, QStringLiteral("source")));
    QCOMPARE(source.sessionList()->count(), 3);
    Session *loaded = source.sessionList()->at(0);
    Session *listed = source.sessionList()->at(1);
    QVERIFY(source.sessionFetchMore(loaded));
    QVERIFY(listed->requiresFetchMore());
    const QVariantMap loadedBefore = snapshot(loaded);

    // Exported without the extension: the document gets it.
    const QString chosen = freshPath(QStringLiteral("sessions"));
    const QString document = chosen + QStringLiteral(".velko-tarno");
    QSignalSpy exportStages(&source, &Storage::jobStageChanged);
    QSignalSpy exportProgress(&source, &Storage::jobProgressChanged);
    QSignalSpy confirms(&source, &Storage::confirm);
    QVERIFY(source.exportSessions({loaded, listed}, QUrl::fromLocalFile(chosen)));
    QCOMPARE(source.jobPath(), document);
    QCOMPARE(source.jobTotal(), 2);
    QVERIFY(source.jobExportInProgress());
    QVERIFY(finish(source));
    QCOMPARE(intArguments(exportStages),
             (QList<int>{Storage::JobExportUpdateUi, Storage::JobExportCreateTemp,
                         Storage::JobExportCopySession, Storage::JobExportCopyFromTemp,
                         Storage::JobExportCleanup, Storage::JobStart}));
    QCOMPARE(exportProgress.count(), 3);
    QCOMPARE(exportProgress.at(0).at(0).toDouble(), 0.5);
    QCOMPARE(exportProgress.at(1).at(0).toDouble(), 1.0);
    QCOMPARE(exportProgress.at(2).at(0).toDouble(), 0.0);
    // A finished export says where the document went.
    QCOMPARE(stringArguments(confirms),
             QStringList{QStringLiteral("Exported to \u201c%1\u201d.").arg(document)});
    QCOMPARE(filesIn(QFileInfo(document).absolutePath()),
             QStringList{QFileInfo(document).fileName()});
    // The session that was only listed is unloaded again; the loaded one is untouched.
    QVERIFY(listed->requiresFetchMore());
    QCOMPARE(snapshot(loaded), loadedBefore);
    QCOMPARE(rowCounts(document), (QVariantList{2, 2, 4, 10}));

    Storage target;
    const QString targetFile = freshPath(QStringLiteral("target.dat"));
    QVERIFY(target.createConnection(targetFile, QStringLiteral("target")));
    QSignalSpy importStages(&target, &Storage::jobStageChanged);
    QSignalSpy importProgress(&target, &Storage::jobProgressChanged);
    QSignalSpy totals(&target, &Storage::jobTotalChanged);
    QSignalSpy errors(&target, &Storage::error);
    QSignalSpy importConfirms(&target, &Storage::confirm);
    QVERIFY(target.importFile(QUrl::fromLocalFile(document)));
    QVERIFY(finish(target));
    QCOMPARE(errors.count(), 0);
    // The summary names the document and what came in.
    QCOMPARE(stringArguments(importConfirms),
             QStringList{quoted(QFileInfo(document).fileName()) +
                         QStringLiteral(": 2 session(s) imported.")});
    QCOMPARE(intArguments(importStages),
             (QList<int>{Storage::JobImportDequeue, Storage::JobImportUpdateUi,
                         Storage::JobImportCopyToTemp, Storage::JobImportOpenSecondaryStorage,
                         Storage::JobImportCopySession, Storage::JobImportCleanup,
                         Storage::JobImportDequeue, Storage::JobStart}));
    // One unit for the document and one for each session written; checking them counts nothing.
    QCOMPARE(intArguments(totals), (QList<int>{1, 3, 0}));
    QList<double> progress;
    for (const QList<QVariant> &arguments : importProgress)
        progress.append(arguments.at(0).toDouble());
    QCOMPARE(progress, (QList<double>{1.0 / 3.0, 2.0 / 3.0, 1.0, 0.0}));

    QCOMPARE(target.sessionList()->count(), 2);
    QCOMPARE(target.shooterList()->count(), 2);
    QCOMPARE(rowCounts(targetFile), (QVariantList{2, 2, 4, 10}));
    Storage reopenedSource;
    QVERIFY(reopenedSource.createConnection(sourceFile, QStringLiteral("again")));
    QList<QVariantMap> expected = snapshots(reopenedSource);
    expected.erase(std::remove_if(expected.begin(), expected.end(),
                                  [&](const QVariantMap &s) {
                                      return s.value("uuid") != loaded->uuid() &&
                                             s.value("uuid") != listed->uuid();
                                  }),
                   expected.end());
    QCOMPARE(expected.size(), 2);
    QCOMPARE(snapshots(target), expected);
    QCOMPARE(leftInTemp(), QStringList());
}

void TestStorageJobs::exportReplacesAnExistingFile()
{
    const QString document = freshPath(QStringLiteral("old.velko-tarno"));
    QVERIFY(writeFile(document, "an older document"));
    const QFileDevice::Permissions shared = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                            QFileDevice::ReadOther;
    QVERIFY(QFile::setPermissions(document, shared));
    Storage storage;
    QVERIFY(storage.createConnection(freshPath(QStringLiteral("main.dat")), QStringLiteral("m")));
    Session *session = storedPractice(storage, QStringLiteral("Anna"), start);
    QVERIFY(session);
    QVERIFY(storage.exportSessions({session}, QUrl::fromLocalFile(document)));
    QCOMPARE(storage.jobPath(), document);
    QVERIFY(finish(storage));
    QCOMPARE(rowCounts(document), (QVariantList{1, 1, 2, 5}));
    QCOMPARE(filesIn(QFileInfo(document).absolutePath()), QStringList{"old.velko-tarno"});
    // The document keeps the permissions of the file it replaced, not the temporary file's
    // (the mask drops the current-user bits, which repeat the owner's).
    QCOMPARE(QFileInfo(document).permissions() & ~QFileDevice::Permissions(0x0700), shared);
}

// A session the document refuses (its sample rate is below what the database holds): the
// export stops, says so once, and the file that was there stays as it was.
void TestStorageJobs::failedExportKeepsTheOldFile()
{
    const QString document = freshPath(QStringLiteral("kept.velko-tarno"));
    QVERIFY(writeFile(document, "the user's earlier document"));
    Storage storage;
    QVERIFY(storage.createConnection(freshPath(QStringLiteral("main.dat")), QStringLiteral("m")));
    Session *good = storedPractice(storage, QStringLiteral("Anna"), start);
    Session *slow = newSession(storage, QStringLiteral("Anna"), start + 3600000);
    slow->set_sampleRate(40);
    addTrace(slow, slow->timer(), 50, {10});
    QSignalSpy confirms(&storage, &Storage::confirm);
    QVERIFY(storage.exportSessions({good, slow}, QUrl::fromLocalFile(document)));
    QVERIFY(finish(storage));
    QCOMPARE(stringArguments(confirms),
             QStringList{QStringLiteral("Unable to export to file \u201c%1\u201d.").arg(document)});
    QCOMPARE(fileBytes(document), QByteArray("the user's earlier document"));
    QCOMPARE(filesIn(QFileInfo(document).absolutePath()), QStringList{"kept.velko-tarno"});
    QCOMPARE(storage.jobErrors(), 0);
}

void TestStorageJobs::importOfKnownSessionsWritesNothing()
{
    const QString mainFile = freshPath(QStringLiteral("main.dat"));
    Storage storage;
    QVERIFY(storage.createConnection(mainFile, QStringLiteral("main")));
    Session *first = storedPractice(storage, QStringLiteral("Anna"), start);
    Session *second = storedPractice(storage, QStringLiteral("Boris"), start + 3600000);
    const QString document = freshPath(QStringLiteral("same.velko-tarno"));
    QVERIFY(storage.exportSessions({first, second}, QUrl::fromLocalFile(document)));
    QVERIFY(finish(storage));

    const QByteArray before = fileBytes(mainFile);
    storage.resetStatementCounts();
    QSignalSpy errors(&storage, &Storage::error);
    QSignalSpy confirms(&storage, &Storage::confirm);
    QSignalSpy totals(&storage, &Storage::jobTotalChanged);
    QSignalSpy done(&storage, &Storage::jobDoneChanged);
    QVERIFY(storage.importFile(QUrl::fromLocalFile(document)));
    QVERIFY(finish(storage));
    QCOMPARE(errors.count(), 0);
    // Nothing silent: the document's sessions are already there.
    QCOMPARE(stringArguments(confirms),
             QStringList{QStringLiteral(
                 "\u201Csame.velko-tarno\u201D: 2 session(s) already in the training "
                 "database.")});
    QCOMPARE(intArguments(totals), (QList<int>{1, 3, 0}));
    QCOMPARE(intArguments(done), (QList<int>{1, 2, 3, 0}));
    QCOMPARE(storage.statementCount(QStringLiteral("INSERT")), 0);
    QCOMPARE(storage.sessionList()->count(), 2);
    QCOMPARE(fileBytes(mainFile), before);
}

// A practice as the range records it: a complete aiming, then one that goes on after the first
// write (the stored state has its first samples and shot), then a third aiming.
Session *practiceState(Storage &storage, const QString &uuid, const QString &shooter, int state,
                       int shiftedShot = 0)
{
    Session *session = newSession(storage, shooter, start);
    if (!uuid.isEmpty() && !session->set_uuid(uuid))
        return nullptr;
    addTrace(session, start, 240, {40, 120, 239});
    if (state == 1) {
        addTrace(session, start + 30000, 150, {60 + shiftedShot});
    } else if (state == 2) {
        addTrace(session, start + 30000, 300, {60 + shiftedShot, 250});
        addTrace(session, start + 60000, 200, {150});
    } else {
        addTrace(session, start + 30000, 300, {60 + shiftedShot, 250});
        addTrace(session, start + 60000, 280, {150, 270});
        addTrace(session, start + 90000, 120, {100});
    }
    return session->write() ? session : nullptr;
}

// State 1 of practiceState with 20 samples more on its first, complete aiming, and an aiming
// more; with `shotMore`, state 2 with a shot more on its second, complete aiming, and an aiming
// more: every trace and shot of the stored state is there, but not as the range records.
Session *grownEarlierTrace(Storage &storage, const QString &uuid, bool shotMore)
{
    Session *session = newSession(storage, QStringLiteral("Anna"), start);
    if (!session->set_uuid(uuid))
        return nullptr;
    if (shotMore) {
        addTrace(session, start, 240, {40, 120, 239});
        addTrace(session, start + 30000, 300, {60, 250, 280});
        addTrace(session, start + 60000, 200, {150});
        addTrace(session, start + 90000, 120, {100});
    } else {
        addTrace(session, start, 260, {40, 120, 239});
        addTrace(session, start + 30000, 150, {60});
        addTrace(session, start + 60000, 200, {150});
    }
    return session->write() ? session : nullptr;
}

// The document of one state of a practice, exported from a store of its own.
QString practiceDocument(const QString &folder, const QString &uuid, int state)
{
    const QString document =
        QDir(folder).filePath(QStringLiteral("state-%1.velko-tarno").arg(state));
    Storage source;
    if (!source.createConnection(QDir(folder).filePath(QStringLiteral("state-%1.dat").arg(state)),
                                 QStringLiteral("state-%1").arg(state)))
        return QString();
    Session *session = practiceState(source, uuid, QStringLiteral("Anna"), state);
    if (!session || !source.exportSessions({session}, QUrl::fromLocalFile(document)) ||
        !finish(source))
        return QString();
    return document;
}

// A session document of one practice of `aimings` aimings of 259 samples (2.6 s) and a shot each,
// as the program records and exports it; its path, empty when it could not be written.
QString documentOfAimings(const QString &folder, int aimings, QString *uuid = nullptr)
{
    const QString document = QDir(folder).filePath(QStringLiteral("large practice.velko-tarno"));
    Storage source;
    if (!source.createConnection(document, QStringLiteral("large practice")))
        return QString();
    Session *session = newSession(source, QStringLiteral("Boris"), start);
    for (int t = 0; t < aimings; ++t)
        addTrace(session, start + t * 10000, 259, {200});
    if (uuid)
        *uuid = session->uuid();
    return session->write() ? document : QString();
}

// Rows added to the last session of a document, as a crafted later state would add them:
// `traces` traces after the last one, holding `shots` shots between them, each at a sample of its
// own, and `samples` samples in all (two a shot and one more in each trace, when 0); the
// session's shot count follows, as the program writes it.
bool addRows(const QString &document, int traces, int shots, qint64 samples = 0)
{
    Sql sql(document);
    QSqlDatabase db = sql.db();
    const qint64 sessionId =
        sql.value(QStringLiteral("SELECT MAX(session_id) FROM sessions;")).toLongLong();
    qint64 timer =
        sql.value(QStringLiteral("SELECT MAX(timer) FROM traces WHERE session_id=?;"), {sessionId})
            .toLongLong();
    const int perTrace = traces > 0 ? (shots + traces - 1) / traces : 0;
    const qint64 fewest = 2 * perTrace + 1;
    const qint64 perTraceSamples = samples > 0 ? samples / traces : fewest;
    if (perTraceSamples < fewest || perTraceSamples + 1 > Trace::maxSamples)
        return false;
    const auto blob = [](int count) {
        QVector<Trace::Sample> points;
        for (int i = 0; i < count; ++i)
            points.append(Trace::Sample(float(i % 17), float(i % 11), 0.0f, -1));
        return serializeSamples(points);
    };
    const QByteArray data = blob(int(perTraceSamples));
    const QByteArray longer = blob(int(perTraceSamples) + 1);
    const int longerTraces = samples > 0 ? int(samples % traces) : 0;
    const QByteArray values = serializeValues({});
    if (!db.transaction())
        return false;
    QSqlQuery trace(db);
    QSqlQuery shot(db);
    if (!trace.prepare(QStringLiteral("INSERT INTO traces (session_id, timer, timer_enter, data, "
                                      "properties) VALUES (?, ?, -1, ?, ?);")) ||
        !shot.prepare(QStringLiteral("INSERT INTO shots (trace_id, timer, trace_offset, phase, "
                                     "serie_index, missed, properties) VALUES (?, ?, ?, 1.0, 0, "
                                     "0, ?);")))
        return false;
    for (int t = 0; t < traces; ++t) {
        timer += 600000;
        trace.addBindValue(sessionId);
        trace.addBindValue(timer);
        trace.addBindValue(t < longerTraces ? longer : data);
        trace.addBindValue(values);
        if (!trace.exec())
            return false;
        const qint64 traceId = trace.lastInsertId().toLongLong();
        const int count = shots / traces + (t < shots % traces ? 1 : 0);
        for (int k = 0; k < count; ++k) {
            shot.addBindValue(traceId);
            shot.addBindValue(timer + k * 20);
            shot.addBindValue(2 * k);
            shot.addBindValue(values);
            if (!shot.exec())
                return false;
        }
    }
    QSqlQuery count(db);
    if (!count.prepare(QStringLiteral("UPDATE sessions SET shot_count=shot_count+? WHERE "
                                      "session_id=?;")))
        return false;
    count.addBindValue(shots);
    count.addBindValue(sessionId);
    return count.exec() && db.commit();
}

// A document's session of a practice that the training database holds already: a later state
// completes it, the same state is already there, anything else leaves the stored one as it is;
// documents that hold nothing, that were written by an older version or that are damaged. Each
// case is named per file; wherever the import takes nothing, the store keeps every byte.
void TestStorageJobs::importOfAStoredPractice_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("storedShots");
    QTest::addColumn<QStringList>("told");
    QTest::addColumn<QStringList>("errors");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<bool>("unchanged");

    const QString session = QStringLiteral("The session of %1 (%2) in %3 ");
    QTest::newRow("new session") << "new" << 4 << QStringList() << QStringList()
                                 << "%1: 1 session(s) imported." << false;
    QTest::newRow("later state of a stored session")
        << "later" << 6
        << QStringList{session + "was completed with the shots that the training database lacked."}
        << QStringList()
        << "%1: 1 session(s) completed with the shots that the training database lacked." << false;
    QTest::newRow("identical session")
        << "same" << 4 << QStringList{session + "is already in the training database."}
        << QStringList() << "%1: 1 session(s) already in the training database." << true;
    QTest::newRow("conflicting session")
        << "conflict" << 4
        << QStringList{session + "differs from the one in the training database, which was kept."}
        << QStringList()
        << "%1: 1 session(s) differ from those in the training database, which were kept." << true;
    // Only the last aiming of a practice grows: a document whose earlier aiming holds more is
    // another practice.
    QTest::newRow("earlier trace grown")
        << "grown" << 4
        << QStringList{session + "differs from the one in the training database, which was kept."}
        << QStringList()
        << "%1: 1 session(s) differ from those in the training database, which were kept." << true;
    QTest::newRow("earlier trace with a shot more")
        << "grown shot" << 6
        << QStringList{session + "differs from the one in the training database, which was kept."}
        << QStringList()
        << "%1: 1 session(s) differ from those in the training database, which were kept." << true;
    QTest::newRow("earlier state of a stored session")
        << "earlier" << 6
        << QStringList{session + "differs from the one in the training database, which was kept."}
        << QStringList()
        << "%1: 1 session(s) differ from those in the training database, which were kept." << true;
    QTest::newRow("another shooter under the same uuid")
        << "shooter" << 4
        << QStringList{session + "differs from the one in the training database, which was kept."}
        << QStringList()
        << "%1: 1 session(s) differ from those in the training database, which were kept." << true;
    QTest::newRow("empty document")
        << "empty" << 4 << QStringList() << QStringList{"%1 holds no practice."}
        << "Unable to import 1 file(s).\n%1 holds no practice." << true;
    QTest::newRow("older version")
        << "older" << 4 << QStringList() << QStringList() << "%1: 2 session(s) imported." << false;
    QTest::newRow("damaged file") << "damaged" << 4 << QStringList()
                                  << QStringList{"%1 is damaged."}
                                  << "Unable to import 1 file(s).\n%1 is damaged." << true;
}

void TestStorageJobs::importOfAStoredPractice()
{
    QFETCH(QString, kind);
    QFETCH(int, storedShots);
    QFETCH(QStringList, told);
    QFETCH(QStringList, errors);
    QFETCH(QString, summary);
    QFETCH(bool, unchanged);

    const QString mainFile = freshPath(QStringLiteral("main.dat"));
    Storage storage;
    QVERIFY(storage.createConnection(mainFile, QStringLiteral("main")));
    const int storedState =
        kind == QLatin1String("earlier") || kind == QLatin1String("grown shot") ? 2 : 1;
    Session *stored = practiceState(storage, QString(), QStringLiteral("Anna"), storedState);
    QVERIFY(stored);
    const QString uuid = stored->uuid();
    // Not in memory, as after a start.
    stored->unload();

    const QString document = freshPath(QStringLiteral("practice.velko-tarno"));
    Storage source;
    QVERIFY(source.createConnection(freshPath(QStringLiteral("source.dat")), QStringLiteral("s")));
    Session *theirs = nullptr;
    if (kind == QLatin1String("new"))
        theirs = practiceState(source, QString(), QStringLiteral("Anna"), 1);
    else if (kind == QLatin1String("later"))
        theirs = practiceState(source, uuid, QStringLiteral("anna"), 2);
    else if (kind == QLatin1String("same"))
        theirs = practiceState(source, uuid, QStringLiteral("Anna"), 1);
    else if (kind == QLatin1String("conflict"))
        theirs = practiceState(source, uuid, QStringLiteral("Anna"), 2, 1);
    else if (kind == QLatin1String("earlier"))
        theirs = practiceState(source, uuid, QStringLiteral("Anna"), 1);
    else if (kind == QLatin1String("shooter"))
        theirs = practiceState(source, uuid, QStringLiteral("Boris"), 1);
    else if (kind == QLatin1String("grown"))
        theirs = grownEarlierTrace(source, uuid, false);
    else if (kind == QLatin1String("grown shot"))
        theirs = grownEarlierTrace(source, uuid, true);
    if (theirs) {
        QVERIFY(source.exportSessions({theirs}, QUrl::fromLocalFile(document)));
        QVERIFY(finish(source));
    } else if (kind == QLatin1String("empty")) {
        Storage empty;
        QVERIFY(empty.createConnection(document, QStringLiteral("empty")));
    } else if (kind == QLatin1String("older")) {
        QVERIFY(Sql(document).runScript(QFINDTESTDATA("fixtures/storage_v2.sql")));
    } else {
        QVERIFY(source.exportSessions({practiceState(source, uuid, QStringLiteral("Anna"), 2)},
                                      QUrl::fromLocalFile(document)));
        QVERIFY(finish(source));
        const QByteArray bytes = fileBytes(document);
        QVERIFY(writeFile(document, bytes.left(bytes.size() / 2)));
    }
    const QByteArray documentBytes = fileBytes(document);

    const QByteArray before = fileBytes(mainFile);
    QSignalSpy errorSpy(&storage, &Storage::error);
    QSignalSpy infos(&storage, &Storage::info);
    QSignalSpy warnings(&storage, &Storage::warning);
    QSignalSpy confirms(&storage, &Storage::confirm);
    QVERIFY(storage.importFile(QUrl::fromLocalFile(document)));
    QVERIFY(finish(storage));

    const QString name = QFileInfo(document).fileName();
    QStringList expectedTold;
    for (const QString &text : told)
        expectedTold.append(text.arg(Storage::sessionDateText(*stored),
                                     Storage::sessionTargetText(*stored), quoted(document)));
    QCOMPARE(stringArguments(infos) + stringArguments(warnings), expectedTold);
    QStringList expectedErrors;
    for (const QString &text : errors)
        expectedErrors.append(text.arg(quoted(document)));
    QCOMPARE(stringArguments(errorSpy), expectedErrors);
    QCOMPARE(stringArguments(confirms), QStringList{summary.arg(quoted(name))});
    QCOMPARE(fileBytes(document), documentBytes);
    if (unchanged)
        QCOMPARE(fileBytes(mainFile), before);

    // What a look of its own into the file finds.
    Storage reopened;
    QVERIFY(reopened.createConnection(mainFile, QStringLiteral("reopened")));
    auto *again = qobject_cast<Session *>(reopened.sessionList()->get(uuid));
    QVERIFY(again && reopened.sessionFetchMore(again));
    QCOMPARE(again->shotList()->count(), storedShots);
    QCOMPARE(again->shooter()->name(), QStringLiteral("Anna"));
    // The list in memory tells the same.
    QCOMPARE(stored->summaryShotCount(), storedShots);
    QVERIFY(storage.sessionFetchMore(stored));
    QCOMPARE(stored->shotList()->count(), storedShots);
    QCOMPARE(snapshot(stored), snapshot(again));
    QCOMPARE(leftInTemp(), QStringList());
}

// Two later states of a stored practice, one document each, imported one after the other (in
// one job, or one import each): every document completes the session, and the store holds the
// last state.
void TestStorageJobs::laterStatesInTurn_data()
{
    QTest::addColumn<bool>("oneJob");
    QTest::addColumn<bool>("storedBefore");
    QTest::newRow("in one job") << true << true;
    QTest::newRow("one import each") << false << true;
    QTest::newRow("the first one adds it, in one job") << true << false;
    QTest::newRow("the first one adds it, one import each") << false << false;
}

void TestStorageJobs::laterStatesInTurn()
{
    QFETCH(bool, oneJob);
    QFETCH(bool, storedBefore);
    const QString mainFile = freshPath(QStringLiteral("main.dat"));
    Storage storage;
    QVERIFY(storage.createConnection(mainFile, QStringLiteral("main")));
    const QString folder = QFileInfo(freshPath(QStringLiteral("x"))).absolutePath();
    QString uuid = QUuid::createUuid().toString().toUpper();
    if (storedBefore) {
        Session *first = practiceState(storage, QString(), QStringLiteral("Anna"), 1);
        QVERIFY(first);
        first->unload();
        uuid = first->uuid();
    }
    const QString second = practiceDocument(folder, uuid, 2);
    const QString third = practiceDocument(folder, uuid, 3);
    QVERIFY(!second.isEmpty() && !third.isEmpty());

    QSignalSpy errors(&storage, &Storage::error);
    QList<Storage::DocumentReport> reports;
    if (oneJob) {
        reports = storage.importDocumentsNow({second, third});
    } else {
        reports = storage.importDocumentsNow({second});
        reports += storage.importDocumentsNow({third});
    }
    QCOMPARE(errors.count(), 0);
    QCOMPARE(reports.size(), 2);
    for (const Storage::DocumentReport &report : reports) {
        QVERIFY2(report.failure.isEmpty(), qPrintable(report.failure));
        QCOMPARE(report.conflicts + report.present + report.inUse, 0);
    }
    QCOMPARE(reports.first().added, storedBefore ? 0 : 1);
    QCOMPARE(reports.first().completed, storedBefore ? 1 : 0);
    QCOMPARE(reports.last().completed, 1);
    auto *stored = qobject_cast<Session *>(storage.sessionList()->get(uuid));
    QVERIFY(stored);

    Storage last;
    QVERIFY(last.createConnection(QDir(folder).filePath(QStringLiteral("state-3.dat")),
                                  QStringLiteral("last")));
    QCOMPARE(storage.sessionList()->count(), 1);
    QCOMPARE(stored->summaryShotCount(), 8);
    QCOMPARE(snapshots(storage), snapshots(last));
    Storage reopened;
    QVERIFY(reopened.createConnection(mainFile, QStringLiteral("reopened")));
    QCOMPARE(snapshots(reopened), snapshots(last));
}

// A document's session that differs from the stored one only in its comments or in a shot's
// missed flag is another practice, not the one already there: the stored one is kept, and the
// store keeps every byte.
void TestStorageJobs::onlyDetailsDiffer_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<bool>("loaded");
    const QString comments = QStringLiteral("UPDATE sessions SET comments='windy';");
    const QString missed =
        QStringLiteral("UPDATE shots SET missed=1 WHERE shot_id=(SELECT MIN(shot_id) FROM shots);");
    QTest::newRow("comments") << comments << false;
    QTest::newRow("comments, stored session open") << comments << true;
    QTest::newRow("missed flag") << missed << false;
    QTest::newRow("missed flag, stored session open") << missed << true;
}

void TestStorageJobs::onlyDetailsDiffer()
{
    QFETCH(QString, statement);
    QFETCH(bool, loaded);
    const QString mainFile = freshPath(QStringLiteral("main.dat"));
    Storage storage;
    QVERIFY(storage.createConnection(mainFile, QStringLiteral("main")));
    Session *stored = practiceState(storage, QString(), QStringLiteral("Anna"), 2);
    QVERIFY(stored);
    if (!loaded)
        stored->unload();
    const QString document = practiceDocument(
        QFileInfo(freshPath(QStringLiteral("x"))).absolutePath(), stored->uuid(), 2);
    QVERIFY(!document.isEmpty());
    QVERIFY(Sql(document).exec(statement));

    const QByteArray before = fileBytes(mainFile);
    QSignalSpy warnings(&storage, &Storage::warning);
    QSignalSpy infos(&storage, &Storage::info);
    const QList<Storage::DocumentReport> reports = storage.importDocumentsNow({document});
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports.first().conflicts, 1);
    QCOMPARE(reports.first().present, 0);
    QCOMPARE(stringArguments(infos), QStringList());
    QCOMPARE(stringArguments(warnings),
             QStringList{QStringLiteral("The session of %1 (%2) in %3 differs from the one in the "
                                        "training database, which was kept.")
                             .arg(Storage::sessionDateText(*stored),
                                  Storage::sessionTargetText(*stored), quoted(document))});
    QCOMPARE(fileBytes(mainFile), before);
}

// An import asked to be quiet leaves the event log to its caller: the reports are the same, and
// no document or session of it gets a line of the log.
void TestStorageJobs::quietImport_data()
{
    QTest::addColumn<bool>("quiet");
    QTest::newRow("told") << false;
    QTest::newRow("quiet") << true;
}

void TestStorageJobs::quietImport()
{
    QFETCH(bool, quiet);
    Storage storage;
    QVERIFY(
        storage.createConnection(freshPath(QStringLiteral("main.dat")), QStringLiteral("main")));
    Session *stored = practiceState(storage, QString(), QStringLiteral("Anna"), 2);
    QVERIFY(stored);
    stored->unload();
    const QString folder = QFileInfo(freshPath(QStringLiteral("x"))).absolutePath();
    const QString same = practiceDocument(folder, stored->uuid(), 2);
    const QString later = practiceDocument(folder, stored->uuid(), 3);
    QVERIFY(!same.isEmpty() && !later.isEmpty());
    const QString other = QDir(folder).filePath(QStringLiteral("other.velko-tarno"));
    QVERIFY(QFile::copy(same, other));
    QVERIFY(Sql(other).exec(QStringLiteral("UPDATE sessions SET comments='windy';")));
    const QString broken = QDir(folder).filePath(QStringLiteral("broken.velko-tarno"));
    QVERIFY(writeFile(broken, QByteArray(3000, 'x')));

    QSignalSpy infos(&storage, &Storage::info);
    QSignalSpy warnings(&storage, &Storage::warning);
    QSignalSpy errors(&storage, &Storage::error);
    QSignalSpy confirms(&storage, &Storage::confirm);
    const QList<Storage::DocumentReport> reports = storage.importDocumentsNow(
        {same, other, broken, later}, quiet ? Storage::ImportLog::Quiet : Storage::ImportLog::Told);
    QCOMPARE(reports.size(), 4);
    QCOMPARE(reports.at(0).present, 1);
    QCOMPARE(reports.at(1).conflicts, 1);
    QCOMPARE(reports.at(2).failure, QStringLiteral("%1 is not a session document."));
    QCOMPARE(reports.at(3).completed, 1);
    QCOMPARE(stored->summaryShotCount(), 8);
    const bool told = !quiet;
    QCOMPARE(infos.count(), told ? 2 : 0);
    QCOMPARE(warnings.count(), told ? 1 : 0);
    QCOMPARE(errors.count(), told ? 1 : 0);
    QCOMPARE(confirms.count(), 0);

    // A job that follows tells the log again.
    QVERIFY(storage.importFile(QUrl::fromLocalFile(broken)));
    QVERIFY(finish(storage));
    QCOMPARE(errors.count(), told ? 2 : 1);
}

// Practices that the program itself could not have recorded, or that a damaged document leaves
// incomplete: each refuses its document as a whole with the reason, whether the practice is new
// or a later state of a stored one, and the store keeps every byte; a practice at the program's
// bounds comes in. However large the document, the job leaves the event loop free often enough
// for the window to draw: the longest gap between two turns of a timer of 1 ms is measured
// against three times the 100 ms that a frame may take. The gap is the thread's processor time,
// the work of one step: the clock's time between two turns also holds every wait for a processor
// on a busy machine. The sanitizer build's unoptimised, instrumented code takes seven to thirteen
// times the program's processor time for the same step: its bound is four times as long.
void TestStorageJobs::practicesBeyondWhatTheProgramRecords_data()
{
    QTest::addColumn<bool>("known");
    QTest::addColumn<QStringList>("statements");
    QTest::addColumn<int>("traces");
    QTest::addColumn<int>("shots");
    QTest::addColumn<qint64>("samples");
    // Why the practice is refused, and the damage where no practice is, if any.
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("outside");

    const QString lastShot = QStringLiteral("(SELECT MAX(shot_id) FROM shots)");
    const QString repeat = QStringLiteral("INSERT INTO shots (trace_id, timer, trace_offset, "
                                          "phase, serie_index, missed, properties) "
                                          "SELECT trace_id, timer, trace_offset, phase, "
                                          "serie_index, missed, properties FROM shots "
                                          "WHERE shot_id=%1;")
                               .arg(lastShot);
    const QString countedOnce = QStringLiteral("UPDATE sessions SET shot_count=shot_count+1;");
    const QString twice = QStringLiteral("it holds the same shot twice");
    // The shot's row names a trace that is not there.
    const QString orphan =
        QStringLiteral("UPDATE shots SET trace_id=trace_id+1000000 WHERE shot_id=%1;")
            .arg(lastShot);
    const QString withoutItsTrace =
        QStringLiteral("the shot count of a practice is 6, but the practice's aiming traces hold "
                       "5 shot(s)");
    const QString noTrace = QStringLiteral("a shot belongs to no aiming trace");
    const QString unknownTarget =
        QStringLiteral("UPDATE sessions SET target_uuid='{7D3C5A10-2B4E-4F61-8A9B-0C1D2E3F4A5B}';");
    const QString notKnown = QStringLiteral("its target is one that this program does not know "
                                            "({7D3C5A10-2B4E-4F61-8A9B-0C1D2E3F4A5B})");
    const QString tooManyTraces =
        QStringLiteral("it holds more than %1 aiming traces, more than this program records in "
                       "one practice")
            .arg(QLocale().toString(Session::maxTraces));
    const QString tooManyShots =
        QStringLiteral("it holds more than %1 shots, more than this program records in one "
                       "practice")
            .arg(QLocale().toString(Session::maxShots));
    const QString tooManySamples =
        QStringLiteral("it holds more than %1 aiming samples, more than this program records in "
                       "one practice")
            .arg(QLocale().toString(Session::maxSamples));
    const QString none;
    // The practice of the document holds 3 traces, 6 shots and 740 samples before rows are added.
    const qint64 samplesBefore = 740;
    for (const bool known : {true, false}) {
        const char *of = known ? "later state" : "new practice";
        QTest::addRow("%s, a shot twice", of)
            << known << QStringList{repeat, countedOnce} << 0 << 0 << qint64(0) << twice << none;
        QTest::addRow("%s, a shot without its trace", of)
            << known << QStringList{orphan} << 0 << 0 << qint64(0) << withoutItsTrace << noTrace;
        QTest::addRow("%s, unknown target", of)
            << known << QStringList{unknownTarget} << 0 << 0 << qint64(0) << notKnown << none;
        QTest::addRow("%s, one trace too many", of)
            << known << QStringList() << Session::maxTraces - 2 << 0 << qint64(0) << tooManyTraces
            << none;
        QTest::addRow("%s, one shot too many", of)
            << known << QStringList() << 1 << Session::maxShots - 5 << qint64(0) << tooManyShots
            << none;
    }
    QTest::newRow("one sample too many")
        << false << QStringList() << 40 << 0 << qint64(Session::maxSamples) - samplesBefore + 1
        << tooManySamples << none;
    QTest::newRow("40,000 shots more")
        << true << QStringList() << 100 << 40000 << qint64(0) << tooManyShots << none;
    // Blobs as long as a trace's may be, but so many that their samples cannot be fewer than
    // the bound: refused by their lengths. Read, they would not decode.
    QTest::newRow("more samples than the bound, told by the lengths")
        << false
        << QStringList{QStringLiteral("UPDATE traces SET data=zeroblob(%1) WHERE trace_id>3;")
                           .arg(maxSamplesBlobSize)}
        << 45 << 0 << qint64(0) << tooManySamples << none;
    QTest::newRow("at the bounds of traces and shots")
        << true << QStringList() << Session::maxTraces - 3 << Session::maxShots - 6 << qint64(0)
        << QString() << none;
    QTest::newRow("at the bound of samples")
        << false << QStringList() << 40 << 0 << qint64(Session::maxSamples) - samplesBefore
        << QString() << none;
}

void TestStorageJobs::practicesBeyondWhatTheProgramRecords()
{
    QFETCH(bool, known);
    QFETCH(QStringList, statements);
    QFETCH(int, traces);
    QFETCH(int, shots);
    QFETCH(qint64, samples);
    QFETCH(QString, reason);
    QFETCH(QString, outside);
    // The practice of the document, before rows are added.
    const qint64 samplesBefore = 740;

    const QString mainFile = freshPath(QStringLiteral("main.dat"));
    Storage storage;
    QVERIFY(storage.createConnection(mainFile, QStringLiteral("main")));
    Session *stored = practiceState(storage, QString(), QStringLiteral("Anna"), 1);
    QVERIFY(stored);
    stored->unload();
    const QString document =
        practiceDocument(QFileInfo(freshPath(QStringLiteral("x"))).absolutePath(),
                         known ? stored->uuid() : QString(), 2);
    QVERIFY(!document.isEmpty());
    if (traces > 0)
        QVERIFY(addRows(document, traces, shots, samples));
    for (const QString &statement : statements)
        QVERIFY2(Sql(document).exec(statement), qPrintable(statement));
    const QByteArray before = fileBytes(mainFile);

    QSignalSpy errors(&storage, &Storage::error);
    QSignalSpy confirms(&storage, &Storage::confirm);
    const auto threadMs = [] {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
    };
    double lastTurn = 0;
    double longestGap = 0;
    QTimer turns;
    turns.setTimerType(Qt::PreciseTimer);
    turns.setInterval(1);
    connect(&turns, &QTimer::timeout, &turns, [&] {
        const double now = threadMs();
        longestGap = std::max(longestGap, now - lastTurn);
        lastTurn = now;
    });
    QVERIFY(storage.importFile(QUrl::fromLocalFile(document)));
    turns.start();
    lastTurn = threadMs();
    QVERIFY(finish(storage));
    turns.stop();
#if defined(__SANITIZE_ADDRESS__)
    const double bound = 4 * 300;
#else
    const double bound = 300;
#endif
    QVERIFY2(longestGap < bound, qPrintable(QStringLiteral("%1 ms").arg(longestGap)));

    const QString name = QFileInfo(document).fileName();
    if (reason.isEmpty()) {
        QCOMPARE(errors.count(), 0);
        QCOMPARE(stringArguments(confirms),
                 QStringList{(known ? QStringLiteral("%1: 1 session(s) completed with the shots "
                                                     "that the training database lacked.")
                                    : QStringLiteral("%1: 1 session(s) imported."))
                                 .arg(quoted(name))});
        auto *imported =
            qobject_cast<Session *>(storage.sessionList()->at(storage.sessionList()->count() - 1));
        QVERIFY(imported && storage.sessionFetchMore(imported));
        int importedSamples = 0;
        for (const Trace *trace : imported->segmentList()->items())
            importedSamples += trace->count();
        const qint64 added =
            samples > 0 ? samples : (2 * ((shots + traces - 1) / traces) + 1) * qint64(traces);
        QCOMPARE(importedSamples, int(samplesBefore + added));
        QCOMPARE(imported->segmentList()->count(), 3 + traces);
        QCOMPARE(imported->shotList()->count(), 6 + shots);
    } else {
        const SessionName practice = listedName(document, 0);
        QStringList log{refusedInLog(practice, document, reason)};
        QStringList summary{QStringLiteral("Unable to import 1 file(s)."),
                            refusedInSummary(practice, name, reason)};
        if (!outside.isEmpty()) {
            const QString damaged = QStringLiteral("%1 is damaged outside its sessions: %2.");
            log.append(damaged.arg(quoted(document), outside));
            summary.append(damaged.arg(quoted(name), outside));
        }
        QCOMPARE(stringArguments(errors), log);
        QCOMPARE(stringArguments(confirms), QStringList{summary.join(QLatin1Char('\n'))});
        QCOMPARE(fileBytes(mainFile), before);
        QCOMPARE(storage.sessionList()->count(), 1);
        QCOMPARE(stored->summaryShotCount(), 4);
    }
    QCOMPARE(leftInTemp(), QStringList());
}

// A practice too large for one tick is written a slice a tick, its traces where no session names
// them until its row takes them in: cancelled halfway, or with the program ended halfway, the
// store holds what it held before. Rows that an end halfway could not take back (a crash) go with
// the next import, which then brings the practice in whole. A cancel with no such rows in the
// store: the removal that they start at the import's begin does not take the import's rows too.
void TestStorageJobs::practiceWrittenInSlices_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<bool>("crashLeftovers");
    QTest::newRow("cancelled") << true << true;
    QTest::newRow("cancelled, nothing left before") << true << false;
    QTest::newRow("program ended") << false << true;
}

void TestStorageJobs::practiceWrittenInSlices()
{
    QFETCH(bool, cancel);
    QFETCH(bool, crashLeftovers);
    const QString mainFile = freshPath(QStringLiteral("main.dat"));
    auto storage = std::make_unique<Storage>();
    QVERIFY(storage->createConnection(mainFile, QStringLiteral("main")));
    QVERIFY(storedPractice(*storage, QStringLiteral("Anna"), start - 86400000));
    const QVariantList rowsBefore = rowCounts(mainFile);
    // A trace that a crash left halfway.
    if (crashLeftovers)
        QVERIFY(Sql(mainFile).exec(QStringLiteral(
            "INSERT INTO traces (session_id, timer, timer_enter, data, properties) VALUES (-1, 5, "
            "-1, x'00', x'00');")));
    const QString document =
        practiceDocument(QFileInfo(freshPath(QStringLiteral("x"))).absolutePath(), QString(), 2);
    QVERIFY(!document.isEmpty());
    QVERIFY(addRows(document, 400, 400));

    QVERIFY(storage->importFile(QUrl::fromLocalFile(document)));
    while (storage->jobInProgress() && Sql(mainFile).value(stagedTraces).toInt() == 0)
        storage->_jobTimer();
    QVERIFY(storage->jobInProgress());
    QCOMPARE(storage->sessionList()->count(), 1);
    if (cancel) {
        storage->jobCancel();
    } else {
        storage.reset();
        // A crash's leftover trace again, written before the program starts again: written
        // beside a running store's check of the file, the row would hold that check up, and the
        // import's writes with it.
        QVERIFY(Sql(mainFile).exec(QStringLiteral(
            "INSERT INTO traces (session_id, timer, timer_enter, data, properties) VALUES (-1, 5, "
            "-1, x'00', x'00');")));
        storage = std::make_unique<Storage>();
        QVERIFY(storage->createConnection(mainFile, QStringLiteral("again")));
    }
    // What the import wrote goes from the event loop, with what a crash left.
    QTRY_COMPARE(rowCounts(mainFile), rowsBefore);
    QCOMPARE(storage->sessionList()->count(), 1);
    const QList<Storage::DocumentReport> reports = storage->importDocumentsNow({document});
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports.first().added, 1);
    QTRY_COMPARE(rowCounts(mainFile), (QVariantList{1, 2, rowsBefore.at(2).toInt() + 403,
                                                    rowsBefore.at(3).toInt() + 406}));
    QCOMPARE(Sql(mainFile).value(rowsOfNoPractice), QVariant(0));
    QCOMPARE(leftInTemp(), QStringList());
}

// Another program changes what the import has written of a practice before the last step takes
// it in: another window of the program removes the import's row as a leftover, with its traces,
// and stores a practice that takes the row's number; or a trace of the import's goes. The import
// fails, writes nothing under the other practice, and takes in no practice that lacks a trace.
void TestStorageJobs::stagedRowsChangedMeanwhile_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("the import's row gone and its number taken") << "row taken";
    QTest::newRow("a staged trace gone before the last step") << "trace gone";
}

void TestStorageJobs::stagedRowsChangedMeanwhile()
{
    QFETCH(QString, change);
    const QString mainFile = freshPath(QStringLiteral("main.dat"));
    Storage storage;
    QVERIFY(storage.createConnection(mainFile, QStringLiteral("main")));
    QVERIFY(storedPractice(storage, QStringLiteral("Anna"), start - 86400000));
    const QVariantList rowsBefore = rowCounts(mainFile);
    const QString document =
        practiceDocument(QFileInfo(freshPath(QStringLiteral("x"))).absolutePath(), QString(), 2);
    QVERIFY(!document.isEmpty());
    // More than a batch holds: slices follow a commit of the staged rows.
    QVERIFY(addRows(document, 1200, 1200));
    const int traces = 1203;
    const QString stagedRow =
        QStringLiteral("SELECT session_id FROM sessions WHERE uuid LIKE '[%'");

    QVERIFY(storage.importFile(QUrl::fromLocalFile(document)));
    const int until = change == QLatin1String("row taken") ? 1 : traces;
    while (storage.jobInProgress() && Sql(mainFile).value(stagedTraces).toInt() < until)
        storage._jobTimer();
    QVERIFY(storage.jobInProgress());
    const qint64 rowId = Sql(mainFile).value(stagedRow + QLatin1Char(';')).toLongLong();
    QVERIFY(rowId > 0);
    qint64 otherId = 0;
    if (change == QLatin1String("row taken")) {
        QVERIFY(Sql(mainFile).exec(
            QStringLiteral("DELETE FROM shots WHERE trace_id IN (SELECT trace_id FROM traces "
                           "WHERE session_id IN (%1));")
                .arg(stagedRow)));
        QVERIFY(Sql(mainFile).exec(
            QStringLiteral("DELETE FROM traces WHERE session_id IN (%1);").arg(stagedRow)));
        QVERIFY(Sql(mainFile).exec(
            QStringLiteral("DELETE FROM sessions WHERE session_id IN (%1);").arg(stagedRow)));
        Storage other;
        QVERIFY(other.createConnection(mainFile, QStringLiteral("other")));
        Session *practice = storedPractice(other, QStringLiteral("Boris"), start);
        QVERIFY(practice);
        otherId = practice->storageId;
        // The fault that the import guards against: the next slice would go under it.
        QCOMPARE(otherId, rowId);
    } else {
        QCOMPARE(Sql(mainFile).value(stagedTraces).toInt(), traces);
        const QString lastTrace =
            QStringLiteral("(SELECT MAX(trace_id) FROM traces WHERE session_id=%1)").arg(rowId);
        QVERIFY(Sql(mainFile).exec(
            QStringLiteral("DELETE FROM shots WHERE trace_id=%1;").arg(lastTrace)));
        QVERIFY(Sql(mainFile).exec(
            QStringLiteral("DELETE FROM traces WHERE trace_id=%1;").arg(lastTrace)));
    }
    QSignalSpy errors(&storage, &Storage::error);
    QVERIFY(finish(storage));

    QCOMPARE(errors.count(), 1);
    QVERIFY2(errors.first().first().toString().startsWith(quoted(document) +
                                                          QStringLiteral(" could not be stored")),
             qPrintable(errors.first().first().toString()));
    QCOMPARE(storage.sessionList()->count(), 1);
    // What the import wrote goes from the event loop; nothing of it stays under a practice.
    QTRY_COMPARE(Sql(mainFile).value(rowsOfNoPractice).toInt(), 0);
    if (otherId != 0) {
        QCOMPARE(
            Sql(mainFile)
                .value(QStringLiteral("SELECT COUNT(*) FROM traces WHERE session_id=?;"), {otherId})
                .toInt(),
            2);
        QCOMPARE(rowCounts(mainFile),
                 (QVariantList{2, 2, rowsBefore.at(2).toInt() + 2, rowsBefore.at(3).toInt() + 5}));
    } else {
        QCOMPARE(rowCounts(mainFile), rowsBefore);
    }
    QCOMPARE(leftInTemp(), QStringList());
}

// The result stored with an imported practice is the one its statistics give, each shot's score
// cut to a whole number before the sum, as the program stores it for a practice it records: the
// catalogue shows it without loading the shots. The practice's decimal scores make cut and
// rounded sums differ.
void TestStorageJobs::importKeepsTheStoredResult_data()
{
    QTest::addColumn<bool>("known");
    QTest::newRow("new practice") << false;
    QTest::newRow("later state") << true;
}

void TestStorageJobs::importKeepsTheStoredResult()
{
    QFETCH(bool, known);
    const QString mainFile = freshPath(QStringLiteral("main.dat"));
    Storage storage;
    QVERIFY(storage.createConnection(mainFile, QStringLiteral("main")));
    QString uuid;
    if (known) {
        Session *stored = practiceState(storage, QString(), QStringLiteral("Anna"), 1);
        QVERIFY(stored);
        stored->unload();
        uuid = stored->uuid();
    }
    const QString folder = QFileInfo(freshPath(QStringLiteral("x"))).absolutePath();
    const QString document = practiceDocument(folder, uuid, 3);
    QVERIFY(!document.isEmpty());
    const QString sourceFile = QDir(folder).filePath(QStringLiteral("state-3.dat"));
    const QVariant written = Sql(sourceFile).value(QStringLiteral("SELECT result FROM sessions;"));
    {
        Storage source;
        QVERIFY(source.createConnection(sourceFile, QStringLiteral("source")));
        Session *theirs = source.sessionList()->at(0);
        QVERIFY(source.sessionFetchMore(theirs));
        double rounded = 0;
        int cut = 0;
        for (Shot *shot : theirs->shotList()->items()) {
            if (!shot->isMissed()) {
                rounded += std::round(shot->result());
                cut += int(std::trunc(shot->result()));
            }
        }
        QCOMPARE(written.toInt(), cut);
        QVERIFY(int(rounded) != cut);
    }

    const QList<Storage::DocumentReport> reports = storage.importDocumentsNow({document});
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports.first().added + reports.first().completed, 1);
    // The stored state that a later one replaced goes from the event loop.
    QTRY_COMPARE(Sql(mainFile).value(rowsOfNoPractice).toInt(), 0);
    QCOMPARE(Sql(mainFile).value(QStringLiteral("SELECT result FROM sessions;")), written);
}

// Traces at the edges of what the stored form holds come in as they were: the 65,535 samples that
// the range records at most in one trace (a shot on the last), and samples without an angle or a
// trigger reading, which the form stores without those fields.
void TestStorageJobs::tracesAtTheirBoundsComeIn_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("angles");
    QTest::newRow("65,535 samples") << Trace::maxSamples << true;
    QTest::newRow("samples without angle or trigger") << 300 << false;
}

void TestStorageJobs::tracesAtTheirBoundsComeIn()
{
    QFETCH(int, count);
    QFETCH(bool, angles);
    const QString sourceFile = freshPath(QStringLiteral("source.dat"));
    const QString document = freshPath(QStringLiteral("trace.velko-tarno"));
    QVariantMap written;
    {
        Storage source;
        QVERIFY(source.createConnection(sourceFile, QStringLiteral("source")));
        Session *session = newSession(source, QStringLiteral("Anna"), start);
        Trace *trace = session->appendSegment(start);
        for (int i = 0; i < count; ++i) {
            const float x = float(30.0 * std::cos(i * 0.003));
            const float y = float(25.0 * std::sin(i * 0.004));
            QVERIFY(trace->appendSample(-1, angles ? Trace::Sample(x, y, float(i % 7), short(i % 3))
                                                   : Trace::Sample(x, y)));
        }
        QVERIFY(trace->appendShot(0, count / 2, false, 0.5));
        QVERIFY(trace->appendShot(0, count - 1, false, recordbuilder::notANumber));
        QVERIFY(session->write());
        QVERIFY(source.exportSessions({session}, QUrl::fromLocalFile(document)));
        QVERIFY(finish(source));
    }
    {
        Storage source;
        QVERIFY(source.createConnection(sourceFile, QStringLiteral("again")));
        const QList<QVariantMap> all = snapshots(source);
        QCOMPARE(all.size(), 1);
        written = all.first();
    }
    const QString mainFile = freshPath(QStringLiteral("main.dat"));
    Storage storage;
    QVERIFY(storage.createConnection(mainFile, QStringLiteral("main")));
    QSignalSpy errors(&storage, &Storage::error);
    const QList<Storage::DocumentReport> reports = storage.importDocumentsNow({document});
    QCOMPARE(stringArguments(errors), QStringList());
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports.first().added, 1);
    Storage reopened;
    QVERIFY(reopened.createConnection(mainFile, QStringLiteral("reopened")));
    QCOMPARE(snapshots(reopened), QList<QVariantMap>{written});
    QCOMPARE(reopened.sessionList()->at(0)->segmentList()->at(0)->count(), count);
}

// A trace without samples is no trace: the range opens one as an aiming starts, before any
// sample. The writer leaves it out, and a stored practice in memory with such a trace at its end
// is the same practice as its document.
void TestStorageJobs::emptyTraceIsNoTrace()
{
    const QString mainFile = freshPath(QStringLiteral("main.dat"));
    Storage storage;
    QVERIFY(storage.createConnection(mainFile, QStringLiteral("main")));
    Session *stored = practiceState(storage, QString(), QStringLiteral("Anna"), 1);
    QVERIFY(stored);
    QVERIFY(stored->appendSegment(start + 60000));
    QVERIFY(stored->write());
    QCOMPARE(rowCounts(mainFile), (QVariantList{1, 1, 2, 4}));
    const QString document = practiceDocument(
        QFileInfo(freshPath(QStringLiteral("x"))).absolutePath(), stored->uuid(), 1);
    QVERIFY(!document.isEmpty());

    const QByteArray before = fileBytes(mainFile);
    const QList<Storage::DocumentReport> reports = storage.importDocumentsNow({document});
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports.first().present, 1);
    QCOMPARE(reports.first().conflicts, 0);
    QCOMPARE(fileBytes(mainFile), before);
}

// What a step reads is bounded by the bytes of its blobs too, not only by their samples: blobs
// as long as the program may write that hold three samples each (about 31 MB in all) are checked
// over several ticks, each reading a few megabytes, and then come in.
void TestStorageJobs::longBlobsAreReadInSlices()
{
    const QString document =
        practiceDocument(QFileInfo(freshPath(QStringLiteral("x"))).absolutePath(), QString(), 2);
    QVERIFY(!document.isEmpty());
    QVERIFY(addRows(document, 30, 0));
    const QByteArray blob = paddedSamples(3, int(maxSamplesBlobSize) - 10);
    bool ok = false;
    QCOMPARE(deserializeSamples(blob, ok).size(), 3);
    QVERIFY(ok);
    QVERIFY(
        Sql(document).exec(QStringLiteral("UPDATE traces SET data=? WHERE trace_id>3;"), {blob}));

    Storage storage;
    QVERIFY(
        storage.createConnection(freshPath(QStringLiteral("main.dat")), QStringLiteral("main")));
    QVERIFY(storage.importFile(QUrl::fromLocalFile(document)));
    stepTo(storage, Storage::JobImportOpenSecondaryStorage);
    // The first tick of the stage opens the document; the others check its practice.
    int checks = -1;
    while (storage.jobInProgress() &&
           storage.jobStage() == Storage::JobImportOpenSecondaryStorage) {
        storage._jobTimer();
        ++checks;
    }
    QVERIFY2(checks >= 5, qPrintable(QStringLiteral("%1 ticks").arg(checks)));
    QSignalSpy errors(&storage, &Storage::error);
    QVERIFY(finish(storage));
    QCOMPARE(stringArguments(errors), QStringList());
    QCOMPARE(storage.sessionList()->count(), 1);
    QCOMPARE(storage.sessionList()->at(0)->summaryShotCount(), 6);
}

// A failure that has no reason of its own tells the general reason, not that of a database
// failure before it: a write that the storage refuses itself, and an import that cannot store a
// completed session because its row went behind the import's back.
void TestStorageJobs::plainFailureAfterADatabaseFailure()
{
    const QString mainFile = freshPath(QStringLiteral("main.dat"));
    Storage storage;
    QVERIFY(storage.createConnection(mainFile, QStringLiteral("main")));
    storage.setBusyTimeout(0);
    Session *stored = practiceState(storage, QString(), QStringLiteral("Anna"), 1);
    QVERIFY(stored);
    stored->unload();
    const QString document = practiceDocument(
        QFileInfo(freshPath(QStringLiteral("x"))).absolutePath(), stored->uuid(), 2);
    QVERIFY(!document.isEmpty());
    const QString notStored =
        QStringLiteral("%1 could not be stored in the training database: %2.");
    const QString inUse = QStringLiteral("the database is in use by another program");
    const QString general = QStringLiteral("the training database refused the write");

    {
        // Another program holds the write lock (readers may go on).
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "other");
        other.setDatabaseName(mainFile);
        QVERIFY(other.open() && QSqlQuery(other).exec(QStringLiteral("BEGIN IMMEDIATE;")));
        const QList<Storage::DocumentReport> reports = storage.importDocumentsNow({document});
        QCOMPARE(reports.size(), 1);
        QCOMPARE(reports.first().failure, notStored.arg(QStringLiteral("%1"), inUse));
        QVERIFY(reports.first().storeRefused);
        QCOMPARE(storage.writeFailure(), inUse);
        QVERIFY(QSqlQuery(other).exec(QStringLiteral("ROLLBACK;")));
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other"));

    auto *unwritable = new Session(&storage, nullptr);
    storage.sessionList()->append(unwritable);
    QVERIFY(!storage.writeSession(*unwritable));
    QCOMPARE(storage.writeFailure(), general);

    QVERIFY(
        Sql(mainFile).exec(QStringLiteral("DELETE FROM sessions WHERE uuid=?;"), {stored->uuid()}));
    const QVariantList rowsBefore = rowCounts(mainFile);
    const QList<Storage::DocumentReport> reports = storage.importDocumentsNow({document});
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports.first().failure, notStored.arg(QStringLiteral("%1"), general));
    // What it wrote goes from the event loop.
    QTRY_COMPARE(rowCounts(mainFile), rowsBefore);
    QCOMPARE(leftInTemp(), QStringList());
}

void TestStorageJobs::newerFormatVersion()
{
    const QString document = makeDocument();
    QVERIFY(!document.isEmpty());
    QVERIFY(Sql(document).exec(QStringLiteral("PRAGMA user_version=5;")));
    const QByteArray documentBytes = fileBytes(document);

    const QString mainFile = freshPath(QStringLiteral("main.dat"));
    Storage storage;
    QVERIFY(storage.createConnection(mainFile, QStringLiteral("main")));
    const QByteArray before = fileBytes(mainFile);
    QSignalSpy errors(&storage, &Storage::error);
    QSignalSpy confirms(&storage, &Storage::confirm);
    QVERIFY(storage.importFile(QUrl::fromLocalFile(document)));
    QVERIFY(finish(storage));
    const QString reinstall = QStringLiteral(
        "Please reinstall the latest software for access to saved sessions in a newer format.");
    const QString newer = QStringLiteral("%1 was written by a newer version of the program.");
    QCOMPARE(stringArguments(errors), QStringList{newer.arg(quoted(document))});
    QCOMPARE(stringArguments(confirms),
             QStringList{QStringLiteral("Unable to import 1 file(s).\n") +
                         newer.arg(quoted(QStringLiteral("sessions.velko-tarno"))) +
                         QLatin1Char('\n') + reinstall});
    QVERIFY(!storage.jobErrorsUnsupportedFormatVersion());
    QCOMPARE(storage.sessionList()->count(), 0);
    QCOMPARE(fileBytes(mainFile), before);
    QCOMPARE(fileBytes(document), documentBytes);
}

// Three documents, the second no database at all: the others come in, one error names the
// second, and the summary counts one file (in the English catalogue, in the singular).
void TestStorageJobs::damagedDocumentAmongOthers()
{
    for (const bool english : {false, true}) {
        QStringList firstUuids;
        QStringList thirdUuids;
        const QString first = makeDocument(&firstUuids, start);
        const QString second = freshPath(QStringLiteral("broken.velko-tarno"));
        QVERIFY(writeFile(second, QByteArray(3000, 'x')));
        const QString third = makeDocument(&thirdUuids, start + 86400000);
        QVERIFY(!first.isEmpty() && !third.isEmpty());

        QTranslator translator;
        if (english) {
            Q_INIT_RESOURCE(translations);
            QVERIFY(translator.load(QStringLiteral(":/translations/velko_en.qm")));
            QVERIFY(QCoreApplication::installTranslator(&translator));
        }
        const QString mainFile = freshPath(QStringLiteral("main.dat"));
        Storage storage;
        QVERIFY(storage.createConnection(mainFile, QStringLiteral("main")));
        Session *earlier = storedPractice(storage, QStringLiteral("Boris"), start - 86400000);
        QVERIFY(earlier);
        QSignalSpy errors(&storage, &Storage::error);
        QSignalSpy confirms(&storage, &Storage::confirm);
        for (const QString &document : {first, second, third})
            QVERIFY(storage.importFile(QUrl::fromLocalFile(document)));
        QCOMPARE(storage.jobTotal(), 3);
        QVERIFY(finish(storage));
        if (english)
            QCoreApplication::removeTranslator(&translator);

        QCOMPARE(stringArguments(errors),
                 QStringList{QStringLiteral("%1 is not a session document.").arg(quoted(second))});
        // The summary tells of each file, in the order they were chosen.
        const QString imported =
            english ? QStringLiteral("\n\u201Csessions.velko-tarno\u201D: 2 sessions imported.")
                    : QStringLiteral("\n\u201Csessions.velko-tarno\u201D: 2 session(s) imported.");
        QCOMPARE(stringArguments(confirms),
                 QStringList{(english ? QStringLiteral("Unable to import 1 file.")
                                      : QStringLiteral("Unable to import 1 file(s).")) +
                             imported +
                             QStringLiteral("\n\u201Cbroken.velko-tarno\u201D is not a session "
                                            "document.") +
                             imported});
        QCOMPARE(uuidsOf(storage), QStringList{earlier->uuid()} + firstUuids + thirdUuids);
        QCOMPARE(namesOf(storage), (QStringList{"Boris", "Anna"}));
        // The lists grown during the import are those a reload of the file gives.
        Storage reopened;
        QVERIFY(reopened.createConnection(mainFile, QStringLiteral("reopened")));
        QCOMPARE(uuidsOf(reopened), uuidsOf(storage));
        QCOMPARE(namesOf(reopened), namesOf(storage));
        QCOMPARE(leftInTemp(), QStringList());
    }
}

// Each way a chosen file can fail is named, in the log with its path and in the summary with its
// name, on a line of its own; a good document beside it comes in.
void TestStorageJobs::importTellsWhyAFileFailed_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a folder") << "folder" << "%1 cannot be read.";
    QTest::newRow("text") << "text" << "%1 is not a session document.";
    QTest::newRow("empty file") << "empty" << "%1 is not a session document.";
    QTest::newRow("another program's database") << "database" << "%1 is not a session document.";
    QTest::newRow("truncated document") << "truncated"
                                        << "%1 is damaged.";
    QTest::newRow("newer document") << "newer"
                                    << "%1 was written by a newer version of the program.";
}

void TestStorageJobs::importTellsWhyAFileFailed()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QStringList goodUuids;
    const QString good = makeDocument(&goodUuids);
    QVERIFY(!good.isEmpty());
    const QString bad = freshPath(QStringLiteral("chosen.velko-tarno"));
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(bad));
    } else if (kind == QLatin1String("text")) {
        QVERIFY(writeFile(bad, "notes of the season, not a practice"));
    } else if (kind == QLatin1String("empty")) {
        QVERIFY(writeFile(bad, QByteArray()));
    } else if (kind == QLatin1String("database")) {
        QVERIFY(Sql(bad).exec(QStringLiteral("CREATE TABLE notes (x INTEGER);")));
    } else {
        QVERIFY(QFile::copy(makeDocument(), bad));
        if (kind == QLatin1String("newer")) {
            QVERIFY(Sql(bad).exec(QStringLiteral("PRAGMA user_version=5;")));
        } else {
            const QByteArray bytes = fileBytes(bad);
            QVERIFY(writeFile(bad, bytes.left(bytes.size() / 2)));
        }
    }

    Storage storage;
    QVERIFY(
        storage.createConnection(freshPath(QStringLiteral("main.dat")), QStringLiteral("main")));
    QSignalSpy errors(&storage, &Storage::error);
    QSignalSpy confirms(&storage, &Storage::confirm);
    QVERIFY(storage.importFile(QUrl::fromLocalFile(bad)));
    QVERIFY(storage.importFile(QUrl::fromLocalFile(good)));
    QVERIFY(finish(storage));

    QCOMPARE(stringArguments(errors), QStringList{reason.arg(quoted(bad))});
    QStringList summary{QStringLiteral("Unable to import 1 file(s)."),
                        reason.arg(quoted(QStringLiteral("chosen.velko-tarno"))),
                        quoted(QStringLiteral("sessions.velko-tarno")) +
                            QStringLiteral(": 2 session(s) imported.")};
    if (kind == QLatin1String("newer"))
        summary += QStringLiteral("Please reinstall the latest software for access to saved "
                                  "sessions in a newer format.");
    QCOMPARE(stringArguments(confirms), QStringList{summary.join(QLatin1Char('\n'))});
    QCOMPARE(uuidsOf(storage), goodUuids);
    QCOMPARE(leftInTemp(), QStringList());
}

namespace {

// A sample blob of 200 samples (as many as the shots of a practice need), one of them with the
// value given at `field` (0: x, 1: y, 2: the angle).
QByteArray samplesWith(int field, float value)
{
    QVector<Trace::Sample> samples;
    for (int i = 0; i < 200; ++i)
        samples.append(Trace::Sample(float(i % 13), float(i % 7), 0.5f));
    Trace::Sample &odd = samples[100];
    if (field == 0)
        odd.setX(value);
    else if (field == 1)
        odd.setY(value);
    else
        odd.setAngle(value);
    return serializeSamples(samples);
}

} // namespace

// Documents made to harm or damaged. A damage to the file (its schema, its pages) refuses it as a
// whole, with the message of the document, and the training database keeps every byte. A damaged
// value, done to the document's last practice, refuses that practice, named with the value: the
// first, sound practice comes in, and nothing of the damaged one.
void TestStorageJobs::craftedDocumentsChangeNothing_data()
{
    QTest::addColumn<QStringList>("statements");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("truncateTo");
    // What the message says after "is damaged", naming the value; none for a file that does not
    // open as a session document.
    QTest::addColumn<QString>("detail");

    const QString lastSession = QStringLiteral("(SELECT MAX(session_id) FROM sessions)");
    const QString lastTrace =
        QStringLiteral("(SELECT MAX(trace_id) FROM traces WHERE session_id=%1)").arg(lastSession);
    const QString lastShot =
        QStringLiteral("(SELECT MAX(shot_id) FROM shots WHERE trace_id=%1)").arg(lastTrace);
    const QVariant none;
    const auto shots = [&](const QString &set) {
        return QStringList{
            QStringLiteral("UPDATE shots SET %1 WHERE shot_id=%2;").arg(set, lastShot)};
    };
    const auto traces = [&](const QString &set) {
        return QStringList{
            QStringLiteral("UPDATE traces SET %1 WHERE trace_id=%2;").arg(set, lastTrace)};
    };
    const auto sessions = [&](const QString &set) {
        return QStringList{
            QStringLiteral("UPDATE sessions SET %1 WHERE session_id=%2;").arg(set, lastSession)};
    };
    // The last shot lies on the last trace, of 160 samples.
    const QString offset = QStringLiteral(
        "the place of a shot in its aiming trace is %1, outside the range allowed (0 to 159)");
    const QString timer = QStringLiteral(
        "%1 is 17 Aug 292278994 07:12:55, outside the range allowed (1 Jan 1970 00:00:00 to "
        "31 Dec 9999 23:59:59)");
    const QString rate = QStringLiteral(
        "the sample rate of a practice is %1, outside the range allowed (50 to 65,535)");
    const QString unreadable = QStringLiteral("%1 cannot be read");
    const QString notANumber = QStringLiteral("%1 is not a number");
    const QString missing = QStringLiteral("%1 is missing");
    const QString unknown = QStringLiteral("%1 is %2, a value that this program does not know");
    const QString tooLong =
        QStringLiteral("%1 takes %2 bytes, more than this program writes there (%3 at most)");
    const auto grouped = [](qint64 n) { return QLocale().toString(n); };
    const QString position = QStringLiteral("the position of a sample of an aiming trace");
    const QString outside = QStringLiteral("%1 is %2, outside the range allowed (%3 to %4)");
    const QString mm = QStringLiteral("\u00A0mm");
    const QString entry = QStringLiteral("the time at which an aiming trace entered the target");
    const QString firstTime = QStringLiteral("1 Jan 1970 00:00:00");
    const QString lastTime = QStringLiteral("31 Dec 9999 23:59:59");
    // The document's last practice starts at 1:00; its last trace is at 1:00:30, 1.6 s long:
    // to the millisecond where the second does not tell the entry from the bound.
    const QString itsAiming = QStringLiteral("1 Jan 2019 01:00:00.000");
    const QString itsEnd = QStringLiteral("1 Jan 2019 01:00:31.600");
    const QString series = QStringLiteral(
        "a shot is in series %1 after a shot in series 2, but this program numbers the series "
        "one after the other");
    const QString uuidForm =
        QStringLiteral("the identifier of a practice is \u201C%1\u201D, not in the form that "
                       "this program writes");
    const QString recordNumber = QStringLiteral(
        "the record number of a row is %1, outside the range allowed (1 to 4,294,967,295)");

    QTest::newRow("trigger") << QStringList{"CREATE TRIGGER wipe AFTER UPDATE ON sessions BEGIN "
                                            "DELETE FROM persons; END;"}
                             << none << 0 << QString();
    QTest::newRow("view") << QStringList{"CREATE VIEW every_session AS SELECT * FROM sessions;"}
                          << none << 0 << QString();
    QTest::newRow("table of its own")
        << QStringList{"CREATE TABLE extra (x INTEGER);"} << none << 0 << QString();

    // Each column as the program writes it: of the right kind, within its range, one of the codes
    // it knows, and a whole number where it writes whole numbers. The value is named as the user
    // knows it, in the user's numbers.
    QTest::newRow("caliber unit as a text")
        << sessions("caliberUnits='x'") << none << 0
        << notANumber.arg("the unit of the caliber of a practice");
    QTest::newRow("caliber unit of a distance")
        << sessions("caliberUnits=4") << none << 0
        << unknown.arg("the unit of the caliber of a practice", "4");
    QTest::newRow("caliber as a text")
        << sessions("caliber='big'") << none << 0 << notANumber.arg("the caliber of a practice");
    QTest::newRow("negative caliber")
        << sessions("caliber=-4.5") << none << 0
        << outside.arg("the caliber of a practice", "-4.5" + mm, "1" + mm, "20" + mm);
    // Calibres in inches by their names, as the window shows them.
    QTest::newRow("caliber of an inch")
        << sessions("caliberUnits=7, caliber=1.0") << none << 0
        << outside.arg("the caliber of a practice", "1\u00A0in", ".04", ".8");
    QTest::newRow("caliber of .9 in")
        << sessions("caliberUnits=7, caliber=0.9") << none << 0
        << outside.arg("the caliber of a practice", ".9", ".04", ".8");
    QTest::newRow("distance in yards")
        << sessions("distanceUnits=5, distance=1500") << none << 0
        << outside.arg("the distance of a practice", "1,500\u00A0yd", "1\u00A0yd",
                       "1,000\u00A0yd");
    QTest::newRow("negative distance")
        << sessions("distance=-10") << none << 0
        << outside.arg("the distance of a practice", "-10\u00A0m", "1\u00A0m", "1,000\u00A0m");
    QTest::newRow("distance of 1e308")
        << sessions("distance=1e308") << none << 0
        << outside.arg("the distance of a practice", "1e+308\u00A0m", "1\u00A0m", "1,000\u00A0m");
    QTest::newRow("distance as a text")
        << sessions("distance='far'") << none << 0 << notANumber.arg("the distance of a practice");
    QTest::newRow("unknown distance unit")
        << sessions("distanceUnits=99") << none << 0
        << unknown.arg("the unit of the distance of a practice", "99");
    QTest::newRow("unknown position")
        << sessions("position=7") << none << 0
        << unknown.arg("the shooting position of a practice", "7");
    QTest::newRow("position as a text")
        << sessions("position='prone'") << none << 0
        << notANumber.arg("the shooting position of a practice");
    QTest::newRow("comments as a blob")
        << sessions("comments=x'00ff'") << none << 0 << unreadable.arg("the comments of a practice");
    QTest::newRow("shot count as a text")
        << sessions("shot_count='five'") << none << 0
        << notANumber.arg("the shot count of a practice");
    QTest::newRow("start between two milliseconds")
        << sessions("timer=timer+0.5") << none << 0
        << QStringLiteral("the start time of a practice lies between two milliseconds, at 1 Jan "
                          "2019 01:00:00");
    QTest::newRow("target as a number") << sessions("target_uuid=12345") << none << 0
                                        << unreadable.arg("the target of a practice");
    QTest::newRow("shooter not in the document")
        << sessions("person_id=99999") << none << 0 << missing.arg("the shooter of a practice");
    // The number that the next shooter stored in the document would take.
    QTest::newRow("shooter of the next number")
        << sessions("person_id=(SELECT MAX(person_id)+1 FROM persons)") << none << 0
        << missing.arg("the shooter of a practice");
    QTest::newRow("shooter's name as a blob")
        << QStringList{QStringLiteral("UPDATE persons SET name=x'00ff' WHERE person_id=(SELECT "
                                      "person_id FROM sessions WHERE session_id=%1);")
                           .arg(lastSession)}
        << none << 0 << unreadable.arg("the name of a shooter");
    QTest::newRow("practice's values as a text")
        << sessions("properties='values'") << none << 0
        << unreadable.arg("the additional data of a practice");
    QTest::newRow("entry before the epoch")
        << traces("timer_enter=-2") << none << 0
        << outside.arg(entry, "31 Dec 1969 23:59:59", firstTime, lastTime);
    // An entry within its aiming, as the range writes it: the end of the trace's samples when
    // the aim came onto the target, -1 when it never did.
    QTest::newRow("entry at 0")
        << traces("timer_enter=0") << none << 0
        << outside.arg(entry, "1 Jan 1970 00:00:00.000", "1 Jan 1970 00:00:00.001",
                       "31 Dec 9999 23:59:59.999");
    QTest::newRow("entry in the year 9999 on a 2019 aiming")
        << traces("timer_enter=253402300799999") << none << 0
        << outside.arg(entry, lastTime, "1 Jan 2019 01:00:00", "1 Jan 2019 01:00:31");
    QTest::newRow("entry before its practice started")
        << traces("timer_enter=timer-30001") << none << 0
        << outside.arg(entry, "1 Jan 2019 00:59:59", "1 Jan 2019 01:00:00", "1 Jan 2019 01:00:31");
    QTest::newRow("entry after its trace's end")
        << traces("timer_enter=timer+1601") << none << 0
        << outside.arg(entry, "1 Jan 2019 01:00:31.601", itsAiming, itsEnd);
    QTest::newRow("trace's values as a text")
        << traces("properties='values'") << none << 0
        << unreadable.arg("the additional data of an aiming trace");
    QTest::newRow("missed of 7")
        << shots("missed=7") << none << 0 << unknown.arg("the miss mark of a shot", "7");
    QTest::newRow("offset between two samples")
        << shots("trace_offset=12.5") << none << 0
        << QStringLiteral("the place of a shot in its aiming trace is 12.5, not a whole number");
    QTest::newRow("phase as a text")
        << shots("phase='half'") << none << 0
        << notANumber.arg("the position of a shot between two samples");
    QTest::newRow("phase of 2")
        << shots("phase=2.0") << none << 0
        << outside.arg("the position of a shot between two samples", "2", "0", "1");
    QTest::newRow("phase out of range")
        << shots("phase=7.5") << none << 0
        << outside.arg("the position of a shot between two samples", "7.5", "0", "1");
    QTest::newRow("no phase") << shots("phase=NULL") << none << 0
                              << missing.arg("the position of a shot between two samples");
    // Series counted from 1, as the window counts them.
    QTest::newRow("negative series")
        << shots("serie_index=-1") << none << 0
        << outside.arg("the series of a shot", "0", "1", "65,536");
    // The series as the range numbers them, shot after shot: the last shot follows one of
    // series 1 (shown as 2).
    QTest::newRow("series back to the first")
        << shots("serie_index=0") << none << 0 << series.arg(1);
    QTest::newRow("series skipping one")
        << shots("serie_index=3") << none << 0 << series.arg(4);
    QTest::newRow("series 65,535 on a practice of five shots")
        << shots("serie_index=65535") << none << 0 << series.arg("65,536");
    // The first shot of a practice in series 5, beside the four shots of series 0 and 1.
    QTest::newRow("first shot in series 5")
        << QStringList{QStringLiteral("UPDATE shots SET serie_index=5 WHERE shot_id=(SELECT "
                                      "MIN(shot_id) FROM shots WHERE trace_id=(SELECT "
                                      "MIN(trace_id) FROM traces WHERE session_id=%1));")
                           .arg(lastSession)}
        << none << 0
        << QStringLiteral("the first shot of a practice is in series 6, but this program begins "
                          "every practice with series 1");
    QTest::newRow("shot's time as a text")
        << shots("timer='noon'") << none << 0 << notANumber.arg("the time of a shot");
    QTest::newRow("shot's values as a text")
        << shots("properties='values'") << none << 0
        << unreadable.arg("the additional data of a shot");

    // References: each shot lies on its own trace; the practices' shot counts still match. (Rows
    // that belong to no practice: damagedPracticeAmongSoundOnes.)
    const QString tracesOfLast =
        QStringLiteral("(SELECT trace_id FROM traces WHERE session_id=%1)").arg(lastSession);
    // The first practice's last shot moves to the last trace of the other practice, both counts
    // made to match.
    const QString firstSession = QStringLiteral("(SELECT MIN(session_id) FROM sessions)");
    QTest::newRow("shot on another practice's trace")
        << QStringList{QStringLiteral("UPDATE sessions SET shot_count=shot_count-1 WHERE "
                                      "session_id=%1;")
                           .arg(firstSession),
                       QStringLiteral("UPDATE sessions SET shot_count=shot_count+1 WHERE "
                                      "session_id=%1;")
                           .arg(lastSession),
                       QStringLiteral("UPDATE shots SET trace_id=%1 WHERE shot_id=(SELECT "
                                      "MAX(shot_id) FROM shots WHERE trace_id IN (SELECT trace_id "
                                      "FROM traces WHERE session_id=%2));")
                           .arg(lastTrace, firstSession)}
        << none << 0 << QStringLiteral("a shot does not lie on the aiming trace that holds it");
    QTest::newRow("shot's time off its place")
        << shots("timer=timer+10") << none << 0
        << QStringLiteral("a shot does not lie on the aiming trace that holds it");

    QTest::newRow("offset beyond the samples")
        << shots("trace_offset=5000") << none << 0 << offset.arg("5,000");
    QTest::newRow("offset at the trace's sample count")
        << shots("trace_offset=160") << none << 0 << offset.arg(160);
    QTest::newRow("negative offset") << shots("trace_offset=-1") << none << 0 << offset.arg(-1);
    QTest::newRow("offset of 2e9")
        << shots("trace_offset=2e9") << none << 0 << offset.arg("2,000,000,000");
    QTest::newRow("offset of 9e999")
        << shots("trace_offset=9e999") << none << 0 << offset.arg(QStringLiteral("\u221E"));
    QTest::newRow("trace started at 2^63-1")
        << traces("timer=9223372036854775807") << none << 0
        << timer.arg("the start time of an aiming trace");
    QTest::newRow("time of entry of 9e999")
        << traces("timer_enter=9e999") << none << 0
        << outside.arg(entry, "\u221E", firstTime, lastTime);
    QTest::newRow("practice started at 2^63-1")
        << sessions("timer=9223372036854775807") << none << 0
        << timer.arg("the start time of a practice");
    QTest::newRow("zero sample rate") << sessions("sample_rate=0") << none << 0 << rate.arg(0);
    QTest::newRow("sample rate below the database's")
        << sessions("sample_rate=40") << none << 0 << rate.arg(40);
    QTest::newRow("series index beyond 16 bits")
        << shots("serie_index=70000") << none << 0
        << outside.arg("the series of a shot", "70,001", "1", "65,536");
    // A practice's uuid as the program writes it, in braces and upper-case hexadecimal: in any
    // other form the same practice would come in a second time beside the stored one. <uuid>
    // stands for the last practice's uuid as the row leaves it.
    QTest::newRow("uuid without braces")
        << sessions("uuid=substr(uuid, 2, 36)") << none << 0 << uuidForm.arg("<uuid>");
    QTest::newRow("uuid in lower case")
        << sessions("uuid=lower(uuid)") << none << 0 << uuidForm.arg("<uuid>");
    QTest::newRow("uuid of zeros")
        << sessions("uuid='{00000000-0000-0000-0000-000000000000}'") << none << 0
        << uuidForm.arg("{00000000-0000-0000-0000-000000000000}");
    QTest::newRow("uuid of 1,000 characters")
        << sessions("uuid='{'||substr(uuid, 2, 36)||hex(zeroblob(481))||'}'") << none << 0
        << uuidForm.arg("<uuid>");
    // Record numbers of traces as the program writes them; the trace's shots go with it.
    const auto renumbered = [&](const QString &id) {
        return QStringList{
            QStringLiteral("UPDATE shots SET trace_id=%1 WHERE trace_id=%2;").arg(id, lastTrace),
            QStringLiteral("UPDATE traces SET trace_id=%1 WHERE trace_id=%2;").arg(id, lastTrace)};
    };
    QTest::newRow("trace number 0") << renumbered("0") << none << 0 << recordNumber.arg(0);
    QTest::newRow("trace number -7") << renumbered("-7") << none << 0 << recordNumber.arg(-7);
    QTest::newRow("trace number 2^32")
        << renumbered("4294967296") << none << 0 << recordNumber.arg("4,294,967,296");
    QByteArray lyingSize = legacySamples(3, 3);
    qToBigEndian<quint32>(0x7FFFFFFFu, lyingSize.data());
    const QString samples = QStringLiteral("the sample data of an aiming trace");
    QTest::newRow("blob lying about its size")
        << traces("data=?") << QVariant(lyingSize) << 0 << unreadable.arg(samples);
    QTest::newRow("blob lying about its sample count")
        << traces("data=?") << QVariant(legacySamples(1000000, 3)) << 0 << unreadable.arg(samples);
    QTest::newRow("samples as a text")
        << traces("data='samples'") << none << 0 << unreadable.arg(samples);
    QTest::newRow("zero-count sample blob")
        << traces("data=?") << QVariant(serializeSamples({})) << 0
        << QStringLiteral("an aiming trace holds no sample");
    // Samples within the sensor's reach; never "nan" or "inf" in a message.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const QString reach = QStringLiteral("-10,000,000") + mm;
    QTest::newRow("position not a number")
        << traces("data=?") << QVariant(samplesWith(0, nan)) << 0 << missing.arg(position);
    QTest::newRow("infinite position")
        << traces("data=?") << QVariant(samplesWith(1, inf)) << 0
        << outside.arg(position, "\u221E" + mm, reach, "10,000,000" + mm);
    QTest::newRow("position of 3e38")
        << traces("data=?") << QVariant(samplesWith(0, 3e38f)) << 0
        << outside.arg(position, "3e+38" + mm, reach, "10,000,000" + mm);
    QTest::newRow("infinite angle")
        << traces("data=?") << QVariant(samplesWith(2, -inf)) << 0
        << outside.arg("the angle of a sample of an aiming trace", "-\u221E\u00A0rad",
                       "-12.5\u00A0rad", "12.5\u00A0rad");
    QTest::newRow("angle of three turns")
        << traces("data=?") << QVariant(samplesWith(2, 19.0f)) << 0
        << outside.arg("the angle of a sample of an aiming trace", "19\u00A0rad", "-12.5\u00A0rad",
                       "12.5\u00A0rad");
    // Blobs one byte longer than the program writes there: measured, never read.
    QTest::newRow("sample blob too long")
        << traces(QStringLiteral("data=zeroblob(%1)").arg(maxSamplesBlobSize + 1)) << none << 0
        << tooLong.arg(samples, grouped(maxSamplesBlobSize + 1), grouped(maxSamplesBlobSize));
    QTest::newRow("session values too long")
        << sessions(QStringLiteral("properties=zeroblob(%1)").arg(maxValuesBlobSize + 1)) << none
        << 0
        << tooLong.arg("the additional data of a practice", grouped(maxValuesBlobSize + 1),
                       grouped(maxValuesBlobSize));
    QTest::newRow("trace values too long")
        << traces(QStringLiteral("properties=zeroblob(%1)").arg(maxValuesBlobSize + 1)) << none << 0
        << tooLong.arg("the additional data of an aiming trace", grouped(maxValuesBlobSize + 1),
                       grouped(maxValuesBlobSize));
    QTest::newRow("shot values too long")
        << shots(QStringLiteral("properties=zeroblob(%1)").arg(maxValuesBlobSize + 1)) << none << 0
        << tooLong.arg("the additional data of a shot", grouped(maxValuesBlobSize + 1),
                       grouped(maxValuesBlobSize));
    // Each blob as long as one may be, together longer than the values of a practice take.
    QTest::newRow("values too long together")
        << QStringList{QStringLiteral("UPDATE traces SET properties=zeroblob(%1) WHERE trace_id IN "
                                      "%2;")
                           .arg(maxValuesBlobSize)
                           .arg(tracesOfLast),
                       QStringLiteral("UPDATE shots SET properties=zeroblob(%1) WHERE trace_id IN "
                                      "%2;")
                           .arg(maxValuesBlobSize)
                           .arg(tracesOfLast)}
        << none << 0
        << QStringLiteral("the additional data of a practice, its aiming traces and its shots "
                          "take more room together than this program writes for one practice");
    QTest::newRow("truncated file") << QStringList{} << none << 2 << QString();

    // Expressions of the document's own in this program's tables, put into the schema as a
    // crafted file would hold them: nothing of them may be evaluated.
    QTest::newRow("generated column of 400 MB")
        << QStringList{"PRAGMA writable_schema=ON;",
                       "UPDATE sqlite_master SET sql=replace(sql, 'UNIQUE(uuid)', 'g BLOB "
                       "GENERATED ALWAYS AS (zeroblob(400000000)) VIRTUAL, UNIQUE(uuid)') WHERE "
                       "name='sessions';"}
        << none << 0 << QString();
    QTest::newRow("CHECK calling randomblob")
        << QStringList{"PRAGMA writable_schema=ON;",
                       "UPDATE sqlite_master SET sql=replace(sql, 'FOREIGN KEY', "
                       "'CHECK(length(randomblob(400000000))>0), FOREIGN KEY') WHERE "
                       "name='shots';"}
        << none << 0 << QString();
    QTest::newRow("index of its own")
        << QStringList{"CREATE INDEX heavy ON traces (abs(timer));"} << none << 0 << QString();
    QTest::newRow("schema text with a comment")
        << QStringList{"PRAGMA writable_schema=ON;",
                       "UPDATE sqlite_master SET sql=sql || ' -- mine' WHERE name='persons';"}
        << none << 0 << QString();

    // Values blobs small in the file that inflate beyond what a blob may hold.
    QTest::newRow("values of 16 MB")
        << sessions("properties=?") << QVariant(inflatingValues(16 << 20)) << 0
        << unreadable.arg("the additional data of a practice");
    QTest::newRow("one list of 3.3 million empty entries")
        << sessions("properties=?") << QVariant(emptyEntries(3300000)) << 0
        << unreadable.arg("the additional data of a practice");
    QTest::newRow("shot values just beyond a blob's bound")
        << shots("properties=?") << QVariant(inflatingValues(maxValuesPayload + 1)) << 0
        << unreadable.arg("the additional data of a shot");
    // Each blob within its bound, together more than one session may hold.
    QTest::newRow("values beyond a session's budget")
        << QStringList{QStringLiteral("UPDATE traces SET properties=? WHERE trace_id IN %1;")
                           .arg(tracesOfLast),
                       QStringLiteral("UPDATE shots SET properties=? WHERE trace_id IN %1;")
                           .arg(tracesOfLast)}
        << QVariant(inflatingValues(maxValuesPayload)) << 0
        << QStringLiteral("the additional data of a practice, its aiming traces and its shots "
                          "take more room together than this program writes for one practice");
}

void TestStorageJobs::craftedDocumentsChangeNothing()
{
    QFETCH(QStringList, statements);
    QFETCH(QVariant, value);
    QFETCH(int, truncateTo);
    QFETCH(QString, detail);

    const QString document = copyOfADocument();
    QVERIFY(!document.isEmpty());
    {
        Sql sql(document);
        QVERIFY(sql.exec(QStringLiteral("PRAGMA ignore_check_constraints = ON;")));
        for (const QString &statement : statements)
            QVERIFY2(sql.exec(statement, value.isValid() ? QVariantList{value} : QVariantList{}),
                     qPrintable(statement));
        // As the message shows a text: its first 40 characters.
        const QString uuid =
            sql.value(QStringLiteral("SELECT uuid FROM sessions ORDER BY session_id DESC LIMIT 1;"))
                .toString();
        detail.replace(QLatin1String("<uuid>"),
                       uuid.size() > 40 ? uuid.left(40) + QChar(0x2026) : uuid);
    }
    if (truncateTo > 0) {
        const QByteArray bytes = fileBytes(document);
        QVERIFY(writeFile(document, bytes.left(bytes.size() / truncateTo)));
    }

    const QString mainFile = freshPath(QStringLiteral("main.dat"));
    Storage storage;
    QVERIFY(storage.createConnection(mainFile, QStringLiteral("main")));
    QVERIFY(storedPractice(storage, QStringLiteral("Anna"), start - 86400000));
    const QByteArray before = fileBytes(mainFile);
    // A damaged practice is refused by itself: the store then holds what the document's sound
    // practice, the first, brings in alone.
    QList<QList<QVariantMap>> expected;
    SessionName refused;
    if (!detail.isEmpty()) {
        const QString sound = freshPath(QStringLiteral("sound.velko-tarno"));
        QVERIFY(withoutSessions(document, {1}, sound));
        expected = rowsAfterImport(mainFile, sound, freshPath(QStringLiteral("expected.dat")));
        QVERIFY(!expected.isEmpty());
        refused = listedName(document, 1);
        QVERIFY(!refused.date.isEmpty());
    }
    QSignalSpy errors(&storage, &Storage::error);
    QSignalSpy confirms(&storage, &Storage::confirm);
    // The technical log names the column.
    if (!detail.isEmpty()) {
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral(
                                 "^a session document is refused: (persons|sessions|traces|shots)"
                                 "\\.[A-Za-z_]+ holds ")));
    }
    QVERIFY(storage.importFile(QUrl::fromLocalFile(document)));
    QVERIFY(finish(storage));

    const QString name = QStringLiteral("sessions.velko-tarno");
    if (detail.isEmpty()) {
        const QString damaged = QStringLiteral("%1 is damaged.");
        QCOMPARE(stringArguments(errors), QStringList{damaged.arg(quoted(document))});
        QCOMPARE(stringArguments(confirms),
                 QStringList{QStringLiteral("Unable to import 1 file(s).\n") +
                             damaged.arg(quoted(name))});
        QCOMPARE(storage.sessionList()->count(), 1);
        QCOMPARE(storage.shooterList()->count(), 1);
        QCOMPARE(fileBytes(mainFile), before);
    } else {
        QCOMPARE(stringArguments(errors), QStringList{refusedInLog(refused, document, detail)});
        QCOMPARE(stringArguments(confirms),
                 QStringList{quoted(name) + QStringLiteral(": 1 session(s) imported.\n") +
                             refusedInSummary(refused, name, detail)});
        QCOMPARE(storage.sessionList()->count(), 2);
        QTRY_COMPARE(Sql(mainFile).value(rowsOfNoPractice).toInt(), 0);
        QCOMPARE(storeRows(mainFile), expected);
    }
    QCOMPARE(leftInTemp(), QStringList());
}

// A practice whose identifier is in square brackets, as the program marks its own rows of an
// import in work, is one that the listing leaves out: it is told as damage of the document, beside
// a sound practice that comes in or alone, and never dropped without a word.
void TestStorageJobs::practiceTheListingLeavesOutIsTold_data()
{
    QTest::addColumn<bool>("alone");
    QTest::newRow("beside a sound practice") << false;
    QTest::newRow("alone") << true;
}

void TestStorageJobs::practiceTheListingLeavesOutIsTold()
{
    QFETCH(bool, alone);
    const QString document = copyOfADocument();
    QVERIFY(!document.isEmpty());
    QString uuid;
    {
        Sql sql(document);
        const QString first = QStringLiteral("(SELECT MIN(session_id) FROM sessions)");
        if (alone) {
            QVERIFY(sql.exec(QStringLiteral("DELETE FROM shots WHERE trace_id IN (SELECT trace_id "
                                            "FROM traces WHERE session_id=%1);")
                                 .arg(first)));
            QVERIFY(sql.exec(QStringLiteral("DELETE FROM traces WHERE session_id=%1;").arg(first)));
            QVERIFY(sql.exec(QStringLiteral("DELETE FROM sessions WHERE session_id=%1;").arg(first)));
        }
        QVERIFY(sql.exec(QStringLiteral("UPDATE sessions SET uuid='['||substr(uuid, 2, 36)||']' "
                                        "WHERE session_id=(SELECT MAX(session_id) FROM sessions);")));
        uuid = sql.value(QStringLiteral("SELECT uuid FROM sessions ORDER BY session_id DESC "
                                        "LIMIT 1;"))
                   .toString();
    }
    QVERIFY(uuid.startsWith(QLatin1Char('[')));

    const QString mainFile = freshPath(QStringLiteral("main.dat"));
    Storage storage;
    QVERIFY(storage.createConnection(mainFile, QStringLiteral("main")));
    QVERIFY(storedPractice(storage, QStringLiteral("Anna"), start - 86400000));
    const QByteArray before = fileBytes(mainFile);
    QList<QList<QVariantMap>> expected;
    if (!alone) {
        const QString sound = freshPath(QStringLiteral("sound.velko-tarno"));
        QVERIFY(withoutSessions(document, {1}, sound));
        expected = rowsAfterImport(mainFile, sound, freshPath(QStringLiteral("expected.dat")));
        QVERIFY(!expected.isEmpty());
    }
    QSignalSpy errors(&storage, &Storage::error);
    QSignalSpy confirms(&storage, &Storage::confirm);
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral(
                             "^a session document is refused: sessions\\.uuid holds ")));
    QVERIFY(storage.importFile(QUrl::fromLocalFile(document)));
    QVERIFY(finish(storage));

    const QString name = QStringLiteral("sessions.velko-tarno");
    const QString detail = QStringLiteral("the identifier of a practice is \u201C%1\u201D, not in "
                                          "the form that this program writes")
                               .arg(uuid);
    const QString damaged = QStringLiteral("%1 is damaged outside its sessions: %2.");
    QCOMPARE(stringArguments(errors), QStringList{damaged.arg(quoted(document), detail)});
    const QString first = alone ? QStringLiteral("Unable to import 1 file(s).")
                                : quoted(name) + QStringLiteral(": 1 session(s) imported.");
    QCOMPARE(stringArguments(confirms),
             QStringList{first + QLatin1Char('\n') + damaged.arg(quoted(name), detail)});
    if (alone) {
        QCOMPARE(storage.sessionList()->count(), 1);
        QCOMPARE(fileBytes(mainFile), before);
    } else {
        QCOMPARE(storage.sessionList()->count(), 2);
        QTRY_COMPARE(Sql(mainFile).value(rowsOfNoPractice).toInt(), 0);
        QCOMPARE(storeRows(mainFile), expected);
    }
    QCOMPARE(leftInTemp(), QStringList());
}

namespace {

// Five practices written by the program's own writer, the third Cyril's on a target with a name.
// `made` says what the writer put into the third beside its shots: "far sample", a sample 15 km
// off the centre (a range of an earlier version recorded any finite sample); "shot twice", a
// second shot at the sample of another.
QList<Session *> fivePractices(Storage &source, const QString &made)
{
    QList<Session *> sessions;
    for (int i = 0; i < 5; ++i) {
        const QString shooter = i == 2       ? QStringLiteral("Cyril")
                                : i % 2 == 0 ? QStringLiteral("Anna")
                                             : QStringLiteral("Boris");
        const qint64 timer = start + i * 3600000;
        Session *session = newSession(source, shooter, timer);
        if (i == 2)
            session->set_targetUuid(namedTargetUuid);
        Trace *first = addTrace(session, timer, 240, {40, 120, 239});
        first->set_timerEnter(timer + 800);
        Trace *second = addTrace(session, timer + 30000, 160, {60, 150}, 1);
        if (i == 2 && made == QLatin1String("far sample"))
            second->appendSample(-1, Trace::Sample(15000000.0f, 0.0f, 0.0f, -1));
        else if (i == 2 && made == QLatin1String("shot twice"))
            second->appendShot(1, 60, false, 0.5);
        if (!session->write())
            return {};
        sessions.append(session);
    }
    return sessions;
}

} // namespace

// One damaged practice among sound ones: each practice is checked and taken on its own. The sound
// ones come in, each damaged one is refused, named by its date and target with the value that is
// wrong, and nothing of it is stored: the store then holds what the sound practices alone bring
// in. Rows that belong to no practice are told, and keep no practice out. Progress runs to its
// end.
void TestStorageJobs::damagedPracticeAmongSoundOnes_data()
{
    QTest::addColumn<QString>("made");
    // Changes to the document, "%1" standing for the third practice's row.
    QTest::addColumn<QStringList>("statements");
    QTest::addColumn<QVariant>("value");
    // The practices refused, as the document lists them, and the third one's target as named.
    QTest::addColumn<QList<int>>("refused");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("detail");
    // The damage where no practice is, when there is one.
    QTest::addColumn<QString>("outside");

    const QVariant none;
    const QString mm = QStringLiteral("\u00A0mm");
    const QString outsideRange = QStringLiteral("%1 is %2, outside the range allowed (%3 to %4)");
    const QString lastShotOfThird =
        QStringLiteral("(SELECT MAX(shot_id) FROM shots WHERE trace_id IN (SELECT trace_id FROM "
                       "traces WHERE session_id=%1))");
    const QString shotCount =
        QStringLiteral("the shot count of a practice is %1, but the practice's aiming traces hold "
                       "%2 shot(s)");
    const QList<int> third{2};
    const QList<int> every{0, 1, 2, 3, 4};

    QTest::newRow("a sample far out of reach")
        << "far sample" << QStringList() << none << third << namedTargetName
        << outsideRange.arg("the position of a sample of an aiming trace", "15,000,000" + mm,
                            "-10,000,000" + mm, "10,000,000" + mm)
        << QString();
    QTest::newRow("position 9")
        << QString() << QStringList{"UPDATE sessions SET position=9 WHERE session_id=%1;"} << none
        << third << namedTargetName
        << QStringLiteral("the shooting position of a practice is 9, a value that this program "
                          "does not know")
        << QString();
    QTest::newRow("a shot's phase beyond its samples")
        << QString()
        << QStringList{QStringLiteral("UPDATE shots SET phase=7.5 WHERE shot_id=%1;")
                           .arg(lastShotOfThird)}
        << none << third << namedTargetName
        << outsideRange.arg("the position of a shot between two samples", "7.5", "0", "1")
        << QString();
    QTest::newRow("a shot beyond its aiming")
        << QString()
        << QStringList{QStringLiteral("UPDATE shots SET trace_offset=5000 WHERE shot_id=%1;")
                           .arg(lastShotOfThird)}
        << none << third << namedTargetName
        << outsideRange.arg("the place of a shot in its aiming trace", "5,000", "0", "159")
        << QString();
    QTest::newRow("the same shot twice")
        << "shot twice" << QStringList() << none << third << namedTargetName
        << "it holds the same shot twice" << QString();
    QTest::newRow("a target that the program does not know")
        << QString()
        << QStringList{"UPDATE sessions SET target_uuid='{7D3C5A10-2B4E-4F61-8A9B-0C1D2E3F4A5B}' "
                       "WHERE session_id=%1;"}
        << none << third << "unsupported target"
        << "its target is one that this program does not know "
           "({7D3C5A10-2B4E-4F61-8A9B-0C1D2E3F4A5B})"
        << QString();
    QTest::newRow("a shot more counted than held")
        << QString()
        << QStringList{"UPDATE sessions SET shot_count=shot_count+1 WHERE session_id=%1;"} << none
        << third << namedTargetName << shotCount.arg(6).arg(5) << QString();
    QTest::newRow("values of 16 MB in every practice")
        << QString() << QStringList{"UPDATE sessions SET properties=?;"}
        << QVariant(inflatingValues(16 << 20)) << every << namedTargetName
        << "the additional data of a practice cannot be read" << QString();
    // The first rows of persons, those of the practices' shooters, among many: the rows after
    // them can still be read.
    QTest::newRow("the practices' shooters unreadable")
        << "shooters' page" << QStringList() << none << every << namedTargetName
        << "the name of a shooter cannot be read" << QString();
    QTest::newRow("a shot that lost its aiming")
        << QString()
        << QStringList{QStringLiteral("UPDATE shots SET trace_id=99999 WHERE shot_id=%1;")
                           .arg(lastShotOfThird)}
        << none << third << namedTargetName << shotCount.arg(5).arg(4)
        << "a shot belongs to no aiming trace";
    QTest::newRow("an aiming of no practice")
        << QString()
        << QStringList{"INSERT INTO traces (session_id, timer, timer_enter, data, properties) "
                       "SELECT 99999, timer, timer_enter, data, properties FROM traces WHERE "
                       "session_id=%1 LIMIT 1;"}
        << none << QList<int>() << namedTargetName << QString()
        << "an aiming trace belongs to no practice";
    QTest::newRow("a shot of no aiming")
        << QString()
        << QStringList{QStringLiteral("INSERT INTO shots (trace_id, timer, trace_offset, phase, "
                                      "serie_index, missed, properties) SELECT 99999, timer, "
                                      "trace_offset, phase, serie_index, missed, properties FROM "
                                      "shots WHERE shot_id=%1;")
                           .arg(lastShotOfThird)}
        << none << QList<int>() << namedTargetName << QString()
        << "a shot belongs to no aiming trace";
    // Aimings that an import of the program had not taken in (of no practice, and not read by
    // any), many, the last of them on a page that cannot be read.
    QTest::newRow("rows of no practice unreadable")
        << "last page of aimings"
        << QStringList{"INSERT INTO traces (session_id, timer, timer_enter, data, properties) WITH "
                       "RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<3000) "
                       "SELECT -1, i, -1, x'00', x'00' FROM n;"}
        << none << QList<int>() << namedTargetName << QString()
        << "the practice of an aiming trace cannot be read";
}

void TestStorageJobs::damagedPracticeAmongSoundOnes()
{
    QFETCH(QString, made);
    QFETCH(QStringList, statements);
    QFETCH(QVariant, value);
    QFETCH(QList<int>, refused);
    QFETCH(QString, target);
    QFETCH(QString, detail);
    QFETCH(QString, outside);
    QVERIFY(namedTarget());
    const QString folder = QFileInfo(freshPath(QStringLiteral("x"))).absolutePath();
    const QString document = QDir(folder).filePath(QStringLiteral("practices.velko-tarno"));
    // The sound practices of the document alone.
    const QString sound = QDir(folder).filePath(QStringLiteral("sound.velko-tarno"));
    {
        Storage source;
        QVERIFY(source.createConnection(QDir(folder).filePath(QStringLiteral("source.dat")),
                                        QStringLiteral("five")));
        const QList<Session *> sessions = fivePractices(source, made);
        QCOMPARE(sessions.size(), 5);
        QVERIFY(source.exportSessionsNow(sessions, document));
        QList<Session *> soundOnes;
        for (int i = 0; i < sessions.size(); ++i) {
            if (!refused.contains(i))
                soundOnes.append(sessions.at(i));
        }
        QVERIFY(soundOnes.isEmpty() || source.exportSessionsNow(soundOnes, sound));
    }
    {
        Sql sql(document);
        const qint64 third = sql.value(QStringLiteral("SELECT session_id FROM sessions ORDER BY "
                                                      "session_id LIMIT 1 OFFSET 2;"))
                                 .toLongLong();
        QVERIFY(third > 0);
        QVERIFY(sql.exec(QStringLiteral("PRAGMA ignore_check_constraints = ON;")));
        for (const QString &statement : statements)
            QVERIFY2(
                sql.exec(statement.contains(QLatin1String("%1")) ? statement.arg(third) : statement,
                         value.isValid() ? QVariantList{value} : QVariantList{}),
                qPrintable(statement));
    }
    const bool shooters = made == QLatin1String("shooters' page");
    if (shooters || made == QLatin1String("last page of aimings")) {
        int page = 0;
        int pageSize = 0;
        {
            Sql sql(document);
            if (shooters)
                QVERIFY(addPersons(sql, 20000));
            page =
                sql.value(QStringLiteral("SELECT pageno FROM dbstat WHERE name='%1' AND "
                                         "pagetype='leaf' ORDER BY path %2 LIMIT 1;")
                              .arg(shooters ? QStringLiteral("persons") : QStringLiteral("traces"),
                                   shooters ? QStringLiteral("ASC") : QStringLiteral("DESC")))
                    .toInt();
            pageSize = sql.value(QStringLiteral("PRAGMA page_size;")).toInt();
        }
        QVERIFY(page > 1 && pageSize > 0);
        QVERIFY(damagePage(document, page, QByteArray(pageSize, char(0x5A))));
    }

    const QString mainFile = freshPath(QStringLiteral("main.dat"));
    Storage storage;
    QVERIFY(storage.createConnection(mainFile, QStringLiteral("main")));
    QVERIFY(storedPractice(storage, QStringLiteral("Anna"), start - 86400000));
    const QByteArray before = fileBytes(mainFile);
    const bool nothingIn = refused.size() == 5;
    QList<QList<QVariantMap>> expected;
    if (!nothingIn) {
        expected = rowsAfterImport(mainFile, sound, freshPath(QStringLiteral("expected.dat")));
        QVERIFY(!expected.isEmpty());
    }
    QSignalSpy errors(&storage, &Storage::error);
    QSignalSpy confirms(&storage, &Storage::confirm);
    QSignalSpy progress(&storage, &Storage::jobProgressChanged);
    // The technical log names the column of each damaged value (a practice beyond what the
    // program records has none).
    const int logged =
        (detail.startsWith(QLatin1String("it")) ? 0 : refused.size()) + (outside.isEmpty() ? 0 : 1);
    for (int i = 0; i < logged; ++i)
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral("^a session document is refused: ")));
    QVERIFY(storage.importFile(QUrl::fromLocalFile(document)));
    QVERIFY(finish(storage));

    const QString name = QFileInfo(document).fileName();
    QStringList log;
    QStringList summary;
    if (nothingIn)
        summary.append(QStringLiteral("Unable to import 1 file(s)."));
    else
        summary.append(quoted(name) +
                       QStringLiteral(": %1 session(s) imported.").arg(5 - refused.size()));
    for (const int i : qAsConst(refused)) {
        const SessionName practice{
            QLocale().toString(QDateTime::fromMSecsSinceEpoch(start + i * 3600000),
                               QLocale::ShortFormat),
            i == 2 ? target : QString()};
        log.append(refusedInLog(practice, document, detail));
        summary.append(refusedInSummary(practice, name, detail));
    }
    if (!outside.isEmpty()) {
        const QString damaged = QStringLiteral("%1 is damaged outside its sessions: %2.");
        log.append(damaged.arg(quoted(document), outside));
        summary.append(damaged.arg(quoted(name), outside));
    }
    QCOMPARE(stringArguments(errors), log);
    QCOMPARE(stringArguments(confirms), QStringList{summary.join(QLatin1Char('\n'))});
    QVERIFY2(progressRanToTheEnd(progress), qPrintable(QString::number(progress.count())));
    QTRY_COMPARE(Sql(mainFile).value(rowsOfNoPractice).toInt(), 0);
    if (nothingIn)
        QCOMPARE(fileBytes(mainFile), before);
    else
        QCOMPARE(storeRows(mainFile), expected);
    QCOMPARE(leftInTemp(), QStringList());
}

// A document of many damaged practices: the log names each, the summary the first ten and
// counts the others, so that a document of any size keeps the message short. Its sound practice
// comes in.
void TestStorageJobs::manyRefusedPracticesInOneSummary()
{
    const QString folder = QFileInfo(freshPath(QStringLiteral("x"))).absolutePath();
    const QString document = QDir(folder).filePath(QStringLiteral("many.velko-tarno"));
    {
        Storage source;
        QVERIFY(source.createConnection(QDir(folder).filePath(QStringLiteral("source.dat")),
                                        QStringLiteral("many")));
        QList<Session *> sessions;
        for (int i = 0; i < 13; ++i) {
            Session *session = storedPractice(source, QStringLiteral("Anna"), start + i * 3600000);
            QVERIFY(session);
            sessions.append(session);
        }
        QVERIFY(source.exportSessionsNow(sessions, document));
    }
    {
        Sql sql(document);
        QVERIFY(sql.exec(QStringLiteral("PRAGMA ignore_check_constraints = ON;")));
        QVERIFY(sql.exec(QStringLiteral("UPDATE sessions SET position=9 WHERE session_id>(SELECT "
                                        "MIN(session_id) FROM sessions);")));
    }
    const QString mainFile = freshPath(QStringLiteral("main.dat"));
    Storage storage;
    QVERIFY(storage.createConnection(mainFile, QStringLiteral("main")));
    QSignalSpy errors(&storage, &Storage::error);
    QSignalSpy confirms(&storage, &Storage::confirm);
    for (int i = 0; i < 12; ++i)
        QTest::ignoreMessage(QtWarningMsg,
                             "a session document is refused: sessions.position holds 9");
    QVERIFY(storage.importFile(QUrl::fromLocalFile(document)));
    QVERIFY(finish(storage));

    const QString reason =
        QStringLiteral("the shooting position of a practice is 9, a value that this program does "
                       "not know");
    const QString name = QStringLiteral("many.velko-tarno");
    QStringList log;
    QStringList summary{quoted(name) + QStringLiteral(": 1 session(s) imported.")};
    for (int i = 1; i < 13; ++i) {
        const SessionName practice{
            QLocale().toString(QDateTime::fromMSecsSinceEpoch(start + i * 3600000),
                               QLocale::ShortFormat),
            QString()};
        log.append(refusedInLog(practice, document, reason));
        if (i <= 10)
            summary.append(refusedInSummary(practice, name, reason));
    }
    summary.append(quoted(name) + QStringLiteral(": 2 more session(s) were not imported."));
    QCOMPARE(stringArguments(errors), log);
    QCOMPARE(stringArguments(confirms), QStringList{summary.join(QLatin1Char('\n'))});
    QCOMPARE(storage.sessionList()->count(), 1);
    QCOMPARE(leftInTemp(), QStringList());
}

// What the program itself writes comes in, at the edges of what it writes: the lowest sample rate
// that loading knows, phases of 0 and of 1 (a phase never measured), a missed shot, no comments,
// each position, calibres and distances in every unit of the catalogue, and the first version's
// unit of the calibre; an aiming entered at its opening sample, at its last one, or before the
// range cut its head off ahead of its first shot, which leaves the entry before the aiming's
// start. Every calibre and distance that a target offers lies within its column.
void TestStorageJobs::valuesTheProgramWritesComeIn_data()
{
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<RealValue>("caliber");
    QTest::addColumn<RealValue>("distance");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("comments");
    QTest::addColumn<double>("phase");
    // Applied to the document afterwards, as an older version wrote it.
    QTest::addColumn<QString>("older");
    // The aim enters the target after this many of the aiming's samples (none when 0), and the
    // range then cuts off so many samples from the aiming's head.
    QTest::addColumn<int>("enteredAfter");
    QTest::addColumn<int>("cut");
    const RealValue mm45(4.5, RealValue::CALIBER_MMS);
    const RealValue m10(10.0, RealValue::METERS);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("50 samples a second")
        << 50 << mm45 << m10 << int(Session::PositionStanding) << "gusty" << 0.5 << QString() << 0
        << 0;
    QTest::newRow("120 samples a second, phase 0")
        << 120 << mm45 << m10 << int(Session::PositionProne) << "gusty" << 0.0 << QString() << 0
        << 0;
    QTest::newRow("phase never measured, no comments")
        << 100 << mm45 << m10 << int(Session::PositionUndefined) << QString() << nan << QString()
        << 0 << 0;
    QTest::newRow(".22 in at 100 yd")
        << 100 << RealValue(0.22, RealValue::CALIBER_INCHES) << RealValue(100, RealValue::YARDS)
        << int(Session::PositionProne) << "wind" << 1.0 << QString() << 0 << 0;
    QTest::newRow(".45 in at 50 ft")
        << 100 << RealValue(0.45, RealValue::CALIBER_INCHES) << RealValue(50, RealValue::FOOTS)
        << int(Session::PositionKneeling) << "wind" << 0.25 << QString() << 0 << 0;
    QTest::newRow("9 mm at 50 m, the first version's unit")
        << 100 << RealValue(9, RealValue::CALIBER_MMS) << RealValue(50, RealValue::METERS)
        << int(Session::PositionStanding) << "wind" << 0.75
        << QStringLiteral("UPDATE sessions SET caliberUnits=1;") << 0 << 0;
    QTest::newRow("entered at the first sample")
        << 120 << mm45 << m10 << int(Session::PositionStanding) << "wind" << 0.5 << QString()
        << 1 << 0;
    QTest::newRow("entered at the last sample")
        << 120 << mm45 << m10 << int(Session::PositionStanding) << "wind" << 0.5 << QString()
        << 240 << 0;
    QTest::newRow("entered before the head was cut")
        << 120 << mm45 << m10 << int(Session::PositionStanding) << "wind" << 0.5 << QString()
        << 7 << 1000;
}

void TestStorageJobs::valuesTheProgramWritesComeIn()
{
    QFETCH(int, sampleRate);
    QFETCH(RealValue, caliber);
    QFETCH(RealValue, distance);
    QFETCH(int, position);
    QFETCH(QString, comments);
    QFETCH(double, phase);
    QFETCH(QString, older);
    QFETCH(int, enteredAfter);
    QFETCH(int, cut);
    const QString sourceFile = freshPath(QStringLiteral("source.dat"));
    const QString document = freshPath(QStringLiteral("values.velko-tarno"));
    qint64 entry = -1;
    {
        Storage source;
        QVERIFY(source.createConnection(sourceFile, QStringLiteral("source")));
        Session *session = newSession(source, QStringLiteral("Anna"), start);
        session->set_sampleRate(ushort(sampleRate));
        session->set_caliber(caliber);
        session->set_distance(distance);
        session->set_position(Session::Position(position));
        session->set_comments(comments);
        Trace *trace = nullptr;
        if (enteredAfter > 0) {
            // As the range records an aiming: the entry is the end of the samples so far.
            trace = addTrace(session, start, enteredAfter, {});
            trace->set_timerEnter(trace->timerEnd());
            const Trace::Sample held = trace->samples().last();
            for (int i = enteredAfter; i < 240 + cut; ++i)
                QVERIFY(trace->appendSample(-1, held));
            QVERIFY(cut == 0 || trace->trim(cut, 0));
            QVERIFY(cut == 0 || trace->timerEnter() < trace->timerStart());
            entry = trace->timerEnter();
            QVERIFY(trace->appendShot(0, 40, false, 0.5));
        } else {
            trace = addTrace(session, start, 240, {40});
        }
        QVERIFY(trace->appendShot(0, 120, false, phase));
        QVERIFY(trace->appendShot(1, 239, true, 0.5));
        QVERIFY(session->write());
        QVERIFY(source.exportSessions({session}, QUrl::fromLocalFile(document)));
        QVERIFY(finish(source));
    }
    if (!older.isEmpty())
        QVERIFY(Sql(document).exec(older));

    const QString mainFile = freshPath(QStringLiteral("main.dat"));
    Storage storage;
    QVERIFY(storage.createConnection(mainFile, QStringLiteral("main")));
    QSignalSpy errors(&storage, &Storage::error);
    const QList<Storage::DocumentReport> reports = storage.importDocumentsNow({document});
    QCOMPARE(stringArguments(errors), QStringList());
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports.first().added, 1);
    Session *imported = storage.sessionList()->at(0);
    QVERIFY(storage.sessionFetchMore(imported));
    QCOMPARE(int(imported->sampleRate()), sampleRate);
    QVERIFY(imported->caliber().isSameMeasure(caliber));
    QVERIFY(imported->distance().isSameMeasure(distance));
    QCOMPARE(int(imported->position()), position);
    QCOMPARE(imported->comments(), comments);
    QCOMPARE(imported->shotList()->count(), 3);
    const double stored = imported->shotList()->at(1)->phase();
    QCOMPARE(stored, std::isnan(phase) ? 1.0 : phase);
    QVERIFY(imported->shotList()->at(2)->isMissed());
    QCOMPARE(imported->segmentList()->at(0)->timerEnter(), entry);
}

// A copy of a training database taken while an import wrote a practice into it holds the
// import's own row, in the form the program gives a row that is no practice: the copy's
// practices come in, that row stays out as the store leaves it out, and the technical log names
// it.
void TestStorageJobs::copyOfAStoreDuringAnImportComesIn()
{
    const QString busyFile = freshPath(QStringLiteral("busy.dat"));
    const QString copy = freshPath(QStringLiteral("copy.velko-tarno"));
    QString storedUuid;
    {
        Storage busy;
        QVERIFY(busy.createConnection(busyFile, QStringLiteral("busy")));
        Session *stored = storedPractice(busy, QStringLiteral("Anna"), start - 86400000);
        QVERIFY(stored);
        storedUuid = stored->uuid();
        const QString document =
            practiceDocument(QFileInfo(freshPath(QStringLiteral("x"))).absolutePath(), QString(), 2);
        QVERIFY(!document.isEmpty());
        QVERIFY(addRows(document, 400, 400));
        QVERIFY(busy.importFile(QUrl::fromLocalFile(document)));
        while (busy.jobInProgress() && Sql(busyFile).value(stagedTraces).toInt() == 0)
            busy._jobTimer();
        QVERIFY(busy.jobInProgress());
        QVERIFY(QFile::copy(busyFile, copy));
        busy.jobCancel();
    }
    QCOMPARE(Sql(copy).value(QStringLiteral("SELECT COUNT(*) FROM sessions WHERE uuid LIKE '[%';")),
             QVariant(1));

    const QString mainFile = freshPath(QStringLiteral("main.dat"));
    Storage storage;
    QVERIFY(storage.createConnection(mainFile, QStringLiteral("main")));
    QSignalSpy errors(&storage, &Storage::error);
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral(
                             "^a session document's row of no practice is left out: sessions\\.uuid "
                             "holds \\[[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}\\]$")));
    const QList<Storage::DocumentReport> reports = storage.importDocumentsNow({copy});
    QCOMPARE(stringArguments(errors), QStringList());
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports.first().added, 1);
    QCOMPARE(uuidsOf(storage), QStringList{storedUuid});
    QCOMPARE(Sql(mainFile).value(rowsOfNoPractice), QVariant(0));
}

// Rows of a document at the edges of what the program writes: at a bound they come in, beyond it
// the document is refused, naming the value (and the value as stored), and the store stays as it
// was. Each unit of a distance and of a calibre has its own range, and the position its codes.
// Every row belongs to a practice, but for those that an import of this program had not yet
// taken in (traces of the practice -1, with their shots): the rows are gone through in slices,
// and one beyond the first slice is found as well as one within it.
void TestStorageJobs::whatTheRulesTakeAtTheirEdges_data()
{
    QTest::addColumn<QStringList>("statements");
    // What the refusal names; none when the document comes in.
    QTest::addColumn<QStringList>("named");
    // The document's practices that come in: a damaged practice is refused on its own, and rows
    // of no practice keep none out.
    QTest::addColumn<int>("comeIn");
    const QString lastSession = QStringLiteral("(SELECT MAX(session_id) FROM sessions)");
    const auto sessions = [&](const QString &set) {
        return QStringList{
            QStringLiteral("UPDATE sessions SET %1 WHERE session_id=%2;").arg(set, lastSession)};
    };
    const QString distance = QStringLiteral("the distance of a practice");
    const QString caliber = QStringLiteral("the caliber of a practice");
    const QString position = QStringLiteral("the shooting position of a practice");
    const QStringList in;
    // Feet (3), yards (5) and the first version's unit of the calibre (1, millimetres).
    QTest::newRow("3 ft") << sessions("distanceUnits=3, distance=3") << in << 2;
    QTest::newRow("3,000 ft") << sessions("distanceUnits=3, distance=3000") << in << 2;
    QTest::newRow("2.5 ft") << sessions("distanceUnits=3, distance=2.5")
                            << QStringList{distance, "2.5"} << 1;
    QTest::newRow("3,001 ft") << sessions("distanceUnits=3, distance=3001")
                              << QStringList{distance, "3,001"} << 1;
    QTest::newRow("1 yd") << sessions("distanceUnits=5, distance=1") << in << 2;
    QTest::newRow("1,000 yd") << sessions("distanceUnits=5, distance=1000") << in << 2;
    QTest::newRow("0.5 yd") << sessions("distanceUnits=5, distance=0.5")
                            << QStringList{distance, "0.5"} << 1;
    QTest::newRow("1,001 yd") << sessions("distanceUnits=5, distance=1001")
                              << QStringList{distance, "1,001"} << 1;
    QTest::newRow("1,000 m") << sessions("distanceUnits=2, distance=1000") << in << 2;
    QTest::newRow("1,001 m") << sessions("distanceUnits=2, distance=1001")
                             << QStringList{distance, "1,001"} << 1;
    QTest::newRow("1 mm in the first version's unit")
        << sessions("caliberUnits=1, caliber=1") << in << 2;
    QTest::newRow("20 mm in the first version's unit")
        << sessions("caliberUnits=1, caliber=20") << in << 2;
    QTest::newRow("0.5 mm in the first version's unit")
        << sessions("caliberUnits=1, caliber=0.5") << QStringList{caliber, "0.5"} << 1;
    QTest::newRow("21 mm in the first version's unit")
        << sessions("caliberUnits=1, caliber=21") << QStringList{caliber, "21"} << 1;
    QTest::newRow("position after the last")
        << sessions("position=4") << QStringList{position, "4"} << 1;
    QTest::newRow("position before the first")
        << sessions("position=-1") << QStringList{position, "-1"} << 1;
    QTest::newRow("shot's time before its place")
        << QStringList{QStringLiteral("UPDATE shots SET timer=timer-10 WHERE shot_id=(SELECT "
                                      "MAX(shot_id) FROM shots);")}
        << QStringList{"a shot does not lie on the aiming trace that holds it"} << 1;

    // Rows of no practice.
    const QString noPractice = QStringLiteral("an aiming trace belongs to no practice");
    const QString noTrace = QStringLiteral("a shot belongs to no aiming trace");
    const auto trace = [](const QString &practice) {
        return QStringLiteral("INSERT INTO traces (session_id, timer, timer_enter, data, "
                              "properties) VALUES (%1, 5, -1, x'00', x'00');")
            .arg(practice);
    };
    const auto shot = [](const QString &trace) {
        return QStringLiteral("INSERT INTO shots (trace_id, timer, trace_offset, phase, "
                              "serie_index, missed, properties) VALUES (%1, 5, 0, 1.0, 0, 0, "
                              "x'00');")
            .arg(trace);
    };
    // 5,000 traces that an import left, more than a slice of the scan takes.
    const QString leftTraces = QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<5000) INSERT INTO "
        "traces (session_id, timer, timer_enter, data, properties) SELECT -1, i, -1, x'00', x'00' "
        "FROM n;");
    const QString leftShots = QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<5000) INSERT INTO "
        "shots (trace_id, timer, trace_offset, phase, serie_index, missed, properties) SELECT "
        "(SELECT MAX(trace_id) FROM traces), i, 0, 1.0, 0, 0, x'00' FROM n;");
    QTest::newRow("what an import left") << QStringList{leftTraces, trace("-1"), leftShots} << in << 2;
    QTest::newRow("trace of no practice after what an import left")
        << QStringList{leftTraces, trace("99999")} << QStringList{noPractice} << 2;
    QTest::newRow("shot of no trace after what an import left")
        << QStringList{trace("-1"), leftShots, shot("99999")} << QStringList{noTrace} << 2;
    QTest::newRow("trace of the practice -2")
        << QStringList{trace("-2")} << QStringList{noPractice} << 2;
    QTest::newRow("shot of the trace -1") << QStringList{shot("-1")} << QStringList{noTrace} << 2;
    // A practice whose row has the number 0, which no row of the program has: it would be left
    // out of the listing, and so of the import.
    QTest::newRow("practice number 0")
        << QStringList{QStringLiteral("UPDATE traces SET session_id=0 WHERE session_id=%1;")
                           .arg(lastSession),
                       QStringLiteral("UPDATE sessions SET session_id=0 WHERE session_id=%1;")
                           .arg(lastSession)}
        << QStringList{QStringLiteral("the record number of a row")} << 1;
}

void TestStorageJobs::whatTheRulesTakeAtTheirEdges()
{
    QFETCH(QStringList, statements);
    QFETCH(QStringList, named);
    QFETCH(int, comeIn);
    const QString document = copyOfADocument();
    QVERIFY(!document.isEmpty());
    {
        Sql sql(document);
        QVERIFY(sql.exec(QStringLiteral("PRAGMA ignore_check_constraints = ON;")));
        for (const QString &statement : statements)
            QVERIFY2(sql.exec(statement), qPrintable(statement));
    }
    const QString mainFile = freshPath(QStringLiteral("main.dat"));
    Storage storage;
    QVERIFY(storage.createConnection(mainFile, QStringLiteral("main")));
    QVERIFY(storedPractice(storage, QStringLiteral("Anna"), start - 86400000));
    QSignalSpy errors(&storage, &Storage::error);
    if (!named.isEmpty()) {
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral("^a session document is refused: ")));
    }
    const QList<Storage::DocumentReport> reports = storage.importDocumentsNow({document});
    QCOMPARE(reports.size(), 1);
    if (named.isEmpty()) {
        QCOMPARE(stringArguments(errors), QStringList());
        QCOMPARE(reports.first().added, 2);
        QCOMPARE(storage.sessionList()->count(), 3);
    } else {
        QCOMPARE(reports.first().added, comeIn);
        QCOMPARE(errors.count(), 1);
        const QString error = errors.first().first().toString();
        QVERIFY2(error.contains(quoted(document)), qPrintable(error));
        for (const QString &words : qAsConst(named))
            QVERIFY2(error.contains(words), qPrintable(error));
        QCOMPARE(storage.sessionList()->count(), 1 + comeIn);
    }
    QCOMPARE(leftInTemp(), QStringList());
}

// The rules name every column of the schema, in its order: a column added to the schema without
// one fails here, and one that an import reads without a rule fails every import.
void TestStorageJobs::everyColumnHasItsRule()
{
    const QString file = freshPath(QStringLiteral("main.dat"));
    {
        Storage storage;
        QVERIFY(storage.createConnection(file, QStringLiteral("main")));
    }
    QStringList schema;
    Sql sql(file);
    for (const char *table : {"persons", "sessions", "traces", "shots"}) {
        const QList<QVariantList> names =
            sql.select(QStringLiteral("SELECT name FROM pragma_table_info('%1');").arg(table));
        for (const QVariantList &name : names)
            schema.append(QStringLiteral("%1.%2").arg(table, name.value(0).toString()));
    }
    QStringList ruled;
    for (const StoredColumns::Rule &rule : StoredColumns::rules())
        ruled.append(StoredColumns::columnName(rule));
    QCOMPARE(ruled, schema);

    // Whatever a practice may be shot at: the catalogue, built from the event loop.
    TargetManager *catalogue = TargetManager::instance();
    QVERIFY(catalogue);
    QTRY_VERIFY(catalogue->initialized());
    const StoredColumns::Rule *caliberRule =
        StoredColumns::rule(QStringLiteral("sessions"), QStringLiteral("caliber"));
    const StoredColumns::Rule *distanceRule =
        StoredColumns::rule(QStringLiteral("sessions"), QStringLiteral("distance"));
    QVERIFY(caliberRule && distanceRule);
    int measures = 0;
    for (TargetDescriptor *target : catalogue->targetList()->items()) {
        for (const auto &[rule, values] :
             {std::make_pair(caliberRule, target->calibers()),
              std::make_pair(distanceRule, target->distances())}) {
            for (const QVariant &offered : values) {
                const RealValue value = offered.value<RealValue>();
                const StoredColumns::UnitRange *range = StoredColumns::unitRange(*rule, value.units());
                QVERIFY2(range && value.value() >= range->low && value.value() <= range->high,
                         qPrintable(target->uuid() + QLatin1Char(' ') + value.toString()));
                ++measures;
            }
        }
    }
    QVERIFY(measures > 0);
}

// A refusal in French: the practice named by its date and target, and the value, as a French
// user reads them (a decimal comma, the unit), and the column in the technical log. The other,
// sound practice comes in.
void TestStorageJobs::refusalInTheUsersLanguage()
{
    QVERIFY(namedTarget());
    const QString document = copyOfADocument();
    QVERIFY(!document.isEmpty());
    {
        Sql sql(document);
        QVERIFY(sql.exec(QStringLiteral("PRAGMA ignore_check_constraints = ON;")));
        QVERIFY(sql.exec(QStringLiteral("UPDATE sessions SET caliber=-4.5, target_uuid=? WHERE "
                                        "session_id=(SELECT MAX(session_id) FROM sessions);"),
                         {namedTargetUuid}));
    }
    Q_INIT_RESOURCE(translations);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/translations/velko_fr.qm")));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    const auto restore = qScopeGuard([&] {
        QLocale::setDefault(before);
        QCoreApplication::removeTranslator(&translator);
    });

    const QString mainFile = freshPath(QStringLiteral("main.dat"));
    Storage storage;
    QVERIFY(storage.createConnection(mainFile, QStringLiteral("main")));
    QSignalSpy errors(&storage, &Storage::error);
    QTest::ignoreMessage(QtWarningMsg, "a session document is refused: sessions.caliber holds -4.5");
    QVERIFY(storage.importFile(QUrl::fromLocalFile(document)));
    QVERIFY(finish(storage));
    const QString refusal = QStringLiteral(
        "L\u2019entra\u00EEnement (%1, %2) de \u00AB\u202F%3\u202F\u00BB n\u2019a pas "
        "\u00E9t\u00E9 "
        "import\u00E9\u202F: le calibre d\u2019un entra\u00EEnement vaut -4,5\u00A0mm, hors de la "
        "plage autoris\u00E9e (1\u00A0mm \u00E0 20\u00A0mm).");
    QCOMPARE(
        stringArguments(errors),
        QStringList{refusal.arg(QLocale().toString(QDateTime::fromMSecsSinceEpoch(start + 3600000),
                                                   QLocale::ShortFormat),
                                namedTargetName, document)});
    QCOMPARE(storage.sessionList()->count(), 1);
}

// A write the checks could not foresee fails on the document's second session (a shooter row
// put in behind the storage's back takes the name): the first session and the shooter created
// for it are taken back.
void TestStorageJobs::laterFailureTakesTheDocumentBack()
{
    const QString document = makeDocument();
    QVERIFY(!document.isEmpty());
    const QString mainFile = freshPath(QStringLiteral("main.dat"));
    Storage storage;
    QVERIFY(storage.createConnection(mainFile, QStringLiteral("main")));
    QVERIFY(Sql(mainFile).exec(
        QStringLiteral("INSERT INTO persons (name, name_uppercase) VALUES ('boris', 'BORIS');")));
    QSignalSpy errors(&storage, &Storage::error);
    QSignalSpy confirms(&storage, &Storage::confirm);
    QVERIFY(storage.importFile(QUrl::fromLocalFile(document)));
    QVERIFY(finish(storage));
    const QString notStored = QStringLiteral("%1 could not be stored in the training database: "
                                             "the database reported an error.");
    QCOMPARE(stringArguments(errors), QStringList{notStored.arg(quoted(document))});
    QCOMPARE(stringArguments(confirms),
             QStringList{QStringLiteral("Unable to import 1 file(s).\n") +
                         notStored.arg(quoted(QStringLiteral("sessions.velko-tarno")))});
    QCOMPARE(storage.sessionList()->count(), 0);
    // What it wrote of the second session goes from the event loop.
    QTRY_COMPARE(rowCounts(mainFile), (QVariantList{1, 0, 0, 0}));
    QCOMPARE(Sql(mainFile).value(QStringLiteral("SELECT name FROM persons;")).toString(),
             QStringLiteral("boris"));
}

// The same when the shooter of the session written first was in the store already: the session
// is taken back, the shooter and the session stored before stay.
void TestStorageJobs::laterFailureKeepsAShooterThatWasThere()
{
    const QString document = makeDocument();
    QVERIFY(!document.isEmpty());
    const QString mainFile = freshPath(QStringLiteral("main.dat"));
    Storage storage;
    QVERIFY(storage.createConnection(mainFile, QStringLiteral("main")));
    Session *earlier = storedPractice(storage, QStringLiteral("Anna"), start - 86400000);
    QVERIFY(earlier);
    QVERIFY(Sql(mainFile).exec(
        QStringLiteral("INSERT INTO persons (name, name_uppercase) VALUES ('boris', 'BORIS');")));
    const QVariantList rowsBefore = rowCounts(mainFile);
    QSignalSpy errors(&storage, &Storage::error);
    QSignalSpy done(&storage, &Storage::jobDoneChanged);
    QVERIFY(storage.importFile(QUrl::fromLocalFile(document)));
    QVERIFY(finish(storage));
    QCOMPARE(stringArguments(errors),
             QStringList{QStringLiteral("%1 could not be stored in the training database: the "
                                        "database reported an error.")
                             .arg(quoted(document))});
    // Anna's session was written, then the document failed on Boris's.
    QVERIFY(intArguments(done).contains(1));
    QCOMPARE(uuidsOf(storage), QStringList{earlier->uuid()});
    QCOMPARE(namesOf(storage), QStringList{"Anna"});
    QTRY_COMPARE(rowCounts(mainFile), rowsBefore);
    Storage reopened;
    QVERIFY(reopened.createConnection(mainFile, QStringLiteral("reopened")));
    QCOMPARE(uuidsOf(reopened), QStringList{earlier->uuid()});
    QCOMPARE(namesOf(reopened), (QStringList{"Anna", "boris"}));
}

// A copy the database refuses stores no shooter for it either.
void TestStorageJobs::refusedCopyLeavesNoShooter()
{
    Storage source;
    QVERIFY(source.createConnection(freshPath(QStringLiteral("source.dat")), QStringLiteral("s")));
    Session *session = newSession(source, QStringLiteral("Boris"));
    session->set_sampleRate(40);
    addTrace(session, session->timer(), 50, {10});

    const QString targetFile = freshPath(QStringLiteral("target.dat"));
    Storage target;
    QVERIFY(target.createConnection(targetFile, QStringLiteral("target")));
    const QByteArray before = fileBytes(targetFile);
    QVERIFY(!target.writeSession(*session));
    QCOMPARE(target.shooterList()->count(), 0);
    QCOMPARE(fileBytes(targetFile), before);
}

// Cancelled before its last step an export leaves the file that was there and nothing else;
// cancelled after the move it leaves the complete document, and says so.
void TestStorageJobs::cancelExport_data()
{
    QTest::addColumn<int>("stage");
    QTest::addColumn<bool>("complete");
    QTest::newRow("before the first tick") << int(Storage::JobStart) << false;
    QTest::newRow("create temp") << int(Storage::JobExportCreateTemp) << false;
    QTest::newRow("copy session") << int(Storage::JobExportCopySession) << false;
    QTest::newRow("move") << int(Storage::JobExportCopyFromTemp) << false;
    QTest::newRow("cleanup") << int(Storage::JobExportCleanup) << true;
}

void TestStorageJobs::cancelExport()
{
    QFETCH(int, stage);
    QFETCH(bool, complete);
    const QString document = freshPath(QStringLiteral("export.velko-tarno"));
    QVERIFY(writeFile(document, "previous export"));
    Storage storage;
    QVERIFY(storage.createConnection(freshPath(QStringLiteral("main.dat")), QStringLiteral("m")));
    Session *first = storedPractice(storage, QStringLiteral("Anna"), start);
    Session *second = storedPractice(storage, QStringLiteral("Anna"), start + 3600000);
    QVERIFY(storage.exportSessions({first, second}, QUrl::fromLocalFile(document)));
    stepTo(storage, Storage::JobStage(stage));
    QCOMPARE(int(storage.jobStage()), stage);
    if (stage == Storage::JobExportCopySession) {
        storage._jobTimer();
        QCOMPARE(storage.jobDone(), 1);
    }
    QSignalSpy confirms(&storage, &Storage::confirm);
    storage.jobCancel();
    // Only a document that is in place is told as exported.
    QCOMPARE(stringArguments(confirms),
             complete ? QStringList{QStringLiteral("Exported to \u201c%1\u201d.").arg(document)}
                      : QStringList());
    QVERIFY(!storage.jobInProgress());
    QVERIFY(storage.jobSessionList()->isEmpty());
    QCOMPARE(storage.jobProgress(), 0.0);
    QVERIFY(!storage.jobTempFile());
    QVERIFY(!storage.jobStorage());
    QCOMPARE(int(storage.jobStage()), int(Storage::JobStart));
    QCOMPARE(filesIn(QFileInfo(document).absolutePath()), QStringList{"export.velko-tarno"});
    if (complete)
        QCOMPARE(rowCounts(document), (QVariantList{1, 2, 4, 10}));
    else
        QCOMPARE(fileBytes(document), QByteArray("previous export"));
}

void TestStorageJobs::cancelImport_data()
{
    QTest::addColumn<int>("stage");
    QTest::addColumn<int>("imported");
    QTest::newRow("copy to temp") << int(Storage::JobImportCopyToTemp) << 0;
    QTest::newRow("open") << int(Storage::JobImportOpenSecondaryStorage) << 0;
    QTest::newRow("copy session") << int(Storage::JobImportCopySession) << 0;
    QTest::newRow("cleanup") << int(Storage::JobImportCleanup) << 2;
}

// Whatever the stage, the copy of the document goes; sessions written before the cancel stay.
void TestStorageJobs::cancelImport()
{
    QFETCH(int, stage);
    QFETCH(int, imported);
    const QString document = makeDocument();
    QVERIFY(!document.isEmpty());
    Storage storage;
    QVERIFY(storage.createConnection(freshPath(QStringLiteral("main.dat")), QStringLiteral("m")));
    QVERIFY(storage.importFile(QUrl::fromLocalFile(document)));
    stepTo(storage, Storage::JobStage(stage));
    QCOMPARE(int(storage.jobStage()), stage);
    // The copy exists from its stage on until the cleanup releases it.
    const bool copied = stage > Storage::JobImportCopyToTemp;
    QCOMPARE(storage.jobTempFile() != nullptr, copied);
    if (copied)
        QCOMPARE(leftInTemp(),
                 QStringList{QFileInfo(storage.jobTempFile()->fileName()).fileName()});
    storage.jobCancel();
    QVERIFY(!storage.jobInProgress());
    QVERIFY(!storage.jobTempFile());
    QVERIFY(!storage.jobStorage());
    QVERIFY(storage.jobSessionList()->isEmpty());
    QCOMPARE(storage.jobTotal(), 0);
    QCOMPARE(storage.sessionList()->count(), imported);
    QCOMPARE(leftInTemp(), QStringList());
}

// The name of a temporary file comes from the user's file name; it stays in its folder and is
// short enough for the file system, whatever that name holds.
void TestStorageJobs::temporaryNameStaysInItsFolder_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::newRow("backslashes and dots") << QStringLiteral("..\\..\\..\\escape.velko-tarno");
    QTest::newRow("control characters") << QStringLiteral("a\tb\nc.velko-tarno");
    QTest::newRow("long name") << QString(236, QLatin1Char('n')) + QStringLiteral(".velko-tarno");
}

void TestStorageJobs::temporaryNameStaysInItsFolder()
{
    QFETCH(QString, fileName);
    QStringList uuids;
    const QString made = makeDocument(&uuids);
    QVERIFY(!made.isEmpty());
    const QString document = QFileInfo(made).absoluteDir().filePath(fileName);
    QVERIFY(QFile::rename(made, document));

    Storage storage;
    QVERIFY(storage.createConnection(freshPath(QStringLiteral("main.dat")), QStringLiteral("m")));
    QVERIFY(storage.importFile(QUrl::fromLocalFile(document)));
    stepTo(storage, Storage::JobImportOpenSecondaryStorage);
    QVERIFY(storage.jobTempFile());
    const QFileInfo copy(storage.jobTempFile()->fileName());
    QCOMPARE(copy.absolutePath(), QDir(StorageJob::copyFolder()).absolutePath());
    QCOMPARE(leftInTemp(), QStringList{copy.fileName()});
    QVERIFY(finish(storage));
    QCOMPARE(storage.sessionList()->count(), 2);

    // The export's temporary file lies beside the destination, named after it.
    const QString exported = freshPath(fileName);
    QVERIFY(storage.exportSessions({storage.sessionList()->at(0)}, QUrl::fromLocalFile(exported)));
    stepTo(storage, Storage::JobExportCopySession);
    QVERIFY(storage.jobTempFile());
    QCOMPARE(QFileInfo(storage.jobTempFile()->fileName()).absolutePath(),
             QFileInfo(exported).absolutePath());
    QVERIFY(finish(storage));
    QCOMPARE(filesIn(QFileInfo(exported).absolutePath()), QStringList{fileName});
}

// A temporary folder that takes no file, or a folder of the user's copies that takes none: the
// import says so and names the folder, not that the readable document cannot be read. Root may
// write anywhere: the test's thread is held to the permissions while it imports.
void TestStorageJobs::copyFolderTakesNoFile_data()
{
    QTest::addColumn<bool>("copyFolderThere");
    QTest::newRow("read-only temporary folder") << false;
    QTest::newRow("read-only folder of the copies") << true;
}

void TestStorageJobs::copyFolderTakesNoFile()
{
    QFETCH(bool, copyFolderThere);
    const QString document = copyOfADocument();
    QVERIFY(!document.isEmpty());
    const QString temp = QFileInfo(freshPath(QStringLiteral("tmp"))).absoluteFilePath();
    QVERIFY(QDir().mkpath(temp));
    const QString named =
        QDir(temp).filePath(QStringLiteral("velko-tarno-import-%1").arg(::getuid()));
    if (copyFolderThere)
        QCOMPARE(::mkdir(QFile::encodeName(named).constData(), 0500), 0);
    else
        QCOMPARE(::chmod(QFile::encodeName(temp).constData(), 0555), 0);
    const QString refusing = copyFolderThere ? named : temp;
    const QStringList tempBefore = entriesIn(temp);
    const QString mainFile = freshPath(QStringLiteral("main.dat"));
    Storage storage;
    QVERIFY(storage.createConnection(mainFile, QStringLiteral("main")));
    const QByteArray before = fileBytes(mainFile);

    QSignalSpy errors(&storage, &Storage::error);
    QList<Storage::DocumentReport> reports;
    {
        TemporaryFolderAt temporaryFolder(temp);
        FileAccessAsUser asUser;
        QVERIFY(asUser.active());
        reports = storage.importDocumentsNow({document});
    }
    QCOMPARE(reports.size(), 1);
    const QString noFile = QStringLiteral("%1 could not be copied for the import: the folder %2 "
                                          "takes no new files.");
    QCOMPARE(reports.first().failure, noFile.arg(QStringLiteral("%1"), quoted(refusing)));
    QCOMPARE(stringArguments(errors), QStringList{noFile.arg(quoted(document), quoted(refusing))});
    QCOMPARE(entriesIn(temp), tempBefore);
    QCOMPARE(fileBytes(mainFile), before);
}

// A document that changes while it is copied (here cut short after the first slice of the copy,
// as a program that writes it anew does): nothing is imported from a copy of neither state.
void TestStorageJobs::documentChangedDuringItsCopy()
{
    const QString document = copyOfADocument();
    QVERIFY(!document.isEmpty());
    {
        // Free pages at its end make it longer than a slice of the copy.
        Sql sql(document);
        QVERIFY(sql.exec(QStringLiteral("CREATE TABLE padding (bytes BLOB);")));
        QVERIFY(sql.exec(QStringLiteral("INSERT INTO padding VALUES (zeroblob(12 << 20));")));
        QVERIFY(sql.exec(QStringLiteral("DROP TABLE padding;")));
    }
    QVERIFY(QFileInfo(document).size() > 12 << 20);
    const QString mainFile = freshPath(QStringLiteral("main.dat"));
    Storage storage;
    QVERIFY(storage.createConnection(mainFile, QStringLiteral("main")));
    const QVariantList rowsBefore = rowCounts(mainFile);

    QSignalSpy errors(&storage, &Storage::error);
    QVERIFY(storage.importFile(QUrl::fromLocalFile(document)));
    stepTo(storage, Storage::JobImportCopyToTemp);
    storage._jobTimer();
    QCOMPARE(storage.jobStage(), Storage::JobImportCopyToTemp);
    QVERIFY(QFile::resize(document, 4 << 20));
    QVERIFY(finish(storage));

    QCOMPARE(stringArguments(errors),
             QStringList{QStringLiteral("%1 cannot be read.").arg(quoted(document))});
    QCOMPARE(storage.sessionList()->count(), 0);
    QCOMPARE(rowCounts(mainFile), rowsBefore);
    QCOMPARE(leftInTemp(), QStringList());
}

// A file whose reads give out before the size it names (a kernel's attribute file, say, through a
// link of the document's name): the copy ends and tells that the file cannot be read, instead of
// asking for more at every tick.
void TestStorageJobs::documentThatStopsShortOfItsSize()
{
    const QString shortFile = QStringLiteral("/sys/devices/system/cpu/online");
    QFile probe(shortFile);
    if (!probe.open(QIODevice::ReadOnly) || probe.size() <= probe.readAll().size())
        QSKIP("no file here whose reads stop short of its size (sysfs)");
    const QString document = freshPath(QStringLiteral("short.velko-tarno"));
    QVERIFY(QFile::link(shortFile, document));
    const QString mainFile = freshPath(QStringLiteral("main.dat"));
    Storage storage;
    QVERIFY(storage.createConnection(mainFile, QStringLiteral("main")));
    const QVariantList rowsBefore = rowCounts(mainFile);

    QSignalSpy errors(&storage, &Storage::error);
    QVERIFY(storage.importFile(QUrl::fromLocalFile(document)));
    stepTo(storage, Storage::JobImportCopyToTemp);
    for (int tick = 0; tick < 100 && storage.jobInProgress(); ++tick)
        storage._jobTimer();
    QVERIFY(!storage.jobInProgress());
    QCOMPARE(stringArguments(errors),
             QStringList{QStringLiteral("%1 cannot be read.").arg(quoted(document))});
    QCOMPARE(rowCounts(mainFile), rowsBefore);
    QCOMPARE(leftInTemp(), QStringList());
}

// Sessions and shooters one per tick; a session whose rows went behind the storage's back cannot
// be deleted: counted, told, and summed up at the end.
void TestStorageJobs::deletionCountsFailures()
{
    const QString mainFile = freshPath(QStringLiteral("main.dat"));
    Storage storage;
    QVERIFY(storage.createConnection(mainFile, QStringLiteral("main")));
    Session *first = storedPractice(storage, QStringLiteral("Anna"), start);
    Session *vanished = storedPractice(storage, QStringLiteral("Anna"), start + 3600000);
    QVERIFY(storedPractice(storage, QStringLiteral("Boris"), start + 7200000));
    QVERIFY(storedPractice(storage, QStringLiteral("Boris"), start + 9000000));
    Shooter *boris = storage.getShooter(QStringLiteral("Boris"), false);
    {
        Sql sql(mainFile);
        const QVariant id = sql.value(
            QStringLiteral("SELECT session_id FROM sessions WHERE uuid=?;"), {vanished->uuid()});
        QVERIFY(sql.exec(QStringLiteral("DELETE FROM shots WHERE trace_id IN (SELECT trace_id "
                                        "FROM traces WHERE session_id=?);"),
                         {id}));
        QVERIFY(sql.exec(QStringLiteral("DELETE FROM traces WHERE session_id=?;"), {id}));
        QVERIFY(sql.exec(QStringLiteral("DELETE FROM sessions WHERE session_id=?;"), {id}));
    }
    const QString vanishedDate = Storage::sessionDateText(*vanished);
    const QString vanishedTarget = Storage::sessionTargetText(*vanished);

    QSignalSpy progress(&storage, &Storage::jobProgressChanged);
    QSignalSpy errors(&storage, &Storage::error);
    QSignalSpy confirms(&storage, &Storage::confirm);
    QVERIFY(storage.deleteSessions({first, vanished}, {boris}));
    QCOMPARE(storage.jobTotal(), 3);
    QVERIFY(storage.jobDeletionInProgress());
    QVERIFY(!storage.importFile(QUrl::fromLocalFile(QStringLiteral("/x.velko-tarno"))));
    QVERIFY(finish(storage));
    QCOMPARE(stringArguments(errors),
             QStringList{QStringLiteral("Unable to delete the session of %1 (%2).")
                             .arg(vanishedDate, vanishedTarget)});
    QCOMPARE(stringArguments(confirms),
             QStringList{QStringLiteral("Unable to delete 1 record(s).")});
    QCOMPARE(progress.count(), 4);
    QCOMPARE(progress.at(2).at(0).toDouble(), 1.0);
    QCOMPARE(int(storage.jobStage()), int(Storage::JobStart));
    // The shooter's deletion reloaded the lists, which dropped the vanished row's session too.
    QCOMPARE(storage.sessionList()->count(), 0);
    QCOMPARE(storage.shooterList()->count(), 1);
    QCOMPARE(rowCounts(mainFile), (QVariantList{1, 0, 0, 0}));
}

void TestStorageJobs::copyTakesWholeFilesOnly_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("copied");

    const QString file = freshPath(QStringLiteral("source.velko-tarno"));
    QByteArray bytes;
    for (int i = 0; i < 10000; ++i)
        bytes.append(char(i * 7));
    QVERIFY(writeFile(file, bytes));
    const QString fifo = freshPath(QStringLiteral("pipe.velko-tarno"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString target = freshPath(QStringLiteral("copy"));

    QTest::newRow("file of several blocks") << file << target << true;
    QTest::newRow("no source path") << QString() << target << false;
    QTest::newRow("missing source") << file + QStringLiteral(".gone") << target << false;
    QTest::newRow("folder") << QFileInfo(file).absolutePath() << target << false;
    QTest::newRow("pipe") << fifo << target << false;
    QTest::newRow("target not open") << file << QString() << false;
    QTest::newRow("full device") << file << QStringLiteral("/dev/full") << false;
}

void TestStorageJobs::copyTakesWholeFilesOnly()
{
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(bool, copied);
    QFile out(target);
    if (!target.isEmpty())
        QVERIFY(out.open(QIODevice::WriteOnly));
    QCOMPARE(_copy(source, out), copied);
    if (copied) {
        out.close();
        QCOMPARE(fileBytes(target), fileBytes(source));
    }
}

void TestStorageJobs::refusedStarts()
{
    Storage storage;
    QVERIFY(storage.createConnection(freshPath(QStringLiteral("main.dat")), QStringLiteral("m")));
    Session *session = storedPractice(storage, QStringLiteral("Anna"), start);

    QSignalSpy anything(&storage, &Storage::jobInProgressChanged);
    QVERIFY(storage.deleteSessions({}, {}));
    QVERIFY(!storage.exportSessions({}, QUrl::fromLocalFile(freshPath("a.velko-tarno"))));
    QVERIFY(!storage.exportSessions({session}, QUrl(QStringLiteral("http://host/a.velko-tarno"))));
    QVERIFY(!storage.importFile(QUrl::fromLocalFile(QStringLiteral("/a.VELKO-TARNO"))));
    QVERIFY(!storage.importFile(QUrl::fromLocalFile(QStringLiteral("/a.db"))));
    QCOMPARE(anything.count(), 0);

    QSignalSpy stages(&storage, &Storage::jobStageChanged);
    QSignalSpy confirms(&storage, &Storage::confirm);
    storage.jobCancel();
    QCOMPARE(stages.count() + confirms.count() + anything.count(), 0);

    QVERIFY(storage.exportSessions({session}, QUrl::fromLocalFile(freshPath("b.velko-tarno"))));
    QVERIFY(!storage.importFile(QUrl::fromLocalFile(QStringLiteral("/a.velko-tarno"))));
    QVERIFY(!storage.exportSessions({session}, QUrl::fromLocalFile(freshPath("c.velko-tarno"))));
    QVERIFY(!storage.deleteSessions({session}, {}));
    QVERIFY(finish(storage));
}

void TestStorageJobs::stageAndStateNames()
{
    const QString document = freshPath(QStringLiteral("names.velko-tarno"));
    {
        Storage source;
        QVERIFY(
            source.createConnection(freshPath(QStringLiteral("source.dat")), QStringLiteral("s")));
        QVERIFY(source.exportSessionsNow({storedPractice(source, QStringLiteral("Anna"), start)},
                                         document));
    }
    Storage storage;
    QCOMPARE(storage.exportFileExtension(), QStringLiteral("velko-tarno"));
    QVERIFY(storage.createConnection(freshPath(QStringLiteral("main.dat")), QStringLiteral("m")));
    QCOMPARE(storage.jobStageName(), QStringLiteral("JobStart"));
    // Only the job sets its stage: the import's, one tick at a time.
    QVERIFY(storage.importFile(QUrl::fromLocalFile(document)));
    stepTo(storage, Storage::JobImportCopySession);
    QCOMPARE(storage.jobStageName(), QStringLiteral("JobImportCopySession"));
    QSignalSpy stages(&storage, &Storage::jobStageChanged);
    storage.jobCancel();
    QCOMPARE(intArguments(stages), QList<int>{Storage::JobStart});
    QCOMPARE(storage.jobStageName(), QStringLiteral("JobStart"));
    // The setter of an enum property ignores a number that is no key.
    Storage closed;
    closed.set_state(Storage::errorUnsupportedFormatVersion);
    QCOMPARE(closed.stateName(), QStringLiteral("errorUnsupportedFormatVersion"));
    closed.set_state(Storage::State(5));
    QCOMPARE(closed.stateName(), QStringLiteral("errorUnsupportedFormatVersion"));
}

// A store of one practice (state 2 of practiceState, with aimings of one shot each added) of
// `traces` aimings and `shots` shots, written by a store of its own; its uuid in `uuid`. Made as
// a store, it serves as a session document too.
bool storeOfAPractice(const QString &path, int traces, int shots, QString *uuid)
{
    {
        Storage store;
        if (!store.createConnection(path, QStringLiteral("practice")))
            return false;
        Session *session = practiceState(store, QString(), QStringLiteral("Anna"), 2);
        if (!session)
            return false;
        *uuid = session->uuid();
    }
    return addRows(path, traces - 3, shots - 6);
}

// Everything of the practices that a store lists, and its rows, once what imports left is gone.
struct StoreState
{
    QList<QVariantMap> practices;
    QVariantList rows;
};

// The store of `path` opened as the program opens it at a start, once it has removed what an
// import left: false when it could not, or left a row that belongs to no practice.
bool openedStore(const QString &path, StoreState &state)
{
    Storage storage;
    if (!storage.createConnection(path, QStringLiteral("opened")) ||
        !QTest::qWaitFor([&] { return Sql(path).value(rowsOfNoPractice).toInt() == 0; }, 60000))
        return false;
    state.practices = snapshots(storage);
    state.rows = rowCounts(path);
    return !state.practices.isEmpty();
}

// The store and the document of the two kinds of import: a practice new to the store (which
// holds another), and a later state of the practice that the store holds, of `storedTraces`
// aimings and `storedShots` shots. The document's practice has `addedTraces` aimings and
// `addedShots` shots more than state 2 of practiceState, or than the stored state.
void makeImport(const QString &folder, bool later, int storedTraces, int storedShots,
                int addedTraces, int addedShots, QString &mainFile, QString &document,
                QString &uuid)
{
    mainFile = QDir(folder).filePath(QStringLiteral("main.dat"));
    document = QDir(folder).filePath(QStringLiteral("practice.velko-tarno"));
    if (later) {
        QVERIFY(storeOfAPractice(mainFile, storedTraces, storedShots, &uuid));
        QVERIFY(QFile::copy(mainFile, document));
        QVERIFY(addRows(document, addedTraces, addedShots));
    } else {
        QVERIFY(storeOfAPractice(document, addedTraces + 3, addedShots + 6, &uuid));
        Storage main;
        QVERIFY(main.createConnection(mainFile, QStringLiteral("main")));
        QVERIFY(storedPractice(main, QStringLiteral("Boris"), start - 86400000));
    }
}

// The rows of the two kinds of import (makeImport's `later`).
void importKinds()
{
    QTest::addColumn<bool>("later");
    QTest::newRow("new practice") << false;
    QTest::newRow("later state of a stored practice") << true;
}

// A practice that checked sound but fails while it is written (its copy cannot be read any more
// half-way, as a failing disk would leave it): it is refused alone, what was written of it goes,
// and the document's next practice comes in.
void TestStorageJobs::practiceFailingInItsCopyIsRefusedAlone()
{
    const QString folder = QFileInfo(freshPath(QStringLiteral("x"))).absolutePath();
    const QString document = QDir(folder).filePath(QStringLiteral("two.velko-tarno"));
    const QString sound = QDir(folder).filePath(QStringLiteral("sound.velko-tarno"));
    {
        Storage source;
        QVERIFY(source.createConnection(QDir(folder).filePath(QStringLiteral("source.dat")),
                                        QStringLiteral("two")));
        // Written in several slices.
        Session *large = newSession(source, QStringLiteral("Anna"), start);
        for (int t = 0; t < 400; ++t)
            addTrace(large, start + t * 10000, 240, {100});
        QVERIFY(large->write());
        Session *small = storedPractice(source, QStringLiteral("Boris"), start + 86400000);
        QVERIFY(small);
        QVERIFY(source.exportSessionsNow({large, small}, document));
        QVERIFY(source.exportSessionsNow({small}, sound));
    }
    const QString mainFile = freshPath(QStringLiteral("main.dat"));
    Storage storage;
    QVERIFY(storage.createConnection(mainFile, QStringLiteral("main")));
    QVERIFY(storedPractice(storage, QStringLiteral("Anna"), start - 86400000));
    // The store as the sound practice alone leaves it (the refused one took row ids).
    const QString expectedFile = freshPath(QStringLiteral("expected.dat"));
    QVERIFY(!rowsAfterImport(mainFile, sound, expectedFile).isEmpty());
    StoreState expected;
    QVERIFY(openedStore(expectedFile, expected));
    const SessionName large = listedName(document, 0);
    QSignalSpy errors(&storage, &Storage::error);
    QSignalSpy confirms(&storage, &Storage::confirm);
    QSignalSpy progress(&storage, &Storage::jobProgressChanged);
    QVERIFY(storage.importFile(QUrl::fromLocalFile(document)));
    // Until the first aimings of the large practice are written: its progress moves with them.
    while (storage.jobInProgress() &&
           (storage.jobStage() != Storage::JobImportCopySession || storage.jobProgress() <= 0.0))
        storage._jobTimer();
    QVERIFY(storage.jobInProgress());
    QVERIFY(storage.jobTempFile());
    QVERIFY(Sql(storage.jobTempFile()->fileName())
                .exec(QStringLiteral("UPDATE traces SET data='samples' WHERE trace_id=(SELECT "
                                     "MAX(trace_id) FROM traces WHERE session_id=(SELECT "
                                     "MIN(session_id) FROM sessions));")));
    QTest::ignoreMessage(
        QtWarningMsg,
        QRegularExpression(QStringLiteral("^a session document is refused: traces\\.data holds ")));
    QVERIFY(finish(storage));

    const QString reason = QStringLiteral("the sample data of an aiming trace cannot be read");
    QCOMPARE(stringArguments(errors), QStringList{refusedInLog(large, document, reason)});
    QCOMPARE(stringArguments(confirms),
             QStringList{quoted(QStringLiteral("two.velko-tarno")) +
                         QStringLiteral(": 1 session(s) imported.\n") +
                         refusedInSummary(large, QStringLiteral("two.velko-tarno"), reason)});
    QVERIFY(progressRanToTheEnd(progress));
    QTRY_COMPARE(Sql(mainFile).value(rowsOfNoPractice).toInt(), 0);
    StoreState after;
    QVERIFY(openedStore(mainFile, after));
    QCOMPARE(after.practices, expected.practices);
    QCOMPARE(after.rows, expected.rows);
    QCOMPARE(leftInTemp(), QStringList());
}

// The program killed while it imports, as the user may stop it: with traces of a practice
// written, not taken in (a new practice, or a later state of a stored one), or after the last
// step, while the stored state that it replaced is being removed. The next start finds the store
// as it was before, or with the whole practice, and nothing else: no row of the import's own,
// and no copy of the document in the temporary folder. An import cut short then goes through.
void TestStorageJobs::killedImportLeavesNothing_data()
{
    QTest::addColumn<bool>("later");
    QTest::addColumn<QString>("until");
    QTest::addColumn<bool>("taken");
    QTest::newRow("new practice, traces written") << false << "staged" << false;
    QTest::newRow("later state, traces written") << true << "staged" << false;
    QTest::newRow("later state taken in, the stored state partly removed")
        << true << "removing" << true;
}

void TestStorageJobs::killedImportLeavesNothing()
{
    QFETCH(bool, later);
    QFETCH(QString, until);
    QFETCH(bool, taken);
    const QString folder = QFileInfo(freshPath(QStringLiteral("x"))).absolutePath();
    QString mainFile;
    QString document;
    QString uuid;
    // More stored aimings than go in one slice of their removal.
    makeImport(folder, later, 700, 703, 400, 400, mainFile, document, uuid);
    if (QTest::currentTestFailed())
        return;
    // What the store holds before and after the import, from an import of its own into a copy.
    StoreState before;
    StoreState after;
    const QString copy = freshPath(QStringLiteral("copy.dat"));
    QVERIFY(QFile::copy(mainFile, copy));
    QVERIFY(openedStore(copy, before));
    {
        Storage storage;
        QVERIFY(storage.createConnection(copy, QStringLiteral("copy")));
        QCOMPARE(storage.importDocumentsNow({document}).value(0).failure, QString());
    }
    QVERIFY(openedStore(copy, after));
    QVERIFY(after.practices != before.practices);

    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--import-until"), until, mainFile, document});
    QVERIFY(program.waitForStarted());
    QByteArray said;
    QTRY_VERIFY_WITH_TIMEOUT((said += program.readAllStandardOutput()).contains("reached") ||
                                 program.state() != QProcess::Running,
                             120000);
    QCOMPARE(program.state(), QProcess::Running);
    const qint64 pid = program.processId();
    ::kill(pid_t(pid), SIGKILL);
    QVERIFY(program.waitForFinished());
    QVERIFY(Sql(mainFile).value(stagedTraces).toInt() > 0);
    const QStringList copies = filesIn(StorageJob::copyFolder());
    QCOMPARE(copies.size(), taken ? 0 : 1);
    if (!taken)
        QVERIFY2(copies.first().startsWith(QString::number(pid) + QLatin1Char('-')),
                 qPrintable(copies.first()));

    // The next start.
    StoreState next;
    QVERIFY(openedStore(mainFile, next));
    QCOMPARE(leftInTemp(), QStringList());
    QCOMPARE(next.practices, taken ? after.practices : before.practices);
    QCOMPARE(next.rows, taken ? after.rows : before.rows);
    Storage storage;
    QVERIFY(storage.createConnection(mainFile, QStringLiteral("again")));
    const QList<Storage::DocumentReport> reports = storage.importDocumentsNow({document});
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports.first().added + reports.first().completed, taken ? 0 : 1);
    QCOMPARE(reports.first().present, taken ? 1 : 0);
    QVERIFY(openedStore(mainFile, next));
    QCOMPARE(next.practices, after.practices);
    QCOMPARE(next.rows, after.rows);
    QCOMPARE(leftInTemp(), QStringList());
}

// The SQLite connection of the store.
sqlite3 *sqliteHandle(const Storage &storage)
{
    const QVariant handle =
        QSqlDatabase::database(storage.connectionName(), false).driver()->handle();
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.data());
}

// SQLite tells each statement of the connection that ends: after a COMMIT, or a write outside a
// transaction, the file holds what the transaction wrote, and `written` sees it.
struct EndedWrites
{
    sqlite3 *db = nullptr;
    std::function<void()> written;

    static int onStatement(unsigned type, void *data, void *statement, void *)
    {
        auto *writes = static_cast<EndedWrites *>(data);
        auto *ended = static_cast<sqlite3_stmt *>(statement);
        if (type == SQLITE_TRACE_PROFILE && sqlite3_get_autocommit(writes->db) &&
            (qstrnicmp(sqlite3_sql(ended), "COMMIT", 6) == 0 || !sqlite3_stmt_readonly(ended)))
            writes->written();
        return 0;
    }
};

// A kill between any two transactions of an import, of its last step and of the removal of the
// state it replaced: the store of each moment, opened as at the next start, holds what it held
// before, or the whole practice, and nothing else.
void TestStorageJobs::everyStepLeavesAWholeStore_data()
{
    importKinds();
}

void TestStorageJobs::everyStepLeavesAWholeStore()
{
    QFETCH(bool, later);
    const QString folder = QFileInfo(freshPath(QStringLiteral("x"))).absolutePath();
    QString mainFile;
    QString document;
    QString uuid;
    // Written in several batches of slices, and the stored state removed in more than one
    // slice.
    makeImport(folder, later, 700, 703, 600, 600, mainFile, document, uuid);
    if (QTest::currentTestFailed())
        return;
    const QString first = freshPath(QStringLiteral("before.dat"));
    QVERIFY(QFile::copy(mainFile, first));

    // The store as each transaction of the program left it: a kill finds one of these.
    QStringList moments{first};
    QByteArray last = fileBytes(mainFile);
    const auto keep = [&] {
        const QByteArray now = fileBytes(mainFile);
        if (now == last)
            return;
        last = now;
        const QString moment = freshPath(QStringLiteral("moment.dat"));
        QFile file(moment);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(now) == now.size());
        moments.append(moment);
    };
    {
        Storage storage;
        QVERIFY(storage.createConnection(mainFile, QStringLiteral("main")));
        QTRY_VERIFY(storage.integrityCheckAnswered());
        sqlite3 *db = sqliteHandle(storage);
        QVERIFY(db);
        EndedWrites writes{db, keep};
        sqlite3_trace_v2(db, SQLITE_TRACE_PROFILE, &EndedWrites::onStatement, &writes);
        const auto unhook = qScopeGuard([&] { sqlite3_trace_v2(db, 0, nullptr, nullptr); });
        QVERIFY(storage.importFile(QUrl::fromLocalFile(document)));
        while (storage.jobInProgress())
            storage._jobTimer();
        // The removal of what the import replaced, from the event loop.
        QTRY_COMPARE_WITH_TIMEOUT(Sql(mainFile).value(rowsOfNoPractice).toInt(), 0, 60000);
    }
    // Each slice of the traces, the last step, and for a later state the slices of the removal.
    QVERIFY2(moments.size() >= (later ? 6 : 4), qPrintable(QString::number(moments.size())));

    StoreState before;
    StoreState after;
    QVERIFY(openedStore(first, before));
    QVERIFY(openedStore(moments.last(), after));
    const auto imported = std::find_if(after.practices.cbegin(), after.practices.cend(),
                                       [&](const QVariantMap &p) { return p.value("uuid") == uuid; });
    QVERIFY(imported != after.practices.cend());
    QCOMPARE(imported->value("traces").toList().size(), later ? 1300 : 603);
    for (const QString &moment : qAsConst(moments)) {
        StoreState state;
        QVERIFY2(openedStore(moment, state), qPrintable(moment));
        QVERIFY2(state.practices == before.practices || state.practices == after.practices,
                 qPrintable(moment));
        QCOMPARE(state.rows, state.practices == before.practices ? before.rows : after.rows);
    }
}

// SQLite tells each transaction of the connection that commits: the rows it changed, in order.
struct CommittedRows
{
    sqlite3 *db = nullptr;
    qint64 counted = 0;
    QList<qint64> rows;

    static int onCommit(void *data)
    {
        auto *committed = static_cast<CommittedRows *>(data);
        const qint64 total = sqlite3_total_changes64(committed->db);
        committed->rows.append(total - committed->counted);
        committed->counted = total;
        return 0;
    }
};

// The largest practice that the import takes, 10,000 aimings, as a new practice and as the later
// state of a stored practice of as many aimings but four: the last step changes a few rows,
// whatever the practice holds, and no transaction of the import, nor of the removal of the state
// it replaced, changes the rows of the whole practice at once; a tenth of them at most.
void TestStorageJobs::lastStepOfTheLargestPracticeIsBounded_data()
{
    importKinds();
}

void TestStorageJobs::lastStepOfTheLargestPracticeIsBounded()
{
    QFETCH(bool, later);
    const QString folder = QFileInfo(freshPath(QStringLiteral("x"))).absolutePath();
    QString mainFile;
    QString document;
    QString uuid;
    // 10,000 aimings and as many shots: 9,996 and 9,999 of them stored, or none.
    if (later)
        makeImport(folder, true, Session::maxTraces - 4, Session::maxShots - 1, 4, 1, mainFile,
                   document, uuid);
    else
        makeImport(folder, false, 0, 0, Session::maxTraces - 3, Session::maxShots - 6, mainFile,
                   document, uuid);
    if (QTest::currentTestFailed())
        return;
    // Its aimings and their shots.
    const qint64 practiceRows = 2 * Session::maxTraces;

    Storage storage;
    QVERIFY(storage.createConnection(mainFile, QStringLiteral("main")));
    QTRY_VERIFY(storage.integrityCheckAnswered());
    QCOMPARE(storage.sessionList()->get(uuid) != nullptr, later);
    CommittedRows committed;
    committed.db = sqliteHandle(storage);
    QVERIFY(committed.db);
    committed.counted = sqlite3_total_changes64(committed.db);
    sqlite3_commit_hook(committed.db, &CommittedRows::onCommit, &committed);
    const auto unhook = qScopeGuard([&] { sqlite3_commit_hook(committed.db, nullptr, nullptr); });

    const auto stored = [&] {
        auto *session = qobject_cast<Session *>(storage.sessionList()->get(uuid));
        return session && session->summaryShotCount() == Session::maxShots;
    };
    QVERIFY(storage.importFile(QUrl::fromLocalFile(document)));
    qint64 lastStepRows = -1;
    while (storage.jobInProgress()) {
        const qint64 before = sqlite3_total_changes64(committed.db);
        const bool storedBefore = stored();
        storage._jobTimer();
        if (!storedBefore && stored())
            lastStepRows = sqlite3_total_changes64(committed.db) - before;
    }
    QVERIFY(stored());
    // The staged row becomes the practice, and the new shooter is stored, or the stored state's
    // row gives up its uuid.
    QCOMPARE(lastStepRows, 2);
    QTRY_COMPARE_WITH_TIMEOUT(Sql(mainFile).value(rowsOfNoPractice).toInt(), 0, 60000);
    QVERIFY(!committed.rows.isEmpty());
    for (const qint64 rows : qAsConst(committed.rows))
        QVERIFY2(rows <= practiceRows / 10, qPrintable(QString::number(rows)));
    QCOMPARE(Sql(mainFile).value(QStringLiteral("SELECT COUNT(*) FROM traces;")),
             QVariant(Session::maxTraces + (later ? 0 : 2)));
}

// The window's thread runs the import, and every flush to the disk holds it: a large practice
// comes in with a transaction, whose commit flushes four times (SQLite's journal, the folder that
// holds it, the journal again and the file), no more often than once per hundred aimings, as
// when each slice of the import was a transaction of its own, and for its last step. Each wait
// is a step of its own, which writes no aiming: the user's key, a close request or a frame that
// came meanwhile is answered before the program waits for the disk.
void TestStorageJobs::largeImportWaitsForTheDiskSeldom()
{
    const int aimings = 1000;
    const QString mainFile = freshPath(QStringLiteral("main.dat"));
    Storage storage;
    QVERIFY(storage.createConnection(mainFile, QStringLiteral("main")));
    QVERIFY(storedPractice(storage, QStringLiteral("Anna"), start - 86400000));
    QTRY_VERIFY(storage.integrityCheckAnswered());
    QString uuid;
    const QString document =
        documentOfAimings(QFileInfo(freshPath(QStringLiteral("x"))).absolutePath(), aimings, &uuid);
    QVERIFY(!document.isEmpty());
    sqlite3 *db = sqliteHandle(storage);
    QVERIFY(db);

    const qint64 before = threadWaits().flushes;
    QVERIFY(storage.importFile(QUrl::fromLocalFile(document)));
    int waits = 0;
    while (storage.jobInProgress()) {
        const qint64 flushes = threadWaits().flushes;
        const qint64 changes = sqlite3_total_changes64(db);
        storage._jobTimer();
        if (threadWaits().flushes == flushes)
            continue;
        ++waits;
        // A commit, or the last step: the staged row becomes the practice, its shooter is new.
        QVERIFY2(sqlite3_total_changes64(db) - changes <= 2,
                 qPrintable(QString::number(sqlite3_total_changes64(db) - changes)));
    }
    const qint64 flushes = threadWaits().flushes - before;
    qInfo("%lld flushes to the disk in %d steps for %d aimings", flushes, waits, aimings);
    QVERIFY2(flushes <= 4 * (aimings / 100 + 1), qPrintable(QString::number(flushes)));
    auto *imported = qobject_cast<Session *>(storage.sessionList()->get(uuid));
    QVERIFY(imported);
    QCOMPARE(imported->summaryShotCount(), aimings);
    QCOMPARE(Sql(mainFile).value(QStringLiteral("SELECT COUNT(*) FROM traces WHERE session_id=?;"),
                                 {QVariant(imported->storageId)}),
             QVariant(aimings));
    QCOMPARE(Sql(mainFile).value(rowsOfNoPractice), QVariant(0));
}

// The progress of an import moves as the aimings of a large practice are written, not only once
// the practice is in: a practice of a few hundred aimings takes seconds.
void TestStorageJobs::progressMovesWithTheAimings()
{
    const QString mainFile = freshPath(QStringLiteral("main.dat"));
    Storage storage;
    QVERIFY(storage.createConnection(mainFile, QStringLiteral("main")));
    const QString document =
        documentOfAimings(QFileInfo(freshPath(QStringLiteral("x"))).absolutePath(), 300);
    QVERIFY(!document.isEmpty());
    QList<double> moves;
    connect(&storage, &Storage::jobProgressChanged, this, [&](double progress) {
        if (storage.jobDone() == 0)
            moves.append(progress);
    });
    QVERIFY(storage.importFile(QUrl::fromLocalFile(document)));
    double whenIn = -1;
    while (storage.jobInProgress()) {
        storage._jobTimer();
        if (whenIn < 0 && storage.jobDone() == 1)
            whenIn = storage.jobProgress();
    }
    QCOMPARE(storage.sessionList()->count(), 1);
    // Once listed, the document counts two units: its practice and itself.
    QCOMPARE(whenIn, 0.5);
    QVERIFY2(moves.size() >= 5, qPrintable(QString::number(moves.size())));
    for (int i = 1; i < moves.size(); ++i)
        QVERIFY2(moves.at(i) > moves.at(i - 1) && moves.at(i) <= whenIn,
                 qPrintable(QStringLiteral("%1 after %2").arg(moves.at(i)).arg(moves.at(i - 1))));
}

// A practice saved while an import writes the aimings of another into the store: the save is on
// the disk when it returns (flushed, and read by another program), whatever of the import is
// not yet, and the import goes on and brings its practice in whole.
void TestStorageJobs::practiceSavedDuringAnImportIsOnTheDisk_data()
{
    // Another program reads the store as the practice is saved: the import's open writes cannot
    // be committed before the save, and go; the save is refused for the lock, and written again
    // by the store once the reader is done.
    QTest::addColumn<bool>("read");
    QTest::newRow("the store free") << false;
    QTest::newRow("while another program reads the store") << true;
}

void TestStorageJobs::practiceSavedDuringAnImportIsOnTheDisk()
{
    QFETCH(bool, read);
    const QString mainFile = freshPath(QStringLiteral("main.dat"));
    Storage storage;
    QVERIFY(storage.createConnection(mainFile, QStringLiteral("main")));
    QVERIFY(storedPractice(storage, QStringLiteral("Anna"), start - 86400000));
    QTRY_VERIFY(storage.integrityCheckAnswered());
    QString uuid;
    const QString document =
        documentOfAimings(QFileInfo(freshPath(QStringLiteral("x"))).absolutePath(), 300, &uuid);
    QVERIFY(!document.isEmpty());
    QVERIFY(storage.importFile(QUrl::fromLocalFile(document)));
    // Aimings of the import are written.
    while (storage.jobInProgress() && storage.jobProgress() == 0.0)
        storage._jobTimer();
    QVERIFY(storage.jobInProgress());

    Session *practice = newSession(storage, QStringLiteral("Anna"), start + 86400000);
    addTrace(practice, start + 86400000, 300, {100, 250});
    if (read) {
        Sql reader(mainFile);
        QVERIFY(reader.exec(QStringLiteral("BEGIN;")));
        QVERIFY(reader.value(QStringLiteral("SELECT COUNT(*) FROM sessions;")).isValid());
        QVERIFY(!practice->write());
        QVERIFY(storage.unsavedForALock());
        QVERIFY(reader.exec(QStringLiteral("ROLLBACK;")));
        // The import takes its practice up again, from its first aiming.
        QTRY_VERIFY(storage.unsavedSessions().isEmpty());
    } else {
        const qint64 flushes = threadWaits().flushes;
        QVERIFY2(practice->write(), qPrintable(storage.writeFailure()));
        QVERIFY(threadWaits().flushes > flushes);
    }
    QCOMPARE(Sql(mainFile).value(QStringLiteral("SELECT COUNT(*) FROM shots WHERE trace_id IN "
                                                "(SELECT trace_id FROM traces WHERE session_id=?);"),
                                 {QVariant(practice->storageId)}),
             QVariant(2));

    while (storage.jobInProgress())
        storage._jobTimer();
    auto *imported = qobject_cast<Session *>(storage.sessionList()->get(uuid));
    QVERIFY(imported);
    QCOMPARE(imported->summaryShotCount(), 300);
    QCOMPARE(Sql(mainFile).value(QStringLiteral("SELECT COUNT(*) FROM traces WHERE session_id=?;"),
                                 {QVariant(imported->storageId)}),
             QVariant(300));
    QTRY_COMPARE(Sql(mainFile).value(rowsOfNoPractice), QVariant(0));
}

// What imports left goes a slice at a time from the event loop, each slice a transaction of a
// few milliseconds whatever the traces hold: at most 512 traces, and no more than 4 MB of their
// samples, but for a single trace. Left under a row of the import's own, or, as earlier versions
// left them, under no row.
void TestStorageJobs::leftoversGoInBoundedSlices_data()
{
    QTest::addColumn<int>("traces");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<bool>("underARow");
    QTest::newRow("many small traces") << 3000 << 16 << true;
    QTest::newRow("many small traces of an earlier version") << 3000 << 16 << false;
    QTest::newRow("large traces") << 60 << 200000 << true;
}

void TestStorageJobs::leftoversGoInBoundedSlices()
{
    QFETCH(int, traces);
    QFETCH(int, bytes);
    QFETCH(bool, underARow);
    const QString mainFile = freshPath(QStringLiteral("main.dat"));
    {
        Storage storage;
        QVERIFY(storage.createConnection(mainFile, QStringLiteral("main")));
        QVERIFY(storedPractice(storage, QStringLiteral("Anna"), start - 86400000));
    }
    const QVariantList rowsBefore = rowCounts(mainFile);
    {
        Sql sql(mainFile);
        QString owner = QStringLiteral("-1");
        if (underARow) {
            QVERIFY(sql.exec(QStringLiteral(
                "INSERT INTO sessions (uuid, person_id, target_uuid, distanceUnits, distance, "
                "caliberUnits, caliber, timer, shot_count, sample_rate, position, comments, "
                "properties, result) SELECT '[00000000-0000-4000-8000-000000000000]', person_id, "
                "target_uuid, distanceUnits, distance, caliberUnits, caliber, timer, 0, "
                "sample_rate, position, comments, properties, result FROM sessions;")));
            owner = QStringLiteral("(SELECT MAX(session_id) FROM sessions)");
        }
        QVERIFY(sql.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 "
                                        "FROM n WHERE i<%1) INSERT INTO traces (session_id, timer, "
                                        "timer_enter, data, properties) SELECT %2, i, -1, "
                                        "zeroblob(%3), x'00' FROM n;")
                             .arg(traces)
                             .arg(owner)
                             .arg(bytes)));
    }
    QVERIFY(Sql(mainFile).value(rowsOfNoPractice).toInt() >= traces);

    // The next start removes them.
    Storage storage;
    QVERIFY(storage.createConnection(mainFile, QStringLiteral("again")));
    CommittedRows committed;
    committed.db = sqliteHandle(storage);
    QVERIFY(committed.db);
    committed.counted = sqlite3_total_changes64(committed.db);
    sqlite3_commit_hook(committed.db, &CommittedRows::onCommit, &committed);
    const auto unhook = qScopeGuard([&] { sqlite3_commit_hook(committed.db, nullptr, nullptr); });
    QTRY_COMPARE_WITH_TIMEOUT(Sql(mainFile).value(rowsOfNoPractice).toInt(), 0, 60000);
    QCOMPARE(rowCounts(mainFile), rowsBefore);
    // Each slice a trace a row; the import's row goes with the last.
    const qint64 most = std::max<qint64>(1, std::min<qint64>(512, (4 << 20) / bytes)) + 1;
    QVERIFY(committed.rows.size() >= 3);
    for (const qint64 rows : qAsConst(committed.rows))
        QVERIFY2(rows <= most, qPrintable(QStringLiteral("%1 rows at once").arg(rows)));
}

// SQLite tells each statement of a connection as it begins, each row it gives and each statement
// as it ends, in the order in which they run on the window's thread. A pass through the rows of a
// practice: a statement that selects them by the practice's number and goes through at least as
// many rows as it has aimings; it lists the aimings when it gives a row for each, else it measures
// or counts them. A read of an aiming: a statement that reads a trace's row by its number.
struct StepWork
{
    int aimings = 0;
    // In the step under way: the passes, the aimings read after a pass and in all, and the
    // statements that wrote after a pass.
    int listings = 0;
    int measures = 0;
    int readAfterAPass = 0;
    int read = 0;
    int writtenAfterAPass = 0;
    QHash<sqlite3_stmt *, int> rows;

    static int onStatement(unsigned type, void *data, void *statement, void *)
    {
        auto *work = static_cast<StepWork *>(data);
        auto *ran = static_cast<sqlite3_stmt *>(statement);
        const QByteArray sql(sqlite3_sql(ran));
        if (type == SQLITE_TRACE_STMT && sql.contains("FROM traces WHERE trace_id=?")) {
            ++work->read;
            if (work->listings + work->measures > 0)
                ++work->readAfterAPass;
        } else if (type == SQLITE_TRACE_STMT && work->listings + work->measures > 0 &&
                   (sql.startsWith("INSERT") || sql.startsWith("UPDATE") ||
                    sql.startsWith("DELETE"))) {
            ++work->writtenAfterAPass;
        } else if (type == SQLITE_TRACE_ROW) {
            ++work->rows[ran];
        } else if (type == SQLITE_TRACE_PROFILE) {
            const int given = work->rows.take(ran);
            if (sql.contains("session_id=?") &&
                sqlite3_stmt_status(ran, SQLITE_STMTSTATUS_VM_STEP, 1) >= work->aimings)
                ++(given >= work->aimings ? work->listings : work->measures);
        }
        return 0;
    }
    void watch(sqlite3 *db)
    {
        sqlite3_trace_v2(db, SQLITE_TRACE_STMT | SQLITE_TRACE_ROW | SQLITE_TRACE_PROFILE,
                         &StepWork::onStatement, this);
    }
    void nextStep()
    {
        listings = 0;
        measures = 0;
        readAfterAPass = 0;
        read = 0;
        writtenAfterAPass = 0;
    }
};

// The largest practices go through their rows several times: their check measures the blobs and
// lists the order of the aimings, and the copy and the comparison with a stored state count and
// list them again. Such passes cost about as much as a step's slice of aimings: the check's
// measuring and its listing are steps of their own, a step that makes a pass reads no aiming after
// it, nor writes, and no step reads more than a small part of the aimings. A new practice and
// the later state of a stored one, of 5,000 aimings.
void TestStorageJobs::passThroughALargePracticeEndsItsStep_data()
{
    importKinds();
}

void TestStorageJobs::passThroughALargePracticeEndsItsStep()
{
    QFETCH(bool, later);
    const int aimings = 5000;
    const QString folder = QFileInfo(freshPath(QStringLiteral("x"))).absolutePath();
    QString mainFile;
    QString document;
    QString uuid;
    if (later)
        makeImport(folder, true, aimings - 4, aimings - 1, 4, 1, mainFile, document, uuid);
    else
        makeImport(folder, false, 0, 0, aimings - 3, aimings - 6, mainFile, document, uuid);
    if (QTest::currentTestFailed())
        return;
    Storage storage;
    QVERIFY(storage.createConnection(mainFile, QStringLiteral("main")));
    QTRY_VERIFY(storage.integrityCheckAnswered());
    StepWork work;
    work.aimings = aimings;
    sqlite3 *db = sqliteHandle(storage);
    QVERIFY(db);
    work.watch(db);
    sqlite3 *documentDb = nullptr;
    const auto unhook = qScopeGuard([&] {
        sqlite3_trace_v2(db, 0, nullptr, nullptr);
        if (documentDb && storage.jobStorage())
            sqlite3_trace_v2(documentDb, 0, nullptr, nullptr);
    });
    QVERIFY(storage.importFile(QUrl::fromLocalFile(document)));
    int steps = 0;
    int passes = 0;
    int mostRead = 0;
    while (storage.jobInProgress()) {
        if (!documentDb && storage.jobStorage() &&
            storage.jobStorage()->state() == Storage::opened) {
            documentDb = sqliteHandle(*storage.jobStorage());
            QVERIFY(documentDb);
            work.watch(documentDb);
        }
        work.nextStep();
        const bool checking = storage.jobStage() == Storage::JobImportOpenSecondaryStorage;
        storage._jobTimer();
        ++steps;
        passes += work.listings + work.measures;
        mostRead = std::max(mostRead, work.read);
        QVERIFY2(!checking || work.listings == 0 || work.measures == 0,
                 qPrintable(QStringLiteral("step %1 of the check measured and listed").arg(steps)));
        QVERIFY2(work.readAfterAPass == 0,
                 qPrintable(QStringLiteral("step %1 read %2 aimings after a pass through all")
                                .arg(steps)
                                .arg(work.readAfterAPass)));
        QVERIFY2(work.writtenAfterAPass == 0,
                 qPrintable(QStringLiteral("step %1 wrote %2 times after a pass through all")
                                .arg(steps)
                                .arg(work.writtenAfterAPass)));
    }
    QVERIFY(documentDb);
    // The check's, and the copy's or the comparison's.
    QVERIFY2(passes >= 4, qPrintable(QString::number(passes)));
    QVERIFY2(mostRead <= aimings / 10, qPrintable(QString::number(mostRead)));
    auto *imported = qobject_cast<Session *>(storage.sessionList()->get(uuid));
    QVERIFY(imported);
    QCOMPARE(imported->summaryShotCount(), aimings);
}

// What takes the name of the folder of the user's copies in the temporary folder before the
// program comes: nothing, or what any user may put there.
void TestStorageJobs::killedImportsCopyFolder_data()
{
    QTest::addColumn<QString>("taken");
    QTest::newRow("name free") << QString();
    QTest::newRow("another user's file") << QStringLiteral("file");
    QTest::newRow("link to a folder of the user's elsewhere") << QStringLiteral("link to own");
    QTest::newRow("link to another user's folder") << QStringLiteral("link to other");
    QTest::newRow("another user's folder") << QStringLiteral("other");
    QTest::newRow("the user's folder open to others") << QStringLiteral("open");
}

// The program killed while it imports: once traces of the document are staged, with its copy in
// a folder of the user's alone, nothing of the import goes on; the next start removes both, and
// touches nothing that is not the program's, though it is named as the program's copies are.
void TestStorageJobs::killedImportsCopyFolder()
{
    QFETCH(QString, taken);
    const QString temp = QFileInfo(freshPath(QStringLiteral("tmp"))).absoluteFilePath();
    const QString elsewhere = QFileInfo(freshPath(QStringLiteral("elsewhere"))).absoluteFilePath();
    QVERIFY(QDir().mkpath(temp) && QDir().mkpath(elsewhere));
    const QString name = QStringLiteral("velko-tarno-import-%1").arg(::getuid());
    const QString named = QDir(temp).filePath(name);
    // Named as the copy of a program that is gone: no process id is above the kernel's limit.
    const QString bait = QStringLiteral("4194305-sessions.velko-tarno-AbCdEf");
    const passwd *nobody = ::getpwnam("nobody");
    const bool othersToo = taken == QLatin1String("file") || taken.endsWith(QLatin1String("other"));
    if (othersToo && (::geteuid() != 0 || !nobody))
        QSKIP("making files of another user needs root and a user \"nobody\"");
    const auto ofTheOther = [&](const QString &path) {
        return ::lchown(QFile::encodeName(path).constData(), nobody->pw_uid, nobody->pw_gid) == 0;
    };
    if (taken == QLatin1String("file")) {
        QVERIFY(writeFile(named, "not a folder"));
        QVERIFY(ofTheOther(named));
    } else if (taken.startsWith(QLatin1String("link"))) {
        const bool other = taken.endsWith(QLatin1String("other"));
        QCOMPARE(::chmod(QFile::encodeName(elsewhere).constData(), other ? 0777 : 0700), 0);
        QVERIFY(writeFile(QDir(elsewhere).filePath(bait), "not a copy"));
        QVERIFY(!other || (ofTheOther(elsewhere) && ofTheOther(QDir(elsewhere).filePath(bait))));
        QVERIFY(QFile::link(elsewhere, named));
    } else if (!taken.isEmpty()) {
        QCOMPARE(::mkdir(QFile::encodeName(named).constData(), 0700), 0);
        QVERIFY(writeFile(QDir(named).filePath(bait), "not a copy"));
        if (taken == QLatin1String("other"))
            QVERIFY(ofTheOther(named) && ofTheOther(QDir(named).filePath(bait)));
        else
            QCOMPARE(::chmod(QFile::encodeName(named).constData(), 0777), 0);
    }
    const QStringList tempBefore = entriesIn(temp);
    const QStringList elsewhereBefore = entriesIn(elsewhere);
    TemporaryFolderAt temporaryFolder(temp);

    const QString mainFile = freshPath(QStringLiteral("main.dat"));
    {
        Storage storage;
        QVERIFY(storage.createConnection(mainFile, QStringLiteral("main")));
        QVERIFY(storedPractice(storage, QStringLiteral("Anna"), start - 86400000));
    }
    const QVariantList rowsBefore = rowCounts(mainFile);
    const QString document =
        practiceDocument(QFileInfo(freshPath(QStringLiteral("x"))).absolutePath(), QString(), 2);
    QVERIFY(!document.isEmpty());
    QVERIFY(addRows(document, 400, 400));

    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--import-until"), QStringLiteral("staged"), mainFile, document});
    QVERIFY(program.waitForStarted());
    QByteArray said;
    QTRY_VERIFY_WITH_TIMEOUT((said += program.readAllStandardOutput()).contains("reached") ||
                                 program.state() != QProcess::Running,
                             120000);
    QCOMPARE(program.state(), QProcess::Running);
    const qint64 pid = program.processId();
    ::kill(pid_t(pid), SIGKILL);
    QVERIFY(program.waitForFinished());
    QVERIFY(Sql(mainFile).value(stagedTraces).toInt() > 0);

    // The copy, named after its program, in a folder of the temporary folder that nobody else
    // can enter: the folder of the user's name when that is free, else one of its program's.
    QStringList copies;
    for (QDirIterator it(temp, QDir::Files | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString path = it.next();
        if (path != named && !path.endsWith(bait))
            copies.append(path);
    }
    QCOMPARE(copies.size(), 1);
    const QFileInfo copy(copies.first());
    QVERIFY2(copy.fileName().startsWith(QString::number(pid) + QLatin1Char('-')),
             qPrintable(copy.fileName()));
    const QString folder = copy.absolutePath();
    QCOMPARE(QFileInfo(folder).absolutePath(), temp);
    if (taken.isEmpty())
        QCOMPARE(folder, named);
    else
        QVERIFY2(QFileInfo(folder).fileName().startsWith(name + QStringLiteral("-%1-").arg(pid)),
                 qPrintable(folder));
    QVERIFY(isPrivateFolder(folder));
    QCOMPARE(entriesIn(elsewhere), elsewhereBefore);

    // The next start.
    Storage storage;
    QVERIFY(storage.createConnection(mainFile, QStringLiteral("again")));
    const QStringList tempAfter =
        taken.isEmpty()
            ? QStringList{QStringLiteral("%1 folder of %2, 700").arg(name).arg(::getuid())}
            : tempBefore;
    QCOMPARE(entriesIn(temp), tempAfter);
    QCOMPARE(entriesIn(elsewhere), elsewhereBefore);
    QTRY_COMPARE(Sql(mainFile).value(rowsOfNoPractice).toInt(), 0);
    QCOMPARE(rowCounts(mainFile), rowsBefore);
    const QList<Storage::DocumentReport> reports = storage.importDocumentsNow({document});
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports.first().added, 1);
    QCOMPARE(entriesIn(temp), tempAfter);
    QCOMPARE(entriesIn(elsewhere), elsewhereBefore);
}

// What a start removes of the copies that imports left in the temporary folder: a copy in the
// folder of the user's copies, or in a folder that a program made for its own, when that program
// is gone; nothing of a program that still runs (another window of the program importing
// meanwhile), and nothing in a folder that the user's group may enter, whose files anybody of the
// group may have put there under such a name.
void TestStorageJobs::leftCopiesGoOnceTheirProgramIsGone_data()
{
    QTest::addColumn<bool>("programsOwn");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("removed");
    QTest::newRow("copy of a program that is gone") << false << 0700 << false << true;
    QTest::newRow("copy of a program that runs") << false << 0700 << true << false;
    QTest::newRow("copy in the folder open to the group") << false << 0770 << false << false;
    QTest::newRow("folder of a program that is gone") << true << 0700 << false << true;
    QTest::newRow("folder of a program that runs") << true << 0700 << true << false;
    QTest::newRow("folder of a program that is gone, open to the group")
        << true << 0750 << false << false;
}

void TestStorageJobs::leftCopiesGoOnceTheirProgramIsGone()
{
    QFETCH(bool, programsOwn);
    QFETCH(int, mode);
    QFETCH(bool, running);
    QFETCH(bool, removed);
    const QString temp = QFileInfo(freshPath(QStringLiteral("tmp"))).absoluteFilePath();
    QVERIFY(QDir().mkpath(temp));
    // A program that runs until its input ends; no process id is above the kernel's limit.
    QProcess other;
    const auto end = qScopeGuard([&other] {
        other.closeWriteChannel();
        other.waitForFinished();
    });
    qint64 pid = 4194305;
    if (running) {
        other.start(QStringLiteral("cat"), QStringList());
        QVERIFY(other.waitForStarted());
        pid = other.processId();
    }
    const QString named = QStringLiteral("velko-tarno-import-%1").arg(::getuid());
    const QString folder =
        QDir(temp).filePath(programsOwn ? named + QStringLiteral("-%1-AbCdEf").arg(pid) : named);
    QCOMPARE(::mkdir(QFile::encodeName(folder).constData(), 0700), 0);
    QCOMPARE(::chmod(QFile::encodeName(folder).constData(), mode_t(mode)), 0);
    QVERIFY(
        writeFile(QDir(folder).filePath(QStringLiteral("%1-sessions.velko-tarno-XyZ123").arg(pid)),
                  "the copy"));
    const QStringList before = entriesIn(temp);

    TemporaryFolderAt temporaryFolder(temp);
    Storage storage;
    QVERIFY(
        storage.createConnection(freshPath(QStringLiteral("main.dat")), QStringLiteral("main")));
    QStringList after = before;
    if (removed) {
        after = programsOwn ? QStringList()
                            : QStringList{QStringLiteral("%1 folder of %2, %3")
                                              .arg(named)
                                              .arg(::getuid())
                                              .arg(mode, 0, 8)};
    }
    QCOMPARE(entriesIn(temp), after);
}

// Traces that an import left take the room of a practice: a write that finds the disk full
// (here: the store at its page limit) removes them and goes through. Those of a session that the
// import had not finished, and those that imports of earlier versions staged under no session.
void TestStorageJobs::fullDiskFindsRoomWithoutLeftovers_data()
{
    QTest::addColumn<bool>("earlierVersion");
    QTest::newRow("a session row of the import's own") << false;
    QTest::newRow("staged by an earlier version") << true;
}

void TestStorageJobs::fullDiskFindsRoomWithoutLeftovers()
{
    QFETCH(bool, earlierVersion);
    const QString mainFile = freshPath(QStringLiteral("main.dat"));
    Storage storage;
    QVERIFY(storage.createConnection(mainFile, QStringLiteral("main")));
    QVERIFY(storedPractice(storage, QStringLiteral("Anna"), start - 86400000));
    QTRY_VERIFY(storage.integrityCheckAnswered());
    const QVariantList rowsBefore = rowCounts(mainFile);
    {
        // What a crash left: 40 traces of 8 KB, shots with them.
        Sql sql(mainFile);
        qint64 sessionId = -1;
        if (!earlierVersion) {
            QVERIFY(sql.exec(QStringLiteral(
                "INSERT INTO sessions (uuid, person_id, target_uuid, distance, caliber, timer, "
                "shot_count, sample_rate, position, properties, result) VALUES "
                "('[5c1f2a7e-0b9d-4e83-a6f4-2d7c8e9b1a30]', 0, ?, 10.0, 4.5, ?, 0, 100, 3, x'00', "
                "0);"),
                {targetUuid, start}));
            sessionId = sql.value(QStringLiteral("SELECT MAX(session_id) FROM sessions;"))
                            .toLongLong();
        }
        for (int i = 0; i < 40; ++i) {
            QVERIFY(sql.exec(QStringLiteral("INSERT INTO traces (session_id, timer, timer_enter, "
                                            "data, properties) VALUES (?, ?, -1, "
                                            "randomblob(8192), x'00');"),
                             {sessionId, start + i}));
            QVERIFY(sql.exec(QStringLiteral("INSERT INTO shots (trace_id, timer, trace_offset, "
                                            "phase, serie_index, missed, properties) VALUES "
                                            "(last_insert_rowid(), 5, 0, 1.0, 0, 0, x'00');")));
        }
    }
    QSqlDatabase db = QSqlDatabase::database(storage.connectionName(), false);
    QSqlQuery query(db);
    QVERIFY(query.exec(QStringLiteral("PRAGMA page_count;")) && query.next());
    QVERIFY(query.exec(QStringLiteral("PRAGMA max_page_count = %1;").arg(query.value(0).toInt())));

    Session *session = newSession(storage, QStringLiteral("Anna"), start);
    for (int t = 0; t < 10; ++t)
        addTrace(session, start + t * 30000, 600, {100, 400});
    QVERIFY2(session->write(), qPrintable(storage.writeFailure()));
    QCOMPARE(Sql(mainFile).value(rowsOfNoPractice), QVariant(0));
    QCOMPARE(rowCounts(mainFile),
             (QVariantList{rowsBefore.at(0), rowsBefore.at(1).toInt() + 1,
                           rowsBefore.at(2).toInt() + 10, rowsBefore.at(3).toInt() + 20}));
}

// An import that fills the disk: a small file system of its own (in a mount namespace of a child
// of this test), or where none can be mounted, the store bound to as many pages. It fails with
// the reason, takes back the traces it staged (on the small file system though the disk has no
// room for doing so at once), and the store then takes a practice that fits.
void TestStorageJobs::importThatFillsTheDisk_data()
{
    QTest::addColumn<bool>("smallFileSystem");
    QTest::newRow("small file system") << true;
    QTest::newRow("store bound to as many pages") << false;
}

void TestStorageJobs::importThatFillsTheDisk()
{
    QFETCH(bool, smallFileSystem);
    constexpr int diskSize = 3 << 20;
    QString disk = QFileInfo(freshPath(QStringLiteral("disk"))).absolutePath();
    if (smallFileSystem) {
        disk = onASmallDisk(diskSize >> 20);
        if (disk.isEmpty())
            return;
    }

    const QString mainFile = QDir(disk).filePath(QStringLiteral("main.dat"));
    Storage storage;
    QVERIFY(storage.createConnection(mainFile, QStringLiteral("main")));
    QVERIFY(storedPractice(storage, QStringLiteral("Anna"), start - 86400000));
    const QVariantList rowsBefore = rowCounts(mainFile);
    if (!smallFileSystem) {
        QSqlQuery query(QSqlDatabase::database(storage.connectionName(), false));
        QVERIFY(query.exec(QStringLiteral("PRAGMA page_size;")) && query.next());
        const int pages = diskSize / query.value(0).toInt();
        QVERIFY(query.exec(QStringLiteral("PRAGMA max_page_count = %1;").arg(pages)) &&
                query.next());
        QCOMPARE(query.value(0).toInt(), pages);
    }
    // A practice larger than the disk.
    const QString document = copyOfLargePractice(QStringLiteral("large.velko-tarno"));
    QVERIFY(!document.isEmpty());
    QVERIFY(QFileInfo(document).size() > diskSize);

    const QList<Storage::DocumentReport> reports = storage.importDocumentsNow({document});
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports.first().failure,
             QStringLiteral("%1 could not be stored in the training database: the disk is full."));
    // What it wrote goes from the event loop, though the disk has no room for all of it at once.
    QTRY_COMPARE(rowCounts(mainFile), rowsBefore);
    QCOMPARE(Sql(mainFile).value(rowsOfNoPractice), QVariant(0));

    // A practice of 40 aimings fits in what the import had taken.
    Session *practice = newSession(storage, QStringLiteral("Anna"), start);
    for (int t = 0; t < 40; ++t)
        addTrace(practice, start + t * 30000, 300, {100, 250});
    QVERIFY2(practice->write(), qPrintable(storage.writeFailure()));
    storage.closeConnection();
    Storage reopened;
    QVERIFY(reopened.createConnection(mainFile, QStringLiteral("reopened")));
    QCOMPARE(Sql(mainFile).value(rowsOfNoPractice), QVariant(0));
    QCOMPARE(rowCounts(mainFile),
             (QVariantList{rowsBefore.at(0), rowsBefore.at(1).toInt() + 1,
                           rowsBefore.at(2).toInt() + 40, rowsBefore.at(3).toInt() + 80}));
}

// A document of many sessions is listed a slice a tick, each slice within the listing's bound,
// not all in the tick that opens it; the progress counts them as they come.
void TestStorageJobs::documentOfManySessionsIsListedInSlices()
{
    const int count = 3 * Storage::sessionsPerListingSlice + 7;
    const QString document = freshPath(QStringLiteral("many.velko-tarno"));
    {
        Storage source;
        QVERIFY(source.createConnection(document, QStringLiteral("many")));
        QVERIFY(source.addShooter(QStringLiteral("Anna")));
    }
    {
        Sql sql(document);
        QVERIFY(sql.exec(QStringLiteral("BEGIN;")));
        for (int i = 0; i < count; ++i) {
            QVERIFY(sql.exec(
                QStringLiteral("INSERT INTO sessions (uuid, person_id, target_uuid, "
                               "distanceUnits, distance, caliberUnits, caliber, timer, shot_count, "
                               "sample_rate, position, comments, properties, result) VALUES (?, "
                               "(SELECT person_id FROM persons LIMIT 1), ?, 1, 10.0, 6, 4.5, ?, "
                               "0, 100, 3, '', x'00', 0);"),
                {QStringLiteral("{%1-0000-4000-8000-000000000000}").arg(i, 8, 16, QLatin1Char('0')),
                 targetUuid, start + qint64(i) * 1000}));
        }
        QVERIFY(sql.exec(QStringLiteral("COMMIT;")));
    }
    const QString mainFile = freshPath(QStringLiteral("main.dat"));
    Storage storage;
    QVERIFY(storage.createConnection(mainFile, QStringLiteral("main")));
    const QByteArray before = fileBytes(mainFile);
    QVERIFY(storage.importFile(QUrl::fromLocalFile(document)));
    stepTo(storage, Storage::JobImportOpenSecondaryStorage);
    storage._jobTimer();
    QVERIFY(storage.jobStorage());
    QList<int> slices;
    int listed = storage.jobStorage()->sessionList()->count();
    while (storage.jobStorage() && storage.jobStorage()->listingSessions()) {
        storage._jobTimer();
        const int now = storage.jobSessionList()->count();
        slices.append(now - listed);
        listed = now;
    }
    QCOMPARE(listed, count);
    QCOMPARE(storage.jobTotal(), 1 + count);
    QVERIFY2(slices.size() >= 4, qPrintable(QString::number(slices.size())));
    for (const int slice : qAsConst(slices))
        QVERIFY2(slice <= Storage::sessionsPerListingSlice, qPrintable(QString::number(slice)));
    storage.jobCancel();
    QCOMPARE(fileBytes(mainFile), before);
    QCOMPARE(leftInTemp(), QStringList());
}

// A document that holds far more shooters than its practices name: the import lists only those
// that they name, each found by its row, and brings in the practices under the same shooters as
// ever (Anna is in the store already, as "anna").
void TestStorageJobs::documentOfManyShootersListsThoseOfItsPractices()
{
    const QStringList shooters{QStringLiteral("anna"), QStringLiteral("Boris")};

    const QString document = copyOfADocument();
    QVERIFY(!document.isEmpty());
    QStringList uuids;
    {
        Sql sql(document);
        for (const QVariantList &row :
             sql.select(QStringLiteral("SELECT uuid FROM sessions ORDER BY session_id;")))
            uuids.append(row.at(0).toString());
        QCOMPARE(uuids.size(), 2);
        QVERIFY(addPersons(sql, 20000));
    }

    const QString mainFile = freshPath(QStringLiteral("main.dat"));
    Storage storage;
    QVERIFY(storage.createConnection(mainFile, QStringLiteral("main")));
    QVERIFY(storage.addShooter(QStringLiteral("anna")));
    // The most shooters that the document's storage listed at any time.
    int listed = 0;
    connect(&storage, &Storage::jobStorageChanged, this, [&listed](Storage *opened) {
        if (!opened)
            return;
        QQmlObjectListModel<Shooter> *list = opened->shooterList();
        connect(list, &QQmlObjectListModelBase::countChanged, opened,
                [&listed, list] { listed = std::max(listed, list->count()); });
    });
    QSignalSpy errors(&storage, &Storage::error);
    QVERIFY(storage.importFile(QUrl::fromLocalFile(document)));
    QVERIFY(finish(storage));

    QCOMPARE(stringArguments(errors), QStringList());
    QCOMPARE(listed, 2);
    QStringList imported;
    for (const QString &uuid : qAsConst(uuids)) {
        auto *session = qobject_cast<Session *>(storage.sessionList()->get(uuid));
        QVERIFY2(session && session->shooter(), qPrintable(uuid));
        imported.append(session->shooter()->name());
    }
    QCOMPARE(imported, shooters);
    QCOMPARE(namesOf(storage), shooters);
    QCOMPARE(rowCounts(mainFile).at(0), QVariant(2));
    QCOMPARE(leftInTemp(), QStringList());
}

// Each step of an import is a slice: the copy of a large file, the checks of a long practice and
// the writing of its traces each take several ticks.
void TestStorageJobs::importStagesSpanSeveralTicks()
{
    const QString mainFile = freshPath(QStringLiteral("main.dat"));
    Storage storage;
    QVERIFY(storage.createConnection(mainFile, QStringLiteral("main")));

    // 20 MB that are no document: copied a slice a tick, then refused.
    const QString large = freshPath(QStringLiteral("large.velko-tarno"));
    QVERIFY(writeFile(large, QByteArray(20 << 20, 'x')));
    QVERIFY(storage.importFile(QUrl::fromLocalFile(large)));
    stepTo(storage, Storage::JobImportCopyToTemp);
    int copying = 0;
    while (storage.jobStage() == Storage::JobImportCopyToTemp) {
        storage._jobTimer();
        ++copying;
    }
    QVERIFY2(copying >= 3, qPrintable(QString::number(copying)));
    QVERIFY(finish(storage));

    // A practice of 3,000 aimings.
    const QString document =
        practiceDocument(QFileInfo(freshPath(QStringLiteral("x"))).absolutePath(), QString(), 2);
    QVERIFY(!document.isEmpty());
    QVERIFY(addRows(document, 3000, 3000));
    QVERIFY(storage.importFile(QUrl::fromLocalFile(document)));
    stepTo(storage, Storage::JobImportOpenSecondaryStorage);
    while (!storage.jobStorage() || storage.jobStorage()->listingSessions())
        storage._jobTimer();
    int checking = 0;
    while (storage.jobStage() == Storage::JobImportOpenSecondaryStorage) {
        storage._jobTimer();
        ++checking;
    }
    QVERIFY2(checking >= 3, qPrintable(QString::number(checking)));
    QCOMPARE(int(storage.jobStage()), int(Storage::JobImportCopySession));
    int staging = 0;
    int stagedBefore = 0;
    while (storage.jobStage() == Storage::JobImportCopySession) {
        storage._jobTimer();
        const int now = Sql(mainFile).value(stagedTraces).toInt();
        if (now > stagedBefore)
            ++staging;
        stagedBefore = now;
    }
    QVERIFY2(staging >= 3, qPrintable(QString::number(staging)));
    QVERIFY(finish(storage));
    QCOMPARE(storage.sessionList()->count(), 1);
    QCOMPARE(storage.sessionList()->at(0)->summaryShotCount(), 3000 + 6);
}

// The scan of a document for rows of no practice goes a slice a tick too: 20,000 traces that an
// import left in it (which it leaves out) take several ticks, and the document comes in.
void TestStorageJobs::rowsOfNoPracticeAreScannedInSlices()
{
    const QString document = copyOfADocument();
    QVERIFY(!document.isEmpty());
    QVERIFY(Sql(document).exec(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<20000) INSERT INTO "
        "traces (session_id, timer, timer_enter, data, properties) SELECT -1, i, -1, x'00', x'00' "
        "FROM n;")));
    const QString mainFile = freshPath(QStringLiteral("main.dat"));
    Storage storage;
    QVERIFY(storage.createConnection(mainFile, QStringLiteral("main")));
    QVERIFY(storage.importFile(QUrl::fromLocalFile(document)));
    stepTo(storage, Storage::JobImportOpenSecondaryStorage);
    while (!storage.jobStorage() || storage.jobStorage()->listingSessions())
        storage._jobTimer();
    int checking = 0;
    while (storage.jobStage() == Storage::JobImportOpenSecondaryStorage) {
        storage._jobTimer();
        ++checking;
    }
    QVERIFY2(checking >= 4, qPrintable(QString::number(checking)));
    QCOMPARE(int(storage.jobStage()), int(Storage::JobImportCopySession));
    QVERIFY(finish(storage));
    QCOMPARE(storage.sessionList()->count(), 2);
    QCOMPARE(leftInTemp(), QStringList());
}

// A range opens the stored practice while the import of a later state of it runs: the import
// leaves it as it is, says so, and takes back what it wrote of it.
void TestStorageJobs::sessionOpenedMeanwhileIsNotOverwritten()
{
    const QString mainFile = freshPath(QStringLiteral("main.dat"));
    Storage storage;
    QVERIFY(storage.createConnection(mainFile, QStringLiteral("main")));
    Session *stored = practiceState(storage, QString(), QStringLiteral("Anna"), 1);
    QVERIFY(stored);
    stored->unload();
    const QString document = practiceDocument(
        QFileInfo(freshPath(QStringLiteral("x"))).absolutePath(), stored->uuid(), 2);
    QVERIFY(!document.isEmpty());
    QVERIFY(addRows(document, 3000, 3000));
    const QVariantList rowsBefore = rowCounts(mainFile);

    QSignalSpy warnings(&storage, &Storage::warning);
    QVERIFY(storage.importFile(QUrl::fromLocalFile(document)));
    while (storage.jobInProgress() && Sql(mainFile).value(stagedTraces).toInt() == 0)
        storage._jobTimer();
    QVERIFY(storage.jobInProgress());
    // The range opens it.
    QObject range;
    QVERIFY(storage.sessionFetchMore(stored));
    storage.holdSession(&range, stored);
    QVERIFY(finish(storage));

    QCOMPARE(stringArguments(warnings),
             QStringList{QStringLiteral("The session of %1 (%2) in %3 is open in a range and was "
                                        "not completed.")
                             .arg(Storage::sessionDateText(*stored),
                                  Storage::sessionTargetText(*stored), quoted(document))});
    QCOMPARE(stored->shotList()->count(), 4);
    // What it wrote goes from the event loop.
    QTRY_COMPARE(rowCounts(mainFile), rowsBefore);
    QCOMPARE(Sql(mainFile).value(rowsOfNoPractice), QVariant(0));
}

// The stored practice that the import compares with a later state of it goes (the store's list
// let it go) while the read of its rows waits for another program's lock: the import goes on
// without it, and the stored practice's rows stay as they are.
void TestStorageJobs::storedPracticeGoneWhileItsReadWaits()
{
    const QString mainFile = freshPath(QStringLiteral("main.dat"));
    Storage storage;
    QVERIFY(storage.createConnection(mainFile, QStringLiteral("main")));
    QPointer<Session> stored = practiceState(storage, QString(), QStringLiteral("Anna"), 1);
    QVERIFY(stored);
    const QString uuid = stored->uuid();
    stored->unload();
    QVERIFY(stored->requiresFetchMore());
    const QString document =
        practiceDocument(QFileInfo(freshPath(QStringLiteral("x"))).absolutePath(), uuid, 2);
    QVERIFY(!document.isEmpty());
    QTRY_VERIFY(storage.integrityCheckAnswered());
    const QVariantList rowsBefore = rowCounts(mainFile);

    QVERIFY(storage.importFile(QUrl::fromLocalFile(document)));
    stepTo(storage, Storage::JobImportCopySession);
    QCOMPARE(int(storage.jobStage()), int(Storage::JobImportCopySession));
    auto other = std::make_unique<Sql>(mainFile);
    QVERIFY(other->exec(QStringLiteral("BEGIN EXCLUSIVE;")));
    storage.resetLongestLockWait();
    // Once the read has met the lock, at a turn of the event loop while it waits for its next try.
    QTimer turn;
    turn.setInterval(0);
    connect(&turn, &QTimer::timeout, &storage, [&] {
        if (storage.longestLockWait() < 0 || !stored)
            return;
        turn.stop();
        delete stored.data();
        other.reset();
    });
    turn.start();
    QVERIFY(finish(storage));
    QVERIFY(!stored);
    QVERIFY(!other);
    // Whatever the import made of it, the stored practice keeps its rows, and what the import
    // wrote beside them goes from the event loop.
    QTRY_COMPARE(Sql(mainFile).value(rowsOfNoPractice).toInt(), 0);
    QCOMPARE(rowCounts(mainFile), rowsBefore);
    const QString rowsOfIt = QStringLiteral(
        "SELECT (SELECT COUNT(*) FROM traces JOIN sessions USING (session_id) WHERE uuid=?), "
        "(SELECT COUNT(*) FROM shots JOIN traces USING (trace_id) JOIN sessions USING "
        "(session_id) WHERE uuid=?);");
    QCOMPARE(Sql(mainFile).select(rowsOfIt, {uuid, uuid}), (QList<QVariantList>{{2, 4}}));
    QCOMPARE(leftInTemp(), QStringList());
}

// A temporary folder without room for the document's copy (a small file system of its own, or
// where none can be mounted, the room read as a byte short of the document): the import says so,
// naming the folder that the copy goes into, not that the document cannot be read, and does
// not begin the copy, which would fill the disk for the programs that write there meanwhile.
void TestStorageJobs::noRoomToCopyTheDocument_data()
{
    QTest::addColumn<bool>("smallFileSystem");
    QTest::newRow("small file system") << true;
    QTest::newRow("room read as less than the document") << false;
}

void TestStorageJobs::noRoomToCopyTheDocument()
{
    QFETCH(bool, smallFileSystem);
    QString temp = m_tempFolder;
    if (smallFileSystem) {
        temp = onASmallDisk(1);
        if (temp.isEmpty())
            return;
    }
    const QString document = copyOfLargePractice(QStringLiteral("large practice.velko-tarno"));
    QVERIFY(!document.isEmpty());
    QVERIFY(QFileInfo(document).size() > 1 << 20);
    const QString mainFile = freshPath(QStringLiteral("main.dat"));
    Storage storage;
    QVERIFY(storage.createConnection(mainFile, QStringLiteral("main")));
    const QByteArray before = fileBytes(mainFile);

    TemporaryFolderAt temporaryFolder(temp);
    const QString copyFolder = StorageJob::copyFolder();
    std::unique_ptr<RoomReadAs> room;
    if (!smallFileSystem)
        room = std::make_unique<RoomReadAs>(QFileInfo(document).size() - 1);
    QSignalSpy errors(&storage, &Storage::error);
    QSignalSpy copies(&storage, &Storage::jobTempFileChanged);
    const QList<Storage::DocumentReport> reports = storage.importDocumentsNow({document});
    QCOMPARE(reports.size(), 1);
    const QString noRoom = QStringLiteral("%1 could not be copied for the import: there is no "
                                          "room left in %2.");
    QCOMPARE(reports.first().failure, noRoom.arg(QStringLiteral("%1"), quoted(copyFolder)));
    QCOMPARE(stringArguments(errors),
             QStringList{noRoom.arg(quoted(document), quoted(copyFolder))});
    QCOMPARE(copies.count(), 0);
    QCOMPARE(filesIn(temp) + filesIn(copyFolder), QStringList());
    QCOMPARE(fileBytes(mainFile), before);
}

namespace {

// The program that killedImportLeavesNothing and killedImportsCopyFolder stop: imports the
// document into the store a step at a time and says "reached" once traces of it are written
// (`until` "staged"), or, through the last step, once part of the stored state that it replaced
// is removed ("removing"), and waits.
int importUntil(const QString &until, const QString &store, const QString &document)
{
    makeTargetManager(QCoreApplication::instance());
    Storage storage;
    if (!storage.createConnection(store, QStringLiteral("child")) ||
        !storage.importFile(QUrl::fromLocalFile(document)))
        return 2;
    const Sql sql(store);
    const auto reached = [] {
        std::fputs("reached\n", stdout);
        std::fflush(stdout);
        for (;;)
            ::pause();
    };
    while (storage.jobInProgress()) {
        storage._jobTimer();
        if (until == QLatin1String("staged") && sql.value(stagedTraces).toInt() > 0)
            reached();
    }
    const int replaced = sql.value(stagedTraces).toInt();
    if (until != QLatin1String("removing") || replaced == 0)
        return 3;
    for (;;) {
        QCoreApplication::processEvents();
        const int left = sql.value(stagedTraces).toInt();
        if (left == 0)
            return 4;
        if (left < replaced)
            reached();
    }
}

} // namespace

int main(int argc, char **argv)
{
    // The messages show times as dates and times where the user is: here, in UTC.
    qputenv("TZ", "UTC");
    QCoreApplication application(argc, argv);
    if (argc == 5 && qstrcmp(argv[1], "--import-until") == 0)
        return importUntil(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                           QString::fromLocal8Bit(argv[4]));
    // The longest functions run as entries of their own, side by side (testentries.h).
    TestEntryArguments arguments(argc, argv, TestStorageJobs::staticMetaObject);
    if (!arguments.isValid())
        return 1;
    TestStorageJobs test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, arguments.argc(), arguments.argv());
}
#include "tst_storagejobs.moc"
