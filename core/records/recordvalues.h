#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

// The free values that sessions, traces and shots carry, and the one rule for setting them: a
// null value removes the key. Returns whether the hash changed, so the record marks itself dirty
// only then.
inline bool setRecordValue(QHash<QString, QVariant> &values, const QString &key,
                           const QVariant &value)
{
    if (value.isNull())
        return values.remove(key) > 0;
    const auto it = values.constFind(key);
    if (it != values.constEnd() && it.value() == value)
        return false;
    values.insert(key, value);
    return true;
}
