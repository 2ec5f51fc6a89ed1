#pragma once

#include "device/bytevector.h"
#include "device/usbdevicebase.h"
#include "property.h"

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <limits>

// The sensor object that the rest of the program sees, one per sensor on the bus: identity,
// versions, factory data, refusal and upgrade flags, the confirmed configuration mode, the
// preview image and the live microphone level. It decodes the sensor's sample stream into one
// `sample` per packet; the USB implementation (VelkoKR) adds start-up, configuration and the
// firmware update.
class VelkoKRBase : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *device READ device WRITE set_device NOTIFY deviceChanged)
    Q_PROPERTY(UsbDeviceBase *usbDevice READ usbDevice NOTIFY deviceChanged)
    VK_READONLY_PROPERTY(bool, connected, false)
    VK_READONLY_PROPERTY(bool, error, false)
    // The sensor did not answer a request of its start-up, or answered it short; cleared when a
    // later try finishes the start-up or refuses the sensor for another reason.
    VK_READONLY_PROPERTY(bool, startupFailed, false)
    VK_READONLY_PROPERTY(bool, initialized, false)
    VK_READONLY_PROPERTY(bool, started, false)
    VK_READONLY_PROPERTY(bool, adjustMode, true)
    VK_READONLY_PROPERTY(bool, mainMode, false)
    VK_READONLY_PROPERTY(bool, previewMode, false)
    VK_READONLY_PROPERTY(ushort, hardwareProduct, 0)
    VK_READONLY_PROPERTY(bool, stub, false)
    VK_READONLY_PROPERTY(bool, updating, false)
    VK_READONLY_PROPERTY(double, updateProgress, -1.0)
    VK_READONLY_PROPERTY(QString, updateStatusText)
    VK_READONLY_PROPERTY(int, hardwareVersion, 0)
    VK_READONLY_PROPERTY(int, firmwareVersion, 0)
    VK_READONLY_PROPERTY(int, firmwareMinorVersion, 0)
    VK_READONLY_PROPERTY(int, firmwareStubVersion, 65535)
    VK_READONLY_PROPERTY(int, firmwareWiFiVersion, 0)
    VK_READONLY_PROPERTY(QString, serialNumber)
    VK_READONLY_PROPERTY(int, protocolVersionMajor, 0)
    VK_READONLY_PROPERTY(int, protocolVersionMinor, 0)
    VK_READONLY_PROPERTY(int, hardwareModel, 0)
    VK_READONLY_PROPERTY(double, focus, std::numeric_limits<double>::quiet_NaN())
    VK_READONLY_PROPERTY(QPoint, opticalCenter)
    VK_READONLY_PROPERTY(uint, calibratedDistance, 0)
    VK_READONLY_PROPERTY(bool, locked, false)
    VK_READONLY_PROPERTY(QString, name)
    VK_READONLY_PROPERTY(bool, unsupportedHardware, false)
    // The range keeps its own flag; the sensor's stays false.
    VK_READONLY_PROPERTY(bool, unsupportedTarget, false)
    VK_READONLY_PROPERTY(bool, hardwareServiceRequired, false)
    VK_READONLY_PROPERTY(bool, firmwareStubUpdateAvailable, false)
    VK_READONLY_PROPERTY(bool, firmwareUpdateAvailable, false)
    VK_READONLY_PROPERTY(bool, firmwareWiFiUpdateAvailable, false)
    VK_READONLY_PROPERTY(int, firmwareStubUpdateVersion, 0)
    VK_READONLY_PROPERTY(int, firmwareUpdateVersion, 0)
    VK_READONLY_PROPERTY(int, firmwareWiFiUpdateVersion, 0)
    VK_READONLY_PROPERTY(bool, firmwareStubUpgradeRequired, false)
    VK_READONLY_PROPERTY(bool, firmwareUpgradeRequired, false)
    VK_READONLY_PROPERTY(bool, firmwareWiFiUpgradeRequired, false)
    VK_READONLY_PROPERTY(bool, softwareUpgradeRecommended, false)
    VK_READONLY_PROPERTY(bool, softwareUpgradeRequired, false)
    VK_READONLY_PROPERTY(bool, isDistanceCalibrated, false)
    VK_READONLY_PROPERTY(QImage, preview)
    VK_READONLY_PROPERTY(int, microphone, 0)
    VK_READONLY_PROPERTY(bool, usbPowered, false)
    // Battery, power-off timer and voltage belong to wireless models; this build keeps the
    // values that mean "not reported".
    VK_READONLY_PROPERTY(int, charge, -1)
    VK_READONLY_PROPERTY(bool, charging, false)
    VK_READONLY_PROPERTY(int, powerOffTimerSec, -1)
    VK_READONLY_PROPERTY(double, voltage, std::numeric_limits<double>::quiet_NaN())
    VK_READONLY_PROPERTY(double, temperature, std::numeric_limits<double>::quiet_NaN())
    VK_READONLY_PROPERTY(int, calibrationSensitiveDiameterInPixels, 0)

