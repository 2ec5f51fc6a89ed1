/*
 * Keeps the zoom level and the viewed centre of a target face and derives from them the scale and
 * offset that layers draw with. Mouse, wheel, touch and key handlers end in pan or one of the zoom
 * methods, which write only centre and zoomLevel. The change handlers of those two pulse the
 * movement flags and request a polish, and updatePolish then lets recalcGeometry compute the
 * mapping, so several changes before a frame cost one calculation. pointToMM reads the scale
 * stored by the last calculation, which is why zoomAround recalculates at once instead of waiting
 * for the polish.
 */
#include "views/targetitem.h"

#include "targets/targetmanager.h"

#include <QGuiApplication>
#include <QLineF>
#include <QStyleHints>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace {

// Factor of one zoomIn or zoomOut. The two undo each other only away from the limits: with the
// default maximum of 15, level 14 goes to 16.8, is held at 15, and zoomOut then gives 12.5.
constexpr double zoomStep = 1.2;
constexpr double tiny = 1e-12;

// recalcGeometry stores a zero scale when it has nothing to map, so zero means "no mapping" here
// and must be tested before any division by a scale.
bool hasMapping(double scale)
{
    return std::isfinite(scale) && scale != 0.0;
}

} // namespace

TargetItem::TargetItem(QQuickItem *parent)
    : QQuickItem(parent)
{
    // Made before the connections below, because the fill colour connection uses it as its context
    // object.
    m_background = new TargetBackgroundItem(this);
    setFlag(ItemHasContents, true);
    setAcceptHoverEvents(m_hoverEnabled);
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
    // Qt 5.10 and later deliver touch events only to items that ask for them.
    setAcceptTouchEvents(true);

    connect(this, &TargetItem::descriptorChanged, this, &TargetItem::onDescriptorChanged);
    connect(this, &TargetItem::fillColorChanged, m_background,
            [this](const QColor &color) { m_background->setFillColor(color); });
    // Once hover events are switched off no leave event will clear the flag, so it is cleared
    // here.
    connect(this, &TargetItem::hoverEnabledChanged, this, [this](bool enabled) {
        setAcceptHoverEvents(enabled);
        if (!enabled && m_hovered)
            set_hovered(false);
    });
    connect(this, &TargetItem::centerJustChanged, this, &TargetItem::onCenterJustChanged);
    connect(this, &TargetItem::zoomLevelChanged, this, &TargetItem::onZoomLevelChanged);
    connect(this, &TargetItem::focusReasonChanged, this, &TargetItem::updateVisualFocus);

    // Without a manager (tools, tests) the item starts empty.
    if (TargetManager *manager = TargetManager::instance()) {
        if (QAbstractItemModel *targets = manager->targets()) {
            if (targets->rowCount() > 0) {
                const QVariant first = targets->data(targets->index(0, 0), Qt::UserRole);
                // This has to stay after the connections above, so that onDescriptorChanged also
                // runs for the first descriptor and takes over its world.
                set_descriptor(qobject_cast<TargetDescriptor *>(first.value<QObject *>()));
            }
        }
    }
}

TargetItem::~TargetItem() = default;

Qt::FocusPolicy TargetItem::focusPolicy() const
{
    int policy = m_focusPolicy;
    if (activeFocusOnTab())
        policy |= Qt::TabFocus;
    return Qt::FocusPolicy(policy);
}

// Compares with the stored policy, not with what focusPolicy() returns, which may carry an added
// tab bit. The tab flag is set before the signal so that the emitted value already reflects it.
bool TargetItem::set_focusPolicy(Qt::FocusPolicy policy)
{
    if (m_focusPolicy == policy)
        return false;
    m_focusPolicy = policy;
    setActiveFocusOnTab(policy & Qt::TabFocus);
    emit focusPolicyChanged(focusPolicy());
    return true;
}

// An equal centre returns false and emits nothing. Otherwise the new value is stored before either
// signal, so handlers that read center() already see it; by the time centerChanged goes out,
// onCenterJustChanged has pulsed the flags and requested the polish.
bool TargetItem::set_center(const QPointF &center)
{
    if (equal<QPointF>(m_center, center))
        return false;
    const QPointF previous = m_center;
    m_center = center;
    emit centerJustChanged(m_center, previous);
    emit centerChanged(m_center);
    return true;
}

