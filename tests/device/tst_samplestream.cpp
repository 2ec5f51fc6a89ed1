// The sensor's sample stream: blocks in deliveries, frames in blocks, fragments of packets, the
// decoding of a packet, the drop window and the preview image. Frames are built here byte by
// byte at the layout's offsets, or by the simulated sensor from a scripted aim.

#include "manualclock.h"
#include "streamprobe.h"

#include "device/simulatedsensor.h"
#include "device/wirebytes.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <limits>

using FrameList = QVector<ByteVector>;
// Makes the list storable in a QVariant, which QTest::addColumn and QFETCH need to carry whole
// frame sequences as table data in fragments().
Q_DECLARE_METATYPE(FrameList)

namespace {

// Cast to float where a header field takes it; the cast keeps it a NaN.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// The fields of a packet's first frame that the tests set.
struct Header
{
    // Types 2, 3 and 5 decode to samples; other types are sent as bare frames without a Header.
    quint8 type = 2;
    // Bytes of the whole packet: the 55 of the first frame plus the payload. The number byte that
    // opens each continuation is not counted. At 55 the first frame is the complete packet.
    int total = 55;
    quint8 width = 0;
    quint8 height = 0;
    // Bit 0x01 means that the target image was found. Without it no sample is valid, so the
    // default sets it.
    quint8 flags = 0x01;
    // Both default coordinates are exact in binary, so tests can compare the decoded doubles
    // without a tolerance.
    float x = 100.5f;
    float y = 200.25f;
    quint16 shutter = 30;
    quint16 aux = 0xBEEF;
    quint32 counter = 7;
    quint16 microphone = 12;
    quint32 temperature = 231; // tenths of a degree
    quint32 shotLevel = 800;
    // Roll is a vector around the raw midpoint 2048. The defaults give (0, -1000), which decodes
    // to the angle 0.
    quint16 rollX = 2048;
    quint16 rollY = 2048 - 1000;
    // The midpoint 2048 is level; the distance from it, divided by 1000, is the sine of the tilt.
    quint16 tilt = 2048;
    quint32 holdLevel = 900;
    quint8 gain = 64;
    quint8 marker = 0; // 4: no temperature
};

// Writes the fields at fixed offsets into 55 zeroed bytes, so the bytes that no field covers stay
// 0. Byte 0 is the fragment number, which is 0 in a packet's first frame. The total is cut to 16
// bits here.
ByteVector headerFrame(const Header &h)
{
    ByteVector f(55, 0);
    unsigned char *b = f.data();
    b[0] = 0;
    b[1] = h.type;
    WireBytes::putU16(b + 2, quint16(h.total));
    b[10] = h.width;
    b[11] = h.height;
    b[13] = h.flags;
    WireBytes::putF32(b + 16, h.x);
    WireBytes::putF32(b + 20, h.y);
    WireBytes::putU16(b + 24, h.shutter);
    WireBytes::putU16(b + 26, h.aux);
    WireBytes::putU32(b + 28, h.counter);
    WireBytes::putU16(b + 32, h.microphone);
    WireBytes::putU32(b + 34, h.temperature);
    WireBytes::putU32(b + 38, h.shotLevel);
    WireBytes::putU16(b + 42, h.rollX);
    WireBytes::putU16(b + 44, h.rollY);
    WireBytes::putU16(b + 46, h.tilt);
    WireBytes::putU32(b + 48, h.holdLevel);
    b[52] = h.gain;
    b[53] = h.marker;
    return f;
}

// One number byte followed by payloadBytes equal bytes: continuation(2, 11) is a frame of 12 bytes
// that carries 11.
ByteVector continuation(quint8 number, int payloadBytes, quint8 fill = 0x40)
{
    ByteVector f(1 + payloadBytes, fill);
    f[0] = number;
    return f;
}

// Puts the five byte head, a tag and a 32 bit length, before a frame. The length counts the frame
// alone, so a header frame of 55 bytes becomes a block of 60.
ByteVector block(const ByteVector &frame)
{
    ByteVector b(5);
    b[0] = 0x88;
    WireBytes::putU32(b.data() + 1, quint32(frame.size()));
    return b + frame;
}

// A head without its frame, so that tag and length can contradict the bytes a test puts behind it.
ByteVector rawBlockHead(quint8 tag, quint32 length)
{
    ByteVector b(5);
    b[0] = tag;
    WireBytes::putU32(b.data() + 1, length);
    return b;
}

// A packet of `payload` bytes carried in frames of at most `perFrame` payload bytes.
FrameList packet(const Header &header, int payload, int perFrame)
{
    // The copy lets the total be set to match the payload, whatever the caller's header held. For
    // 20 bytes at 10 a frame it is 75, carried in frames of 55, 11 and 11 bytes.
    Header h = header;
    h.total = 55 + payload;
    FrameList frames{headerFrame(h)};
    quint8 number = 1;
    // perFrame must be above 0 or the loop does not end. The last frame takes what is left, and a
    // payload of 0 leaves the header frame alone.
    for (int at = 0; at < payload; at += perFrame)
        frames.append(continuation(number++, qMin(perFrame, payload - at)));
    return frames;
}

} // namespace

