// The simulated sensor's sample stream: packets built from the aim, the preview picture, the
// split into frames and the faults of the pipe.

#include "device/simulatedsensor.h"

#include "device/wirebytes.h"

#include <QtMath>

#include <cmath>
#include <cstring>

namespace {

constexpr int headerSize = 55;

quint16 offsetUnits(double value)
{
    return quint16(qBound(0L, std::lround(value) + 2048L, 65535L));
}

quint16 clampWord(int value)
{
    return quint16(qBound(0, value, 65535));
}

} // namespace

// GCC 12 takes the data of a Qt container for a pointer into the container's 24-byte header and
// warns of every write past it; the queue's append writes into room it has just made.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wstringop-overflow"
void SimulatedSensor::queueAim(int packets, const Aim &aim)
{
    if (packets > 0)
        m_aimQueue.append(qMakePair(packets, aim));
}
#pragma GCC diagnostic pop

void SimulatedSensor::fireShot(int microphone, quint32 shotLevel, int packets)
{
    m_shotMicrophone = microphone;
    m_shotLevel = shotLevel;
    m_shotPackets = qMax(0, packets);
}

void SimulatedSensor::setFrameSize(int bytes)
{
    // A continuation frame carries at least one byte after its number.
    m_frameSize = qMax(2, bytes);
}

void SimulatedSensor::setPreviewSize(const QSize &size)
{
    m_previewSize = QSize(qBound(0, size.width(), 255), qBound(0, size.height(), 255));
}

void SimulatedSensor::setStreamFaults(const StreamFaults &faults, quint32 seed)
{
    m_faults = faults;
    m_random.seed(seed);
}

SimulatedSensor::Aim SimulatedSensor::nextAim()
{
    if (!m_aimQueue.isEmpty()) {
        QPair<int, Aim> &front = m_aimQueue.first();
        m_aim = front.second;
        if (--front.first <= 0)
            m_aimQueue.removeFirst();
    }
    Aim aim = m_aim;
    if (m_shotPackets > 0) {
        --m_shotPackets;
        aim.microphone = m_shotMicrophone;
        aim.shotLevel = m_shotLevel;
    }
    return aim;
}

ByteVector SimulatedSensor::previewPicture() const
{
    const int width = m_previewSize.width();
    const int height = m_previewSize.height();
    ByteVector picture(width * height);
    // A white card lit unevenly from the left, with the black of a target in the middle. The
    // exposure is proportional to the shutter and the gain.
    const double exposure = m_sceneLight * m_hw.shutter / 100.0 * m_hw.gain / 64.0;
    const double radius = qMin(width, height) / 4.0;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const double dx = column - width / 2.0;
            const double dy = row - height / 2.0;
            const double reflectance = dx * dx + dy * dy < radius * radius
                                           ? 0.08
                                           : 0.35 + 0.65 * column / qMax(1, width - 1);
            picture[row * width + column] =
                quint8(qBound(0L, std::lround(reflectance * exposure), 255L));
        }
    }
    return picture;
}

