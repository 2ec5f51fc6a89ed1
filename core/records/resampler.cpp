#include "records/resampler.h"

#include <cmath>

Resampler::Resampler(QObject *parent, double outputStep, double inputStep)
    : QObject(parent)
{
    init(outputStep, inputStep);
}

bool Resampler::init(double outputStep, double inputStep)
{
    m_outputStep = outputStep;
    m_inputStep = inputStep;
    restart();
    return isValid();
}

void Resampler::restart()
{
    m_n = 0;
    m_held = 0;
    m_t = 0.0;
}

bool Resampler::isValid() const
{
    // A zero or negative output step would never get past the window.
    return std::isfinite(m_outputStep) && m_outputStep > 0.0 && std::isfinite(m_inputStep) &&
           m_inputStep > 0.0;
}

QVector<double> Resampler::feed(double x)
{
    QVector<double> out;
    if (!isValid())
        return out;

    if (m_held == 3) {
        m_y[0] = m_y[1];
        m_y[1] = m_y[2];
        m_y[2] = x;
    } else {
        m_y[m_held++] = x;
        if (m_held < 3)
            return out;
    }

    const double h = m_inputStep;
    const double t0 = m_n * h;
    const double t2 = (m_n + 2) * h;
    // The parabola through (0, y0), (1, y1), (2, y2).
    const double c1 = -1.5 * m_y[0] + 2.0 * m_y[1] - 0.5 * m_y[2];
    const double c2 = 0.5 * m_y[0] - m_y[1] + 0.5 * m_y[2];
    while (m_t <= t2) {
        const double e = (m_t - t0) / h;
        out.append(m_y[0] + e * c1 + e * e * c2);
        const double next = m_t + m_outputStep;
        // A step too small to move the time any further would never leave the window.
        if (next <= m_t)
            break;
        m_t = next;
    }
    ++m_n;
    return out;
}

#include "moc_resampler.cpp"
