/*
 * Counts the requests to stay awake and passes changes of the count on to the inhibitor. Both
 * slots go through set__count(), whose signal runs apply(); screenSaverEnabled changes only after
 * the inhibitor reports success, and so tells the destructor whether there is still something to
 * release.
 */
#include "powermanager.h"

#include "screensaverinhibitor.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcPm, "pm", QtWarningMsg)

PowerManager::PowerManager(QObject *parent, std::unique_ptr<DisplaySleepInhibitor> inhibitor)
    : QObject(parent)
    , m_inhibitor(std::move(inhibitor))
{
    if (!m_inhibitor)
        m_inhibitor = std::make_unique<ScreenSaverInhibitor>();
    connect(this, &PowerManager::_countChanged, this, &PowerManager::apply);
}

PowerManager::~PowerManager()
{
    if (!m_screenSaverEnabled)
        m_inhibitor->release();
}

void PowerManager::disableScreenSaver()
{
    set__count(m__count + 1);
}

void PowerManager::enableScreenSaver()
{
    set__count(m__count - 1);
}

void PowerManager::set__count(int count)
{
    if (count < 0) {
        qCWarning(lcPm) << "keep-awake released more often than requested; the count stays at"
                        << m__count;
        return;
    }
    // An unchanged count emits nothing, so reset__count() at 0 does not reach the inhibitor.
    if (count == m__count)
        return;
    m__count = count;
    emit _countChanged(count);
}

void PowerManager::apply(int count)
{
    if (count == 1) {
        if (m_inhibitor->inhibit())
            set_screenSaverEnabled(false);
    } else if (count == 0) {
        if (m_inhibitor->release())
            set_screenSaverEnabled(true);
    }
}
