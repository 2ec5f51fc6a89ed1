#include "chartaxisgriditem.h"

ChartAxisGridItem::ChartAxisGridItem(QObject *parent)
    : QObject(parent)
{}
