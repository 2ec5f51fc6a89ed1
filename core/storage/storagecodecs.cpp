#include "storage/storagecodecs.h"

#include <QDataStream>
#include <QMetaType>
#include <QRandomGenerator>
#include <QtEndian>

#include <zlib.h>

#include <cmath>
#include <limits>

namespace {

constexpr qint32 magicNumber = 0x0A0B0C0D;
constexpr qint32 valuesFormat = 15;
constexpr qint32 samplesTag = 0x10000010;
constexpr qint32 samplesVersion = 1;
constexpr qint32 legacySamplesFormat = 15;
constexpr quint8 samplesFormatByte = 0x01;
constexpr quint8 flagAngle = 0x01;
constexpr quint8 flagTrigger = 0x02;

constexpr int samplesHeaderSize = 15; // magic, tag, version, count, flags
constexpr int legacyHeaderSize = 12;  // magic, format, count
constexpr int legacyRecordSize = 14;  // x, y, angle, trigger
static_assert(maxSamplesPayload == samplesHeaderSize + Trace::maxSamples * 14,
              "the largest payload: every record with an angle and a trigger");
constexpr int maxLegacyPayload = legacyHeaderSize + Trace::maxSamples * legacyRecordSize;
// Lists and maps inside a value; the program itself stores one level.
constexpr int maxValueNesting = 32;
// Time specs of a QDateTime in the stream: local time, UTC and a fixed offset. A time zone
// (3) would make Qt look the zone up by a name taken from the blob.
constexpr quint8 maxStoredTimeSpec = 2;
constexpr quint8 offsetFromUtcSpec = 2;
// Colour specs: invalid, RGB, HSV, CMYK, HSL and extended RGB.
constexpr quint8 maxStoredColorSpec = 5;

// The stored formats were written by Qt 5.6 to 5.10 with their default stream version 17.
void prepareStream(QDataStream &stream)
{
    stream.setVersion(QDataStream::Qt_5_6);
    stream.setByteOrder(QDataStream::BigEndian);
    stream.setFloatingPointPrecision(QDataStream::SinglePrecision);
}

// Walks a values payload the way QDataStream would read it, building nothing, so that Qt's own
// reader only ever sees well-formed bytes: every count is bounded by the bytes left (Qt reserves
// room for a list's count before reading it), the entries and the nesting are bounded, and only
// plain value types are accepted (Qt would otherwise decode images, dates with time zones or
// user types from a blob, and log what it cannot decode).
class ValuesWalker
{
public:
    explicit ValuesWalker(const QByteArray &bytes)
        : m_data(reinterpret_cast<const uchar *>(bytes.constData()))
        , m_size(bytes.size())
    {}

    bool payload()
    {
        quint32 magic = 0;
        quint32 format = 0;
        quint32 n = 0;
        if (!word(magic) || !word(format) || qint32(magic) != magicNumber ||
            qint32(format) != valuesFormat || !count(n, 4 + 5))
            return false;
        for (quint32 i = 0; i < n; ++i) {
            if (!string() || !variant(0))
                return false;
        }
        return m_pos == m_size;
    }

    qint64 entries() const { return m_entries; }

private:
    int remaining() const { return m_size - m_pos; }

    bool byte(quint8 &value)
    {
        if (remaining() < 1)
            return false;
        value = m_data[m_pos++];
        return true;
    }

    bool skip(qint64 n)
    {
        if (n < 0 || n > remaining())
            return false;
        m_pos += int(n);
        return true;
    }

    bool word(quint32 &value)
    {
        if (remaining() < 4)
            return false;
        value = qFromBigEndian<quint32>(m_data + m_pos);
        m_pos += 4;
        return true;
    }

    // A count of entries of at least minEntrySize bytes each.
    bool count(quint32 &n, int minEntrySize)
    {
        if (!word(n) || qint64(n) * minEntrySize > remaining())
            return false;
        m_entries += n;
        return m_entries <= maxValuesEntries;
    }

    // Byte length (0xFFFFFFFF for a null string), then UTF-16 code units.
    bool string()
    {
        quint32 length = 0;
        if (!word(length))
            return false;
        if (length == 0xFFFFFFFFu)
            return true;
        return (length & 1u) == 0 && skip(length);
    }

    bool byteArray()
    {
        quint32 length = 0;
        if (!word(length))
            return false;
        return length == 0xFFFFFFFFu || skip(length);
    }

