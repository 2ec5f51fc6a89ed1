#include "appdata.h"
#include "appresources.h"
#include "eventlog.h"
#include "eventlogitem.h"
#include "range/rangedata.h"
#include "records/session.h"
#include "records/shooter.h"
#include "records/shot.h"
#include "records/trace.h"
#include "storage/storage.h"
#include "storage/unsavedpractices.h"
#include "testentries.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUuid>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include <poll.h>
#include <sqlite3.h>
#include <unistd.h>

// Another program takes exclusive locks on the training database while the program reads or
// writes it: a lock that comes and goes (held 200 ms in every 210), one short lock at a moment of
// a job, and one that outlasts the five seconds that the program waits for a read. Every job that
// reads or writes the store answers as it does without the lock, or says that the database is in
// use by another program, with nothing lost and, where the program tries again by itself, the
// next try pending; never another answer.

namespace {

// The other program: this test program started again with "--other-program <file>". It takes and
// lets go of an exclusive lock on the file as told, a line at a time on its standard input, and
// answers each line once the lock is as told:
//   lock            take the lock and keep it
//   lock-for <ms>   take it and let go after so long
//   read, read-for <ms>
//                   the same with a reader's lock, which keeps the program's writes from being
//                   committed but not from being made
//   pattern <h> <p> take it for <h> ms in every <p> ms, from now on
//   unlock          let go, and end any pattern
int otherProgram(const char *file)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(file, &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        return 1;
    // It waits for the program's reads as long as they last.
    sqlite3_busy_timeout(db, 600000);
    using Clock = std::chrono::steady_clock;
    const auto now = [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   Clock::now().time_since_epoch())
            .count();
    };
    bool locked = false;
    bool reading = false;
    long long hold = 0;
    long long period = 0;
    long long unlockAt = -1;
    long long lockAt = -1;
    const auto take = [&] {
        locked = sqlite3_exec(db,
                              reading ? "BEGIN; SELECT COUNT(*) FROM sqlite_master;"
                                      : "BEGIN EXCLUSIVE;",
                              nullptr, nullptr, nullptr) == SQLITE_OK;
        return locked;
    };
    const auto letGo = [&] {
        if (locked)
            sqlite3_exec(db, "ROLLBACK;", nullptr, nullptr, nullptr);
        locked = false;
    };
    const auto answer = [](const char *text) {
        std::printf("%s\n", text);
        std::fflush(stdout);
    };
    std::string line;
    for (;;) {
        const long long at = locked ? unlockAt : lockAt;
        const int timeout = at < 0 ? -1 : int(std::max(0LL, at - now()));
        pollfd input{STDIN_FILENO, POLLIN, 0};
        const int ready = poll(&input, 1, timeout);
        if (ready > 0) {
            char c = 0;
            if (read(STDIN_FILENO, &c, 1) != 1)
                break;
            if (c != '\n') {
                line += c;
                continue;
            }
            long long a = 0;
            long long b = 0;
            reading = line.rfind("read", 0) == 0;
            if (line == "lock" || line == "read") {
                letGo();
                period = 0;
                unlockAt = lockAt = -1;
                answer(take() ? "locked" : "failed");
            } else if (std::sscanf(line.c_str(), "lock-for %lld", &a) == 1 ||
                       std::sscanf(line.c_str(), "read-for %lld", &a) == 1) {
                letGo();
                period = 0;
                lockAt = -1;
                unlockAt = now() + a;
                answer(take() ? "locked" : "failed");
            } else if (std::sscanf(line.c_str(), "pattern %lld %lld", &a, &b) == 2) {
                letGo();
                hold = a;
                period = b;
                lockAt = -1;
                unlockAt = now() + hold;
                answer(take() ? "locked" : "failed");
            } else if (line == "unlock") {
                letGo();
                period = 0;
                unlockAt = lockAt = -1;
                answer("unlocked");
            }
            line.clear();
        }
        const long long t = now();
        if (locked && unlockAt >= 0 && t >= unlockAt) {
            letGo();
            unlockAt = -1;
            lockAt = period > 0 ? t + (period - hold) : -1;
        } else if (!locked && lockAt >= 0 && t >= lockAt) {
            lockAt = -1;
            if (take())
                unlockAt = now() + hold;
        }
    }
    letGo();
    sqlite3_close(db);
    return 0;
}

