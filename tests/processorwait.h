#pragma once

#include <QByteArray>
#include <QFile>
#include <QtGlobal>

// Milliseconds the calling thread has waited, ready to run, for a processor (the kernel's
// scheduler statistics); 0 where the kernel does not tell. Subtracted from a span of time, what is
// left is the time the program itself took: its work and its own waits, not other work on the
// machine.
inline qint64 waitedForProcessor()
{
    QFile stat(QStringLiteral("/proc/thread-self/schedstat"));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    return stat.readAll().split(' ').value(1).toLongLong() / 1000000;
}
