// The blob encodings of the training database: the values blob and the trace-sample blob in its
// current and legacy forms. Payloads are compared after decompression, never as compressed
// bytes (another zlib may compress differently).

#include "scrambledblob.h"
#include "storage/storagecodecs.h"

#include <QColor>
#include <QDataStream>
#include <QDateTime>
#include <QImage>
#include <QLocale>
#include <QPointF>
#include <QTimeZone>
#include <QUrl>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <QtEndian>

#include <cmath>
#include <limits>

// Lets QVector<Trace::Sample> be a column of the test data, as QFETCH needs a known metatype.
Q_DECLARE_METATYPE(Trace::Sample)

namespace {

// As a sample's angle, NaN means that there is none.
const float nan = std::numeric_limits<float>::quiet_NaN();

// Must run before the first value is written. Single precision makes the stream write each float
// and double in 4 bytes, and the fixed version keeps the layout of Qt's own types the same under a
// later Qt.
void prepare(QDataStream &stream)
{
    stream.setVersion(QDataStream::Qt_5_6);
    stream.setFloatingPointPrecision(QDataStream::SinglePrecision);
}

// The samples payload inside a current-form blob, found the documented way: format byte,
// unscrambling with the key, checksum, decompression.
QByteArray payloadOf(const QByteArray &blob)
{
    // The empty check comes first because at(0) needs at least one byte. An empty result stands
    // for any blob that isn't in the current form.
    if (blob.isEmpty() || blob.at(0) != '\x01')
        return {};
    const QByteArray key = _encKey();
    QByteArray body = blob.mid(1);
    char previous = 0;
    for (int i = 0; i < body.size(); ++i) {
        // The chain runs over the scrambled bytes, so this one is saved before the next line
        // overwrites it in place. The first byte is chained to 0.
        const char scrambled = body.at(i);
        body[i] = char(scrambled ^ key.at(i % key.size()) ^ previous);
        previous = scrambled;
    }
    // Unscrambled, the body is one byte that is ignored here, two bytes of checksum, then the
    // compressed data from offset 3.
    const QByteArray z = body.mid(3);
    // The quint8 casts keep bytes from 0x80 up from being sign-extended where char is signed: 0x12
    // and 0xF0 give 0x12F0, but an extended 0xF0 would turn the high byte into 0xFF.
    const quint16 sum = quint16((quint8(body.at(1)) << 8) | quint8(body.at(2)));
    if (qChecksum(z.constData(), uint(z.size()), Qt::ChecksumIso3309) != sum)
        return {};
    return qUncompress(z);
}

// A current-form blob around any compressed bytes, with a valid checksum.
QByteArray wrapCompressed(const QByteArray &z)
{
    // The bytes need not be a real zlib stream. As the checksum fits them anyway, a damaged stream
    // gets past that check and tests the ones behind it.
    return scrambledSampleBlob(char(0x5A), z);
}

QByteArray wrapPayload(const QByteArray &payload)
{
    return wrapCompressed(qCompress(payload, 1));
}

// A samples payload written field by field: header, then records of the given fields.
QByteArray samplesPayload(qint32 magic, qint32 tag, qint32 version, quint16 count, quint8 flags,
                          int records, int recordSize)
{
    QByteArray payload;
    QDataStream stream(&payload, QIODevice::WriteOnly);
    prepare(stream);
    stream << magic << tag << version << count << flags;
    // The content of the records is a plain byte count, as only their length matters: 2 records of
    // 8 give the bytes 0 to 15.
    for (int i = 0; i < records * recordSize; ++i)
        stream << quint8(i);
    return payload;
}

// The legacy form has a 12-byte header with a 32-bit count and no flags. Each record holds all
// four fields, 14 bytes, even where the angle is NaN or the trigger -1.
QByteArray legacyPayload(const QVector<Trace::Sample> &samples, qint32 declaredCount,
                         qint32 format = 15)
{
    QByteArray payload;
    QDataStream stream(&payload, QIODevice::WriteOnly);
    prepare(stream);
    stream << qint32(0x0A0B0C0D) << format << declaredCount;
    for (const Trace::Sample &s : samples)
        stream << s.x() << s.y() << s.angle() << qint16(s.trigger());
    return payload;
}

// The expected bytes come from Qt's own streaming of the hash: a 32-bit entry count, then for each
// entry the key and the variant.
QByteArray valuesPayload(const QVariantHash &values, qint32 format = 15)
{
    QByteArray payload;
    QDataStream stream(&payload, QIODevice::WriteOnly);
    prepare(stream);
    stream << qint32(0x0A0B0C0D) << format << values;
    return payload;
}

// Raw payload bytes: magic, format 15, one entry "k" whose variant is the given type id and
// bytes.
QByteArray rawValuesPayload(quint32 typeId, const QByteArray &valueBytes)
{
    QByteArray payload;
    QDataStream stream(&payload, QIODevice::WriteOnly);
    prepare(stream);
    // The key takes 4 bytes of length and 2 of UTF-16. With type id and null flag the value
    // therefore starts at byte 12 + 6 + 4 + 1 = 23, and what follows is up to the caller, valid or
    // not.
    stream << qint32(0x0A0B0C0D) << qint32(15) << quint32(1) << QStringLiteral("k") << typeId
           << qint8(0);
    payload.append(valueBytes);
    return payload;
}

bool sameSamples(const QVector<Trace::Sample> &a, const QVector<Trace::Sample> &b)
{
    if (a.size() != b.size())
        return false;
    // NaN never equals itself, so with a plain == two samples without an angle would count as
    // different.
    auto same = [](float x, float y) { return (std::isnan(x) && std::isnan(y)) || x == y; };
    for (int i = 0; i < a.size(); ++i) {
        if (!same(a[i].x(), b[i].x()) || !same(a[i].y(), b[i].y()) ||
            !same(a[i].angle(), b[i].angle()) || a[i].trigger() != b[i].trigger())
            return false;
    }
    return true;
}

// Without angles each angle is NaN, and without triggers each trigger is -1: these are the values
// that let the encoder leave a field out. With triggers they run from 0 to 6, so -1 never occurs.
QVector<Trace::Sample> spiral(int count, bool angles, bool triggers)
{
    QVector<Trace::Sample> samples;
    for (int i = 0; i < count; ++i)
        samples.append(Trace::Sample(float(std::cos(i * 0.1) * 30.0), float(i * -0.25),
                                     angles ? float(i) * 0.001f : nan,
                                     short(triggers ? i % 7 : -1)));
    return samples;
}

} // namespace

