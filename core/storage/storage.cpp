#include "storage/storage.h"

#include "appservices.h"
#include "filenametext.h"
#include "models/qqmlvariantlistmodel.h"
#include "records/session.h"
#include "records/shooter.h"
#include "storage/integritycheck.h"
#include "storage/sessionimport.h"
#include "storage/sqliterowreader.h"
#include "storage/storagefailure.h"
#include "storage/storagejob.h"
#include "targets/targetdescriptor.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QLocale>
#include <QLoggingCategory>
#include <QPointer>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <sqlite3.h>

#include <algorithm>

Q_LOGGING_CATEGORY(lcSt, "st", QtWarningMsg)

namespace {

// How long a statement waits for another program's lock by default once the store is open: the
// window's thread runs it, and holds the window no longer than a frame; a write refused meanwhile
// is tried again later, a read from the event loop.
constexpr int lockWaitMs = 5;
// Sessions refused for another program's lock are written again so often.
constexpr int unsavedRetryMs = 500;

// SQLite's own connection behind a Qt one; null when it is no SQLite connection or closed.
sqlite3 *sqliteHandle(const QSqlDatabase &db)
{
    if (!db.isOpen())
        return nullptr;
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.data());
}

bool sameContent(const QString &a, const QString &b)
{
    QFile first(a);
    QFile second(b);
    if (!first.open(QIODevice::ReadOnly) || !second.open(QIODevice::ReadOnly) ||
        first.size() != second.size())
        return false;
    while (!first.atEnd()) {
        const QByteArray block = first.read(1 << 16);
        if (block.isEmpty() || block != second.read(block.size()))
            return false;
    }
    return true;
}

} // namespace

Storage::Storage(QObject *parent)
    : QObject(parent)
{
    m_shooterList = new QQmlObjectListModel<Shooter>(
        this, QByteArrayLiteral("name"), QByteArrayLiteral("name"), {QByteArrayLiteral("name")});
    m_shooters = m_shooterList;
    m_sortedShooterList = new QQmlObjectListProxyModel<Shooter>(this);
    m_sortedShooters = m_sortedShooterList;
    m_sessionList = new QQmlObjectListModel<Session>(
        this, QByteArrayLiteral("uuid"), QByteArrayLiteral("uuid"),
        {QByteArrayLiteral("shooter"), QByteArrayLiteral("dateTime"), QByteArrayLiteral("timer"),
         QByteArrayLiteral("summaryShotCount"), QByteArrayLiteral("targetDescriptor")});
    m_sessions = m_sessionList;

    m_job = std::make_unique<StorageJob>(*this);
    m_jobSessions = m_job->sessionList();
    m_jobShooters = m_job->shooterList();

    m_sortedShooterList->setSourceModel(m_shooterList);
    m_sortedShooterList->setSortCaseSensitivity(Qt::CaseInsensitive);
    m_sortedShooterList->sort(0, Qt::AscendingOrder);

    connect(m_sessionList, &QQmlObjectListModelBase::countChanged, this, &Storage::_updateCounts);
    connect(m_shooterList, &QQmlObjectListModelBase::countChanged, this, &Storage::_updateCounts);

    m_listingTimer.setSingleShot(true);
    m_listingTimer.setInterval(0);
    connect(&m_listingTimer, &QTimer::timeout, this, [this] {
        const bool listed = listPacedSlice();
        // A slice that another program's lock refused is tried again a little later.
        if (m_listingRows && !m_listingHeld)
            m_listingTimer.start(listed ? 0 : lockRetryDelay());
    });

    m_listingCountsTimer.setSingleShot(true);
    m_listingCountsTimer.setInterval(100);
    connect(&m_listingCountsTimer, &QTimer::timeout, this, &Storage::_listingCountsDue);

    m_unsavedRetry.setSingleShot(true);
    m_unsavedRetry.setInterval(unsavedRetryMs);
    connect(&m_unsavedRetry, &QTimer::timeout, this, [this] {
        // The same lock refuses the others: the next try is the timer's.
        for (Session *session : unsavedSessions()) {
            if (!session->write() && unsavedForALock())
                break;
        }
    });

    m_listRetry.setSingleShot(true);
    m_listRetry.setInterval(unsavedRetryMs);
    connect(&m_listRetry, &QTimer::timeout, this, &Storage::_retryListing);

    connect(this, &Storage::jobDoneChanged, this, &Storage::_jobUpdateProgress);
    connect(this, &Storage::jobTotalChanged, this, &Storage::_jobUpdateProgress);
}

