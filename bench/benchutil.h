#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <vector>

// The machine's load average over 1, 5 and 15 minutes: other work slows every figure.
inline QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("unknown");
    return QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 2);
}

// A quick run of a benchmark: much smaller sizes and a single run each, so that a check (CI) sees
// the benchmark run to its end; its figures mean nothing. Asked for with the argument --quick,
// which is taken out of the arguments, or with the environment variable VELKO_BENCH_QUICK set to
// anything but 0.
inline bool takeQuickRun(int &argc, char **argv)
{
    bool quick = qEnvironmentVariableIsSet("VELKO_BENCH_QUICK") &&
                 qgetenv("VELKO_BENCH_QUICK") != "0";
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--quick") == 0)
            quick = true;
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    argv[argc] = nullptr;
    return quick;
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