// Most tests come in pairs, a _data function that fills the rows and a test that runs once for
// each. Before a decoder is called, its ok flag holds the opposite of the expected result, so a
// decoder that leaves the flag untouched fails the test.
class TestStorageCodecs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void samplesRoundTrip_data();
    void samplesRoundTrip();
    void samplesBlobsDifferEachWrite();
    void samplesBeyondCountRefused();
    void flippedByteFailsTheCheck();
    void legacySamples_data();
    void legacySamples();
    void damagedCurrentForm_data();
    void damagedCurrentForm();
    void valuesRoundTrip_data();
    void valuesRoundTrip();
    void valuesPayloadLayout();
    void damagedValues_data();
    void damagedValues();
    void unstorableValuesAreRefused_data();
    void unstorableValuesAreRefused();
    void budgetOfOneSession();
    void blobsWithinTheirStoredBounds_data();
    void blobsWithinTheirStoredBounds();
    void keyIsFixed();
};

void TestStorageCodecs::samplesRoundTrip_data()
{
    QTest::addColumn<QVector<Trace::Sample>>("samples");
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("recordSize");

    // The last two columns are what the encoder must choose: 8 bytes for x and y, 4 more with flag
    // 1 for the angle, 2 more with flag 2 for the trigger.
    QTest::newRow("no angle, no trigger") << spiral(40, false, false) << 0 << 8;
    QTest::newRow("angles") << spiral(40, true, false) << 1 << 12;
    QVector<Trace::Sample> oneTrigger = spiral(40, false, false);
    // Trigger 0 is a real value, unlike -1. One such sample is enough to give all 40 records the
    // trigger field, 10 bytes each.
    oneTrigger[17].setTrigger(0);
    QTest::newRow("one trigger 0 among -1") << oneTrigger << 2 << 10;
    QTest::newRow("angles and triggers") << spiral(40, true, true) << 3 << 14;
    QTest::newRow("empty") << QVector<Trace::Sample>() << 0 << 8;
    QTest::newRow("most samples a trace holds") << spiral(Trace::maxSamples, true, true) << 3 << 14;
}

