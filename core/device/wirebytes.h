#pragma once

#include <QtEndian>

#include <cstring>

// Little-endian values at any byte address of a buffer received from or sent to the sensor.
// Buffers are not aligned for the types read from them, so every access copies bytes.
namespace WireBytes {

inline quint16 u16(const unsigned char *at)
{
    return qFromLittleEndian<quint16>(at);
}

inline quint32 u32(const unsigned char *at)
{
    return qFromLittleEndian<quint32>(at);
}

inline float f32(const unsigned char *at)
{
    const quint32 bits = u32(at);
    float value;
    static_assert(sizeof(value) == sizeof(bits), "float must be 32 bits wide");
    std::memcpy(&value, &bits, sizeof(value));
    return value;
}

inline void putU16(unsigned char *at, quint16 value)
{
    qToLittleEndian<quint16>(value, at);
}

inline void putU32(unsigned char *at, quint32 value)
{
    qToLittleEndian<quint32>(value, at);
}

inline void putF32(unsigned char *at, float value)
{
    quint32 bits;
    std::memcpy(&bits, &value, sizeof(bits));
    putU32(at, bits);
}

} // namespace WireBytes