    // Type id, null flag, then the value. With single precision a double takes 4 bytes.
    bool variant(int depth)
    {
        quint32 type = 0;
        if (depth > maxValueNesting || !word(type) || !skip(1))
            return false;
        quint32 n = 0;
        quint8 spec = 0;
        switch (type) {
        case QMetaType::UnknownType:
            return true;
        case QMetaType::Bool:
        case QMetaType::Char:
        case QMetaType::UChar:
        case QMetaType::SChar:
            return skip(1);
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::QChar:
            return skip(2);
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Float:
        case QMetaType::Double:
            return skip(4);
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::QPoint:
        case QMetaType::QPointF:
        case QMetaType::QSize:
        case QMetaType::QSizeF:
            return skip(8);
        case QMetaType::QRect:
        case QMetaType::QRectF:
        case QMetaType::QUuid:
            return skip(16);
        case QMetaType::QDate:
            return skip(8); // Julian day, qint64
        case QMetaType::QTime:
            return skip(4); // milliseconds since midnight, quint32
        case QMetaType::QDateTime:
            // Date, time, then the time spec and, for a fixed offset, the offset in seconds.
            if (!skip(8 + 4) || !byte(spec) || spec > maxStoredTimeSpec)
                return false;
            return spec != offsetFromUtcSpec || skip(4);
        case QMetaType::QColor:
            // Spec, then alpha, three components and padding, 16 bits each.
            return byte(spec) && spec <= maxStoredColorSpec && skip(5 * 2);
        case QMetaType::QString:
            return string();
        case QMetaType::QByteArray:
        case QMetaType::QUrl: // its encoded form
            return byteArray();
        case QMetaType::QStringList:
            if (!count(n, 4))
                return false;
            for (quint32 i = 0; i < n; ++i) {
                if (!string())
                    return false;
            }
            return true;
        case QMetaType::QVariantList:
            if (!count(n, 5))
                return false;
            for (quint32 i = 0; i < n; ++i) {
                if (!variant(depth + 1))
                    return false;
            }
            return true;
        case QMetaType::QVariantMap:
        case QMetaType::QVariantHash:
            if (!count(n, 4 + 5))
                return false;
            for (quint32 i = 0; i < n; ++i) {
                if (!string() || !variant(depth + 1))
                    return false;
            }
            return true;
        default:
            return false;
        }
    }

    const uchar *m_data;
    int m_size;
    int m_pos = 0;
    qint64 m_entries = 0;
};

// Well formed and within the bounds; a budget, when given, must hold the payload too and gives
// it up.
bool valuesPayloadWellFormed(const QByteArray &payload, ValuesBudget *budget = nullptr)
{
    if (payload.size() > maxValuesPayload)
        return false;
    ValuesWalker walker(payload);
    if (!walker.payload())
        return false;
    if (budget) {
        if (payload.size() > budget->bytes || walker.entries() > budget->entries)
            return false;
        budget->bytes -= payload.size();
        budget->entries -= walker.entries();
    }
    return true;
}

QByteArray valuesPayload(const QHash<QString, QVariant> &values)
{
    QByteArray payload;
    QDataStream stream(&payload, QIODevice::WriteOnly);
    prepareStream(stream);
    stream << magicNumber << valuesFormat << values;
    return payload;
}

// out[i] = in[i] ^ K[i mod L] ^ s[i-1], s being the scrambled sequence (the output when
// scrambling, the input when restoring): every scrambled byte depends on the one before, so the
// random first byte changes the whole scrambled body from one write to the next.
void scramble(QByteArray &body, bool restore)
{
    const QByteArray key = _encKey();
    const int keyLength = key.size();
    char *bytes = body.data();
    char previous = 0;
    for (int i = 0; i < body.size(); ++i) {
        const char in = bytes[i];
        bytes[i] = char(in ^ key.at(i % keyLength) ^ previous);
        previous = restore ? in : bytes[i];
    }
}

quint16 checksum(const QByteArray &bytes)
{
    return qChecksum(bytes.constData(), uint(bytes.size()), Qt::ChecksumIso3309);
}

int sampleRecordSize(quint8 flags)
{
    return 8 + ((flags & flagAngle) ? 4 : 0) + ((flags & flagTrigger) ? 2 : 0);
}

// The `count` sample records that end the stream: x and y, then the angle and the trigger where
// the flags say so (a sample without them has angle NaN and trigger -1). Empty and false unless
// exactly those records are there.
bool readSampleRecords(QDataStream &stream, int count, quint8 flags,
                       QVector<Trace::Sample> &samples)
{
    samples.reserve(count);
    for (int i = 0; i < count; ++i) {
        float x = 0.0f;
        float y = 0.0f;
        float angle = std::numeric_limits<float>::quiet_NaN();
        qint16 trigger = -1;
        stream >> x >> y;
        if (flags & flagAngle)
            stream >> angle;
        if (flags & flagTrigger)
            stream >> trigger;
        if (stream.status() != QDataStream::Ok) {
            samples.clear();
            return false;
        }
        samples.append(Trace::Sample(x, y, angle, trigger));
    }
    if (!stream.atEnd()) {
        samples.clear();
        return false;
    }
    return true;
}

// One zlib stream kept for the thread, deflating (level 1, as qCompress is called here) or
// inflating: setting one up and letting it go again for every blob costs more than the samples of
// a trace, in pages faulted in and heap given back to the system each time.
class KeptStream
{
public:
    explicit KeptStream(bool deflating)
        : m_deflating(deflating)
    {
        m_ready = (deflating ? deflateInit(&m_stream, 1) : inflateInit(&m_stream)) == Z_OK;
    }
    ~KeptStream()
    {
        if (m_ready)
            m_deflating ? deflateEnd(&m_stream) : inflateEnd(&m_stream);
    }
    KeptStream(const KeptStream &) = delete;
    KeptStream &operator=(const KeptStream &) = delete;

