#pragma once

#include "device/update.h"
#include "models/qqmlobjectlistmodel.h"
#include "property.h"

#include <QObject>
#include <QTimer>

// The settings of a program-update check. This build performs no check: the list of updates
// stays empty and the check's slots do nothing.
class UpdateManager : public QObject
{
    Q_OBJECT
    VK_PROPERTY_NOSET(bool, autoCheckForUpdates, true)
    VK_READONLY_PROPERTY(bool, checkingForUpdates, false)
    VK_PROPERTY_NOSET(qlonglong, checkForUpdatesLastSuccess, -1)
    VK_READONLY_PROPERTY(int, secondsSinceCheckForUpdates, -1)
    VK_READONLY_PROPERTY(int, daysSinceCheckForUpdates, -1)
    VK_READONLY_PROPERTY(bool, updateAvailable, false)
    // Kept in memory only: a change is not written to the settings.
    VK_PROPERTY_NOSET(bool, autoUpdateUpdate, true)
    VK_CONSTANT_PROPERTY(QQmlObjectListModelBase *, update, nullptr)

public:
    explicit UpdateManager(QObject *parent = nullptr);
    ~UpdateManager() override;

    // The manager of the running program; null before its construction and after its end.
    static UpdateManager *instance() { return s_instance; }

public Q_SLOTS:
    void set_autoCheckForUpdates(bool value);
    void reset_autoCheckForUpdates();
    void set_checkForUpdatesLastSuccess(qlonglong value);
    void set_autoUpdateUpdate(bool value);
    void reset_autoUpdateUpdate();

    void checkForUpdates();

private Q_SLOTS:
    void _timer();

private:
    QTimer m_timer;
    static UpdateManager *s_instance;
};
