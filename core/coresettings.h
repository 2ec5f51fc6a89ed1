#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>

// The per-user settings store as core reads it, without the application shell: each call opens
// a fresh settings object of the application's organisation and name, so that every part of the
// program sees a write at once.
namespace CoreSettings {

// The default when the key is absent or its value is not an integer.
inline int intValue(const QString &key, int defaultValue)
{
    bool ok = false;
    const int value = QSettings().value(key, defaultValue).toInt(&ok);
    return ok ? value : defaultValue;
}

// The default when the key is absent or its value is not a 64-bit integer.
inline qint64 longValue(const QString &key, qint64 defaultValue)
{
    bool ok = false;
    const qint64 value = QSettings().value(key, defaultValue).toLongLong(&ok);
    return ok ? value : defaultValue;
}

inline void setValue(const QString &key, const QVariant &value)
{
    QSettings().setValue(key, value);
}

} // namespace CoreSettings
