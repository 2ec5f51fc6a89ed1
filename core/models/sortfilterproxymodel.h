#pragma once

#include <QObject>
#include <QSortFilterProxyModel>
#include <QVariant>

// A plain sort-and-filter proxy that the pages can create over any list model, with row access
// by number for scripts.
class SortFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit SortFilterProxyModel(QObject *parent = nullptr);

    // The value of row i in the given role; invalid when the row does not exist.
    Q_INVOKABLE QVariant dataByRole(int i, int role) const;
    Q_INVOKABLE int count() const;
};