Storage::~Storage()
{
    // A job cut short by the end of the program: its document and temporary file go first,
    // while this storage's connection is still there.
    m_job.reset();
    _cleanup();
    closeConnection();
}

QString Storage::mainStoreFileName()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
        .filePath(QStringLiteral("storage.dat"));
}

QString Storage::mainStoreConnectionName()
{
    return QStringLiteral("velko");
}

bool Storage::openMainStore(SessionListing listing)
{
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
    return createConnection(mainStoreFileName(), mainStoreConnectionName(), listing);
}

bool Storage::createConnection(const QString &fileName, const QString &connectionName,
                               SessionListing listing)
{
    return openConnection(fileName, connectionName, false, listing);
}

bool Storage::openDocument(const QString &fileName, const QString &connectionName,
                           SessionListing listing)
{
    return openConnection(fileName, connectionName, true, listing);
}

bool Storage::openConnection(const QString &fileName, const QString &connectionName, bool untrusted,
                             SessionListing listing)
{
    _closeConnection();
    m_opening = true;
    const auto openDone = qScopeGuard([this] { m_opening = false; });
    m_connectionName = connectionName;
    m_untrusted = untrusted;
    // Person ids name the rows of this file only.
    m_documentShooters.clear();
    // The open waits for another program's lock as long as it ever did: it comes before the
    // window is drawn, and fails as a whole.
    setLockWait(effectiveBusyTimeout());
    const auto oneTry = qScopeGuard([this] { setLockWait(lockWaitOfOneTry()); });
    bool isOpen = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
        db.setDatabaseName(fileName);
        isOpen = db.open();
    }
    if (!isOpen) {
        _closeConnection();
        set_state(errorFileNotFound);
        return false;
    }
    applyBusyTimeout();
    if (m_scratch) {
        // A flush per transaction made a document's quick writes wait for a busy disk ten times.
        QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
        query.exec(QStringLiteral("PRAGMA journal_mode = MEMORY;"));
        query.exec(QStringLiteral("PRAGMA synchronous = OFF;"));
    }
    if (untrusted && !schemaIsOwn()) {
        _closeConnection();
        set_state(errorDatabaseFailure);
        return false;
    }
    // A document's sessions are checked one by one before anything of it is written.
    if (!untrusted && !m_scratch)
        startIntegrityCheck(fileName);
    // Slices only append: the list must hold no stored session that a merge would keep.
    const auto storedListed = [this] {
        for (const Session *session : m_sessionList->items()) {
            if (session && session->storageId != 0)
                return true;
        }
        return false;
    };
    const bool sliced = listing == SessionListing::InSlices && !storedListed();
    if (initSchema() && initShooters() && (sliced ? startSessionListing() : initSessions())) {
        set_sessionsListed(!sliced);
        set_state(opened);
        // A store that the program writes into: what imports that stopped left goes.
        if (!untrusted)
            m_job->removeLeftovers();
        return true;
    }
    // A file that cannot be loaded may be damaged: the report says so before it closes. Nothing
    // is written into a file the storage refuses, so it is left as it is, with no copy.
    takeIntegrityAnswer(false);
    _closeConnection();
    return false;
}