// A null descriptor leaves m_world and the centre as they were and only requests a polish.
void TargetItem::onDescriptorChanged(TargetDescriptor *descriptor)
{
    if (descriptor) {
        // set_descriptor already cut the outgoing descriptor's connections to this item.
        connect(descriptor, &TargetDescriptor::shapeChanged, this, &QQuickItem::polish);
        connect(descriptor, &TargetDescriptor::worldChanged, this, &TargetItem::takeWorld);
        takeWorld(descriptor->world());
    }
    // Needed besides takeWorld, because set_center does nothing when the new world has the same
    // centre as the old one.
    polish();
}

void TargetItem::takeWorld(const QRectF &world)
{
    m_world = world;
    set_center(world.center());
}

// Only the axis that really changed is reported: after pan(10, 0) moving and movingHorizontally go
// up and down once, while movingVertically stays untouched.
void TargetItem::onCenterJustChanged(const QPointF &center, const QPointF &previous)
{
    // A drag holds the flags up itself; a single step still tells bindings that it moved.
    if (!m_moving) {
        set_moving(true);
        set_moving(false);
    }
    if (!m_movingHorizontally && !equal<double>(center.x(), previous.x())) {
        set_movingHorizontally(true);
        set_movingHorizontally(false);
    }
    if (!m_movingVertically && !equal<double>(center.y(), previous.y())) {
        set_movingVertically(true);
        set_movingVertically(false);
    }
    polish();
}

void TargetItem::onZoomLevelChanged()
{
    if (!m_zooming) {
        set_zooming(true);
        set_zooming(false);
    }
    polish();
}

// Measures from the middle of the item, which shows m_center. In an item 400 pixels wide at scale
// 1.25 with the centre at 0, pixel 300 gives (300 - 200) / 1.25 = 80 mm.
QPointF TargetItem::pointToMM(const QPointF &point) const
{
    const double sx = m_targetScale.x();
    const double sy = m_targetScale.y();
    return QPointF(hasMapping(sx) ? (point.x() - width() / 2) / sx + m_center.x() : m_center.x(),
                   hasMapping(sy) ? (point.y() - height() / 2) / sy + m_center.y() : m_center.y());
}

// Fits the world into the item at level 1 and magnifies by the level. Example: item 400 x 200,
// world (-80, -80, 160, 160), level 1, centre (0, 0). The item is relatively wider, so the height
// decides: k = 200 / 160 = 1.25. The offset is x = (320 - 160) / 2 + 80 = 160 and y = 80, so
// target point (0, 0) lands at pixel (200, 100), the middle.
void TargetItem::recalcGeometry()
{
    const double w = width();
    const double h = height();
    if (!equal<double>(m_background->width(), w) || !equal<double>(m_background->height(), h))
        m_background->setSize(QSizeF(w, h));

    const double X = m_world.x();
    const double Y = m_world.y();
    const double W = m_world.width();
    const double H = m_world.height();
    const double z = m_zoomLevel;
    // Negated comparisons so that NaN sizes and levels also count as "no mapping".
    if (!(std::min(w, h) > 0) || !(std::min(W, H) > 0) || !(z > 0) || !std::isfinite(z)) {
        // Zero points rather than stale values: hasMapping recognises the zero scale, and
        // pointToMM and pan then avoid dividing by it.
        set_targetScale(QPointF());
        set_targetOffset(QPointF());
        set_centerPx(QPointF());
        set_scrollPosition(QPointF());
        set_scrollRatio(QPointF());
        return;
    }

    const double cx = m_center.x();
    const double cy = m_center.y();
    QPointF s;
    QPointF o;
    // The item is relatively narrower than the world, so the width sets the scale for both axes
    // and the spare height is split evenly above and below.
    if (w / h < W / H) {
        const double k = z * w / W;
        s = QPointF(k, k);
        o = QPointF(-(cx + X / z), (h / k - H / z) / 2 - (cy + Y / z));
    } else if (W / H < w / h) {
        const double k = z * h / H;
        s = QPointF(k, k);
        o = QPointF((w / k - W / z) / 2 - (cx + X / z), -(cy + Y / z));
    } else {
        // With equal proportions neither axis has room to spare, so no half-gap is added.
        s = QPointF(z * w / W, z * h / H);
        o = QPointF(-(cx + X / z), -(cy + Y / z));
    }

    set_targetScale(s);
    set_targetOffset(o);
    // The pixel for which pointToMM gives (0, 0). With the centre at 20 mm, scale 1.25 and width
    // 400 it is 200 - 25 = 175.
    set_centerPx(QPointF(w / 2 - s.x() * cx, h / 2 - s.y() * cy));
    // Position is the left or top edge of the view as a fraction of the world, where -W/2 counts
    // as 0; the ratio below is the visible share. In the 400 x 200 example at level 2 the scale is
    // 2.5, so x has position 0 and ratio 1, and y has 0.25 and 0.5. Values outside 0 to 1 occur
    // when the view is larger than the world.
    set_scrollPosition(QPointF((cx - (w / 2) / s.x()) / W + 0.5, (cy - (h / 2) / s.y()) / H + 0.5));
    set_scrollRatio(s.x() > 0 && s.y() > 0 ? QPointF((w / s.x()) / W, (h / s.y()) / H) : QPointF());
    // The target can move under a resting pointer. This must follow set_targetScale, which
    // pointToMM depends on.
    set_mousePosMm(pointToMM(m_mousePos));
}

