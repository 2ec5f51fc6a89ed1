// Thousands of seeded random and mutated deliveries fed to the stream decoder: every one is
// decoded or dropped, none is read past (run under the sanitizers), and a clean packet decodes
// afterwards.

#include "streamprobe.h"

#include "device/simulatedsensor.h"
#include "device/wirebytes.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

namespace {

// Every value is drawn from the generator passed in, so one seed always gives the same bytes. A
// size of 0 gives an empty vector.
ByteVector randomBytes(QRandomGenerator &random, int size)
{
    ByteVector bytes(size);
    for (int i = 0; i < size; ++i)
        bytes[i] = quint8(random.bounded(256));
    return bytes;
}

// Flips bits, writes edge values over 16- and 32-bit fields, inserts, deletes or cuts.
ByteVector mutate(QRandomGenerator &random, ByteVector bytes)
{
    // One to four edits are applied in turn, each to the result of the one before, so an early cut
    // or deletion can leave later edits an empty vector.
    const int edits = 1 + random.bounded(4);
    for (int e = 0; e < edits; ++e) {
        // bounded() needs a positive limit, so an empty vector takes position 0 and each case
        // below has to cope with that.
        const int at = bytes.isEmpty() ? 0 : random.bounded(bytes.size());
        switch (random.bounded(6)) {
        case 0:
            if (!bytes.isEmpty())
                bytes[at] ^= quint8(1 << random.bounded(8));
            break;
        case 1:
            // The whole field must fit: with 10 bytes and at = 7, 11 bytes would be needed, so
            // this edit changes nothing.
            if (bytes.size() >= at + 4) {
                static const quint32 edges[] = {0u, 1u, 54u, 55u, 56u, 0xFFFFu, 0x7FFFFFFFu,
                                                0x80000000u, 0xFFFFFFFFu};
                WireBytes::putU32(bytes.data() + at, edges[random.bounded(9)]);
            }
            break;
        case 2:
            if (bytes.size() >= at + 2)
                WireBytes::putU16(bytes.data() + at, quint16(random.bounded(65536)));
            break;
        case 3: {
            const ByteVector inserted = randomBytes(random, 1 + random.bounded(8));
            for (int i = 0; i < inserted.size(); ++i)
                bytes.insert(at + i, inserted.at(i));
            break;
        }
        case 4:
            // The count is capped at what is left: with 10 bytes and at = 7, at most 3 go. An
            // empty vector gives a count of 0.
            bytes.remove(at, qMin(bytes.size() - at, 1 + random.bounded(8)));
            break;
        default:
            // Keeps only the first at bytes, so position 0 empties the delivery.
            bytes.resize(at);
            break;
        }
    }
    return bytes;
}

// Puts the five-byte header, a tag and the frame's size, before a frame; a 64-byte frame becomes a
// 69-byte block. The size is right here, so only mutate() can make it disagree with the frame.
ByteVector block(const ByteVector &frame)
{
    ByteVector b(5);
    b[0] = 0x88;
    WireBytes::putU32(b.data() + 1, quint32(frame.size()));
    return b + frame;
}

} // namespace

class tst_StreamFuzz : public QObject
{
    Q_OBJECT

private:
    // The frames of a few packets of the simulated sensor, with and without preview pictures.
    static QVector<ByteVector> sampleFrames()
    {
        SimulatedSensor sensor;
        sensor.hardware().streaming = true;
        QVector<ByteVector> frames;
        // mid(5) takes off the header that block() later puts back. The list is filled while
        // sendPackets() runs, as it is returned straight afterwards.
        connect(&sensor, &UsbDeviceBase::data, &sensor,
                [&](qlonglong, const ByteVector &bytes) { frames.append(bytes.mid(5)); });
        sensor.open();
        sensor.startPolling();
        sensor.sendPackets(2);
        sensor.hardware().preview = 1;
        sensor.setPreviewSize(QSize(30, 20));
        sensor.setFrameSize(64);
        sensor.sendPackets(2);
        return frames;
    }

