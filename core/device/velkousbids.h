#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// USB identities of the sensor family. The transport, the device monitor and the sensor object
// all take them from here, so that they agree on which devices are sensors.
namespace VelkoUsbIds {

// The sensor maker's USB vendor id as this program knows it. A user whose sensors carry another
// id sets it in the environment variable below; code that matches devices asks makerVendor().
constexpr quint16 vendor = 0x2DE7;

// Environment variable that overrides the vendor id: four hexadecimal digits, "0x" allowed.
constexpr const char vendorOverrideVariable[] = "VELKO_USB_VENDOR_ID";

// The vendor id that the monitor, the transport and the simulated sensor follow: the override
// when it is set and valid, else `vendor`. Read once, at the first call; an invalid override is
// refused with a message in the "usb" category.
quint16 makerVendor();

// Reads an override text: true with the id in `*id` for one to four hexadecimal digits (with an
// optional "0x") naming a vendor other than 0; false with the reason in `*error` otherwise.
bool parseVendorOverride(const QByteArray &text, quint16 *id, QString *error);

// The sensor running its application firmware.
constexpr quint16 sensorProduct = 0x1F01;
// The sensor's bootloader, which receives firmware updates.
constexpr quint16 bootloaderProduct = 0x00FF;

// The products of the sensor family that discovery follows, in the order it looks for them.
constexpr quint16 familyProducts[] = {0x0020, 0x0013, 0x000A, 0x0002, 0x0005,
                                      0x1F01, 0x2017, 0x000E, 0x0017, 0x00FF};

constexpr bool isFamilyProduct(quint16 product)
{
    for (quint16 known : familyProducts) {
        if (known == product)
            return true;
    }
    return false;
}

// Products of the family whose streaming pipe carries frames without the host's block wrapping.
constexpr bool isRawStreamProduct(quint16 product)
{
    return product == 0x000E || product == 0x0022;
}

} // namespace VelkoUsbIds
