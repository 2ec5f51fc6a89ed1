// Cost of the range's sample processing on the GUI thread. Figures: the cost of one sample in
// the shooting state while the trace of an aiming without a shot rides its rolling cut (1,001 to
// 1,101 samples), with the cutting sample apart; and the time from a delivery of the USB pipe to
// the range's `shot` signal with four simulated sensors streaming at 120 samples a second
// through the real sensor objects (median and 99th percentile).

#include "benchtarget.h"
#include "benchutil.h"

#include "../tests/device/firmwarefiles.h"

#include "appservices.h"
#include "device/firmwaremanager.h"
#include "device/simulatedsensor.h"
#include "device/velkokr.h"
#include "range/hardwaredata.h"
#include "records/session.h"
#include "records/shooter.h"
#include "records/trace.h"
#include "targets/simplescorecalculator.h"
#include "targets/targetdescriptor.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

namespace {

double percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    const size_t at = std::min(values.size() - 1, size_t(fraction * double(values.size())));
    return values[at];
}

void sampleCost()
{
    QObject owner;
    TargetDescriptor *target = pistolTarget(&owner);
    VelkoKR sensor;
    sensor.set_focus(36.0);
    sensor.set_opticalCenter(QPoint(376, 240));
    HardwareData hardware;
    hardware.set_device(&sensor);
    hardware.set_session(newBenchSession(&owner, target, 100));
    hardware.set_state(HardwareData::Shooting);

    VelkoKRBase::Sample sample;
    sample.valid = sample.imageFound = true;
    sample.counter = 100000;
    sample.time = 1600000000000;
    auto next = [&](int i) {
        sample.counter += 50;
        sample.time += 10;
        sample.x = 376.0 + (i % 37) * 0.05;
        sample.y = 240.0 - (i % 23) * 0.05;
        return sample;
    };
    // Up to the bound first.
    int i = 0;
    for (; i < 1100; ++i)
        hardware.onSample(next(i));

    std::vector<double> ordinary;
    std::vector<double> cutting;
    QElapsedTimer timer;
    const int cuts = benchSize(200, 2);
    for (int cut = 0; cut < cuts; ++cut) {
        for (int k = 0; k < 100; ++k, ++i) {
            const VelkoKRBase::Sample s = next(i);
            const bool cuts = hardware.currentTrace()->count() == 1100;
            timer.start();
            hardware.onSample(s);
            const double ns = double(timer.nsecsElapsed());
            (cuts ? cutting : ordinary).push_back(ns);
        }
    }
    printFigure(QStringLiteral("one shooting sample, trace of 1,001 to 1,100 samples, median"),
                median(ordinary) / 1000.0, QStringLiteral("us"));
    printFigure(QStringLiteral("one shooting sample, trace of 1,001 to 1,100 samples, 99th "
                               "percentile"),
                percentile(ordinary, 0.99) / 1000.0, QStringLiteral("us"));
    printFigure(QStringLiteral("the sample that cuts the trace from 1,101 to 1,001, median"),
                median(cutting) / 1000.0, QStringLiteral("us"));
}

struct Lane
{
    SimulatedSensor sim;
    VelkoKR kr;
    HardwareData hardware;
    qint64 deliveredAt = 0;
    int packet = 0;
};

// False when nothing was measured.
bool deliveryToShot()
{
    const int ranges = 4;
    const int seconds = benchSize(60, 2);
    const double packetInterval = 1000.0 / 120.0;
    // The cycle of one range's aim: on the target, a shot on packet 3, the aiming ends 121
    // samples after it, then the aim leaves for longer than the grace time.
    const int cycle = 140;
    const int shotPacket = 3;
    const int leavePacket = 130;

    QTemporaryDir folder;
    for (int version : {2, 3, 4, 5}) {
        FirmwareFileRecipe recipe;
        recipe.hardwareVersion = quint16(version);
        writeFirmwareFile(folder.path(), recipe);
    }
    FirmwareManager firmware(nullptr, folder.path());
    QObject app;
    app.setProperty("powerSupplyFrequency", 60);
    AppServices::setApplicationObject(&app);

    QObject owner;
    TargetDescriptor *target = pistolTarget(&owner);
    QElapsedTimer clock;
    clock.start();
    std::vector<double> latencies;
    std::vector<std::unique_ptr<Lane>> lanes;
    for (int r = 0; r < ranges; ++r) {
        auto lane = std::make_unique<Lane>();
        Lane *l = lane.get();
        // Connected before the sensor object, so it runs first on every delivery.
        QObject::connect(&l->sim, &UsbDeviceBase::data, &owner,
                         [l, &clock] { l->deliveredAt = clock.nsecsElapsed(); });
        QObject::connect(&l->hardware, &HardwareData::shot, &owner, [l, &clock, &latencies] {
            latencies.push_back(double(clock.nsecsElapsed() - l->deliveredAt));
        });
        l->kr.set_device(&l->sim);
        lanes.push_back(std::move(lane));
    }
    // Start-up and configuration run on the event loop; a range gets its sensor once the
    // sensor has started up, as the sensor list hands it over.
    auto waitFor = [](const std::function<bool()> &done) {
        QElapsedTimer wait;
        wait.start();
        while (!done() && wait.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return done();
    };
    const bool initialised = waitFor([&] {
        for (const auto &lane : lanes) {
            if (!lane->kr.initialized())
                return false;
        }
        return true;
    });
    for (const auto &lane : lanes) {
        lane->hardware.set_session(newBenchSession(&owner, target, 120));
        lane->hardware.set_device(&lane->kr);
        lane->hardware.set_state(HardwareData::Shooting);
    }
    const bool streaming = initialised && waitFor([&] {
                               for (const auto &lane : lanes) {
                                   if (!lane->sim.hardware().streaming)
                                       return false;
                               }
                               return true;
                           });
    if (!streaming) {
        QTextStream(stdout) << "the simulated sensors did not start streaming" << Qt::endl;
        AppServices::setApplicationObject(nullptr);
        return false;
    }

    QTimer pacer;
    pacer.setTimerType(Qt::PreciseTimer);
    pacer.setInterval(1);
    qint64 sent = 0;
    QElapsedTimer run;
    run.start();
    QObject::connect(&pacer, &QTimer::timeout, &owner, [&] {
        const qint64 due = qint64(double(run.elapsed()) / packetInterval);
        for (; sent < due; ++sent) {
            for (const auto &lane : lanes) {
                const int at = lane->packet++ % cycle;
                SimulatedSensor::Aim aim;
                aim.visible = at < leavePacket;
                aim.x = 376.0 + (lane->packet % 29) * 0.1;
                aim.y = 240.0;
                lane->sim.setAim(aim);
                if (at == shotPacket)
                    lane->sim.fireShot(200, 1000);
                lane->sim.sendPacket();
            }
        }
    });
    pacer.start();
    while (run.elapsed() < seconds * 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    pacer.stop();
    AppServices::setApplicationObject(nullptr);

    QTextStream(stdout) << "four ranges at 120 samples a second for " << seconds
                        << " s: " << sent * ranges << " samples, " << latencies.size() << " shots"
                        << Qt::endl;
    if (latencies.empty())
        return false;
    printFigure(QStringLiteral("delivery to shot signal, median"), median(latencies) / 1000.0,
                QStringLiteral("us"));
    printFigure(QStringLiteral("delivery to shot signal, 99th percentile"),
                percentile(latencies, 0.99) / 1000.0, QStringLiteral("us"));
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    sampleCost();
    return deliveryToShot() ? 0 : 1;
}
