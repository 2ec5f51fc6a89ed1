/*
 * Draws an image fitted into the item with its proportions kept. Each property change requests a
 * polish, which updatePolish() turns into a repaint, so several changes in one frame paint once.
 * Placement, rotation and clipping are worked out anew in each paint().
 */
#include "views/previewimageitem.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

PreviewImageItem::PreviewImageItem(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    connect(this, &PreviewImageItem::imageChanged, this, &QQuickItem::polish);
    connect(this, &PreviewImageItem::clipCircleChanged, this, &QQuickItem::polish);
    connect(this, &PreviewImageItem::rotateChanged, this, &QQuickItem::polish);
    connect(this, &PreviewImageItem::angleChanged, this, &QQuickItem::polish);
    connect(this, &PreviewImageItem::smoothChanged, this, &QQuickItem::polish);
}

void PreviewImageItem::updatePolish()
{
    update();
}

void PreviewImageItem::paint(QPainter *painter)
{
    if (m_image.isNull())
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, m_smooth);

    const QRectF bounds = boundingRect();
    const QSizeF fitted = QSizeF(m_image.size()).scaled(bounds.size(), Qt::KeepAspectRatio);
    const int sw = qRound(fitted.width());
    const int sh = qRound(fitted.height());
    const int rx = qRound(bounds.center().x());
    const int ry = qRound(bounds.center().y());
    QRectF target;
    // The origin moves to the item's centre first, so the rotation turns about it and the target
    // is laid out around zero. The halving is integer division: a width of 100 starts at -49.
    if (m_rotate) {
        painter->translate(rx, ry);
        painter->rotate(qRadiansToDegrees(m_angle));
        target = QRectF(-((sw - 1) / 2), -((sh - 1) / 2), sw, sh);
    } else {
        target = QRectF(rx - (sw - 1) / 2, ry - (sh - 1) / 2, sw, sh);
    }
    if (m_clipCircle) {
        // The ellipse is built in the already rotated coordinates, so it stays aligned with the
        // picture.
        QPainterPath circle;
        circle.addEllipse(target);
        painter->setClipPath(circle, Qt::ReplaceClip);
    }
    painter->drawImage(target, m_image);
    painter->restore();
}

#include "moc_previewimageitem.cpp"
