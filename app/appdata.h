#pragma once

#include "appstyle.h"
#include "apptranslations.h"
#include "eventlog.h"
#include "property.h"
#include "storage/storage.h"
#include "targets/targetmanager.h"
#include "targets/targetsproxymodel.h"

// The global application object and the pages' only gateway ("app"): owns the services.
//
// core/ reaches it only through the hook of core/appservices.h, which it fills when its services
// exist (its services by property name), so that a tool or test linking velko_core alone links
// without this library and runs with no application object.
class AppData : public QObject
{
    Q_OBJECT
    VK_CONSTANT_PROPERTY(AppTranslations *, translations)
    VK_CONSTANT_PROPERTY(AppStyle *, style)
    VK_CONSTANT_PROPERTY(EventLog *, log)
    VK_READONLY_OBJECT_PROPERTY(Storage, storage)
    VK_CONSTANT_PROPERTY(TargetManager *, targetManager)
    VK_CONSTANT_PROPERTY(TargetsProxyModel *, filteredTargets)
    VK_READONLY_PROPERTY(QString, message)
    VK_READONLY_PROPERTY(bool, showMessageAndQuit, false)

public:
    explicit AppData(QObject *parent = nullptr);
    ~AppData() override;

    // Valid from the end of the services' construction until the destructor starts.
    static AppData *instance() { return s_instance; }

private Q_SLOTS:
    // Runs once the target catalogue exists: opens the training store.
    void openTrainingStore();
    // On quit, before the engine and the pages go: the store closes while they still exist.
    void _cleanup();

Q_SIGNALS:
    // Another start of the program asked this instance to show its window.
    void raise();

private:
    inline static AppData *s_instance = nullptr;
};