void Storage::_closeConnection()
{
    // What waited to be listed belongs to this connection's file.
    m_listRetry.stop();
    m_sessionsToList.clear();
    m_sessionsToRefresh.clear();
    m_reloadPending = false;
    stopSessionListing();
    set_sessionsListed(false);
    stopIntegrityCheck();
    if (m_connectionName.isEmpty())
        return;
    // What an unfinished import wrote is given up, never flushed: the program does not wait for
    // the disk for it.
    rollBackBatch();
    {
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
    m_connectionName.clear();
}

void Storage::closeConnection()
{
    _closeConnection();
    set_state(closed);
}

// Never the default connection: without a name of its own the storage has no database.
QSqlDatabase Storage::database() const
{
    if (m_connectionName.isEmpty())
        return QSqlDatabase();
    return QSqlDatabase::database(m_connectionName, true);
}

void Storage::countStatement(const QString &text)
{
    const QString keyword = text.trimmed().section(QLatin1Char(' '), 0, 0).toUpper();
    ++m_statementCounts[keyword.endsWith(QLatin1Char(';')) ? keyword.chopped(1) : keyword];
}

int Storage::statementCount(const QString &keyword) const
{
    if (!keyword.isEmpty())
        return m_statementCounts.value(keyword.toUpper());
    int total = 0;
    for (const int count : m_statementCounts)
        total += count;
    return total;
}

void Storage::noteWriteFailure(const QString &reason)
{
    m_writeFailure = reason;
    m_writeFailureDetail.clear();
}

void Storage::noteWriteFailure(const QSqlError &error)
{
    m_writeFailure = StorageFailure::reason(error);
    m_writeFailureDetail = StorageFailure::detail(error);
}

QString Storage::writeFailure() const
{
    return m_writeFailure.isEmpty() ? tr("the training database refused the write")
                                    : m_writeFailure;
}

bool Storage::failedForALock() const
{
    return !m_writeFailure.isEmpty() && m_writeFailure == StorageFailure::reason(SQLITE_BUSY);
}

bool Storage::failedForRoom() const
{
    return !m_writeFailure.isEmpty() && m_writeFailure == StorageFailure::reason(SQLITE_FULL);
}

QString Storage::writeFailureReport() const
{
    // SQLite's words are English and mean little to the user: the program's log keeps them.
    if (!m_writeFailure.isEmpty() && !m_writeFailureDetail.isEmpty())
        qCWarning(lcSt).noquote() << "the training database failed:" << m_writeFailureDetail;
    return writeFailure();
}

bool Storage::run(QSqlQuery &query, const QString &text, const QVariantList &values)
{
    if (query.lastQuery() != text && !query.prepare(text)) {
        noteWriteFailure(query.lastError());
        return false;
    }
    int position = 0;
    for (const QVariant &value : values)
        query.bindValue(position++, value);
    countStatement(text);
    if (query.exec())
        return true;
    noteWriteFailure(query.lastError());
    return false;
}

bool Storage::runPlain(QSqlQuery &query, const QString &text)
{
    countStatement(text);
    if (query.exec(text))
        return true;
    noteWriteFailure(query.lastError());
    return false;
}

bool Storage::prepareWrite()
{
    // What the import wrote so far goes first: this write is committed on its own.
    commitBatch();
    m_writeFailure.clear();
    m_writeFailureDetail.clear();
    // The listing's rows are read on this connection: a row written meanwhile would be listed
    // a second time. Rows that another program's lock still keeps back keep the write back too.
    if (!listSessionsNow() && listingSessions()) {
        noteWriteFailure(StorageFailure::reason(SQLITE_BUSY));
        return false;
    }
    if (!awaitIntegrityCheck()) {
        noteWriteFailure(StorageFailure::reason(SQLITE_BUSY));
        return false;
    }
    QSqlDatabase db = database();
    if (!db.isOpen())
        return true;
    sqlite3 *connection = sqliteHandle(db);
    // Only a file that is still there: opening a missing one would create an empty store.
    if (!m_untrusted && connection && sqlite3_db_readonly(connection, "main") == 1 &&
        QFileInfo(db.databaseName()).isFile()) {
        db.close();
        if (!db.open()) {
            qCWarning(lcSt) << "the training database could not be opened again"
                            << StorageFailure::detail(db.lastError());
        }
        // A connection opened again has the driver's wait.
        applyBusyTimeout();
    }
    return true;
}

void Storage::setBusyTimeout(int milliseconds)
{
    m_busyTimeout = milliseconds;
    setLockWait(lockWaitOfOneTry());
}

void Storage::setLockWait(int milliseconds)
{
    m_lockWaitMs = milliseconds;
}

void Storage::applyBusyTimeout()
{
    if (m_connectionName.isEmpty())
        return;
    if (sqlite3 *connection = sqliteHandle(QSqlDatabase::database(m_connectionName, false)))
        sqlite3_busy_handler(connection, &Storage::waitForLock, this);
}

int Storage::waitForLock(void *storage, int tries)
{
    auto *self = static_cast<Storage *>(storage);
    self->m_lockMet = true;
    if (tries == 0) {
        self->m_lockClock.start();
        self->m_longestLockWait = std::max(self->m_longestLockWait, self->m_lockWaitMs);
    }
    const qint64 left = self->m_lockWaitMs - self->m_lockClock.elapsed();
    if (left <= 0)
        return 0;
    // Short naps first: a lock held for a commit goes within a millisecond or two.
    QThread::msleep(ulong(std::min<qint64>(left, tries < 5 ? 1 : 5)));
    return 1;
}

int Storage::effectiveBusyTimeout() const
{
    return m_busyTimeout >= 0 ? m_busyTimeout : driverBusyTimeoutMs;
}

int Storage::lockWaitOfOneTry() const
{
    return m_busyTimeout >= 0 ? m_busyTimeout : lockWaitMs;
}

int Storage::lockRetryDelay()
{
    return lockRetryMs + int(QRandomGenerator::global()->bounded(lockRetryMs + 1));
}

bool Storage::readPatiently(const std::function<bool()> &read)
{
    const QDeadlineTimer patience(effectiveBusyTimeout());
    for (;;) {
        m_lockMet = false;
        m_readRefusedForALock = false;
        if (read())
            return true;
        // Whatever ends the tries now, a read that met a lock tells nothing of the file.
        m_readRefusedForALock = m_lockMet;
        // A wait of the caller's own (the open, a test's) was the whole patience.
        if (!m_lockMet || m_waitingForLock || m_readOnce || patience.hasExpired() ||
            m_lockWaitMs >= effectiveBusyTimeout() || !QCoreApplication::instance())
            return false;
        // The window draws and the timers run meanwhile; the user's input waits for the read,
        // which it might otherwise undo half-way.
        QEventLoop between;
        bool waited = false;
        QTimer::singleShot(int(std::min<qint64>(lockRetryDelay(), patience.remainingTime())),
                           &between,
                           [&between, &waited] {
                               waited = true;
                               between.quit();
                           });
        m_waitingForLock = true;
        between.exec(QEventLoop::ExcludeUserInputEvents);
        m_waitingForLock = false;
        // The application quits: no further try.
        if (!waited)
            return false;
    }
}

bool Storage::acceptsWrites()
{
    if (!prepareWrite())
        return false;
    QSqlDatabase db = database();
    sqlite3 *connection = sqliteHandle(db);
    if (!connection) {
        noteWriteFailure(tr("the training database is not open"));
        return false;
    }
    // A lock held elsewhere answers at once; a write would wait for it.
    const LockWaitScope noWait(*this, 0);
    QSqlQuery query(db);
    const bool accepted = runPlain(query, QStringLiteral("BEGIN IMMEDIATE;"));
    if (accepted)
        runPlain(query, QStringLiteral("ROLLBACK;"));
    return accepted;
}

bool Storage::runTransaction(const std::function<bool(QSqlDatabase &)> &work)
{
    if (!prepareWrite())
        return false;
    // Also while the store opens, a write waits no longer than a frame.
    const LockWaitScope writeWait(*this, lockWaitOfOneTry());
    QSqlDatabase db = database();
    if (!db.isOpen()) {
        noteWriteFailure(tr("the training database is not open"));
        return false;
    }
    if (!db.transaction()) {
        noteWriteFailure(db.lastError());
        return false;
    }
    if (work(db)) {
        if (db.commit())
            return true;
        noteWriteFailure(db.lastError());
    }
    // A failed commit leaves the transaction open; the next one could not begin.
    db.rollback();
    // Traces that an unfinished import left may be what fills the disk: without them the work
    // may fit.
    if (failedForRoom() && m_job && m_job->removeLeftoversNow())
        return runTransaction(work);
    return false;
}

bool Storage::runBatched(const std::function<bool(QSqlDatabase &, qint64 &bytes)> &work)
{
    if (!m_batchOpen) {
        if (!prepareWrite())
            return false;
    } else {
        m_writeFailure.clear();
        m_writeFailureDetail.clear();
    }
    const LockWaitScope writeWait(*this, lockWaitOfOneTry());
    QSqlDatabase db = database();
    if (!db.isOpen()) {
        noteWriteFailure(tr("the training database is not open"));
        return false;
    }
    QSqlQuery query(db);
    if (!m_batchOpen) {
        if (!runPlain(query, QStringLiteral("BEGIN;")))
            return false;
        m_batchOpen = true;
        m_batchBytes = 0;
        m_batchComplete = false;
        sqlite3 *connection = sqliteHandle(db);
        m_batchChangesBefore = connection ? sqlite3_total_changes64(connection) : 0;
    }
    if (!runPlain(query, QStringLiteral("SAVEPOINT batched;"))) {
        rollBackBatch();
        return false;
    }
    qint64 bytes = 0;
    if (work(db, bytes) && runPlain(query, QStringLiteral("RELEASE batched;"))) {
        m_batchBytes += bytes;
        return true;
    }
    // The work's own failure is the one told.
    const QString failure = m_writeFailure;
    const QString detail = m_writeFailureDetail;
    if (!runPlain(query, QStringLiteral("ROLLBACK TO batched;")) ||
        !runPlain(query, QStringLiteral("RELEASE batched;")))
        rollBackBatch();
    m_writeFailure = failure;
    m_writeFailureDetail = detail;
    // Traces that an unfinished import left may be what fills the disk: without them the work
    // may fit.
    if (failedForRoom() && m_job && m_job->removeLeftoversNow())
        return runBatched(work);
    return false;
}

bool Storage::batchDue() const
{
    if (!m_batchOpen)
        return false;
    if (m_batchComplete || m_batchBytes >= batchBytes)
        return true;
    sqlite3 *connection = sqliteHandle(database());
    return connection && sqlite3_total_changes64(connection) - m_batchChangesBefore >= batchRows;
}

bool Storage::commitBatch(bool keepWhenLocked)
{
    if (!m_batchOpen)
        return true;
    m_batchOpen = false;
    const LockWaitScope writeWait(*this, lockWaitOfOneTry());
    QSqlDatabase db = database();
    QSqlQuery query(db);
    m_writeFailure.clear();
    m_writeFailureDetail.clear();
    if (runPlain(query, QStringLiteral("COMMIT;")))
        return true;
    // A commit that another program's reader refused leaves the transaction open: it may go
    // through once the reader is done.
    sqlite3 *connection = sqliteHandle(db);
    if (keepWhenLocked && failedForALock() && connection && !sqlite3_get_autocommit(connection)) {
        m_batchOpen = true;
        return false;
    }
    // The import takes its session up again at its next step.
    ++m_batchesLost;
    const QString failure = m_writeFailure;
    const QString detail = m_writeFailureDetail;
    runPlain(query, QStringLiteral("ROLLBACK;"));
    m_writeFailure = failure;
    m_writeFailureDetail = detail;
    return false;
}

void Storage::rollBackBatch()
{
    if (!m_batchOpen)
        return;
    m_batchOpen = false;
    ++m_batchesLost;
    const QString failure = m_writeFailure;
    const QString detail = m_writeFailureDetail;
    QSqlQuery query(database());
    runPlain(query, QStringLiteral("ROLLBACK;"));
    m_writeFailure = failure;
    m_writeFailureDetail = detail;
}

bool Storage::runPlainTransaction(const QStringList &statements)
{
    return runTransaction([&](QSqlDatabase &db) {
        QSqlQuery query(db);
        for (const QString &statement : statements) {
            if (!runPlain(query, statement))
                return false;
        }
        return true;
    });
}

bool Storage::selectIds(QSqlDatabase &db, const QString &text, const QVariant &value,
                        QList<quint32> &ids)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!run(query, text, {value}))
        return false;
    while (query.next())
        ids.append(query.value(0).toUInt());
    return !query.lastError().isValid();
}

