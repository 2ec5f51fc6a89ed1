/*
 * Holds the sensor state shared by the rest of the program and the parts of the stream decoder
 * that read packet header fields. A device is attached through setDeviceObject, which watches for
 * its destruction; that event runs _reset and then announces the change. _reset returns the
 * properties and run-time state to their defaults, while the stream counters and the drop window
 * carry on. Lost deliveries and resets both leave a flow reset pending, so the next sample is not
 * taken as a continuation.
 */
#include "device/velkokrbase.h"

#include "device/usbdevicebase.h"
#include "device/wirebytes.h"

#include <QDateTime>

#include <cmath>

namespace {
// Stands for "no reading" in focus, voltage and temperature, where zero could be mistaken for a
// value.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
}

// Bytes 2 and 3, low byte first: 0x37 0x00 gives 55. The accessors below go through WireBytes
// because the frame may lie at any alignment, so casting the buffer to a struct would not do.
quint16 VelkoKRBase::PacketV2::totalLength() const
{
    return WireBytes::u16(bytes + 2);
}
float VelkoKRBase::PacketV2::x() const
{
    return WireBytes::f32(bytes + 16);
}
float VelkoKRBase::PacketV2::y() const
{
    return WireBytes::f32(bytes + 20);
}
quint16 VelkoKRBase::PacketV2::shutter() const
{
    return WireBytes::u16(bytes + 24);
}
quint16 VelkoKRBase::PacketV2::aux() const
{
    return WireBytes::u16(bytes + 26);
}
quint32 VelkoKRBase::PacketV2::counter() const
{
    return WireBytes::u32(bytes + 28);
}
quint16 VelkoKRBase::PacketV2::microphone() const
{
    return WireBytes::u16(bytes + 32);
}
// Offset 34 is not a multiple of four, so this 32-bit field is unaligned even in an aligned frame.
quint32 VelkoKRBase::PacketV2::temperatureTenths() const
{
    return WireBytes::u32(bytes + 34);
}
quint32 VelkoKRBase::PacketV2::shotLevel() const
{
    return WireBytes::u32(bytes + 38);
}
quint16 VelkoKRBase::PacketV2::rollX() const
{
    return WireBytes::u16(bytes + 42);
}
quint16 VelkoKRBase::PacketV2::rollY() const
{
    return WireBytes::u16(bytes + 44);
}
quint16 VelkoKRBase::PacketV2::tilt() const
{
    return WireBytes::u16(bytes + 46);
}
quint32 VelkoKRBase::PacketV2::holdLevel() const
{
    return WireBytes::u32(bytes + 48);
}

VelkoKRBase::VelkoKRBase(QObject *parent)
    : QObject(parent)
{
    // The static initialiser runs once per process, however many sensors are created. Queued
    // connections need these types registered to copy them as arguments.
    static const bool registered = [] {
        qRegisterMetaType<VelkoKRBase::Sample>("VelkoKRBase::Sample");
        qRegisterMetaType<VelkoKRBase::NoAiming>("VelkoKRBase::NoAiming");
        return true;
    }();
    Q_UNUSED(registered)
    m_kickTimer.setSingleShot(true);
    // A zero interval fires on a later pass of the event loop, after the code that started the
    // timer has returned.
    m_kickTimer.setInterval(0);
    // The slot is virtual, so the timeout reaches a derived class's override.
    connect(&m_kickTimer, &QTimer::timeout, this, &VelkoKRBase::_syncFirmwareState);
}

VelkoKRBase::~VelkoKRBase() = default;

QObject *VelkoKRBase::device() const
{
    return m_device.data();
}

qint64 VelkoKRBase::currentHostTime()
{
    return QDateTime::currentMSecsSinceEpoch();
}

// Stores an absolute end time, and a later call replaces it even with an earlier one: 500 ms set
// at 1000 ends at 1500, then 100 ms set at 1100 ends at 1200.
void VelkoKRBase::_ignoreData(int ms)
{
    m_ignoreUntil = hostTime() + ms;
}

