/*
 * Builds one list row, which a given parent owns and deletes.
 */
#include "records/serielistitem.h"

SerieListItem::SerieListItem(QObject *parent)
    : QObject(parent)
{}

#include "moc_serielistitem.cpp"
