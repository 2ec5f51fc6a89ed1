#pragma once

#include "device/bytevector.h"

#include <QObject>
#include <QString>

// One image of the firmware catalogue: where it was read, what it is for, and the header and
// image that the bootloader receives as they are.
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
    ByteVector image;  // written to the bootloader in 16-byte pieces
};
