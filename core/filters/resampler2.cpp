/*
 * Upsamples by an integer factor: each input past the second slides the window and releases the
 * outputs it now covers.
 */
#include "filters/resampler2.h"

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
    m_window.clear();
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

    if (!m_window.push(x))
        return out;

    while (m_factor * (m_n + 2) >= m_k) {
        // With factor 2, the third input releases k = 0 to 4, the fourth k = 5 and 6 (e = 1.5 and
        // 2).
        const double e = double(m_k) / m_factor - double(m_n);
        out.append(m_window.at(e));
        ++m_k;
    }
    ++m_n;
    return out;
}

#include "moc_resampler2.cpp"
