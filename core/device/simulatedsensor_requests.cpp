// The simulated sensor's answers to vendor requests: the application firmware's and the
// bootloader's. A request the firmware does not know, or one of the wrong shape, stalls (fails).

#include "device/simulatedsensor.h"

#include "device/sensorchallenge.h"
#include "device/wirebytes.h"

#include <cstring>

namespace {
constexpr int templateItemSize = 3;
constexpr int largestTemplateChunk = 21;
constexpr int bootloaderPiece = 16;

bool isTemplateId(int id)
{
    return id == 1 || id == 2 || id == 4;
}
} // namespace

// Copies at most request.length bytes into request.data, which must already be large enough to
// hold them. An answer shorter than the length asked for still succeeds, and the count says how
// much was filled: with length 64 and the 26-byte factory block, 26 bytes are copied and the rest
// of the buffer stays as it was.
SimulatedSensor::Outcome SimulatedSensor::readAnswer(VendorRequest &request,
                                                     const ByteVector &bytes)
{
    const int count = qMin(int(request.length), bytes.size());
    if (count > 0)
        std::memcpy(request.data.data(), bytes.constData(), size_t(count));
    return Outcome{true, count};
}

// Changes the hardware record at once, so the new state stands before the outcome is returned.
// Reads build their bytes and leave through readAnswer; an accepted write reports the size of its
// own data, which is 0 when it carries none.
SimulatedSensor::Outcome SimulatedSensor::answerApplication(VendorRequest &r)
{
    const Outcome stall{false, -1};
    const Outcome done{true, r.data.size()};
    const quint8 *out = r.data.constData();

    if (r.isRead()) {
        ByteVector bytes;
        switch (r.request) {
        case 0x44: // versions
            bytes.resize(4);
            // Hardware version in the high half, firmware version in the low one: 3 and 36 give
            // 0x00030024. The protocol answer below is the other way round, with the major number
            // in the low half, so 17.0 gives 0x00000011.
            WireBytes::putU32(bytes.data(),
                              (quint32(m_hw.hardwareVersion) << 16) | m_hw.firmwareVersion);
            break;
        case 0xFE: // bootloader version
            if (!m_hw.stubVersionReadable)
                return stall;
            bytes = ByteVector(4, 0);
            WireBytes::putU16(bytes.data(), m_hw.stubVersion);
            break;
        case 0x40:
            bytes = m_hw.serial;
            break;
        case 0x45: // protocol version
            bytes.resize(4);
            WireBytes::putU32(bytes.data(),
                              (quint32(m_hw.protocolMinor) << 16) | m_hw.protocolMajor);
            break;
        case 0xA2: {
            bytes.resize(2);
            // An override of 0 or more lets the announced length disagree with the block that 0xA3
            // returns.
            const int length = m_hw.factoryBlockLengthReported >= 0
                                   ? m_hw.factoryBlockLengthReported
                                   : m_hw.factoryBlock.size();
            WireBytes::putU16(bytes.data(), quint16(length));
            break;
        }
        case 0xA3:
            bytes = m_hw.factoryBlock;
            break;
        case 0x41:
            bytes = ByteVector{quint8(m_hw.locked ? 1 : 0)};
            break;
        case 0xA6: { // a fresh challenge; sensors before protocol 17 do not know the request
            if (m_hw.protocolMajor < 17)
                return stall;
            m_hw.challenge.resize(4);
            // Drawn from the generator that also decides the random stream faults. Seeding the
            // faults therefore fixes the challenges too, and each challenge read shifts the faults
            // that follow.
            WireBytes::putU32(m_hw.challenge.data(), m_random.generate());
            m_hw.challengeAnswered = false;
            bytes = m_hw.challenge;
            break;
        }
        default:
            return stall;
        }
        return readAnswer(r, bytes);
    }

    const int size = r.data.size();
    switch (r.request) {
    case 0x81: // stop streaming (0xFFFF also ends any earlier session of the host)
        m_hw.streaming = false;
        // Must come after the flag is changed, because it reads the flag to decide whether the
        // stream timer runs.
        updateAutoStream();
        return done;
    case 0x80: // start streaming
        // From protocol 17 on, a start needs a right answer to the latest challenge; older
        // protocols start without one.
        if (m_hw.protocolMajor >= 17 && !m_hw.challengeAnswered) {
            ++m_hw.refusedStarts;
            return stall;
        }
        // Each start spends the answer: the next one needs a new exchange.
        m_hw.challengeAnswered = false;
        // With the challenge gone, a repeated answer stalls on the size test of 0xA6 until the
        // host reads a new challenge.
        m_hw.challenge.clear();
        m_hw.streaming = true;
        updateAutoStream();
        return done;
    case 0xA6: // the host's answer
        if (m_hw.protocolMajor < 17 || size != 4 || m_hw.challenge.size() != 4)
            return stall;
        // A wrong answer still completes as a successful transfer; the host notices it only when
        // the start is refused. The challenge is kept, so the host can answer it again.
        m_hw.challengeAnswered = r.data == sensorChallengeAnswer(m_hw.challenge);
        if (!m_hw.challengeAnswered)
            ++m_hw.wrongAnswers;
        return done;
    case 0xBC: // mode, templates and working window
        if (size != 8)
            return stall;
        m_hw.secondaryTemplate = r.value;
        m_hw.mode = out[0];
        m_hw.primaryTemplate = out[1];
        m_hw.centerX = WireBytes::u16(out + 2);
        m_hw.centerY = WireBytes::u16(out + 4);
        m_hw.windowSize = WireBytes::u16(out + 6);
        return done;
    case 0x8C:
        m_hw.centerX = r.value;
        m_hw.centerY = r.index;
        return done;
    case 0x84:
        m_hw.preview = r.value;
        return done;
    case 0x9D:
        m_hw.vref = r.value;
        return done;
    case 0xBA:
        m_hw.params.insert(r.index, r.value);
        // Parameter 21 is the frame rate, so a running stream timer may need a new interval: 120
        // gives 1000 / 120 = 8 ms.
        updateAutoStream();
        return done;
    case 0x82:
        m_hw.shutter = r.value;
        return done;
    case 0x8B:
        m_hw.gain = r.value;
        return done;
    case 0x92:
        m_hw.option92 = r.value;
        return done;
    case 0x9E:
        m_hw.option9E = r.value;
        return done;
    case 0x9F:
        m_hw.option9F = r.value;
        return done;
    case 0xB1: // template start: byte and id
        if (!isTemplateId(r.index) || size != 0)
            return stall;
        m_hw.templateBytes.insert(r.index, r.value);
        // Starting again discards the items received earlier for this id, so an upload replaces a
        // template and never extends it.
        m_hw.templates.insert(r.index, ByteVector());
        m_hw.templateUploading = r.index;
        return done;
    case 0xB2: // template items
        // The value counts items and the data must match it exactly: 21 items, the largest chunk,
        // take 63 bytes.
        if (r.index != m_hw.templateUploading || r.value == 0 || r.value > largestTemplateChunk ||
            size != r.value * templateItemSize)
            return stall;
        m_hw.templates[r.index] += r.data;
        return done;
    case 0xB3: // template end
        // 0 means that no upload is open, so an index of 0 would match it; the second test refuses
        // that end.
        if (r.index != m_hw.templateUploading || m_hw.templateUploading == 0)
            return stall;
        m_hw.templateUploading = 0;
        return done;
    case 0xFF: // reboot into the bootloader
        ++m_hw.bootloaderSwitches;
        // Streaming ends before the signal goes out, so a directly connected slot finds the sensor
        // already stopped.
        m_hw.streaming = false;
        updateAutoStream();
        emit bootloaderRequested();
        return done;
    default:
        return stall;
    }
}

