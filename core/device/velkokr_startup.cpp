// Start-up of an application sensor: identity, versions, serial number, protocol, factory block
// and lock state, one request at a time, then the checks that refuse sensors this program cannot
// drive. A refused sensor is never initialised, so it never streams and is never configured.

#include "device/firmwaremanager.h"
#include "device/velkokr.h"
#include "device/velkousbids.h"
#include "device/wirebytes.h"

#include <QStringList>

#include <cmath>

namespace {

VendorRequest inRequest(quint8 code, quint16 length, quint16 value = 0)
{
    VendorRequest r;
    r.request = code;
    r.value = value;
    r.length = length;
    return r;
}

QString serialText(const ByteVector &bytes)
{
    QStringList parts;
    for (unsigned char b : bytes)
        parts.append(QString::number(b));
    return parts.join(QLatin1Char('-'));
}

} // namespace

void VelkoKR::_nextInitStage()
{
    if (m_initDriving) {
        m_initStepPending = true;
        return;
    }
    m_initDriving = true;
    do {
        m_initStepPending = false;
        _advanceInitStage();
    } while (m_initStepPending);
    m_initDriving = false;
}

void VelkoKR::_advanceInitStage()
{
    ++m_initStage;
    // The challenge is read only from sensors that ask for one.
    if (m_initStage == 10 && protocolVersionMajor() <= 16)
        ++m_initStage;
    if (m_initStage == InitFinished) {
        _finishInit();
        return;
    }
    VendorRequest r;
    switch (m_initStage) {
    case 2:
        r.request = 0x81;
        r.value = 0xFFFF;
        break;
    case 3:
        r = inRequest(0x44, 4);
        break;
    case 4:
        r = inRequest(0xFE, 4);
        break;
    case 5:
        r = inRequest(0x40, 8);
        break;
    case 6:
        r = inRequest(0x45, 4);
        break;
    case 7:
        r = inRequest(0xA2, 2);
        break;
    case 8:
        // A zero length would turn the read into a write; any other length than the block's is
        // not a sensor of this family either.
        if (m_factoryBlockLength != factoryBlockSize) {
            _refuseUnsupported();
            _startupRefused();
            return;
        }
        r = inRequest(0xA3, m_factoryBlockLength);
        break;
    case 9:
        r = inRequest(0x41, 1);
        break;
    case 10:
        r = inRequest(0xA6, 4);
        break;
    default:
        qCCritical(lcKr, "unexpected m_initStage=%d", m_initStage);
        return;
    }
    if (!_submit(r))
        _failStartup(false);
}

void VelkoKR::_finishInit()
{
    const quint32 generation = m_resetGeneration;
    // A start-up tried again after a failure has come through: the failure is over. Nothing
    // else raises the error before the sensor is initialised, since a refusal ends the start-up.
    const bool recovered = startupFailed();
    set_startupFailed(false);
    if (generation != m_resetGeneration)
        return;
    if (recovered) {
        qCInfo(lcKr, "start-up of the sensor at %s succeeded after %d tries",
               qPrintable(usbDevice() ? usbDevice()->address() : QString()),
               m_startupRetriesUsed + 1);
        set_error(false);
        if (generation != m_resetGeneration)
            return;
    }
    set_initialized(true);
    if (generation != m_resetGeneration)
        return;
    m_forceFullWrite = true;
    for (bool &dirty : m_templateDirty)
        dirty = true;
    if (m_syncStateStage == SyncIdle) {
        // What was handed over before the start-up ended (kept as the confirmed record) is what
        // the full write sends, unless a receiver of initializedChanged handed over another.
        m_target = m_confirmed;
        m_syncStateStage = SyncKicked;
    }
    m_kickPending = true;
    m_kickTimer.start();
}

