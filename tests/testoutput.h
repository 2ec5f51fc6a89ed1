#pragma once

#include <QDir>
#include <QString>

// Where a test writes its pictures: VELKO_TEST_OUTPUT, or "test-output" in the working folder.
inline QString testOutputPath(const QString &name)
{
    QString dir = qEnvironmentVariable("VELKO_TEST_OUTPUT");
    if (dir.isEmpty())
        dir = QDir::currentPath() + QStringLiteral("/test-output");
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + name;
}
