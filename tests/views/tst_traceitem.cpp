/*
 * Checks how the samples of a trace turn into scene graph vertices, from the free functions
 * toleranceTest and solve, through StripBuilder, up to the whole TraceItem. A target item supplies
 * the mapping from millimetres to pixels; the trace item gathers its points in its polish step and
 * builds nodes from them in its paint step. Tests either call both steps directly through
 * PaintedTraceItem or let the window in Frames run the polish. A target must be polished before an
 * item paints with it, or the mapping is not current. The test face and the QML type names are set
 * up once in initTestCase and shared by the tests after it.
 */
#include "testface.h"

#include "records/recordbuilder.h"
#include "views/stripbuilder.h"
#include "views/targetitem.h"
#include "views/traceitem.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickRenderControl>
#include <QQuickWindow>
#include <QSGFlatColorMaterial>
#include <QSGGeometryNode>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

// Opens the protected polish step to the tests. A target outside a window gets no polish from a
// frame, so its mapping has to be brought up to date by hand after a change of size, descriptor or
// zoom.
class PolishedTargetItem : public TargetItem
{
public:
    using TargetItem::TargetItem;
    void flush() { updatePolish(); }
};

// Runs the two scene hooks by hand: gather, then build the node (kept between paints).
class PaintedTraceItem : public TraceItem
{
public:
    using TraceItem::TraceItem;
    // On screen the scene graph owns what updatePaintNode returns. Here no renderer takes the node
    // over, so the item deletes it; after a paint that drew nothing this is null and does nothing.
    ~PaintedTraceItem() override { delete m_node; }

    // Returns null when there is nothing to draw. The item keeps ownership, and a pointer from an
    // earlier call may be stale afterwards, because the paint step is free to replace the node it
    // is handed.
    QSGGeometryNode *paint()
    {
        updatePolish();
        // The old node goes in and the result overwrites it. By Qt's contract updatePaintNode
        // disposes of a node it does not return, so nothing is deleted here.
        m_node = static_cast<QSGGeometryNode *>(updatePaintNode(m_node, nullptr));
        return m_node;
    }
    // Leaves out the gather, so the node is built from the points of the last polish. Frames uses
    // it after its own polish, and followsItsTraceAndTarget uses it to show that a new mapping
    // needs no new gather.
    QSGGeometryNode *repaint()
    {
        m_node = static_cast<QSGGeometryNode *>(updatePaintNode(m_node, nullptr));
        return m_node;
    }

private:
    QSGGeometryNode *m_node = nullptr;
};

// Reads this one node, which must not be null, and not its children; chunks() visits those. Floats
// widen to double exactly, so this adds no rounding of its own.
QVector<QPointF> vertices(const QSGGeometryNode *node)
{
    QVector<QPointF> result;
    const QSGGeometry *geometry = node->geometry();
    const QSGGeometry::Point2D *v = geometry->vertexDataAsPoint2D();
    for (int i = 0; i < geometry->vertexCount(); ++i)
        result.append(QPointF(double(v[i].x), double(v[i].y)));
    return result;
}

QString text(const QVector<QPointF> &points)
{
    QStringList parts;
    for (const QPointF &p : points)
        parts.append(QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y()));
    return parts.join(QLatin1Char(' '));
}

// Compares in order and axis by axis, not by distance; a difference equal to the tolerance still
// passes. Floats near 200 lie about 1.5e-5 apart, so the default of 1e-4 leaves room for a few
// roundings.
bool samePoints(const QVector<QPointF> &a, const QVector<QPointF> &b, double tolerance = 1e-4)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (std::fabs(a[i].x() - b[i].x()) > tolerance ||
            std::fabs(a[i].y() - b[i].y()) > tolerance)
            return false;
    }
    return true;
}

// A macro rather than a function, so that a failure is reported at the caller's line and returns
// from the test itself. Both arguments are expanded twice, so an expression such as item.paint()
// may run again for the message and must give the same result. A braced list needs parentheses
// around it, or its commas split the argument.
#define COMPARE_POINTS(actual, expected)                                                           \
    QVERIFY2(samePoints(actual, expected),                                                         \
             qPrintable(QStringLiteral("%1\n   expected %2").arg(text(actual), text(expected))))

// One node of a trace item's geometry: a long geometry continues in the children of the first.
// How far two geometries of the same trace built along different paths (grown frame by frame,
// or at once) may lie apart, in pixels. They compute the same vertices, but an optimised build
// rounds the floats at other steps of each path, so the last bits differ; a thousandth of a
// pixel is far above that rounding at the coordinates of a window and far below anything the
// drawing can show (rasterizers place a vertex to a 256th of a pixel at best).
constexpr double drawingPrecision = 1.0 / 1000;

// A copy of what one node draws, so that the geometries of two items can be compared without
// holding on to their nodes.
struct Chunk
{
    unsigned int mode = 0;
    QColor color;
    QVector<QPointF> vertices;
};

// The split into nodes has to agree as well as the points: the same vertices cut at another place
// count as different. Mode and colour must match exactly.
bool sameChunks(const QVector<Chunk> &a, const QVector<Chunk> &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (a[i].mode != b[i].mode || a[i].color != b[i].color ||
            !samePoints(a[i].vertices, b[i].vertices, drawingPrecision))
            return false;
    }
    return true;
}

