#pragma once

#include "device/bytevector.h"

#include <QMetaType>
#include <QtGlobal>

// One vendor control request on the default pipe. A non-zero `length` makes it a read of that
// many bytes (device to host); a zero length makes it a write of `data` (host to device).
struct VendorRequest
{
    quint8 request = 0;
    quint16 value = 0;
    quint16 index = 0;
    quint16 length = 0;
    bool exactLength = true; // a read that returns fewer than `length` bytes fails
    quint16 timeout = 0;     // milliseconds; every request of this program uses 0
    ByteVector data;         // bytes read (after the transfer) or bytes to send
    qint32 transferred = -1;
    bool success = false;

    bool isRead() const { return length > 0; }

    // The setup packet's bmRequestType: vendor request to the device, IN for reads.
    quint8 requestType() const { return isRead() ? 0xC0 : 0x40; }
    // The setup packet's wLength.
    quint16 setupLength() const { return isRead() ? length : quint16(data.size()); }
};

Q_DECLARE_METATYPE(VendorRequest)
