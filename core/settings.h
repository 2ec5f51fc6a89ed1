#pragma once

#include <QString>
#include <QVariant>

// The per-user settings store (of the application's organisation and name). Each call opens a
// fresh settings object, so values written by one part of the program are seen at once by every
// other part.
class Settings
{
public:
    // The default when the key is absent or its value does not convert.
    static int intValue(const QString &key, int defaultValue);
    static qint64 longValue(const QString &key, qint64 defaultValue);
    // Booleans are stored as the integers 1 and 0; any integer but 0 reads as true.
    static bool boolValue(const QString &key, bool defaultValue);
    static QString stringValue(const QString &key, const QString &defaultValue);
    static bool contains(const QString &key);
    static QVariant value(const QString &key, const QVariant &defaultValue = {});
    static void setValue(const QString &key, const QVariant &value);
    static void remove(const QString &key);
};