    // Ready for the next blob; null when zlib could not set it up.
    z_stream *reset()
    {
        if (!m_ready ||
            (m_deflating ? deflateReset(&m_stream) : inflateReset(&m_stream)) != Z_OK)
            return nullptr;
        return &m_stream;
    }

private:
    z_stream m_stream{};
    bool m_deflating = false;
    bool m_ready = false;
};

} // namespace

QByteArray _encKey()
{
    // The scrambling key of every sample blob this program writes or reads. Changing it makes
    // every stored trace unreadable.
    static const QByteArray key = [] {
        QByteArray bytes;
        for (const quint8 byte : {0x3C, 0xA5, 0x7E, 0x19, 0xD2, 0x4B, 0x86, 0xF0, 0x2D, 0x61})
            bytes.append(char(byte));
        return bytes;
    }();
    return key;
}

QByteArray boundedUncompress(const QByteArray &compressed, int maxSize)
{
    if (compressed.size() < 4 || maxSize <= 0)
        return {};
    const auto *bytes = reinterpret_cast<const uchar *>(compressed.constData());
    const quint32 declared = qFromBigEndian<quint32>(bytes);
    if (declared == 0 || declared > quint32(maxSize))
        return {};

    thread_local KeptStream inflater(false);
    z_stream *stream = inflater.reset();
    if (!stream)
        return {};
    QByteArray out(int(declared), Qt::Uninitialized);
    stream->next_in = const_cast<Bytef *>(bytes + 4);
    stream->avail_in = uInt(compressed.size() - 4);
    stream->next_out = reinterpret_cast<Bytef *>(out.data());
    stream->avail_out = uInt(declared);
    const int result = inflate(stream, Z_FINISH);
    const bool complete =
        result == Z_STREAM_END && stream->avail_out == 0 && stream->avail_in == 0;
    return complete ? out : QByteArray();
}

namespace {

// What qCompress(payload, 1) gives, through the thread's kept deflater.
QByteArray compressed(const QByteArray &payload)
{
    thread_local KeptStream deflater(true);
    z_stream *stream = deflater.reset();
    if (!stream)
        return qCompress(payload, 1);
    const uLong bound = deflateBound(stream, uLong(payload.size()));
    QByteArray out(int(4 + bound), Qt::Uninitialized);
    qToBigEndian<quint32>(quint32(payload.size()), out.data());
    stream->next_in = reinterpret_cast<Bytef *>(const_cast<char *>(payload.constData()));
    stream->avail_in = uInt(payload.size());
    stream->next_out = reinterpret_cast<Bytef *>(out.data() + 4);
    stream->avail_out = uInt(bound);
    if (deflate(stream, Z_FINISH) != Z_STREAM_END)
        return qCompress(payload, 1);
    out.resize(int(4 + stream->total_out));
    return out;
}

// No values, as most traces and shots hold: encoded once, and told again without inflating it (a
// blob costs an inflater or deflater of its own, some hundred kilobytes set up and let go, which
// for every shot of a large session is most of its cost).
struct EmptyValues
{
    QByteArray payload = valuesPayload({});
    QByteArray blob = compressed(payload);
};

const EmptyValues &emptyValues()
{
    static const EmptyValues empty;
    return empty;
}

} // namespace

QByteArray serializeValues(const QHash<QString, QVariant> &values)
{
    if (values.isEmpty())
        return emptyValues().blob;
    const QByteArray payload = valuesPayload(values);
    if (!valuesPayloadWellFormed(payload))
        return {};
    return compressed(payload);
}

bool isStorableValue(const QString &key, const QVariant &value)
{
    return valuesPayloadWellFormed(valuesPayload({{key, value}}));
}