void TargetItem::updatePolish()
{
    recalcGeometry();
    // The face repaints even when the mapping stayed (an element of the face changed).
    m_background->update();
}

// The minimum is applied last, so it wins if the limits are ever set the wrong way round. With the
// defaults 18 becomes 15 and 0.5 becomes 1.
double TargetItem::clampedZoom(double level) const
{
    // NaN falls through both comparisons and ends at the minimum.
    if (!(level <= m_maximumZoomLevel))
        level = std::isnan(level) ? m_minimumZoomLevel : m_maximumZoomLevel;
    if (!(level >= m_minimumZoomLevel))
        level = m_minimumZoomLevel;
    return level;
}

// Takes the level as given, so a caller with a computed level has to clamp it first, as zoomToRect
// does.
void TargetItem::applyView(const QPointF &center, double level, bool animate)
{
    if (equal<QPointF>(center, m_center) && equal<double>(level, m_zoomLevel))
        return;
    if (animate) {
        setProperty("center", center);
        setProperty("zoomLevel", level);
    } else {
        set_center(center);
        set_zoomLevel(level);
    }
}

// Distances are item pixels and move the viewed centre, so the face shifts the opposite way: dx =
// 10 at scale 1.25 moves the centre 8 mm to the right. The start is the present centre, even in
// the middle of an animation.
void TargetItem::pan(double dx, double dy, bool animate)
{
    if (std::fabs(dx) <= tiny && std::fabs(dy) <= tiny)
        return;
    // Without a mapping a pixel distance means no distance on the target.
    const double sx = m_targetScale.x();
    const double sy = m_targetScale.y();
    const QPointF next(m_center.x() + (hasMapping(sx) ? dx / sx : 0.0),
                       m_center.y() + (hasMapping(sy) ? dy / sy : 0.0));
    if (animate)
        setProperty("center", next);
    else
        set_center(next);
}

void TargetItem::zoomIn(bool animate)
{
    const double level = clampedZoom(m_zoomLevel * zoomStep);
    if (animate)
        setProperty("zoomLevel", level);
    else
        set_zoomLevel(level);
}

void TargetItem::zoomOut(bool animate)
{
    const double level = clampedZoom(m_zoomLevel / zoomStep);
    if (animate)
        setProperty("zoomLevel", level);
    else
        set_zoomLevel(level);
}

void TargetItem::zoomToFit(bool animate)
{
    if (!m_descriptor)
        return;
    // Level 1 is the one at which recalcGeometry makes the whole world just fit.
    applyView(m_descriptor->world().center(), 1.0, animate);
}

// Only the width decides the level: a 40 mm wide rectangle on a 160 mm world gives level 4. The
// negated comparisons also turn away a NaN width, and an empty rectangle leaves the view alone.
void TargetItem::zoomToRect(const QRectF &rect, bool animate)
{
    if (!m_descriptor || !(rect.width() > 0) || !(m_world.width() > 0))
        return;
    applyView(rect.center(), clampedZoom(m_world.width() / rect.width()), animate);
}

