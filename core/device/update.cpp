/*
 * Builds an update record, passing its parent on to QObject.
 */
#include "device/update.h"

Update::Update(QObject *parent)
    : QObject(parent)
{}

#include "moc_update.cpp"