// The payload is exactly the documented layout, and decoding gives back every sample.
void TestStorageCodecs::samplesRoundTrip()
{
    QFETCH(QVector<Trace::Sample>, samples);
    QFETCH(int, flags);
    QFETCH(int, recordSize);

    const QByteArray blob = serializeSamples(samples);
    const QByteArray payload = payloadOf(blob);
    // For the first row this is 15 + 40 * 8 = 335 bytes, and for the empty one just the header.
    QCOMPARE(payload.size(), 15 + samples.size() * recordSize);
    // QDataStream writes big-endian by default, so the header fields are read that way at offsets
    // 0, 4, 8, 12 and 14.
    QCOMPARE(qFromBigEndian<quint32>(payload.constData()), 0x0A0B0C0Du);
    QCOMPARE(qFromBigEndian<quint32>(payload.constData() + 4), 0x10000010u);
    QCOMPARE(qFromBigEndian<quint32>(payload.constData() + 8), 1u);
    QCOMPARE(int(qFromBigEndian<quint16>(payload.constData() + 12)), samples.size());
    QCOMPARE(int(quint8(payload.at(14))), flags);

    QByteArray expected;
    {
        QDataStream stream(&expected, QIODevice::WriteOnly);
        prepare(stream);
        for (const Trace::Sample &s : samples) {
            stream << s.x() << s.y();
            // A field is left out for all records or for none, so the flags alone tell the reader
            // where each record starts.
            if (flags & 1)
                stream << s.angle();
            if (flags & 2)
                stream << qint16(s.trigger());
        }
    }
    QCOMPARE(payload.mid(15), expected);

    bool ok = false;
    const QVector<Trace::Sample> decoded = deserializeSamples(blob, ok);
    QVERIFY(ok);
    QVERIFY(sameSamples(decoded, samples));
}

void TestStorageCodecs::samplesBlobsDifferEachWrite()
{
    const QVector<Trace::Sample> samples = spiral(100, true, false);
    QByteArray first = serializeSamples(samples);
    QByteArray second = serializeSamples(samples);
    // The random byte is 8 bits: allow for a few equal draws.
    for (int i = 0; i < 8 && first == second; ++i)
        second = serializeSamples(samples);
    QVERIFY(first != second);
    bool ok1 = false;
    bool ok2 = false;
    QVERIFY(sameSamples(deserializeSamples(first, ok1), deserializeSamples(second, ok2)));
    // Both flags matter: two failed decodings would give two empty vectors, which sameSamples
    // takes as equal.
    QVERIFY(ok1 && ok2);
}

// The count field has 16 bits: a longer vector is refused rather than cut.
void TestStorageCodecs::samplesBeyondCountRefused()
{
    // An empty blob is the sign of refusal. It can't be confused with an empty trace, whose blob
    // still carries the 15-byte header.
    QVERIFY(serializeSamples(spiral(Trace::maxSamples + 1, false, false)).isEmpty());
}

void TestStorageCodecs::flippedByteFailsTheCheck()
{
    const QByteArray blob = serializeSamples(spiral(60, true, true));
    // Covers every byte, the format byte too, which turns from 0x01 into 0x00, 0x81 or 0xFE.
    // Because of the chaining a change also alters the byte after it, so even damage to the
    // ignored first byte of the body shows up in the checksum field.
    for (int i = 0; i < blob.size(); ++i) {
        for (const char mask : {'\x01', '\x80', '\xFF'}) {
            QByteArray damaged = blob;
            damaged[i] = char(damaged.at(i) ^ mask);
            bool ok = true;
            const QVector<Trace::Sample> samples = deserializeSamples(damaged, ok);
            QVERIFY2(!ok && samples.isEmpty(), qPrintable(QStringLiteral("byte %1").arg(i)));
        }
    }
}

void TestStorageCodecs::legacySamples_data()
{
    QTest::addColumn<QByteArray>("blob");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("count");

    // 25 records of 14 bytes make 350 bytes after the header, and only a count of exactly 25 fits
    // them: 26 asks for bytes that aren't there, and 24 leaves 14 over.
    const QVector<Trace::Sample> samples = spiral(25, true, true);
    QTest::newRow("legacy") << qCompress(legacyPayload(samples, 25), 1) << true << 25;
    QTest::newRow("legacy, no samples") << qCompress(legacyPayload({}, 0), 1) << true << 0;
    QTest::newRow("count beyond the records")
        << qCompress(legacyPayload(samples, 26), 1) << false << 0;
    // 0x7FFFFFFF records of 14 bytes don't fit into 32 bits, so a size computed in int would
    // overflow before it could be compared.
    QTest::newRow("huge count") << qCompress(legacyPayload(samples, 0x7FFFFFFF), 1) << false << 0;
    QTest::newRow("negative count") << qCompress(legacyPayload(samples, -1), 1) << false << 0;
    QTest::newRow("trailing bytes") << qCompress(legacyPayload(samples, 24), 1) << false << 0;
    QTest::newRow("wrong format") << qCompress(legacyPayload(samples, 25, 16), 1) << false << 0;
    QTest::newRow("not compressed") << legacyPayload(samples, 25) << false << 0;
}

