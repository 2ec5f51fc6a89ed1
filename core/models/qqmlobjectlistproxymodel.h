#pragma once

#include "qqmlobjectlistmodelbase.h"
#include "qqmlobjectlistproxymodelbase.h"

// A filtered or sorted view of a QQmlObjectListModel<T>, or of another such proxy, with the same
// object access as the list: rows map back to the objects through any number of stacked proxies.
template <class T>
class QQmlObjectListProxyModel : public QQmlObjectListProxyModelBase
{
public:
    explicit QQmlObjectListProxyModel(QObject *parent = nullptr)
        : QQmlObjectListProxyModelBase(parent)
    {
        // Every change of the proxy's rows, a re-filter included, comes through one of these; a
        // sort only re-orders them and keeps the count. invalidate() reports a layout change
        // that may also change the count.
        connect(this, &QAbstractProxyModel::sourceModelChanged, this,
                &QQmlObjectListProxyModel::updateCounter);
        connect(this, &QAbstractItemModel::rowsInserted, this,
                &QQmlObjectListProxyModel::updateCounter);
        connect(this, &QAbstractItemModel::rowsRemoved, this,
                &QQmlObjectListProxyModel::updateCounter);
        connect(this, &QAbstractItemModel::modelReset, this,
                &QQmlObjectListProxyModel::updateCounter);
        connect(this, &QAbstractItemModel::layoutChanged, this,
                &QQmlObjectListProxyModel::updateCounter);
    }

    int count() const override { return m_count; }
    bool isEmpty() const override { return m_count == 0; }

    QObject *get(int idx) const override
    {
        const QModelIndex source = mapToSource(index(idx, 0));
        if (!source.isValid())
            return nullptr;
        if (auto *list = qobject_cast<QQmlObjectListModelBase *>(sourceModel()))
            return list->get(source.row());
        if (auto *proxy = qobject_cast<QQmlObjectListProxyModelBase *>(sourceModel()))
            return proxy->get(source.row());
        return nullptr;
    }

    int indexOf(QObject *item) const override
    {
        int sourceRow = -1;
        if (auto *list = qobject_cast<QQmlObjectListModelBase *>(sourceModel()))
            sourceRow = list->indexOf(item);
        else if (auto *proxy = qobject_cast<QQmlObjectListProxyModelBase *>(sourceModel()))
            sourceRow = proxy->indexOf(item);
        if (sourceRow < 0)
            return -1;
        // An invalid mapping (the row is filtered out) answers -1.
        return mapFromSource(sourceModel()->index(sourceRow, 0)).row();
    }

private:
    void updateCounter()
    {
        const int rows = rowCount();
        if (m_count != rows) {
            m_count = rows;
            emit countChanged();
        }
    }

    int m_count = 0;
};
