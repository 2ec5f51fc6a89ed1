/*
 * Keeps a list of QVariant values and reports its changes to attached views. Changes to the number
 * of rows run between a begin and an end call of QAbstractListModel, with updateCounter() in
 * between once the list has its new size. Single and batch appends pass through insert() and
 * insertList(), which check the position. Positions out of range leave the list untouched and emit
 * nothing.
 */
#include "qqmlvariantlistmodel.h"

#include <QVariantMap>

QQmlVariantListModel::QQmlVariantListModel(QObject *parent)
    : QAbstractListModel(parent)
    , m_roles{{variantRole, QByteArrayLiteral("qtVariant")}}
{}

// Views still attached are told that the rows go away.
QQmlVariantListModel::~QQmlVariantListModel()
{
    clear();
}

// The caller owns the model when parent is null. An enumeration without keys gives an empty model,
// since appendList() ignores an empty list.
QQmlVariantListModel *QQmlVariantListModel::fromEnum(const QMetaEnum &metaEnum, QObject *parent)
{
    auto *model = new QQmlVariantListModel(parent);
    QVariantList rows;
    for (int i = 0; i < metaEnum.keyCount(); ++i) {
        rows.append(QVariantMap{{QStringLiteral("key"), QString::fromLatin1(metaEnum.key(i))},
                                {QStringLiteral("value"), metaEnum.value(i)}});
    }
    model->appendList(rows);
    return model;
}

// A flat list: rows have no children, which views and proxies rely on.
int QQmlVariantListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_items.size();
}

QVariant QQmlVariantListModel::data(const QModelIndex &index, int role) const
{
    // An invalid index has row -1, so the range check turns it away too.
    const int row = index.row();
    if (role != variantRole || row < 0 || row >= m_items.size())
        return {};
    return m_items.at(row);
}

bool QQmlVariantListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    const int row = index.row();
    if (role != variantRole || row < 0 || row >= m_items.size())
        return false;
    // The old value is not compared, so writing an equal value still emits dataChanged.
    m_items[row] = value;
    emit dataChanged(index, index, {role});
    return true;
}

QHash<int, QByteArray> QQmlVariantListModel::roleNames() const
{
    return m_roles;
}

void QQmlVariantListModel::clear()
{
    // Without rows the last row would be -1, a range that beginRemoveRows() does not accept.
    if (m_items.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, m_items.size() - 1);
    m_items.clear();
    updateCounter();
    endRemoveRows();
}

int QQmlVariantListModel::count() const
{
    return m_items.size();
}

bool QQmlVariantListModel::isEmpty() const
{
    return m_items.isEmpty();
}

void QQmlVariantListModel::append(const QVariant &item)
{
    insert(m_items.size(), item);
}

void QQmlVariantListModel::prepend(const QVariant &item)
{
    insert(0, item);
}

void QQmlVariantListModel::insert(int idx, const QVariant &item)
{
    // An idx equal to the size is allowed and appends; append() relies on this.
    if (idx < 0 || idx > m_items.size())
        return;
    beginInsertRows(QModelIndex(), idx, idx);
    m_items.insert(idx, item);
    updateCounter();
    endInsertRows();
}

void QQmlVariantListModel::appendList(const QVariantList &itemList)
{
    insertList(m_items.size(), itemList);
}

// Each value goes to row 0 in turn, so the list lands in front in reverse order.
void QQmlVariantListModel::prependList(const QVariantList &itemList)
{
    if (itemList.isEmpty())
        return;
    beginInsertRows(QModelIndex(), 0, itemList.size() - 1);
    for (const QVariant &item : itemList)
        m_items.prepend(item);
    updateCounter();
    endInsertRows();
}

void QQmlVariantListModel::replace(int pos, const QVariant &item)
{
    if (pos < 0 || pos >= m_items.size())
        return;
    m_items[pos] = item;
    const QModelIndex changed = index(pos, 0);
    emit dataChanged(changed, changed, {variantRole});
}

void QQmlVariantListModel::insertList(int idx, const QVariantList &itemList)
{
    if (itemList.isEmpty() || idx < 0 || idx > m_items.size())
        return;
    // The last row is inclusive: three values at idx 2 are announced as rows 2 to 4, and the loop
    // keeps their order.
    beginInsertRows(QModelIndex(), idx, idx + itemList.size() - 1);
    for (int i = 0; i < itemList.size(); ++i)
        m_items.insert(idx + i, itemList.at(i));
    updateCounter();
    endInsertRows();
}

// Announced as a move of one row: a removal and an insertion opened together would tell views a
// row count that the list never has.
void QQmlVariantListModel::move(int idx, int pos)
{
    const int n = m_items.size();
    if (idx == pos || idx < 0 || idx >= n || pos < 0 || pos >= n)
        return;
    // Qt names the row before which the moved one lands, counted before the move: from 1 to 3 the
    // destination is 4, from 3 to 1 it is 1.
    beginMoveRows(QModelIndex(), idx, idx, QModelIndex(), idx < pos ? pos + 1 : pos);
    m_items.move(idx, pos);
    endMoveRows();
}

void QQmlVariantListModel::remove(int idx)
{
    if (idx < 0 || idx >= m_items.size())
        return;
    beginRemoveRows(QModelIndex(), idx, idx);
    m_items.removeAt(idx);
    updateCounter();
    endRemoveRows();
}

QVariant QQmlVariantListModel::get(int idx) const
{
    return (idx >= 0 && idx < m_items.size()) ? m_items.at(idx) : QVariant();
}

QVariantList QQmlVariantListModel::list() const
{
    return m_items;
}

// m_count holds the size last announced, while count() reads the list itself. The comparison keeps
// countChanged to real changes of size.
void QQmlVariantListModel::updateCounter()
{
    if (m_count != m_items.size()) {
        m_count = m_items.size();
        emit countChanged(m_count);
    }
}

#include "moc_qqmlvariantlistmodel.cpp"
