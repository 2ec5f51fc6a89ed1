/*
 * Keeps a list of plugged entries and turns changes to it into arrivals and removals for the
 * monitor base. An entry becomes a device object when the monitor starts, or at once if it is
 * plugged while running. The object receives a copy of the entry's hardware record and holds the
 * current one until it stops being listed. A reboot asked for by a device is held back until its
 * answer is out, then carried out as an unplug and a plug at the same port under the other product
 * id.
 */
#include "device/simulatedusbdevicemonitor.h"

#include "device/firmwaremanager.h"

#include <QTimer>

#include <memory>

SimulatedUsbDeviceMonitor::SimulatedUsbDeviceMonitor(QObject *parent)
    : UsbDeviceMonitorBase(parent)
    , m_versionOf(&SimulatedUsbDeviceMonitor::catalogueVersionOf)
{}

SimulatedUsbDeviceMonitor::~SimulatedUsbDeviceMonitor() = default;

// Port "1", vendor 0x12ab and product 0x34 give "SIM:1:VID_12AB&PID_0034". The upper-casing covers
// the port too, which is why entryIndex compares addresses without regard to case but ports
// exactly.
QString SimulatedUsbDeviceMonitor::addressOf(const QString &port, quint16 vendor, quint16 product)
{
    return QStringLiteral("SIM:%1:VID_%2&PID_%3")
        .arg(port)
        .arg(vendor, 4, 16, QLatin1Char('0'))
        .arg(product, 4, 16, QLatin1Char('0'))
        .toUpper();
}

