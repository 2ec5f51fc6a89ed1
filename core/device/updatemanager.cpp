/*
 * Loads the update settings at construction and registers the object as the current manager. Each
 * setter ignores an unchanged value, then stores the new one and emits its signal; two of them
 * also write it to the settings. A timer ticks every second into an empty slot.
 */
#include "device/updatemanager.h"

#include "settings.h"

namespace {
const QString autoCheckKey = QStringLiteral("autoCheckForUpdates");
const QString lastSuccessKey = QStringLiteral("checkForUpdatesLastSuccess");
const QString autoUpdateKey = QStringLiteral("autoUpdateUpdate");
} // namespace

UpdateManager *UpdateManager::s_instance = nullptr;

UpdateManager::UpdateManager(QObject *parent)
    : QObject(parent)
{
    // The fields are assigned directly, so loading neither writes back nor emits.
    m_autoCheckForUpdates = Settings::intValue(autoCheckKey, 1) != 0;
    m_checkForUpdatesLastSuccess = Settings::longValue(lastSuccessKey, -1);
    m_autoUpdateUpdate = Settings::intValue(autoUpdateKey, 1) != 0;
    m_update = new QQmlObjectListModel<Update>(this);
    s_instance = this;
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &UpdateManager::_timer);
    m_timer.start();
}

UpdateManager::~UpdateManager()
{
    // Destroying an older manager leaves a newer one registered.
    if (s_instance == this)
        s_instance = nullptr;
}

void UpdateManager::set_autoCheckForUpdates(bool value)
{
    if (m_autoCheckForUpdates == value)
        return;
    m_autoCheckForUpdates = value;
    Settings::setValue(autoCheckKey, value ? 1 : 0);
    emit autoCheckForUpdatesChanged(value);
}

void UpdateManager::reset_autoCheckForUpdates()
{
    set_autoCheckForUpdates(Settings::intValue(autoCheckKey, 1) != 0);
}

void UpdateManager::set_checkForUpdatesLastSuccess(qlonglong value)
{
    if (m_checkForUpdatesLastSuccess == value)
        return;
    m_checkForUpdatesLastSuccess = value;
    Settings::setValue(lastSuccessKey, value);
    emit checkForUpdatesLastSuccessChanged(value);
}

void UpdateManager::set_autoUpdateUpdate(bool value)
{
    if (m_autoUpdateUpdate == value)
        return;
    m_autoUpdateUpdate = value;
    emit autoUpdateUpdateChanged(value);
}

void UpdateManager::reset_autoUpdateUpdate()
{
    // Returns to the stored value: with 1 stored and the property set to false, this makes it true
    // again and emits the change.
    set_autoUpdateUpdate(Settings::intValue(autoUpdateKey, 1) != 0);
}

void UpdateManager::checkForUpdates() {}

void UpdateManager::_timer() {}

#include "moc_updatemanager.cpp"
