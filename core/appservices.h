#pragma once

#include <QCoreApplication>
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

inline QObject *styleColors()
{
    QObject *appStyle = style();
    return appStyle ? appStyle->property("colors").value<QObject *>() : nullptr;
}

} // namespace AppServices
