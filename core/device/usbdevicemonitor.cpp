/*
 * Follows the accepted devices on the bus through libusb and turns them into listed device
 * objects. Starting arms a relay, registers for hot-plug events or else starts the rescan timer,
 * and then enumerates what is present. Events and rescans both work on this object's thread and
 * compare a fresh enumeration with the list by address. m_session separates runs, so that an event
 * queued by an earlier run is ignored. Each enumeration hands out device references that its
 * caller must release.
 */
#include "device/usbdevicemonitor.h"

#include "device/usbdevice.h"

#include <QSet>

#include <libusb.h>

UsbDeviceMonitor::UsbDeviceMonitor(QObject *parent)
    : UsbDeviceMonitorBase(parent)
{
    m_rescanTimer.setInterval(defaultRescanInterval);
    connect(&m_rescanTimer, &QTimer::timeout, this, &UsbDeviceMonitor::rescan);
}

UsbDeviceMonitor::~UsbDeviceMonitor()
{
    // The relay belongs to the shared context, which may outlive this object, so its callback
    // capturing `this` has to be disarmed here.
    cleanup();
}

bool UsbDeviceMonitor::start()
{
    // Makes a repeated start harmless and moves m_session on before the callback below captures
    // it.
    cleanup();
    if (!settingsStartable())
        return false;
    if (!m_context)
        m_context = LibUsbContext::shared();
    if (!m_context)
        return false;
    if (!m_relay)
        m_relay = m_context->newHotplugRelay();

    // Callbacks run on libusb's event thread: they only hand the event to this thread, tagged
    // with the run that registered them.
    const quint64 session = m_session;
    m_relay->arm([this, session](const LibUsbContext::HotplugEvent &event) {
        QMetaObject::invokeMethod(
            this,
            [this, session, event] {
                if (session == m_session)
                    onHotplug(event);
            },
            Qt::QueuedConnection);
    });
    // Registered before the enumeration, so that no arrival falls between the two; one seen by
    // both is listed once.
    if (!m_forceRescan && m_context->hasHotplug())
        m_hotplugHandle = m_context->registerHotplug(vendor(), m_relay);
    // The handle is still negative when rescanning is forced, when hot-plug is not supported, or
    // when registering failed; in all three cases the timer takes over.
    if (m_hotplugHandle < 0)
        m_rescanTimer.start();

    const auto present = acceptedOnBus();
    // Looping over products first makes the list follow the order of productsToFind() rather than
    // the order on the bus.
    for (quint16 product : productsToFind()) {
        for (const auto &entry : present) {
            if (entry.first.product == product && !findDevice(entry.first.address)) {
                addDevice(new UsbDevice(m_context, entry.second, entry.first.vendor,
                                        entry.first.product),
                          true);
            }
        }
    }
    for (const auto &entry : present)
        libusb_unref_device(entry.second);
    return true;
}

void UsbDeviceMonitor::stop()
{
    cleanup();
}

void UsbDeviceMonitor::cleanup()
{
    // Raised first, so that events already queued for this thread fail the session comparison when
    // they run.
    ++m_session;
    m_rescanTimer.stop();
    if (m_relay)
        m_relay->disarm();
    if (m_context && m_hotplugHandle >= 0)
        m_context->deregisterHotplug(m_hotplugHandle);
    // Back to -1 so that a second cleanup does not deregister the same handle again, and so that
    // the next start can tell whether registering worked.
    m_hotplugHandle = -1;
}

QVector<QPair<UsbDeviceMonitor::Present, libusb_device *>> UsbDeviceMonitor::acceptedOnBus() const
{
    QVector<QPair<Present, libusb_device *>> accepted;
    if (!m_context)
        return accepted;
    libusb_device **list = nullptr;
    const ssize_t count = libusb_get_device_list(m_context->handle(), &list);
    for (ssize_t i = 0; i < count; ++i) {
        libusb_device_descriptor descriptor{};
        if (libusb_get_device_descriptor(list[i], &descriptor) != LIBUSB_SUCCESS ||
            !accepts(descriptor.idVendor, descriptor.idProduct))
            continue;
        Present present;
        present.vendor = descriptor.idVendor;
        present.product = descriptor.idProduct;
        present.address = LibUsbContext::addressOf(list[i], present.vendor, present.product);
        // The extra reference keeps the device alive past libusb_free_device_list below, which
        // drops the list's own reference on each entry.
        accepted.append({present, libusb_ref_device(list[i])});
    }
    // On an error the count is negative: the loop does not run, there is no list to free, and the
    // result is empty.
    if (count >= 0)
        libusb_free_device_list(list, 1);
    return accepted;
}

void UsbDeviceMonitor::onHotplug(const LibUsbContext::HotplugEvent &event)
{
    if (!event.arrived) {
        removeDevice(event.address);
        return;
    }
    // Drops an arrival that the enumeration in start already listed, before paying for another
    // enumeration.
    if (!accepts(event.vendor, event.product) || findDevice(event.address))
        return;
    // The device object is made here, on the GUI thread, from the bus as it is now: a device
    // that left again in the meantime is not found and not listed.
    const auto present = acceptedOnBus();
    for (const auto &entry : present) {
        if (entry.first.address == event.address && !findDevice(event.address)) {
            addDevice(new UsbDevice(m_context, entry.second, entry.first.vendor,
                                    entry.first.product),
                      false);
        }
    }
    for (const auto &entry : present)
        libusb_unref_device(entry.second);
}

void UsbDeviceMonitor::rescan()
{
    if (!running() || !m_context)
        return;
    const auto present = acceptedOnBus();
    QSet<QString> onBus;
    for (const auto &entry : present)
        onBus.insert(entry.first.address);
    // Addresses are gathered first because removeDevice changes the list being walked. With A and
    // B listed and B and C on the bus, A is removed and then C is announced through
    // deviceConnected.
    QStringList gone;
    for (const QPointer<UsbDeviceBase> &device : deviceList()->items()) {
        if (device && !onBus.contains(device->address()))
            gone.append(device->address());
    }
    for (const QString &address : qAsConst(gone))
        removeDevice(address);
    for (const auto &entry : present) {
        if (!findDevice(entry.first.address)) {
            addDevice(new UsbDevice(m_context, entry.second, entry.first.vendor,
                                    entry.first.product),
                      false);
        }
    }
    for (const auto &entry : present)
        libusb_unref_device(entry.second);
}

#include "moc_usbdevicemonitor.cpp"