// The test's side of the other program.
class OtherProgram
{
public:
    explicit OtherProgram(const QString &file)
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--other-program"), file});
        m_started = m_process.waitForStarted();
    }
    ~OtherProgram()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
        m_process.waitForFinished();
    }
    OtherProgram(const OtherProgram &) = delete;
    OtherProgram &operator=(const OtherProgram &) = delete;

    bool lock() { return tell("lock", "locked"); }
    bool lockFor(int ms) { return tell(QByteArray("lock-for ") + QByteArray::number(ms), "locked"); }
    bool read() { return tell("read", "locked"); }
    bool readFor(int ms) { return tell(QByteArray("read-for ") + QByteArray::number(ms), "locked"); }
    bool pattern(int hold, int period)
    {
        return tell(QByteArray("pattern ") + QByteArray::number(hold) + ' ' +
                        QByteArray::number(period),
                    "locked");
    }
    bool unlock() { return tell("unlock", "unlocked"); }

private:
    bool send(const QByteArray &command)
    {
        if (!m_started)
            return false;
        m_process.write(command + '\n');
        return m_process.waitForBytesWritten();
    }
    bool tell(const QByteArray &command, const QByteArray &expected)
    {
        if (!send(command))
            return false;
        // The program's reads under way end first: the lock waits for them. An answer to a
        // command that did not wait for it comes before.
        for (;;) {
            while (!m_process.canReadLine()) {
                if (!m_process.waitForReadyRead(60000))
                    return false;
            }
            const QByteArray line = m_process.readLine().trimmed();
            if (line == expected)
                return true;
            if (line == "failed")
                return false;
        }
    }

    QProcess m_process;
    bool m_started = false;
};

// A face of the program's catalogue.
const QString targetUuid = QStringLiteral("{26044802-5B13-48d6-A5F8-BE777C9BED82}");
const qint64 start = Q_INT64_C(1546300800000);
// The practices: so many aimings of so many samples, a shot in each.
constexpr int aimings = 150;
constexpr int samples = 120;

QString dataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

QString storeFile()
{
    return QDir(dataFolder()).filePath(QStringLiteral("storage.dat"));
}

// Aiming `index` of a practice, the same in every copy of it.
void addAiming(Session *session, int index)
{
    Trace *trace = session->appendSegment(start + qint64(index) * 30000);
    for (int i = 0; i < samples; ++i) {
        const double a = (index * samples + i) * 0.01;
        trace->appendSample(-1, Trace::Sample(float(20.0 * std::cos(a)), float(15.0 * std::sin(a)),
                                              float(std::remainder(a, 2 * M_PI)), -1));
    }
    trace->appendShot(0, samples - 10, false, std::nan(""));
}

// A practice of the store's list with `count` aimings, written unless told otherwise.
Session *practice(Storage &storage, int count, const QString &uuid = QString(), bool write = true)
{
    auto *session = new Session(&storage, nullptr);
    if (!uuid.isEmpty())
        session->set_uuid(uuid);
    session->set_sampleRate(100);
    session->set_targetUuid(targetUuid);
    session->set_shooter(storage.getShooter(QStringLiteral("Anna"), true));
    session->set_caliber(RealValue(4.5, RealValue::CALIBER_MMS));
    session->set_distance(RealValue(10.0, RealValue::METERS));
    session->set_position(Session::PositionStanding);
    session->set_timer(start);
    storage.sessionList()->append(session);
    for (int i = 0; i < count; ++i)
        addAiming(session, i);
    if (write && !session->write())
        return nullptr;
    return session;
}

