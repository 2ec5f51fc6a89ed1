/*
 * Makes the program's C++ classes known to QML in one module, in three ways. Types that QML
 * documents create themselves get a name and a constructor; types whose objects come from C++ get
 * a name only, for enumerations and property types; the rest stay anonymous, so that just the
 * properties and methods of objects handed over can be used. The module is closed at the end.
 */
#include "qmlregistration.h"

#include "appdata.h"
#include "device/firmware.h"
#include "device/firmwaremanager.h"
#include "device/updatemanager.h"
#include "device/usbdevicebase.h"
#include "device/velkokr.h"
#include "device/velkokrbase.h"
#include "models/qqmlobjectlistmodelbase.h"
#include "models/sortfilterproxymodel.h"
#include "range/hardwaredata.h"
#include "range/rangedata.h"
#include "records/serie.h"
#include "records/serielistitem.h"
#include "records/session.h"
#include "records/sessionsproxymodel.h"
#include "records/shooter.h"
#include "records/shot.h"
#include "records/shotlistmodel.h"
#include "records/statshots.h"
#include "records/trace.h"
#include "storage/storage.h"
#include "targets/realvalue.h"
#include "targets/targetdescriptor.h"
#include "targets/targetelement.h"
#include "targets/targetelementcolor.h"
#include "targets/targetmanager.h"
#include "targets/targetprintout.h"
#include "views/chartitem.h"
#include "views/previewimageitem.h"
#include "views/targetbackgrounditem.h"
#include "views/targetitem.h"
#include "views/traceitem.h"
#include "views/traceselection.h"
#include "views/traceselectionitem.h"
#include "views/traceselectionshotitem.h"

#include <QAbstractItemModel>
#include <QAbstractListModel>
#include <QQmlEngine>
#include <QQuickItem>

void registerQmlTypes()
{
    const char *uri = "Velko";
    // The message QML gives when a document tries to create one of the uncreatable types.
    const QString noReason;
    qmlRegisterUncreatableType<QAbstractItemModel>(uri, 1, 0, "AbstractItemModel", noReason);
    qmlRegisterUncreatableType<QAbstractListModel>(uri, 1, 0, "AbstractListModel", noReason);
    qmlRegisterUncreatableType<QQmlObjectListModelBase>(uri, 1, 0, "ObjectListModelBase", noReason);
    qmlRegisterType<SortFilterProxyModel>(uri, 1, 0, "SortFilterProxy");
    // Registered through its meta-object alone, which is enough for QML to read its enumerations.
    qmlRegisterUncreatableMetaObject(RealValue::staticMetaObject, uri, 1, 0, "RealValue", noReason);
    qmlRegisterUncreatableType<TargetElementColor>(uri, 1, 0, "TargetElementColor", noReason);
    qmlRegisterUncreatableType<TargetElement>(uri, 1, 0, "TargetElement", noReason);
    qmlRegisterUncreatableType<TargetDescriptor>(uri, 1, 0, "TargetDescriptor", noReason);
    // An anonymous type cannot be named in a QML document, but the engine knows it when a property
    // or a method returns such an object.
    qmlRegisterAnonymousType<TargetManager>(uri, 1);
    qmlRegisterAnonymousType<Firmware>(uri, 1);
    qmlRegisterAnonymousType<FirmwareManager>(uri, 1);
    qmlRegisterAnonymousType<UpdateManager>(uri, 1);
    qmlRegisterAnonymousType<Shooter>(uri, 1);
    qmlRegisterAnonymousType<Storage>(uri, 1);
    qmlRegisterAnonymousType<Shot>(uri, 1);
    qmlRegisterAnonymousType<Serie>(uri, 1);
    qmlRegisterAnonymousType<Trace>(uri, 1);
    qmlRegisterAnonymousType<Session>(uri, 1);
    qmlRegisterAnonymousType<SessionsProxyModel>(uri, 1);
    qmlRegisterAnonymousType<StatShots>(uri, 1);
    qmlRegisterUncreatableType<RangeData>(uri, 1, 0, "RangeData", noReason);
    qmlRegisterType<TargetItem>(uri, 1, 0, "Target");
    qmlRegisterUncreatableType<TargetBackgroundItem>(uri, 1, 0, "TargetBackground", noReason);
    // The QML name Trace belongs to this visual item; the record class Trace is registered
    // anonymously above, so the two do not compete for the name.
    qmlRegisterType<TraceItem>(uri, 1, 0, "Trace");
    qmlRegisterType<TraceSelection>(uri, 1, 0, "TraceSelection");
    qmlRegisterAnonymousType<TraceSelectionItem>(uri, 1);
    qmlRegisterAnonymousType<TraceSelectionShotItem>(uri, 1);
    qmlRegisterUncreatableType<SerieListItem>(uri, 1, 0, "SerieListItem", noReason);
    qmlRegisterType<ShotListModel>(uri, 1, 0, "ShotListModel");
    qmlRegisterType<TargetPrintout>(uri, 1, 0, "TargetPrintout");
    qmlRegisterType<PreviewImageItem>(uri, 1, 0, "PreviewImage");
    qmlRegisterUncreatableType<AppStyle>(uri, 1, 0, "Style", noReason);
    qmlRegisterUncreatableType<StyleColors>(uri, 1, 0, "StyleColors", noReason);
    qmlRegisterUncreatableType<HardwareData>(uri, 1, 0, "Hardware", noReason);
    qmlRegisterUncreatableType<VelkoKRBase>(uri, 1, 0, "VelkoKRBase", noReason);
    qmlRegisterUncreatableType<VelkoKR>(uri, 1, 0, "VelkoKR", noReason);
    qmlRegisterUncreatableType<UsbDeviceBase>(uri, 1, 0, "UsbDeviceBase", noReason);
    // QML cannot create an App: it uses the one object that Program::run() sets as the context
    // property "app", and this name serves for the type.
    qmlRegisterUncreatableType<AppData>(uri, 1, 0, "App", noReason);
    qmlRegisterUncreatableType<EventLogItem>(uri, 1, 0, "EventLogItem", noReason);
    qmlRegisterType<ChartItem>(uri, 1, 0, "Chart");
    // Opens the QQuickItem members of revision 7 to the item types of this module; without it,
    // members added in later revisions stay hidden in types registered under version 1.0.
    qmlRegisterRevision<QQuickItem, 7>(uri, 1, 0);
    // Has to stay last: once the module is protected, Qt refuses further registrations in version
    // 1 of it, so a new type belongs above this line.
    qmlProtectModule(uri, 1);
}
