#include "qmlregistration.h"

#include "appdata.h"
#include "records/qqmlobjectlistmodelbase.h"
#include "records/sortfilterproxymodel.h"
#include "targets/realvalue.h"

#include <QAbstractItemModel>
#include <QAbstractListModel>
#include <QQmlEngine>
#include <QQuickItem>

void registerQmlTypes()
{
    const char *uri = "Velko";
    const QString noReason;
    qmlRegisterUncreatableType<QAbstractItemModel>(uri, 1, 0, "AbstractItemModel", noReason);
    qmlRegisterUncreatableType<QAbstractListModel>(uri, 1, 0, "AbstractListModel", noReason);
    qmlRegisterUncreatableType<QQmlObjectListModelBase>(uri, 1, 0, "ObjectListModelBase", noReason);
    qmlRegisterType<SortFilterProxyModel>(uri, 1, 0, "SortFilterProxy");
    qmlRegisterUncreatableMetaObject(RealValue::staticMetaObject, uri, 1, 0, "RealValue", noReason);
    qmlRegisterUncreatableType<AppStyle>(uri, 1, 0, "Style", noReason);
    qmlRegisterUncreatableType<StyleColors>(uri, 1, 0, "StyleColors", noReason);
    qmlRegisterUncreatableType<AppData>(uri, 1, 0, "App", noReason);
    qmlRegisterUncreatableType<EventLogItem>(uri, 1, 0, "EventLogItem", noReason);
    qmlRegisterRevision<QQuickItem, 7>(uri, 1, 0);
    qmlProtectModule(uri, 1);
}
