#pragma once

#include "property.h"

#include <QString>

class Storage;

// A person who practises: a name, the person's row id in the training database and the counts
// shown beside the name in the catalogue, which the storage computes and pushes in.
class Shooter : public QObject
{
    Q_OBJECT
    VK_OBJECT_PROPERTY_DECL(Storage, storage)
    VK_PROPERTY(QString, name)
    VK_READONLY_PROPERTY(qint64, storageId, 0)
    // The name changed since the person was last stored.
    VK_READONLY_PROPERTY(bool, storageDirty, false)
    // Brought up to date by the storage before they are answered.
    Q_PROPERTY(int sessionCount READ sessionCount NOTIFY countsChanged)
    Q_PROPERTY(int checkedSessionCount READ checkedSessionCount NOTIFY countsChanged)
    Q_PROPERTY(Qt::CheckState checkState READ checkState NOTIFY countsChanged)

public:
    explicit Shooter(Storage *storage, QObject *parent = nullptr);

    int sessionCount() const;
    int checkedSessionCount() const;
    Qt::CheckState checkState() const;

    // The storage's recount and check marks; each notifies countsChanged on a change.
    void update_sessionCount(int count);
    void update_checkedSessionCount(int count);
    void update_checkState(Qt::CheckState state);

    void _cleanup() {}

Q_SIGNALS:
    void countsChanged();

private:
    void recountIfStale() const;

    int m_sessionCount = 0;
    int m_checkedSessionCount = 0;
    Qt::CheckState m_checkState = Qt::Unchecked;
};
