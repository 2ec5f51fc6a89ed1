#pragma once

#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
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

    // Between two tries for another program's lock: a cancel, and a lock that went, are seen
    // within this.
    static constexpr std::chrono::milliseconds lockPoll{5};

    // Waits for the answer.
    void wait();
    // Waits for the answer unless another program's lock holds the check up: false then, and
    // the check goes on (a write would meet the same lock). A lock that goes within `grace`
    // from now does not count: the check notices it only at its next try.
    bool waitUnlessLocked(std::chrono::milliseconds grace = std::chrono::milliseconds(0));
    // Asks a running check to stop, also while it waits for a lock; it then answers that it
    // could not tell.
    void cancel() { m_cancelled.store(true); }

    // After the answer: the file is damaged, with the first problems SQLite named.
    bool damaged() const { return m_damaged; }
    QString problems() const { return m_problems; }

private:
    void run(const QString &fileName);
    // SQLite's busy handler and progress handler of the check's connection.
    static int waitForLock(void *check, int attempts);
    static int goOnReading(void *check);
    void setLocked(bool locked);

    const int m_busyTimeoutMs;
    std::atomic<bool> m_cancelled{false};
    std::function<void()> m_finished;
    bool m_damaged = false;
    QString m_problems;
    // Whether the check has answered, or waits for another program's lock now (since when: on
    // the checking thread only).
    std::mutex m_stateMutex;
    std::condition_variable m_stateChanged;
    bool m_answered = false;
    std::atomic<bool> m_locked{false};
    std::chrono::steady_clock::time_point m_lockedSince;
    std::thread m_thread;
};