// Tries three sources in turn: the descriptor's ring diameters, the first element whose result
// matches, and finally the whole face.
void TargetItem::zoomToRing(int ring, bool animate)
{
    if (!m_descriptor)
        return;
    const QVector<qreal> rings = m_descriptor->rings();
    // The table counts only when it has exactly ten entries, ring 1 at index 0. A NaN entry falls
    // through to the search among the elements.
    if (rings.size() == 10 && ring >= 1 && ring <= 10) {
        const double d = rings.at(ring - 1);
        if (!std::isnan(d)) {
            const QPointF c = m_descriptor->world().center();
            zoomToRect(QRectF(c.x() - d / 2, c.y() - d / 2, d, d), animate);
            return;
        }
    }
    if (QQmlObjectListModel<TargetElement> *elements = m_descriptor->elementList()) {
        for (const QPointer<TargetElement> &element : elements->items()) {
            // NaN is ruled out before the cast, since converting it to int is undefined. The cast
            // truncates, so a result of 10.9 matches ring 10.
            if (!element || !element->resultEnabled() || std::isnan(element->result()) ||
                int(element->result()) != ring || element->type() == TargetElement::Text)
                continue;
            // Added on every side, so the bounds grow by two pen widths in each direction and the
            // outline stays in view.
            const double grow = element->penWidth();
            const QRectF bounds =
                element->type() == TargetElement::Polyline
                    ? element->polyline().boundingRect()
                    : QRectF(element->x(), element->y(), element->width(), element->height());
            zoomToRect(bounds.adjusted(-grow, -grow, grow, grow), animate);
            return;
        }
    }
    zoomToFit(animate);
}

// Keeps the target point under the given pixel in place by moving the centre by what the zoom
// would shift it. Example: item 400 wide, centre 0, pixel 300. At scale 1.25 it shows 80 mm, at
// 2.5 only 40 mm, so the centre moves by 40 and pixel 300 shows 100 / 2.5 + 40 = 80 again. At a
// zoom limit the clamped level equals the present one and nothing happens.
void TargetItem::zoomAround(double level, const QPointF &point, bool animate)
{
    if (equal<double>(level, m_zoomLevel) || !std::isfinite(level) || level <= 0 ||
        std::fabs(level) <= tiny)
        return;
    const bool mappedBefore = hasMapping(m_targetScale.x()) && hasMapping(m_targetScale.y());
    const QPointF before = pointToMM(point);
    const double previous = m_zoomLevel;
    set_zoomLevel(level);
    // Cannot wait for the polish: the second pointToMM needs the scale of the new level now.
    recalcGeometry();
    const bool mappedAfter = hasMapping(m_targetScale.x()) && hasMapping(m_targetScale.y());
    const QPointF after = pointToMM(point);
    if (animate) {
        // The new level was set only to measure the shift. Going back lets an animation start from
        // the level that was showing.
        set_zoomLevel(previous);
        setProperty("zoomLevel", level);
    }
    const QPointF shift = before - after;
    // Without a mapping on both sides there is no target point under the pixel to keep.
    if (mappedBefore && mappedAfter &&
        (std::fabs(shift.x()) > tiny || std::fabs(shift.y()) > tiny)) {
        if (animate)
            setProperty("center", m_center + shift);
        else
            set_center(m_center + shift);
    }
    polish();
}

// Active focus and its reason change at separate moments, so both itemChange and
// focusReasonChanged lead here, and the result is right whichever comes last.
void TargetItem::updateVisualFocus()
{
    const Qt::FocusReason reason = m_focusReason;
    set_visualFocus(hasActiveFocus() &&
                    (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                     reason == Qt::ShortcutFocusReason));
}

// The millimetres come from the rounded pixel, so mousePos and mousePosMm describe the same point.
// recalcGeometry and the double click reuse that pixel later.
void TargetItem::updatePointer(const QPointF &position)
{
    set_mousePos(position.toPoint());
    set_mousePosMm(pointToMM(m_mousePos));
}

void TargetItem::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemActiveFocusHasChanged)
        updateVisualFocus();
}

