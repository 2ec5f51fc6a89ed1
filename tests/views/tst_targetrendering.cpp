/*
 * Checks how a target face is drawn by reading single pixels, counting colours and comparing whole
 * pictures, first through renderTargetFace alone, then through an item's background and at last in
 * a real window. The preview picture item is tested in the same way. renderTargetFace is called in
 * two forms: one takes a scale and an offset, so that a pixel is (mm + offset) * scale, the other
 * a centre and a zoom fitted to the rectangle. One manager and one face are shared by the tests,
 * so a test that alters a face's world or elements builds its own, and theme colours are put back
 * after use.
 */
#include "testface.h"

#include "targets/targetrenderer.h"
#include "views/previewimageitem.h"
#include "views/targetitem.h"

#include <QPainter>
#include <QPicture>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

// Makes the polish step callable from a test. An item outside a window gets no polish from the
// scene, so flush() runs it at once and the sizes and mapping it sets can be checked directly.
class PolishedTargetItem : public TargetItem
{
public:
    using TargetItem::TargetItem;
    void flush() { updatePolish(); }
};

// The fill is needed because a new QImage holds uninitialised memory. Starting from alpha 0 also
// lets the tests tell a pixel that was never painted from one painted black or white.
QImage blankImage(const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Callers fill this by position, as in {black, rings, marks}, so the order of the members must
// stay in step with them. An empty {} leaves all three switched on.
struct Flags
{
    bool black = true;
    bool rings = true;
    bool marks = true;
};

// The test face at 2 px/mm with its origin in the middle of a 400 x 400 picture.
QImage renderFace(const TargetDescriptor &face, Flags flags = {}, bool pureBlackWhite = false)
{
    QImage image = blankImage(QSize(400, 400));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Offset (100, 100) moves the face's -100..100 mm to 0..200 mm before the scale of 2 is
    // applied. The point (0, -85) mm therefore lands on pixel ((0 + 100) * 2, (-85 + 100) * 2) =
    // (200, 30).
    renderTargetFace(face, &painter, QRectF(0, 0, 400, 400), QPointF(2, 2), QPointF(100, 100),
                     pureBlackWhite, flags.black, flags.rings, flags.marks);
    return image;
}

// The result is mostly compared exactly, so sample points should lie well inside an area of one
// colour. For a pixel on or beside an antialiased edge, use near() instead.
QColor at(const QImage &image, int x, int y)
{
    return image.pixelColor(x, y);
}

// Equal but for antialiasing noise.
bool near(const QColor &a, const QColor &b)
{
    // Each channel, alpha included, may differ by up to 8 of 255. A transparent pixel thus never
    // passes for an opaque one of the same colour.
    return qAbs(a.red() - b.red()) <= 8 && qAbs(a.green() - b.green()) <= 8 &&
           qAbs(a.blue() - b.blue()) <= 8 && qAbs(a.alpha() - b.alpha()) <= 8;
}

// Where the red "8" stands: 16 mm high at (0, -50) mm, i.e. 32 px around (200, 100).
const QRect markArea(180, 80, 40, 40);

} // namespace

