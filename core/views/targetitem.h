#pragma once

#include "property.h"
#include "targets/targetdescriptor.h"
#include "views/targetbackgrounditem.h"

#include <QColor>
#include <QPoint>
#include <QPointF>
#include <QQuickItem>
#include <QRectF>

// The scene item on which a target face is shown and navigated. It owns the zoom level and the
// viewed centre and turns them into the mapping shared by every layer drawn on it: a target
// point m (millimetres) lands at item pixel (m + targetOffset) * targetScale, per axis. The face
// itself is painted by the child `background`; trace items read the mapping.
class TargetItem : public QQuickItem
{
    Q_OBJECT
    VK_OBJECT_PROPERTY(TargetDescriptor, descriptor)
    VK_PROPERTY(QColor, fillColor, Qt::transparent)
    VK_CONSTANT_PROPERTY(TargetBackgroundItem *, background, nullptr)
    VK_PROPERTY(double, minimumZoomLevel, 1.0)
    VK_PROPERTY(double, maximumZoomLevel, 15.0)
    VK_PROPERTY(double, zoomLevel, 1.0)
    // Write-only in effect: writing zooms to the rectangle, reading gives an empty one.
    Q_PROPERTY(QRectF zoomRect READ zoomRect WRITE setZoomRect)
    // The viewed centre in target millimetres; centerJustChanged(new, previous) comes first.
    Q_PROPERTY(QPointF center READ center WRITE set_center RESET reset_center NOTIFY centerChanged)
    VK_READONLY_PROPERTY(QPointF, targetScale)
    VK_READONLY_PROPERTY(QPointF, targetOffset)
    VK_READONLY_PROPERTY(QPointF, centerPx)
    VK_READONLY_PROPERTY(QPointF, scrollPosition)
    VK_READONLY_PROPERTY(QPointF, scrollRatio)
    // Reading adds Qt::TabFocus while the item is active-focus-on-tab.
    Q_PROPERTY(Qt::FocusPolicy focusPolicy READ focusPolicy WRITE set_focusPolicy NOTIFY
                   focusPolicyChanged)
    VK_PROPERTY(Qt::FocusReason, focusReason, Qt::OtherFocusReason)
    VK_PROPERTY(bool, wheelEnabled, true)
    VK_PROPERTY(bool, hoverEnabled, false)
    VK_PROPERTY(bool, interactive, true)
    VK_READONLY_PROPERTY(int, pressedButtons, 0)
    VK_READONLY_PROPERTY(QPoint, mousePos)
    VK_READONLY_PROPERTY(QPointF, mousePosMm)
    VK_READONLY_PROPERTY(bool, visualFocus, false)
    VK_READONLY_PROPERTY(bool, hovered, false)
    VK_READONLY_PROPERTY(QPoint, dragStart)
    VK_READONLY_PROPERTY(bool, moving, false)
    VK_READONLY_PROPERTY(bool, movingHorizontally, false)
    VK_READONLY_PROPERTY(bool, movingVertically, false)
    VK_READONLY_PROPERTY(bool, zooming, false)

public:
    explicit TargetItem(QQuickItem *parent = nullptr);
    ~TargetItem() override;

    QRectF zoomRect() const { return QRectF(); }
    void setZoomRect(const QRectF &rect) { zoomToRect(rect, false); }

    QPointF center() const { return m_center; }
    Qt::FocusPolicy focusPolicy() const;

    // Maps an item pixel position to target millimetres. An axis without a mapping (no size,
    // no world, no positive zoom) gives the centre's coordinate instead of dividing by zero.
    Q_INVOKABLE QPointF pointToMM(const QPointF &point) const;

public Q_SLOTS:
    bool set_center(const QPointF &center);
    void reset_center() { set_center(QPointF()); }
    bool set_focusPolicy(Qt::FocusPolicy policy);

    void pan(double dx, double dy, bool animate = false);
    void zoomIn(bool animate = false);
    void zoomOut(bool animate = false);
    void zoomToFit(bool animate = false);
    void zoomToRect(const QRectF &rect, bool animate = false);
    void zoomToRing(int ring, bool animate = false);
    void zoomAround(double level, const QPointF &point, bool animate = false);

Q_SIGNALS:
    void centerJustChanged(QPointF center, QPointF previousValue);
    void centerChanged(QPointF center);
    void focusPolicyChanged(Qt::FocusPolicy focusPolicy);
    // A left or right button went down on the item.
    void pressed();

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void componentComplete() override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;
    void wheelEvent(QWheelEvent *event) override;
    void touchEvent(QTouchEvent *event) override;
    void hoverEnterEvent(QHoverEvent *event) override;
    void hoverMoveEvent(QHoverEvent *event) override;
    void hoverLeaveEvent(QHoverEvent *event) override;
    void geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void updatePolish() override;

private:
    void onDescriptorChanged(TargetDescriptor *descriptor);
    void takeWorld(const QRectF &world);
    void onCenterJustChanged(const QPointF &center, const QPointF &previous);
    void onZoomLevelChanged();
    void recalcGeometry();
    void updateVisualFocus();
    void updatePointer(const QPointF &position);
    double clampedZoom(double level) const;
    // Applies a new centre and level, through the property system when animated so that
    // animations declared on them by the page run.
    void applyView(const QPointF &center, double level, bool animate);

    QPointF m_center;
    QRectF m_world;
    Qt::FocusPolicy m_focusPolicy = Qt::NoFocus;
    // Two-finger pinch of this item: each item keeps its own.
    bool m_pinchActive = false;
    double m_pinchLastRatio = 1.0;
};