void VelkoKR::_initCompleted(const VendorRequest &r)
{
    if (m_initStage < 2 || m_initStage > 10)
        return;
    if (!r.success) {
        // Old sensors do not report their bootloader's version.
        if (m_initStage == 4) {
            _nextInitStage();
            return;
        }
        // A factory block that came, but shorter than announced, is not one of this family: the
        // sensor answered, and is refused as the block's length says, not tried again.
        if (m_initStage == 8 && r.transferred >= 0) {
            const quint32 generation = m_resetGeneration;
            _refuseUnsupported();
            if (generation == m_resetGeneration)
                _startupRefused();
            return;
        }
        _failStartup(true);
        return;
    }
    const quint32 generation = m_resetGeneration;
    const ByteVector &d = r.data;
    // Exact lengths were asked; a transport that reports fewer bytes anyway fails the stage.
    if (r.isRead() && d.size() != r.length) {
        _failStartup(true);
        return;
    }
    switch (m_initStage) {
    case 3: {
        const quint32 versions = WireBytes::u32(d.constData());
        set_hardwareVersion(int(versions >> 16));
        set_firmwareVersion(int(versions & 0xFFFF));
        break;
    }
    case 4:
        set_firmwareStubVersion(WireBytes::u16(d.constData()));
        break;
    case 5:
        set_serialNumber(serialText(d));
        break;
    case 6: {
        const quint32 protocol = WireBytes::u32(d.constData());
        set_protocolVersionMajor(int(protocol & 0xFFFF));
        set_protocolVersionMinor(int(protocol >> 16));
        break;
    }
    case 7:
        m_factoryBlockLength = WireBytes::u16(d.constData());
        break;
    case 8:
        if (!_readFactoryBlock(d)) {
            if (generation == m_resetGeneration)
                _startupRefused();
            return;
        }
        if (generation != m_resetGeneration)
            return;
        break;
    case 9:
        set_locked(d.at(0) == 1);
        break;
    case 10:
        m_challenge = d;
        break;
    default:
        break;
    }
    // A receiver of a change above may have detached the sensor: that start-up is over.
    if (generation != m_resetGeneration)
        return;
    _nextInitStage();
}

void VelkoKR::_failStartup(bool submitted)
{
    m_initStage = InitStopped;
    const quint32 generation = m_resetGeneration;
    if (submitted)
        emit requestResponseError();
    else
        emit requestError();
    // A receiver may have detached the sensor: that start-up is over.
    if (generation != m_resetGeneration)
        return;
    // One line when the start-up first fails and one when the last try has failed too, however
    // many tries lie between.
    const UsbDeviceBase *device = usbDevice();
    const QString address = device ? device->address() : QString();
    const bool retrying = m_startupRetriesUsed < startupRetries;
    if (m_startupRetriesUsed == 0 && retrying) {
        qCWarning(lcKr, "start-up of the sensor at %s failed; it is tried again up to %d times",
                  qPrintable(address), startupRetries);
    } else if (!retrying) {
        qCWarning(lcKr, "start-up of the sensor at %s failed at each of its %d tries",
                  qPrintable(address), m_startupRetriesUsed + 1);
    }
    set_startupFailed(true);
    if (generation != m_resetGeneration)
        return;
    // Set from the first failure until a start-up comes through or the sensor is reset: the
    // tries in between neither clear nor raise it again.
    set_error(true);
    if (generation != m_resetGeneration)
        return;
    if (retrying)
        m_startupRetryTimer.start();
}

void VelkoKR::_retryStartup()
{
    UsbDeviceBase *device = usbDevice();
    if (!device || stub() || initialized() || m_initStage != InitStopped || !startupFailed())
        return;
    ++m_startupRetriesUsed;
    // The failure and the error stay shown while the start-up runs again; what this try finds
    // (the start-up comes through, a refusal, another failure) decides what is shown next.
    if (!device->opened() && !device->open()) {
        _failStartup(false);
        return;
    }
    m_initStage = InitReady;
    _nextInitStage();
}

void VelkoKR::_startupRefused()
{
    m_startupRetryTimer.stop();
    set_startupFailed(false);
}

void VelkoKR::_refuseUnsupported()
{
    m_initStage = InitStopped;
    set_unsupportedHardware(true);
    set_error(true);
}

