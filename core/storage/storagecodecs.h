#pragma once

// The encoded values stored in the training database's blob columns: a record's free values hash
// (the `properties` columns) and a trace's aiming samples (`traces.data`). Only Storage calls
// them. Decoders trust nothing in a blob: any damage gives an empty result and ok = false, never
// a crash, a log line or an unbounded allocation.

#include "records/trace.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariant>
#include <QVector>

// What one values blob may hold, inflated: its size in bytes and its entries (the hash's, and
// those of every list and map inside it). The program itself stores at most a session's pulse
// times, about 110 kB for two hours; a blob beyond this is damage or made to harm.
constexpr int maxValuesPayload = 1024 * 1024;
constexpr int maxValuesEntries = 100000;

// What the values blobs of one session, its traces and its shots may hold together when the
// session is fetched: a few blobs at the bounds above, far more than the program writes.
struct ValuesBudget
{
    qint64 bytes = 4 * qint64(maxValuesPayload);
    qint64 entries = 4 * qint64(maxValuesEntries);
};

// The values blob: magic, format 15 and the hash, compressed. Empty when the hash holds a value
// that deserializeValues would refuse (see storagecodecs.cpp), or more than the bounds above, so
// that nothing unreadable is ever stored.
QByteArray serializeValues(const QHash<QString, QVariant> &values);
// With a budget, the blob's size and entries are taken from it, and a blob that exceeds what is
// left fails.
QHash<QString, QVariant> deserializeValues(const QByteArray &blob, bool &ok,
                                           ValuesBudget *budget = nullptr);
// Whether a values blob could hold this one value under this key: a type the stream format
// holds as a plain value (numbers, texts, byte arrays, dates and times without a time zone,
// colours, URLs, geometry, uuids, and lists and maps of these), within the bounds above.
bool isStorableValue(const QString &key, const QVariant &value);

// The longest blob that the encoders here write for a payload of so many bytes, with room to
// spare: the format's own bytes before the compressed payload, and zlib's stream for a payload
// that does not compress at all (its conservative bound, as deflateBound gives it for any
// settings).
constexpr qint64 storedBlobBound(qint64 payload)
{
    return 8 + payload + (payload + 7) / 8 + (payload + 63) / 64 + 11;
}
// The longest blobs this program writes in a values column and in traces.data: a stored blob
// longer than that is none of its own, and is refused by its length alone, unread.
constexpr qint64 maxValuesBlobSize = storedBlobBound(maxValuesPayload);
constexpr int maxSamplesPayload = 15 + Trace::maxSamples * 14;
constexpr qint64 maxSamplesBlobSize = storedBlobBound(maxSamplesPayload);
// The most that `blobs` values blobs of one session take together when they hold no more than a
// session's budget (ValuesBudget) and each is no longer than this program writes for it
// (storedBlobBound(n) <= 21 + n * 73 / 64): the values of a practice told from the lengths.
constexpr qint64 valuesBlobsBound(qint64 blobs)
{
    return 21 * blobs + ValuesBudget().bytes * 73 / 64;
}
// The fewest samples that `blobs` trace blobs of `bytes` bytes in all hold, when each is no
// longer than this program writes for its samples (a sample takes at most 14 bytes): the samples
// of a practice told from the lengths of its blobs, before any of them is read.
constexpr qint64 samplesAtLeast(qint64 bytes, qint64 blobs)
{
    // storedBlobBound(n) <= 21 + n * 73 / 64, and a payload of n bytes holds at least
    // (n - 15) / 14 samples.
    const qint64 payload = (bytes - 21 * blobs) * 64 / 73;
    return payload > 15 * blobs ? (payload - 15 * blobs) / 14 : 0;
}

// The trace-sample blob in its current form: format byte 0x01, then the scrambled body of a
// random byte, a CRC-16 of the compressed samples and the compressed samples. Empty for more
// samples than the 16-bit count can hold.
QByteArray serializeSamples(const QVector<Trace::Sample> &samples);
// The current form.
QVector<Trace::Sample> deserializeSamples2(const QByteArray &blob, bool &ok);
// The legacy form (read only): the compressed samples alone, every field present.
QVector<Trace::Sample> deserializeSamples1(const QByteArray &blob, bool &ok);
// The current form, else the legacy form.
QVector<Trace::Sample> deserializeSamples(const QByteArray &blob, bool &ok);

// A copy of the 10-byte scrambling key of the sample blobs.
QByteArray _encKey();

// The compressed form of qCompress (4-byte big-endian size, then a zlib stream) read back with
// every size checked: the declared size must be 1..maxSize and match the inflated data exactly,
// and nothing may follow the zlib stream. Empty on any failure.
QByteArray boundedUncompress(const QByteArray &compressed, int maxSize);