QVector<Chunk> chunks(const QSGGeometryNode *root)
{
    QVector<Chunk> result;
    // Visits the root first, then its direct children from sibling to sibling; grandchildren are
    // not looked at. A null root gives an empty list. The casts rely on each child being a
    // geometry node with a flat colour material, as the root is.
    for (const QSGNode *node = root; node;
         node = node == root ? root->firstChild() : node->nextSibling()) {
        const auto *geometryNode = static_cast<const QSGGeometryNode *>(node);
        Chunk chunk;
        chunk.mode = geometryNode->geometry()->drawingMode();
        chunk.color = static_cast<const QSGFlatColorMaterial *>(geometryNode->material())->color();
        chunk.vertices = vertices(geometryNode);
        result.append(chunk);
    }
    return result;
}

// The chunks' vertices as one list, without the vertices each chunk repeats from the one before.
QVector<QPointF> joined(const QVector<Chunk> &parts, int overlap)
{
    QVector<QPointF> result;
    // With an overlap of 2, chunks of 10, 10 and 6 vertices join into 10 + 8 + 4 = 22. The first
    // chunk has no predecessor and is taken whole.
    for (int i = 0; i < parts.size(); ++i)
        result += parts.at(i).vertices.mid(i == 0 ? 0 : overlap);
    return result;
}

// Gives the vertex count of each node, for example "10+6", which shows in a failure message
// whether two geometries were split differently.
QString chunkText(const QVector<Chunk> &parts)
{
    QStringList sizes;
    for (const Chunk &chunk : parts)
        sizes.append(QString::number(chunk.vertices.size()));
    return sizes.join(QLatin1Char('+'));
}

// A wandering aim with sharp turns, and every 13th sample on its predecessor (a point the strip
// builder skips).
QPointF wander(int i)
{
    // Samples 12 and 25, for example, land on samples 11 and 24.
    if (i % 13 == 12)
        --i;
    // Depends on the index alone, so a trace grown in steps and a list filled at once get the same
    // path. The aim stays within 68 mm sideways and 56 mm up and down, which at 2 px/mm keeps it
    // inside the 400 px target.
    return QPointF(60 * std::sin(i * 0.011) + 8 * std::sin(i * 0.37),
                   50 * std::cos(i * 0.007) + 6 * std::cos(i * 0.53));
}

void appendWander(Trace *trace, int count)
{
    // Read once before the loop, since the appends change count(). Starting at the current count
    // lets repeated calls carry the path on: two calls of 3 on an empty trace give samples 0 to 5.
    const int from = trace->count();
    for (int i = from; i < from + count; ++i)
        recordbuilder::appendPoints(trace, {wander(i)});
}

// The scene graph's frames without a screen: a window whose items ask for their polish as they
// would on screen, and the trace item's geometry built after it.
struct Frames
{
    // Declared before the window, which is constructed with its address; members are destroyed in
    // reverse, so the control also outlives the window.
    QQuickRenderControl control;
    QQuickWindow window{&control};

    QSGGeometryNode *frame(PaintedTraceItem &item)
    {
        // Polishes just the items that asked for it. A setter that forgot to ask would leave old
        // points in place here, while paint() would hide that by gathering every time.
        control.polishItems();
        return item.repaint();
    }
};

QPointF halfNormal(double dx, double dy)
{
    // w / 2 = 2 along the normal with a non-negative x, as the builder picks it.
    const double length = std::hypot(dx, dy);
    // The direction turned by a quarter and scaled to length 2. For (-10, 5) the length is about
    // 11.18 and n about (-0.89, -1.79); its x is negative, so (0.89, 1.79) is returned. dx and dy
    // must not both be 0, since the length divides.
    QPointF n(-dy / length * 2, dx / length * 2);
    return n.x() < 0 ? -n : n;
}

} // namespace

// Qt Test runs initTestCase first and then the other private slots as tests. A slot ending in
// _data fills the table for the test of the same name, which then runs once per row and fetches
// the columns by name.
class TraceItemTest : public QObject
{
    Q_OBJECT

private:
    // Shared by the targets of all tests, so a test that needs another face sets another
    // descriptor on its target instead of changing this one.
    TargetDescriptor *m_face = nullptr;

    // A 400 x 400 target showing the 200 mm test face: 2 px/mm, the origin at (200, 200).
    std::unique_ptr<PolishedTargetItem> makeTarget()
    {
        auto target = std::make_unique<PolishedTargetItem>();
        target->set_descriptor(m_face);
        target->setSize(QSizeF(400, 400));
        // Comes last because the mapping is worked out from the descriptor and the size set above.
        // Without it the first paint would find no mapping.
        target->flush();
        return target;
    }

private Q_SLOTS:
    void initTestCase()
    {
        new TargetManager(this); // the face's colours
        m_face = testface::make(this);
        // These names serve the QML source in targetHandsItselfToItsTraces and must be registered
        // before that component is created.
        qmlRegisterType<TargetItem>("VelkoTest", 1, 0, "Target");
        qmlRegisterType<TraceItem>("VelkoTest", 1, 0, "Trace");
    }

