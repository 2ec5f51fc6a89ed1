/*
 * Construction only passes the parent to QObject, which then owns the mark.
 */
#include "chartaxisgriditem.h"

ChartAxisGridItem::ChartAxisGridItem(QObject *parent)
    : QObject(parent)
{}

#include "moc_chartaxisgriditem.cpp"
