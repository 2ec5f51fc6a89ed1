#pragma once

#include "qqmlobjectlistmodelbase.h"

#include <QHash>
#include <QList>
#include <QMetaMethod>
#include <QMetaObject>
#include <QMetaProperty>
#include <QPointer>
#include <QVector>

#include <algorithm>
#include <functional>

// An observable list of T objects: one row per object, one role per property of T, rows told of
// every property change through T's notify signals. Rows hold guarded pointers: an object
// destroyed elsewhere leaves a null row until it is removed. Parentless objects are adopted.
template <class T>
class QQmlObjectListModel : public QQmlObjectListModelBase
{
public:
    explicit QQmlObjectListModel(QObject *parent = nullptr, const QByteArray &displayRole = {},
                                 const QByteArray &uidRole = {},
                                 const QList<QByteArray> &whitelist = {})
        : QQmlObjectListModelBase(parent)
        , m_uidRoleName(uidRole)
        , m_dispRoleName(displayRole)
        , m_metaObj(T::staticMetaObject)
    {
        static const QList<QByteArray> blacklist{"id", "index", "class", "model", "modelData"};
        m_handler = metaObject()->method(metaObject()->indexOfMethod(
            QMetaObject::normalizedSignature("onItemPropertyChanged()")));
        if (!m_dispRoleName.isEmpty())
            m_roles.insert(Qt::DisplayRole, QByteArrayLiteral("display"));
        m_roles.insert(baseRole, QByteArrayLiteral("qtObject"));
        const int count = m_metaObj.propertyCount();
        for (int i = 0, role = baseRole + 1; i < count; ++i, ++role) {
            const QMetaProperty prop = m_metaObj.property(i);
            const QByteArray name(prop.name());
            if (blacklist.contains(name))
                continue;
            if (!whitelist.isEmpty() && !whitelist.contains(name) && name != m_dispRoleName &&
                name != m_uidRoleName)
                continue;
            m_roles.insert(role, name);
            if (prop.hasNotifySignal())
                m_signalIdxToRole.insert(prop.notifySignalIndex(), role);
        }
        m_dispPropIndex = m_dispRoleName.isEmpty() ? -1 : m_metaObj.indexOfProperty(m_dispRoleName);
        m_uidPropIndex = m_uidRoleName.isEmpty() ? -1 : m_metaObj.indexOfProperty(m_uidRoleName);
    }

    // Typed access for C++ code that knows T.
    T *at(int idx) const
    {
        return (idx >= 0 && idx < m_items.size()) ? m_items.at(idx).data() : nullptr;
    }
    const QList<QPointer<T>> &items() const { return m_items; }

    void append(T *item)
    {
        if (!item)
            return;
        insertEntries(m_items.size(), {QPointer<T>(item)});
    }
    void append(const QList<T *> &list)
    {
        QList<QPointer<T>> entries;
        entries.reserve(list.size());
        for (T *item : list)
            entries.append(item);
        insertEntries(m_items.size(), entries);
    }
    void append(const QList<QPointer<T>> &list) { insertEntries(m_items.size(), list); }
    // The items as rows idx, idx + 1, ... in one insertion.
    void insert(int idx, const QList<T *> &list)
    {
        if (idx < 0 || idx > m_items.size())
            return;
        QList<QPointer<T>> entries;
        entries.reserve(list.size());
        for (T *item : list)
            entries.append(item);
        insertEntries(idx, entries);
    }
    void remove(T *item)
    {
        if (item)
            removeRow(indexOfItem(item));
    }

    // QQmlObjectListModelBase
    int size() const override { return m_count; }
    int count() const override { return m_count; }
    bool isEmpty() const override { return m_items.isEmpty(); }
    bool contains(QObject *item) const override { return indexOf(item) >= 0; }
    int indexOf(QObject *item) const override { return indexOfItem(qobject_cast<T *>(item)); }
    int roleForName(const QByteArray &name) const override { return m_roles.key(name, -1); }

    void clear() override
    {
        if (m_items.isEmpty())
            return;
        beginRemoveRows(QModelIndex(), 0, m_items.size() - 1);
        for (const QPointer<T> &entry : qAsConst(m_items)) {
            T *item = entry.data();
            if (!item)
                continue;
            QObject::disconnect(this, nullptr, item, nullptr);
            QObject::disconnect(item, nullptr, this, nullptr);
            dropUid(item);
            if (item->parent() == this)
                item->deleteLater();
        }
        m_items.clear();
        m_rowHint.clear();
        // Items destroyed while listed left their entries behind.
        m_indexByUid.clear();
        m_uidOfItem.clear();
        updateCounter();
        endRemoveRows();
    }

