#pragma once

#include "filters/parabolawindow.h"

#include <QObject>
#include <QVector>

// Raises the rate of a stream by an integer factor: output k lies at input position k / factor,
// interpolated by the parabola through the three newest inputs.
class Resampler2 : public QObject
{
    Q_OBJECT

public:
    Resampler2(QObject *parent, int factor);

    // Answers false for a factor below 1; such a resampler produces nothing until it gets a
    // usable factor.
    bool init(int factor);
    void reset();
    QVector<double> feed(double x);

    int factor() const { return m_factor; }
    bool isValid() const { return m_factor >= 1; }

private:
    int m_factor = 1;
    qint64 m_k = 0;
    qint64 m_n = 0;
    ParabolaWindow m_window;
};