// What the store file holds of a practice, from a look of the test's own: its shots, or -1
// without the practice.
int storedShots(const QString &uuid)
{
    const QString name = QUuid::createUuid().toString();
    int shots = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(storeFile());
        QSqlQuery query(db);
        if (db.open() &&
            query.prepare(QStringLiteral(
                "SELECT (SELECT COUNT(*) FROM sessions WHERE uuid=?), (SELECT COUNT(*) FROM shots "
                "JOIN traces USING (trace_id) JOIN sessions USING (session_id) WHERE uuid=?);"))) {
            query.addBindValue(uuid);
            query.addBindValue(uuid);
            if (query.exec() && query.next())
                shots = query.value(0).toInt() == 1 ? query.value(1).toInt() : -1;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return shots;
}

const QString inUse = QStringLiteral("the database is in use by another program");

// Runs `action` once, as the `nth` statement of the program's own connection to the store whose
// text starts with `text` begins, before it takes any lock on the file (SQLite's trace of the
// connection's statements), while it lives; with `after`, counting from the first statement that
// starts so.
class AtStatement
{
public:
    AtStatement(const Storage &storage, const QByteArray &text, std::function<void()> action,
                int nth = 1, const QByteArray &after = QByteArray())
        : m_text(text)
        , m_after(after)
        , m_action(std::move(action))
        , m_left(nth)
    {
        const QVariant handle =
            QSqlDatabase::database(storage.connectionName(), false).driver()->handle();
        if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
            m_db = *static_cast<sqlite3 *const *>(handle.data());
        if (m_db)
            sqlite3_trace_v2(m_db, SQLITE_TRACE_STMT, &AtStatement::traced, this);
    }
    ~AtStatement()
    {
        if (m_db)
            sqlite3_trace_v2(m_db, 0, nullptr, nullptr);
    }
    AtStatement(const AtStatement &) = delete;
    AtStatement &operator=(const AtStatement &) = delete;

    bool hooked() const { return m_db != nullptr; }
    bool done() const { return m_done; }

private:
    static int traced(unsigned type, void *context, void *statement, void *)
    {
        auto *self = static_cast<AtStatement *>(context);
        const char *sql = sqlite3_sql(static_cast<sqlite3_stmt *>(statement));
        if (type == SQLITE_TRACE_STMT && sql && !self->m_after.isEmpty() &&
            QByteArray(sql).startsWith(self->m_after))
            self->m_after.clear();
        if (type == SQLITE_TRACE_STMT && !self->m_done && sql && self->m_after.isEmpty() &&
            QByteArray(sql).startsWith(self->m_text) && --self->m_left == 0) {
            self->m_done = true;
            self->m_action();
        }
        return 0;
    }

    sqlite3 *m_db = nullptr;
    const QByteArray m_text;
    QByteArray m_after;
    const std::function<void()> m_action;
    int m_left = 1;
    bool m_done = false;
};

} // namespace