void Storage::startIntegrityCheck(const QString &fileName)
{
    stopIntegrityCheck();
    m_damagedCopyPath.clear();
    m_integrityFile = fileName;
    const quint64 generation = ++m_integrityGeneration;
    // The answer comes back to this thread; an answer of an earlier check is ignored.
    const auto finished = [this, generation] {
        QMetaObject::invokeMethod(
            this,
            [this, generation] {
                if (generation != m_integrityGeneration)
                    return;
                // A file whose sessions are still being listed may yet fail to open: it is
                // copied aside only once it stays open.
                if (m_listingRows)
                    m_integrityAnswerDeferred = true;
                else
                    takeIntegrityAnswer();
            },
            Qt::QueuedConnection);
    };
    m_integrityCheck = std::make_unique<IntegrityCheck>(fileName, effectiveBusyTimeout(), finished);
}

bool Storage::awaitIntegrityCheck()
{
    // A lock that another program let go a moment ago still holds the check up until its next
    // try: the write gives it that long, as it would wait for the lock itself.
    if (m_integrityCheck &&
        !m_integrityCheck->waitUnlessLocked(std::chrono::milliseconds(lockWaitMs) +
                                            IntegrityCheck::lockPoll))
        return false;
    takeIntegrityAnswer();
    return true;
}

