#pragma once

#include "device/simulatedsensor.h"
#include "device/usbdevicemonitorbase.h"
#include "device/velkousbids.h"

#include <QPointer>
#include <QVector>

#include <functional>

// A USB bus of simulated sensors behind the device monitor's interface, so that everything
// above discovery runs unchanged without hardware. Sensors are plugged into named ports and
// pulled out again; each keeps its hardware record across plugs. Like a real sensor, one told
// to reboot into its bootloader leaves the bus and its bootloader arrives at the same port, and
// a bootloader told to restart leaves and the sensor comes back with the firmware it received.
class SimulatedUsbDeviceMonitor : public UsbDeviceMonitorBase
{
    Q_OBJECT

public:
    // Tells which firmware version a validated flash holds (the bootloader cannot read its own
    // enciphered image); -1 keeps the version the sensor had.
    using FirmwareVersionOf = std::function<int(const ByteVector &header, const ByteVector &flash)>;
    using DeviceSetup = std::function<void(SimulatedSensor *)>;

    explicit SimulatedUsbDeviceMonitor(QObject *parent = nullptr);
    ~SimulatedUsbDeviceMonitor() override;

    // Plugs a device in at `port` (a new port when empty) and returns its address; an occupied
    // port is unplugged first. The hardware record is the sensor's identity and memory.
    QString plug(quint16 product = VelkoUsbIds::sensorProduct, const QString &port = QString(),
                 const SimulatedSensor::Hardware &hardware = SimulatedSensor::Hardware(),
                 quint16 vendor = VelkoUsbIds::makerVendor());
    // Pulls out the device at this address or port; nothing when there is none.
    void unplug(const QString &addressOrPort);
    // The bus reports the arrival of a device that is on it once more, as a platform may when an
    // arrival falls between its hot-plug registration and its enumeration.
    void repeatArrival(const QString &addressOrPort);
    // Addresses of the devices on the bus, in the order they were plugged in.
    QStringList pluggedAddresses() const;
    // The device object listed for this address; null while the monitor does not list it.
    SimulatedSensor *sensor(const QString &address) const;
    // The hardware record at this address or port (the listed object's while it is listed).
    SimulatedSensor::Hardware *hardware(const QString &addressOrPort);

    static QString addressOf(const QString &port, quint16 vendor, quint16 product);

    void setFirmwareVersionOf(FirmwareVersionOf resolver) { m_versionOf = std::move(resolver); }
    // Runs on every device object the monitor creates, before it is announced.
    void setDeviceSetup(DeviceSetup setup) { m_setup = std::move(setup); }

protected:
    bool start() override;
    void stop() override;

private:
    struct BusEntry
    {
        QString port;
        quint16 vendor = 0;
        quint16 product = 0;
        SimulatedSensor::Hardware hardware;
        QString address() const { return addressOf(port, vendor, product); }
    };

    int entryIndex(const QString &addressOrPort) const;
    void listEntry(const BusEntry &entry, bool atStart);
    void afterAnswer(SimulatedSensor *device, std::function<void()> action);
    void onBootloaderRequested(const QString &port);
    void onRestartRequested(const QString &port);
    static int catalogueVersionOf(const ByteVector &header, const ByteVector &flash);

    QVector<BusEntry> m_bus;
    int m_nextPort = 1;
    FirmwareVersionOf m_versionOf;
    DeviceSetup m_setup;
};
