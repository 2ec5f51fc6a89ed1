#include "filters/resampler.h"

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
    m_window.clear();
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

    if (!m_window.push(x))
        return out;

    const double h = m_inputStep;
    const double t0 = m_n * h;
    const double t2 = (m_n + 2) * h;
    while (m_t <= t2) {
        const double e = (m_t - t0) / h;
        out.append(m_window.at(e));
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
