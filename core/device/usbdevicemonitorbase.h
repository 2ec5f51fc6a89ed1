#pragma once

#include "device/usbdevicebase.h"
#include "models/qqmlobjectlistmodel.h"
#include "property.h"

#include <QList>
#include <QObject>

// Finds the USB devices of the sensor family present when it starts, follows devices plugged in
// and pulled out while it runs, and keeps one device object per device in `devices`, in the
// order found. Implementations (the libusb monitor, the simulated bus) provide start and stop
// and report through the protected helpers, which hold the rules every monitor shares.
class UsbDeviceMonitorBase : public QObject
{
    Q_OBJECT

public:
    using ProductList = QList<quint16>;

private:
    VK_PROPERTY_NOSET(bool, running, false)
    VK_PROPERTY_NOSET(quint16, vendor, 0)
    VK_PROPERTY_NOSET(ProductList, productFilter)
    VK_CONSTANT_PROPERTY(QQmlObjectListModelBase *, devices, nullptr)

public:
    explicit UsbDeviceMonitorBase(QObject *parent = nullptr);
    ~UsbDeviceMonitorBase() override;

    QQmlObjectListModel<UsbDeviceBase> *deviceList() const { return m_deviceList; }
    // The listed device at this address; null when none is.
    UsbDeviceBase *findDevice(const QString &address) const;

    // Whether a device of this vendor and product is one to follow under the current settings.
    bool accepts(quint16 vendor, quint16 product) const;
    // The products looked for at start, in order: the filter, or every product of the family.
    ProductList productsToFind() const;

public Q_SLOTS:
    // Nothing while vendor is 0 with a filter set. True starts (running then tells whether that
    // succeeded), false stops and drops every device; runningChanged is emitted either way.
    void set_running(bool running);
    // A change restarts a running monitor, dropping every device and finding them again.
    void set_vendor(quint16 vendor);
    void set_productFilter(const UsbDeviceMonitorBase::ProductList &products);

Q_SIGNALS:
    // Found by start.
    void deviceAdded(UsbDeviceBase *device);
    // Plugged in while running.
    void deviceConnected(UsbDeviceBase *device);

protected:
    // True when the monitor follows devices afterwards. Called with an empty list.
    virtual bool start() = 0;
    virtual void stop() = 0;

    // The checks that come before anything else in start: a vendor other than the maker's is
    // refused with a message; a filtered product outside the family is refused silently.
    bool settingsStartable() const;

    // Lists a device found by start (`atStart`) or plugged in while running and announces it.
    // A device whose address is listed already is deleted and nothing is announced; so is one
    // that the settings do not accept. Returns whether the device was listed.
    bool addDevice(UsbDeviceBase *device, bool atStart);
    // The device at this address left the bus: it emits `disconnected`, then leaves the list,
    // which deletes it later. Nothing happens for an address that is not listed.
    void removeDevice(const QString &address);
    // Drops every device (deleted later).
    void clearDevices();

private:
    void restart();

    QQmlObjectListModel<UsbDeviceBase> *m_deviceList = nullptr;
};

Q_DECLARE_METATYPE(UsbDeviceMonitorBase::ProductList)
