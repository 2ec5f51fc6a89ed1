#pragma once

#include "device/bytevector.h"

#include <QObject>
#include <QString>

// One image of the firmware catalogue: where it was read, what it is for, and the header that
// the bootloader receives as it is. The image written after the header is read from the file
// when it is used, so that a catalogue of many files holds little of each.
class Firmware : public QObject
{
    Q_OBJECT

public:
    enum FirmwareType : int {
        MainFirmware = 0, // the sensor's application firmware; the only type of this build
    };
    Q_ENUM(FirmwareType)

    static constexpr int headerSize = 8;
    static constexpr int imageSize = 57088;

    explicit Firmware(QObject *parent = nullptr);

    QString path;
    FirmwareType type = MainFirmware;
    int product = 0;
    int hardwareVersion = 0;
    int version = 0;
    quint16 chipId = 0;
    ByteVector header; // sent with the bootloader's header request

    // The image, written to the bootloader in 16-byte pieces. One made in memory (setImage)
    // keeps it; one of the catalogue's files is read again, and must pass the same checks and
    // still be the image that was listed (versions, chip id, header). Empty otherwise, with why
    // in `error`.
    ByteVector image(QString *error = nullptr) const;
    void setImage(const ByteVector &image) { m_image = image; }
    // Whether the image is held in memory rather than read from its file when used.
    bool imageKept() const { return !m_image.isEmpty(); }

private:
    ByteVector m_image;
};