    void append(QObject *item) override { append(qobject_cast<T *>(item)); }
    void prepend(QObject *item) override { insert(0, item); }
    void insert(int idx, QObject *item) override
    {
        T *typed = qobject_cast<T *>(item);
        if (!typed || idx < 0 || idx > m_items.size())
            return;
        insertEntries(idx, {QPointer<T>(typed)});
    }
    void move(int idx, int pos) override
    {
        const int n = m_items.size();
        if (idx == pos || idx < 0 || idx >= n || pos < 0 || pos >= n)
            return;
        beginMoveRows(QModelIndex(), idx, idx, QModelIndex(), idx < pos ? pos + 1 : pos);
        m_items.move(idx, pos);
        endMoveRows();
    }
    void remove(QObject *item) override
    {
        if (T *typed = qobject_cast<T *>(item))
            removeRow(indexOfItem(typed));
    }
    void remove(int idx) override { removeRow(idx); }

    QObject *get(int idx) const override { return at(idx); }
    QObject *get(const QString &uid) const override { return m_indexByUid.value(uid).data(); }
    // Callers check count first; an empty list answers null rather than asserting.
    QObject *getFirst() const override
    {
        return m_items.isEmpty() ? nullptr : m_items.first().data();
    }
    QObject *getLast() const override
    {
        return m_items.isEmpty() ? nullptr : m_items.last().data();
    }
    QVariantList toVarArray() const override
    {
        QVariantList list;
        list.reserve(m_items.size());
        for (const QPointer<T> &entry : m_items)
            list.append(QVariant::fromValue(static_cast<QObject *>(entry.data())));
        return list;
    }

    // QAbstractItemModel
    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : m_items.size();
    }
    QVariant data(const QModelIndex &index, int role = baseRole) const override
    {
        T *item = at(index.row());
        if (!item || !m_roles.contains(role))
            return {};
        if (role == baseRole)
            return QVariant::fromValue(static_cast<QObject *>(item));
        return m_metaObj.property(propertyIndexOf(role)).read(item);
    }
    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        T *item = at(index.row());
        if (!item || role == baseRole || !m_roles.contains(role))
            return false;
        return m_metaObj.property(propertyIndexOf(role)).write(item, value);
    }
    QHash<int, QByteArray> roleNames() const override { return m_roles; }

protected:
    void onItemPropertyChanged() override
    {
        // Every signal of an item arrives here: those that notify no role (destroyed() among
        // them, when the object is no longer a T) are dropped first.
        const int role = m_signalIdxToRole.value(senderSignalIndex(), -1);
        if (role < 0)
            return;
        T *item = qobject_cast<T *>(sender());
        const int row = rowOfChanged(item);
        if (row >= 0) {
            const QModelIndex idx = index(row, 0);
            QVector<int> roles{role};
            if (m_roles.value(role) == m_dispRoleName)
                roles.append(Qt::DisplayRole);
            emit dataChanged(idx, idx, roles);
        }
        if (item && !m_uidRoleName.isEmpty() && m_roles.value(role) == m_uidRoleName)
            indexUid(item);
    }

