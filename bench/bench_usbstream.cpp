// The libusb transport's stream behind a receiver that cannot keep up: a sensor that umockdev
// emulates in this process delivers 2,500 reads a second for a while, and the receiver on the
// GUI thread needs 1 ms for each. Figures: the most reads that waited between the bus and the
// receiver, how many were dropped, the resident memory before, at its peak and at the end, and
// how late a 10 ms timer of the GUI thread fired (median, 99th percentile, worst). One run of
// 15 s: the figures are of a backlog that builds up, not of a repeatable piece of work.
//
// The emulated device node always polls ready, so libusb's event thread spins while reads are
// pending: the figures are about queues, memory and latency, not about CPU time.

#include "benchutil.h"

#include "device/usbdevice.h"
#include "device/usbdevicemonitor.h"
#include "device/velkousbids.h"
#include "emulatedusbbus.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

constexpr int readsPerSecond = 2500;
constexpr int receiverMicroseconds = 1000;
constexpr int timerInterval = 10;

// Resident memory of this process in KiB.
qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

double percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(fraction * double(values.size())))];
}

} // namespace

int main(int argc, char **argv)
{
    reexecWithUmockdevPreload(argv);
    QCoreApplication app(argc, argv);
    const int feedSeconds = benchSize(15, 1);
    qRegisterMetaType<UsbDeviceBase *>();

    EmulatedUsbBus bus;
    EmulatedUsbDevice::Setup setup;
    setup.vendor = VelkoUsbIds::makerVendor();
    setup.product = VelkoUsbIds::sensorProduct;
    setup.maxPacket = 64;
    EmulatedUsbDevice sensor(setup);
    if (bus.plug(&sensor, 2).isEmpty()) {
        qWarning("the emulated sensor could not be plugged in");
        return 1;
    }
    UsbDeviceMonitor monitor;
    monitor.set_productFilter({VelkoUsbIds::sensorProduct});
    monitor.set_running(true);
    UsbDeviceBase *device =
        monitor.deviceList()->count() > 0 ? monitor.deviceList()->at(0) : nullptr;
    if (!device || !device->open()) {
        qWarning("the emulated sensor could not be opened");
        return 1;
    }

    std::atomic<quint64> received{0};
    std::atomic<quint64> dropped{0};
    std::atomic<bool> stop{false};
    auto *receiver = new QObject;
    // The receiver's work: 1 ms a read, on the GUI thread.
    QObject::connect(device, &UsbDeviceBase::data, receiver, [&] {
        ++received;
        QElapsedTimer busy;
        busy.start();
        while (busy.nsecsElapsed() < receiverMicroseconds * 1000LL) {
        }
        if (stop)
            app.quit();
    });
    // Reads the transport dropped because the receiver fell behind.
    QObject::connect(device, &UsbDeviceBase::dataLost, receiver,
                     [&](qulonglong count) { dropped += count; });

    std::vector<double> lateness;
    QElapsedTimer sinceTick;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        lateness.push_back(double(sinceTick.nsecsElapsed()) / 1e6 - timerInterval);
        sinceTick.restart();
        if (stop)
            app.quit();
    });

    const qint64 memoryBefore = residentKiB();
    std::atomic<qint64> memoryPeak{memoryBefore};
    std::atomic<qint64> backlogPeak{0};
    // Reads the bus answered that neither reached the receiver nor were dropped: what waits.
    auto backlog = [&] {
        return qint64(sensor.readsAnswered()) - qint64(received) - qint64(dropped);
    };
    std::thread watcher([&] {
        while (!stop) {
            backlogPeak = std::max(backlogPeak.load(), backlog());
            memoryPeak = std::max(memoryPeak.load(), residentKiB());
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    std::thread feeder([&] {
        ByteVector packet(64);
        for (int i = 0; i < 64; ++i)
            packet[i] = quint8(i);
        const int perTick = readsPerSecond / 250;
        auto next = std::chrono::steady_clock::now();
        for (int tickNumber = 0; tickNumber < feedSeconds * 250; ++tickNumber) {
            sensor.feed(QList<ByteVector>::fromVector(QVector<ByteVector>(perTick, packet)));
            next += std::chrono::milliseconds(4);
            std::this_thread::sleep_until(next);
        }
        stop = true;
    });

    device->setPollingEnabled(true);
    sinceTick.start();
    tick.start(timerInterval);
    QElapsedTimer run;
    run.start();
    app.exec();
    const double seconds = run.elapsed() / 1000.0;
    feeder.join();
    watcher.join();
    const qint64 waiting = backlog();
    const qint64 memoryEnd = residentKiB();
    tick.stop();
    device->setPollingEnabled(false);
    delete receiver;

    const QString what = QStringLiteral("%1 reads/s for %2 s, receiver %3 ms a read")
                             .arg(readsPerSecond)
                             .arg(feedSeconds)
                             .arg(receiverMicroseconds / 1000.0);
    printFigure(QStringLiteral("%1: reads answered by the bus").arg(what),
                double(sensor.readsAnswered()), QStringLiteral("reads"));
    printFigure(QStringLiteral("%1: reads handled by the receiver").arg(what), double(received),
                QStringLiteral("reads"));
    printFigure(QStringLiteral("%1: reads dropped by the transport").arg(what), double(dropped),
                QStringLiteral("reads"));
    printFigure(QStringLiteral("%1: most reads waiting for the receiver").arg(what),
                double(backlogPeak), QStringLiteral("reads"));
    printFigure(QStringLiteral("%1: reads still waiting at the end").arg(what), double(waiting),
                QStringLiteral("reads"));
    // The waiting above counts reads the bus answered that libusb has not handed over yet too.
    printFigure(QStringLiteral("%1: most reads in the transport's queue (bound %2)")
                    .arg(what)
                    .arg(device->streamQueueBound()),
                double(device->streamQueueCounters().peak), QStringLiteral("reads"));
    printFigure(QStringLiteral("%1: resident memory before").arg(what), memoryBefore / 1024.0,
                QStringLiteral("MiB"));
    printFigure(QStringLiteral("%1: resident memory at its peak").arg(what),
                memoryPeak / 1024.0, QStringLiteral("MiB"));
    printFigure(QStringLiteral("%1: resident memory at the end").arg(what), memoryEnd / 1024.0,
                QStringLiteral("MiB"));
    printFigure(QStringLiteral("%1: 10 ms GUI timer, median lateness (%2 ticks)")
                    .arg(what)
                    .arg(lateness.size()),
                percentile(lateness, 0.5), QStringLiteral("ms"));
    printFigure(QStringLiteral("%1: 10 ms GUI timer, 99th percentile of lateness").arg(what),
                percentile(lateness, 0.99), QStringLiteral("ms"));
    printFigure(QStringLiteral("%1: 10 ms GUI timer, worst lateness").arg(what),
                lateness.empty() ? 0.0 : *std::max_element(lateness.begin(), lateness.end()),
                QStringLiteral("ms"));
    printFigure(QStringLiteral("%1: the run ended after").arg(what), seconds,
                QStringLiteral("s"));
    return 0;
}