void Storage::takeIntegrityAnswer(bool copyDamage)
{
    m_integrityAnswerDeferred = false;
    if (!m_integrityCheck)
        return;
    const std::unique_ptr<IntegrityCheck> check = std::move(m_integrityCheck);
    // A check that waits for another program's lock can tell nothing now; the window's thread
    // does not wait for the lock with it.
    if (!check->waitUnlessLocked())
        check->cancel();
    check->wait();
    if (!check->damaged())
        return;
    // SQLite names the damage in its own words: the program's log keeps them.
    qCWarning(lcSt).noquote() << "the training database is damaged:" << check->problems();
    const QString file = FileNameText::quoted(QDir::toNativeSeparators(m_integrityFile));
    if (!copyDamage) {
        emit error(
            tr("The training database %1 is damaged; it was not opened and is left as it is.")
                .arg(file));
        return;
    }
    // The same damage found again at a later start was copied then.
    m_damagedCopyPath = earlierCopy(m_integrityFile);
    if (m_damagedCopyPath.isEmpty())
        m_damagedCopyPath = copyAside(m_integrityFile);
    if (m_damagedCopyPath.isEmpty()) {
        emit error(
            tr("The training database %1 is damaged, and no backup copy of it could be made.")
                .arg(file));
    } else {
        emit error(
            tr("The training database %1 is damaged. A backup copy of it was made as %2; "
               "what can still be read from it stays in use.")
                .arg(file, FileNameText::quoted(QDir::toNativeSeparators(m_damagedCopyPath))));
    }
}