bool VelkoKR::_readFactoryBlock(const ByteVector &block)
{
    if (block.size() != factoryBlockSize) {
        _refuseUnsupported();
        return false;
    }
    const unsigned char *b = block.constData();
    set_hardwareModel(WireBytes::u16(b + 24));
    _updateModelName();
    if (!_checkHardwareVersion() || !_checkModelSupported() || !_checkFirmwareUpdate() ||
        !_checkProtocolVersion())
        return false;

    const double newFocus = double(WireBytes::f32(b + 12));
    // A focus that is not a number stays so without notifying again.
    if (!(std::isnan(newFocus) && std::isnan(focus())))
        set_focus(newFocus);
    set_opticalCenter(QPoint(WireBytes::u16(b + 4), WireBytes::u16(b + 6)));
    const quint32 distance = WireBytes::u32(b);
    set_isDistanceCalibrated(distance != 0 && distance != 0xFFFFFFFFu);
    set_calibratedDistance(distance);

    const QPoint centre = opticalCenter();
    const double f = focus();
    if (f < 15 || f > 46 || centre.x() < 160 || centre.x() > 592 || centre.y() < 160 ||
        centre.y() > 320) {
        set_hardwareServiceRequired(true);
        set_error(true);
        m_initStage = InitStopped;
        return false;
    }
    return true;
}

void VelkoKR::_updateModelName()
{
    QString prefix = QStringLiteral("VELKO");
    QString versionCode = QStringLiteral("H{%1}").arg(hardwareVersion());
    if (hardwareProduct() == VelkoUsbIds::sensorProduct) {
        static const char *const codes[] = {"J3", "J5", "J5N7", "J5N6", "J5N8"};
        const int version = hardwareVersion();
        if (version >= 1 && version <= 5) {
            prefix = QStringLiteral("KR");
            versionCode = QLatin1String(codes[version - 1]);
        }
    }
    QString letter;
    QString suffix;
    switch (hardwareModel()) {
    case 1:
        letter = QStringLiteral("Q");
        suffix = QStringLiteral("W9");
        break;
    case 2:
        letter = QStringLiteral("U");
        break;
    case 3:
        letter = QStringLiteral("Q");
        suffix = QStringLiteral("W");
        break;
    case 4:
        letter = QStringLiteral("Q");
        suffix = QStringLiteral("Z");
        break;
    case 5:
        letter = QStringLiteral("Y");
        break;
    default:
        break; // unknown models carry neither; they are refused in any case
    }
    set_name(prefix + QLatin1Char('-') + letter + versionCode + suffix);
}

bool VelkoKR::_checkHardwareVersion()
{
    const int version = hardwareVersion();
    if (hardwareProduct() == VelkoUsbIds::sensorProduct && version >= 2 && version <= 5)
        return true;
    _refuseUnsupported();
    return false;
}

bool VelkoKR::_checkModelSupported()
{
    if (hardwareModel() == 1 || hardwareModel() == 3)
        return true;
    _refuseUnsupported();
    return false;
}

bool VelkoKR::_checkFirmwareUpdate()
{
    FirmwareManager *manager = FirmwareManager::instance();
    Firmware *image = manager ? manager->findById(hardwareProduct(), ushort(hardwareVersion()),
                                                  Firmware::MainFirmware)
                              : nullptr;
    if (!image) {
        _refuseUnsupported();
        return false;
    }
    set_firmwareUpdateAvailable(firmwareVersion() < image->version);
    set_firmwareUpdateVersion(image->version);
    if (firmwareVersion() < minFirmwareVersion()) {
        m_initStage = InitStopped;
        set_firmwareUpgradeRequired(true);
        set_error(true);
        return false;
    }
    return true;
}

bool VelkoKR::_checkProtocolVersion()
{
    if (protocolVersionMajor() > 18) {
        m_initStage = InitStopped;
        set_softwareUpgradeRequired(true);
        set_error(true);
        return false;
    }
    if (protocolVersionMajor() == 18 && protocolVersionMinor() > 1)
        set_softwareUpgradeRecommended(true);
    return true;
}
