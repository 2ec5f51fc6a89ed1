#pragma once

#include "models/qqmlobjectlistproxymodel.h"
#include "property.h"
#include "targets/targetdescriptor.h"

#include <QStringList>

// The targets the pages show: hidden ones dropped, narrowed to the chosen tags, sorted by the
// translated name in the current locale. Source: a list of TargetDescriptor, filter and sort
// role Qt::UserRole (the row's object).
class TargetsProxyModel : public QQmlObjectListProxyModel<TargetDescriptor>
{
    Q_OBJECT
    VK_PROPERTY(bool, showInvisible, false)
    // Tag filters: within one list any tag suffices, both lists must match; empty = no filter.
    VK_PROPERTY(QStringList, tags1)
    VK_PROPERTY(QStringList, tags2)

public:
    explicit TargetsProxyModel(QObject *parent = nullptr);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    TargetDescriptor *descriptorAt(const QModelIndex &sourceIndex) const;
};