void TargetItem::componentComplete()
{
    // Trace items declared inside a target draw with its mapping. Found by class name so that
    // this item does not depend on the trace layer.
    const QList<QQuickItem *> children = childItems();
    // Reaches direct children only, and replaces a target item that such a child was given
    // elsewhere.
    for (QQuickItem *child : children) {
        if (!child->inherits("TraceItem"))
            continue;
        if (child->property("targetItem").value<QObject *>() != this)
            child->setProperty("targetItem", QVariant::fromValue(this));
    }
    QQuickItem::componentComplete();
}

void TargetItem::keyPressEvent(QKeyEvent *event)
{
    if (!m_interactive) {
        QQuickItem::keyPressEvent(event);
        return;
    }
    // A fiftieth of the shorter side in pixels, 8 for an item of 600 x 400, so a key press covers
    // less of the target the further it is zoomed in.
    const double step = std::min(width(), height()) / 50;
    const int key = event->key();
    switch (key) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        zoomIn(false);
        break;
    case Qt::Key_Minus:
        zoomOut(false);
        break;
    case Qt::Key_0:
        zoomToFit(true);
        break;
    case Qt::Key_1:
    case Qt::Key_2:
    case Qt::Key_3:
    case Qt::Key_4:
    case Qt::Key_5:
    case Qt::Key_6:
    case Qt::Key_7:
    case Qt::Key_8:
    case Qt::Key_9:
        zoomToRing(key - Qt::Key_0, true);
        break;
    case Qt::Key_Left:
        pan(-step, 0, false);
        break;
    case Qt::Key_Up:
        pan(0, -step, false);
        break;
    case Qt::Key_Right:
        pan(step, 0, false);
        break;
    case Qt::Key_Down:
        pan(0, step, false);
        break;
    default:
        // Left unaccepted so that a parent item can still handle the key.
        event->ignore();
        return;
    }
    event->accept();
}

void TargetItem::focusInEvent(QFocusEvent *event)
{
    QQuickItem::focusInEvent(event);
    set_focusReason(event->reason());
}

void TargetItem::focusOutEvent(QFocusEvent *event)
{
    QQuickItem::focusOutEvent(event);
    set_focusReason(event->reason());
}

void TargetItem::mousePressEvent(QMouseEvent *event)
{
    // The platform decides whether focus comes on press or on release; mouseReleaseEvent tests the
    // opposite case, so just one of them takes it.
    if ((focusPolicy() & Qt::ClickFocus) && !qGuiApp->styleHints()->setFocusOnTouchRelease())
        forceActiveFocus(Qt::MouseFocusReason);
    // Set even with hoverEnabled off; mouseReleaseEvent takes it back once no button is held.
    set_hovered(true);
    updatePointer(event->localPos());

    if (event->button() == Qt::LeftButton) {
        set_pressedButtons(int(event->buttons()));
        if (m_interactive) {
            event->accept();
            set_dragStart(event->localPos().toPoint());
            emit pressed();
        } else {
            emit pressed();
            event->ignore();
        }
    } else if (event->button() == Qt::RightButton) {
        set_pressedButtons(int(event->buttons()));
        if (m_interactive) {
            event->accept();
            zoomToFit(true);
            emit pressed();
        } else {
            emit pressed();
            event->ignore();
        }
    } else {
        event->ignore();
    }
}

void TargetItem::mouseMoveEvent(QMouseEvent *event)
{
    // Keeps a filtering parent such as a Flickable from taking over the drag. mouseReleaseEvent
    // lifts it again.
    setKeepMouseGrab(true);
    set_hovered(contains(event->localPos()));
    updatePointer(event->localPos());
    if (!m_interactive) {
        event->ignore();
        return;
    }
    // An exact comparison: with the right button held as well the value differs and nothing is
    // dragged.
    if (m_pressedButtons == Qt::LeftButton) {
        // Raised before the pan, otherwise onCenterJustChanged would pulse the flags at every step
        // of the drag.
        set_moving(true);
        set_movingHorizontally(true);
        set_movingVertically(true);
        const QPoint position = event->localPos().toPoint();
        // Start minus position makes the face follow the pointer: 10 pixels to the right pan by
        // -10. Moving the start along afterwards makes each event count only its own distance.
        pan(m_dragStart.x() - position.x(), m_dragStart.y() - position.y(), false);
        set_dragStart(position);
        event->accept();
    }
}