class TestStorageLocks : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    QTemporaryDir m_files;
    std::unique_ptr<AppData> m_app;
    std::unique_ptr<AtStatement> m_slices;
    // Whether the lock of a row taken at a moment of the job was taken.
    std::shared_ptr<bool> m_taken = std::make_shared<bool>(true);
    int m_documents = 0;

    Storage *storage() const { return m_app->storage(); }

    void startProgram()
    {
        m_app = std::make_unique<AppData>(nullptr, AppData::DeviceBus::Simulated);
        QTRY_VERIFY(m_app->targetManager()->initialized());
        QTRY_COMPARE(storage()->state(), Storage::opened);
        QTRY_VERIFY(storage()->sessionsListed());
    }

    QStringList logged() const
    {
        QStringList messages;
        for (EventLogItem *item : m_app->log()->itemList()->items())
            messages.append(item->message());
        return messages;
    }

    Session *listed(const QString &uuid) const
    {
        return qobject_cast<Session *>(storage()->sessionList()->get(uuid));
    }

    // A document exported from a store of its own, holding the practice of that uuid with
    // `count` aimings.
    QString document(const QString &uuid, int count)
    {
        const QString folder = m_files.filePath(QString::number(++m_documents));
        QDir().mkpath(folder);
        const QString path = QDir(folder).filePath(QStringLiteral("practice.velko-tarno"));
        Storage source;
        if (!source.createConnection(QDir(folder).filePath(QStringLiteral("source.dat")),
                                     QStringLiteral("source")))
            return QString();
        Session *session = practice(source, count, uuid);
        if (!session || !source.exportSessionsNow({session}, path))
            return QString();
        return path;
    }

    // Takes the lock of the row: at once; as the job takes up the document's practice (its
    // stored state is compared with it, or it is copied); between two slices of that work, as
    // the second read or write transaction on the store begins (the comparison reads the stored
    // state a slice at a time, the copy writes the practice so); or as the job's write of it has
    // gone through (a shooter new to the store is listed, or the stored practice is read again).
    void lockAt(OtherProgram &other, const QString &lock, const QString &moment,
                const QString &uuid, QList<QMetaObject::Connection> &hooks)
    {
        const auto take = [&other, lock] {
            if (lock == QLatin1String("pattern"))
                QVERIFY(other.pattern(200, 210));
            else if (lock == QLatin1String("short"))
                QVERIFY(other.lockFor(100));
            else if (lock == QLatin1String("short read"))
                QVERIFY(other.readFor(100));
            else if (lock == QLatin1String("long read"))
                QVERIFY(other.read());
            else
                QVERIFY(other.lock());
        };
        if (moment == QLatin1String("at once")) {
            *m_taken = true;
            take();
            return;
        }
        auto taken = std::make_shared<bool>(false);
        m_taken = taken;
        const auto once = [taken, take] {
            if (!*taken)
                take();
            *taken = true;
        };
        if (moment == QLatin1String("at its practice")) {
            hooks.append(connect(storage()->jobSessionList(), &QAbstractItemModel::rowsRemoved,
                                 this, once));
        } else if (moment == QLatin1String("within its practice")) {
            hooks.append(connect(storage()->jobSessionList(), &QAbstractItemModel::rowsRemoved,
                                 this, [this, once] {
                                     if (!m_slices)
                                         m_slices = std::make_unique<AtStatement>(
                                             *storage(), QByteArrayLiteral("BEGIN"), once, 2);
                                 }));
        } else if (moment == QLatin1String("at its commit")) {
            // As the aimings that the job wrote are to be committed: its first commit after it
            // began to write them.
            hooks.append(connect(storage()->jobSessionList(), &QAbstractItemModel::rowsRemoved,
                                 this, [this, once] {
                                     if (!m_slices)
                                         m_slices = std::make_unique<AtStatement>(
                                             *storage(), QByteArrayLiteral("COMMIT"), once, 1,
                                             QByteArrayLiteral("SAVEPOINT"));
                                 }));
        } else if (Session *stored = listed(uuid)) {
            hooks.append(connect(stored, &Session::requiresFetchMoreChanged, this,
                                 [once](bool fetchMore) {
                                     if (fetchMore)
                                         once();
                                 }));
        } else {
            hooks.append(connect(storage()->shooterList(), &QAbstractItemModel::rowsInserted, this,
                                 once));
        }
    }

    // The rows of the imports' tables: the locks at their moments.
    static void importRows(const char *job)
    {
        QTest::addColumn<QString>("job");
        QTest::addColumn<QString>("lock");
        QTest::addColumn<QString>("moment");
        QTest::addRow("%s, a lock that comes and goes", job) << job << "pattern" << "at once";
        QTest::addRow("%s, a short lock within its practice", job)
            << job << "short" << "within its practice";
        QTest::addRow("%s, a lock that stays, at its practice", job)
            << job << "long" << "at its practice";
        QTest::addRow("%s, a lock that stays, once written", job)
            << job << "long" << "once written";
        // Another program reads the store as the aimings written are to be committed.
        QTest::addRow("%s, a short read at its commit", job)
            << job << "short read" << "at its commit";
        QTest::addRow("%s, a read that stays, at its commit", job)
            << job << "long read" << "at its commit";
    }

    void importUnderALock()
    {
        QFETCH(QString, job);
        QFETCH(QString, lock);
        QFETCH(QString, moment);
        const bool restore = job == QLatin1String("restore at start");
        const bool known = job != QLatin1String("import of a new practice");
        startProgram();
        const QString uuid = QUuid::createUuid().toString().toUpper();
        QString path;
        if (known) {
            QVERIFY(practice(*storage(), aimings, uuid));
        }
        if (restore) {
            // The quit kept the practice with an aiming that the store refused; the store holds
            // the rest.
            Session *stored = listed(uuid);
            addAiming(stored, aimings);
            path = m_app->unsavedPractices()->writeDocument({stored}, dataFolder());
            QVERIFY(!path.isEmpty());
            storage()->sessionList()->remove(stored);
        } else {
            path = document(uuid, aimings + 1);
            QVERIFY(!path.isEmpty());
        }
        m_app.reset();
        const int before = known ? aimings : -1;

        OtherProgram other(storeFile());
        QList<QMetaObject::Connection> hooks;
        const auto unhook = qScopeGuard([this, &hooks] {
            for (const QMetaObject::Connection &hook : qAsConst(hooks))
                QObject::disconnect(hook);
            m_slices.reset();
        });
        // The program starts under a lock that comes and goes.
        if (restore && moment == QLatin1String("at once"))
            lockAt(other, lock, moment, uuid, hooks);
        startProgram();
        // The stored practice that the import completes was shown meanwhile.
        if (known && moment == QLatin1String("once written"))
            QVERIFY(storage()->sessionFetchMore(listed(uuid)));
        QSignalSpy confirms(storage(), &Storage::confirm);
        QString answer;
        bool done = false;
        if (restore) {
            if (moment != QLatin1String("at once"))
                lockAt(other, lock, moment, uuid, hooks);
            // What the first try of the restore told, once it is through.
            QTRY_VERIFY_WITH_TIMEOUT(
                !m_app->recoveryMessage().isEmpty() && !m_app->unsavedPractices()->restoring(),
                60000);
            answer = m_app->recoveryMessage();
            done = !QFileInfo::exists(path);
        } else {
            lockAt(other, lock, moment, uuid, hooks);
            QVERIFY(storage()->importFile(QUrl::fromLocalFile(path)));
            QTRY_VERIFY_WITH_TIMEOUT(!storage()->jobInProgress(), 60000);
            answer = confirms.isEmpty() ? QString() : confirms.first().first().toString();
            done = !answer.contains(inUse);
        }
        // The job met the lock where the row has it.
        QVERIFY(*m_taken);
        QVERIFY2(!answer.contains(QLatin1String("differ")) &&
                     !answer.contains(QLatin1String("damaged")),
                 qPrintable(answer));
        if (done) {
            QVERIFY2(!answer.contains(QLatin1String("Unable")), qPrintable(answer));
        } else {
            // Nothing of it is taken in, and the restore tries again.
            QVERIFY2(answer.contains(inUse), qPrintable(answer));
            if (restore) {
                QVERIFY(m_app->unsavedPractices()->retryPending());
            } else {
                // A lock that comes and goes, or a short one, is no reason to give up: the
                // program waits five seconds for it.
                QVERIFY2(lock.startsWith(QLatin1String("long")), qPrintable(lock));
            }
        }
        QCOMPARE(storage()->state(), Storage::opened);
        QVERIFY(other.unlock());
        // The restore is tried again until it is through.
        if (restore)
            QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(path), 30000);
        QCOMPARE(storedShots(uuid), done || restore ? aimings + 1 : before);
        // What the catalogue lists is what the store holds, once the lock has gone.
        if (done || restore) {
            QTRY_VERIFY(listed(uuid));
            QTRY_COMPARE(listed(uuid)->summaryShotCount(), aimings + 1);
        }
        QCOMPARE(storage()->state(), Storage::opened);
    }


