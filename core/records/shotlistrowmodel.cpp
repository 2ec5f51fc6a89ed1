/*
 * Serves row objects to a list view and turns each new list into at most one removal followed by
 * one insertion. setRows is the only place that changes the rows, and it does so between the begin
 * and end calls that attached views rely on.
 */
#include "records/shotlistrowmodel.h"

namespace {

constexpr int rowRole = Qt::UserRole + 1;

} // namespace

ShotListRowModel::ShotListRowModel(QObject *parent)
    : QAbstractListModel(parent)
{}

int ShotListRowModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant ShotListRowModel::data(const QModelIndex &index, int role) const
{
    if (role != rowRole || !checkIndex(index, CheckIndexOption::IndexIsValid |
                                                  CheckIndexOption::ParentIsInvalid))
        return QVariant();
    return QVariant::fromValue<QObject *>(m_rows.at(index.row()));
}

QHash<int, QByteArray> ShotListRowModel::roleNames() const
{
    return {{rowRole, QByteArrayLiteral("modelData")}};
}

void ShotListRowModel::setRows(const QList<SerieListItem *> &rows)
{
    const int was = m_rows.size();
    const int now = rows.size();
    int head = 0;
    while (head < was && head < now && m_rows.at(head) == rows.at(head))
        ++head;
    int tail = 0;
    // The bounds keep one row from counting for both ends: going from A, A to A gives head 1 and
    // tail 0, so row 1 is removed.
    while (tail < was - head && tail < now - head &&
           m_rows.at(was - 1 - tail) == rows.at(now - 1 - tail))
        ++tail;

    if (was - tail > head) {
        beginRemoveRows(QModelIndex(), head, was - tail - 1);
        m_rows.erase(m_rows.begin() + head, m_rows.begin() + (was - tail));
        endRemoveRows();
    }
    // Only the kept rows are left by now, so the new ones start at head: from 5 rows to 7 with
    // head 4 and tail 1, rows 4 and 5 are inserted. With nothing to insert, the erase has already
    // made both lists equal.
    if (now - tail > head) {
        beginInsertRows(QModelIndex(), head, now - tail - 1);
        m_rows = rows;
        endInsertRows();
    }
}

#include "moc_shotlistrowmodel.cpp"
