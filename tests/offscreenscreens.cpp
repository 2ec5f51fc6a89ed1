// Linked into every test program (and every benchmark of the test build).
// Qt's offscreen platform never frees its screens, so a test process on it would end with a leak
// report; suppressing that by the platform plugin's name would also hide every window and widget
// that a test leaks, since their platform windows come from the plugin and point at them. So the
// process removes the screens itself, the way a platform that frees them does, just before the
// application object goes (its last routines run while the platform still stands).
#include <QGuiApplication>
#include <QScreen>
#include <qpa/qwindowsysteminterface.h>

namespace {

bool onOffscreenPlatform = false;

void removeScreens()
{
    if (!onOffscreenPlatform)
        return;
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (QScreen *screen : screens)
        QWindowSystemInterface::handleScreenRemoved(screen->handle());
}

void watchForScreens()
{
    // The platform is known once the application object stands; afterwards its name is gone.
    onOffscreenPlatform = QGuiApplication::platformName() == QLatin1String("offscreen");
    qAddPostRoutine(removeScreens);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchForScreens)