// Several codes are shared with the application but mean something else here: 0x80 erases instead
// of starting the stream, and 0x82 restarts instead of setting the shutter. The steps depend on
// each other: header, erase, pieces, then validation.
SimulatedSensor::Outcome SimulatedSensor::answerBootloader(VendorRequest &r)
{
    const Outcome stall{false, -1};
    const Outcome done{true, r.data.size()};

    if (r.isRead()) {
        ByteVector bytes;
        switch (r.request) {
        case 0x84: // identity
            // Starts from zeros, so bytes 4 and 5 stay zero, as does the tail of a serial shorter
            // than 8 bytes. A longer serial is cut to 8.
            bytes = ByteVector(16, 0);
            WireBytes::putU16(bytes.data(), VelkoUsbIds::sensorProduct);
            WireBytes::putU16(bytes.data() + 2, m_hw.chipId);
            WireBytes::putU16(bytes.data() + 6, m_hw.hardwareVersion);
            for (int i = 0; i < 8 && i < m_hw.serial.size(); ++i)
                bytes[8 + i] = m_hw.serial.at(i);
            break;
        case 0x8C:
            bytes.resize(2);
            WireBytes::putU16(bytes.data(), m_hw.firmwareVersion);
            break;
        default:
            return stall;
        }
        return readAnswer(r, bytes);
    }

    switch (r.request) {
    case 0x85: // the image's header
        if (r.data.size() != 8)
            return stall;
        m_hw.bootHeader = r.data;
        return done;
    case 0x80: // erase
        // The header is not used up, so an erase can be repeated without sending it again. Each
        // erase restarts the byte count and withdraws an earlier validation.
        if (m_hw.bootHeader.isEmpty())
            return stall;
        m_hw.flash = ByteVector(flashSize, 0xFF);
        m_hw.erased = true;
        m_hw.bytesWritten = 0;
        m_hw.validated = false;
        return done;
    case 0x81: { // one piece at the offset in the value
        const int offset = r.value;
        const int size = r.data.size();
        // The bounds test protects the copy below. The last full piece starts at 57072 and ends
        // exactly at 57088; at 57073 it would be refused.
        if (!m_hw.erased || size == 0 || size > bootloaderPiece || offset + size > flashSize)
            return stall;
        std::memcpy(m_hw.flash.data() + offset, r.data.constData(), size_t(size));
        // Counts bytes received, not places filled: one piece repeated after a full image makes
        // 57104, and validation then fails.
        m_hw.bytesWritten += size;
        return done;
    }
    case 0x83: // validate
        // The total must equal the flash size exactly. Callers set failValidation to force a
        // refusal, which the host sees as a failed request.
        m_hw.validated = m_hw.erased && m_hw.bytesWritten == flashSize && !m_hw.failValidation;
        return m_hw.validated ? done : stall;
    case 0x82: // restart with the new firmware
        // Counted before the signal, so a directly connected slot reads the new number.
        ++m_hw.restarts;
        emit restartRequested();
        return done;
    default:
        return stall;
    }
}
