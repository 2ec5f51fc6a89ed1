#pragma once

#include <QCoreApplication>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QObject>
#include <QPointer>
#include <QVariant>

// The application object's services as core code reaches them: by property name, as plain
// objects, and null when there is no application object (tools and tests). The application
// object registers itself here when its services exist and clears the hook when it goes, so
// that core depends on nothing in app/ and velko_core links and runs on its own.
namespace AppServices {

namespace detail {
inline QPointer<QObject> &hook()
{
    static QPointer<QObject> object;
    return object;
}
} // namespace detail

// Called by the application object: with itself once its services exist, with null when its
// destruction starts.
inline void setApplicationObject(QObject *object)
{
    detail::hook() = object;
}

inline QObject *applicationObject()
{
    return detail::hook().data();
}

// The parent for objects that live as long as the program: the application object, or the Qt
// application where there is none.
inline QObject *owner()
{
    if (QObject *app = applicationObject())
        return app;
    return QCoreApplication::instance();
}

inline QObject *service(const char *name)
{
    QObject *app = applicationObject();
    return app ? app->property(name).value<QObject *>() : nullptr;
}

inline QObject *translations()
{
    return service("translations");
}

inline QObject *style()
{
    return service("style");
}

// Adds an entry to the application's event log through its slot `level` ("info", "warning" or
// "error"); false without the application object or its log.
inline bool logEvent(const char *level, const QString &message)
{
    QObject *log = service("log");
    return log && QMetaObject::invokeMethod(log, level, Qt::DirectConnection,
                                            Q_ARG(QString, message));
}

inline QObject *styleColors()
{
    QObject *appStyle = style();
    return appStyle ? appStyle->property("colors").value<QObject *>() : nullptr;
}

// A value of the application object by property name; the fallback without the object or the
// property.
inline QVariant value(const char *name, const QVariant &fallback = {})
{
    QObject *app = applicationObject();
    if (!app)
        return fallback;
    const QVariant v = app->property(name);
    return v.isValid() ? v : fallback;
}

// Writes a property of the application object; false without the object or a writable property.
inline bool setValue(const char *name, const QVariant &v)
{
    QObject *app = applicationObject();
    if (!app)
        return false;
    const int index = app->metaObject()->indexOfProperty(name);
    if (index < 0 || !app->metaObject()->property(index).isWritable())
        return false;
    return app->setProperty(name, v);
}

// Connects the change signal of the application object's property `name` to the receiver's
// slot of that normalised signature (with no arguments, or a prefix of the signal's); false
// without the object, the property, its signal or the slot.
inline bool connectChange(const char *name, QObject *receiver, const char *slotSignature)
{
    QObject *app = applicationObject();
    if (!app || !receiver)
        return false;
    const QMetaObject *meta = app->metaObject();
    const int index = meta->indexOfProperty(name);
    if (index < 0 || !meta->property(index).hasNotifySignal())
        return false;
    const int slot = receiver->metaObject()->indexOfSlot(slotSignature);
    if (slot < 0)
        return false;
    return bool(QObject::connect(app, meta->property(index).notifySignal(), receiver,
                                 receiver->metaObject()->method(slot)));
}

} // namespace AppServices
