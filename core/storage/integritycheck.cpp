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

int stopWhenCancelled(void *cancelled)
{
    return static_cast<std::atomic<bool> *>(cancelled)->load() ? 1 : 0;
}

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
    : m_finished(std::move(finished))
    , m_thread([this, fileName, busyTimeoutMs] { run(fileName, busyTimeoutMs); })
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

// The file is opened for writing (never created) only so that SQLite can roll back a journal
// left by a crash, as the program's own connection would; the check itself writes nothing.
void IntegrityCheck::run(const QString &fileName, int busyTimeoutMs)
{
    sqlite3 *db = nullptr;
    const QByteArray path = QFile::encodeName(fileName);
    if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(db, busyTimeoutMs);
        sqlite3_progress_handler(db, stepsBetweenLooks, stopWhenCancelled, &m_cancelled);
        sqlite3_stmt *statement = nullptr;
        int code = sqlite3_prepare_v2(db, "PRAGMA quick_check;", -1, &statement, nullptr);
        bool ok = false;
        QStringList problems;
        if (code == SQLITE_OK) {
            while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
                const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, 0));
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
    if (m_finished)
        m_finished();
}
