/*
 * Turns each preview frame into a grey-level histogram and, in automatic mode, into proposals for
 * gain and shutter. The mean level steers the shutter and the histogram's spread steers the gain.
 * Targets are recalculated on every third automatic frame, while the shutter moves towards its
 * target on the frames between as well, so target, step and countdown persist from call to call.
 */
#include "range/exposurecontroller.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Nearest integer, halves upwards.
int roundHalfUp(double value)
{
    return int(std::floor(value + 0.5));
}

} // namespace

ExposureController::ExposureController(QObject *parent)
    : QObject(parent)
{}

void ExposureController::reset()
{
    set_waitingChange(false);
}

void ExposureController::process(unsigned char gain, unsigned short shutter, const QImage &image)
{
    // An empty picture would make the mean divide by zero.
    if (image.width() <= 0 || image.height() <= 0)
        return;

    // The picture is grey: the lowest 8 bits of each pixel's colour value are its level.
    const QImage frame = image.depth() == 32 ? image : image.convertToFormat(QImage::Format_ARGB32);
    std::array<qint64, 256> histogram{};
    qint64 sum = 0;
    for (int row = 0; row < frame.height(); ++row) {
        const auto *line = reinterpret_cast<const quint32 *>(frame.constScanLine(row));
        for (int column = 0; column < frame.width(); ++column) {
            const int level = int(line[column] & 0xFF);
            ++histogram[size_t(level)];
            sum += level;
        }
    }
    // The tallest bin sets how many pixels must accumulate from either end before a level counts
    // as the dark or bright edge. A few stray pixels therefore do not widen the spread, and a
    // uniform picture gives 0. Both scans stop at the tallest bin at the latest, so low never
    // exceeds high.
    const qint64 peak = *std::max_element(histogram.begin(), histogram.end());
    int low = 255;
    qint64 total = 0;
    for (int level = 0; level < 256; ++level) {
        total += histogram[size_t(level)];
        if (total >= peak) {
            low = level;
            break;
        }
    }
    int high = 0;
    total = 0;
    for (int level = 255; level >= 0; --level) {
        total += histogram[size_t(level)];
        if (total >= peak) {
            high = level;
            break;
        }
    }
    const int spread = high - low;

    if (!m_autoMode)
        return;
    if (--m_countdown <= 0) {
        const qint64 mean = sum / (qint64(frame.width()) * frame.height());
        int proposed = shutter;
        if (mean < m_shutterLowThreshold) {
            // A mean of 100 asks for 1.28 and gets 1.2, so shutter 100 becomes 120; a black frame
            // skips the division by zero.
            const double factor =
                mean < 1 ? largestShutterFactor
                         : std::min(double(referenceLevel) / mean, largestShutterFactor);
            proposed = roundHalfUp(shutter * factor);
            // Rounding can swallow the change at small values: 1 * 1.2 rounds back to 1, so the
            // shutter is moved by one instead.
            if (quint16(proposed) == shutter)
                proposed = shutter + 1;
        } else if (mean > m_shutterHighThreshold) {
            const double factor = std::min(double(mean) / referenceLevel, largestShutterFactor);
            proposed = roundHalfUp(shutter / factor);
            if (quint16(proposed) == shutter)
                proposed = shutter - 1;
        }
        // Bounded as a number, before any 16-bit truncation could wrap it into the range.
        m_targetShutter = std::clamp(proposed, smallestShutter, largestShutter);

        int newGain = gain;
        if (spread > m_gainHighThreshold)
            newGain = gain - gainStep;
        else if (spread < m_gainLowThreshold)
            newGain = gain + gainStep;
        newGain = std::clamp(newGain, smallestGain, largestGain);

        const int difference = m_targetShutter - shutter;
        // A near target is reached in one step, a far one in tenths: from 100, target 108 gives
        // step 8, while target 120 gives 10 and passes through 110.
        if (std::abs(difference) <= shutter / 10 + 1) {
            m_shutterStep = difference;
        } else {
            const int step = roundHalfUp(shutter / 10.0);
            m_shutterStep = difference > 0 ? step : -step;
        }
        set_desiredGain(quint8(newGain));
        m_countdown = evaluationInterval;
    }
    if (shutter != m_targetShutter) {
        // Whatever the sensor reports, the proposal stays within the sensor's range.
        const int next = std::clamp(int(shutter) + m_shutterStep, smallestShutter, largestShutter);
        set_desiredShutter(quint16(next));
    }
}

#include "moc_exposurecontroller.cpp"
