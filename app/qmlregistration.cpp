#include "qmlregistration.h"

#include "appdata.h"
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
    qmlRegisterUncreatableMetaObject(RealValue::staticMetaObject, uri, 1, 0, "RealValue", noReason);
    qmlRegisterUncreatableType<AppStyle>(uri, 1, 0, "Style", noReason);
    qmlRegisterUncreatableType<StyleColors>(uri, 1, 0, "StyleColors", noReason);
    qmlRegisterUncreatableType<AppData>(uri, 1, 0, "App", noReason);
    qmlRegisterRevision<QQuickItem, 7>(uri, 1, 0);
    qmlProtectModule(uri, 1);
}