// Each test feeds bytes to its own StreamProbe, directly or through a SimulatedSensor, so counters
// and packet state do not carry over between tests or rows. A spy has to exist before the delivery
// it watches. Signals are expected by the time deliver() or sendPacket() returns; no test runs an
// event loop. Slots ending in _data fill the table for the slot of the same name.
class tst_SampleStream : public QObject
{
    Q_OBJECT

private:
    // Delivers each frame in its own delivery at times t0, t0+1, ...
    static void deliverFrames(StreamProbe &probe, const FrameList &frames, qint64 t0)
    {
        // The times differ by 1 from frame to frame, so a sample's time shows which fragment it
        // was taken from.
        for (int i = 0; i < frames.size(); ++i)
            probe.deliver(t0 + i, block(frames.at(i)));
    }

    // Takes the first recorded sample and does not check that it is the only one. The spy must not
    // be empty, since first() needs an element.
    static VelkoKRBase::Sample only(const QSignalSpy &samples)
    {
        return samples.first().first().value<VelkoKRBase::Sample>();
    }

private Q_SLOTS:
    void twoBlocksInOneDelivery()
    {
        StreamProbe probe;
        QSignalSpy samples(&probe, &VelkoKRBase::sample);
        Header a;
        a.counter = 1;
        Header b;
        b.counter = 2;
        ByteVector delivery = block(headerFrame(a)) + block(headerFrame(b));
        // The head claims 100 bytes and 40 follow. The two good blocks before it must still give
        // their samples, and the rest counts as one malformed block.
        delivery += rawBlockHead(0x88, 100) + headerFrame(b).mid(0, 40); // reaches past the end
        probe.deliver(5000, delivery);
        QCOMPARE(samples.size(), 2);
        QCOMPARE(samples.at(0).first().value<VelkoKRBase::Sample>().counter, 1u);
        QCOMPARE(samples.at(1).first().value<VelkoKRBase::Sample>().counter, 2u);
        QCOMPARE(samples.at(0).first().value<VelkoKRBase::Sample>().time, 5000);
        // The time belongs to the delivery, so both packets in it share 5000.
        QCOMPARE(samples.at(1).first().value<VelkoKRBase::Sample>().time, 5000);
        QCOMPARE(probe.streamCounters().malformedBlocks, 1u);
    }

    // After a good block, the rest of the delivery is no block: it is dropped, never read past.
    void malformedRest_data()
    {
        QTest::addColumn<ByteVector>("rest");
        QTest::addColumn<bool>("counted");
        // Most rows put this good frame behind the bad head. A decoder that skipped the head and
        // went on would emit a second sample, which the count of 1 in malformedRest() would show.
        const ByteVector frame = headerFrame(Header());
        QTest::newRow("nothing") << ByteVector() << false;
        QTest::newRow("other tag") << rawBlockHead(0x89, 55) + frame << true;
        QTest::newRow("zero length") << rawBlockHead(0x88, 0) + frame << true;
        // The smallest overrun: 56 bytes are claimed and 55 are there.
        QTest::newRow("one byte past the end") << rawBlockHead(0x88, 56) + frame << true;
        // Adding the five head bytes to this length in 32 bits wraps round to 4, which would seem
        // to fit the delivery. The bounds check has to hold for such a length too.
        QTest::newRow("length 2^32-1") << rawBlockHead(0x88, 0xFFFFFFFFu) + frame << true;
        // As a signed 32 bit number this length is negative and would pass a plain "not longer
        // than the rest" comparison.
        QTest::newRow("length 2^31") << rawBlockHead(0x88, 0x80000000u) + frame << true;
        // Three bytes are fewer than a head, so the length field itself must not be read.
        QTest::newRow("head cut short") << ByteVector{0x88, 55, 0} << true;
    }
    void malformedRest()
    {
        QFETCH(ByteVector, rest);
        QFETCH(bool, counted);
        StreamProbe probe;
        QSignalSpy samples(&probe, &VelkoKRBase::sample);
        probe.deliver(1, block(headerFrame(Header())) + rest);
        QCOMPARE(samples.size(), 1);
        QCOMPARE(probe.streamCounters().malformedBlocks, counted ? 1u : 0u);
    }

