// Random and mutated blobs fed to the decoders, and damaged database rows fed to loading and
// fetching: every one must fail cleanly or decode, never crash (run under the sanitizers).

#include "storagefixture.h"

#include "scrambledblob.h"
#include "storage/storagecodecs.h"

#include <QDataStream>
#include <QDir>
#include <QRandomGenerator>
#include <QtEndian>

using namespace storagefixture;

namespace {

// Gives size bytes, each from 0 to 255; the size must not be negative. The array starts
// uninitialized because the loop fills every place. The bytes depend only on the state of the
// generator passed in.
QByteArray randomBytes(QRandomGenerator &random, int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char(random.bounded(256));
    return bytes;
}

// Flips, overwrites with edge values, inserts, deletes or cuts a few bytes.
QByteArray mutate(QRandomGenerator &random, QByteArray bytes)
{
    // One to six edits, applied one after the other, so a later edit may change or cut away what
    // an earlier one did.
    const int edits = 1 + random.bounded(6);
    for (int e = 0; e < edits; ++e) {
        // Chosen anew for each edit, since the length changes between them. It is always the place
        // of an existing byte, or 0 when earlier edits have left nothing.
        const int at = bytes.isEmpty() ? 0 : random.bounded(bytes.size());
        switch (random.bounded(6)) {
        case 0:
            if (!bytes.isEmpty())
                bytes[at] = char(bytes.at(at) ^ char(1 << random.bounded(8)));
            break;
        case 1:
            // The four bytes must fit before the end; otherwise this edit does nothing. They are
            // written big-endian, the order of QDataStream's numbers and of qCompress's size
            // prefix, so an edge value can land whole on a count or a length.
            if (bytes.size() >= at + 4) {
                static const quint32 edges[] = {0u,          1u,      0x7FFFFFFFu, 0x80000000u,
                                                0xFFFFFFFFu, 0xFFFFu, 65536u,      1024u};
                qToBigEndian<quint32>(edges[random.bounded(8)], bytes.data() + at);
            }
            break;
        case 2:
            bytes.insert(at, randomBytes(random, 1 + random.bounded(8)));
            break;
        case 3:
            // The length may reach past the end: QByteArray removes only what is there, and
            // nothing from an empty array.
            bytes.remove(at, 1 + random.bounded(8));
            break;
        case 4:
            // Keeps the first "at" bytes, so a place of 0 leaves an empty blob for the decoders.
            bytes.truncate(at);
            break;
        default:
            if (!bytes.isEmpty())
                bytes[at] = char(random.bounded(256));
            break;
        }
    }
    return bytes;
}

// A current-form sample blob around any payload, so that mutations reach the payload parser.
QByteArray wrapSamplePayload(const QByteArray &payload)
{
    return scrambledSampleBlob('\0', qCompress(payload, 1));
}

// Samples whose values follow from their index, with the last field cycling through 0, 1 and 2:
// sample 4 is (4, -2, 0.04, 1). A count of 0 gives an empty list.
QVector<Trace::Sample> someSamples(int count)
{
    QVector<Trace::Sample> samples;
    for (int i = 0; i < count; ++i)
        samples.append(Trace::Sample(float(i), float(-i) * 0.5f, float(i) * 0.01f, short(i % 3)));
    return samples;
}

QByteArray valuesPayload(const QHash<QString, QVariant> &values)
{
    QByteArray payload;
    QDataStream stream(&payload, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_5_6);
    // Single precision applies to doubles too, so a 1.5 inside a variant takes four bytes. Version
    // and precision must be set before the first value is written, as they decide its layout.
    stream.setFloatingPointPrecision(QDataStream::SinglePrecision);
    stream << qint32(0x0A0B0C0D) << qint32(15) << values;
    return payload;
}

// Gives the same blob to both decoders, whichever of them it was made for, so each also meets the
// other's format. A failed QVERIFY returns from this helper only: the test is marked as failed,
// but the caller's loop goes on with the next blob.
void decodeAll(const QByteArray &blob)
{
    bool ok = false;
    const QVector<Trace::Sample> samples = deserializeSamples(blob, ok);
    // A refused blob must yield nothing, so that no caller can take a half-decoded list for a
    // result.
    QVERIFY(ok || samples.isEmpty());
    // The bound holds whatever count the blob declares.
    QVERIFY(samples.size() <= Trace::maxSamples);
    const QHash<QString, QVariant> values = deserializeValues(blob, ok);
    QVERIFY(ok || values.isEmpty());
}

} // namespace

class TestStorageFuzz : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void randomBlobs();
    void mutatedBlobs();
    void mutatedPayloads();
    void damagedRows();

private:
    QTemporaryDir m_dir;
};

void TestStorageFuzz::initTestCase()
{
    QVERIFY(m_dir.isValid());
    makeTargetManager(this);
}

