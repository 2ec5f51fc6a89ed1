#include "filters/chebfilter.h"

#include "equal.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

const double ChebFilter::maxPercentRipple = 100.0 - 100.0 / std::sqrt(2.0);

ChebFilter::ChebFilter(QObject *parent, PassType passType, double cutoffFrequency,
                       double percentRipple, int poles, bool angleUnwrap)
    : QObject(parent)
    , m_passType(passType)
    // Settings outside the design's range would turn the outputs into not-a-number or make the
    // filter diverge: such a filter passes its input through, or designs a Butterworth
    // response (no ripple).
    , m_cutoffFrequency(isUsableCutoff(cutoffFrequency) ? cutoffFrequency : 0.5)
    , m_percentRipple(isUsableRipple(percentRipple) ? percentRipple : 0.0)
    , m_poles(poles)
    , m_angleUnwrap(angleUnwrap)
{
    _initFilter();
}

bool ChebFilter::isUsableCutoff(double cutoffFrequency)
{
    return cutoffFrequency > 0.0 && cutoffFrequency <= 0.5;
}

bool ChebFilter::isUsableRipple(double percentRipple)
{
    return percentRipple >= 0.0 && percentRipple < maxPercentRipple;
}

double ChebFilter::next(double x)
{
    if (m_passThrough)
        return x;
    if (m_seedPending) {
        reset(x);
        return x;
    }

    if (m_angleUnwrap) {
        // Keep the history on the side of the wrap where the new input lies.
        double shift = 0.0;
        if (x > M_PI_2 && m_y[0] < -M_PI_2)
            shift = 2.0 * M_PI;
        else if (x < -M_PI_2 && m_y[0] > M_PI_2)
            shift = -2.0 * M_PI;
        if (shift != 0.0) {
            for (double &v : m_x)
                v += shift;
            for (double &v : m_y)
                v += shift;
        }
    }

    const int n = order();
    double y = m_a[0] * x;
    for (int i = 1; i <= n; ++i)
        y += m_a[size_t(i)] * m_x[size_t(i - 1)];
    for (int i = 1; i <= n; ++i)
        y += m_b[size_t(i)] * m_y[size_t(i - 1)];

    for (int i = n - 1; i > 0; --i) {
        m_x[size_t(i)] = m_x[size_t(i - 1)];
        m_y[size_t(i)] = m_y[size_t(i - 1)];
    }
    m_x[0] = x;
    m_y[0] = y;
    return y;
}

void ChebFilter::reset()
{
    m_seedPending = true;
}

void ChebFilter::reset(double v)
{
    m_seedPending = false;
    m_x.fill(v);
    m_y.fill(v);
}

bool ChebFilter::setPassType(PassType passType)
{
    if (m_passType == passType)
        return false;
    m_passType = passType;
    _initFilter();
    return true;
}

bool ChebFilter::setPoles(int poles)
{
    if (m_poles == poles)
        return false;
    m_poles = poles;
    _initFilter();
    return true;
}

bool ChebFilter::setCutoffFrequency(double cutoffFrequency)
{
    if (!isUsableCutoff(cutoffFrequency) || equal<double>(m_cutoffFrequency, cutoffFrequency))
        return false;
    m_cutoffFrequency = cutoffFrequency;
    _initFilter();
    return true;
}

bool ChebFilter::setPercentRipple(double percentRipple)
{
    if (!isUsableRipple(percentRipple) || equal<double>(m_percentRipple, percentRipple))
        return false;
    m_percentRipple = percentRipple;
    _initFilter();
    return true;
}

double ChebFilter::a(int i) const
{
    return i >= 0 && i < coefficientCount ? m_a[size_t(i)] : 0.0;
}

double ChebFilter::b(int i) const
{
    return i >= 0 && i < coefficientCount ? m_b[size_t(i)] : 0.0;
}

int ChebFilter::order() const
{
    // Fewer than two poles leave a[0] = 1 and the rest 0, which two taps reproduce exactly.
    return std::clamp(m_poles / 2 * 2, 2, maxPoles);
}

void ChebFilter::_initFilter()
{
    // At exactly 0.5 the filter is bypassed and keeps its coefficients and history.
    m_passThrough = (m_cutoffFrequency == 0.5);
    if (!m_passThrough)
        computeCoefficients();
}