void TestStorageCodecs::legacySamples()
{
    QFETCH(QByteArray, blob);
    QFETCH(bool, ok);
    QFETCH(int, count);

    bool decoded = !ok;
    const QVector<Trace::Sample> samples = deserializeSamples(blob, decoded);
    QCOMPARE(decoded, ok);
    QCOMPARE(samples.size(), count);
    // The row without samples compares with an empty vector, as mid(0, 0) gives nothing.
    if (ok)
        QVERIFY(sameSamples(samples, spiral(25, true, true).mid(0, count)));
}

void TestStorageCodecs::damagedCurrentForm_data()
{
    QTest::addColumn<QByteArray>("blob");

    const qint32 magic = 0x0A0B0C0D;
    const qint32 tag = 0x10000010;
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("format byte only") << QByteArray(1, '\x01');
    QTest::newRow("wrong format byte") << QByteArray(serializeSamples(spiral(5, false, false)))
                                              .replace(0, 1, QByteArray(1, '\x02'));
    // The checksum over no bytes is valid, so the refusal has to come from the missing data
    // itself.
    QTest::newRow("no compressed data") << wrapCompressed(QByteArray());
    // From here each row spoils one thing in an otherwise valid payload of two 8-byte records. The
    // arguments after version are count, flags, records written and record size.
    QTest::newRow("wrong magic") << wrapPayload(samplesPayload(1, tag, 1, 2, 0, 2, 8));
    QTest::newRow("wrong tag") << wrapPayload(samplesPayload(magic, 7, 1, 2, 0, 2, 8));
    QTest::newRow("wrong version") << wrapPayload(samplesPayload(magic, tag, 2, 2, 0, 2, 8));
    // Only the bits 1 and 2 are in use. With flag 4 the reader couldn't know the record size.
    QTest::newRow("unknown flag") << wrapPayload(samplesPayload(magic, tag, 1, 2, 4, 2, 8));
    // Three records need 24 bytes where 16 follow; the next row has it the other way round, 24
    // bytes for two records.
    QTest::newRow("short records") << wrapPayload(samplesPayload(magic, tag, 1, 3, 0, 2, 8));
    QTest::newRow("trailing bytes") << wrapPayload(samplesPayload(magic, tag, 1, 2, 0, 3, 8));
    // Cut just before the flags byte, the last of the 15 header bytes.
    QTest::newRow("truncated header")
        << wrapPayload(samplesPayload(magic, tag, 1, 0, 0, 0, 0).left(14));

    // qUncompress believes the 4-byte size in front of the zlib stream.
    QByteArray z = qCompress(samplesPayload(magic, tag, 1, 2, 0, 2, 8), 1);
    // Each row changes its own copy, so z stays intact for the next. The true size is 15 + 16 = 31
    // bytes.
    QByteArray huge = z;
    qToBigEndian<quint32>(0xFFFFFFF0u, huge.data());
    QTest::newRow("declared size huge") << wrapCompressed(huge);
    QByteArray small = z;
    qToBigEndian<quint32>(8u, small.data());
    QTest::newRow("declared size too small") << wrapCompressed(small);
    QByteArray large = z;
    qToBigEndian<quint32>(quint32(z.size() + 200), large.data());
    QTest::newRow("declared size too large") << wrapCompressed(large);
    // The checksum covers the three extra bytes too, so it doesn't give them away; they have to be
    // noticed during decompression.
    QTest::newRow("bytes after the zlib stream") << wrapCompressed(z + QByteArray("xyz"));
    // A zlib stream ends with a 4-byte Adler-32, so this cut leaves the compressed data whole and
    // only the stream's own check incomplete.
    QTest::newRow("zlib stream cut") << wrapCompressed(z.left(z.size() - 3));
}

void TestStorageCodecs::damagedCurrentForm()
{
    QFETCH(QByteArray, blob);
    bool ok = true;
    // Each blob goes to the reader of the current form and to the general one, which also takes
    // legacy blobs: what the first refuses must not slip through as the other form. The flag is
    // set again in between because the first call clears it.
    QVERIFY(deserializeSamples2(blob, ok).isEmpty());
    QVERIFY(!ok);
    ok = true;
    QVERIFY(deserializeSamples(blob, ok).isEmpty());
    QVERIFY(!ok);
}