    // The rows state when a middle point may be dropped from a line between first and last: its
    // distance from that line is within the tolerance, and both the line and the tolerance are
    // usable.
    void toleranceTest_data()
    {
        QTest::addColumn<QPointF>("first");
        QTest::addColumn<QPointF>("middle");
        QTest::addColumn<QPointF>("last");
        QTest::addColumn<double>("tolerance");
        QTest::addColumn<bool>("expected");
        QTest::newRow("collinear")
            << QPointF(0, 0) << QPointF(5, 0) << QPointF(10, 0) << 1.0 << true;
        // The point lies exactly on the line and is still refused: so small a tolerance counts as
        // no tolerance, just like the negative one below.
        QTest::newRow("collinear, tolerance 1e-12")
            << QPointF(0, 0) << QPointF(5, 0) << QPointF(10, 0) << 1e-12 << false;
        QTest::newRow("negative tolerance")
            << QPointF(0, 0) << QPointF(5, 0) << QPointF(10, 0) << -1.0 << false;
        // Two equal ends give no direction to measure from, so the answer is false even though the
        // point is only about 3.6 away and the tolerance is 100.
        QTest::newRow("last equals first")
            << QPointF(3, 3) << QPointF(5, 0) << QPointF(3, 3) << 100.0 << false;
        QTest::newRow("2 off the line, tolerance 1.9")
            << QPointF(0, 0) << QPointF(5, 2) << QPointF(10, 0) << 1.9 << false;
        // The limit itself is included: a distance of 2 passes a tolerance of 2, while 1.9 in the
        // row above refuses it.
        QTest::newRow("2 off the line, tolerance 2")
            << QPointF(0, 0) << QPointF(5, 2) << QPointF(10, 0) << 2.0 << true;
        // The distance is from the infinite line, also beyond the last point.
        QTest::newRow("beyond the last point")
            << QPointF(0, 0) << QPointF(30, 1) << QPointF(10, 0) << 1.0 << true;
    }

    void toleranceTest()
    {
        QFETCH(QPointF, first);
        QFETCH(QPointF, middle);
        QFETCH(QPointF, last);
        QFETCH(double, tolerance);
        QFETCH(bool, expected);
        // The slot has the same name as the function it tests and would hide it; the leading ::
        // reaches the free function.
        QCOMPARE(::toleranceTest(first, middle, last, tolerance), expected);
    }

    // The test draws with a width of 4, so each segment gives four vertices: a pair at its start
    // and a pair at its end, each 2 to either side along the normal.
    void solve_data()
    {
        QTest::addColumn<QVector<QPointF>>("input");
        QTest::addColumn<int>("count");
        QTest::addColumn<QPointF>("offset");
        QTest::addColumn<QPointF>("scale");
        QTest::addColumn<int>("tolerance");
        QTest::addColumn<QVector<QPointF>>("strip");
        // The start and end of a segment that solve hands back for carrying on. An empty list
        // means the row does not check them.
        QTest::addColumn<QVector<QPointF>>("carries");
        using P = QVector<QPointF>;
        const QPointF one(1, 1);
        const P none;

        QTest::newRow("horizontal: normal (0, w/2)")
            << P{{0, 0}, {10, 0}} << 2 << QPointF() << one << 0
            << P{{0, 2}, {0, -2}, {10, 2}, {10, -2}} << none;
        QTest::newRow("vertical: normal (w/2, 0)")
            << P{{0, 0}, {0, 10}} << 2 << QPointF() << one << 0
            << P{{2, 0}, {-2, 0}, {2, 10}, {-2, 10}} << none;
        // The offset is added before the scaling: (0, 0) becomes ((0 + 10) * 2, (0 + 20) * 3) =
        // (20, 60), and (5, 0) becomes (30, 60). The width is in pixels already and is not scaled,
        // hence 62 and 58.
        QTest::newRow("offset and scale map to pixels")
            << P{{0, 0}, {5, 0}} << 2 << QPointF(10, 20) << QPointF(2, 3) << 0
            << P{{20, 62}, {20, 58}, {30, 62}, {30, 58}} << none;
        // Each segment keeps its own normal, so the joint at (10, 0) has two pairs: (10, 2), (10,
        // -2) from the horizontal part and (12, 0), (8, 0) from the vertical one. The carries hold
        // the last segment.
        QTest::newRow("corner") << P{{0, 0}, {10, 0}, {10, 10}} << 3 << QPointF() << one << 0
                                << P{{0, 2},  {0, -2}, {10, 2},  {10, -2},
                                     {12, 0}, {8, 0},  {12, 10}, {8, 10}}
                                << P{{10, 0}, {10, 10}};
        {
            // Going left then turning: the start pair is swapped so that the strip does not
            // fold over at the joint, and the end pair follows it.
            const QPointF n = halfNormal(-10, 5);
            const QPointF a(0, 0);
            const QPointF p(-10, 5);
            // Here n is about (0.89, 1.79). The pairs before end on the lower side at (0, -2), and
            // a - n, about (-0.89, -1.79), lies on that same side, so it has to come first.
            QTest::newRow("turning back swaps the pairs")
                << P{{10, 0}, {0, 0}, {-10, 5}} << 3 << QPointF() << one << 0
                << P{{10, 2}, {10, -2}, {0, 2}, {0, -2}, a - n, a + n, p - n, p + n}
                << P{{0, 0}, {-10, 5}};
        }
        // A segment of no length has no normal, so it must give no vertices; the next point is
        // then joined to the position already held.
        QTest::newRow("repeated point is skipped")
            << P{{0, 0}, {0, 0}, {10, 0}} << 3 << QPointF() << one << 0
            << P{{0, 2}, {0, -2}, {10, 2}, {10, -2}} << none;
        QTest::newRow("one position only: empty")
            << P{{3, 3}, {3, 3}, {3, 3}} << 3 << QPointF() << one << 0 << none << none;
        QTest::newRow("one point: empty")
            << P{{3, 3}} << 1 << QPointF() << one << 0 << none << none;
        // The third point exists but lies past the count, so no corner appears.
        QTest::newRow("count below the input")
            << P{{0, 0}, {10, 0}, {10, 10}} << 2 << QPointF() << one << 0
            << P{{0, 2}, {0, -2}, {10, 2}, {10, -2}} << none;
        QTest::newRow("count beyond the input uses what exists")
            << P{{0, 0}, {10, 0}} << 5 << QPointF() << one << 0
            << P{{0, 2}, {0, -2}, {10, 2}, {10, -2}} << none;
        // Two segments of four vertices each, so the pair at (10, 0) appears twice. Nothing is
        // merged even though the points are exactly in line.
        QTest::newRow("collinear, tolerance 0: every point kept")
            << P{{0, 0}, {10, 0}, {20, 0}} << 3 << QPointF() << one << 0
            << P{{0, 2}, {0, -2}, {10, 2}, {10, -2}, {10, 2}, {10, -2}, {20, 2}, {20, -2}}
            << P{{10, 0}, {20, 0}};
        // The one remaining segment runs from 0 to 20 with four vertices. The carries are expected
        // to stay at (0, 0) and (10, 0): in this row the merge moves the end of the strip but not
        // the carries.
        QTest::newRow("collinear, tolerance 1: the middle point is merged")
            << P{{0, 0}, {10, 0}, {20, 0}} << 3 << QPointF() << one << 1
            << P{{0, 2}, {0, -2}, {20, 2}, {20, -2}} << P{{0, 0}, {10, 0}};
    }

