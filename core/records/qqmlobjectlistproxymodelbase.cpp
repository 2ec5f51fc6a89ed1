/*
 * Hands the parent to QSortFilterProxyModel and adds nothing else here.
 */
#include "qqmlobjectlistproxymodelbase.h"

QQmlObjectListProxyModelBase::QQmlObjectListProxyModelBase(QObject *parent)
    : QSortFilterProxyModel(parent)
{}
