#pragma once

#include <QString>

#include <atomic>
#include <functional>
#include <thread>

// SQLite's quick check of a database file, run on a thread of its own with a connection of its
// own, so that opening a large store does not wait for it. The answer is read on the thread that
// started the check, once `finished` has been called (from the checking thread) or after wait().
class IntegrityCheck
{
public:
    // `finished` is called on the checking thread when the answer is there. `busyTimeoutMs` is how
    // long the check waits for another program's lock on the file before it cannot tell.
    IntegrityCheck(const QString &fileName, int busyTimeoutMs, std::function<void()> finished);
    // Stops a check that has not answered yet and waits for its thread.
    ~IntegrityCheck();
    IntegrityCheck(const IntegrityCheck &) = delete;
    IntegrityCheck &operator=(const IntegrityCheck &) = delete;

    // Waits for the answer.
    void wait();
    // Asks a running check to stop; it then answers that it could not tell.
    void cancel() { m_cancelled.store(true); }

    // After the answer: the file is damaged, with the first problems SQLite named.
    bool damaged() const { return m_damaged; }
    QString problems() const { return m_problems; }

private:
    void run(const QString &fileName, int busyTimeoutMs);

    std::atomic<bool> m_cancelled{false};
    std::function<void()> m_finished;
    bool m_damaged = false;
    QString m_problems;
    std::thread m_thread;
};