private:
    int propertyIndexOf(int role) const
    {
        return role == Qt::DisplayRole ? m_dispPropIndex : role - baseRole - 1;
    }

    // A null argument finds the first row whose object was destroyed.
    int indexOfItem(T *item) const
    {
        for (int i = 0; i < m_items.size(); ++i) {
            if (m_items.at(i).data() == item)
                return i;
        }
        return -1;
    }

    // Rows of changing items are remembered: a live item (the trace being recorded, the newest
    // shot) reports changes many times a second, and a scan of a long list for each would make
    // the cost grow with the list. A stale hint is checked and replaced by a scan. An item
    // appended on its own (a session's new trace) gets its hint at once: it changes next.
    int rowOfChanged(T *item)
    {
        const int hint = m_rowHint.value(item, -1);
        if (item && hint >= 0 && hint < m_items.size() && m_items.at(hint).data() == item)
            return hint;
        const int row = indexOfItem(item);
        if (item && row >= 0)
            m_rowHint.insert(item, row);
        return row;
    }

    void updateCounter()
    {
        if (m_count != m_items.size()) {
            m_count = m_items.size();
            emit countChanged();
        }
    }

    void insertEntries(int idx, const QList<QPointer<T>> &entries)
    {
        if (entries.isEmpty())
            return;
        beginInsertRows(QModelIndex(), idx, idx + entries.size() - 1);
        // Room for a batch at once, and for as many again: an exact reservation would copy the
        // whole list at every batch (a store listed in slices), and at every single item.
        const int needed = m_items.size() + entries.size();
        if (entries.size() > 1 && needed > m_reserved) {
            m_reserved = 2 * needed;
            m_items.reserve(m_reserved);
        }
        for (int i = 0; i < entries.size(); ++i)
            m_items.insert(idx + i, entries.at(i));
        bool firstListing = false;
        for (const QPointer<T> &entry : entries)
            firstListing = referenceItem(entry.data());
        if (entries.size() == 1 && firstListing && idx == m_items.size() - 1)
            m_rowHint.insert(entries.first().data(), idx);
        updateCounter();
        endInsertRows();
    }

    void removeRow(int idx)
    {
        if (idx < 0 || idx >= m_items.size())
            return;
        beginRemoveRows(QModelIndex(), idx, idx);
        T *item = m_items.takeAt(idx).data();
        dereferenceItem(item);
        updateCounter();
        endRemoveRows();
    }

    // Whether the item's changes are now heard for the first time: false for an item listed
    // already (the connection is unique), and for a list that hears no changes.
    bool referenceItem(T *item)
    {
        if (!item)
            return false;
        if (!item->parent())
            item->setParent(this);
        // One connection for all of the item's signals (signal index -1), filtered by the
        // handler, rather than one per notify signal: a list of many thousand items (a store's
        // sessions) otherwise spends most of its filling time and much memory on connections.
        bool connected = false;
        if (!m_signalIdxToRole.isEmpty())
            connected = bool(QMetaObject::connect(item, -1, this, m_handler.methodIndex(),
                                                  Qt::UniqueConnection));
        if (!m_uidRoleName.isEmpty())
            indexUid(item);
        return connected;
    }

    // Removal always defers the deletion: the row's object may still be in use by the caller.
    void dereferenceItem(T *item)
    {
        if (!item)
            return;
        QObject::disconnect(this, nullptr, item, nullptr);
        QObject::disconnect(item, nullptr, this, nullptr);
        dropUid(item);
        m_rowHint.remove(item);
        if (item->parent() == this)
            item->deleteLater();
    }

    void indexUid(T *item)
    {
        dropUid(item);
        if (m_uidPropIndex < 0)
            return;
        const QString uid = readUid(item);
        if (uid.isEmpty())
            return;
        // The item that held this uid before loses it: its index entry now points here.
        if (T *previous = m_indexByUid.value(uid).data())
            m_uidOfItem.remove(previous);
        m_indexByUid.insert(uid, item);
        m_uidOfItem.insert(item, uid);
    }

    // A text property is read straight into a string: lists of many thousand items (a store's
    // sessions) are indexed item by item, and a variant per item doubles the cost.
    QString readUid(T *item) const
    {
        const QMetaProperty prop = m_metaObj.property(m_uidPropIndex);
        if (prop.userType() != QMetaType::QString)
            return prop.read(item).toString();
        QString uid;
        int status = -1;
        int flags = 0;
        void *argv[] = {&uid, nullptr, &status, &flags};
        QMetaObject::metacall(item, QMetaObject::ReadProperty, m_uidPropIndex, argv);
        return uid;
    }

    // The reverse map keeps this at constant cost: lists of thousands of sessions are filled and
    // emptied item by item.
    void dropUid(T *item)
    {
        if (m_uidRoleName.isEmpty())
            return;
        const auto it = m_uidOfItem.constFind(item);
        if (it == m_uidOfItem.cend())
            return;
        const auto entry = m_indexByUid.constFind(it.value());
        if (entry != m_indexByUid.cend() && entry.value().data() == item)
            m_indexByUid.erase(entry);
        m_uidOfItem.erase(it);
    }

    int m_count = 0;
    // The room last reserved in m_items (QList tells none); after a clear the list grows by
    // itself until it passes that.
    int m_reserved = 0;
    QByteArray m_uidRoleName;
    QByteArray m_dispRoleName;
    QMetaObject m_metaObj;
    QMetaMethod m_handler;
    QHash<int, QByteArray> m_roles;
    QHash<int, int> m_signalIdxToRole;
    QList<QPointer<T>> m_items;
    QHash<QString, QPointer<T>> m_indexByUid;
    QHash<const QObject *, int> m_rowHint;
    QHash<const QObject *, QString> m_uidOfItem;
    int m_dispPropIndex = -1;
    int m_uidPropIndex = -1;
};
