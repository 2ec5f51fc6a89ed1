#pragma once

#include "property.h"

#include <QImage>
#include <QObject>

// Exposure of the sensor's preview picture: measures each frame and proposes a gain and a
// shutter, so that the picture is neither too dark nor too bright (by the shutter) and keeps its
// contrast (by the gain). The range forces the proposals onto the sensor while it shows the
// preview.
class ExposureController : public QObject
{
    Q_OBJECT
    VK_PROPERTY(bool, autoMode, true)
    // Mean grey level below which the shutter is lengthened, above which it is shortened.
    VK_PROPERTY(int, shutterLowThreshold, 112)
    VK_PROPERTY(int, shutterHighThreshold, 144)
    // Grey-level spread below which the gain is raised, above which it is lowered.
    VK_PROPERTY(int, gainLowThreshold, 112)
    VK_PROPERTY(int, gainHighThreshold, 144)
    VK_READONLY_PROPERTY(quint8, desiredGain, 64)
    VK_READONLY_PROPERTY(quint16, desiredShutter, 100)
    VK_READONLY_PROPERTY(bool, waitingChange, false)

public:
    static constexpr int evaluationInterval = 3; // frames
    static constexpr int referenceLevel = 128;
    static constexpr double largestShutterFactor = 1.2;
    static constexpr int smallestShutter = 1;
    static constexpr int largestShutter = 2047;
    static constexpr int gainStep = 2;
    static constexpr int smallestGain = 24;
    static constexpr int largestGain = 64;

    explicit ExposureController(QObject *parent = nullptr);

    // One preview frame with the gain and shutter the sensor used for it.
    void process(unsigned char gain, unsigned short shutter, const QImage &image);
    void reset();

private:
    int m_targetShutter = 0;
    int m_shutterStep = 0;
    int m_countdown = 0;
};
