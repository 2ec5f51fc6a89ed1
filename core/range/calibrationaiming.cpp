/*
 * Keeps a sliding window of the newest aim samples and recalculates the means over its older part
 * on every append. Each append also publishes the newest angle and point, while a shot raises a
 * flag that later appends leave set until clear(). Clearing drops the samples and both flags but
 * leaves the last means and points standing.
 */
#include "range/calibrationaiming.h"

#include <QtGlobal>

CalibrationAiming::CalibrationAiming(int sampleRate, QObject *parent)
    : QObject(parent)
{
    m_sampleRate = sampleRate;
}

int CalibrationAiming::capacity() const
{
    return qMax(1, m_sampleRate / 2);
}

void CalibrationAiming::appendSample(double angle, const QPointF &hwPoint, const QPointF &point,
                                     bool shot)
{
    m_samples.append(Sample{angle, hwPoint, point});
    while (m_samples.size() > capacity())
        m_samples.removeFirst();
    set_targetVisible(true);
    set_aimingPoint(m_samples.last().point);
    set_angle(angle);

    // The window ends a fifth of a second before the newest sample, so the jerk of the shot
    // does not pull the means.
    const int n = m_samples.size();
    const int first = qMax(0, n - capacity());
    // At a rate of 100 a full window of 50 averages indices 0 to 30. Up to 20 samples only the
    // oldest counts, so the divisor never reaches zero.
    const int last = qMin(n - 1, qMax(0, n - m_sampleRate / 5));
    double angleSum = 0.0;
    QPointF hwSum;
    QPointF pointSum;
    for (int i = first; i <= last; ++i) {
        const Sample &s = m_samples.at(i);
        angleSum += s.angle;
        hwSum += s.hwPoint;
        pointSum += s.point;
    }
    const double count = last - first + 1;
    set_averageShotAngle(angleSum / count);
    set_averageShotHwPoint(hwSum / count);
    set_averageShotPoint(pointSum / count);

    if (shot) {
        set_shot(true);
        set_shotPoint(point);
    }
}

void CalibrationAiming::clear()
{
    m_samples.clear();
    set_targetVisible(false);
    set_shot(false);
}

#include "moc_calibrationaiming.cpp"
