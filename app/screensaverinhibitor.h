#pragma once

#include "displaysleepinhibitor.h"

#include <QDBusConnection>
#include <QString>

// Keeps the display awake through the freedesktop screen saver service on the session bus
// ("org.freedesktop.ScreenSaver": Inhibit gives a cookie, UnInhibit returns it). Every call has
// a short time-out, so a bus that is missing or does not answer never holds up the interface.
class ScreenSaverInhibitor : public DisplaySleepInhibitor
{
public:
    explicit ScreenSaverInhibitor(const QDBusConnection &bus = QDBusConnection::sessionBus());
    ~ScreenSaverInhibitor() override;

    bool inhibit() override;
    bool release() override;

    static const char *serviceName() { return "org.freedesktop.ScreenSaver"; }
    static const char *objectPath() { return "/org/freedesktop/ScreenSaver"; }
    static const char *interfaceName() { return "org.freedesktop.ScreenSaver"; }
    static constexpr int timeoutMs = 300;

private:
    QDBusConnection m_bus;
    quint32 m_cookie = 0;
    bool m_held = false;
};