private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        QVERIFY(m_files.isValid());
        qputenv("HOME", QFile::encodeName(m_home.path()));
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("VELKO Electronics"));
        QCoreApplication::setApplicationName(QStringLiteral("Velko Tarno"));
        initVelkoResources();
    }
    void init()
    {
        m_taken = std::make_shared<bool>(true);
        QSettings().clear();
        QDir(dataFolder()).removeRecursively();
        QDir().mkpath(dataFolder());
    }
    void cleanup()
    {
        m_slices.reset();
        m_app.reset();
    }

    // The imports: the user's, of a new practice and of a later state of a stored one, and the
    // restore at start of a practice that the store refused at the last quit (a later state of
    // the stored one, in a document of the program's own). Each a function of its own: ctest runs
    // them side by side, as they mostly wait for the program's patience.
    void importOfANewPracticeUnderALock_data() { importRows("import of a new practice"); }
    void importOfANewPracticeUnderALock() { importUnderALock(); }
    void importOfALaterStateUnderALock_data() { importRows("import of a later state"); }
    void importOfALaterStateUnderALock() { importUnderALock(); }
    void restoreAtStartUnderALock_data() { importRows("restore at start"); }
    void restoreAtStartUnderALock() { importUnderALock(); }

    // The start: the store's sessions listed from the event loop, and the quick check of its file
    // (here a store whose index of practices is damaged), each as without the lock.
    void startUnderALock_data()
    {
        QTest::addColumn<QString>("job");
        QTest::addColumn<QString>("lock");
        for (const char *job : {"listing", "check at open"}) {
            QTest::addRow("%s, a lock that comes and goes", job) << job << "pattern";
            QTest::addRow("%s, a short lock", job) << job << "short";
        }
    }
    void startUnderALock()
    {
        QFETCH(QString, job);
        QFETCH(QString, lock);
        const bool listing = job == QLatin1String("listing");
        const int practices = listing ? 3 * Storage::sessionsPerListingSlice : 1;
        {
            Storage writer;
            QVERIFY(writer.createConnection(storeFile(), QStringLiteral("writer")));
            QVERIFY(writer.addShooter(QStringLiteral("Anna")));
        }
        {
            const QString name = QUuid::createUuid().toString();
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
                db.setDatabaseName(storeFile());
                QVERIFY(db.open());
                QSqlQuery query(db);
                QVERIFY(query.exec(QStringLiteral("BEGIN;")));
                QVERIFY(query.prepare(QStringLiteral(
                    "INSERT INTO sessions (uuid, person_id, target_uuid, distanceUnits, distance, "
                    "caliberUnits, caliber, timer, shot_count, sample_rate, position, properties, "
                    "result) VALUES (?, 1, ?, 0, 10.0, 6, 4.5, ?, 1, 100, 3, x'', 0);")));
                for (int i = 0; i < practices; ++i) {
                    query.addBindValue(QUuid::createUuid().toString().toUpper());
                    query.addBindValue(targetUuid);
                    query.addBindValue(start + qint64(i) * 60000);
                    QVERIFY(query.exec());
                }
                QVERIFY(query.exec(QStringLiteral("COMMIT;")));
                if (!listing) {
                    // The index of the practices' uuids, overwritten as a failing disk leaves
                    // it: the file opens, and its check finds the damage.
                    QVERIFY(query.exec(QStringLiteral(
                        "SELECT rootpage, (SELECT page_size FROM pragma_page_size()) FROM "
                        "sqlite_master WHERE name='sqlite_autoindex_sessions_1';")));
                    QVERIFY(query.next());
                    const qint64 page = query.value(0).toLongLong();
                    const qint64 size = query.value(1).toLongLong();
                    query.finish();
                    db.close();
                    QFile file(storeFile());
                    QVERIFY(page > 1 && file.open(QIODevice::ReadWrite));
                    QVERIFY(file.seek((page - 1) * size));
                    QCOMPARE(file.write(QByteArray(16, '\x7f')), qint64(16));
                }
            }
            QSqlDatabase::removeDatabase(name);
        }
        OtherProgram other(storeFile());
        if (lock == QLatin1String("pattern"))
            QVERIFY(other.pattern(200, 210));
        else
            QVERIFY(other.lockFor(100));
        startProgram();
        QVERIFY(!m_app->showMessageAndQuit());
        int stored = 0;
        for (Session *session : storage()->sessionList()->items())
            stored += session && session->storageId != 0 ? 1 : 0;
        QCOMPARE(stored, practices);
        if (!listing) {
            QTRY_COMPARE(QDir(dataFolder())
                             .entryList({QStringLiteral("storage-damaged-*.dat")}, QDir::Files)
                             .size(),
                         1);
            const QString copy = QDir(dataFolder()).filePath(
                QDir(dataFolder())
                    .entryList({QStringLiteral("storage-damaged-*.dat")}, QDir::Files)
                    .first());
            QVERIFY(logged().contains(
                QStringLiteral("The training database %1 is damaged. A backup copy of it was "
                               "made as %2; what can still be read from it stays in use.")
                    .arg(QStringLiteral("\u201C%1\u201D").arg(QDir::toNativeSeparators(storeFile())),
                         QStringLiteral("\u201C%1\u201D").arg(QDir::toNativeSeparators(copy)))));
        }
        QVERIFY(other.unlock());
        QCOMPARE(storage()->state(), Storage::opened);
    }

    // The jobs on stored practices: export, deletion, and a practice opened from the catalogue.
    void jobUnderALock_data()
    {
        QTest::addColumn<QString>("job");
        QTest::addColumn<QString>("lock");
        QTest::addColumn<bool>("once");
        for (const char *job : {"export", "deletion of a practice", "deletion of a shooter",
                                "opening a practice"}) {
            QTest::addRow("%s, a lock that comes and goes", job) << job << "pattern" << false;
            QTest::addRow("%s, a short lock", job) << job << "short" << false;
            QTest::addRow("%s, a lock that stays", job) << job << "long" << false;
        }
        // As the lists are read again after the deletion.
        QTest::addRow("deletion of a shooter, a lock that stays, once deleted")
            << "deletion of a shooter" << "long" << true;
    }
    void jobUnderALock()
    {
        QFETCH(QString, job);
        QFETCH(QString, lock);
        QFETCH(bool, once);
        const bool stays = lock == QLatin1String("long") && !once;
        startProgram();
        const QString uuid = QUuid::createUuid().toString().toUpper();
        QVERIFY(practice(*storage(), aimings, uuid));
        // As after a start: the practice is read when it is needed.
        m_app.reset();
        startProgram();
        Session *stored = listed(uuid);
        QVERIFY(stored && stored->requiresFetchMore());
        const QString date = Storage::sessionDateText(*stored);
        const QString target = Storage::sessionTargetText(*stored);

        OtherProgram other(storeFile());
        QSignalSpy confirms(storage(), &Storage::confirm);
        const auto take = [&] {
            if (lock == QLatin1String("pattern"))
                QVERIFY(other.pattern(200, 210));
            else if (lock == QLatin1String("short"))
                QVERIFY(other.lockFor(100));
            else
                QVERIFY(other.lock());
        };
        const QString exported = m_files.filePath(QStringLiteral("exported.velko-tarno"));
        QFile::remove(exported);
        RangeData *range = m_app->rangeList()->at(0);
        QStringList shown;
        if (job == QLatin1String("export")) {
            take();
            QVERIFY(storage()->exportSessions({stored}, QUrl::fromLocalFile(exported)));
            QTRY_VERIFY_WITH_TIMEOUT(!storage()->jobInProgress(), 60000);
        } else if (job.startsWith(QLatin1String("deletion"))) {
            std::unique_ptr<AtStatement> reload;
            if (once) {
                reload = std::make_unique<AtStatement>(
                    *storage(), QByteArrayLiteral("SELECT person_id, name FROM persons"), take);
                QVERIFY(reload->hooked());
            } else {
                take();
            }
            if (job == QLatin1String("deletion of a practice"))
                QVERIFY(storage()->deleteSessions({stored}, {}));
            else
                QVERIFY(storage()->deleteSessions({}, {stored->shooter()}));
            QTRY_VERIFY_WITH_TIMEOUT(!storage()->jobInProgress(), 60000);
            QVERIFY(!reload || reload->done());
        } else {
            range->gotoCatalogMode();
            range->set_catalogSelectedSession(stored);
            take();
            // What the range shows while the practice is read, as its title and view show it.
            QTimer look;
            look.setInterval(2);
            connect(&look, &QTimer::timeout, this, [&] {
                if (range->catalogStep() != RangeData::SessionViewStep)
                    return;
                Session *s = range->session();
                QString seen;
                if (!s)
                    seen = QStringLiteral("no practice");
                else if (s != stored)
                    seen = QStringLiteral("another practice");
                else if (s->requiresFetchMore() || s->shotList()->count() != aimings)
                    seen = QStringLiteral("the practice with %1 shots").arg(s->shotList()->count());
                if (!seen.isEmpty() && !shown.contains(seen))
                    shown.append(seen);
            });
            look.start();
            range->gotoSessionViewStep();
            look.stop();
        }
        QStringList errors;
        for (EventLogItem *item : m_app->log()->itemList()->items()) {
            if (item->level() == EventLogItem::Error)
                errors.append(item->message());
        }
        QVERIFY2(shown.isEmpty(), qPrintable(shown.join(QLatin1String(", "))));

        if (!stays) {
            // As without the lock; the catalogue lists what the store holds at once, whatever
            // the lock kept it from reading afterwards.
            QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
            QCOMPARE(storage()->state(), Storage::opened);
            if (job.startsWith(QLatin1String("deletion"))) {
                QVERIFY(!listed(uuid));
                QCOMPARE(storage()->shooterExists(QStringLiteral("Anna")),
                         job == QLatin1String("deletion of a practice"));
            }
            QVERIFY(other.unlock());
            if (job == QLatin1String("export")) {
                QCOMPARE(confirms.count(), 1);
                Storage look;
                QVERIFY(look.openDocument(exported, QStringLiteral("look")));
                QCOMPARE(look.sessionList()->count(), 1);
                QVERIFY(look.sessionFetchMore(look.sessionList()->at(0)));
                QCOMPARE(look.sessionList()->at(0)->shotList()->count(), aimings);
            } else if (job.startsWith(QLatin1String("deletion"))) {
                QCOMPARE(confirms.count(), 0);
                QCOMPARE(storedShots(uuid), -1);
            } else {
                QCOMPARE(range->catalogStep(), RangeData::SessionViewStep);
                QCOMPARE(range->session(), stored);
                QCOMPARE(stored->shotList()->count(), aimings);
            }
            QCOMPARE(storage()->state(), Storage::opened);
            return;
        }

        // The store in use by another program, said so; nothing lost.
        QCOMPARE(errors.size(), 1);
        if (job == QLatin1String("export")) {
            QCOMPARE(errors.first(),
                     QStringLiteral("Unable to load the session of %1 (%2): %3.")
                         .arg(date, target, inUse));
            QVERIFY(!QFileInfo::exists(exported));
        } else if (job == QLatin1String("deletion of a practice")) {
            QCOMPARE(errors.first(), QStringLiteral("Unable to delete the session of %1 (%2): %3.")
                                         .arg(date, target, inUse));
        } else if (job == QLatin1String("deletion of a shooter")) {
            QCOMPARE(errors.first(),
                     QStringLiteral("Unable to delete shooter Anna: %1.").arg(inUse));
        } else {
            QCOMPARE(errors.first(),
                     QStringLiteral("Unable to load the session of %1 (%2): %3.")
                         .arg(date, target, inUse));
            QCOMPARE(range->catalogStep(), RangeData::SelectSessionStep);
        }
        QVERIFY(other.unlock());
        QCOMPARE(storedShots(uuid), aimings);
        QCOMPARE(listed(uuid), stored);
        QCOMPARE(storage()->state(), Storage::opened);
        // Opened again once the lock has gone, it shows every shot.
        if (job == QLatin1String("opening a practice")) {
            range->gotoSessionViewStep();
            QCOMPARE(range->catalogStep(), RangeData::SessionViewStep);
            QCOMPARE(range->session(), stored);
            QCOMPARE(stored->shotList()->count(), aimings);
        }
    }
};

int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], "--other-program") == 0)
        return otherProgram(argv[2]);
    QApplication app(argc, argv);
    // The functions run as entries of their own, side by side (testentries.h).
    TestEntryArguments arguments(argc, argv, TestStorageLocks::staticMetaObject);
    if (!arguments.isValid())
        return 1;
    TestStorageLocks test;
    return QTest::qExec(&test, arguments.argc(), arguments.argv());
}

#include "tst_storagelocks.moc"
