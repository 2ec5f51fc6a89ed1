#pragma once

// The three newest inputs of a resampler and the parabola through them at positions 0, 1 and 2,
// shared by both resamplers.
class ParabolaWindow
{
public:
    // Takes one input; true once three are held (the parabola is then defined).
    bool push(double x)
    {
        if (m_held == 3) {
            m_y[0] = m_y[1];
            m_y[1] = m_y[2];
            m_y[2] = x;
            return true;
        }
        m_y[m_held++] = x;
        return m_held == 3;
    }

    void clear() { m_held = 0; }

    // The value at position e (0 at the oldest input, 2 at the newest).
    double at(double e) const
    {
        const double c1 = -1.5 * m_y[0] + 2.0 * m_y[1] - 0.5 * m_y[2];
        const double c2 = 0.5 * m_y[0] - m_y[1] + 0.5 * m_y[2];
        return m_y[0] + e * c1 + e * e * c2;
    }

private:
    double m_y[3] = {0.0, 0.0, 0.0};
    int m_held = 0;
};
