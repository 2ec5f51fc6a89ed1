#pragma once

#include <QObject>
#include <QVector>

// Fourier coefficients of selected harmonics over a fixed window of N samples, with the sines
// and cosines of each enabled harmonic tabulated once.
class Dft : public QObject
{
    Q_OBJECT

public:
    struct LUTEntry
    {
        double sin = 0.0;
        double cos = 0.0;
    };

    explicit Dft(QObject *parent = nullptr);

    // Resizes the list of harmonics; new ones are disabled.
    void setHarmonics(int harmonics);
    int harmonics() const { return m_harmonics.size(); }
    // Enables harmonic k, growing the list when needed.
    void add(int k);
    bool isEnabled(int k) const;
    void setDataSize(int n);
    int dataSize() const { return m_dataSize; }
    // Entry i holds sin and cos of 2*pi*k*i/N; empty for a disabled harmonic.
    QVector<LUTEntry> table(int k) const;

    // re = (2/N) * sum samples[i]*cos(2*pi*k*i/N), im the same with sin; for k = 0, re is the
    // mean. A disabled harmonic or N = 0 gives 0 and 0. Samples holding fewer than N values
    // give 0 and 0 and answer false.
    bool proceed(const QVector<double> &samples, double &re, double &im, int k) const;
    bool proceed(const QVector<quint16> &samples, double &re, double &im, int k) const;
    // Fills re[k] and im[k] for every k below the harmonic count and both vector sizes.
    bool proceed(const QVector<double> &samples, QVector<double> &re, QVector<double> &im) const;
    bool proceed(const QVector<quint16> &samples, QVector<double> &re, QVector<double> &im) const;

private:
    struct Harmonic
    {
        bool enabled = false;
        QVector<LUTEntry> table;
    };

    void fill(int k);
    template <typename T>
    bool proceedOne(const QVector<T> &samples, double &re, double &im, int k) const;
    template <typename T>
    bool proceedAll(const QVector<T> &samples, QVector<double> &re, QVector<double> &im) const;

    QVector<Harmonic> m_harmonics;
    int m_dataSize = 0;
};
