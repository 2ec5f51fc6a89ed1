#pragma once

#include "models/qqmlobjectlistmodel.h"
#include "models/qqmlobjectlistproxymodel.h"
#include "property.h"
#include "records/session.h"
#include "records/shooter.h"

// The catalogue's list of stored sessions: sessions without shots are hidden, the list can be
// narrowed to one shooter, and it orders by session time, equal times in the order of the list.
class SessionsProxyModel : public QQmlObjectListProxyModel<Session>
{
    Q_OBJECT
    VK_OBJECT_PROPERTY(Shooter, filterShooter)

public:
    explicit SessionsProxyModel(QObject *parent = nullptr);

    void setSourceModel(QAbstractItemModel *source) override;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    Session *sessionAt(const QModelIndex &sourceIndex) const;

    // The source when it is a session list (a store's): its rows are read directly, without a
    // variant and a cast for each of the many calls a filter or a sort of a large store makes.
    QQmlObjectListModel<Session> *m_list = nullptr;
};
