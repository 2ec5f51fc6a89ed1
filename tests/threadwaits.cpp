// The flushes and sleeps of threadwaits.h, counted where they are asked for: these definitions in
// the test program come before the C library's for every library of the process (the dynamic
// linker looks in the program first), and pass each call on to the C library's own.

#include "threadwaits.h"

#include <algorithm>

#include <dlfcn.h>
#include <poll.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

namespace {

thread_local ThreadWaits t_waits;

qint64 nowNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

template <typename Function>
Function next(const char *name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

qint64 ns(const timespec &time)
{
    return qint64(time.tv_sec) * 1000000000 + time.tv_nsec;
}

// Runs the C library's function, its time counted as a flush, a sleep or an event loop's wait. A
// sleep or a wait counts as long as it was asked to last at most: on a busy machine the thread
// waits for a processor after it, which is the machine's time, not the program's.
enum class Wait { Flush, Sleep, Poll };
template <typename Call>
auto counted(Wait wait, const Call &call, qint64 askedNs = -1)
{
    const qint64 start = nowNs();
    const auto result = call();
    const qint64 took = nowNs() - start;
    switch (wait) {
    case Wait::Flush:
        ++t_waits.flushes;
        t_waits.flushNs += took;
        break;
    case Wait::Sleep:
        t_waits.sleptNs += askedNs >= 0 ? std::min(took, askedNs) : took;
        break;
    case Wait::Poll:
        if (askedNs > 0)
            t_waits.timedWaitNs += std::min(took, askedNs);
        break;
    }
    return result;
}

} // namespace

ThreadWaits threadWaits()
{
    return t_waits;
}

extern "C" {

int fsync(int fd)
{
    static const auto real = next<int (*)(int)>("fsync");
    return counted(Wait::Flush, [&] { return real(fd); });
}

int fdatasync(int fd)
{
    static const auto real = next<int (*)(int)>("fdatasync");
    return counted(Wait::Flush, [&] { return real(fd); });
}

int nanosleep(const timespec *duration, timespec *left)
{
    static const auto real = next<int (*)(const timespec *, timespec *)>("nanosleep");
    return counted(
        Wait::Sleep, [&] { return real(duration, left); }, duration ? ns(*duration) : -1);
}

int clock_nanosleep(clockid_t clock, int flags, const timespec *duration, timespec *left)
{
    static const auto real =
        next<int (*)(clockid_t, int, const timespec *, timespec *)>("clock_nanosleep");
    qint64 asked = duration ? ns(*duration) : -1;
    if (duration && (flags & TIMER_ABSTIME)) {
        timespec now{};
        clock_gettime(clock, &now);
        asked = std::max<qint64>(0, ns(*duration) - ns(now));
    }
    return counted(
        Wait::Sleep, [&] { return real(clock, flags, duration, left); }, asked);
}

int usleep(useconds_t microseconds)
{
    static const auto real = next<int (*)(useconds_t)>("usleep");
    return counted(
        Wait::Sleep, [&] { return real(microseconds); }, qint64(microseconds) * 1000);
}

int poll(pollfd *fds, nfds_t count, int timeoutMs)
{
    static const auto real = next<int (*)(pollfd *, nfds_t, int)>("poll");
    return counted(
        Wait::Poll, [&] { return real(fds, count, timeoutMs); }, qint64(timeoutMs) * 1000000);
}

int ppoll(pollfd *fds, nfds_t count, const timespec *timeout, const sigset_t *mask)
{
    static const auto real =
        next<int (*)(pollfd *, nfds_t, const timespec *, const sigset_t *)>("ppoll");
    return counted(
        Wait::Poll, [&] { return real(fds, count, timeout, mask); }, timeout ? ns(*timeout) : -1);
}

} // extern "C"
