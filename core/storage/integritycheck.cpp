#include "storage/integritycheck.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>

#include <sqlite3.h>

namespace {

// The first problems are enough to name the damage.
constexpr int maxProblems = 3;
// Virtual machine steps between two looks at the cancel flag.
constexpr int stepsBetweenLooks = 1000;

// What SQLite calls damage: the file is no database, or what it holds does not fit together.
// Anything else (the file is gone, locked, the check was stopped) tells nothing about it.
bool isDamage(int code)
{
    code &= 0xFF;
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

} // namespace

IntegrityCheck::IntegrityCheck(const QString &fileName, int busyTimeoutMs,
                               std::function<void()> finished)
    : m_busyTimeoutMs(busyTimeoutMs)
    , m_finished(std::move(finished))
    , m_thread([this, fileName] { run(fileName); })
{}

IntegrityCheck::~IntegrityCheck()
{
    cancel();
    wait();
}

void IntegrityCheck::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}

bool IntegrityCheck::waitUnlessLocked(std::chrono::milliseconds grace)
{
    {
        const auto until = std::chrono::steady_clock::now() + grace;
        std::unique_lock<std::mutex> lock(m_stateMutex);
        while (!m_answered) {
            if (!m_locked.load())
                m_stateChanged.wait(lock);
            else if (std::chrono::steady_clock::now() >= until)
                return false;
            else
                m_stateChanged.wait_until(lock, until);
        }
    }
    wait();
    return true;
}

void IntegrityCheck::setLocked(bool locked)
{
    {
        const std::lock_guard<std::mutex> lock(m_stateMutex);
        m_locked.store(locked);
    }
    m_stateChanged.notify_all();
}

// SQLite's own busy time-out sleeps for up to a second at once and sees no cancel: this one waits
// in short steps, and tells a thread waiting for the answer that the check waits for a lock.
int IntegrityCheck::waitForLock(void *check, int attempts)
{
    auto *self = static_cast<IntegrityCheck *>(check);
    const auto now = std::chrono::steady_clock::now();
    if (attempts == 0) {
        self->m_lockedSince = now;
        self->setLocked(true);
    }
    if (self->m_cancelled.load() ||
        now - self->m_lockedSince >= std::chrono::milliseconds(self->m_busyTimeoutMs))
        return 0;
    std::this_thread::sleep_for(lockPoll);
    return 1;
}

// Reading goes on: no lock holds the check up (any more); a cancel stops it.
int IntegrityCheck::goOnReading(void *check)
{
    auto *self = static_cast<IntegrityCheck *>(check);
    if (self->m_locked.load())
        self->setLocked(false);
    return self->m_cancelled.load() ? 1 : 0;
}

// The file is opened for writing (never created) only so that SQLite can roll back a journal
// left by a crash, as the program's own connection would; the check itself writes nothing.
void IntegrityCheck::run(const QString &fileName)
{
    sqlite3 *db = nullptr;
    const QByteArray path = QFile::encodeName(fileName);
    if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_busy_handler(db, waitForLock, this);
        sqlite3_progress_handler(db, stepsBetweenLooks, goOnReading, this);
        sqlite3_stmt *statement = nullptr;
        int code = sqlite3_prepare_v2(db, "PRAGMA quick_check;", -1, &statement, nullptr);
        bool ok = false;
        QStringList problems;
        if (code == SQLITE_OK) {
            while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
                const auto *text =
                    reinterpret_cast<const char *>(sqlite3_column_text(statement, 0));
                const QString line = QString::fromUtf8(text ? text : "");
                if (line == QLatin1String("ok"))
                    ok = true;
                else if (problems.size() < maxProblems)
                    problems.append(line);
            }
        }
        if (code == SQLITE_DONE) {
            m_damaged = !ok || !problems.isEmpty();
        } else if (isDamage(code)) {
            m_damaged = true;
            problems.append(QString::fromUtf8(sqlite3_errmsg(db)));
        }
        m_problems = problems.join(QStringLiteral("; "));
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    {
        const std::lock_guard<std::mutex> lock(m_stateMutex);
        m_answered = true;
        m_locked.store(false);
    }
    m_stateChanged.notify_all();
    if (m_finished)
        m_finished();
}
