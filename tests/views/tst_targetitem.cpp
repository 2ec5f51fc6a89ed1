/*
 * Drives a TargetItem without a window by handing it hand-built key, wheel, mouse and touch
 * events, then reads back its zoom level, centre and pixel-to-millimetre mapping. Setters and
 * input change the zoom and centre; a flush() then recomputes the mapping, so it has to come
 * between a change and a check of scale, offset or pointToMM(). The data-driven tests pair a
 * _data() table with the slot of the same name. The tests share one target manager, one test face
 * and one touch device, set up once in initTestCase(), while each test builds its own item.
 */
#include "testface.h"

#include "views/targetitem.h"

#include <QSignalSpy>
#include <QTest>
#include <QTouchDevice>

#include <cmath>
#include <memory>

namespace {

// The scene runs the polish hook before each frame; without a window the tests run it.
class PolishedTargetItem : public TargetItem
{
public:
    using TargetItem::TargetItem;
    // updatePolish() is protected in QQuickItem, so only a subclass can run it on demand. A test
    // that sets zoom, centre or size and reads the mapping without calling this would still see
    // the geometry of the previous flush.
    void flush() { updatePolish(); }
};

// Delivers the event synchronously and tells whether the item took it. Events start out accepted,
// so false means that a handler called ignore(), which is how an item lets a key or wheel turn
// pass on to others.
bool send(QQuickItem *item, QEvent *event)
{
    QCoreApplication::sendEvent(item, event);
    return event->isAccepted();
}

bool sendKey(QQuickItem *item, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    return send(item, &event);
}

bool sendWheel(QQuickItem *item, const QPointF &position, int deltaY)
{
    // The pixel delta stays empty and the turn goes into the angle delta, which counts eighths of
    // a degree: 120 is 15 degrees, one notch of a common wheel.
    QWheelEvent event(position, position, QPoint(), QPoint(0, deltaY), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    return send(item, &event);
}

// `button` is the one that changed and `buttons` those still held after the event. A move
// therefore passes NoButton with LeftButton held, and a release passes LeftButton with none held.
bool sendMouse(QQuickItem *item, QEvent::Type type, const QPointF &position, Qt::MouseButton button,
               Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Local, window and screen positions are the same, as there is no window to offset them.
    QMouseEvent event(type, position, position, position, button, buttons, modifiers);
    return send(item, &event);
}

// Sends one event with two fingers. Start and current positions are both given in item pixels, and
// the caller repeats the same starts through a whole gesture, as Qt does for a finger that stays
// down.
void sendTouch(QQuickItem *item, QTouchDevice *device, QEvent::Type type, const QPointF &start0,
               const QPointF &start1, const QPointF &now0, const QPointF &now1)
{
    QList<QTouchEvent::TouchPoint> points;
    // Both fingers share the state that fits the event type, so they go down, move and lift
    // together.
    const Qt::TouchPointState state = type == QEvent::TouchBegin ? Qt::TouchPointPressed
                                      : type == QEvent::TouchEnd ? Qt::TouchPointReleased
                                                                 : Qt::TouchPointMoved;
    const QPointF starts[] = {start0, start1};
    const QPointF nows[] = {now0, now1};
    for (int i = 0; i < 2; ++i) {
        // The ids 0 and 1 stay the same from event to event, which lets a receiver follow each
        // finger through the gesture.
        QTouchEvent::TouchPoint point(i);
        point.setState(state);
        point.setStartPos(starts[i]);
        point.setPos(nows[i]);
        points.append(point);
    }
    QTouchEvent event(type, device, Qt::NoModifier, state, points);
    QCoreApplication::sendEvent(item, &event);
}

// Compares with an absolute tolerance, so that results a rounding error away from zero still
// match. NaN fails, since no comparison with it is true. QVERIFY2 returns from this helper only: a
// mismatch marks the test as failed, but the calling test runs on to its next line.
void comparePoint(const QPointF &actual, const QPointF &expected)
{
    QVERIFY2(qAbs(actual.x() - expected.x()) < 1e-9 && qAbs(actual.y() - expected.y()) < 1e-9,
             qPrintable(QStringLiteral("(%1, %2) != (%3, %4)")
                            .arg(actual.x())
                            .arg(actual.y())
                            .arg(expected.x())
                            .arg(expected.y())));
}

} // namespace

class TargetItemTest : public QObject
{
    Q_OBJECT

private:
    // An item of the given size showing the test face, geometry computed.
    std::unique_ptr<PolishedTargetItem> makeItem(const QSizeF &size = QSizeF(400, 200))
    {
        // With the default 400 x 200 size and the face's 200 mm world, the height limits the fit:
        // min(400 / 200, 200 / 200) = 1 px/mm. The numbers in the tests below build on that scale,
        // with the world's origin at pixel (200, 100).
        auto item = std::make_unique<PolishedTargetItem>();
        item->set_descriptor(m_face);
        item->setSize(size);
        item->flush();
        return item;
    }

