/*
 * Correlates a window of samples with tabulated sines and cosines to get the coefficients of
 * chosen harmonics. Enabling a harmonic and setting the window size may come in either order,
 * since both add() and setDataSize() rebuild tables through fill(). The public overloads forward
 * to two templates, and the vector form runs the single-harmonic one for each index.
 */
#include "filters/dft.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

Dft::Dft(QObject *parent)
    : QObject(parent)
{}

void Dft::setHarmonics(int harmonics)
{
    m_harmonics.resize(std::max(harmonics, 0));
}

void Dft::add(int k)
{
    if (k < 0)
        return;
    if (k >= m_harmonics.size())
        m_harmonics.resize(k + 1);
    if (!m_harmonics[k].enabled) {
        // Enabled apart from its table, so that enabling before the window size is known
        // still counts.
        m_harmonics[k].enabled = true;
        fill(k);
    }
}

bool Dft::isEnabled(int k) const
{
    return k >= 0 && k < m_harmonics.size() && m_harmonics[k].enabled;
}

void Dft::setDataSize(int n)
{
    if (n < 0 || n == m_dataSize)
        return;
    m_dataSize = n;
    for (int k = 0; k < m_harmonics.size(); ++k) {
        if (m_harmonics[k].enabled)
            fill(k);
    }
}

QVector<Dft::LUTEntry> Dft::table(int k) const
{
    return isEnabled(k) ? m_harmonics[k].table : QVector<LUTEntry>();
}

void Dft::fill(int k)
{
    QVector<LUTEntry> &table = m_harmonics[k].table;
    // A window size of 0 empties the table and skips the loop, so the division by it is never
    // reached.
    table.resize(m_dataSize);
    for (int i = 0; i < m_dataSize; ++i) {
        const double phase = 2.0 * M_PI * k * i / m_dataSize;
        table[i].sin = std::sin(phase);
        table[i].cos = std::cos(phase);
    }
}

template <typename T>
bool Dft::proceedOne(const QVector<T> &samples, double &re, double &im, int k) const
{
    re = 0.0;
    im = 0.0;
    // Both outputs are already zero here, so a failed call leaves no stale values behind.
    if (samples.size() < m_dataSize)
        return false;
    if (!isEnabled(k) || m_dataSize == 0)
        return true;
    const QVector<LUTEntry> &table = m_harmonics[k].table;
    for (int i = 0; i < m_dataSize; ++i) {
        re += samples[i] * table[i].cos;
        im += samples[i] * table[i].sin;
    }
    re *= 2.0 / m_dataSize;
    im *= 2.0 / m_dataSize;
    // The cosine is 1 throughout for k = 0, so the 2/N scale gives twice the mean: samples 3 and 5
    // sum to 8, scale to 8, and halve to 4.
    if (k == 0)
        re /= 2.0;
    return true;
}

template <typename T>
bool Dft::proceedAll(const QVector<T> &samples, QVector<double> &re, QVector<double> &im) const
{
    const int count = std::min({int(m_harmonics.size()), int(re.size()), int(im.size())});
    bool ok = true;
    // proceedOne() stands before "&& ok" so that it still runs after a failure and zeroes the
    // remaining outputs. Entries at or beyond count keep their old values.
    for (int k = 0; k < count; ++k)
        ok = proceedOne(samples, re[k], im[k], k) && ok;
    return ok;
}

bool Dft::proceed(const QVector<double> &samples, double &re, double &im, int k) const
{
    return proceedOne(samples, re, im, k);
}

bool Dft::proceed(const QVector<quint16> &samples, double &re, double &im, int k) const
{
    return proceedOne(samples, re, im, k);
}

bool Dft::proceed(const QVector<double> &samples, QVector<double> &re, QVector<double> &im) const
{
    return proceedAll(samples, re, im);
}

bool Dft::proceed(const QVector<quint16> &samples, QVector<double> &re, QVector<double> &im) const
{
    return proceedAll(samples, re, im);
}

#include "moc_dft.cpp"
