#pragma once

#include "displaysleepinhibitor.h"
#include "property.h"

#include <memory>

// Keeps the display and the system awake while at least one client asks for it (a range while
// it calibrates or shoots). Clients pair disableScreenSaver() with enableScreenSaver(); the
// platform is told when the count arrives at 1 and when it returns to 0.
class PowerManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int _count READ _count WRITE set__count RESET reset__count NOTIFY _countChanged)
    VK_READONLY_PROPERTY(bool, screenSaverEnabled, true)

public:
    // Without an inhibitor the freedesktop screen saver service of the session bus is used.
    explicit PowerManager(QObject *parent = nullptr,
                          std::unique_ptr<DisplaySleepInhibitor> inhibitor = {});
    ~PowerManager() override;

    int _count() const { return m__count; }

public Q_SLOTS:
    void disableScreenSaver();
    void enableScreenSaver();
    // The count never goes below 0: a release without a request is logged and ignored, so
    // that it cannot swallow the next request.
    void set__count(int count);
    void reset__count() { set__count(0); }

Q_SIGNALS:
    void _countChanged(int _count);

private:
    void apply(int count);

    int m__count = 0;
    std::unique_ptr<DisplaySleepInhibitor> m_inhibitor;
};
