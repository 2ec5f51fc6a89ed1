// The sample stream: deliveries of blocks, blocks of frames, frames of packets, packets of
// samples. Every length and offset comes from the device and is checked before it is used.

#include "device/velkokrbase.h"

#include "device/wirebytes.h"
#include "targets/geometry.h"

#include <cmath>
#include <cstring>

namespace {

constexpr unsigned char blockTag = 0x88;
constexpr int blockHeadSize = 5;
constexpr quint8 resetFrameType = 0x81;

bool opensPacket(quint8 type)
{
    return type == 2 || type == 3 || type == 5;
}

// The roll of the sensor from its roll vector: the vector's direction turned by a quarter,
// brought into (-π, π].
double rollAngle(quint16 rawX, quint16 rawY)
{
    const double x = double(rawX) - 2048.0;
    const double y = double(rawY) - 2048.0;
    double angle = polar_angle(0, 0, x, y) + M_PI / 2;
    if (!std::isnan(angle)) {
        while (angle > M_PI)
            angle -= 2 * M_PI;
        while (angle < -M_PI)
            angle += 2 * M_PI;
    }
    return angle;
}

// 1,000 units are a sine of 1; beyond that the sensor is held at a right angle.
double tiltAngle(quint16 raw)
{
    const int t = int(raw) - 2048;
    double s = t / 1000.0;
    if (t > 1000)
        s = 1.0;
    else if (t <= -1000)
        s = -1.0;
    return std::asin(s);
}

// The preview payload as an opaque grey picture; a null image when the size does not match.
QImage previewImage(int width, int height, const ByteVector &payload)
{
    if (payload.isEmpty() || width <= 0 || height <= 0 || payload.size() != width * height)
        return QImage();
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    const unsigned char *grey = payload.constData();
    for (int row = 0; row < height; ++row) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(row));
        for (int column = 0; column < width; ++column) {
            const unsigned char g = *grey++;
            line[column] = qRgba(g, g, g, 255);
        }
    }
    return image;
}

} // namespace

bool VelkoKRBase::Sample::aimReadable() const
{
    // Written so that NaN fails every test.
    return std::fabs(angle) <= M_PI && std::fabs(x) <= maxAimPixels && std::fabs(y) <= maxAimPixels;
}

void VelkoKRBase::_handleData(qlonglong timer, const ByteVector &bytes)
{
    if (!initialized() || updating()) {
        ++m_counters.ignoredDeliveries;
        return;
    }
    ++m_counters.deliveries;
    const unsigned char *data = bytes.constData();
    const qint64 size = bytes.size();
    qint64 offset = 0;
    while (size - offset >= blockHeadSize) {
        const unsigned char *head = data + offset;
        const quint32 length = WireBytes::u32(head + 1);
        // 64-bit sums: a length near 2^32 must not wrap around to a small offset.
        if (head[0] != blockTag || length == 0 || offset + blockHeadSize + qint64(length) > size)
            break;
        ++m_counters.frames;
        _handleFrameV2(timer, head + blockHeadSize, int(length));
        offset += blockHeadSize + qint64(length);
        // A receiver of the sample may have detached the sensor: the rest is not ours.
        if (!initialized() || updating())
            return;
    }
    if (offset < size)
        ++m_counters.malformedBlocks;
}

void VelkoKRBase::_clearReassembly()
{
    m_assembling = false;
    m_expectedFragment = 255;
    m_payload.clear();
}

void VelkoKRBase::_handleFrameV2(qint64 time, const unsigned char *frame, int length)
{
    if (m_kickPending) {
        _syncFirmwareState();
        // A receiver of the configuration's signals may have detached the sensor.
        if (!initialized())
            return;
    }
    if (length < 1) {
        ++m_counters.malformedFrames;
        return;
    }
    const quint8 fragment = frame[0];
    if (fragment == 0) {
        // A first fragment without its type byte carries nothing that can be read.
        if (length < 2) {
            ++m_counters.malformedFrames;
            return;
        }
        const quint8 type = frame[1];
        if (type == resetFrameType) {
            if (m_assembling)
                ++m_counters.lostPackets;
            _clearReassembly();
            return;
        }
        if (!opensPacket(type))
            return;
        if (m_assembling)
            ++m_counters.lostPackets;
        _clearReassembly();
        if (length != PacketV2::size) {
            ++m_counters.malformedFrames;
            return;
        }
        std::memcpy(m_header.bytes, frame, PacketV2::size);
        m_packetTime = time;
        const int total = m_header.totalLength();
        if (total == PacketV2::size) {
            _handlePacketV2(m_header, m_packetTime, ByteVector());
            return;
        }
        // A packet shorter than its own header cannot be completed by any fragment.
        if (total < PacketV2::size) {
            ++m_counters.malformedFrames;
            return;
        }
        m_payload.reserve(total - PacketV2::size);
        m_assembling = true;
        m_expectedFragment = 1;
        return;
    }
    if (!m_assembling)
        return;
    if (fragment != m_expectedFragment) {
        ++m_counters.lostPackets;
        _clearReassembly();
        return;
    }
    const int expected = m_header.totalLength() - PacketV2::size;
    const int carried = length - 1;
    if (m_payload.size() + carried > expected) {
        ++m_counters.lostPackets;
        _clearReassembly();
        return;
    }
    const int at = m_payload.size();
    m_payload.resize(at + carried);
    std::memcpy(m_payload.data() + at, frame + 1, size_t(carried));
    if (m_payload.size() < expected) {
        m_expectedFragment = quint8(m_expectedFragment + 1);
        return;
    }
    const ByteVector payload = m_payload;
    _clearReassembly();
    _handlePacketV2(m_header, m_packetTime, payload);
}

void VelkoKRBase::_handlePacketV2(const PacketV2 &header, qint64 time, const ByteVector &payload)
{
    ++m_counters.packets;
    Sample s;
    s.angle = rollAngle(header.rollX(), header.rollY());
    s.tilt = tiltAngle(header.tilt());
    s.time = time;
    s.counter = header.counter();
    const quint8 flags = header.flags();
    s.imageFound = flags & 0x01;
    s.imageOutOfZone = flags & 0x02;
    s.targetShifted = flags & 0x08;
    s.targetShiftedLeft = flags & 0x10;
    s.aux = header.aux();
    const float x = header.x();
    const float y = header.y();
    s.x = double(x);
    s.y = double(y);
    s.microphone = header.microphone();
    s.shotLevel = header.shotLevel();
    s.holdLevel = header.holdLevel();
    s.gain = header.gain();
    s.shutter = header.shutter();
    // Infinities and huge floats are not numbers the sensor measured: they would reach the
    // traces as such.
    const bool readable = s.aimReadable();
    s.valid = s.imageFound && readable;
    if (s.imageFound && !readable)
        ++m_counters.unreadableAims;

    if (header.hasTemperature())
        set_temperature(header.temperatureTenths() / 10.0);
    set_microphone(s.microphone);

    if (time < m_ignoreUntil) {
        ++m_counters.droppedPackets;
        m_flowResetPending = true;
        return;
    }
    if (m_flowResetPending) {
        m_flowResetPending = false;
        emit flowReset();
    }
    // The picture first: whoever takes the sample (the preview shot) finds this packet's own.
    if (_previewWanted())
        set_preview(previewImage(header.previewWidth(), header.previewHeight(), payload));
    ++m_counters.samples;
    emit sample(s);
}
