/*
 * Keeps the list of devices and the rules for changing it, while a subclass supplies start and
 * stop and reports arrivals and removals through addDevice and removeDevice. Changing the vendor
 * or filter of a running monitor stops it, empties the list and starts it again. Addresses
 * identify devices, so one address is listed at most once.
 */
#include "device/usbdevicemonitorbase.h"

#include "device/velkousbids.h"

UsbDeviceMonitorBase::UsbDeviceMonitorBase(QObject *parent)
    : QObject(parent)
{
    m_vendor = VelkoUsbIds::makerVendor();
    m_deviceList = new QQmlObjectListModel<UsbDeviceBase>(this, QByteArrayLiteral("address"));
    // The same model under two types: m_devices backs the property, m_deviceList gives typed
    // access.
    m_devices = m_deviceList;
}

UsbDeviceMonitorBase::~UsbDeviceMonitorBase() = default;

UsbDeviceBase *UsbDeviceMonitorBase::findDevice(const QString &address) const
{
    for (const QPointer<UsbDeviceBase> &device : m_deviceList->items()) {
        if (device && device->address() == address)
            return device;
    }
    return nullptr;
}

bool UsbDeviceMonitorBase::accepts(quint16 vendor, quint16 product) const
{
    // An empty filter lets through every product of the family; a filter can narrow the family but
    // not extend it.
    return vendor == m_vendor && VelkoUsbIds::isFamilyProduct(product) &&
           (m_productFilter.isEmpty() || m_productFilter.contains(product));
}

UsbDeviceMonitorBase::ProductList UsbDeviceMonitorBase::productsToFind() const
{
    if (!m_productFilter.isEmpty())
        return m_productFilter;
    ProductList all;
    for (quint16 product : VelkoUsbIds::familyProducts)
        all.append(product);
    return all;
}

void UsbDeviceMonitorBase::set_running(bool running)
{
    if (m_running == running || (m_vendor == 0 && !m_productFilter.isEmpty()))
        return;
    if (running) {
        // m_running stays false until start returns. After a failure the signal below still goes
        // out with false, which lets a bound control fall back.
        m_running = start();
    } else {
        m_running = false;
        stop();
        clearDevices();
    }
    emit runningChanged(m_running);
}

void UsbDeviceMonitorBase::set_vendor(quint16 vendor)
{
    if (m_vendor == vendor)
        return;
    m_vendor = vendor;
    restart();
    emit vendorChanged(m_vendor);
}

void UsbDeviceMonitorBase::set_productFilter(const ProductList &products)
{
    if (m_productFilter == products)
        return;
    m_productFilter = products;
    restart();
    emit productFilterChanged(m_productFilter);
}

void UsbDeviceMonitorBase::restart()
{
    if (!m_running)
        return;
    stop();
    // Emptied before the new start, since addDevice would refuse addresses still listed and
    // devices outside the new filter would remain.
    clearDevices();
    if (!start()) {
        // A successful restart leaves m_running true throughout and emits no runningChanged; only
        // a failed one is announced.
        m_running = false;
        emit runningChanged(false);
    }
}

bool UsbDeviceMonitorBase::settingsStartable() const
{
    if (m_vendor != VelkoUsbIds::makerVendor()) {
        qCCritical(lcUsb, "unsupported vendor id:0x%04x", m_vendor);
        return false;
    }
    for (quint16 product : m_productFilter) {
        if (!VelkoUsbIds::isFamilyProduct(product))
            return false;
    }
    return true;
}

bool UsbDeviceMonitorBase::addDevice(UsbDeviceBase *device, bool atStart)
{
    if (!device)
        return false;
    if (!accepts(device->vendor(), device->product()) || findDevice(device->address())) {
        // addDevice owns what it is given, even when it refuses it, so a caller must not use the
        // pointer after a false return.
        delete device;
        return false;
    }
    m_deviceList->append(device);
    if (atStart)
        emit deviceAdded(device);
    else
        emit deviceConnected(device);
    return true;
}

void UsbDeviceMonitorBase::removeDevice(const QString &address)
{
    UsbDeviceBase *device = findDevice(address);
    if (!device)
        return;
    // Emitted while the device is still listed, so receivers can look it up and read its state.
    emit device->disconnected();
    // A receiver of `disconnected` may have dropped the device itself.
    if (m_deviceList->contains(device))
        m_deviceList->remove(device);
}

void UsbDeviceMonitorBase::clearDevices()
{
    m_deviceList->clear();
}

#include "moc_usbdevicemonitorbase.cpp"
