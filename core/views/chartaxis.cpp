/*
 * Gives each axis its own mark list at construction, whose concrete type makes the unchecked cast
 * in gridItems() valid.
 */
#include "chartaxis.h"

ChartAxis::ChartAxis(QObject *parent)
    : QObject(parent)
{
    m_grid = new QQmlObjectListModel<ChartAxisGridItem>(this);
}

QQmlObjectListModel<ChartAxisGridItem> *ChartAxis::gridItems() const
{
    return static_cast<QQmlObjectListModel<ChartAxisGridItem> *>(m_grid);
}

#include "moc_chartaxis.cpp"