void TestStorageCodecs::valuesRoundTrip_data()
{
    QTest::addColumn<QVariantHash>("values");
    QTest::addColumn<QVariantHash>("expected");

    QTest::newRow("empty") << QVariantHash() << QVariantHash();
    // Doubles are stored in 4 bytes, so 0.1 comes back as the nearest float widened again, about
    // 0.1000000015. This is the one row whose two columns differ.
    QTest::newRow("double to single")
        << QVariantHash{{"d", 0.1}} << QVariantHash{{"d", double(0.1f)}};
    QTest::newRow("pulse samples")
        << QVariantHash{{"_pulse_samples", QVariantList{qint64(0), qint64(1000), qint64(2000)}}}
        << QVariantHash{{"_pulse_samples", QVariantList{qint64(0), qint64(1000), qint64(2000)}}};
    // The byte array is built with its length, since it starts with a zero byte at which a plain C
    // string would end. The containers are nested to make the reader descend into them.
    const QVariantHash plain{{"i", 7},
                             {"u", 8u},
                             {"b", true},
                             {"s", QStringLiteral("text")},
                             {"null string", QString()},
                             {"bytes", QByteArray("\x00\x01", 2)},
                             {"list", QStringList{"a", "b"}},
                             {"map", QVariantMap{{"x", 1}, {"y", QVariantList{2}}}},
                             {"hash", QVariantHash{{"z", qint64(-3)}}},
                             {"point", QPointF(1.5, -2.5)},
                             {"invalid", QVariant()}};
    QTest::newRow("plain types") << plain << plain;
    const QDate day(2019, 3, 17);
    const QTime time(14, 5, 9, 321);
    // Local time, UTC and a fixed offset (-5 hours, given in seconds) are the kinds of date-time
    // that can be stored; one with a time zone is refused, as the tests below show. The extended
    // colour has components outside 0 to 1, which must not be clamped.
    const QVariantHash dated{
        {"date", day},
        {"null date", QDate()},
        {"time", time},
        {"null time", QTime()},
        {"local", QDateTime(day, time, Qt::LocalTime)},
        {"utc", QDateTime(day, time, Qt::UTC)},
        {"offset", QDateTime(day, time, Qt::OffsetFromUTC, -5 * 3600)},
        {"null date-time", QDateTime()},
        {"rgb", QColor(10, 20, 30, 40)},
        {"hsv", QColor::fromHsv(300, 128, 64)},
        {"cmyk", QColor::fromCmyk(1, 2, 3, 4)},
        {"hsl", QColor::fromHsl(20, 30, 40)},
        {"extended", QColor::fromRgbF(1.5, -0.25, 0.5)},
        {"invalid colour", QColor()},
        {"url", QUrl(QStringLiteral("https://example.org/a b?c=d#e"))},
        {"file", QUrl::fromLocalFile(QStringLiteral("/tmp/x.velko-tarno"))},
        {"nested", QVariantList{QVariantMap{{"when", QDateTime(day, time, Qt::UTC)}}}}};
    QTest::newRow("dates, times, colours and addresses") << dated << dated;
}

void TestStorageCodecs::valuesRoundTrip()
{
    QFETCH(QVariantHash, values);
    QFETCH(QVariantHash, expected);

    bool ok = false;
    const QVariantHash decoded = deserializeValues(serializeValues(values), ok);
    QVERIFY(ok);
    QCOMPARE(decoded, expected);
}

// Magic, format 15 and Qt's hash form: an empty hash gives 12 bytes.
void TestStorageCodecs::valuesPayloadLayout()
{
    QCOMPARE(qUncompress(serializeValues({})), valuesPayload({}));
    QCOMPARE(valuesPayload({}).size(), 12);
    const QVariantHash values{{"a", 1}, {"b", QStringLiteral("two")}, {"c", 3.0}};
    // Both sides stream the same hash, so their entries come in the same order although QHash
    // promises none.
    QCOMPARE(qUncompress(serializeValues(values)), valuesPayload(values));
}