    void solve()
    {
        QFETCH(QVector<QPointF>, input);
        QFETCH(int, count);
        QFETCH(QPointF, offset);
        QFETCH(QPointF, scale);
        QFETCH(int, tolerance);
        QFETCH(QVector<QPointF>, strip);
        QFETCH(QVector<QPointF>, carries);

        // The output is emptied first and keeps its allocation.
        QVector<QPointF> output(50, QPointF(7, 7));
        // The 50 old points at (7, 7) would show up in the comparison if solve appended to the
        // output instead of replacing it.
        const int capacity = output.capacity();
        QPointF carryStart;
        QPointF carryEnd;
        ::solve(input, output, count, offset.x(), offset.y(), scale.x(), scale.y(), 4, tolerance,
                carryStart, carryEnd);
        COMPARE_POINTS(output, strip);
        QVERIFY(output.capacity() >= capacity);
        if (!carries.isEmpty())
            COMPARE_POINTS((QVector<QPointF>{carryStart, carryEnd}), carries);
    }

    // Samples (0, 0), (10, 0), (10, 10) mm drawn at 2 px/mm around pixel (200, 200).
    void styles_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<unsigned>("mode");
        QTest::addColumn<QVector<QPointF>>("expected");
        using P = QVector<QPointF>;
        const double h = 1.5; // the minimum width of 3 px, halved
        // A diamond is two triangles sharing the horizontal diagonal: left, top, right and then
        // left, bottom, right. That makes 6 vertices per sample and 18 for the three samples, the
        // second of which, (10, 0) mm, is centred on (220, 200).
        QTest::newRow("Points: a diamond per sample")
            << int(TraceItem::Points) << unsigned(QSGGeometry::DrawTriangles)
            << P{{200 - h, 200}, {200, 200 - h}, {200 + h, 200}, {200 - h, 200}, {200, 200 + h},
                 {200 + h, 200}, {220 - h, 200}, {220, 200 - h}, {220 + h, 200}, {220 - h, 200},
                 {220, 200 + h}, {220 + h, 200}, {220 - h, 220}, {220, 220 - h}, {220 + h, 220},
                 {220 - h, 220}, {220, 220 + h}, {220 + h, 220}};
        // The band's width is truncated to whole pixels for the strip builder: 3.
        QTest::newRow("Line: the strip builder's band")
            << int(TraceItem::Line) << unsigned(QSGGeometry::DrawTriangleStrip)
            << P{{200, 201.5}, {200, 198.5}, {220, 201.5}, {220, 198.5},
                 {221.5, 200}, {218.5, 200}, {221.5, 220}, {218.5, 220}};
        // One vertex per sample, with no width in the geometry.
        QTest::newRow("ThickLine: the mapped points")
            << int(TraceItem::ThickLine) << unsigned(QSGGeometry::DrawLineStrip)
            << P{{200, 200}, {220, 200}, {220, 220}};
    }

    void styles()
    {
        QFETCH(int, style);
        QFETCH(unsigned, mode);
        QFETCH(QVector<QPointF>, expected);
        std::unique_ptr<Session> session(recordbuilder::rawSession(100));
        Trace *trace = session->appendSegment(1000);
        // The fourth sample lies outside the range set below; lastIndex is inclusive, so 0 to 2
        // must draw three samples and leave (50, 50) out.
        recordbuilder::appendPoints(trace, {{0, 0}, {10, 0}, {10, 10}, {50, 50}});
        auto target = makeTarget();

        PaintedTraceItem item;
        item.set_targetItem(target.get());
        item.set_trace(trace);
        item.set_style(TraceItem::Style(style));
        item.set_color(Qt::blue);
        item.set_firstIndex(0);
        item.set_lastIndex(2);
        QSGGeometryNode *node = item.paint();
        QVERIFY(node);
        QCOMPARE(node->geometry()->drawingMode(), mode);
        COMPARE_POINTS(vertices(node), expected);
        QCOMPARE(static_cast<QSGFlatColorMaterial *>(node->material())->color(), QColor(Qt::blue));
    }

    void gathering_data()
    {
        QTest::addColumn<int>("resampleRate");
        QTest::addColumn<bool>("resampled");
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("vertices"); // -1: no node

        // The column holds an int, and a test row accepts only the exact type of its column, so
        // the enum values are converted first.
        const int points = TraceItem::Points;
        const int line = TraceItem::Line;
        QTest::newRow("raw, last -1: nothing") << 100 << false << points << 0 << -1 << -1;
        QTest::newRow("raw, first -1: nothing") << 100 << false << points << -1 << 5 << -1;
        QTest::newRow("raw, empty range") << 100 << false << points << 5 << 4 << -1;
        // The trace has samples 0 to 9, so 7 to 500 is cut to the three samples 7, 8 and 9, with 6
        // vertices each.
        QTest::newRow("raw, beyond the end: cut") << 100 << false << points << 7 << 500 << 3 * 6;
        QTest::newRow("raw, first beyond the end") << 100 << false << points << 10 << 500 << -1;
        // -1 * 50 / 100 truncates to 0: one display sample.
        QTest::newRow("resampled, last -1, one point") << 50 << true << points << 0 << -1 << 6;
        // The same single display sample as in the row above, but a band needs a segment between
        // two points, so no node is expected.
        QTest::newRow("resampled, last -1, Line draws nothing")
            << 50 << true << line << 0 << -1 << -1;
        // Samples 0..9 at 100/s are display samples 0..4 at 50/s.
        QTest::newRow("resampled at half the rate") << 50 << true << points << 0 << 9 << 5 * 6;
        QTest::newRow("resampled at the same rate") << 100 << true << points << 2 << 5 << 4 * 6;
        // A session without a rate keeps its display samples at the raw rate.
        QTest::newRow("resampled, no resample rate") << 0 << true << points << 2 << 5 << 4 * 6;
    }

    void gathering()
    {
        QFETCH(int, resampleRate);
        QFETCH(bool, resampled);
        QFETCH(int, style);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(int, vertices);
        std::unique_ptr<Session> session(recordbuilder::rawSession(100));
        session->set_resampleRate(ushort(resampleRate));
        Trace *trace = session->appendSegment(1000);
        for (int i = 0; i < 10; ++i)
            recordbuilder::appendPoints(trace, {{double(i), 0}});
        auto target = makeTarget();

        PaintedTraceItem item;
        item.set_targetItem(target.get());
        item.set_trace(trace);
        item.set_resampled(resampled);
        item.set_style(TraceItem::Style(style));
        item.set_firstIndex(first);
        item.set_lastIndex(last);
        QSGGeometryNode *node = item.paint();
        // A negative count demands that there is no node at all, not one without vertices. In the
        // other rows a missing node is compared as -1, which fails the test instead of reading
        // through null.
        if (vertices < 0)
            QVERIFY(!node);
        else
            QCOMPARE(node ? node->geometry()->vertexCount() : -1, vertices);
    }

    // The band is max(3, min(scale * penWidth, 2 * lineWidth)) pixels; without the application
    // the thinnest line width (1) is assumed.
    void width_data()
    {
        // At 2 px/mm a pen of 100 mm asks for 200 px, is capped at 2 * 1 = 2 and then raised to
        // the minimum of 3, so half the width is 1.5. The cap lies below the minimum, which is why
        // the rows share one result; a NaN width has to end there too.
        QTest::addColumn<float>("penWidth");
        QTest::addColumn<double>("halfWidth");
        QTest::newRow("0 mm") << 0.0f << 1.5;
        QTest::newRow("1 mm") << 1.0f << 1.5;
        QTest::newRow("100 mm, capped") << 100.0f << 1.5;
        QTest::newRow("NaN") << float(qQNaN()) << 1.5;
    }

    void width()
    {
        QFETCH(float, penWidth);
        QFETCH(double, halfWidth);
        std::unique_ptr<Session> session(recordbuilder::rawSession(100));
        Trace *trace = session->appendSegment(1000);
        recordbuilder::appendPoints(trace, {{0, 0}});
        auto target = makeTarget();
        PaintedTraceItem item;
        item.set_targetItem(target.get());
        item.set_trace(trace);
        item.set_penWidth(penWidth);
        item.set_firstIndex(0);
        item.set_lastIndex(0);
        QSGGeometryNode *node = item.paint();
        QVERIFY(node);
        // No style is set, and the default draws diamonds. The first vertex is the left corner,
        // half a width to the left of the sample at pixel 200.
        QCOMPARE(double(vertices(node).at(0).x()), 200 - halfWidth);
    }

    // Feeding the builder in steps gives the strip of one pass, also where a merge takes back
    // vertices that an earlier step gave out.
    void stripBuilderInSteps_data()
    {
        QTest::addColumn<int>("tolerance");
        QTest::addColumn<int>("step");
        QTest::newRow("no merging, a point at a time") << 0 << 1;
        QTest::newRow("no merging, five points at a time") << 0 << 5;
        QTest::newRow("merging, a point at a time") << 2 << 1;
        QTest::newRow("merging, two points at a time") << 3 << 2;
    }

    void stripBuilderInSteps()
    {
        QFETCH(int, tolerance);
        QFETCH(int, step);
        QVector<QPointF> input;
        for (int i = 0; i < 400; ++i)
            input.append(wander(i));
        QVector<QPointF> expected;
        QPointF carryStart;
        QPointF carryEnd;
        ::solve(input, expected, input.size(), 100, 100, 2, 2, 4, tolerance, carryStart, carryEnd);

        StripBuilder builder;
        // Offset, scale, width and tolerance must be those given to solve above, or the two strips
        // cannot agree.
        builder.start(100, 100, 2, 2, 4, tolerance);
        QVector<QPointF> strip;
        // Guards the test data: a merging row that never took vertices back would not exercise
        // that path, and a row without merging must take back none.
        int takenBackTotal = 0;
        // The count is the total number of points from the start of the input, not the number of
        // new ones; the builder remembers how far it has come.
        for (int count = step; builder.pointCount() < input.size(); count += step) {
            QVector<QPointF> out;
            int takenBack = 0;
            builder.feed(input, count, out, takenBack);
            takenBackTotal += takenBack;
            // Vertices taken back must go before the new ones are appended, since they are the
            // last ones of the strip so far. Cutting after the append would remove new vertices
            // instead.
            strip.resize(strip.size() - takenBack);
            strip += out;
            QCOMPARE(builder.vertexCount(), strip.size());
        }
        COMPARE_POINTS(strip, expected);
        QCOMPARE(builder.carryStart(), carryStart);
        QCOMPARE(builder.carryEnd(), carryEnd);
        // The merging rows do take back vertices of earlier steps.
        QCOMPARE(takenBackTotal > 0, tolerance > 0);
    }

    // Geometry extended frame by frame as the trace grows (or the replay moves on) is the
    // geometry built at once from the same points, also across a change that builds it again.
    void extendedGeometryMatchesBuiltAtOnce_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("resampleRate");
        QTest::addColumn<bool>("resampled");
        QTest::addColumn<int>("samples");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("grow"); // "trace" or "lastIndex"
        QTest::addColumn<int>("firstIndex");
        // 65535 lies past the end of these traces, so the range is cut to what exists and follows
        // the trace as it grows.
        QTest::addColumn<int>("lastIndex");
        QTest::addColumn<QString>("change"); // made half way
        QTest::addColumn<int>("chunks");     // nodes at the end

        const int line = TraceItem::Line;
        QTest::newRow("band, a sample a frame")
            << line << 100 << true << 2600 << 1 << "trace" << 0 << 65535 << "" << 2;
        QTest::newRow("band of filtered display samples, three samples a frame")
            << line << 200 << true << 2600 << 3 << "trace" << 0 << 65535 << "" << 3;
        QTest::newRow("band of raw samples")
            << line << 200 << false << 2600 << 5 << "trace" << 0 << 65535 << "" << 2;
        // 1500 diamonds have 9000 vertices and are expected to need a second node, as do the 8500
        // points of the thin line below.
        QTest::newRow("diamonds") << int(TraceItem::Points) << 100 << true << 1500 << 4 << "trace"
                                  << 0 << 65535 << "" << 2;
        QTest::newRow("thin line") << int(TraceItem::ThickLine) << 100 << true << 8500 << 7
                                   << "trace" << 0 << 65535 << "" << 2;
        QTest::newRow("zoomed half way")
            << line << 100 << true << 2600 << 3 << "trace" << 0 << 65535 << "zoom" << 2;
        QTest::newRow("trimmed half way")
            << line << 100 << true << 2600 << 3 << "trace" << 0 << 65535 << "trim" << 2;
        QTest::newRow("new filter cutoff half way")
            << line << 200 << true << 2600 << 3 << "trace" << 0 << 65535 << "cutoff" << 3;
        QTest::newRow("replay forward, back half way, forward again")
            << line << 100 << true << 2600 << 2 << "lastIndex" << 0 << 0 << "back" << 2;
        // The range holds at most 801 samples, or 800 segments with 3200 vertices, so one node is
        // enough.
        QTest::newRow("range inside the trace, trimmed half way")
            << line << 100 << true << 2600 << 3 << "trace" << 100 << 900 << "trim" << 1;
    }

    void extendedGeometryMatchesBuiltAtOnce()
    {
        QFETCH(int, style);
        QFETCH(int, resampleRate);
        QFETCH(bool, resampled);
        QFETCH(int, samples);
        QFETCH(int, step);
        QFETCH(QString, grow);
        QFETCH(int, firstIndex);
        QFETCH(int, lastIndex);
        QFETCH(QString, change);
        QFETCH(int, chunks);

        std::unique_ptr<Session> session(recordbuilder::rawSession(100));
        session->set_resampleRate(ushort(resampleRate));
        // The session's own rate is 100. The rows at 200 also get a filter, which the cutoff row
        // moves to 0.3 half way.
        if (resampleRate != 100)
            session->set_filterCutoff(0.2);
        Trace *trace = session->appendSegment(1000);
        Frames frames;
        auto target = makeTarget();
        // Frames can polish only what belongs to its window, so both the target and the trace item
        // are placed in it.
        target->setParentItem(frames.window.contentItem());

        PaintedTraceItem item;
        item.setParentItem(frames.window.contentItem());
        item.set_targetItem(target.get());
        item.set_trace(trace);
        item.set_style(TraceItem::Style(style));
        item.set_color(Qt::blue);
        item.set_resampled(resampled);
        item.set_firstIndex(firstIndex);
        item.set_lastIndex(lastIndex);
        // For a replay the whole trace exists before the first frame, and only the last index
        // moves.
        if (grow == QLatin1String("lastIndex"))
            appendWander(trace, samples);

        bool changed = false;
        // Stops at the last full step: 2600 samples in steps of 3 leave the trace at 2598.
        for (int done = step; done <= samples; done += step) {
            if (grow == QLatin1String("trace"))
                appendWander(trace, step);
            else
                item.set_lastIndex(done);
            // Fires once, in the first step that reaches half. The growth of this step and the
            // change therefore meet in the same frame. In the replay row that is at 1300, where
            // the last index drops to 650 and goes on from 1302 in the next step.
            if (!changed && done >= samples / 2) {
                changed = true;
                if (change == QLatin1String("zoom"))
                    target->set_zoomLevel(1.5);
                else if (change == QLatin1String("trim"))
                    trace->trim(200, 0);
                else if (change == QLatin1String("cutoff"))
                    session->set_filterCutoff(0.3);
                else if (change == QLatin1String("back"))
                    item.set_lastIndex(done / 2);
            }
            frames.frame(item);
        }
        // One more frame with nothing new, which must leave the geometry as it is. The local
        // chunks hides the function, hence the leading ::.
        const QVector<Chunk> extended = ::chunks(frames.frame(item));

        // Has never painted, so it has no node to extend and must build everything in one go. It
        // uses the same target and so the same zoom.
        PaintedTraceItem fresh;
        fresh.set_targetItem(target.get());
        fresh.set_trace(trace);
        fresh.set_style(TraceItem::Style(style));
        fresh.set_color(Qt::blue);
        fresh.set_resampled(resampled);
        // Taken from the item and not from the row, because the loop moves the last index in the
        // replay row.
        fresh.set_firstIndex(item.firstIndex());
        fresh.set_lastIndex(item.lastIndex());
        const QVector<Chunk> atOnce = ::chunks(fresh.paint());
        QVERIFY2(sameChunks(extended, atOnce),
                 qPrintable(chunkText(extended) + " / " + chunkText(atOnce)));
        QCOMPARE(extended.size(), chunks);

        // The chunks of a band join into the strip builder's band of all the points.
        if (style == TraceItem::Line && firstIndex == 0) {
            // Collects the points of the whole trace, which is why rows that start at a later
            // index are left out.
            QVector<QPointF> points;
            for (const Trace::Sample &sample : trace->samples())
                points.append(sample.point());
            if (resampled)
                points = trace->samplesDisplay();
            const QPointF scale = target->targetScale();
            const QPointF offset = target->targetOffset();
            QVector<QPointF> strip;
            QPointF carryStart;
            QPointF carryEnd;
            ::solve(points, strip, points.size(), float(offset.x()), float(offset.y()),
                    float(scale.x()), float(scale.y()), 3, 0, carryStart, carryEnd);
            // The nodes store floats while solve returns doubles, so the expected points are
            // rounded the same way first.
            for (QPointF &p : strip)
                p = QPointF(double(float(p.x())), double(float(p.y())));
            // The overlap is 2 because a later node of a band starts with the pair its predecessor
            // ended on; a triangle strip needs two earlier vertices to go on.
            QVERIFY(samePoints(joined(extended, 2), strip, drawingPrecision));
        }
    }

    // NaN is unequal even to itself, so setting it twice signals twice. The change to 2 is the
    // third signal, and repeating 2 gives none.
    void nanPenWidthAlwaysChanges()
    {
        TraceItem item;
        QSignalSpy spy(&item, &TraceItem::penWidthChanged);
        item.set_penWidth(float(qQNaN()));
        item.set_penWidth(float(qQNaN()));
        item.set_penWidth(2.0f);
        item.set_penWidth(2.0f);
        QCOMPARE(spy.count(), 3);
    }

    // The node is kept while only the points change and replaced for a new style, pen or colour.
    void nodeLifetime()
    {
        std::unique_ptr<Session> session(recordbuilder::rawSession(100));
        Trace *trace = session->appendSegment(1000);
        recordbuilder::appendPoints(trace, {{0, 0}, {10, 0}, {20, 0}});
        auto target = makeTarget();
        PaintedTraceItem item;
        item.set_targetItem(target.get());
        item.set_trace(trace);
        item.set_firstIndex(0);
        item.set_lastIndex(2);
        QSGGeometryNode *node = item.paint();
        QVERIFY(node);

        // Leaves two of three samples, so the same node must shrink to 2 * 6 = 12 vertices.
        item.set_lastIndex(1);
        QSGGeometryNode *same = item.paint();
        QCOMPARE(same, node);
        QCOMPARE(same->geometry()->vertexCount(), 12);

        item.set_color(Qt::green);
        QSGGeometryNode *recoloured = item.paint();
        // The address is not compared with the old one: that node may be deleted by now, and a new
        // one could be given the same address. The colour is the evidence. Neither node nor same
        // may be used from here on.
        QVERIFY(recoloured);
        QCOMPARE(static_cast<QSGFlatColorMaterial *>(recoloured->material())->color(),
                 QColor(Qt::green));
    }

    // Nothing is drawn without somewhere to draw: no target item, one that is gone, or one
    // without a mapping (no size, or a face with an empty world).
    void noMappingDrawsNothing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("no target item") << "none";
        QTest::newRow("target item destroyed") << "destroyed";
        QTest::newRow("target of no size") << "no size";
        QTest::newRow("face with an empty world") << "empty world";
    }

    void noMappingDrawsNothing()
    {
        QFETCH(QString, how);
        std::unique_ptr<Session> session(recordbuilder::rawSession(100));
        Trace *trace = session->appendSegment(1000);
        recordbuilder::appendPoints(trace, {{0, 0}, {10, 0}});
        auto target = makeTarget();
        PaintedTraceItem item;
        item.set_targetItem(target.get());
        item.set_trace(trace);
        item.set_firstIndex(0);
        item.set_lastIndex(1);
        // Proves that the setup draws, and leaves a node in place, so the last check also covers
        // the change from something drawn to nothing.
        QVERIFY(item.paint());

        // Declared outside the branch so that the descriptor is still alive when the item paints
        // at the end.
        std::unique_ptr<TargetDescriptor> empty;
        if (how == QLatin1String("none")) {
            item.set_targetItem(nullptr);
        } else if (how == QLatin1String("destroyed")) {
            target.reset();
            QCOMPARE(item.targetItem(), nullptr);
        } else if (how == QLatin1String("no size")) {
            target->setSize(QSizeF(0, 0));
            target->flush();
        } else {
            empty = std::make_unique<TargetDescriptor>();
            empty->set_world(QRectF());
            target->set_descriptor(empty.get());
            target->flush();
        }
        QVERIFY(!item.paint());
    }

    // Drawing follows the trace it is given, and only the current target item's mapping.
    void followsItsTraceAndTarget()
    {
        std::unique_ptr<Session> session(recordbuilder::rawSession(100));
        Trace *first = session->appendSegment(1000);
        recordbuilder::appendPoints(first, {{0, 0}});
        Trace *second = session->appendSegment(2000);
        recordbuilder::appendPoints(second, {{10, 10}});
        auto target = makeTarget();
        auto other = makeTarget();

        PaintedTraceItem item;
        item.set_targetItem(other.get());
        item.set_targetItem(target.get());
        // The former target item no longer repaints this one.
        QVERIFY(!QObject::disconnect(other.get(), &TargetItem::targetScaleChanged, &item,
                                     &QQuickItem::update));
        // disconnect returns true only if it found a connection to cut, which makes it a probe for
        // whether one exists.
        QVERIFY(!QObject::disconnect(other.get(), &TargetItem::targetOffsetChanged, &item,
                                     &QQuickItem::update));
        // The counterpart to the two checks above, which would also pass if such a connection were
        // never made. It really cuts the connection, so the rest of the test repaints by hand.
        QVERIFY(QObject::disconnect(target.get(), &TargetItem::targetScaleChanged, &item,
                                    &QQuickItem::update));

        item.set_trace(first);
        // This style gives one vertex per sample, so the mapped position can be read directly.
        item.set_style(TraceItem::ThickLine);
        item.set_firstIndex(0);
        item.set_lastIndex(0);
        COMPARE_POINTS(vertices(item.paint()), (QVector<QPointF>{{200, 200}}));
        item.set_trace(second);
        COMPARE_POINTS(vertices(item.paint()), (QVector<QPointF>{{220, 220}}));

        // A new mapping is picked up by a repaint alone.
        target->set_zoomLevel(2);
        // At zoom 2 the scale is 4 px/mm, so (10, 10) mm moves from (220, 220) to (240, 240). The
        // item is not polished again, which shows that the mapping is read when the node is built.
        target->flush();
        COMPARE_POINTS(vertices(item.repaint()), (QVector<QPointF>{{240, 240}}));

        // The trace going away draws nothing.
        session.reset();
        // The traces go with their session, and the item must notice this by itself, as nobody
        // resets its trace.
        QCOMPARE(item.trace(), nullptr);
        QVERIFY(!item.paint());
    }

    // A target declared in a page hands itself to the trace items declared inside it.
    void targetHandsItselfToItsTraces()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQuick 2.12\n"
                          "import VelkoTest 1.0\n"
                          "Item {\n"
                          "    Target {\n"
                          "        objectName: 'target'\n"
                          "        Trace { objectName: 'inside' }\n"
                          "        Item { Trace { objectName: 'nested' } }\n"
                          "    }\n"
                          "    Trace { objectName: 'outside' }\n"
                          "}\n",
                          QUrl());
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto *target = root->findChild<TargetItem *>(QStringLiteral("target"));
        // findChild searches the whole tree by objectName, so it reaches the nested item as well.
        auto trace = [&](const char *name) {
            return root->findChild<TraceItem *>(QLatin1String(name))->targetItem();
        };
        QCOMPARE(trace("inside"), target);
        // Only a direct child is handed the target: here a plain Item stands between the two, and
        // the last one is a sibling of the target.
        QCOMPARE(trace("nested"), nullptr);
        QCOMPARE(trace("outside"), nullptr);
    }
};

// The .moc include after this is needed because the Q_OBJECT class is defined in a source file and
// not in a header.
QTEST_MAIN(TraceItemTest)
#include "tst_traceitem.moc"