void TestStorageFuzz::randomBlobs()
{
    // The fixed seed gives the same blobs in each run, so a failure can be repeated.
    QRandomGenerator random(20190301);
    for (int i = 0; i < 3000; ++i) {
        // Lengths from 0 to 599, the empty blob included.
        QByteArray blob = randomBytes(random, random.bounded(600));
        // Half of them look like a compressed blob or a current-form blob at first glance.
        if (i % 2 && blob.size() > 6) {
            // A size prefix of 0 to 1,999, as qCompress writes it, followed by the two bytes that
            // open a zlib stream. The random rest then reaches the decompression instead of being
            // turned away at the start.
            qToBigEndian<quint32>(quint32(random.bounded(2000)), blob.data());
            blob[4] = '\x78';
            blob[5] = '\x01';
        }
        // This comes last and may overwrite the first byte of the size prefix set above. For i = 3
        // the prefix then claims at least 0x01000000 = 16,777,216 bytes for a blob of under 600.
        if (i % 3 == 0 && !blob.isEmpty())
            blob[0] = '\x01';
        decodeAll(blob);
    }
}

void TestStorageFuzz::mutatedBlobs()
{
    QRandomGenerator random(77);
    QByteArray legacyPayload;
    {
        QDataStream stream(&legacyPayload, QIODevice::WriteOnly);
        stream.setVersion(QDataStream::Qt_5_6);
        stream.setFloatingPointPrecision(QDataStream::SinglePrecision);
        // Three numbers of four bytes, the last being the sample count, then 14 bytes a sample: 12
        // + 40 * 14 = 572 bytes. The count must match the loop below, so that the unmutated seed
        // is consistent.
        stream << qint32(0x0A0B0C0D) << qint32(15) << qint32(40);
        for (const Trace::Sample &s : someSamples(40))
            stream << s.x() << s.y() << s.angle() << qint16(s.trigger());
    }
    // Four encoded forms: a long list of samples, an empty one, a compressed payload without
    // wrapper, and nested values. They are mutated after encoding, so the damage also hits the
    // outer layers. Taken in turn, each gets 1,000 of the 4,000 rounds.
    const QList<QByteArray> seeds{
        serializeSamples(someSamples(300)), serializeSamples({}), qCompress(legacyPayload, 1),
        serializeValues({{"_pulse_samples", QVariantList{qint64(1), qint64(900)}},
                         {"note", QStringLiteral("text")},
                         {"map", QVariantMap{{"a", QVariantList{1, 2.5, QStringLiteral("x")}}}}})};
    for (int i = 0; i < 4000; ++i)
        decodeAll(mutate(random, seeds.at(i % seeds.size())));
}

// Mutations inside valid compression and checksums reach the payload parsers themselves.
void TestStorageFuzz::mutatedPayloads()
{
    QRandomGenerator random(4242);
    QByteArray samplesPayload;
    {
        QDataStream stream(&samplesPayload, QIODevice::WriteOnly);
        stream.setVersion(QDataStream::Qt_5_6);
        stream.setFloatingPointPrecision(QDataStream::SinglePrecision);
        // The 50 is the number of samples written below and must change with it. This header takes
        // 15 bytes, where the one in mutatedBlobs takes 12.
        stream << qint32(0x0A0B0C0D) << qint32(0x10000010) << qint32(1) << quint16(50) << quint8(3);
        for (const Trace::Sample &s : someSamples(50))
            stream << s.x() << s.y() << s.angle() << qint16(s.trigger());
    }
    const QByteArray values = valuesPayload(
        {{"list", QVariantList{qint64(5), QStringLiteral("s"), QVariantList{true, 1.5}}},
         {"hash", QVariantHash{{"k", QByteArray("bytes")}}},
         {"strings", QStringList{"a", "bc"}},
         {"point", QPointF(1, 2)}});
    // Each round mutates fresh copies of the two payloads, so damage does not add up. The sample
    // payload goes in wrapped and also merely compressed, the form for which mutatedBlobs writes a
    // different header.
    for (int i = 0; i < 3000; ++i) {
        decodeAll(wrapSamplePayload(mutate(random, samplesPayload)));
        decodeAll(qCompress(mutate(random, samplesPayload), 1));
        decodeAll(qCompress(mutate(random, values), 1));
    }
}