// GCC 12 takes the data of a Qt container for a pointer into the container's 24-byte header and
// warns of every write past that header; the header here has headerSize bytes.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wstringop-overflow"
QVector<ByteVector> SimulatedSensor::packetFrames()
{
    const Aim aim = nextAim();
    const ByteVector picture = m_hw.preview == 1 ? previewPicture() : ByteVector();

    ByteVector header(headerSize, 0);
    unsigned char *h = header.data();
    h[0] = 0;
    h[1] = 2;
    WireBytes::putU16(h + 2, quint16(headerSize + picture.size()));
    if (!picture.isEmpty()) {
        h[10] = quint8(m_previewSize.width());
        h[11] = quint8(m_previewSize.height());
    }
    h[13] = quint8((aim.visible ? 0x01 : 0) | (aim.outOfZone ? 0x02 : 0) |
                   (aim.shifted ? 0x08 : 0) | (aim.shiftedLeft ? 0x10 : 0));
    WireBytes::putF32(h + 16, float(aim.x));
    WireBytes::putF32(h + 20, float(aim.y));
    WireBytes::putU16(h + 24, clampWord(m_hw.shutter));
    WireBytes::putU16(h + 26, aim.aux);
    WireBytes::putU32(h + 28, m_counter);
    WireBytes::putU16(h + 32, clampWord(aim.microphone));
    if (aim.reportsTemperature)
        WireBytes::putU32(h + 34, quint32(qMax(0L, std::lround(aim.temperature * 10))));
    WireBytes::putU32(h + 38, aim.shotLevel);
    // The roll vector points a quarter turn behind the roll.
    WireBytes::putU16(h + 42, offsetUnits(1000.0 * std::sin(aim.roll)));
    WireBytes::putU16(h + 44, offsetUnits(-1000.0 * std::cos(aim.roll)));
    WireBytes::putU16(h + 46, offsetUnits(1000.0 * std::sin(aim.tilt)));
    WireBytes::putU32(h + 48, aim.holdLevel);
    h[52] = quint8(qBound(0, m_hw.gain, 255));
    h[53] = aim.reportsTemperature ? 0 : 4;

    m_counter += quint32(5000 / qMax(1, m_hw.frameRate()));

    QVector<ByteVector> frames;
    frames.append(header);
    const int chunk = m_frameSize - 1;
    quint8 number = 1;
    for (int at = 0; at < picture.size(); at += chunk) {
        const int size = qMin(chunk, picture.size() - at);
        ByteVector frame(1 + size);
        frame[0] = number++;
        std::memcpy(frame.data() + 1, picture.constData() + at, size_t(size));
        frames.append(frame);
    }
    return frames;
}
#pragma GCC diagnostic pop

void SimulatedSensor::deliverFrames(QVector<ByteVector> frames)
{
    // One-shot faults of this packet first, then the random ones.
    QVector<ByteVector> kept;
    for (int i = 0; i < frames.size(); ++i) {
        if (m_dropNext.contains(i))
            continue;
        if (m_faults.dropFragment > 0 && m_random.generateDouble() < m_faults.dropFragment)
            continue;
        kept.append(frames.at(i));
    }
    m_dropNext.clear();
    if (m_swapNext > 0 && m_swapNext < kept.size())
        std::swap(kept[m_swapNext - 1], kept[m_swapNext]);
    m_swapNext = -1;
    for (int i = 1; i < kept.size(); ++i) {
        if (m_faults.swapFragments > 0 && m_random.generateDouble() < m_faults.swapFragments)
            std::swap(kept[i - 1], kept[i]);
    }
    for (ByteVector &frame : kept) {
        if (m_faults.corruptFragment > 0 && !frame.isEmpty() &&
            m_random.generateDouble() < m_faults.corruptFragment)
            frame[int(m_random.bounded(frame.size()))] ^= quint8(1 + m_random.bounded(255));
    }
    for (const ByteVector &frame : qAsConst(kept))
        deliverStreamRead(hostTime(), frame.constData(), frame.size());
}

bool SimulatedSensor::sendPacket()
{
    if (!m_present || !m_hw.streaming || !pollingStarted())
        return false;
    deliverFrames(packetFrames());
    return true;
}

int SimulatedSensor::sendPackets(int count)
{
    int sent = 0;
    for (int i = 0; i < count; ++i)
        sent += sendPacket() ? 1 : 0;
    return sent;
}

void SimulatedSensor::injectDelivery(const ByteVector &bytes)
{
    emit data(hostTime(), bytes);
}

void SimulatedSensor::setAutoStream(bool on)
{
    m_autoStream = on;
    updateAutoStream();
}

void SimulatedSensor::updateAutoStream()
{
    const bool run = m_autoStream && m_present && m_hw.streaming && pollingStarted();
    const int interval = 1000 / qMax(1, m_hw.frameRate());
    if (!run) {
        m_streamTimer.stop();
        return;
    }
    if (!m_streamTimer.isActive() || m_streamTimer.interval() != interval)
        m_streamTimer.start(interval);
}
