/*
 * Asks the session's screen saver service over D-Bus to stay off, and withdraws that request with
 * the cookie from the reply. m_held tells whether m_cookie is live: inhibit sets it after a usable
 * reply and release clears it after an accepted one, so repeating either sends no second request.
 */
#include "screensaverinhibitor.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcPm)

ScreenSaverInhibitor::ScreenSaverInhibitor(const QDBusConnection &bus)
    : m_bus(bus)
{}

ScreenSaverInhibitor::~ScreenSaverInhibitor()
{
    if (m_held)
        release();
}

bool ScreenSaverInhibitor::inhibit()
{
    if (m_held)
        return true;
    if (!m_bus.isConnected())
        return false;
    QDBusMessage call =
        QDBusMessage::createMethodCall(QLatin1String(serviceName()), QLatin1String(objectPath()),
                                       QLatin1String(interfaceName()), QStringLiteral("Inhibit"));
    const QString application = QCoreApplication::applicationName();
    call << (application.isEmpty() ? QStringLiteral("Velko Tarno") : application)
         << QStringLiteral("Aiming with a sensor");
    // Blocks the calling thread for at most timeoutMs; a time-out comes back as an error message
    // and so counts as a refusal below.
    const QDBusMessage reply = m_bus.call(call, QDBus::Block, timeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        qCInfo(lcPm) << "screen saver inhibit refused:" << reply.errorName();
        return false;
    }
    bool ok = false;
    m_cookie = reply.arguments().constFirst().toUInt(&ok);
    m_held = ok;
    return ok;
}

bool ScreenSaverInhibitor::release()
{
    if (!m_held)
        return true;
    if (!m_bus.isConnected())
        return false;
    QDBusMessage call =
        QDBusMessage::createMethodCall(QLatin1String(serviceName()), QLatin1String(objectPath()),
                                       QLatin1String(interfaceName()), QStringLiteral("UnInhibit"));
    call << m_cookie;
    const QDBusMessage reply = m_bus.call(call, QDBus::Block, timeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        qCInfo(lcPm) << "screen saver uninhibit refused:" << reply.errorName();
        return false;
    }
    // Not reached after a refusal or time-out: the cookie then stays held, and a later release or
    // the destructor sends it again.
    m_held = false;
    return true;
}
