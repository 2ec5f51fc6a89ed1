/*
 * Row numbers are those of the proxy, after filtering and sorting.
 */
#include "sortfilterproxymodel.h"

SortFilterProxyModel::SortFilterProxyModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{}

QVariant SortFilterProxyModel::dataByRole(int i, int role) const
{
    // A row out of range gives an invalid index here.
    const QModelIndex row = index(i, 0);
    return row.isValid() ? data(row, role) : QVariant();
}

int SortFilterProxyModel::count() const
{
    return rowCount();
}

#include "moc_sortfilterproxymodel.cpp"