void TestStorageCodecs::damagedValues_data()
{
    QTest::addColumn<QByteArray>("blob");

    QTest::newRow("empty blob") << QByteArray();
    QTest::newRow("not compressed") << valuesPayload({{"a", 1}});
    // The payload is well formed apart from its format number, so nothing else can be the reason
    // for the refusal.
    QTest::newRow("format not 15") << qCompress(valuesPayload({{"a", 1}}, 14), 1);
    QTest::newRow("trailing bytes") << qCompress(valuesPayload({{"a", 1}}) + "x", 1);
    QByteArray declared = qCompress(valuesPayload({{"a", 1}}), 1);
    // Overwrites the size that qCompress puts in front of the stream. The reader must not allocate
    // nearly 2 GiB on the word of these four bytes.
    qToBigEndian<quint32>(0x7FFFFFFFu, declared.data());
    QTest::newRow("declared size huge") << declared;

    QByteArray countPayload = valuesPayload({{"a", 1}});
    // Offset 8 is the entry count of the hash, after magic and format. Only one entry follows, so
    // a reader that trusted the count would reserve far too much.
    qToBigEndian<quint32>(0xFFFFFFFFu, countPayload.data() + 8);
    QTest::newRow("hash count beyond the bytes") << qCompress(countPayload, 1);
    QByteArray listCount(4, '\0');
    qToBigEndian<quint32>(0x7FFFFFFFu, listCount.data());
    QTest::newRow("list count beyond the bytes")
        << qCompress(rawValuesPayload(QMetaType::QVariantList, listCount), 1);
    // The length of a streamed string is in bytes and its characters are UTF-16, so 3 can't be
    // right even though 3 bytes follow.
    QTest::newRow("odd string length")
        << qCompress(rawValuesPayload(QMetaType::QString, QByteArray("\0\0\0\3abc", 7)), 1);
    QTest::newRow("image") << qCompress(rawValuesPayload(QMetaType::QImage, QByteArray(8, '\0')),
                                        1);
    // For a user type Qt expects the name of the type next, here the 4 bytes "Foo" and a zero.
    QTest::newRow("user type") << qCompress(
        rawValuesPayload(QMetaType::User, QByteArray("\0\0\0\4Foo\0", 8)), 1);

    QByteArray nested;
    for (int i = 0; i < 100; ++i) {
        // One level is a variant holding a list with one element: 4 bytes of type, 1 of null flag,
        // 4 of count. Each level adds only 9 bytes but one more recursion to a reader without a
        // depth limit.
        QByteArray level(9, '\0');
        qToBigEndian<quint32>(QMetaType::QVariantList, level.data());
        qToBigEndian<quint32>(1u, level.data() + 5);
        nested += level;
    }
    // The innermost element is an invalid variant, type 0 and null flag, so the depth is the only
    // thing wrong with this blob.
    nested += QByteArray(5, '\0');
    // rawValuesPayload writes the type and null flag of the outermost list itself, so those 5
    // bytes are dropped here.
    QTest::newRow("deep nesting") << qCompress(
        rawValuesPayload(QMetaType::QVariantList, nested.mid(5)), 1);

    // Date, time, spec 3 and a zone name: Qt would look the zone up by a name from the blob.
    QByteArray zoned(8 + 4, '\0');
    // The 12 zero bytes before it are the date (8) and the time (4); this byte is the time spec.
    zoned += char(3);
    {
        QDataStream stream(&zoned, QIODevice::Append);
        stream << QStringLiteral("../../../../dev/zero");
    }
    QTest::newRow("date-time in a time zone")
        << qCompress(rawValuesPayload(QMetaType::QDateTime, zoned), 1);
    // The same in a blob that Qt reads to its last byte, refused only by the bound on the
    // date-time's time-spec byte: read on without the zone, the zone name is the key of a second
    // entry whose string value holds what Qt reads as that entry (a 10-byte key and an integer).
    QByteArray zonedEntries;
    {
        QDataStream stream(&zonedEntries, QIODevice::WriteOnly);
        prepare(stream);
        // The numbers have to fit both readings. With the zone taken as part of the date-time, the
        // type id of QString, 10, is read as the key's length, and 1 + 4 + 1 + 4 bytes fill that
        // key. Without it, the string is 14 bytes long: 1 + 4 + 4 + 1 + 4.
        stream << qint32(0x0A0B0C0D) << qint32(15) << quint32(2) << QStringLiteral("k")
               << quint32(QMetaType::QDateTime) << qint8(0) << qint64(2458560) << quint32(0)
               << qint8(3) << QStringLiteral("Europe/Prague") << quint32(QMetaType::QString)
               << qint8(0) << quint32(14) << quint8(0) << quint32(0) << quint32(QMetaType::Int)
               << qint8(0) << qint32(1);
    }
    QTest::newRow("date-time in a time zone, well formed") << qCompress(zonedEntries, 1);
    QByteArray oddSpec(8 + 4, '\0');
    oddSpec += char(9);
    QTest::newRow("date-time of no spec")
        << qCompress(rawValuesPayload(QMetaType::QDateTime, oddSpec), 1);
    // The colour specs end at 5, extended RGB, so 6 is the first unknown one. The 11 bytes are the
    // full length of a streamed colour; the next row has a known spec, 1, but only 7 bytes.
    QTest::newRow("colour of no spec")
        << qCompress(rawValuesPayload(QMetaType::QColor, char(6) + QByteArray(10, '\0')), 1);
    QTest::newRow("short colour")
        << qCompress(rawValuesPayload(QMetaType::QColor, QByteArray(7, '\1')), 1);

    // Within the bytes, beyond what a blob may hold: one entry too many, one byte too many.
    QByteArray entries(4, '\0');
    qToBigEndian<quint32>(quint32(maxValuesEntries), entries.data());
    // An invalid variant takes 5 bytes, the least an element can. The list alone fills the bound,
    // and the entry "k" that holds it is the one too many.
    entries += QByteArray(5 * maxValuesEntries, '\0');
    QTest::newRow("entries beyond the bound")
        << qCompress(rawValuesPayload(QMetaType::QVariantList, entries), 1);
    // Used only for its size, 23 + 4 = 27 bytes: all that surrounds the content of a byte array.
    // The fill then brings the payload to exactly maxValuesPayload + 1.
    const QByteArray header = rawValuesPayload(QMetaType::QByteArray, QByteArray(4, '\0'));
    QByteArray bytes(4, '\0');
    const int fill = maxValuesPayload + 1 - header.size();
    qToBigEndian<quint32>(quint32(fill), bytes.data());
    QTest::newRow("size beyond the bound")
        << qCompress(rawValuesPayload(QMetaType::QByteArray, bytes + QByteArray(fill, '\0')), 1);
}