// Random values in every column of the rows of a stored session: loading and fetching fail the
// session or load it, and never crash.
void TestStorageFuzz::damagedRows()
{
    const QString pristine = m_dir.filePath(QStringLiteral("pristine.dat"));
    {
        // The block ends the storage before the file is read, so the bytes kept below are those of
        // a closed store.
        Storage storage;
        QVERIFY(storage.createConnection(pristine, QStringLiteral("pristine")));
        Session *session = newSession(storage);
        session->setValue(QStringLiteral("_pulse_samples"), QVariantList{qint64(0), qint64(800)});
        // Of 120 samples the last has the offset 119, so this shot lies on the edge. The values
        // 119 and 120 among the edges below are the last offset that fits this trace and the first
        // beyond it.
        addTrace(session, session->timer(), 120, {10, 60, 119});
        addTrace(session, session->timer() + 5000, 80, {5, 40}, 1);
        QVERIFY(session->write());
    }
    const QByteArray pristineBytes = fileBytes(pristine);

    // A place to damage. SQL cannot bind the names of tables and columns as parameters, so they
    // are put into the statement's text, which is fine for these constants.
    struct Column
    {
        const char *table;
        const char *name;
    };
    const Column columns[] = {{"sessions", "uuid"},        {"sessions", "person_id"},
                              {"sessions", "target_uuid"}, {"sessions", "distanceUnits"},
                              {"sessions", "distance"},    {"sessions", "caliberUnits"},
                              {"sessions", "timer"},       {"sessions", "shot_count"},
                              {"sessions", "sample_rate"}, {"sessions", "position"},
                              {"sessions", "properties"},  {"sessions", "session_id"},
                              {"traces", "trace_id"},      {"traces", "session_id"},
                              {"traces", "timer"},         {"traces", "timer_enter"},
                              {"traces", "data"},          {"traces", "properties"},
                              {"shots", "shot_id"},        {"shots", "trace_id"},
                              {"shots", "trace_offset"},   {"shots", "phase"},
                              {"shots", "serie_index"},    {"shots", "missed"},
                              {"shots", "properties"},     {"persons", "person_id"},
                              {"persons", "name"}};
    // Besides small numbers and the trace's bounds, these lie on both sides of the 16-bit and
    // 32-bit limits and at the ends of 64 bits. The smallest is written as a subtraction because
    // its digits alone do not fit a signed literal.
    const qint64 edges[] = {0,
                            -1,
                            1,
                            50,
                            119,
                            120,
                            65535,
                            65536,
                            4294967295LL,
                            4294967296LL,
                            Q_INT64_C(9223372036854775807),
                            Q_INT64_C(-9223372036854775807) - 1};

    QRandomGenerator random(1999);
    // Each store in a folder of its own, as the only store there: the copy of a damaged store
    // that closing makes beside it is compared with the earlier copies there.
    QDir folder(m_dir.filePath(QStringLiteral("damaged")));
    const QString file = folder.filePath(QStringLiteral("damaged.dat"));
    for (int i = 0; i < 300; ++i) {
        {
            // Each round starts from the pristine bytes in an emptied folder, so it holds one to
            // three edits and nothing of earlier rounds. The block closes the file, which flushes
            // it, before it is opened as a database.
            QVERIFY(folder.removeRecursively() && folder.mkpath(QStringLiteral(".")));
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(pristineBytes);
        }
        {
            Sql sql(file);
            // With the checks on, the database would refuse many of the values that the loading
            // code is meant to face.
            QVERIFY(sql.exec(QStringLiteral("PRAGMA ignore_check_constraints = ON;")));
            // The damage needs no wait for the disk at each edit: the file is closed before use.
            QVERIFY(sql.exec(QStringLiteral("PRAGMA synchronous = OFF;")));
            const int edits = 1 + random.bounded(3);
            for (int e = 0; e < edits; ++e) {
                const Column &column =
                    columns[random.bounded(int(sizeof columns / sizeof *columns))];
                QVariant value;
                switch (random.bounded(6)) {
                case 0:
                    value = edges[random.bounded(int(sizeof edges / sizeof *edges))];
                    break;
                case 1:
                    // From -2 up to but not including 2: fractions and negative numbers for
                    // columns that may expect neither.
                    value = random.generateDouble() * 4.0 - 2.0;
                    break;
                case 2:
                    value = randomBytes(random, random.bounded(64));
                    break;
                case 3: {
                    // Takes the value of some row as bytes, a number as its digits, and damages
                    // that. The result is close to a real value but is stored as a blob, and may
                    // go into another row than the one it came from.
                    const QVariant old = sql.value(QStringLiteral("SELECT %1 FROM %2 LIMIT 1;")
                                                       .arg(column.name, column.table));
                    value = mutate(random, old.toByteArray());
                    break;
                }
                case 4:
                    value = QStringLiteral("text");
                    break;
                default:
                    // A null variant is bound as NULL.
                    value = QVariant(QVariant::String);
                    break;
                }
                // SQLite's random() does not follow the seed above, so the row hit can differ
                // between runs. The result is not checked: an update that the database refuses
                // leaves the old value, and the round goes on with fewer edits.
                sql.exec(QStringLiteral("UPDATE %1 SET %2=? WHERE rowid IN (SELECT rowid FROM %1 "
                                        "ORDER BY random() LIMIT 1);")
                             .arg(column.table, column.name),
                         {value});
            }
        }
        Storage storage;
        // Not verified, because a damaged store may be refused as a whole. The loop below then
        // covers whatever sessions the storage lists.
        storage.createConnection(file, QStringLiteral("damaged"));
        for (Session *session : storage.sessionList()->items()) {
            // Fetching is all or nothing: after success the session needs no further fetch, after
            // failure it holds no trace and still asks for one. A session with part of its traces
            // breaks the test.
            if (storage.sessionFetchMore(session))
                QVERIFY(!session->requiresFetchMore());
            else
                QVERIFY(session->segmentList()->isEmpty() && session->requiresFetchMore());
        }
        storage.closeConnection();
        // The loop never returns to the event loop, so objects given to deleteLater would pile up
        // over the 300 rounds without this.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

QTEST_GUILESS_MAIN(TestStorageFuzz)
#include "tst_storagefuzz.moc"
