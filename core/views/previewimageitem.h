#pragma once

#include "property.h"

#include <QImage>
#include <QQuickPaintedItem>

// Shows a camera picture of the sensor, scaled to fit and centred, optionally clipped to the
// inscribed ellipse and turned about the item's centre.
class PreviewImageItem : public QQuickPaintedItem
{
    Q_OBJECT
    VK_PROPERTY(QImage, image)
    VK_PROPERTY(bool, clipCircle, false)
    VK_PROPERTY(bool, rotate, false)
    // Radians, clockwise on screen; used while rotate is set.
    VK_PROPERTY(double, angle, 0.0)
    // Filtered scaling of the picture; hides the item's own smooth flag.
    VK_PROPERTY(bool, smooth, true)

public:
    explicit PreviewImageItem(QQuickItem *parent = nullptr);

    void paint(QPainter *painter) override;

protected:
    void updatePolish() override;
};
