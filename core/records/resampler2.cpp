/*
 * Raises the rate of an evenly sampled signal by a whole factor, reading the new values off a
 * parabola through the last three inputs.
 */
#include "records/resampler2.h"

Resampler2::Resampler2(QObject *parent, int factor)
    : QObject(parent)
{
    init(factor);
}

bool Resampler2::init(int factor)
{
    m_factor = factor;
    reset();
    return isValid();
}

void Resampler2::reset()
{
    m_k = 0;
    m_n = 0;
    m_held = 0;
}

QVector<double> Resampler2::feed(double x)
{
    QVector<double> out;
    if (!isValid())
        return out;
    if (m_factor == 1) {
        out.append(x);
        return out;
    }

    if (m_held == 3) {
        m_y[0] = m_y[1];
        m_y[1] = m_y[2];
        m_y[2] = x;
    } else {
        m_y[m_held++] = x;
        if (m_held < 3)
            return out;
    }

    const double c1 = -1.5 * m_y[0] + 2.0 * m_y[1] - 0.5 * m_y[2];
    const double c2 = 0.5 * m_y[0] - m_y[1] + 0.5 * m_y[2];
    // With factor 2 the third input yields five values, for k from 0 to 4, and each later input
    // two more.
    while (m_factor * (m_n + 2) >= m_k) {
        const double e = double(m_k) / m_factor - double(m_n);
        out.append(m_y[0] + e * c1 + e * e * c2);
        ++m_k;
    }
    ++m_n;
    return out;
}

#include "moc_resampler2.cpp"
