#pragma once

#include "property.h"

#include <QObject>
#include <QPointF>
#include <QVector>

// One calibration aiming of a range: the most recent half second of aim before a shot, and the
// means over the part of it that describes the aim best (from half a second to a fifth of a
// second before the newest sample). Created by the sample processing, collected into the range's
// calibration aimings once its shot arrives.
class CalibrationAiming : public QObject
{
    Q_OBJECT
    VK_READONLY_PROPERTY(bool, targetVisible, false)
    VK_READONLY_PROPERTY(double, angle, 0.0)
    VK_READONLY_PROPERTY(QPointF, aimingPoint)
    VK_READONLY_PROPERTY(bool, shot, false)
    VK_READONLY_PROPERTY(QPointF, shotPoint)
    VK_READONLY_PROPERTY(double, averageShotAngle, 0.0)
    VK_READONLY_PROPERTY(QPointF, averageShotPoint)
    VK_READONLY_PROPERTY(QPointF, averageShotHwPoint)
    VK_READONLY_PROPERTY(int, sampleRate, 0)

public:
    struct Sample
    {
        double angle = 0.0;
        QPointF hwPoint; // raw sensor pixels
        QPointF point;   // aiming point: rotated offset from the optical centre, sensor pixels
    };

    explicit CalibrationAiming(int sampleRate, QObject *parent = nullptr);

    // One visible calibration sample; `shot` ends the aiming.
    void appendSample(double angle, const QPointF &hwPoint, const QPointF &point, bool shot);
    // Forgets the samples; the aiming sees nothing and has no shot.
    void clear();

    const QVector<Sample> &samples() const { return m_samples; }

private:
    // Entries kept: half a second, and never fewer than one.
    int capacity() const;

    QVector<Sample> m_samples;
};
