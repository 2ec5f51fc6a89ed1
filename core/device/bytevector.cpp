/*
 * Copies raw bytes into a vector of its own, independent of the source buffer.
 */
#include "device/bytevector.h"

#include <cstring>

ByteVector bufToVector(const void *bytes, int length)
{
    ByteVector vector;
    if (length <= 0 || !bytes)
        return vector;
    vector.resize(length);
    std::memcpy(vector.data(), bytes, size_t(length));
    return vector;
}