// A check stopped before it answered tells nothing; one that found damage is acted on.
void Storage::stopIntegrityCheck()
{
    if (!m_integrityCheck)
        return;
    m_integrityCheck->cancel();
    takeIntegrityAnswer();
}

QString Storage::sessionDateText(const Session &session)
{
    // A session listed from a row without a usable time has none (timer -1).
    if (session.timer() <= 0) {
        //: Stands for the date in "the session of %1 (%2)".
        return tr("unknown date");
    }
    return QLocale().toString(session.dateTime(), QLocale::ShortFormat);
}

QString Storage::sessionTargetText(const Session &session)
{
    const TargetDescriptor *target = session.targetDescriptor();
    //: Stands for the target's name in "the session of %1 (%2)".
    return target ? target->displayName() : tr("unsupported target");
}

QString Storage::documentFileName(const QList<Session *> &sessions, const QString &extension)
{
    int count = 0;
    QString shooter;
    bool oneShooter = true;
    const TargetDescriptor *target = nullptr;
    bool oneTarget = true;
    QDate first;
    QDate last;
    for (const Session *session : sessions) {
        if (!session)
            continue;
        const QString name = session->shooter() ? session->shooter()->name() : QString();
        const TargetDescriptor *face = session->targetDescriptor();
        if (count++ == 0) {
            shooter = name;
            target = face;
        } else {
            oneShooter = oneShooter && name == shooter;
            oneTarget = oneTarget && face == target;
        }
        if (session->timer() > 0) {
            const QDate day = session->dateTime().date();
            if (!first.isValid() || day < first)
                first = day;
            if (!last.isValid() || day > last)
                last = day;
        }
    }
    //: The start of the name proposed for an export of the practices of several shooters.
    const QString counted = tr("%n practice session(s)", nullptr, count);
    QStringList parts;
    if (count > 0 && oneShooter && !safeFileName(shooter).isEmpty())
        parts << shooter;
    else
        parts << counted;
    const QString iso = QStringLiteral("yyyy-MM-dd");
    if (first.isValid() && first == last)
        parts << first.toString(iso);
    else if (first.isValid())
        parts << first.toString(iso) + QStringLiteral(" \u2013 ") + last.toString(iso);
    if (count > 0 && oneTarget && target)
        parts << target->displayName();
    return safeFileName(parts.join(QLatin1Char(' '))) + QLatin1Char('.') + extension;
}