    TargetManager *m_manager = nullptr;
    // Shared by the tests and left unchanged by them: a test that edits or destroys a face makes
    // its own.
    TargetDescriptor *m_face = nullptr;
    QTouchDevice *m_touch = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        m_manager = new TargetManager(this);
        // Initialization finishes later, so this runs the event loop until the manager reports it.
        // The targets are needed by the first test, whose item takes its descriptor from the
        // manager's list.
        QTRY_VERIFY(m_manager->initialized());
        m_face = testface::make(this);
        m_touch = QTest::createTouchDevice();
    }

    void showsFirstTargetByDefault()
    {
        QVERIFY(m_manager->targets()->rowCount() > 0);
        auto *first = qobject_cast<TargetDescriptor *>(m_manager->targets()->get(0));
        QVERIFY(first);
        const QRectF world = first->world();
        QVERIFY(world.width() > 0 && world.height() > 0);

        // Created without a descriptor on purpose: the item has to pick the manager's first target
        // by itself, at zoom 1 and centred on that target's world.
        PolishedTargetItem item;
        QCOMPARE(item.descriptor(), first);
        QCOMPARE(item.zoomLevel(), 1.0);
        comparePoint(item.center(), world.center());
        // Relatively narrower than the world: the width decides the scale.
        item.setSize(QSizeF(100, 200 * world.height() / world.width()));
        // The item is twice as tall as the world needs at 100 px width. A square world, for
        // example, gets 100 x 200 px, and the spare height must not raise the vertical scale.
        item.flush();
        comparePoint(item.targetScale(), QPointF(100 / world.width(), 100 / world.width()));
    }

    void geometry_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QPointF>("center");
        QTest::addColumn<QPointF>("scale");
        QTest::addColumn<QPointF>("offset");
        QTest::addColumn<QPointF>("centerPx");
        QTest::addColumn<QPointF>("scrollPosition");
        QTest::addColumn<QPointF>("scrollRatio");

