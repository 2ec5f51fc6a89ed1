#pragma once

// Synthetic firmware files in the catalogue's format, written into a test's own folder. The
// project carries no maker's images: every file a test reads is made here.

#include "device/firmwaremanager.h"
#include "device/wirebytes.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QString>

#include <cstring>

#include <zlib.h>

// How to make one firmware file: what it holds and which of its checks it breaks.
struct FirmwareFileRecipe
{
    quint16 product = 0x1F01;
    quint16 hardwareVersion = 3;
    int storedProduct = -1;         // -1: the product of the name
    int storedHardwareVersion = -1; // -1: the hardware version of the name
    quint16 version = 36;
    quint16 chipId = 0x1598;
    quint32 formatVersion = 2;
    QByteArray name = "test image";
    int nameLengthDelta = 0; // stored name length minus the real one
    int extraBytes = 0;      // bytes appended after the name
    bool breakCrc = false;
    bool breakSignature = false;
    quint8 pattern = 0; // varies the image bytes between files
    QString fileName;   // default: pid<product>hw<version>.velkousbfw
};

inline QString firmwareFileName(quint16 product, quint16 hardwareVersion)
{
    return QStringLiteral("pid%1hw%2.velkousbfw")
        .arg(product, 4, 16, QLatin1Char('0'))
        .arg(hardwareVersion, 4, 16, QLatin1Char('0'));
}

// The byte the image of a synthetic file holds at `offset`.
inline quint8 firmwareImageByte(int offset, quint8 pattern)
{
    return quint8((offset * 7 + pattern) & 0xFF);
}

// The image part of every synthetic file of that pattern, made once.
inline const QByteArray &firmwareImageBytes(quint8 pattern)
{
    static QHash<int, QByteArray> made;
    QByteArray &image = made[pattern];
    if (image.isEmpty()) {
        image.resize(Firmware::imageSize);
        for (int i = 0; i < Firmware::imageSize; ++i)
            image[i] = char(firmwareImageByte(i, pattern));
    }
    return image;
}

// GCC 12 takes the data of a Qt container for a pointer into the container's 24-byte header and
// warns of every write past it; the file holds all fixedSize bytes written here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wstringop-overflow"
inline QByteArray firmwareFileBytes(const FirmwareFileRecipe &recipe)
{
    QByteArray bytes(int(FirmwareManager::fixedSize), '\0');
    auto *b = reinterpret_cast<unsigned char *>(bytes.data());
    b[0] = 0x20;
    bytes.replace(FirmwareManager::signatureOffset, FirmwareManager::signature.size(),
                  FirmwareManager::signature);
    if (recipe.breakSignature)
        b[5] ^= 0x20;
    WireBytes::putU32(b + FirmwareManager::formatVersionOffset, recipe.formatVersion);
    for (int i = 0; i < 8; ++i)
        b[FirmwareManager::headerOffset + i] = quint8(0xA0 + i + recipe.pattern);
    std::memcpy(b + FirmwareManager::imageOffset, firmwareImageBytes(recipe.pattern).constData(),
                size_t(Firmware::imageSize));
    WireBytes::putU16(b + FirmwareManager::productOffset,
                      quint16(recipe.storedProduct >= 0 ? recipe.storedProduct : recipe.product));
    WireBytes::putU16(b + FirmwareManager::chipIdOffset, recipe.chipId);
    WireBytes::putU16(b + FirmwareManager::hardwareVersionOffset,
                      quint16(recipe.storedHardwareVersion >= 0 ? recipe.storedHardwareVersion
                                                              : recipe.hardwareVersion));
    WireBytes::putU16(b + FirmwareManager::versionOffset, recipe.version);
    quint32 crc = quint32(crc32(crc32(0L, Z_NULL, 0), b + FirmwareManager::headerOffset,
                                uInt(FirmwareManager::crcOffset - FirmwareManager::headerOffset)));
    if (recipe.breakCrc)
        crc ^= 1;
    WireBytes::putU32(b + FirmwareManager::crcOffset, crc);
    WireBytes::putU32(b + FirmwareManager::nameLengthOffset,
                      quint32(recipe.name.size() + recipe.nameLengthDelta));
    bytes += recipe.name;
    bytes += QByteArray(recipe.extraBytes, 'x');
    return bytes;
}
#pragma GCC diagnostic pop

// Writes the file into `folder` and returns its path.
inline QString writeFirmwareFile(const QString &folder, const FirmwareFileRecipe &recipe)
{
    const QString name = recipe.fileName.isEmpty()
                             ? firmwareFileName(recipe.product, recipe.hardwareVersion)
                             : recipe.fileName;
    const QString path = QDir(folder).filePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(firmwareFileBytes(recipe));
    return path;
}