    // Shows that earlier bad input has not left the decoder stuck: one untouched packet must give
    // exactly one sample. The spy starts empty, so samples decoded during the fuzzing do not
    // count.
    static void checkStillDecodes(StreamProbe &probe)
    {
        SimulatedSensor sensor;
        sensor.hardware().streaming = true;
        QSignalSpy samples(&probe, &VelkoKRBase::sample);
        probe.set_device(&sensor);
        sensor.open();
        sensor.startPolling();
        sensor.sendPacket();
        QCOMPARE(samples.size(), 1);
        // The sensor is local and the probe outlives it, so the probe must let go of it before
        // this returns.
        probe.set_device(nullptr);
    }

private Q_SLOTS:
    void randomDeliveries_data()
    {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed : {1u, 2u, 3u, 0xC0FFEEu})
            QTest::addRow("seed %u", seed) << seed;
    }
    void randomDeliveries()
    {
        QFETCH(quint32, seed);
        QRandomGenerator random(seed);
        StreamProbe probe;
        probe.previewWanted = true;
        for (int i = 0; i < 2000; ++i) {
            // With zero blocks the delivery can stay empty, and it is still handed to the probe
            // and counted.
            ByteVector delivery;
            // Mostly well-tagged blocks of random frames, so that the frame handler is reached.
            const int blocks = random.bounded(4);
            for (int b = 0; b < blocks; ++b) {
                ByteVector frame = randomBytes(random, random.bounded(80));
                if (!frame.isEmpty() && random.bounded(2))
                    frame[0] = quint8(random.bounded(4));
                if (frame.size() > 1 && random.bounded(2))
                    frame[1] = quint8(QVector<int>{2, 3, 5, 0x81}.at(random.bounded(4)));
                delivery += block(frame);
            }
            if (random.bounded(3) == 0)
                delivery = mutate(random, delivery);
            probe.deliver(i, delivery);
        }
        QCOMPARE(probe.streamCounters().deliveries, 2000u);
        checkStillDecodes(probe);
    }

    void mutatedPackets_data()
    {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed : {11u, 12u, 13u, 0xBADF00Du})
            QTest::addRow("seed %u", seed) << seed;
    }
    void mutatedPackets()
    {
        QFETCH(quint32, seed);
        QRandomGenerator random(seed);
        const QVector<ByteVector> frames = sampleFrames();
        // Four packets were sent, so more than ten frames means that some were split over several.
        // It also keeps the limit of bounded() below positive.
        QVERIFY(frames.size() > 10);
        StreamProbe probe;
        probe.previewWanted = true;
        for (int i = 0; i < 3000; ++i) {
            ByteVector delivery;
            const int count = 1 + random.bounded(3);
            // Frames are picked independently, so pieces of a packet may come repeated, out of
            // order or without the rest.
            for (int f = 0; f < count; ++f)
                delivery += block(frames.at(random.bounded(frames.size())));
            // About one delivery in four stays unmutated, which lets the check for decoded samples
            // below succeed.
            probe.deliver(i, random.bounded(4) ? mutate(random, delivery) : delivery);
        }
        QVERIFY(probe.streamCounters().samples > 0);
        checkStillDecodes(probe);
    }

    // The simulated pipe dropping, reordering and corrupting fragments of picture packets.
    void faultyPipe()
    {
        SimulatedSensor sensor;
        StreamProbe probe;
        probe.previewWanted = true;
        probe.set_device(&sensor);
        sensor.hardware().streaming = true;
        sensor.hardware().preview = 1;
        sensor.setPreviewSize(QSize(48, 32));
        sensor.setFrameSize(96);
        sensor.setStreamFaults({0.02, 0.02, 0.05}, 77);
        sensor.open();
        sensor.startPolling();
        QSignalSpy samples(&probe, &VelkoKRBase::sample);
        QCOMPARE(sensor.sendPackets(2000), 2000);
        const VelkoKRBase::StreamCounters &c = probe.streamCounters();
        QVERIFY(c.lostPackets > 0);
        // The faults must cost some samples but not all of them.
        QVERIFY(c.samples > 0 && c.samples < 2000);
        QCOMPARE(quint64(samples.size()), c.samples);
        // Each packet counted is either decoded or dropped: 1900 packets with 100 dropped must
        // give 1800 samples. Lost packets have their own counter and do not enter this sum.
        QCOMPARE(c.samples, c.packets - c.droppedPackets);
    }
};

QTEST_GUILESS_MAIN(tst_StreamFuzz)
#include "tst_streamfuzz.moc"
