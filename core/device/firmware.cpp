/*
 * Hands out an image's bytes from memory when kept, otherwise by parsing its file again through
 * FirmwareManager.
 */
#include "device/firmware.h"

#include "device/firmwaremanager.h"

#include <memory>

Firmware::Firmware(QObject *parent)
    : QObject(parent)
{}

ByteVector Firmware::image(QString *error) const
{
    if (imageKept())
        return m_image;
    QString reason;
    ByteVector bytes;
    // With no parent given, the unique_ptr alone owns this temporary object.
    std::unique_ptr<Firmware> again(FirmwareManager::readUsbFirmware(path, nullptr, &reason, &bytes));
    // A replaced file can pass readUsbFirmware's checks, so its fields must also match this entry.
    if (again && (again->type != type || again->product != product ||
                  again->hardwareVersion != hardwareVersion || again->version != version ||
                  again->chipId != chipId || again->header != header)) {
        again.reset();
        reason = tr("it holds another image than when the program started");
    }
    if (!again) {
        if (error)
            *error = reason;
        return {};
    }
    return bytes;
}

#include "moc_firmware.cpp"