// Qt Test runs the private slots in the order of their declaration, with initTestCase first; if
// that fails, none of the tests run. A slot ending in _data fills the table for the slot it is
// named after, which then runs once for each row.
class TargetRenderingTest : public QObject
{
    Q_OBJECT

private:
    // Both objects are created with the test object as their parent, so they live until it is
    // destroyed and no test may delete them.
    TargetManager *m_manager = nullptr;
    TargetDescriptor *m_face = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        m_manager = new TargetManager(this);
        // The check is repeated while events are processed, since the manager may not be ready on
        // return from its constructor. Later tests read its colours and its target list, so
        // nothing may go on before this holds.
        QTRY_VERIFY(m_manager->initialized());
        m_face = testface::make(this);
    }

    void categories_data()
    {
        QTest::addColumn<bool>("black");
        QTest::addColumn<bool>("rings");
        QTest::addColumn<bool>("marks");
        QTest::newRow("everything") << true << true << true;
        QTest::newRow("no black") << false << true << true;
        QTest::newRow("no rings") << true << false << true;
        QTest::newRow("no numbers") << true << true << false;
        // Even with all three switches off, the card and the white disc are expected, which is why
        // the centre turns white here and not transparent.
        QTest::newRow("card only") << false << false << false;
    }

    void categories()
    {
        QFETCH(bool, black);
        QFETCH(bool, rings);
        QFETCH(bool, marks);
        // The points read below, in mm from the centre: (10, 10) is (-95, -95) on the card, (360,
        // 200) is 80 to the right on the 160 mm ring, (80, 200) is 60 to the left on the 120 mm
        // ring, and (350, 200) is 75 to the right, between two rings.
        const QImage image = renderFace(*m_face, {black, rings, marks});
        const QColor white(Qt::white);

        // The Background card and the white disc are always drawn.
        QCOMPARE(at(image, 10, 10), testface::cardGrey);
        QCOMPARE(at(image, 200, 30), white);
        // The 160 mm ring's 1 mm line lies on pixels 359..361 right of the centre.
        const QColor line = rings ? QColor(Qt::black) : white;
        QVERIFY(near(at(image, 360, 200), line));
        // The 120 mm ring's line, left of the centre.
        QVERIFY(near(at(image, 80, 200), line));
        QCOMPARE(at(image, 350, 200), white);
        QCOMPARE(at(image, 200, 200), black ? QColor(Qt::black) : white);
        // The glyph's exact shape depends on the font, so red pixels are counted in a box and not
        // probed one by one. More than 50 of the 1600 pixels is enough to show that the number is
        // there.
        const int red = testface::countNear(image, markArea, testface::markRed);
        if (marks)
            QVERIFY2(red > 50, qPrintable(QString::number(red)));
        else
            QCOMPARE(red, 0);
    }

    void hiddenElementIsNeverDrawn()
    {
        // A face of its own, because hiding an element of the shared one would change the tests
        // that follow.
        std::unique_ptr<TargetDescriptor> face(testface::make(nullptr));
        // The index relies on the order in which testface::make adds its elements. If that order
        // changes, this number must follow.
        face->elementList()->at(4)->set_visible(false); // the black disc
        // The flags keep their defaults, so the black category is on and only the element's own
        // visibility can make the centre white.
        const QImage image = renderFace(*face);
        QCOMPARE(at(image, 200, 200), QColor(Qt::white));
    }

    void pureBlackWhite_data()
    {
        QTest::addColumn<bool>("pure");
        QTest::addColumn<QColor>("disc");
        QTest::newRow("theme colours") << false << QColor(0xf0, 0xe0, 0xc0);
        QTest::newRow("pure black and white") << true << QColor(Qt::white);
    }

    void pureBlackWhite()
    {
        QFETCH(bool, pure);
        QFETCH(QColor, disc);
        TargetElementColor *white = m_manager->getColor(TargetElementColor::White);
        TargetElementColor *black = m_manager->getColor(TargetElementColor::Black);
        // Off-white and off-black differ clearly from the pure colours, so the result shows which
        // of the two sets was used.
        white->setColor(QColor(0xf0, 0xe0, 0xc0));
        black->setColor(QColor(0x20, 0x10, 0x10));
        const QImage image = renderFace(*m_face, {}, pure);
        // The colours are put back before the first check, because a failing QCOMPARE leaves the
        // function at once and would hand the changed theme to later tests.
        white->setColor(Qt::white);
        black->setColor(Qt::black);

        QCOMPARE(at(image, 200, 30), disc);
        QCOMPARE(at(image, 200, 200), pure ? QColor(Qt::black) : QColor(0x20, 0x10, 0x10));
        // A custom colour is painted as it is.
        QCOMPARE(at(image, 10, 10), testface::cardGrey);
    }

    void clipGroups()
    {
        // The world is the same -100..100 mm square as the test face's, so renderFace maps it at 2
        // px/mm as well.
        TargetDescriptor face;
        face.set_world(QRectF(-100, -100, 200, 200));
        TargetElementColor *black = m_manager->getColor(TargetElementColor::Black);
        // Elements take effect in the order they are added, so the sequence of calls below is part
        // of the test. Clip shapes get the black brush too; if one were painted by mistake, it
        // would show up as opaque pixels.
        auto add = [&](TargetElement::Type type, const QRectF &rect, bool clip) {
            TargetElement *e = testface::addElement(&face, type, TargetElement::None, rect);
            e->set_clip(clip);
            e->set_brushColor(black);
            return e;
        };
        // Left half as a clip polygon, then three discs; then the top half replaces it.
        TargetElement *left = add(TargetElement::Polyline, QRectF(), true);
        left->set_polylineText(QStringLiteral("-100,-100 0,-100 0,100 -100,100"));
        left->set_closePath(true);
        add(TargetElement::Ellipse, QRectF(-90, -90, 60, 60), false);
        add(TargetElement::Ellipse, QRectF(-30, -30, 60, 60), false);
        add(TargetElement::Ellipse, QRectF(30, 30, 60, 60), false);
        add(TargetElement::Rectangle, QRectF(-100, -100, 200, 100), true);
        // This disc lies wholly right of the centre, outside the first clip. It can appear only if
        // the second clip replaces the first and is not intersected with it.
        add(TargetElement::Ellipse, QRectF(30, -90, 60, 60), false);
        add(TargetElement::Ellipse, QRectF(-90, 30, 60, 60), false);
        // Clip shapes at the end clip nothing and are never painted.
        add(TargetElement::Rectangle, QRectF(-100, -100, 200, 200), true);

        const QImage image = renderFace(face);
        // Takes mm and applies renderFace's mapping: (-60, -60) becomes pixel (80, 80). Alpha 255
        // means fully covered, and the points stay clear of the clip edges, where antialiasing
        // gives values in between.
        auto painted = [&](double x, double y) {
            return at(image, qRound((x + 100) * 2), qRound((y + 100) * 2)).alpha() == 255;
        };
        QVERIFY(painted(-60, -60)); // first disc, inside the left half
        QVERIFY(painted(-10, 0));   // middle disc, its left half
        QVERIFY(!painted(10, 0));   // middle disc, its right half
        QVERIFY(!painted(60, 60));  // third disc, right: clipped away
        QVERIFY(painted(60, -60));  // second group: top half
        QVERIFY(!painted(-60, 60)); // second group: bottom clipped
        QVERIFY(!painted(-95, 95)); // nothing else painted
    }

    void fitAndZoom_data()
    {
        // Scale and offset are the expected mapping, not input to the drawing: a point in mm
        // should land on pixel (mm + offset) * scale. For "zoom 2" the centre goes to (0 + 50) * 2
        // = 100, the middle of 200 pixels.
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPointF>("centre");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QPointF>("offset");

        // At zoom 1 the 200 mm card fills the tighter side and is centred along the other.
        QTest::newRow("wide, fit")
            << QSize(400, 200) << QPointF() << 1.0 << 1.0 << QPointF(200, 100);
        QTest::newRow("tall, fit")
            << QSize(200, 400) << QPointF() << 1.0 << 1.0 << QPointF(100, 200);
        QTest::newRow("zoom 2") << QSize(200, 200) << QPointF() << 2.0 << 2.0 << QPointF(50, 50);
        // The target point (50, 50) lands in the middle.
        QTest::newRow("zoom 2 about (50, 50)")
            << QSize(200, 200) << QPointF(50, 50) << 2.0 << 2.0 << QPointF(0, 0);
    }

    void fitAndZoom()
    {
        QFETCH(QSize, size);
        QFETCH(QPointF, centre);
        QFETCH(double, zoom);
        QFETCH(double, scale);
        QFETCH(QPointF, offset);
        QImage image = blankImage(size);
        QPainter painter(&image);
        renderTargetFace(*m_face, &painter, QRectF(QPointF(), size), centre, zoom, false, true,
                         true, true);
        painter.end();

        const QColor none(0, 0, 0, 0);
        // The points cover the black, the white disc, the card and the space beyond the card, on
        // several sides, so a wrong scale or a shift along either axis moves at least one of them
        // onto another colour.
        const struct
        {
            QPointF mm;
            QColor color;
        } probes[] = {
            {{0, 0}, Qt::black},
            {{20, 20}, Qt::black},
            {{45, 0}, Qt::white},
            {{-45, 0}, Qt::white},
            {{0, 45}, Qt::white},
            {{0, -38}, Qt::white},
            {{0, 70}, Qt::white},
            {{70, 0}, Qt::white},
            {{95, 0}, testface::cardGrey},
            {{-95, 0}, testface::cardGrey},
            {{0, -95}, testface::cardGrey},
            {{105, 0}, none},
            {{-105, 0}, none},
            {{0, 105}, none},
        };
        int probed = 0;
        for (const auto &probe : probes) {
            // Rounding down picks the pixel that contains the point. With zoom 2, (45, 0) mm gives
            // ((45 + 50) * 2, (0 + 50) * 2) = (190, 100).
            const QPoint px(int(std::floor((probe.mm.x() + offset.x()) * scale)),
                            int(std::floor((probe.mm.y() + offset.y()) * scale)));
            // When zoomed in, some points fall outside the picture: at zoom 2, 95 mm would be
            // pixel 290 of 200. They are skipped, not counted as failures.
            if (!image.rect().contains(px))
                continue;
            ++probed;
            QCOMPARE(image.pixelColor(px), probe.color);
        }
        // Without a lower limit, a row whose points all missed the picture would pass with nothing
        // checked. Zoom 2 about the centre has the fewest, with six.
        QVERIFY(probed >= 5);
    }

    // Shapes that cannot reach the picture are skipped and a disc covering it becomes a fill;
    // the picture must come out as when every element is drawn in full. A recording device is
    // drawn in full, so replaying its recording gives the reference.
    void zoomedInMatchesFullDrawing_data()
    {
        // The last column is the point to look at, given as a fraction of the world's width and
        // height away from its centre, so the same values suit faces of different sizes.
        QTest::addColumn<TargetDescriptor *>("face");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QPointF>("towards");

        // The view starts 0.3 mm right of the 160 mm ring, inside its 1 mm outline.
        QTest::newRow("test face, zoom 15, at an outline")
            << m_face << 15.0 << QPointF((80.3 + 240 / 20.25) / 200, 0);
        QList<TargetDescriptor *> faces{m_face};
        // The table is built after initTestCase has waited for the manager, so its targets are
        // already there to be listed.
        for (const QPointer<TargetDescriptor> &face : m_manager->targetList()->items())
            faces.append(face.data());
        for (TargetDescriptor *face : faces) {
            const QByteArray name = face->name().toUtf8();
            QTest::newRow(name + ", zoom 15, centre") << face << 15.0 << QPointF();
            QTest::newRow(name + ", zoom 15, off centre") << face << 15.0 << QPointF(0.13, -0.07);
            QTest::newRow(name + ", zoom 4, edge") << face << 4.0 << QPointF(-0.45, 0.3);
        }
    }

    void zoomedInMatchesFullDrawing()
    {
        QFETCH(TargetDescriptor *, face);
        QFETCH(double, zoom);
        QFETCH(QPointF, towards);
        const QRectF world = face->world();
        // The fit form shows centre + worldCentre / zoom in the middle of the picture.
        const QPointF shown(world.center().x() + towards.x() * world.width(),
                            world.center().y() + towards.y() * world.height());
        // Solves the relation above for the argument to pass. For a world centred on (0, 0) the
        // correction vanishes and centre equals shown.
        const QPointF centre = shown - world.center() / zoom;
        const QSize size(480, 270);
        // Both pictures go through this one function with the same arguments, so the paint device
        // is the only difference. The painter is destroyed on return, which finishes the recording
        // before it is replayed.
        auto draw = [&](QPaintDevice *device) {
            QPainter painter(device);
            painter.setRenderHint(QPainter::Antialiasing);
            renderTargetFace(*face, &painter, QRectF(QPointF(), size), centre, zoom, false, true,
                             true, true);
        };

        QImage fast = blankImage(size);
        draw(&fast);
        QPicture recording;
        draw(&recording);
        QImage full = blankImage(size);
        {
            QPainter painter(&full);
            painter.drawPicture(0, 0, recording);
        }

        // All differing pixels are counted before the verdict, so a failure reports how large the
        // deviation is and not just its first pixel.
        int differing = 0;
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                if (!near(fast.pixelColor(x, y), full.pixelColor(x, y)))
                    ++differing;
            }
        }
        QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 pixels differ").arg(differing)));
    }

    void nothingToDraw_data()
    {
        // Each row leaves the renderer without a usable scale, through an empty rectangle, an
        // empty or flat world, or a zoom of zero.
        QTest::addColumn<QRectF>("world");
        QTest::addColumn<QSizeF>("rect");
        QTest::addColumn<double>("zoom");
        QTest::newRow("zero-width rectangle")
            << QRectF(-100, -100, 200, 200) << QSizeF(0, 100) << 1.0;
        QTest::newRow("zero-height rectangle")
            << QRectF(-100, -100, 200, 200) << QSizeF(100, 0) << 1.0;
        QTest::newRow("empty world") << QRectF() << QSizeF(100, 100) << 1.0;
        QTest::newRow("flat world") << QRectF(-100, 0, 200, 0) << QSizeF(100, 100) << 1.0;
        QTest::newRow("zoom 0") << QRectF(-100, -100, 200, 200) << QSizeF(100, 100) << 0.0;
    }

    void nothingToDraw()
    {
        QFETCH(QRectF, world);
        QFETCH(QSizeF, rect);
        QFETCH(double, zoom);
        std::unique_ptr<TargetDescriptor> face(testface::make(nullptr));
        // Only the world is replaced. The face keeps its elements, so a blank picture shows that
        // the renderer declined to draw, not that there was nothing in the face.
        face->set_world(world);
        QImage image = blankImage(QSize(100, 100));
        QPainter painter(&image);
        // The transform and pen differ from a new painter's defaults, so a reset to the defaults
        // would be noticed as well as a leftover change.
        painter.translate(3, 4);
        painter.setPen(QPen(Qt::green, 3));
        renderTargetFace(*face, &painter, QRectF(QPointF(), rect), QPointF(), zoom, false, true,
                         true, true);
        QCOMPARE(painter.worldTransform(), QTransform::fromTranslate(3, 4));
        QCOMPARE(painter.pen(), QPen(Qt::green, 3));
        painter.end();
        QCOMPARE(testface::countNear(image, image.rect(), testface::cardGrey), 0);
        QCOMPARE(testface::countNear(image, image.rect(), Qt::black), 0);
    }

    void painterStateIsKept()
    {
        // Unlike nothingToDraw, this goes through a complete drawing, in which the renderer needs
        // pens, brushes and a mapping of its own. The caller's state must come back unchanged,
        // with no clipping left on.
        QImage image = blankImage(QSize(400, 400));
        QPainter painter(&image);
        painter.translate(5, 6);
        painter.setPen(QPen(Qt::green, 3));
        painter.setBrush(Qt::blue);
        const QFont font = painter.font();
        renderTargetFace(*m_face, &painter, QRectF(0, 0, 400, 400), QPointF(2, 2),
                         QPointF(100, 100), false, true, true, true);
        QCOMPARE(painter.worldTransform(), QTransform::fromTranslate(5, 6));
        QCOMPARE(painter.pen(), QPen(Qt::green, 3));
        QCOMPARE(painter.brush(), QBrush(Qt::blue));
        QCOMPARE(painter.font(), font);
        QVERIFY(!painter.hasClipping());
    }

    void backgroundPaintsWithTheOwnersMapping()
    {
        PolishedTargetItem item;
        item.set_descriptor(m_face);
        item.setSize(QSizeF(400, 400));
        // The polish has to run after the descriptor and size are set, and before the checks that
        // read the background's size and the scale: 400 px for 200 mm gives 2 px/mm.
        item.flush();
        TargetBackgroundItem *background = item.background();
        QCOMPARE(background->size(), QSizeF(400, 400));
        QCOMPARE(item.targetScale(), QPointF(2, 2));

        // Calls the background's paint directly on an image, so no window or scene graph is
        // involved. Each call starts from a blank picture and shows the flags and descriptor as
        // they are at that moment.
        auto paint = [&] {
            QImage image = blankImage(QSize(400, 400));
            QPainter painter(&image);
            background->paint(&painter);
            return image;
        };
        QImage image = paint();
        QCOMPARE(at(image, 200, 200), QColor(Qt::black));
        QVERIFY(testface::countNear(image, markArea, testface::markRed) > 50);

        background->set_enableScoreMarks(false);
        background->set_enableBlack(false);
        image = paint();
        QCOMPARE(testface::countNear(image, markArea, testface::markRed), 0);
        QCOMPARE(at(image, 200, 200), QColor(Qt::white));
        background->reset_enableBlack();
        background->reset_enableScoreMarks();

        // The item's fill colour reaches the background.
        item.set_fillColor(Qt::darkCyan);
        QCOMPARE(background->fillColor(), QColor(Qt::darkCyan));

        // Without a descriptor only the fill colour shows: nothing is painted.
        item.set_descriptor(nullptr);
        image = paint();
        QCOMPARE(testface::countNear(image, image.rect(), testface::cardGrey), 0);
    }

    // The whole chain in a window: a change requests a polish, the polish repaints the face.
    void sceneShowsTheFace()
    {
        // The software scene graph paints the same items and keeps the GL driver out of the
        // sanitizer's leak report.
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
        QQuickWindow window;
        window.resize(400, 400);
        // Owned by the window's content item and deleted with it, so the test does not delete it.
        auto *item = new TargetItem(window.contentItem());
        item->set_descriptor(m_face);
        item->setSize(QSizeF(400, 400));
        item->set_fillColor(Qt::darkCyan);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QImage image;
        // Polishing and rendering happen in later frames, so a single grab could still show the
        // old state. The comma expression takes a new grab at every retry.
        QTRY_VERIFY((image = window.grabWindow(), at(image, 200, 200) == QColor(Qt::black)));
        QVERIFY(testface::countNear(image, markArea, testface::markRed) > 50);

        item->background()->set_enableScoreMarks(false);
        QTRY_COMPARE(
            (image = window.grabWindow(), testface::countNear(image, markArea, testface::markRed)),
            0);

        // A new theme black repaints the face.
        TargetElementColor *black = m_manager->getColor(TargetElementColor::Black);
        black->setColor(QColor(0x40, 0x20, 0x20));
        QTRY_VERIFY(
            (image = window.grabWindow(), near(at(image, 200, 200), QColor(0x40, 0x20, 0x20))));
        black->setColor(Qt::black);

        // Zooming in to the black (key 9 = ring 9, 40 mm) fills the view's middle with it.
        window.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        item->forceActiveFocus();
        QTest::keyClick(&window, Qt::Key_9);
        // The zoom changes with the key press itself: 200 mm of card over the 40 mm ring gives 5.
        // The picture follows in a later frame and is therefore polled.
        QCOMPARE(item->zoomLevel(), 5.0);
        // At zoom 5 the scale is 2 * 5 = 10 px/mm, so y = 330 is 13 mm below the centre, inside
        // the black. Before zooming the same pixel stood for 65 mm, outside it, so the old picture
        // cannot pass.
        QTRY_VERIFY((image = window.grabWindow(), at(image, 200, 330) == QColor(Qt::black)));

        // Without a descriptor only the fill colour shows.
        item->set_descriptor(nullptr);
        QTRY_VERIFY((image = window.grabWindow(), near(at(image, 200, 200), QColor(Qt::darkCyan))));
        QVERIFY(near(at(image, 10, 10), QColor(Qt::darkCyan)));
    }

    void previewImage_data()
    {
        QTest::addColumn<bool>("clipCircle");
        QTest::addColumn<bool>("rotate");
        QTest::addColumn<QPoint>("redAt");
        QTest::addColumn<QPoint>("blueAt");
        QTest::addColumn<QPoint>("emptyAt");

        // 640 x 480 (left half red, right half blue) in 300 x 300: drawn 300 x 225 at (1, 38).
        QTest::newRow("plain") << false << false << QPoint(60, 150) << QPoint(240, 150)
                               << QPoint(150, 36);
        // (12, 45) is inside the picture's rectangle but near its corner and outside the ellipse:
        // (138 / 150)² + (105 / 112.5)² is about 1.7, more than 1. It is empty only if the clip
        // works.
        QTest::newRow("clipped to the ellipse")
            << true << false << QPoint(60, 150) << QPoint(240, 150) << QPoint(12, 45);
        // A quarter turn clockwise: the left half goes to the top.
        QTest::newRow("rotated") << false << true << QPoint(150, 60) << QPoint(150, 240)
                                 << QPoint(30, 150);
    }

    void previewImage()
    {
        QFETCH(bool, clipCircle);
        QFETCH(bool, rotate);
        QFETCH(QPoint, redAt);
        QFETCH(QPoint, blueAt);
        QFETCH(QPoint, emptyAt);
        QImage picture(640, 480, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        // The temporary painter is destroyed at the end of this statement, so painting on the
        // picture is finished before it is passed to the item.
        QPainter(&picture).fillRect(0, 0, 320, 480, Qt::red);

        PreviewImageItem item;
        item.setSize(QSizeF(300, 300));
        item.set_image(picture);
        item.set_clipCircle(clipCircle);
        item.set_rotate(rotate);
        // The angle is in radians and is set for every row. The rows with rotate off therefore
        // also show that the angle alone turns nothing.
        item.set_angle(std::acos(0.0)); // a quarter turn
        QImage image = blankImage(QSize(300, 300));
        {
            QPainter painter(&image);
            item.paint(&painter);
        }
        QCOMPARE(at(image, redAt.x(), redAt.y()), QColor(Qt::red));
        QCOMPARE(at(image, blueAt.x(), blueAt.y()), QColor(Qt::blue));
        QCOMPARE(at(image, emptyAt.x(), emptyAt.y()).alpha(), 0);
        // The middle lies where red meets blue, so only its opacity is checked, not its colour.
        QCOMPARE(at(image, 150, 150).alpha(), 255);
    }

    void previewImageSignals()
    {
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        PreviewImageItem item;
        QSignalSpy spy(&item, &PreviewImageItem::imageChanged);
        item.set_image(picture);
        // copy() makes a separate image with equal pixels. The count staying at 1 shows that
        // images are compared by content, so setting an equal one emits no signal.
        item.set_image(picture.copy());
        QCOMPARE(spy.count(), 1);
        item.reset_image();
        QCOMPARE(spy.count(), 2);
        QVERIFY(item.image().isNull());
        // Painting with no image set must be harmless and leave no trace of the red picture held
        // before.
        QImage image = blankImage(QSize(20, 20));
        {
            QPainter painter(&image);
            item.paint(&painter);
        }
        QCOMPARE(testface::countNear(image, image.rect(), Qt::red), 0);
    }
};

// Provides main() with the application object that windows and text drawing need. The moc include
// after it is required because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_MAIN(TargetRenderingTest)
#include "tst_targetrendering.moc"