int SimulatedUsbDeviceMonitor::entryIndex(const QString &addressOrPort) const
{
    for (int i = 0; i < m_bus.size(); ++i) {
        if (m_bus.at(i).port == addressOrPort ||
            m_bus.at(i).address().compare(addressOrPort, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString SimulatedUsbDeviceMonitor::plug(quint16 product, const QString &port,
                                        const SimulatedSensor::Hardware &hardware, quint16 vendor)
{
    BusEntry entry;
    // The counter starts at 1, so the first unnamed device gets port "1" and the next "2"; a named
    // port does not advance it.
    entry.port = port.isEmpty() ? QString::number(m_nextPort++) : port;
    entry.vendor = vendor;
    entry.product = product;
    entry.hardware = hardware;
    entry.hardware.powerOn();
    // The entry has its own copy of the record by now, so a caller may pass the record of the very
    // device this removes.
    unplug(entry.port);
    m_bus.append(entry);
    if (running())
        listEntry(entry, false);
    return entry.address();
}

void SimulatedUsbDeviceMonitor::unplug(const QString &addressOrPort)
{
    const int index = entryIndex(addressOrPort);
    if (index < 0)
        return;
    // Taken by value and off the list first: the address is still needed below, and code reacting
    // to the removal no longer finds the entry. Its record goes with it, so a caller that wants
    // the record must copy it beforehand.
    const BusEntry entry = m_bus.takeAt(index);
    if (SimulatedSensor *device = sensor(entry.address())) {
        // Requests in flight fail and the stream ends, as on a real bus, before the monitor
        // reports the removal.
        device->unplug();
        removeDevice(entry.address());
    }
}

void SimulatedUsbDeviceMonitor::repeatArrival(const QString &addressOrPort)
{
    const int index = entryIndex(addressOrPort);
    if (index < 0 || !running())
        return;
    const BusEntry &entry = m_bus.at(index);
    // Made without listEntry's check for a listed address, so the base is handed a second object
    // for a device it may already hold.
    auto *device = new SimulatedSensor(entry.product, nullptr, entry.vendor);
    device->placeAt(entry.address());
    addDevice(device, false);
}

QStringList SimulatedUsbDeviceMonitor::pluggedAddresses() const
{
    QStringList addresses;
    for (const BusEntry &entry : m_bus)
        addresses.append(entry.address());
    return addresses;
}

SimulatedSensor *SimulatedUsbDeviceMonitor::sensor(const QString &address) const
{
    return qobject_cast<SimulatedSensor *>(findDevice(address));
}

SimulatedSensor::Hardware *SimulatedUsbDeviceMonitor::hardware(const QString &addressOrPort)
{
    const int index = entryIndex(addressOrPort);
    if (index < 0)
        return nullptr;
    // The pointer leads into the listed object or into the bus list, so it must not be kept across
    // a plug or unplug.
    if (SimulatedSensor *device = sensor(m_bus.at(index).address()))
        return &device->hardware();
    return &m_bus[index].hardware;
}

bool SimulatedUsbDeviceMonitor::start()
{
    if (!settingsStartable())
        return false;
    // Arrivals follow the order of the wanted products first and plug order second; an entry whose
    // product is not wanted stays on the bus unlisted.
    for (quint16 product : productsToFind()) {
        for (const BusEntry &entry : qAsConst(m_bus)) {
            if (entry.product == product)
                listEntry(entry, true);
        }
    }
    return true;
}

void SimulatedUsbDeviceMonitor::stop()
{
    // Listed objects carry the sensors' memory while they live: keep it on the bus.
    for (BusEntry &entry : m_bus) {
        if (SimulatedSensor *device = sensor(entry.address()))
            entry.hardware = device->hardware();
    }
}

void SimulatedUsbDeviceMonitor::listEntry(const BusEntry &entry, bool atStart)
{
    if (!accepts(entry.vendor, entry.product) || findDevice(entry.address()))
        return;
    auto *device = new SimulatedSensor(entry.product, nullptr, entry.vendor);
    device->placeAt(entry.address());
    device->hardware() = entry.hardware;
    // Captured by value because the signals come long after the entry reference has ended. The
    // delayed action gets the port alone, so it does not depend on the device object still
    // existing.
    const QString port = entry.port;
    connect(device, &SimulatedSensor::bootloaderRequested, this,
            [this, device, port] { afterAnswer(device, [this, port] { onBootloaderRequested(port); }); });
    connect(device, &SimulatedSensor::restartRequested, this,
            [this, device, port] { afterAnswer(device, [this, port] { onRestartRequested(port); }); });
    // Runs once the address, record and connections are in place, so the setup can override what
    // the entry supplied.
    if (m_setup)
        m_setup(device);
    addDevice(device, atStart);
}

void SimulatedUsbDeviceMonitor::afterAnswer(SimulatedSensor *device, std::function<void()> action)
{
    // A real sensor answers the request that restarts it before it leaves the bus: the bus acts
    // once that answer has been delivered, from the event loop.
    auto later = [this, action] { QTimer::singleShot(0, this, action); };
    if (!device->asyncRequestInFlight()) {
        later();
        return;
    }
    // Shared so that the handler can reach its own connection and cut it; otherwise every later
    // completed request would run the action again.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(device, &UsbDeviceBase::requestCompleted, this, [connection, later] {
        QObject::disconnect(*connection);
        later();
    });
}

void SimulatedUsbDeviceMonitor::onBootloaderRequested(const QString &port)
{
    const int index = entryIndex(port);
    // The action runs late, so the port may be empty or hold another product by then; such a
    // request is dropped.
    if (index < 0 || m_bus.at(index).product != VelkoUsbIds::sensorProduct)
        return;
    // Copied before unplug, which discards both places the record can live.
    const SimulatedSensor::Hardware hw = *hardware(port);
    const quint16 vendor = m_bus.at(index).vendor;
    unplug(port);
    plug(VelkoUsbIds::bootloaderProduct, port, hw, vendor);
}

void SimulatedUsbDeviceMonitor::onRestartRequested(const QString &port)
{
    const int index = entryIndex(port);
    if (index < 0 || m_bus.at(index).product != VelkoUsbIds::bootloaderProduct)
        return;
    SimulatedSensor::Hardware hw = *hardware(port);
    if (hw.validated && m_versionOf) {
        const int version = m_versionOf(hw.bootHeader, hw.flash);
        // Zero counts as a version: a result of 0 or 5 is stored, while -1 leaves the record's
        // version as it was.
        if (version >= 0)
            hw.firmwareVersion = quint16(version);
    }
    const quint16 vendor = m_bus.at(index).vendor;
    unplug(port);
    plug(VelkoUsbIds::sensorProduct, port, hw, vendor);
}

int SimulatedUsbDeviceMonitor::catalogueVersionOf(const ByteVector &header, const ByteVector &flash)
{
    FirmwareManager *catalogue = FirmwareManager::instance();
    if (!catalogue)
        return -1;
    catalogue->readAll();
    for (const QPointer<Firmware> &firmware : catalogue->firmwareList()->items()) {
        // Header and image must both match, and the first match wins. The pointer is tested first
        // because a QPointer turns null when its object is deleted.
        if (firmware && firmware->header == header && firmware->image() == flash)
            return firmware->version;
    }
    return -1;
}

#include "moc_simulatedusbdevicemonitor.cpp"
