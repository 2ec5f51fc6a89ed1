#pragma once

#include "storage/storagecodecs.h"

#include <QHash>
#include <QString>
#include <QVariant>

// What setting one free value did.
enum class RecordValueChange { Unchanged, Changed, Refused };

// The free values that sessions, traces and shots carry, and the one rule for setting them: a
// null value removes the key. A value that the training database cannot hold is refused here,
// so that it never makes a later write fail. The record marks itself dirty only on a change.
inline RecordValueChange setRecordValue(QHash<QString, QVariant> &values, const QString &key,
                                        const QVariant &value)
{
    if (value.isNull())
        return values.remove(key) > 0 ? RecordValueChange::Changed : RecordValueChange::Unchanged;
    const auto it = values.constFind(key);
    if (it != values.constEnd() && it.value() == value)
        return RecordValueChange::Unchanged;
    if (!isStorableValue(key, value))
        return RecordValueChange::Refused;
    values.insert(key, value);
    return RecordValueChange::Changed;
}
