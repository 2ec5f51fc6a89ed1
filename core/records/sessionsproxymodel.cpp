#include "records/sessionsproxymodel.h"

#include "models/qqmlobjectlistmodelbase.h"

SessionsProxyModel::SessionsProxyModel(QObject *parent)
    : QQmlObjectListProxyModel<Session>(parent)
{
    connect(this, &SessionsProxyModel::filterShooterChanged, this,
            &SessionsProxyModel::invalidateFilter);
}

void SessionsProxyModel::setSourceModel(QAbstractItemModel *source)
{
    // Known before the base class reads its first rows.
    m_list = dynamic_cast<QQmlObjectListModel<Session> *>(source);
    QQmlObjectListProxyModel<Session>::setSourceModel(source);
}

Session *SessionsProxyModel::sessionAt(const QModelIndex &sourceIndex) const
{
    if (m_list)
        return m_list->at(sourceIndex.row());
    const QVariant item = sourceModel()->data(sourceIndex, QQmlObjectListModelBase::baseRole);
    return qobject_cast<Session *>(item.value<QObject *>());
}

bool SessionsProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (!sourceModel())
        return false;
    const Session *session = m_list ? m_list->at(sourceRow)
                                    : sessionAt(sourceModel()->index(sourceRow, 0, sourceParent));
    if (!session || session->summaryShotCount() == 0)
        return false;
    const Shooter *shooter = filterShooter();
    return !shooter || session->shooter() == shooter;
}

bool SessionsProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const Session *a = sessionAt(left);
    const Session *b = sessionAt(right);
    if (!a || !b)
        return false;
    // Equal times keep the order of the list: sessions that come in later (a store listed in
    // slices) then go where a sort of the whole list would put them, after the equal ones
    // before them in the list, and never before an equal one that is there already.
    if (a->timer() != b->timer())
        return a->timer() < b->timer();
    return left.row() < right.row();
}

#include "moc_sessionsproxymodel.cpp"
