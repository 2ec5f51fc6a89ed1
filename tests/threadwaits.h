#pragma once

#include <QtGlobal>

#include <ctime>

// What a thread of a test program waited for by its own calls, counted as it calls (the program's
// own code and the libraries it uses, SQLite's and Qt's, alike): its flushes to the disk (fsync,
// fdatasync) and the time they took, and the time it slept (nanosleep and the like: a wait for
// another program's lock is such a sleep), each sleep no longer than it asked for: the wait for a
// processor once it is over is the busy machine's. Apart, the time its event loop waited with a
// time-out (poll, ppoll: a timer of the program's own), each wait no longer than its time-out;
// a wait without one waits for another thread or for input, not for the program. A program links
// threadwaits.cpp to have them counted.
struct ThreadWaits
{
    qint64 flushes = 0;
    qint64 flushNs = 0;
    qint64 sleptNs = 0;
    qint64 timedWaitNs = 0;
};

// The calling thread's, since it started.
ThreadWaits threadWaits();

// The processor time of the calling thread, in nanoseconds: its own work, which neither the
// machine's other work nor a busy disk stretches.
inline qint64 threadProcessorNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}
