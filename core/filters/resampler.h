#pragma once

#include "filters/parabolawindow.h"

#include <QObject>
#include <QVector>

// Turns a stream sampled every inputStep into one sampled every outputStep (same time unit) by
// quadratic interpolation through the three newest inputs.
class Resampler : public QObject
{
    Q_OBJECT

public:
    Resampler(QObject *parent, double outputStep, double inputStep);

    // Answers false when a step is not a positive finite number; such a resampler produces
    // nothing until it gets usable steps.
    bool init(double outputStep, double inputStep);
    void restart();
    // Takes one input and answers the outputs that became computable, in time order.
    QVector<double> feed(double x);

    double outputStep() const { return m_outputStep; }
    double inputStep() const { return m_inputStep; }
    bool isValid() const;

private:
    double m_outputStep = 0.0;
    double m_inputStep = 0.0;
    int m_n = 0;
    ParabolaWindow m_window;
    double m_t = 0.0;
};
