/*
 * Fills VendorRequest values in one expression: a read sets length and exactLength, a write sets
 * value and data, and other fields keep their defaults.
 */
#pragma once

#include "device/vendorrequest.h"

// Vendor requests as the tests send them.
inline VendorRequest readRequest(quint8 code, quint16 length, bool exact = true)
{
    VendorRequest r;
    r.request = code;
    r.length = length;
    r.exactLength = exact;
    return r;
}

inline VendorRequest writeRequest(quint8 code, quint16 value, const ByteVector &data = {})
{
    VendorRequest r;
    r.request = code;
    r.value = value;
    r.data = data;
    return r;
}
