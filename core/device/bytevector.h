#pragma once

#include <QMetaType>
#include <QVector>

// The payload of USB transfers: the bytes of one control transfer or of one read of the
// streaming pipe. Registered as "ByteVector" so that queued signals can carry it.
using ByteVector = QVector<unsigned char>;

// A copy of `length` bytes starting at `bytes`; empty for a length of 0 or less.
ByteVector bufToVector(const void *bytes, int length);

Q_DECLARE_METATYPE(ByteVector)
