/*
 * Typed readers over QSettings that check each conversion and fall back to the caller's default,
 * beside untyped calls that pass straight through.
 */
#include "settings.h"

#include <QSettings>

int Settings::intValue(const QString &key, int defaultValue)
{
    bool ok = false;
    const int value = QSettings().value(key, defaultValue).toInt(&ok);
    // The flag, not the number, decides: a stored 0 is returned as 0, while text such as "abc"
    // gives the default.
    return ok ? value : defaultValue;
}

qint64 Settings::longValue(const QString &key, qint64 defaultValue)
{
    bool ok = false;
    const qint64 value = QSettings().value(key, defaultValue).toLongLong(&ok);
    return ok ? value : defaultValue;
}

bool Settings::boolValue(const QString &key, bool defaultValue)
{
    // Stored text "true" is no integer, so it yields the default; write 1 or 0 through setValue.
    return intValue(key, defaultValue ? 1 : 0) != 0;
}

QString Settings::stringValue(const QString &key, const QString &defaultValue)
{
    const QVariant value = QSettings().value(key, defaultValue);
    return value.canConvert<QString>() ? value.toString() : defaultValue;
}

bool Settings::contains(const QString &key)
{
    return QSettings().contains(key);
}

QVariant Settings::value(const QString &key, const QVariant &defaultValue)
{
    return QSettings().value(key, defaultValue);
}

void Settings::setValue(const QString &key, const QVariant &value)
{
    QSettings().setValue(key, value);
}

void Settings::remove(const QString &key)
{
    QSettings().remove(key);
}
