// The aiming template solver: golden cases worked out by hand from the rules (round faces at
// several distances, the law-enforcement face's own pattern), the choice of templates and
// window, and the inputs it refuses.

#include "range/velkokrsolver.h"
#include "targets/targetmanager.h"

#include <QTest>

#include <cmath>
#include <limits>

using Item = VelkoKrSolver::TemplateXyItem;
using Items = VelkoKrSolver::Items;

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// A 10 m air rifle face: black of 30.5 mm.
VelkoKrSolver rifleFace(double distance, double focus = 36)
{
    VelkoKrSolver solver;
    solver.distance = distance;
    solver.focus = focus;
    solver.blackDiameter = 30.5;
    return solver;
}

bool hasItem(const Items &items, int x, int y, int inside)
{
    return items.contains(Item{qint8(x), qint8(y), quint8(inside)});
}

} // namespace

class tst_Solver : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    // 10 m, focus 36: 1.667 mm a pixel; inner radius 5.03 and outer radius 17.39 units at scale 1.
    void roundFaceTemplates()
    {
        VelkoKrSolver solver = rifleFace(10);
        QVERIFY(solver.solve());
        QVERIFY(std::fabs(solver.mmPerPixel - 10000.0 / 36 * 0.006) < 1e-12);

        const VelkoKrSolver::Template &t1 = solver.templateById(1);
        QVERIFY(t1.valid);
        QCOMPARE(t1.items.size(), 33);
        // The centre, then each round takes the outer point towards m, the inner one towards
        // m + π, the outer one towards m + π and the inner one towards m.
        const Items head{{0, 0, 1},  {17, 0, 0}, {-5, 0, 1}, {-17, 0, 0}, {5, 0, 1},
                         {0, 17, 0}, {0, -5, 1}, {0, -17, 0}, {0, 5, 1},  {12, 12, 0},
                         {-3, -3, 1}, {-12, -12, 0}, {3, 3, 1}, {-12, 12, 0}, {3, -3, 1},
                         {12, -12, 0}, {-3, 3, 1}, {16, 7, 0},  {-4, -1, 1}, {-16, -7, 0},
                         {4, 1, 1}};
        QCOMPARE(t1.items.mid(0, head.size()), head);
        QCOMPARE(t1.items.last(), Item({-4, 1, 1}));
        QCOMPARE(t1.innerSize, 11);
        QCOMPARE(t1.outerSize, 35);

        const VelkoKrSolver::Template &t2 = solver.templateById(2);
        QVERIFY(t2.valid);
        QCOMPARE(t2.items.size(), 25); // 8 distinct inner points at radius 2.5
        QCOMPARE(t2.innerSize, 5);
        QCOMPARE(t2.outerSize, 19);
        QVERIFY(hasItem(t2.items, 1, 1, 1));
        QVERIFY(hasItem(t2.items, 8, -3, 0));

        const VelkoKrSolver::Template &t4 = solver.templateById(4);
        QVERIFY(t4.valid);
        QCOMPARE(t4.items.size(), 21); // radius 1.26: four inner points
        QCOMPARE(t4.innerSize, 3);
        QCOMPARE(t4.outerSize, 9);
        QCOMPARE(t4.items.mid(0, 5), Items({{0, 0, 1}, {4, 0, 0}, {-1, 0, 1}, {-4, 0, 0},
                                            {1, 0, 1}}));
        for (bool used : solver.templateUsed)
            QVERIFY(!used);
    }

    // Template choice and window by state, for the faces worked out above.
    void selection_data()
    {
        QTest::addColumn<double>("distance");
        QTest::addColumn<double>("trackingRadius");
        QTest::addColumn<bool>("calibration");
        QTest::addColumn<bool>("preview");
        QTest::addColumn<bool>("solved");
        QTest::addColumn<int>("primary");
        QTest::addColumn<int>("secondary");
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("targetSize");
        QTest::addColumn<int>("sensitive");
        // 10 m: tracking by the black (18 px) fits the window; by a 5 cm radius (30 px) it does
        // not, which keeps the coarser template as the secondary.
        QTest::newRow("10 m, shooting") << 10.0 << NaN << false << false << true << 1 << 1 << 71
                                        << 18 << 0;
        QTest::newRow("10 m, shooting, wide tracking")
            << 10.0 << 0.05 << false << false << true << 1 << 2 << 80 << 30 << 0;
        QTest::newRow("10 m, calibration")
            << 10.0 << NaN << true << false << true << 4 << 1 << 80 << 0 << (80 - 9) * 4;
        QTest::newRow("10 m, preview") << 10.0 << NaN << true << true << true << 4 << 4 << 80 << 0
                                       << 0;
        // 45.75 m: 7.625 mm a pixel, inner radius 1.1 at scale 1: the fixed template alone.
        QTest::newRow("45.75 m, shooting")
            << 45.75 << NaN << false << false << true << 1 << 1 << 40 << 4 << 0;
        QTest::newRow("45.75 m, calibration")
            << 45.75 << NaN << true << false << true << 1 << 1 << 80 << 0 << 72;
        // 60 m: inner radius 0.84 at scale 1: nothing to build.
        QTest::newRow("60 m, shooting") << 60.0 << NaN << false << false << false << 0 << 0 << 0
                                        << 0 << 0;
        QTest::newRow("60 m, calibration") << 60.0 << NaN << true << false << false << 0 << 0 << 0
                                           << 0 << 0;
        QTest::newRow("60 m, preview") << 60.0 << NaN << true << true << true << 4 << 4 << 80 << 0
                                       << 0;
        // 5 m: template 1 reaches 71 units, beyond 47; the finest is template 2.
        QTest::newRow("5 m, shooting") << 5.0 << NaN << false << false << true << 2 << 2 << 72
                                       << 37 << 0;
    }
    void selection()
    {
        QFETCH(double, distance);
        QFETCH(double, trackingRadius);
        QFETCH(bool, calibration);
        QFETCH(bool, preview);
        QFETCH(bool, solved);
        QFETCH(int, primary);
        QFETCH(int, secondary);
        QFETCH(int, window);
        QFETCH(int, targetSize);
        QFETCH(int, sensitive);
        VelkoKrSolver solver = rifleFace(distance);
        solver.trackingRadius = trackingRadius;
        solver.calibration = calibration;
        solver.preview = preview;
        QCOMPARE(solver.solve(), solved);
        QCOMPARE(int(solver.primaryTemplate), primary);
        QCOMPARE(int(solver.secondaryTemplate), secondary);
        QCOMPARE(solver.windowSize, window);
        QCOMPARE(solver.targetSize, targetSize);
        QCOMPARE(solver.sensitiveDiameter, sensitive);
        QCOMPARE(solver.templatesDiffer, primary != secondary);
    }

    void fixedTemplateForSmallFaces()
    {
        VelkoKrSolver solver = rifleFace(45.75);
        QVERIFY(solver.solve());
        QCOMPARE(solver.templateById(1).items, VelkoKrSolver::fixedTemplate());
        QCOMPARE(solver.templateById(1).innerSize, 2);
        QCOMPARE(solver.templateById(1).outerSize, 8);
        QVERIFY(!solver.templateById(2).valid);
        QVERIFY(!solver.templateById(4).valid);
        QCOMPARE(VelkoKrSolver::fixedTemplate().size(), 24);
        QVERIFY(VelkoKrSolver::verifyTemplate(VelkoKrSolver::fixedTemplate()));
    }

    void doublingTheDistanceHalvesTheRadii()
    {
        VelkoKrSolver near = rifleFace(10);
        VelkoKrSolver far = rifleFace(20);
        QVERIFY(near.solve());
        QVERIFY(far.solve());
        QVERIFY(std::fabs(far.mmPerPixel - 2 * near.mmPerPixel) < 1e-12);
        QCOMPARE(far.templateById(1).items, near.templateById(2).items);
        QCOMPARE(far.templateById(2).items, near.templateById(4).items);
    }

    // A face's own factors replace the defaults 0.55 and 1.9.
    void templateFactors()
    {
        VelkoKrSolver solver = rifleFace(10);
        solver.innerFactor = 0.385;
        solver.outerFactor = 1.18;
        QVERIFY(solver.solve());
        // Inner radius 0.385 * 15.25 * 0.6 = 3.52; outer 10.80.
        QCOMPARE(solver.templateById(1).innerSize, 7);
        QCOMPARE(solver.templateById(1).outerSize, 23);
        QVERIFY(hasItem(solver.templateById(1).items, 11, 0, 0));
        QVERIFY(hasItem(solver.templateById(1).items, 3, 0, 1));
    }

    // The law-enforcement face carries its own pattern. At 50 m with a focus of 46 mm (6.52 mm a
    // pixel) only the coarsest scale fits into 47 units.
    void lawEnforcementFace()
    {
        TargetManager manager;
        QCoreApplication::processEvents();
        TargetDescriptor *face =
            manager.findByUuid(QStringLiteral("{401BEAC6-B6AA-4D42-98C0-6431EA2E0D0F}"));
        QVERIFY(face);
        VelkoKrSolver solver;
        solver.distance = 50;
        solver.focus = 46;
        solver.blackDiameter = face->blackDiameter();
        solver.scalableTemplate = face->scalableTemplate();
        solver.trackingRadius = face->defaultTrackingRadiusInMeters();
        QVERIFY(solver.solve());

        QVERIFY(!solver.templateById(1).valid);
        QVERIFY(!solver.templateById(2).valid);
        const VelkoKrSolver::Template &t4 = solver.templateById(4);
        QVERIFY(t4.valid);
        const Items expected{
            // Inside the figure, truncated and nudged.
            {0, 0, 1}, {0, -3, 1}, {0, -7, 1}, {2, -3, 1}, {4, 0, 1}, {7, 3, 1}, {4, 7, 1},
            {0, 7, 1}, {-4, 7, 1}, {-7, 3, 1}, {-4, 0, 1}, {-2, -3, 1}, {4, 3, 1}, {0, 3, 1},
            {-4, 3, 1},
            // On the white around it, rounded and nudged.
            {-7, -12, 0}, {0, -12, 0}, {7, -12, 0}, {8, -7, 0}, {12, -5, 0}, {12, 4, 0},
            {12, 12, 0}, {0, 12, 0}, {-12, 12, 0}, {-12, 4, 0}, {-12, -5, 0}, {-8, -7, 0}};
        QCOMPARE(t4.items, expected);
        QCOMPARE(t4.innerSize, 19);
        QCOMPARE(t4.outerSize, 35);
        for (bool used : solver.templateUsed)
            QVERIFY(used);
        // Shooting: tracking radius 0.42 m is 65 px; window 35 + 130 / 4.
        QCOMPARE(int(solver.primaryTemplate), 4);
        QCOMPARE(int(solver.secondaryTemplate), 4);
        QCOMPARE(solver.targetSize, 65);
        QCOMPARE(solver.windowSize, 67);

        solver.calibration = true;
        QVERIFY(solver.solve());
        QCOMPARE(int(solver.primaryTemplate), 4);
        QCOMPARE(solver.sensitiveDiameter, (80 - 35) * 4);

        // At 25 m nothing fits: the face is not supported there with this lens.
        solver.distance = 25;
        solver.calibration = false;
        QVERIFY(!solver.solve());
    }

    void pointsOnOnePixelAreKeptOnce()
    {
        VelkoKrSolver solver;
        solver.distance = 10;
        solver.focus = 36; // 1.667 mm a pixel
        solver.scalableTemplate = {
            {true, false, 0, 0, 0, 0},   {true, false, 0.5, 0, 0, 0}, // both at (0, 0)
            {true, false, 0, 5, 0, 0},   {false, false, 20, 0, 0, 0},
            {false, false, -20, 0, 0, 0}};
        QVERIFY(solver.solve());
        const VelkoKrSolver::Template &t1 = solver.templateById(1);
        QVERIFY(t1.valid);
        QCOMPARE(t1.items, Items({{0, 0, 1}, {0, 3, 1}, {12, 0, 0}, {-12, 0, 0}}));
        QCOMPARE(t1.innerSize, 7);
        QCOMPARE(t1.outerSize, 25);
    }

    void verifyTemplate_data()
    {
        QTest::addColumn<Items>("items");
        QTest::addColumn<bool>("valid");
        QTest::newRow("apart") << Items{{0, 0, 1}, {2, 0, 0}} << true;
        QTest::newRow("side by side") << Items{{0, 0, 1}, {1, 0, 0}} << false;
        QTest::newRow("diagonal") << Items{{0, 0, 1}, {-1, 1, 0}} << false;
        QTest::newRow("same pixel") << Items{{3, 3, 1}, {3, 3, 0}} << false;
        QTest::newRow("two inside together") << Items{{0, 0, 1}, {1, 1, 1}} << true;
        QTest::newRow("64 items") << Items(64, Item{5, 5, 0}) << true;
        QTest::newRow("65 items") << Items(65, Item{5, 5, 0}) << false;
    }
    void verifyTemplate()
    {
        QFETCH(Items, items);
        QFETCH(bool, valid);
        QCOMPARE(VelkoKrSolver::verifyTemplate(items), valid);
    }

    // Templates never hold an inside and an outside item on neighbouring pixels: a pattern that
    // would is refused at that scale.
    void touchingPatternIsRefused()
    {
        VelkoKrSolver solver;
        solver.distance = 10;
        solver.focus = 36;
        solver.scalableTemplate = {{true, false, 0, 0, 0, 0},
                                   {true, false, 0, 10, 0, 0},
                                   {true, false, 0, -10, 0, 0},
                                   {false, false, 2, 0, 0, 0}, // one pixel from the centre
                                   {false, false, 30, 0, 0, 0}};
        solver.solve();
        QVERIFY(!solver.templateById(1).valid);
        QVERIFY(solver.templateById(1).items.isEmpty());
    }

    void refusedInputs_data()
    {
        QTest::addColumn<double>("distance");
        QTest::addColumn<double>("focus");
        QTest::addColumn<double>("black");
        QTest::addColumn<int>("points");
        QTest::newRow("no distance") << NaN << 36.0 << 30.5 << 0;
        QTest::newRow("distance 0") << 0.0 << 36.0 << 30.5 << 0;
        QTest::newRow("negative distance") << -10.0 << 36.0 << 30.5 << 0;
        QTest::newRow("no focus") << 10.0 << NaN << 30.5 << 0;
        QTest::newRow("focus 0") << 10.0 << 0.0 << 30.5 << 0;
        QTest::newRow("round face without black") << 10.0 << 36.0 << NaN << 0;
        QTest::newRow("round face with black 0") << 10.0 << 36.0 << 0.0 << 0;
        QTest::newRow("pattern with a black") << 10.0 << 36.0 << 30.5 << 6;
        QTest::newRow("pattern of 4 points") << 10.0 << 36.0 << NaN << 4;
        QTest::newRow("pattern of 65 points") << 10.0 << 36.0 << NaN << 65;
    }
    void refusedInputs()
    {
        QFETCH(double, distance);
        QFETCH(double, focus);
        QFETCH(double, black);
        QFETCH(int, points);
        VelkoKrSolver solver;
        solver.distance = distance;
        solver.focus = focus;
        solver.blackDiameter = black;
        for (int i = 0; i < points; ++i)
            solver.scalableTemplate.append({i % 2 == 0, false, double(i * 10), 0, 0, 0});
        solver.preview = true; // even the preview needs usable inputs
        QVERIFY(!solver.solve());
        QCOMPARE(int(solver.primaryTemplate), 0);
    }

    // Radii far beyond the item range fail that scale without overflow.
    void hugeFaceFailsEachScale()
    {
        VelkoKrSolver solver = rifleFace(1e-9);
        QVERIFY(!solver.solve());
        for (const VelkoKrSolver::Template &t : solver.templates)
            QVERIFY(!t.valid);
    }
};

QTEST_GUILESS_MAIN(tst_Solver)
#include "tst_solver.moc"