// The recursive Chebyshev design: one two-pole section per pole pair, cascaded, then the gain
// normalised to one in the pass band.
void ChebFilter::computeCoefficients()
{
    m_seedPending = true;
    m_a.fill(0.0);
    m_b.fill(0.0);
    m_a[2] = 1.0;
    m_b[2] = 1.0;

    const bool highPass = (m_passType == HighPass);
    const double np = m_poles;
    const double t = 2.0 * std::tan(0.5);
    const double w = 2.0 * M_PI * m_cutoffFrequency;

    for (int p = 1; p <= m_poles / 2; ++p) {
        // Pole on the unit circle, warped to an ellipse for a rippled response.
        const double angle = M_PI / (2.0 * np) + (p - 1) * M_PI / np;
        double rp = -std::cos(angle);
        double ip = std::sin(angle);
        if (m_percentRipple != 0.0) {
            const double es = std::sqrt(std::pow(100.0 / (100.0 - m_percentRipple), 2) - 1.0);
            const double vx = (1.0 / np) * std::log(1.0 / es + std::sqrt(1.0 / (es * es) + 1.0));
            double kx = (1.0 / np) * std::log(1.0 / es + std::sqrt(1.0 / (es * es) - 1.0));
            kx = (std::exp(kx) + std::exp(-kx)) / 2.0;
            rp = rp * ((std::exp(vx) - std::exp(-vx)) / 2.0) / kx;
            ip = ip * ((std::exp(vx) + std::exp(-vx)) / 2.0) / kx;
        }

        // s-domain to z-domain.
        const double m = rp * rp + ip * ip;
        double d = 4.0 - 4.0 * rp * t + m * t * t;
        const double x0 = t * t / d;
        const double x1 = 2.0 * t * t / d;
        const double x2 = t * t / d;
        const double y1 = (8.0 - 2.0 * m * t * t) / d;
        const double y2 = (-4.0 - 4.0 * rp * t - m * t * t) / d;

        // Low-pass prototype to the wanted cutoff and pass type.
        const double k = highPass ? -std::cos(w / 2.0 + 0.5) / std::cos(w / 2.0 - 0.5)
                                  : std::sin(0.5 - w / 2.0) / std::sin(0.5 + w / 2.0);
        d = 1.0 + y1 * k - y2 * k * k;
        const double a0 = (x0 - x1 * k + x2 * k * k) / d;
        double a1 = (-2.0 * x0 * k + x1 + x1 * k * k - 2.0 * x2 * k) / d;
        const double a2 = (x0 * k * k - x1 * k + x2) / d;
        double b1 = (2.0 * k + y1 + y1 * k * k - 2.0 * y2 * k) / d;
        const double b2 = (-k * k - y1 * k + y2) / d;
        if (highPass) {
            a1 = -a1;
            b1 = -b1;
        }

        // Cascade with the sections so far.
        const std::array<double, coefficientCount> ta = m_a;
        const std::array<double, coefficientCount> tb = m_b;
        for (size_t i = 2; i < coefficientCount; ++i) {
            m_a[i] = a0 * ta[i] + a1 * ta[i - 1] + a2 * ta[i - 2];
            m_b[i] = tb[i] - b1 * tb[i - 1] - b2 * tb[i - 2];
        }
    }

    m_b[2] = 0.0;
    for (size_t i = 0; i <= 20; ++i) {
        m_a[i] = m_a[i + 2];
        m_b[i] = -m_b[i + 2];
    }

    // Unit gain at DC for a low-pass, at the Nyquist rate for a high-pass. A pass type other
    // than the two is designed as a low-pass, so it is normalised as one.
    double sa = 0.0;
    double sb = 0.0;
    for (size_t i = 0; i <= 20; ++i) {
        const double sign = (highPass && (i % 2) != 0) ? -1.0 : 1.0;
        sa += m_a[i] * sign;
        sb += m_b[i] * sign;
    }
    const double gain = sa / (1.0 - sb);
    for (size_t i = 0; i <= 20; ++i)
        m_a[i] /= gain;

    m_x.fill(0.0);
    m_y.fill(0.0);
}

#include "moc_chebfilter.cpp"
