#pragma once

#include "storage/storagecodecs.h"

#include <QByteArray>

// A current-form sample blob built by hand around any compressed bytes (flag byte, check value,
// scrambling), written apart from the codec so that the tests check it rather than repeat it.
inline QByteArray scrambledSampleBlob(char flags, const QByteArray &compressed)
{
    QByteArray body;
    body.append(flags);
    const quint16 sum =
        qChecksum(compressed.constData(), uint(compressed.size()), Qt::ChecksumIso3309);
    body.append(char(sum >> 8));
    body.append(char(sum & 0xFF));
    body.append(compressed);
    const QByteArray key = _encKey();
    char previous = 0;
    for (int i = 0; i < body.size(); ++i) {
        body[i] = char(body.at(i) ^ key.at(i % key.size()) ^ previous);
        previous = body.at(i);
    }
    return QByteArray(1, '\x01') + body;
}
