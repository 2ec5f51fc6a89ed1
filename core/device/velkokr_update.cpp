// The firmware update: the bootloader is identified, the matching image of the firmware
// catalogue is chosen and checked against it, and the image is erased, written in 16-byte
// pieces, validated and started, one request at a time, with a status text and a progress.

#include "appservices.h"
#include "device/firmwaremanager.h"
#include "device/velkokr.h"
#include "device/velkousbids.h"
#include "device/wirebytes.h"
#include "filenametext.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// The image must end at or before this offset of the flash.
constexpr int flashEnd = 0xDF00;

VendorRequest stubRequest(quint8 code, quint16 length = 0)
{
    VendorRequest r;
    r.request = code;
    r.length = length;
    return r;
}

const char *const stageTexts[] = {
    QT_TRANSLATE_NOOP("VelkoKR", "Firmware update has failed"),
    QT_TRANSLATE_NOOP("VelkoKR", "Starting the firmware update"),
    QT_TRANSLATE_NOOP("VelkoKR", "Erasing the flash memory"),
    QT_TRANSLATE_NOOP("VelkoKR", "Writing the firmware to the device"),
    QT_TRANSLATE_NOOP("VelkoKR", "Validating the firmware"),
    QT_TRANSLATE_NOOP("VelkoKR", "Restarting the device"),
};

} // namespace

QString VelkoKR::firmwareUpdateStageText(int stage)
{
    if (stage < UpdateFailed || stage > UpdateRestarting)
        return QString();
    return QCoreApplication::translate("VelkoKR", stageTexts[stage]);
}

void VelkoKR::set_firmwareUpdateStage(int stage)
{
    if (m_firmwareUpdateStage == stage)
        return;
    m_firmwareUpdateStage = stage;
    set_updateStatusText(firmwareUpdateStageText(stage));
}

void VelkoKR::_attachBootloader()
{
    if (!_identifyBootloader()) {
        set_unsupportedHardware(true);
        set_error(true);
        if (UsbDeviceBase *device = usbDevice())
            device->setOpened(false);
        return;
    }
    set_firmwareUpdateStage(UpdateStarting);
    m_firmwareWritten = 0;
    set_connected(true);
    _nextStubStage(false);
}

bool VelkoKR::_identifyBootloader()
{
    UsbDeviceBase *device = usbDevice();
    if (!device)
        return false;

    VendorRequest identity = stubRequest(0x84, 16);
    if (!device->vendorRequest(identity) || identity.data.size() != 16)
        return false;
    const unsigned char *id = identity.data.constData();
    if (WireBytes::u16(id) != VelkoUsbIds::sensorProduct)
        return false;
    const quint16 chipId = WireBytes::u16(id + 2);
    const quint16 hardware = WireBytes::u16(id + 6);
    set_hardwareVersion(hardware);
    QStringList serial;
    for (int i = 8; i < 16; ++i)
        serial.append(QString::number(id[i]));
    set_serialNumber(serial.join(QLatin1Char('-')));

    VendorRequest version = stubRequest(0x8C, 2);
    if (!device->vendorRequest(version) || version.data.size() != 2)
        return false;
    set_firmwareVersion(WireBytes::u16(version.data.constData()));

    // Only an image that the catalogue admitted (format, signature, CRC, product and hardware
    // version of its file) and that is made for exactly this bootloader is ever sent to it.
    FirmwareManager *catalogue = FirmwareManager::instance();
    const Firmware *image = catalogue ? catalogue->findById(VelkoUsbIds::sensorProduct, hardware,
                                                            Firmware::MainFirmware)
                                      : nullptr;
    if (!image || image->product != VelkoUsbIds::sensorProduct ||
        image->hardwareVersion != hardware || image->chipId != chipId ||
        image->header.size() != Firmware::headerSize)
        return false;
    // Read from its file now: the file may have gone or changed since the program started.
    QString unusable;
    const ByteVector bytes = image->image(&unusable);
    if (bytes.size() != Firmware::imageSize || bytes.size() > flashEnd) {
        if (!unusable.isEmpty()) {
            qCWarning(lcKr, "the firmware file %s cannot be used: %s", qUtf8Printable(image->path),
                      qUtf8Printable(unusable));
            AppServices::logEvent("error", tr("The firmware file %1 cannot be used: %2.")
                                               .arg(FileNameText::quoted(image->path), unusable));
        }
        return false;
    }

    VendorRequest header = stubRequest(0x85);
    header.data = image->header;
    if (!device->vendorRequest(header))
        return false;
    m_firmwareImage = bytes;
    return true;
}

void VelkoKR::_nextStubStage(bool repeat)
{
    // A completion that arrives inside its submitting call only asks for the next step: over
    // thousands of pieces the upload must not nest one call deeper per piece.
    if (m_stubDriving) {
        m_stubStepPending = true;
        m_stubStepRepeat = repeat;
        return;
    }
    m_stubDriving = true;
    const quint32 generation = m_resetGeneration;
    bool again = repeat;
    do {
        m_stubStepPending = false;
        _advanceStubStage(again);
        again = m_stubStepRepeat;
    } while (m_stubStepPending && generation == m_resetGeneration);
    m_stubDriving = false;
}

void VelkoKR::_advanceStubStage(bool repeat)
{
    const quint32 generation = m_resetGeneration;
    set_updating(true);
    if (!repeat)
        set_firmwareUpdateStage(m_firmwareUpdateStage + 1);
    // A receiver of those signals may have detached the bootloader.
    if (generation != m_resetGeneration)
        return;

    VendorRequest r;
    switch (m_firmwareUpdateStage) {
    case UpdateErasing:
        r.request = 0x80;
        break;
    case UpdateWriting: {
        const int size = qMin(firmwarePiece, m_firmwareImage.size() - m_firmwareWritten);
        if (size <= 0 || m_firmwareWritten + size > flashEnd) {
            set_firmwareUpdateStage(UpdateFailed);
            set_error(true);
            return;
        }
        r.request = 0x81;
        r.value = quint16(m_firmwareWritten);
        r.data = m_firmwareImage.mid(m_firmwareWritten, size);
        break;
    }
    case UpdateValidating:
        r.request = 0x83;
        break;
    case UpdateRestarting:
        r.request = 0x82;
        break;
    default:
        return;
    }
    if (!_submit(r)) {
        set_firmwareUpdateStage(UpdateFailed);
        emit requestError();
    }
}

void VelkoKR::_stubRequestCompleted(const VendorRequest &request)
{
    const int stage = m_firmwareUpdateStage;
    if (stage < UpdateErasing || stage > UpdateRestarting)
        return;
    if (!request.success) {
        set_firmwareUpdateStage(UpdateFailed);
        emit requestResponseError();
        return;
    }
    switch (stage) {
    case UpdateErasing:
        _nextStubStage(false);
        break;
    case UpdateWriting: {
        m_firmwareWritten += qMax(0, request.transferred);
        set_updateProgress(double(m_firmwareWritten) / double(m_firmwareImage.size()));
        _nextStubStage(m_firmwareWritten < m_firmwareImage.size());
        break;
    }
    case UpdateValidating:
        set_updateProgress(-1.0);
        _nextStubStage(false);
        break;
    default:
        // Restarting: the sensor comes back as an application device, a new sensor object.
        break;
    }
}
