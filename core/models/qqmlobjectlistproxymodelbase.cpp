/*
 * Only hands the parent on; row access is left to subclasses.
 */
#include "qqmlobjectlistproxymodelbase.h"

QQmlObjectListProxyModelBase::QQmlObjectListProxyModelBase(QObject *parent)
    : QSortFilterProxyModel(parent)
{}

#include "moc_qqmlobjectlistproxymodelbase.cpp"