    // Fragment sequences: how many samples come out, and the packets lost or frames refused.
    void fragments_data()
    {
        QTest::addColumn<FrameList>("frames");
        QTest::addColumn<int>("samples");
        QTest::addColumn<int>("lost");
        QTest::addColumn<int>("malformed");

        const Header h;
        // The total is 75 bytes: 55 in frame 0 and 10 each in frames 1 and 2. The rows below
        // rearrange these frames.
        const FrameList three = packet(h, 20, 10); // frames 0, 1, 2
        QTest::newRow("single frame") << FrameList{headerFrame(h)} << 1 << 0 << 0;
        QTest::newRow("0 1 2") << three << 1 << 0 << 0;
        // The gap loses the first packet. The header frame that follows is complete on its own and
        // gives the one sample.
        QTest::newRow("0 2, then 0")
            << FrameList{three.at(0), three.at(2), headerFrame(h)} << 1 << 1 << 0;
        // A repeated number breaks the sequence just as a gap does. Fragment 2 then finds no open
        // packet and is passed over, so one packet is lost, not two.
        QTest::newRow("0 1 1 2") << FrameList{three.at(0), three.at(1), three.at(1), three.at(2)}
                                 << 0 << 1 << 0;
        // A frame numbered 0 with type 0x81 ends the open packet. Fragments 1 and 2 after it have
        // no opener and add nothing to the counters.
        QTest::newRow("reset tag inside")
            << FrameList{three.at(0), ByteVector{0, 0x81}, three.at(1), three.at(2)} << 0 << 1
            << 0;
        // This frame is numbered 0 as well, but its type neither opens nor ends a packet, so
        // fragment 2 still completes the one in progress.
        QTest::newRow("other type inside is ignored")
            << FrameList{three.at(0), three.at(1), ByteVector{0, 0x07, 1, 2}, three.at(2)} << 1
            << 0 << 0;
        // An opener always replaces the packet in progress: that one counts as lost, and the new
        // one gives the sample.
        QTest::newRow("new packet inside")
            << FrameList{three.at(0), three.at(1), headerFrame(h)} << 1 << 1 << 0;
        // 55 + 10 + 11 is 76 bytes, one more than the total of 75, so the packet is lost instead
        // of being cut to size.
        QTest::newRow("overlong last fragment")
            << FrameList{three.at(0), three.at(1), continuation(2, 11)} << 0 << 1 << 0;
        QTest::newRow("continuation without opener") << FrameList{three.at(1), three.at(2)} << 0
                                                     << 0 << 0;
        // An opener must have exactly 55 bytes. This row and the next miss that by one on either
        // side, and are counted as malformed frames, not as lost packets, because no packet was
        // opened.
        QTest::newRow("opener of 54 bytes") << FrameList{headerFrame(h).mid(0, 54)} << 0 << 0
                                            << 1;
        QTest::newRow("opener of 56 bytes") << FrameList{headerFrame(h) + ByteVector{0}} << 0
                                            << 0 << 1;
        // Only the number is there; the type byte that decides what the frame is would lie past
        // its end.
        QTest::newRow("first fragment of one byte") << FrameList{ByteVector{0}} << 0 << 0 << 1;
        Header tooShort;
        tooShort.total = 54;
        // The refused opener leaves no packet open, so the continuation after it is not counted as
        // a loss.
        QTest::newRow("total shorter than the header")
            << FrameList{headerFrame(tooShort), continuation(1, 1)} << 0 << 0 << 1;
        Header type3;
        type3.type = 3;
        Header type5;
        type5.type = 5;
        QTest::newRow("types 3 and 5") << FrameList{headerFrame(type3), headerFrame(type5)} << 2
                                       << 0 << 0;
    }
    void fragments()
    {
        QFETCH(FrameList, frames);
        QFETCH(int, samples);
        QFETCH(int, lost);
        QFETCH(int, malformed);
        StreamProbe probe;
        QSignalSpy spy(&probe, &VelkoKRBase::sample);
        deliverFrames(probe, frames, 1000);
        QCOMPARE(spy.size(), samples);
        QCOMPARE(int(probe.streamCounters().lostPackets), lost);
        QCOMPARE(int(probe.streamCounters().malformedFrames), malformed);
    }

    void packetTakesTheTimeOfItsFirstFragment()
    {
        StreamProbe probe;
        QSignalSpy samples(&probe, &VelkoKRBase::sample);
        // The four fragments arrive at 7000 to 7003. The sample can only come out with the last
        // one but must carry 7000.
        deliverFrames(probe, packet(Header(), 30, 10), 7000);
        QCOMPARE(samples.size(), 1);
        QCOMPARE(only(samples).time, 7000);
    }

