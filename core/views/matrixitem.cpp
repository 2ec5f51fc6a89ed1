/*
 * Construction only passes the parent to QObject; there is no further behaviour.
 */
#include "views/matrixitem.h"

MatrixItem::MatrixItem(QObject *parent)
    : QObject(parent)
{}

#include "moc_matrixitem.cpp"
