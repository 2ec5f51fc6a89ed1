// The flushes and sleeps of threadwaits.h, counted where they are asked for: these definitions in
// the test program come before the C library's for every library of the process (the dynamic
// linker looks in the program first), and pass each call on to the C library's own.

#include "threadwaits.h"

#include <dlfcn.h>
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

// Runs the C library's function, its time counted as a flush or as a sleep.
template <typename Call>
auto counted(bool flush, const Call &call)
{
    const qint64 start = nowNs();
    const auto result = call();
    const qint64 took = nowNs() - start;
    if (flush) {
        ++t_waits.flushes;
        t_waits.flushNs += took;
    } else {
        t_waits.sleptNs += took;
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
    return counted(true, [&] { return real(fd); });
}

int fdatasync(int fd)
{
    static const auto real = next<int (*)(int)>("fdatasync");
    return counted(true, [&] { return real(fd); });
}

int nanosleep(const timespec *duration, timespec *left)
{
    static const auto real = next<int (*)(const timespec *, timespec *)>("nanosleep");
    return counted(false, [&] { return real(duration, left); });
}

int clock_nanosleep(clockid_t clock, int flags, const timespec *duration, timespec *left)
{
    static const auto real =
        next<int (*)(clockid_t, int, const timespec *, timespec *)>("clock_nanosleep");
    return counted(false, [&] { return real(clock, flags, duration, left); });
}

int usleep(useconds_t microseconds)
{
    static const auto real = next<int (*)(useconds_t)>("usleep");
    return counted(false, [&] { return real(microseconds); });
}

} // extern "C"
