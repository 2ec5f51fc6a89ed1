#pragma once

// A sensor object on a simulated sensor, with a firmware catalogue of synthetic images for the
// supported hardware versions, and helpers to run its sequences to rest.

#include "firmwarefiles.h"
#include "manualclock.h"

#include "device/firmwaremanager.h"
#include "device/simulatedsensor.h"
#include "device/velkokr.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

Q_DECLARE_METATYPE(SimulatedSensor::CompletionMode)

// Firmware images for product 0x1F01 and the given hardware versions, each of `version`.
class FirmwareCatalogue
{
public:
    explicit FirmwareCatalogue(const QVector<QPair<int, int>> &images = {{2, 36}, {3, 36},
                                                                          {4, 36}, {5, 36}})
    {
        for (const auto &image : images) {
            FirmwareFileRecipe recipe;
            recipe.hardwareVersion = quint16(image.first);
            recipe.version = quint16(image.second);
            writeFirmwareFile(m_dir.path(), recipe);
        }
        m_manager = std::make_unique<FirmwareManager>(nullptr, m_dir.path());
    }
    FirmwareManager *manager() const { return m_manager.get(); }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<FirmwareManager> m_manager;
};

struct SensorRig
{
    explicit SensorRig(SimulatedSensor::CompletionMode mode = SimulatedSensor::CompleteQueued)
    {
        sim.setCompletionMode(mode);
        sim.setCompletionDelay(1);
        sim.setClock(clock.function());
        kr.setClock(clock.function());
    }

    ManualClock clock;
    SimulatedSensor sim;
    VelkoKR kr;

    // Attaches and waits until start-up has ended (finished or stopped).
    void attach()
    {
        kr.set_device(&sim);
        QTRY_VERIFY_WITH_TIMEOUT(kr.initStage() == VelkoKR::InitFinished ||
                                     kr.initStage() == VelkoKR::InitStopped,
                                 2000);
    }
    // Waits until the configuration rests (idle or stopped); false when it does not.
    bool settle()
    {
        auto rests = [this] {
            return kr.syncStateStage() == VelkoKR::SyncIdle ||
                   kr.syncStateStage() == VelkoKR::SyncStopped;
        };
        QElapsedTimer timer;
        timer.start();
        QCoreApplication::processEvents();
        while (!rests() && timer.elapsed() < 2000)
            QTest::qWait(1);
        // Nothing further may be on its way.
        QTest::qWait(3);
        return rests();
    }
    // Attached, started up and through the first full write; the log is cleared.
    void ready()
    {
        attach();
        QVERIFY(settle());
        sim.clearRequestLog();
    }
    // Hands over a change of the current wish and waits for it to be written.
    template <typename Change>
    void change(Change change)
    {
        VelkoKR::FirmwareState s = kr.state();
        change(s);
        kr.setState(s);
        QVERIFY(settle());
    }
};

inline QVector<VelkoKrSolver::TemplateXyItem> someTemplate(int count)
{
    QVector<VelkoKrSolver::TemplateXyItem> items;
    for (int i = 0; i < count; ++i)
        items.append({qint8(i % 23 - 11), qint8(i / 23 * 5 - 5), quint8(i % 2)});
    return items;
}