public:
    // One decoded packet of the sample stream.
    struct Sample
    {
        qint64 time = 0;     // host time of the packet's first fragment, ms since the epoch
        quint32 counter = 0; // device clock, 5,000 ticks a second
        bool imageFound = false;
        bool imageOutOfZone = false;
        bool targetShifted = false;
        bool targetShiftedLeft = false;
        bool valid = false; // imageFound, and angle, x and y a reading (aimReadable)
        quint32 aux = 0;    // 16 bits carried without interpretation
        double angle = 0.0; // roll around the sensor's axis, radians in (-π, π]
        double tilt = 0.0;  // radians in [-π/2, π/2]
        double x = 0.0;     // aim point, sensor pixels
        double y = 0.0;
        int microphone = 0;
        quint32 shotLevel = 0; // a shot at most this loud is another shooter's
        quint32 holdLevel = 0; // above this level the range holds the last clean angle
        quint8 gain = 0;
        quint16 shutter = 0;

        // The target's image lies on the sensor's pixel array, 752 × 480 pixels (its optical
        // centre lies within 160..592 × 160..320): a position more than a few array widths off
        // it is no reading, and would overflow a float once scaled to target millimetres.
        static constexpr double maxAimPixels = 4096.0;
        // Whether angle, x and y are a reading the sensor can give: finite, the angle within
        // [-π, π] and the position within maxAimPixels of the array's origin.
        bool aimReadable() const;
    };

    // A report that the aim left the target; this sensor family never sends one.
    struct NoAiming
    {
        qint64 time = 0;
        int microphone = 0;
    };

    // The first frame of a packet: 55 bytes, little-endian, at any alignment.
    struct PacketV2
    {
        static constexpr int size = 55;
        unsigned char bytes[size] = {};

        quint8 fragment() const { return bytes[0]; }
        quint8 type() const { return bytes[1]; }
        quint16 totalLength() const;
        quint8 previewWidth() const { return bytes[10]; }
        quint8 previewHeight() const { return bytes[11]; }
        quint8 flags() const { return bytes[13]; }
        float x() const;
        float y() const;
        quint16 shutter() const;
        quint16 aux() const;
        quint32 counter() const;
        quint16 microphone() const;
        quint32 temperatureTenths() const;
        quint32 shotLevel() const;
        quint16 rollX() const;
        quint16 rollY() const;
        quint16 tilt() const;
        quint32 holdLevel() const;
        quint8 gain() const { return bytes[52]; }
        bool hasTemperature() const { return bytes[53] != 4; }
    };

    // What the stream decoder has seen since construction; malformed input is dropped and
    // counted here, never reported otherwise.
    struct StreamCounters
    {
        quint64 deliveries = 0;      // deliveries handled
        quint64 ignoredDeliveries = 0; // dropped whole: not initialised, or updating
        quint64 frames = 0;          // well-formed blocks handed to the frame handler
        quint64 malformedBlocks = 0; // deliveries whose rest held no well-formed block
        quint64 malformedFrames = 0; // frames too short, of a bad length, or a bad header
        quint64 lostPackets = 0;     // packets abandoned: fragment out of order, overlong
        quint64 packets = 0;         // packets decoded
        quint64 droppedPackets = 0;  // decoded inside the drop window
        quint64 samples = 0;         // samples emitted
        quint64 unreadableAims = 0;  // image found, but angle or position no reading: not valid
        quint64 lostDeliveries = 0;  // dropped by the USB device: this object fell behind
    };

    explicit VelkoKRBase(QObject *parent = nullptr);
    ~VelkoKRBase() override;

    QObject *device() const;
    UsbDeviceBase *usbDevice() const { return m_device.data(); }

    // Host time in ms since the epoch, as the drop window reads it. Tests replace the clock.
    qint64 hostTime() const { return m_clock ? m_clock() : currentHostTime(); }
    void setClock(std::function<qint64()> clock) { m_clock = std::move(clock); }
    static qint64 currentHostTime();

    // Drops the packets whose host time lies within the next `ms` milliseconds.
    void _ignoreData(int ms);

    const StreamCounters &streamCounters() const { return m_counters; }

