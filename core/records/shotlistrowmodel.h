#pragma once

#include "records/serielistitem.h"

#include <QAbstractListModel>
#include <QList>

// The shot list's rows as an item model for a list view, one role "modelData" holding the row.
// A new set of rows is told as the rows removed and inserted between those that kept their place
// at the start and at the end: a new shot or serie touches only its own rows, and the view keeps
// the delegates of all others.
class ShotListRowModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit ShotListRowModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The row at `row`, or null: for scripts that walk the rows.
    Q_INVOKABLE SerieListItem *get(int row) const { return m_rows.value(row, nullptr); }
    const QList<SerieListItem *> &rows() const { return m_rows; }
    void setRows(const QList<SerieListItem *> &rows);

private:
    QList<SerieListItem *> m_rows;
};