void TestStorageCodecs::damagedValues()
{
    QFETCH(QByteArray, blob);
    bool ok = true;
    // A refused blob gives no values at all, not the entries read before the damage.
    QVERIFY(deserializeValues(blob, ok).isEmpty());
    QVERIFY(!ok);
}

// Values that the reader would refuse are refused when they are set (isStorableValue) and never
// written; a value just within the bounds is taken.
void TestStorageCodecs::unstorableValuesAreRefused_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("storable");

    const QDateTime zoned(QDate(2019, 3, 17), QTime(9, 0),
                          QTimeZone(QByteArrayLiteral("Europe/Prague")));
    QTest::newRow("date-time in a time zone") << QVariant(zoned) << false;
    // The check has to descend into containers, or a list would carry the zone into the blob.
    QTest::newRow("... inside a list") << QVariant(QVariantList{1, zoned}) << false;
    QTest::newRow("image") << QVariant(QImage(2, 2, QImage::Format_RGB32)) << false;
    QTest::newRow("locale") << QVariant(QLocale::c()) << false;
    QTest::newRow("regular expression")
        << QVariant(QRegularExpression(QStringLiteral("a+"))) << false;

    // The entry of the value itself ("v") counts with the hash's: a list may hold one less.
    QVariantList most;
    // maxValuesEntries - 1 elements and the entry "v" reach the bound exactly.
    for (int i = 0; i < maxValuesEntries - 1; ++i)
        most.append(QVariant());
    QTest::newRow("most entries") << QVariant(most) << true;
    most.append(QVariant());
    QTest::newRow("one entry too many") << QVariant(most) << false;
    // Magic, format, count, key "v", type, null flag, size.
    const int header = 12 + 4 + 2 + 4 + 1 + 4;
    // The payload is exactly maxValuesPayload bytes here, and one more in the next row.
    QTest::newRow("largest byte array")
        << QVariant(QByteArray(maxValuesPayload - header, 'x')) << true;
    QTest::newRow("one byte too many")
        << QVariant(QByteArray(maxValuesPayload - header + 1, 'x')) << false;
}

void TestStorageCodecs::unstorableValuesAreRefused()
{
    QFETCH(QVariant, value);
    QFETCH(bool, storable);
    // The key is passed along because its bytes count towards the size. This answer and that of
    // serializeValues must agree, or a value could be accepted when set and then be lost on
    // writing.
    QCOMPARE(isStorableValue(QStringLiteral("v"), value), storable);
    const QByteArray blob = serializeValues({{"v", value}});
    QCOMPARE(!blob.isEmpty(), storable);
    if (storable) {
        bool ok = false;
        QCOMPARE(deserializeValues(blob, ok).value(QStringLiteral("v")), value);
        QVERIFY(ok);
    }
}