QHash<QString, QVariant> deserializeValues(const QByteArray &blob, bool &ok, ValuesBudget *budget)
{
    ok = false;
    const EmptyValues &empty = emptyValues();
    if (blob == empty.blob) {
        ok = valuesPayloadWellFormed(empty.payload, budget);
        return {};
    }
    const QByteArray payload = boundedUncompress(blob, maxValuesPayload);
    if (payload.isEmpty() || !valuesPayloadWellFormed(payload, budget))
        return {};

    QDataStream stream(payload);
    prepareStream(stream);
    qint32 magic = 0;
    qint32 format = 0;
    QHash<QString, QVariant> values;
    stream >> magic >> format >> values;
    if (stream.status() != QDataStream::Ok || !stream.atEnd())
        return {};
    ok = true;
    return values;
}

QByteArray serializeSamples(const QVector<Trace::Sample> &samples)
{
    if (samples.size() > Trace::maxSamples)
        return {};

    quint8 flags = 0;
    for (const Trace::Sample &sample : samples) {
        if (!std::isnan(sample.angle()))
            flags |= flagAngle;
        if (sample.trigger() != -1)
            flags |= flagTrigger;
        if (flags == (flagAngle | flagTrigger))
            break;
    }

    QByteArray payload;
    payload.reserve(samplesHeaderSize + samples.size() * sampleRecordSize(flags));
    {
        QDataStream stream(&payload, QIODevice::WriteOnly);
        prepareStream(stream);
        stream << magicNumber << samplesTag << samplesVersion << quint16(samples.size()) << flags;
        for (const Trace::Sample &sample : samples) {
            stream << sample.x() << sample.y();
            if (flags & flagAngle)
                stream << sample.angle();
            if (flags & flagTrigger)
                stream << qint16(sample.trigger());
        }
    }

    const QByteArray packed = compressed(payload);
    const quint16 sum = checksum(packed);
    QByteArray body;
    body.reserve(3 + packed.size());
    body.append(char(QRandomGenerator::global()->generate() & 0xFF));
    body.append(char(sum >> 8));
    body.append(char(sum & 0xFF));
    body.append(packed);
    scramble(body, false);
    body.prepend(char(samplesFormatByte));
    return body;
}

QVector<Trace::Sample> deserializeSamples2(const QByteArray &blob, bool &ok)
{
    ok = false;
    if (blob.isEmpty() || quint8(blob.at(0)) != samplesFormatByte)
        return {};
    QByteArray body = blob.mid(1);
    scramble(body, true);
    // The random byte and the checksum.
    if (body.size() < 3)
        return {};
    const quint16 stored = quint16((quint8(body.at(1)) << 8) | quint8(body.at(2)));
    const QByteArray compressed = body.mid(3);
    if (checksum(compressed) != stored)
        return {};
    const QByteArray payload = boundedUncompress(compressed, maxSamplesPayload);
    if (payload.size() < samplesHeaderSize)
        return {};

    QDataStream stream(payload);
    prepareStream(stream);
    qint32 magic = 0;
    qint32 tag = 0;
    qint32 version = 0;
    quint16 count = 0;
    quint8 flags = 0;
    stream >> magic >> tag >> version >> count >> flags;
    if (magic != magicNumber || tag != samplesTag || version != samplesVersion ||
        (flags & ~(flagAngle | flagTrigger)) != 0)
        return {};
    // Exactly the records the count announces: no short data, no trailing bytes.
    if (payload.size() != samplesHeaderSize + int(count) * sampleRecordSize(flags))
        return {};

    QVector<Trace::Sample> samples;
    ok = readSampleRecords(stream, count, flags, samples);
    return samples;
}

QVector<Trace::Sample> deserializeSamples1(const QByteArray &blob, bool &ok)
{
    ok = false;
    const QByteArray payload = boundedUncompress(blob, maxLegacyPayload);
    if (payload.size() < legacyHeaderSize)
        return {};

    QDataStream stream(payload);
    prepareStream(stream);
    qint32 magic = 0;
    qint32 format = 0;
    qint32 count = 0;
    stream >> magic >> format >> count;
    if (magic != magicNumber || format != legacySamplesFormat || count < 0 ||
        qint64(payload.size()) != legacyHeaderSize + qint64(count) * legacyRecordSize)
        return {};

    // Every record of the legacy form carries an angle and a trigger.
    QVector<Trace::Sample> samples;
    ok = readSampleRecords(stream, count, flagAngle | flagTrigger, samples);
    return samples;
}

QVector<Trace::Sample> deserializeSamples(const QByteArray &blob, bool &ok)
{
    QVector<Trace::Sample> samples = deserializeSamples2(blob, ok);
    if (ok)
        return samples;
    return deserializeSamples1(blob, ok);
}