void VelkoKRBase::setDeviceObject(UsbDeviceBase *device)
{
    if (m_device == device)
        return;
    // Otherwise the old device's later destruction would reset the state of its successor.
    if (m_device)
        disconnect(m_device, &QObject::destroyed, this, nullptr);
    m_device = device;
    if (device)
        connect(device, &QObject::destroyed, this, [this] { _deviceDestroyed(); });
    emit deviceChanged();
}

// The guarded pointer already reads null when destroyed is emitted, so _reset must not expect a
// device. Resetting first lets receivers of deviceChanged find default values.
void VelkoKRBase::_deviceDestroyed()
{
    _reset();
    m_device = nullptr;
    emit deviceChanged();
}

void VelkoKRBase::_syncFirmwareState()
{
    // The method can also be called directly, ahead of the timer; stopping it keeps the same kick
    // from running twice.
    m_kickTimer.stop();
    m_kickPending = false;
}

void VelkoKRBase::_dataLost(qulonglong count)
{
    m_counters.lostDeliveries += count;
    // Fragments on either side of the gap must not be joined into one packet.
    _clearReassembly();
    m_flowResetPending = true;
}

void VelkoKRBase::updateFirmware()
{
    _startUpdateFirmware();
}

void VelkoKRBase::forceFirmwareUpdateAvailable()
{
    set_firmwareUpdateAvailable(true);
}

void VelkoKRBase::_reset()
{
    set_connected(false);
    set_error(false);
    set_startupFailed(false);
    set_initialized(false);
    set_started(false);
    set_adjustMode(true);
    set_mainMode(false);
    set_previewMode(false);
    set_hardwareProduct(0);
    set_stub(false);
    set_updating(false);
    set_updateProgress(-1.0);
    set_updateStatusText(QString());
    set_hardwareVersion(0);
    set_firmwareVersion(0);
    set_firmwareMinorVersion(0);
    set_firmwareStubVersion(65535);
    set_firmwareWiFiVersion(0);
    set_serialNumber(QString());
    set_protocolVersionMajor(0);
    set_protocolVersionMinor(0);
    set_hardwareModel(0);
    // NaN never compares equal, so the focus is reset by hand to notify only on a change.
    if (!std::isnan(m_focus)) {
        m_focus = NaN;
        emit focusChanged(m_focus);
    }
    set_opticalCenter(QPoint());
    set_calibratedDistance(0);
    set_locked(false);
    set_name(QString());
    set_unsupportedHardware(false);
    set_unsupportedTarget(false);
    // hardwareServiceRequired keeps its value: the optics of this sensor stay out of range.
    set_firmwareStubUpdateAvailable(false);
    set_firmwareUpdateAvailable(false);
    set_firmwareWiFiUpdateAvailable(false);
    set_firmwareStubUpdateVersion(0);
    set_firmwareUpdateVersion(0);
    set_firmwareWiFiUpdateVersion(0);
    set_firmwareStubUpgradeRequired(false);
    set_firmwareUpgradeRequired(false);
    set_firmwareWiFiUpgradeRequired(false);
    set_softwareUpgradeRecommended(false);
    set_softwareUpgradeRequired(false);
    set_isDistanceCalibrated(false);
    set_preview(QImage());
    set_microphone(0);
    set_usbPowered(false);
    set_charge(-1);
    set_charging(false);
    set_powerOffTimerSec(-1);
    if (!std::isnan(m_voltage)) {
        m_voltage = NaN;
        emit voltageChanged(m_voltage);
    }
    if (!std::isnan(m_temperature)) {
        m_temperature = NaN;
        emit temperatureChanged(m_temperature);
    }
    set_calibrationSensitiveDiameterInPixels(0);

    m_challenge.clear();
    m_challengeAnswered = false;
    m_stateQueued = false;
    m_forceFullWrite = true;
    // A kick queued before the reset must not fire for a configuration that has been cleared.
    m_kickTimer.stop();
    m_kickPending = false;
    _clearReassembly();
    m_packetTime = 0;
    m_flowResetPending = true;
}

#include "moc_velkokrbase.cpp"