void TargetItem::mouseReleaseEvent(QMouseEvent *event)
{
    if ((focusPolicy() & Qt::ClickFocus) && qGuiApp->styleHints()->setFocusOnTouchRelease())
        forceActiveFocus(Qt::MouseFocusReason);
    if (m_pressedButtons != 0) {
        set_moving(false);
        set_movingHorizontally(false);
        set_movingVertically(false);
        // Removes just the released button, so another one still held stays recorded.
        set_pressedButtons(m_pressedButtons & ~int(event->button()));
        if (m_pressedButtons == 0 && !m_hoverEnabled && m_hovered)
            set_hovered(false);
        if (m_interactive)
            event->accept();
        else
            event->ignore();
    } else {
        event->ignore();
    }
    setKeepMouseGrab(false);
}

void TargetItem::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (!m_interactive) {
        event->ignore();
        return;
    }
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    updatePointer(event->localPos());
    // A whole level is added or, with Ctrl, taken away: from 3 to 4 or to 2, not a factor as in
    // zoomIn.
    const double step = (event->modifiers() & Qt::ControlModifier) ? -1.0 : 1.0;
    zoomAround(clampedZoom(m_zoomLevel + step), m_mousePos, true);
}

// When the grab is lost no release event follows, so the button and movement state is reset here.
void TargetItem::mouseUngrabEvent()
{
    set_pressedButtons(0);
    set_moving(false);
    set_movingHorizontally(false);
    set_movingVertically(false);
}

void TargetItem::wheelEvent(QWheelEvent *event)
{
    // Qt::WheelFocus consists of several bits, so all of them must be present; a plain non-zero
    // test would also match Qt::ClickFocus.
    if ((focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus)
        forceActiveFocus(Qt::MouseFocusReason);
    if (!m_interactive) {
        event->ignore();
        return;
    }
    // Accepted before wheelEnabled is tested, so a disabled wheel does not scroll something behind
    // the item.
    event->accept();
    if (!m_wheelEnabled)
        return;
    // 120 units = 15 degrees = one notch = 0.3125 zoom levels
    const int degrees = event->angleDelta().y() / 8;
    if (degrees == 0)
        return;
    zoomAround(clampedZoom(m_zoomLevel + degrees / 48.0), event->position().toPoint(), false);
}

void TargetItem::touchEvent(QTouchEvent *event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
        m_pinchActive = true;
        m_pinchLastRatio = 1.0;
        break;
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        m_pinchActive = false;
        break;
    case QEvent::TouchUpdate: {
        const QList<QTouchEvent::TouchPoint> &points = event->touchPoints();
        if (!m_pinchActive || points.size() != 2)
            break;
        const double start = QLineF(points.at(0).startPos(), points.at(1).startPos()).length();
        // Two fingers that started on one spot give no ratio to scale by.
        if (!(start > 0))
            break;
        const QLineF now(points.at(0).pos(), points.at(1).pos());
        const double ratio = now.length() / start;
        // The ratio is relative to the start of the touch, so only its change since the last
        // update is applied. Fingers 100 pixels apart that spread to 150 and then 160 give factors
        // 1.5 and 1.1: level 2 becomes 3 and then 3.3.
        const double level = clampedZoom((ratio + 1 - m_pinchLastRatio) * m_zoomLevel);
        zoomAround(level, now.center(), false);
        // Stored even when the clamp held the level, so the next update again counts only the new
        // change.
        m_pinchLastRatio = ratio;
        break;
    }
    default:
        break;
    }
    event->ignore();
}

void TargetItem::hoverEnterEvent(QHoverEvent *event)
{
    event->accept();
    set_hovered(true);
    updatePointer(event->posF());
}

void TargetItem::hoverMoveEvent(QHoverEvent *event)
{
    event->accept();
    updatePointer(event->posF());
}

// The pointer position is not updated, so mousePos keeps the last place seen inside.
void TargetItem::hoverLeaveEvent(QHoverEvent *event)
{
    event->accept();
    set_hovered(false);
}

void TargetItem::geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChanged(newGeometry, oldGeometry);
    // Deferred, so that a change of width followed by one of height needs a single calculation.
    polish();
}

#include "moc_targetitem.cpp"