// The blobs of one session share one budget: each takes its size and entries from it, and the
// blob that would overdraw it fails.
void TestStorageCodecs::budgetOfOneSession()
{
    const QByteArray list = serializeValues({{"l", QVariantList{1, 2, 3}}});
    ValuesBudget budget;
    budget.bytes = 1000;
    // Each list blob costs 4 entries, "l" and its three elements, so two of them leave 9 - 4 - 4 =
    // 1 and the third fails. The bytes don't run out first: a payload is 12 + 6 + 5 + 4 + 3 * 9 =
    // 54 bytes.
    budget.entries = 9;
    bool ok = false;
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(deserializeValues(list, ok, &budget).size(), 1);
        QVERIFY(ok);
    }
    QCOMPARE(budget.entries, qint64(1));
    QVERIFY(deserializeValues(list, ok, &budget).isEmpty());
    QVERIFY(!ok);
    // An empty hash costs its 12 bytes and no entry.
    QCOMPARE(deserializeValues(serializeValues({}), ok, &budget).size(), 0);
    QVERIFY(ok);
    // One byte less than the smallest payload needs, so now the bytes are the limit and not the
    // entries.
    budget.bytes = 11;
    deserializeValues(serializeValues({}), ok, &budget);
    QVERIFY(!ok);
}

// The bounds by which the import refuses blobs unread hold every blob that the program writes,
// also of data that does not compress at all (random samples, random bytes): no blob is longer
// than its column's bound, and the samples told from a blob's length are never more than it
// holds.
void TestStorageCodecs::blobsWithinTheirStoredBounds_data()
{
    QTest::addColumn<QByteArray>("blob");
    QTest::addColumn<qint64>("bound");
    QTest::addColumn<int>("samples");

    // The fixed seed gives the same noise in each run.
    QRandomGenerator random(65535);
    QVector<Trace::Sample> noise;
    // Every sample has an angle and a trigger from 0 to 1023, never -1, so the records take their
    // full 14 bytes: the largest payload a trace can have.
    for (int i = 0; i < Trace::maxSamples; ++i)
        noise.append(Trace::Sample(float(random.generateDouble() * 200 - 100),
                                   float(random.generateDouble() * 200 - 100),
                                   float(random.generateDouble()), short(random.bounded(1024))));
    QTest::newRow("65,535 samples of noise")
        << serializeSamples(noise) << maxSamplesBlobSize << Trace::maxSamples;
    QTest::newRow("one sample") << serializeSamples(noise.mid(0, 1)) << maxSamplesBlobSize << 1;
    QTest::newRow("65,535 samples of noise, legacy form")
        << qCompress(legacyPayload(noise, Trace::maxSamples), 9) << maxSamplesBlobSize
        << Trace::maxSamples;
    // The 64 bytes held back leave room for the 27 bytes around the content, so the payload stays
    // 37 bytes below the bound and is still written.
    QByteArray bytes(maxValuesPayload - 64, Qt::Uninitialized);
    for (char &byte : bytes)
        byte = char(random.bounded(256));
    QByteArray values = serializeValues({{"b", bytes}});
    // An empty blob would meet any bound, so a refusal by serializeValues has to be caught here.
    QVERIFY(!values.isEmpty());
    // -1 marks a blob without samples, for which the test checks the length only.
    QTest::newRow("values of random bytes") << values << maxValuesBlobSize << -1;
}

void TestStorageCodecs::blobsWithinTheirStoredBounds()
{
    QFETCH(QByteArray, blob);
    QFETCH(qint64, bound);
    QFETCH(int, samples);
    QVERIFY2(blob.size() <= bound, qPrintable(QStringLiteral("%1 bytes").arg(blob.size())));
    if (samples >= 0) {
        // The estimate is a lower limit: it may fall short of the real number but never exceed it,
        // or a good blob would be refused. The row with one sample tests it where the fixed part
        // of the blob weighs most.
        QVERIFY(samplesAtLeast(blob.size(), 1) <= samples);
        // The same for 40 blobs taken by their total length. The cast comes before the
        // multiplication so that the product is computed in 64 bits.
        QVERIFY(samplesAtLeast(qint64(blob.size()) * 40, 40) <= qint64(samples) * 40);
        bool ok = false;
        QCOMPARE(deserializeSamples(blob, ok).size(), samples);
        QVERIFY(ok);
    }
}

void TestStorageCodecs::keyIsFixed()
{
    // The unscrambling repeats the key every 10 bytes, so a blob can be read back only with the
    // key it was written with, the same from call to call.
    QCOMPARE(_encKey().size(), 10);
    QCOMPARE(_encKey(), _encKey());
}

// A core application is enough, as the colours and the image here are only data and nothing is
// drawn on a screen.
QTEST_GUILESS_MAIN(TestStorageCodecs)
#include "tst_storagecodecs.moc"
