#pragma once

#include <QtGlobal>

// USB identities of the sensor family. The transport, the device monitor and the sensor object
// all take them from here, so that they agree on which devices are sensors.
namespace VelkoUsbIds {

// The sensor maker's USB vendor id.
constexpr quint16 vendor = 0x2DE7;

// The sensor running its application firmware.
constexpr quint16 sensorProduct = 0x1F01;
// The sensor's bootloader, which receives firmware updates.
constexpr quint16 bootloaderProduct = 0x00FF;

// Products of the family whose streaming pipe carries frames without the host's block wrapping.
constexpr bool isRawStreamProduct(quint16 product)
{
    return product == 0x000E || product == 0x0022;
}

} // namespace VelkoUsbIds
