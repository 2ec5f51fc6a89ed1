#pragma once

#include <QObject>

#include <array>

// Recursive Chebyshev low-pass or high-pass filter, run one sample at a time. Used to smooth
// trace coordinates for display and the sensor's roll angle (with angle unwrapping).
class ChebFilter : public QObject
{
    Q_OBJECT

public:
    enum PassType { LowPass = 0, HighPass = 1 };
    Q_ENUM(PassType)

    // Ripple above this makes the design undefined (the coefficients become not-a-number).
    static const double maxPercentRipple;
    static constexpr int maxPoles = 20;

    // cutoffFrequency is a fraction of the sample rate; exactly 0.5 passes the input through.
    // An unusable cutoff is taken as 0.5 and an unusable ripple as 0 (see the setters).
    ChebFilter(QObject *parent, PassType passType, double cutoffFrequency, double percentRipple,
               int poles, bool angleUnwrap);

    double next(double x);
    // The next input seeds the history and is returned unchanged.
    void reset();
    // Continues as if the input had been v forever.
    void reset(double v);

    bool setPassType(PassType passType);
    bool setPoles(int poles);
    // Refuses (answers false) a cutoff that is not a number or lies outside (0, 0.5], keeping
    // the current one.
    bool setCutoffFrequency(double cutoffFrequency);
    // Refuses (answers false) a ripple that is negative, not a number or not below
    // maxPercentRipple, keeping the current one.
    bool setPercentRipple(double percentRipple);

    PassType passType() const { return m_passType; }
    int poles() const { return m_poles; }
    double cutoffFrequency() const { return m_cutoffFrequency; }
    double percentRipple() const { return m_percentRipple; }
    bool angleUnwrap() const { return m_angleUnwrap; }
    bool isPassThrough() const { return m_passThrough; }

    // Recursion coefficients: y = sum a(i)*x[n-i] + sum b(i)*y[n-i]; 0 outside 0..22.
    double a(int i) const;
    double b(int i) const;

    static bool isUsableCutoff(double cutoffFrequency);
    static bool isUsableRipple(double percentRipple);

private:
    static constexpr int coefficientCount = 23;

    void _initFilter();
    void computeCoefficients();
    // Number of past inputs and outputs that the recursion uses.
    int order() const;

    PassType m_passType;
    double m_cutoffFrequency;
    double m_percentRipple;
    int m_poles;
    bool m_angleUnwrap;
    bool m_seedPending = true;
    bool m_passThrough = false;

    std::array<double, coefficientCount> m_a{};
    std::array<double, coefficientCount> m_b{};
    // m_x[i] and m_y[i] are the input and output i + 1 steps back.
    std::array<double, maxPoles> m_x{};
    std::array<double, maxPoles> m_y{};
};
