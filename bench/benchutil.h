#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QTextStream>
#include <QtGlobal>

#include <algorithm>
#include <functional>
#include <vector>

// Quick mode: with the environment variable VELKO_BENCH_QUICK set (to anything but "0"), a
// benchmark goes through all of its steps once on small sizes, in a few seconds, and its figures
// mean nothing. The test suite runs every bench_* program so (the entries bench_<name>_quick,
// made by bench/CMakeLists.txt for each program it finds, with a time-out of 120 s), under the
// test build's sanitizers, to catch one that hangs or fails; all of them together should cost a
// CI machine of two cores well under a minute. A benchmark honours it thus:
// - every size, count of runs, duration and time-out it chooses goes through benchSize(full,
//   quick); a size that exists to reach a bound of the program (a limit it holds to) keeps
//   reaching it, with fewer steps around it; cases that differ only in what they are given
//   (scene graphs, store sizes) may shrink to one, since each start of the program is costly;
// - arguments given on the command line still win over both;
// - processes it starts inherit the variable, so a child that measures honours it too;
// - a step that fails or measures nothing ends the program with a non-zero exit code (qFatal,
//   or a count of failures returned from main), never only a line of output.
inline bool benchQuick()
{
    static const bool quick = [] {
        const QByteArray value = qgetenv("VELKO_BENCH_QUICK");
        return !value.isEmpty() && value != "0";
    }();
    return quick;
}

// `full` normally, `quick` in quick mode.
template <typename T>
inline T benchSize(T full, T quick)
{
    return benchQuick() ? quick : full;
}

// The machine's load average over 1, 5 and 15 minutes: other work slows every figure.
inline QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("unknown");
    return QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 2);
}

// The middle of a set of measurements.
inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Runs `work` `runs` times and returns the median wall time in nanoseconds.
inline double medianNs(int runs, const std::function<void()> &work)
{
    std::vector<qint64> times;
    times.reserve(size_t(runs));
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(timer.nsecsElapsed());
    }
    std::sort(times.begin(), times.end());
    return double(times[times.size() / 2]);
}

inline void printFigure(const QString &what, double value, const QString &unit)
{
    QTextStream(stdout) << what << ": " << QString::number(value, 'f', 3) << ' ' << unit
                        << Qt::endl;
}