        // At 1 px/mm the item shows 400 mm of a 200 mm world, so the ratio is 2 across. The view's
        // left edge lies 100 mm left of the world's, which is -0.5 of the world's width.
        QTest::newRow("wide item")
            << QSizeF(400, 200) << 1.0 << QPointF() << QPointF(1, 1) << QPointF(200, 100)
            << QPointF(200, 100) << QPointF(-0.5, 0) << QPointF(2, 1);
        QTest::newRow("tall item")
            << QSizeF(200, 400) << 1.0 << QPointF() << QPointF(1, 1) << QPointF(100, 200)
            << QPointF(100, 200) << QPointF(0, -0.5) << QPointF(1, 2);
        QTest::newRow("square item")
            << QSizeF(200, 200) << 1.0 << QPointF() << QPointF(1, 1) << QPointF(100, 100)
            << QPointF(100, 100) << QPointF(0, 0) << QPointF(1, 1);
        QTest::newRow("zoom 2") << QSizeF(400, 200) << 2.0 << QPointF() << QPointF(2, 2)
                                << QPointF(100, 50) << QPointF(200, 100) << QPointF(0, 0.25)
                                << QPointF(1, 0.5);
        // At 2 px/mm the view spans 200 x 100 mm, from (-90, -70). The offset is the negated
        // corner, (90, 70), and twice that is centerPx. The corner is 10 and 30 mm inside the
        // world's corner at (-100, -100): 10 / 200 = 0.05 and 30 / 200 = 0.15.
        QTest::newRow("zoom 2 off centre")
            << QSizeF(400, 200) << 2.0 << QPointF(10, -20) << QPointF(2, 2) << QPointF(90, 70)
            << QPointF(180, 140) << QPointF(0.05, 0.15) << QPointF(1, 0.5);
        // From here on no usable scale exists, because of an empty side, a zero zoom or NaN. The
        // whole mapping must then be zero, not infinite or NaN.
        QTest::newRow("no size") << QSizeF(0, 200) << 1.0 << QPointF() << QPointF() << QPointF()
                                 << QPointF() << QPointF() << QPointF();
        QTest::newRow("zoom 0") << QSizeF(400, 200) << 0.0 << QPointF() << QPointF() << QPointF()
                                << QPointF() << QPointF() << QPointF();
        QTest::newRow("zoom NaN") << QSizeF(400, 200) << std::nan("") << QPointF() << QPointF()
                                  << QPointF() << QPointF() << QPointF() << QPointF();
    }

    void geometry()
    {
        QFETCH(QSizeF, size);
        QFETCH(double, zoom);
        QFETCH(QPointF, center);
        auto item = makeItem(size);
        item->set_zoomLevel(zoom);
        item->set_center(center);
        // makeItem() computed the geometry for zoom 1 and centre (0, 0), so it has to be computed
        // again for this row.
        item->flush();

        QFETCH(QPointF, scale);
        QFETCH(QPointF, offset);
        QFETCH(QPointF, centerPx);
        QFETCH(QPointF, scrollPosition);
        QFETCH(QPointF, scrollRatio);
        comparePoint(item->targetOffset(), offset);
        comparePoint(item->centerPx(), centerPx);
        comparePoint(item->scrollPosition(), scrollPosition);
        comparePoint(item->scrollRatio(), scrollRatio);
        comparePoint(item->targetScale(), scale);
        // The background fills the item in every row, also in those without a mapping.
        QCOMPARE(item->background()->size(), size);

        // A zero scale marks the rows without a mapping, where the round trip from pixels to
        // millimetres has no meaning.
        if (scale.x() > 0) {
            // The origin is drawn at centerPx and maps back to itself.
            comparePoint(QPointF(offset.x() * scale.x(), offset.y() * scale.y()), centerPx);
            comparePoint(item->pointToMM(centerPx), QPointF());
        } else {
            // No mapping: positions fall on the centre instead of dividing by zero.
            const QPointF mm = item->pointToMM(QPointF(17, 3));
            QVERIFY(std::isfinite(mm.x()) && std::isfinite(mm.y()));
        }
    }

    void keyZoom_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("expected");
        QTest::addColumn<int>("notifications");

        // A key press multiplies or divides the level by 1.2 and keeps the result within 1 to 15:
        // 14 x 1.2 = 16.8 ends at 15, and 1.1 / 1.2 = 0.92 ends at 1.
        QTest::newRow("plus up to maximum") << int(Qt::Key_Plus) << 14.0 << 15.0 << 1;
        QTest::newRow("plus at maximum") << int(Qt::Key_Plus) << 15.0 << 15.0 << 0;
        QTest::newRow("equal zooms in") << int(Qt::Key_Equal) << 1.0 << 1.2 << 1;
        QTest::newRow("minus down to minimum") << int(Qt::Key_Minus) << 1.1 << 1.0 << 1;
        QTest::newRow("minus at minimum") << int(Qt::Key_Minus) << 1.0 << 1.0 << 0;
        QTest::newRow("plus from above maximum") << int(Qt::Key_Plus) << 20.0 << 15.0 << 1;
        // NaN compares false with both limits, so plain range checks would let it through; the key
        // has to bring the level back to 1.
        QTest::newRow("plus from NaN") << int(Qt::Key_Plus) << std::nan("") << 1.0 << 1;
    }

    void keyZoom()
    {
        QFETCH(int, key);
        QFETCH(double, start);
        QFETCH(double, expected);
        QFETCH(int, notifications);
        auto item = makeItem();
        item->set_zoomLevel(start);
        // The spy starts after the start level is written, so it counts only what the key causes.
        // At a limit the key is still accepted but nothing is notified.
        QSignalSpy spy(item.get(), &TargetItem::zoomLevelChanged);
        QVERIFY(sendKey(item.get(), key));
        QCOMPARE(item->zoomLevel(), expected);
        QCOMPARE(spy.count(), notifications);
    }

    void keyPan_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QPointF>("shift");
        // 400 x 200 at 1 px/mm: a step is 200/50 = 4 px = 4 mm.
        QTest::newRow("left") << int(Qt::Key_Left) << QPointF(-4, 0);
        QTest::newRow("up") << int(Qt::Key_Up) << QPointF(0, -4);
        QTest::newRow("right") << int(Qt::Key_Right) << QPointF(4, 0);
        QTest::newRow("down") << int(Qt::Key_Down) << QPointF(0, 4);
    }

    void keyPan()
    {
        QFETCH(int, key);
        QFETCH(QPointF, shift);
        auto item = makeItem();
        // Two signals are expected from one key press: moving turns true and then false again
        // before the event returns.
        QSignalSpy moving(item.get(), &TargetItem::movingChanged);
        QVERIFY(sendKey(item.get(), key));
        comparePoint(item->center(), shift);
        // One step still tells that the view moved.
        QCOMPARE(moving.count(), 2);
        QCOMPARE(item->moving(), false);

        // An item that is not interactive must leave the key unaccepted as well as keep its
        // centre, so that the key can still serve something else.
        item->set_interactive(false);
        QVERIFY(!sendKey(item.get(), key));
        comparePoint(item->center(), shift);
    }

    void otherKeysPassOn()
    {
        auto item = makeItem();
        QVERIFY(!sendKey(item.get(), Qt::Key_A));
    }

    void zoomToRing_data()
    {
        QTest::addColumn<bool>("tenRings");
        QTest::addColumn<int>("key");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QPointF>("center");

        // Ring 3 has 160 mm in a 200 mm world.
        QTest::newRow("ring 3 of ten") << true << int(Qt::Key_3) << 1.25 << QPointF();
        // The zone with result 3.7 (80 mm square at (-10, -20)) grown by its 2 mm pen.
        QTest::newRow("scoring element")
            << false << int(Qt::Key_3) << 200.0 / 84 << QPointF(30, 20);
        // Key 5 finds neither a ring nor a zone in a face whose one zone scores 3.7, and falls
        // back to fitting the whole face.
        QTest::newRow("no ring, no zone") << false << int(Qt::Key_5) << 1.0 << QPointF();
        QTest::newRow("fit") << true << int(Qt::Key_0) << 1.0 << QPointF();
    }

    void zoomToRing()
    {
        QFETCH(bool, tenRings);
        QFETCH(int, key);
        QFETCH(double, zoom);
        QFETCH(QPointF, center);

        TargetDescriptor *face = m_face;
        // Declared before the item, so it is destroyed after it and the item does not outlive its
        // descriptor here.
        std::unique_ptr<TargetDescriptor> zoneFace;
        if (!tenRings) {
            zoneFace.reset(testface::make(nullptr));
            // Without rings the key has to look among the scoring elements instead.
            zoneFace->set_rings({});
            // A text with the exact result 3, added ahead of the zone. It must be passed over:
            // zooming to its 5 mm square would give a far higher level and another centre.
            TargetElement *label = testface::addElement(zoneFace.get(), TargetElement::Text,
                                                        TargetElement::None, QRectF(0, 0, 5, 5));
            label->set_resultEnabled(true);
            label->set_result(3);
            TargetElement *zone =
                testface::addElement(zoneFace.get(), TargetElement::Ellipse, TargetElement::None,
                                     QRectF(-10, -20, 80, 80));
            zone->set_resultEnabled(true);
            // 3.7 has to answer to key 3, so the whole part of the result counts.
            zone->set_result(3.7);
            // The pen adds 2 mm on each side: 80 + 2 + 2 = 84 mm, hence the level 200 / 84. The
            // centre stays that of the square, (-10 + 40, -20 + 40) = (30, 20).
            zone->set_penWidth(2);
            face = zoneFace.get();
        }
        auto item = makeItem();
        item->set_descriptor(face);
        // Starts away from the fitted view, so that the rows expecting level 1 or centre (0, 0)
        // also prove that the key changed something.
        item->set_zoomLevel(2);
        item->set_center(QPointF(-5, 5));
        QVERIFY(sendKey(item.get(), key));
        QCOMPARE(item->zoomLevel(), zoom);
        comparePoint(item->center(), center);
    }

    void zoomToFitWhenFittedSaysNothing()
    {
        auto item = makeItem();
        QSignalSpy centerSpy(item.get(), &TargetItem::centerChanged);
        QSignalSpy zoomSpy(item.get(), &TargetItem::zoomLevelChanged);
        // A new item is already fitted, so neither value of the argument may emit a change.
        item->zoomToFit(false);
        item->zoomToFit(true);
        QCOMPARE(centerSpy.count(), 0);
        QCOMPARE(zoomSpy.count(), 0);
    }

    void wheel_data()
    {
        QTest::addColumn<int>("delta");
        QTest::addColumn<double>("start");
        QTest::addColumn<bool>("wheelEnabled");
        QTest::addColumn<bool>("interactive");
        QTest::addColumn<double>("expected");
        QTest::addColumn<bool>("accepted");

        // Each notch adds 0.3125 to the level, whatever the level is: two notches out from 3.0
        // give 3.0 - 0.625 = 2.375. The result is kept within 1 to 15.
        QTest::newRow("one notch") << 120 << 1.0 << true << true << 1.3125 << true;
        // 7 eighths make less than a whole degree, which leaves the level alone although the event
        // is accepted.
        QTest::newRow("below one degree") << 7 << 1.0 << true << true << 1.0 << true;
        QTest::newRow("out at minimum") << -120 << 1.0 << true << true << 1.0 << true;
        QTest::newRow("in near maximum") << 120 << 14.9 << true << true << 15.0 << true;
        QTest::newRow("two notches out") << -240 << 3.0 << true << true << 2.375 << true;
        // The two switches differ: with the wheel disabled the item swallows the event without
        // zooming, while an item that is not interactive passes it on.
        QTest::newRow("wheel disabled") << 120 << 1.0 << false << true << 1.0 << true;
        QTest::newRow("not interactive") << 120 << 1.0 << true << false << 1.0 << false;
    }

    void wheel()
    {
        QFETCH(int, delta);
        QFETCH(double, start);
        QFETCH(bool, wheelEnabled);
        QFETCH(bool, interactive);
        QFETCH(double, expected);
        QFETCH(bool, accepted);
        auto item = makeItem();
        item->set_zoomLevel(start);
        // The pointer's position in millimetres is read below and must already reflect the start
        // level.
        item->flush();
        item->set_wheelEnabled(wheelEnabled);
        item->set_interactive(interactive);

        const QPointF pointer(300, 50);
        // At level 1 this is (100, -50) mm. To hold it under the pointer at level 1.3125, the
        // centre has to move right to 100 - 100 / 1.3125 = 23.8 mm.
        const QPointF underPointer = item->pointToMM(pointer);
        QCOMPARE(sendWheel(item.get(), pointer, delta), accepted);
        QCOMPARE(item->zoomLevel(), expected);
        // The target point under the pointer stays under it.
        item->flush();
        comparePoint(item->pointToMM(pointer), underPointer);
    }

    void doubleClick_data()
    {
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("expected");
        // A double click adds one level and with Control takes one off, it does not double or
        // halve: 3 goes to 2. At level 1 there is nothing to take off.
        QTest::newRow("in") << Qt::KeyboardModifiers() << 1.0 << 2.0;
        QTest::newRow("out with control")
            << Qt::KeyboardModifiers(Qt::ControlModifier) << 3.0 << 2.0;
        QTest::newRow("out at minimum") << Qt::KeyboardModifiers(Qt::ControlModifier) << 1.0 << 1.0;
    }

    void doubleClick()
    {
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(double, start);
        QFETCH(double, expected);
        auto item = makeItem();
        item->set_zoomLevel(start);
        item->flush();
        QSignalSpy spy(item.get(), &TargetItem::zoomLevelChanged);
        const QPointF pointer(100, 150);
        // At level 1 the pointer is over (-100, 50) mm. After zooming in to 2 the centre must be
        // (-50, 25), as the pointer's distance from the middle now covers half the millimetres.
        const QPointF underPointer = item->pointToMM(pointer);
        QVERIFY(sendMouse(item.get(), QEvent::MouseButtonDblClick, pointer, Qt::LeftButton,
                          Qt::LeftButton, modifiers));
        QCOMPARE(item->zoomLevel(), expected);
        if (expected == start)
            QCOMPARE(spy.count(), 0);
        item->flush();
        comparePoint(item->pointToMM(pointer), underPointer);
    }

    void dragMovesTheTargetWithThePointer()
    {
        auto item = makeItem();
        item->set_zoomLevel(2);
        item->flush();
        QSignalSpy pressed(item.get(), &TargetItem::pressed);
        QVERIFY(sendMouse(item.get(), QEvent::MouseButtonPress, QPointF(200, 100), Qt::LeftButton,
                          Qt::LeftButton));
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(item->pressedButtons(), int(Qt::LeftButton));
        // The grabbed point is (0, 0) mm. Read it before the moves, since they change what the
        // mapping gives for this pixel.
        const QPointF grabbed = item->pointToMM(QPointF(200, 100));

        // A fractional position on the way. dragStart() holds whole pixels, so adding up steps
        // from rounded positions would lose 0.4 px here, 0.2 mm at this zoom, and the exact
        // comparison after the last move would fail.
        QVERIFY(sendMouse(item.get(), QEvent::MouseMove, QPointF(190.4, 95), Qt::NoButton,
                          Qt::LeftButton));
        QVERIFY(sendMouse(item.get(), QEvent::MouseMove, QPointF(180, 90), Qt::NoButton,
                          Qt::LeftButton));
        QVERIFY(item->moving());
        QVERIFY(item->movingHorizontally());
        QVERIFY(item->movingVertically());
        // The drag start follows the pointer with each move and does not stay at the pixel where
        // the button went down.
        QCOMPARE(item->dragStart(), QPoint(180, 90));
        item->flush();
        // 20 px left and 10 px up at 2 px/mm put the centre at (10, 5) mm, which keeps the grabbed
        // point under the pointer.
        comparePoint(item->pointToMM(QPointF(180, 90)), grabbed);

        QVERIFY(sendMouse(item.get(), QEvent::MouseButtonRelease, QPointF(180, 90), Qt::LeftButton,
                          Qt::NoButton));
        QCOMPARE(item->moving(), false);
        QCOMPARE(item->pressedButtons(), 0);
    }

    void rightClickFits()
    {
        auto item = makeItem();
        item->set_zoomLevel(3);
        item->set_center(QPointF(10, 10));
        // The press alone fits the view; no release is sent.
        QVERIFY(sendMouse(item.get(), QEvent::MouseButtonPress, QPointF(50, 50), Qt::RightButton,
                          Qt::RightButton));
        QCOMPARE(item->zoomLevel(), 1.0);
        comparePoint(item->center(), QPointF());
    }

    void pinchBelongsToItsItem()
    {
        auto first = makeItem();
        auto second = makeItem();
        const QPointF a(150, 100), b(250, 100);
        // The fingers start 100 px apart, which is the distance later updates are measured
        // against.
        sendTouch(first.get(), m_touch, QEvent::TouchBegin, a, b, a, b);
        // Fingers twice as far apart: twice the level.
        sendTouch(first.get(), m_touch, QEvent::TouchUpdate, a, b, QPointF(100, 100),
                  QPointF(300, 100));
        QCOMPARE(first->zoomLevel(), 2.0);

        // No pinch started on the second item: its updates change nothing.
        sendTouch(second.get(), m_touch, QEvent::TouchUpdate, a, b, QPointF(100, 100),
                  QPointF(300, 100));
        QCOMPARE(second->zoomLevel(), 1.0);

        // Lifting the fingers ends the pinch and keeps the level reached. The update after it,
        // with fingers 400 px apart, would give level 4 if the old start were still in use.
        sendTouch(first.get(), m_touch, QEvent::TouchEnd, a, b, a, b);
        sendTouch(first.get(), m_touch, QEvent::TouchUpdate, a, b, QPointF(0, 100),
                  QPointF(400, 100));
        QCOMPARE(first->zoomLevel(), 2.0);
    }

    void pinchFromOneSpotIsIgnored()
    {
        auto item = makeItem();
        const QPointF a(200, 100);
        // Both fingers start on the same pixel, so the starting distance is 0 and the ratio to any
        // later distance would be infinite. Level and centre must stay as they were.
        sendTouch(item.get(), m_touch, QEvent::TouchBegin, a, a, a, a);
        sendTouch(item.get(), m_touch, QEvent::TouchUpdate, a, a, QPointF(150, 100),
                  QPointF(250, 100));
        QCOMPARE(item->zoomLevel(), 1.0);
        comparePoint(item->center(), QPointF());
    }

    void writtenValuesAreNotClamped()
    {
        auto item = makeItem();
        // Goes through the property system, as QML does. The limits of 1 and 15 hold for keys,
        // wheel and double clicks, not for a level written directly.
        item->setProperty("zoomLevel", 20.0);
        QCOMPARE(item->zoomLevel(), 20.0);
        // A 20 mm square in a 200 mm world gives level 10. The rectangle acts as a command:
        // reading the property back yields an empty one.
        item->setProperty("zoomRect", QRectF(-10, -10, 20, 20));
        QCOMPARE(item->zoomLevel(), 10.0);
        QCOMPARE(item->property("zoomRect").toRectF(), QRectF());
    }

    void zoomWithoutMappingKeepsTheCentreFinite()
    {
        auto item = makeItem();
        // Level 0 leaves no scale, so the pointer's position cannot be turned into millimetres by
        // dividing. The notch brings 0 + 0.3125 up to the minimum of 1, and the centre must not
        // pick up an infinite or NaN shift.
        item->set_zoomLevel(0);
        item->flush();
        QVERIFY(sendWheel(item.get(), QPointF(300, 50), 120));
        QCOMPARE(item->zoomLevel(), 1.0);
        comparePoint(item->center(), QPointF());
    }

    void descriptorDestroyed()
    {
        std::unique_ptr<TargetDescriptor> face(testface::make(nullptr));
        auto item = makeItem();
        item->set_descriptor(face.get());
        item->set_zoomLevel(2);
        item->flush();
        // Kept for comparison, because the world it was computed from goes away with the
        // descriptor.
        const QPointF scale = item->targetScale();
        QSignalSpy spy(item.get(), &TargetItem::descriptorChanged);
        // Destroyed while the item still shows it. The item has to drop its pointer by itself and
        // announce the change once, with null as the new descriptor.
        face.reset();
        QCOMPARE(item->descriptor(), nullptr);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<TargetDescriptor *>(), nullptr);
        // The last world stays in use; the zoom operations need a descriptor.
        item->flush();
        comparePoint(item->targetScale(), scale);
        // Neither call may touch the missing descriptor or change the level, which stays at 2.
        item->zoomToFit();
        item->zoomToRing(1);
        QCOMPARE(item->zoomLevel(), 2.0);
    }
};

QTEST_MAIN(TargetItemTest)
#include "tst_targetitem.moc"
