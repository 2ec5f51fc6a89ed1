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
