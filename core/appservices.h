#pragma once

#include "app/appdata.h"

#include <QCoreApplication>
#include <QObject>
#include <QVariant>

// The application object's services as core code reaches them: by property name, as plain
// objects, and null when there is no application object (tools and tests). core connects to
// their signals by name too, so velko_core links without the application library (even a
// sanitizer's type check on one of its classes would need it).
namespace AppServices {

// The parent for objects that live as long as the program: the application object, or the Qt
// application where there is none.
inline QObject *owner()
{
    if (QObject *app = AppData::instance())
        return app;
    return QCoreApplication::instance();
}

inline QObject *service(const char *name)
{
    QObject *app = AppData::instance();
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