public Q_SLOTS:
    // Attaches a USB device, or detaches with null.
    virtual void set_device(QObject *device) = 0;
    // Every property back to its default (the service flag excepted) and the run-time state
    // cleared.
    virtual void _reset();
    // Reboots the sensor into its bootloader.
    virtual void _startUpdateFirmware() = 0;

    void updateFirmware();
    void forceFirmwareUpdateAvailable();

    // One delivery of the USB device's `data` signal: blocks of frames of packets.
    void _handleData(qlonglong timer, const ByteVector &bytes);
    // The USB device dropped deliveries: a packet being assembled is lost, and the next sample
    // does not continue the last one.
    void _dataLost(qulonglong count);

Q_SIGNALS:
    // A vendor request could not be submitted.
    void requestError();
    // A submitted vendor request came back unsuccessful.
    void requestResponseError();
    void deviceChanged();
    // The next sample does not continue the previous one (first sample, or samples dropped).
    void flowReset();
    void sample(VelkoKRBase::Sample sample);
    void noAiming(VelkoKRBase::NoAiming noAiming);

protected:
    // Keeps `device` guarded and announces the change; its destruction calls _deviceDestroyed.
    void setDeviceObject(UsbDeviceBase *device);
    // The attached device object was destroyed.
    virtual void _deviceDestroyed();

    // Runs a pending configuration kick; the stream handler calls it before every frame.
    virtual void _syncFirmwareState();
    // Whether the configuration in effect asks for preview images.
    virtual bool _previewWanted() const { return false; }

    void _handleFrameV2(qint64 time, const unsigned char *frame, int length);
    void _handlePacketV2(const PacketV2 &header, qint64 time, const ByteVector &payload);
    // Forgets a packet being assembled.
    void _clearReassembly();

    // The zero-delay kick of the configuration sequence and its pending flag.
    QTimer m_kickTimer;
    bool m_kickPending = false;
    // Configuration run-time flags (kept by the USB implementation).
    bool m_stateQueued = false;
    bool m_challengeAnswered = false;
    bool m_forceFullWrite = true;
    ByteVector m_challenge; // the device's 4-byte challenge; empty when none is held

private:
    QPointer<UsbDeviceBase> m_device;
    std::function<qint64()> m_clock;

    qint64 m_ignoreUntil = 0;
    bool m_flowResetPending = true;

    // Packet reassembly.
    bool m_assembling = false;
    quint8 m_expectedFragment = 255;
    ByteVector m_payload;
    qint64 m_packetTime = 0;
    PacketV2 m_header;

    StreamCounters m_counters;
};

Q_DECLARE_METATYPE(VelkoKRBase::Sample)
Q_DECLARE_METATYPE(VelkoKRBase::NoAiming)
