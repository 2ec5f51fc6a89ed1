/*
 * Holds a person's name state and catalogue counts. Reading a count first lets the storage
 * recount, which pushes results in through the update methods before the member is returned; these
 * announce only real changes.
 */
#include "records/shooter.h"

#include "storage/storage.h"

Shooter::Shooter(Storage *storage, QObject *parent)
    : QObject(parent)
{
    set_storage(storage);
    connect(this, &Shooter::nameChanged, this, [this] { set_storageDirty(true); });
}

VK_OBJECT_PROPERTY_DEFINE(Shooter, Storage, storage)

void Shooter::recountIfStale() const
{
    // Without a storage the counts last set are returned as they are.
    if (Storage *s = storage())
        s->_checkRecalcCounts();
}

int Shooter::sessionCount() const
{
    recountIfStale();
    return m_sessionCount;
}

int Shooter::checkedSessionCount() const
{
    recountIfStale();
    return m_checkedSessionCount;
}

Qt::CheckState Shooter::checkState() const
{
    recountIfStale();
    return m_checkState;
}

void Shooter::update_sessionCount(int count)
{
    // A recount can run inside a read, so an equal count stays silent; otherwise a reader bound to
    // countsChanged could be sent back by its own read.
    if (count == m_sessionCount)
        return;
    m_sessionCount = count;
    emit countsChanged();
}

void Shooter::update_checkedSessionCount(int count)
{
    if (count == m_checkedSessionCount)
        return;
    m_checkedSessionCount = count;
    emit countsChanged();
}

void Shooter::update_checkState(Qt::CheckState state)
{
    if (state == m_checkState)
        return;
    m_checkState = state;
    emit countsChanged();
}

#include "moc_shooter.cpp"