QString Storage::exportFileName()
{
    // Checked sessions may be still unlisted.
    listSessionsNow();
    return documentFileName(checkedSessions(), exportFileExtension());
}

QString Storage::safeFileName(QString text)
{
    static const QString refused = QStringLiteral("\\/:*?\"<>|");
    for (QChar &c : text) {
        if (c.category() == QChar::Other_Control || refused.contains(c))
            c = QLatin1Char(' ');
    }
    text = text.simplified();
    const int longest = 150;
    if (text.size() > longest) {
        text.truncate(longest);
        // Not half a character outside the basic plane.
        if (text.at(text.size() - 1).isHighSurrogate())
            text.chop(1);
    }
    while (!text.isEmpty() && (text.at(0) == QLatin1Char('.') || text.at(0) == QLatin1Char(' ')))
        text.remove(0, 1);
    while (!text.isEmpty() && (text.endsWith(QLatin1Char('.')) || text.endsWith(QLatin1Char(' '))))
        text.chop(1);
    return text;
}

// Next to the file, named after it with "damaged" and the date and time, never over another
// file; empty when the copy failed.
QString Storage::copyAside(const QString &fileName)
{
    const QFileInfo info(fileName);
    const QString stamp =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    for (int n = 1; n <= 100; ++n) {
        const QString name = info.completeBaseName() + QStringLiteral("-damaged-") + stamp +
                             (n > 1 ? QStringLiteral("-%1").arg(n) : QString()) + suffix;
        const QString path = info.absoluteDir().filePath(name);
        if (QFileInfo::exists(path))
            continue;
        return QFile::copy(fileName, path) ? path : QString();
    }
    return QString();
}

QString Storage::earlierCopy(const QString &fileName) const
{
    const QFileInfo info(fileName);
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    const QStringList copies = info.absoluteDir().entryList(
        {info.completeBaseName() + QStringLiteral("-damaged-*") + suffix}, QDir::Files,
        QDir::Name | QDir::Reversed);
    for (const QString &name : copies) {
        const QString path = info.absoluteDir().filePath(name);
        if (sameContent(fileName, path))
            return path;
    }
    return QString();
}

Shooter *Storage::getShooter(const QString &name, bool create)
{
    const QString cleaned = escapedNameString(name);
    if (cleaned.isEmpty())
        return nullptr;
    if (m_untrusted) {
        if (Shooter *shooter = documentShooterNamed(cleaned))
            return shooter;
    } else {
        for (Shooter *shooter : m_shooterList->items()) {
            if (shooter && QString::compare(shooter->name(), cleaned, Qt::CaseInsensitive) == 0)
                return shooter;
        }
    }
    if (!create)
        return nullptr;
    auto *shooter = new Shooter(this, nullptr);
    shooter->set_name(cleaned);
    if (!writeShooter(shooter)) {
        delete shooter;
        return nullptr;
    }
    if (m_untrusted)
        m_documentShooters.insert(shooter->storageId(), shooter);
    m_shooterList->append(shooter);
    return shooter;
}

Shooter *Storage::addShooter(QString name)
{
    return getShooter(name, true);
}

bool Storage::shooterExists(QString name)
{
    return getShooter(name, false) != nullptr;
}

// One model for every storage, built on the first read and owned by the application object
// (by the Qt application where there is none, as in tools and tests).
QQmlVariantListModel *Storage::enumStorageState() const
{
    static QPointer<QQmlVariantListModel> model;
    if (!model) {
        model = QQmlVariantListModel::fromEnum(QMetaEnum::fromType<Storage::State>(),
                                               AppServices::owner());
    }
    return model.data();
}

#include "moc_storage.cpp"