    // Fragment numbers count on in 8 bits: 255 continuations decode, a 256th would be numbered
    // 0 and is taken for a first fragment, which loses the packet; the next packet decodes.
    void fragmentNumbersWrap_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<bool>("decoded");
        QTest::newRow("255 fragments") << QSize(35, 51) << true; // 1,785 bytes, 7 a frame
        // 36 × 51 is 1,836 bytes, which at 7 a frame takes 263 fragments, so the numbering passes
        // 255 and comes back to 0 inside the packet.
        QTest::newRow("263 fragments") << QSize(36, 51) << false;
    }
    void fragmentNumbersWrap()
    {
        QFETCH(QSize, picture);
        QFETCH(bool, decoded);
        SimulatedSensor sensor;
        StreamProbe probe;
        probe.previewWanted = true;
        probe.set_device(&sensor);
        sensor.hardware().streaming = true;
        sensor.hardware().preview = 1;
        QVERIFY(sensor.open());
        sensor.startPolling();
        // Each frame of 8 bytes holds the number and 7 bytes of picture, which keeps the pictures
        // small while reaching 255 fragments.
        sensor.setFrameSize(8);
        sensor.setPreviewSize(picture);
        QSignalSpy samples(&probe, &VelkoKRBase::sample);
        QVERIFY(sensor.sendPacket());
        QCOMPARE(samples.size(), decoded ? 1 : 0);
        QCOMPARE(probe.preview().size(), decoded ? picture : QSize(0, 0));

        // 100 bytes need only 15 fragments. This packet must decode in both rows, which shows that
        // the wrapped one left no broken state behind.
        sensor.setPreviewSize(QSize(10, 10));
        QVERIFY(sensor.sendPacket());
        QCOMPARE(samples.size(), decoded ? 2 : 1);
        QCOMPARE(probe.preview().size(), QSize(10, 10));
    }

    void rollAngle_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<double>("angle");
        // The expected angles fit a quarter turn plus atan2(y, x). For the zero vector atan2 gives
        // 0, which leaves π/2.
        QTest::newRow("zero vector") << 0 << 0 << M_PI / 2;
        QTest::newRow("up") << 0 << 500 << M_PI;
        QTest::newRow("right") << 700 << 0 << M_PI / 2;
        // A quarter turn plus atan2's π would be 3π/2; the result is brought back by a full turn
        // to -π/2.
        QTest::newRow("left") << -700 << 0 << -M_PI / 2;
        QTest::newRow("down") << 0 << -1000 << 0.0;
        QTest::newRow("down left") << -1000 << -1000 << -M_PI / 4;
        // Raw 65535 has to be read as unsigned. As a signed 16 bit value it would be -1, to the
        // left of the midpoint, and the angle would change sign.
        QTest::newRow("largest raw") << 65535 - 2048 << 0 << M_PI / 2;
    }
    void rollAngle()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(double, angle);
        Header h;
        h.rollX = quint16(2048 + x);
        h.rollY = quint16(2048 + y);
        StreamProbe probe;
        QSignalSpy samples(&probe, &VelkoKRBase::sample);
        probe.deliver(1, block(headerFrame(h)));
        QVERIFY(std::fabs(only(samples).angle - angle) < 1e-12);
    }

    void tilt_data()
    {
        QTest::addColumn<int>("raw");
        QTest::addColumn<double>("tilt");
        QTest::newRow("level") << 2048 << 0.0;
        // (2548 - 2048) / 1000 is 0.5, which asin turns into 30 degrees.
        QTest::newRow("half up") << 2548 << std::asin(0.5);
        QTest::newRow("exactly 1000 up") << 3048 << M_PI / 2;
        // (4000 - 2048) / 1000 is 1.952, outside the domain of asin. The ratio has to be limited
        // to 1 first, or the tilt would be NaN.
        QTest::newRow("beyond up") << 4000 << M_PI / 2;
        QTest::newRow("largest raw") << 65535 << M_PI / 2;
        QTest::newRow("999 down") << 1049 << std::asin(-0.999);
        QTest::newRow("exactly 1000 down") << 1048 << -M_PI / 2;
        QTest::newRow("raw 0") << 0 << -M_PI / 2;
    }
    void tilt()
    {
        QFETCH(int, raw);
        QFETCH(double, tilt);
        Header h;
        h.tilt = quint16(raw);
        StreamProbe probe;
        QSignalSpy samples(&probe, &VelkoKRBase::sample);
        probe.deliver(1, block(headerFrame(h)));
        // A NaN fails here too, because its comparison with the tolerance is false.
        QVERIFY(std::fabs(only(samples).tilt - tilt) < 1e-12);
    }

    void fieldsAndValidity_data()
    {
        QTest::addColumn<quint8>("flags");
        QTest::addColumn<float>("x");
        QTest::addColumn<bool>("valid");
        QTest::newRow("found") << quint8(0x01) << 10.0f << true;
        QTest::newRow("not found") << quint8(0x00) << 10.0f << false;
        // Every bit except 0x01 is set, so none of the others can stand in for the found bit.
        QTest::newRow("all other bits") << quint8(0xFE) << 10.0f << false;
        QTest::newRow("found, x NaN") << quint8(0x01) << float(NaN) << false;
        // The other bits, out of zone and shifted among them, do not take validity away.
        QTest::newRow("found, all bits") << quint8(0xFF) << 10.0f << true;
    }
    void fieldsAndValidity()
    {
        QFETCH(quint8, flags);
        QFETCH(float, x);
        QFETCH(bool, valid);
        Header h;
        h.flags = flags;
        h.x = x;
        StreamProbe probe;
        QSignalSpy samples(&probe, &VelkoKRBase::sample);
        probe.deliver(42, block(headerFrame(h)));
        const VelkoKRBase::Sample s = only(samples);
        QCOMPARE(s.valid, valid);
        // The flags are passed on as sent, even when an unreadable x makes the sample invalid.
        QCOMPARE(s.imageFound, bool(flags & 0x01));
        QCOMPARE(s.imageOutOfZone, bool(flags & 0x02));
        QCOMPARE(s.targetShifted, bool(flags & 0x08));
        QCOMPARE(s.targetShiftedLeft, bool(flags & 0x10));
        QCOMPARE(s.y, 200.25);
        QCOMPARE(s.counter, 7u);
        QCOMPARE(s.aux, 0xBEEFu);
        QCOMPARE(s.microphone, 12);
        QCOMPARE(s.shotLevel, 800u);
        QCOMPARE(s.holdLevel, 900u);
        QCOMPARE(int(s.gain), 64);
        QCOMPARE(int(s.shutter), 30);
        QCOMPARE(s.time, 42);
        QCOMPARE(probe.microphone(), 12);
    }

    // A position that is no reading (not finite, or far off the sensor's 752 × 480 pixel
    // array) makes the sample one without the target, and is counted.
    void unreadableAim_data()
    {
        QTest::addColumn<bool>("onY");
        QTest::addColumn<float>("value");
        QTest::addColumn<bool>("found");
        QTest::addColumn<bool>("valid");
        const float inf = std::numeric_limits<float>::infinity();
        // One axis at a time gets the value while the other keeps its good default, so each axis
        // must be checked on its own.
        for (bool onY : {false, true}) {
            const char *axis = onY ? "y" : "x";
            QTest::addRow("%s NaN", axis) << onY << float(NaN) << true << false;
            QTest::addRow("%s +inf", axis) << onY << inf << true << false;
            QTest::addRow("%s -inf", axis) << onY << -inf << true << false;
            // Finite but close to the largest float, so a test for infinity and NaN alone would
            // let it through.
            QTest::addRow("%s 3e38", axis) << onY << 3e38f << true << false;
            QTest::addRow("%s -3e38", axis) << onY << -3e38f << true << false;
            QTest::addRow("%s 4097", axis) << onY << 4097.0f << true << false;
            // The limit is inclusive: 4096 is still a reading, 4097 is not.
            QTest::addRow("%s 4096", axis) << onY << 4096.0f << true << true;
            QTest::addRow("%s -4096", axis) << onY << -4096.0f << true << true;
            QTest::addRow("%s 0", axis) << onY << 0.0f << true << true;
        }
        // Without a found image the packet claims no position, so the infinite x is not counted as
        // an unreadable aim.
        QTest::newRow("no image, x +inf") << false << inf << false << false;
    }
    void unreadableAim()
    {
        QFETCH(bool, onY);
        QFETCH(float, value);
        QFETCH(bool, found);
        QFETCH(bool, valid);
        Header h;
        h.flags = found ? 0x01 : 0x00;
        (onY ? h.y : h.x) = value;
        StreamProbe probe;
        QSignalSpy samples(&probe, &VelkoKRBase::sample);
        probe.deliver(1, block(headerFrame(h)));
        QCOMPARE(samples.size(), 1);
        QCOMPARE(only(samples).valid, valid);
        QCOMPARE(only(samples).imageFound, found);
        QCOMPARE(probe.streamCounters().unreadableAims, quint64(found && !valid ? 1 : 0));
    }

    // Floats sit at odd addresses of a delivery; reading them must not rely on alignment.
    void floatsAtAnyAlignment()
    {
        Header a;
        a.x = 123.25f;
        a.y = -0.5f;
        Header b;
        // Far beyond the 4096 limit, yet x is still handed on unchanged; the limit affects
        // validity only.
        b.x = 1e30f;
        StreamProbe probe;
        QSignalSpy samples(&probe, &VelkoKRBase::sample);
        // The type-7 frame shifts the second header by one byte.
        probe.deliver(1, block(ByteVector{0, 7, 9}) + block(headerFrame(a)) +
                             block(headerFrame(b)));
        // The first block takes 8 bytes, so the x of the two headers starts at bytes 29 and 89 of
        // the delivery, neither a multiple of 4.
        QCOMPARE(samples.size(), 2);
        QCOMPARE(only(samples).x, 123.25);
        QCOMPARE(only(samples).y, -0.5);
        QCOMPARE(samples.at(1).first().value<VelkoKRBase::Sample>().x, double(1e30f));
    }

    void temperatureMarker()
    {
        StreamProbe probe;
        QSignalSpy changed(&probe, &VelkoKRBase::temperatureChanged);
        Header h;
        h.temperature = 253;
        probe.deliver(1, block(headerFrame(h)));
        QCOMPARE(probe.temperature(), 25.3);
        // With marker 4 the 999 must be ignored and the earlier 25.3 kept.
        h.temperature = 999;
        h.marker = 4;
        probe.deliver(2, block(headerFrame(h)));
        QCOMPARE(probe.temperature(), 25.3);
        // The value is again 253 tenths, so the temperature stays the same and the count remains
        // at the one signal of the first packet.
        h.marker = 3;
        h.temperature = 253;
        probe.deliver(3, block(headerFrame(h)));
        QCOMPARE(changed.size(), 1);
    }

    // Packets inside the drop window give no sample (the microphone still follows them); the
    // first one after it comes with flowReset first. So does the very first one.
    void dropWindow()
    {
        ManualClock clock;
        StreamProbe probe;
        // The window is measured on this clock, so it is set before _ignoreData() is called.
        probe.setClock(clock.function());
        QStringList events;
        // Both signals write into one list, because their order relative to each other is what is
        // checked; two separate spies would not show it.
        connect(&probe, &VelkoKRBase::flowReset, this, [&] { events << "reset"; });
        connect(&probe, &VelkoKRBase::sample, this,
                [&](const VelkoKRBase::Sample &s) { events << QString::number(s.time); });

        Header h;
        probe.deliver(clock.now, block(headerFrame(h)));
        probe.deliver(clock.now + 10, block(headerFrame(h)));
        // The window runs from the clock's now, not from the last delivery at now + 10. Its end is
        // exclusive: 50 and 99 are dropped, 100 passes and brings the reset.
        probe._ignoreData(100);
        h.microphone = 300;
        probe.deliver(clock.now + 50, block(headerFrame(h)));
        QCOMPARE(probe.microphone(), 300);
        probe.deliver(clock.now + 99, block(headerFrame(h)));
        probe.deliver(clock.now + 100, block(headerFrame(h)));
        probe.deliver(clock.now + 110, block(headerFrame(h)));
        const QString t = QString::number(clock.now);
        QCOMPARE(events, QStringList({"reset", t, QString::number(clock.now + 10), "reset",
                                      QString::number(clock.now + 100),
                                      QString::number(clock.now + 110)}));
        QCOMPARE(probe.streamCounters().droppedPackets, 2u);
    }

    void resetBringsBackTheFirstFlowReset()
    {
        StreamProbe probe;
        QSignalSpy resets(&probe, &VelkoKRBase::flowReset);
        probe.deliver(1, block(headerFrame(Header())));
        probe.deliver(2, block(headerFrame(Header())));
        QCOMPARE(resets.size(), 1);
        probe._reset();
        // Deliveries are ignored while the object is not initialised, so this state is set again
        // before the third packet.
        probe.set_initialized(true);
        probe.deliver(3, block(headerFrame(Header())));
        QCOMPARE(resets.size(), 2);
    }

    void deliveriesWaitForInitialisation()
    {
        StreamProbe probe;
        // There are two separate gates: not initialised, and updating although initialised. Each
        // holds back one delivery, which is counted but not decoded.
        probe.set_initialized(false);
        QSignalSpy samples(&probe, &VelkoKRBase::sample);
        probe.deliver(1, block(headerFrame(Header())));
        probe.set_initialized(true);
        probe.set_updating(true);
        probe.deliver(2, block(headerFrame(Header())));
        QCOMPARE(samples.size(), 0);
        QCOMPARE(probe.streamCounters().ignoredDeliveries, 2u);
    }

    // The preview follows the payload while preview images are wanted, as a grey picture of the
    // header's size; a payload of another size, or none, gives a null image.
    void previewImage_data()
    {
        QTest::addColumn<bool>("wanted");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("payload");
        QTest::addColumn<QSize>("image");
        QTest::newRow("matching") << true << 4 << 3 << 12 << QSize(4, 3);
        // A null image has the size 0 x 0.
        QTest::newRow("not wanted") << false << 4 << 3 << 12 << QSize(0, 0);
        QTest::newRow("payload too short") << true << 4 << 3 << 11 << QSize(0, 0);
        QTest::newRow("payload too long") << true << 4 << 3 << 13 << QSize(0, 0);
        QTest::newRow("no payload") << true << 4 << 3 << 0 << QSize(0, 0);
        QTest::newRow("zero width") << true << 0 << 3 << 12 << QSize(0, 0);
    }
    void previewImage()
    {
        QFETCH(bool, wanted);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, payload);
        QFETCH(QSize, image);
        StreamProbe probe;
        probe.previewWanted = true;
        // Start from a picture, so that a null result shows as a change.
        Header first;
        first.width = 2;
        first.height = 1;
        // 55 header bytes plus the 2 × 1 pixels.
        first.total = 57;
        deliverFrames(probe, {headerFrame(first), ByteVector{1, 10, 20}}, 1);
        QCOMPARE(probe.preview().size(), QSize(2, 1));

        probe.previewWanted = wanted;
        Header h;
        h.width = quint8(width);
        h.height = quint8(height);
        h.total = 55 + payload;
        FrameList frames{headerFrame(h)};
        // Without payload the total is 55 and the header frame completes the packet, so a
        // continuation would have no opener.
        if (payload > 0) {
            ByteVector pixels(1 + payload);
            pixels[0] = 1;
            for (int i = 0; i < payload; ++i)
                pixels[1 + i] = quint8(i * 20);
            frames.append(pixels);
        }
        // No picture has this size, so the comparison below fails if no sample is emitted.
        QSize atSample(-1, -1);
        connect(&probe, &VelkoKRBase::sample, this, [&] { atSample = probe.preview().size(); });
        deliverFrames(probe, frames, 10);
        // Whoever takes the sample (the preview shot) finds the packet's own picture.
        QCOMPARE(atSample, probe.preview().size());
        // The earlier 2 × 1 picture stays while previews are not wanted, so the row ends before
        // its image column is compared.
        if (!wanted) {
            QCOMPARE(probe.preview().size(), QSize(2, 1));
            return;
        }
        QCOMPARE(probe.preview().size(), image);
        QCOMPARE(probe.preview().isNull(), image.isEmpty());
        if (!image.isEmpty()) {
            QCOMPARE(probe.preview().format(), QImage::Format_ARGB32_Premultiplied);
            QCOMPARE(probe.preview().pixel(0, 0), qRgba(0, 0, 0, 255));
            // Pixels run row by row: (1, 2) in a picture 4 wide is index 2 * 4 + 1 = 9, with the
            // grey 9 * 20 = 180.
            QCOMPARE(probe.preview().pixel(1, 2), qRgba(180, 180, 180, 255));
        }
    }

    void samePreviewNotifiesOnce()
    {
        StreamProbe probe;
        probe.previewWanted = true;
        QSignalSpy changed(&probe, &VelkoKRBase::previewChanged);
        Header h;
        h.width = 2;
        h.height = 1;
        h.total = 57;
        deliverFrames(probe, {headerFrame(h), ByteVector{1, 10, 20}}, 1);
        // The same pixels in a new packet must not notify again; below, a single pixel going from
        // 20 to 21 must.
        deliverFrames(probe, {headerFrame(h), ByteVector{1, 10, 20}}, 5);
        QCOMPARE(changed.size(), 1);
        deliverFrames(probe, {headerFrame(h), ByteVector{1, 10, 21}}, 9);
        QCOMPARE(changed.size(), 2);
    }

    // The simulated sensor's scripted aim arrives as the sensor object decodes it.
    void scriptedAim()
    {
        ManualClock clock;
        SimulatedSensor sensor;
        sensor.setClock(clock.function());
        StreamProbe probe;
        probe.set_device(&sensor);
        sensor.hardware().streaming = true;
        QVERIFY(sensor.open());
        sensor.startPolling();
        QSignalSpy samples(&probe, &VelkoKRBase::sample);

        SimulatedSensor::Aim aim;
        aim.x = 380.5;
        aim.y = 236.25;
        aim.roll = 0.5;
        aim.tilt = -0.25;
        aim.temperature = 31.4;
        // Queued aims are used up in order: two packets with the visible aim, then one with the
        // lost target.
        sensor.queueAim(2, aim);
        SimulatedSensor::Aim lost = aim;
        lost.visible = false;
        lost.shifted = true;
        lost.shiftedLeft = true;
        sensor.queueAim(1, lost);
        sensor.fireShot(4000, 600);
        QCOMPARE(sensor.sendPackets(3), 3);
        QCOMPARE(samples.size(), 3);

        const auto first = samples.at(0).first().value<VelkoKRBase::Sample>();
        QCOMPARE(first.x, 380.5);
        QCOMPARE(first.y, 236.25);
        QVERIFY(std::fabs(first.angle - 0.5) < 2e-3);
        // One raw step is 0.001 in the sine of the tilt, so whole raw numbers cannot carry -0.25
        // exactly; the tolerance leaves room for a full step.
        QVERIFY(std::fabs(first.tilt + 0.25) < 2e-3);
        QCOMPARE(first.microphone, 4000);
        QCOMPARE(first.shotLevel, 600u);
        QVERIFY(first.valid);
        QCOMPARE(first.time, clock.now);
        QCOMPARE(probe.temperature(), 31.4);

        const auto second = samples.at(1).first().value<VelkoKRBase::Sample>();
        // The shot shows in one packet only; the next is silent again.
        QCOMPARE(second.microphone, 0);
        QCOMPARE(second.counter - first.counter, 50u); // 5,000 ticks at 100 samples a second

        const auto third = samples.at(2).first().value<VelkoKRBase::Sample>();
        QVERIFY(!third.imageFound);
        QVERIFY(!third.valid);
        // The shift flags arrive although no image was found; they do not depend on validity.
        QVERIFY(third.targetShifted);
        QVERIFY(third.targetShiftedLeft);
    }

    // Faults of the pipe lose the packet they hit and nothing after it.
    void pipeFaults_data()
    {
        QTest::addColumn<QList<int>>("dropped");
        // The fragment that changes places with the one before it; -1 for none.
        QTest::addColumn<int>("swapped");
        QTest::newRow("first fragment dropped") << QList<int>{0} << -1;
        QTest::newRow("middle fragment dropped") << QList<int>{2} << -1;
        // Nothing after the gap reveals this loss within the packet itself. It stays open until
        // the next packet's opener replaces it.
        QTest::newRow("last fragment dropped") << QList<int>{4} << -1;
        QTest::newRow("fragments 2 and 3 swapped") << QList<int>{} << 3;
        // Fragment 1 comes without an opener and is passed over. The header then opens the packet,
        // but fragment 2 arrives where 1 is due.
        QTest::newRow("fragment 1 overtakes the header") << QList<int>{} << 1;
    }
    void pipeFaults()
    {
        QFETCH(QList<int>, dropped);
        QFETCH(int, swapped);
        SimulatedSensor sensor;
        StreamProbe probe;
        probe.previewWanted = true;
        probe.set_device(&sensor);
        sensor.hardware().streaming = true;
        sensor.hardware().preview = 1;
        sensor.setPreviewSize(QSize(40, 10)); // 400 bytes: fragments 1 to 4 of 100
        // One number byte and 100 picture bytes a frame.
        sensor.setFrameSize(101);
        QVERIFY(sensor.open());
        sensor.startPolling();
        QSignalSpy samples(&probe, &VelkoKRBase::sample);

        // Both faults apply to the next packet only, so the second sendPacket() goes through
        // whole.
        sensor.dropFragmentsOfNextPacket(QSet<int>(dropped.begin(), dropped.end()));
        sensor.swapFragmentOfNextPacket(swapped);
        sensor.sendPacket();
        QCOMPARE(samples.size(), 0);
        sensor.sendPacket();
        QCOMPARE(samples.size(), 1);
        QCOMPARE(probe.preview().size(), QSize(40, 10));
    }

    // The preview picture brightens with a longer shutter and with more gain.
    void previewFollowsExposure()
    {
        SimulatedSensor sensor;
        // Asks the sensor for a new picture at each call, so it has to be called after the
        // settings it is to measure.
        auto mean = [&] {
            const ByteVector picture = sensor.previewPicture();
            qint64 sum = 0;
            for (unsigned char grey : picture)
                sum += grey;
            return double(sum) / picture.size();
        };
        sensor.hardware().shutter = 100;
        sensor.hardware().gain = 32;
        const double base = mean();
        sensor.hardware().shutter = 200;
        const double longer = mean();
        sensor.hardware().gain = 64;
        const double brighter = mean();
        // The ratios below would say little about a picture that is nearly black.
        QVERIFY(base > 5);
        // Twice the shutter should come close to twice the brightness; 1.8 leaves room for
        // rounding and for pixels that reach white.
        QVERIFY(longer > base * 1.8);
        QVERIFY(brighter > longer * 1.5);
        sensor.hardware().shutter = 2047;
        // Even at this long shutter, with the gain still at 64, some pixels must stay below full
        // white.
        QVERIFY(mean() < 255.0);
    }
};

// Runs on a QCoreApplication without a window system, which is enough because QImage needs no GUI
// application. The moc output is included below because the Q_OBJECT class is defined in this
// source file.
QTEST_GUILESS_MAIN(tst_SampleStream)
#include "tst_samplestream.moc"
