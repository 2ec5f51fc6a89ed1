#pragma once

#include "device/libusbcontext.h"
#include "device/usbdevicemonitorbase.h"

#include <QPair>
#include <QTimer>
#include <QVector>

#include <memory>

// The device monitor on libusb-1.0: enumeration at start, then libusb's hot-plug callbacks,
// which run on libusb's event thread and are handed to the GUI thread, where devices are created
// and dropped (a callback never opens anything). Where the platform has no hot-plug support, a
// periodic rescan finds arrivals and removals instead.
class UsbDeviceMonitor : public UsbDeviceMonitorBase
{
    Q_OBJECT

public:
    static constexpr int defaultRescanInterval = 1000; // ms

    explicit UsbDeviceMonitor(QObject *parent = nullptr);
    ~UsbDeviceMonitor() override;

    // Rescan instead of hot-plug callbacks even where they exist; takes effect at the next start.
    void setForceRescan(bool force) { m_forceRescan = force; }
    void setRescanInterval(int ms) { m_rescanTimer.setInterval(ms); }
    // Whether the running monitor follows the bus by rescanning.
    bool rescanning() const { return m_rescanTimer.isActive(); }

public Q_SLOTS:
    // Compares the bus with the list: adds what arrived, drops what left.
    void rescan();

protected:
    bool start() override;
    void stop() override;

private:
    struct Present
    {
        QString address;
        quint16 vendor = 0;
        quint16 product = 0;
    };

    void cleanup();
    void onHotplug(const LibUsbContext::HotplugEvent &event);
    // The accepted devices on the bus, each with a reference that the caller releases.
    QVector<QPair<Present, libusb_device *>> acceptedOnBus() const;

    std::shared_ptr<LibUsbContext> m_context;
    LibUsbContext::HotplugRelay *m_relay = nullptr; // owned by the context
    // Counts starts and stops, so that an event handed over by an earlier run is ignored.
    quint64 m_session = 0;
    int m_hotplugHandle = -1;
    bool m_forceRescan = false;
    QTimer m_rescanTimer;
};
