#pragma once

// The application's services as a range finds them: a training store in a folder of the test's
// own, the target catalogue with the pistol face added, a power manager that counts, all behind
// a stand-in for the application object.

#include "rangefixture.h"

#include "range/rangedata.h"
#include "storage/storage.h"
#include "targets/targetmanager.h"

#include <QTemporaryDir>
#include <QTest>

namespace rangefixture {

struct RangeEnvironment
{
    RangeEnvironment()
    {
        static int connections = 0;
        connectionName = QStringLiteral("range-test-%1").arg(++connections);
        fileName = dir.path() + QStringLiteral("/storage.dat");
        storage.createConnection(fileName, connectionName);
        app.storage = &storage;
        app.targetManager = &targets;
        app.powerManager = &power;
        QTRY_VERIFY(targets.initialized());
        pistol = pistolTarget(nullptr);
        targets.appendTarget(pistol);
    }

    Shooter *shooter(const QString &name = QStringLiteral("Anna"))
    {
        return storage.getShooter(name, true);
    }

    QTemporaryDir dir;
    QString fileName;
    QString connectionName;
    FakeApp app;
    TargetManager targets;
    FakePowerManager power;
    // Goes first, while the targets its sessions name still exist.
    Storage storage;
    TargetDescriptor *pistol = nullptr;
};

} // namespace rangefixture
