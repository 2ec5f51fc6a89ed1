// The built-in target faces: identity, geometry, practice defaults, elements and scoring, each
// checked against tables written from the faces' published descriptions.

#include "targets/scorecalculator.h"
#include "targets/targetmanager.h"

#include <QLocale>
#include <QRegularExpression>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {

// NaN stands for "not there" in the expected tables: a ring the face lacks, a missing black, an
// unset template factor or the font height of a shape. near() accepts it only against another NaN.
const double NaN = std::numeric_limits<double>::quiet_NaN();

// Converts to millimetres, the unit the geometry tables use, so in(3.89) gives 98.806.
double in(double inches)
{
    return inches * 25.4;
}

// The list is taken by value, so the loop below changes a private copy. A NaN entry stays NaN
// after the multiplication, which keeps an absent ring absent.
QVector<double> inchRings(QVector<double> inches)
{
    for (double &value : inches)
        value = in(value);
    return inches;
}

// The square is centred on the origin, the middle of the face. A side of 7 inches gives a
// rectangle from -88.9 to 88.9 in both directions, 177.8 wide.
QRectF inchSquare(double side)
{
    return QRectF(-in(side) / 2, -in(side) / 2, in(side), in(side));
}

// Both NaN, or equal up to rounding noise of the unit conversions.
bool near(double a, double b)
{
    // NaN never compares equal, not even to itself, so it needs its own branch. One NaN against a
    // number is a mismatch.
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    // The tolerance is absolute, 1e-9, while the expected value b is at most 1 in size, and
    // relative above that. For a ring of 500 it is 5e-7, for a tracking radius of 0.1555 it stays
    // 1e-9. The scale comes from b, so callers pass the expected value second.
    return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b));
}

// Compares the position and the size, each with its own tolerance. An empty QRectF is all zeros,
// so it matches only a rectangle whose four numbers are zero.
bool nearRect(const QRectF &a, const QRectF &b)
{
    return near(a.x(), b.x()) && near(a.y(), b.y()) && near(a.width(), b.width()) &&
           near(a.height(), b.height());
}

// Text for a failure message. The unit appears as its enum number, since two values with the same
// number but different units would otherwise look alike.
QString describe(const RealValue &value)
{
    return QStringLiteral("%1 (units %2, deviceMM %3)")
        .arg(value.value())
        .arg(int(value.units()))
        .arg(value.deviceMM());
}

// The value gets the tolerance of near(), while the unit and the device distance must match
// exactly. A failed check returns from this helper and not from the test that called it. The
// failure is recorded all the same and the caller goes on with its next checks.
void compareValue(const RealValue &actual, const RealValue &expected)
{
    QVERIFY2(actual.units() == expected.units() && near(actual.value(), expected.value()) &&
                 actual.deviceMM() == expected.deviceMM(),
             qPrintable(describe(actual) + QStringLiteral(" != ") + describe(expected)));
}

// Compares element by element in order, so the same calibers in another order fail.
void compareValues(const QVariantList &actual, const QVariantList &expected)
{
    // A size mismatch returns here, which keeps the indexing of both lists below in range.
    QCOMPARE(actual.size(), expected.size());
    for (int i = 0; i < actual.size(); ++i) {
        // value<RealValue>() would quietly return a default-constructed value for a variant of
        // another type, so the type is checked first.
        QVERIFY(actual.at(i).canConvert<RealValue>());
        compareValue(actual.at(i).value<RealValue>(), expected.at(i).value<RealValue>());
    }
}

// Wraps the values in variants, the form in which the descriptor hands out its calibers and
// distances.
QVariantList values(std::initializer_list<RealValue> list)
{
    QVariantList result;
    for (const RealValue &value : list)
        result.append(QVariant::fromValue(value));
    return result;
}

// The device distance is 0 for a caliber, and compareValue() checks that as well.
RealValue mmCaliber(double value)
{
    return RealValue(value, RealValue::CALIBER_MMS, 0);
}

// Keeps the inch value and its unit instead of converting. A caliber stored as 5.588 mm would not
// match inchCaliber(0.22), because the units are compared too.
RealValue inchCaliber(double value)
{
    return RealValue(value, RealValue::CALIBER_INCHES, 0);
}

// Flags of an element row.
enum ElementFlag {
    // Each flag is a bit of its own, so a row combines them with |, as in Optional | Hidden, which
    // is 96. Outward and Hidden name the exception: a row with flags 0 expects an element that is
    // visible and scored inward.
    Clip = 1,
    ClosePath = 2,
    Zone = 4,       // resultEnabled
    AfterRings = 8, // calcAfterRings
    Outward = 16,   // inward false
    Hidden = 32,    // visible false
    Optional = 64,
};

// Plain ints and not enum values, because the pen and brush columns in elements_data() are
// declared as int and the data table accepts only the declared type.
const int T = TargetElementColor::Transparent;
const int B = TargetElementColor::Black;
const int W = TargetElementColor::White;

} // namespace

// Checks a single catalogue, built once in initTestCase() and shared by the tests that follow. Qt
// Test runs the private slots in the order of their declaration and calls a slot ending in _data
// first to fill the table for the test of the same name, which then runs once per row. The rows
// name a face by its number from 1 to 16, and face() turns that into a position in the manager's
// list, so the tables depend on the order that registration() pins down. Tests must leave the
// shared descriptors and the default locale as they found them.
class TestCatalogue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    // Runs before the table-driven tests. If the order of the faces changes, this is the first
    // failure to read, because the later ones then compare rows with the wrong face.
    void registration();
    void faces_data();
    void faces();
    void translations_data();
    void translations();
    void translationForLocale_data();
    void translationForLocale();
    void comments_data();
    void comments();
    void elements_data();
    void elements();
    void scores_data();
    void scores();
    void lawEnforcementTemplate_data();
    void lawEnforcementTemplate();
    void lookupByUuid_data();
    void lookupByUuid();

private:
    // Numbers start at 1 and the list at 0, so face(6) is the item at index 5. The number must lie
    // between 1 and the number of faces. A row that uses 0 for "none" has to be handled before
    // calling this.
    TargetDescriptor *face(int number) const { return m_manager->targetList()->at(number - 1); }

    // Null until initTestCase() runs. It has no QObject parent, so cleanupTestCase() deletes it.
    TargetManager *m_manager = nullptr;
};

// Runs once before the other tests. If a check here fails, Qt Test skips them, so they can rely on
// a filled catalogue.
void TestCatalogue::initTestCase()
{
    // Untranslated names throughout, whatever the machine's language.
    QLocale::setDefault(QLocale::c());
    // Created after the default locale is set, so that nothing the manager builds can pick up the
    // machine's language.
    m_manager = new TargetManager;
    // Construction alone must leave the catalogue empty. This and the next check would fail if the
    // faces were built directly in the constructor.
    QVERIFY(!m_manager->initialized());
    QCOMPARE(m_manager->targetList()->count(), 0);
    // The catalogue is built by the manager's queued start-up.
    QCoreApplication::processEvents();
    // One round of event processing has to be enough to run the queued start-up, since nothing
    // here waits or tries again.
    QVERIFY(m_manager->initialized());
}

// Qt Test also calls this after a failed initTestCase(). Deleting is fine even then, as the
// pointer is either null or the manager. The descriptors are children of the manager, as faces()
// checks, and go with it.
void TestCatalogue::cleanupTestCase()
{
    delete m_manager;
}

// Fixes the names and their order. A new face belongs at the end of this list, or the face numbers
// in the other tables have to be renumbered.
void TestCatalogue::registration()
{
    const QStringList expected{
        "10m Air Pistol Target",
        "10m Air Rifle Target",
        "25m Precision and 50m Pistol Target",
        "25m Rapid Fire Pistol Target",
        "50m Rifle Target",
        "25/50m Law Enforcement Target",
        "50ft Smallbore Rifle Target (NRA/USAS-50)",
        "50ft Smallbore Rifle Target 4-position (NRA A-17)",
        "50yds Smallbore Rifle Target (NRA A-27)",
        "50yds Smallbore Rifle Target (NRA A-23/5)",
        "50ft Slow Fire Pistol Target (NRA B-2)",
        "50yds Slow Fire Pistol Target (NRA B-6)",
        "25yds Slow Fire Pistol Target (NRA B-16)",
        "15m DFS Rifle Target",
        "25yds NSRA 1989 Rifle Target (Prone) 2510BM/89",
        "50m NSRA Rifle Target MM12C",
    };
    QStringList names;
    for (TargetDescriptor *target : m_manager->targetList()->items())
        names.append(target->name());
    // Comparing whole lists catches a missing, extra, renamed or moved face in one check.
    QCOMPARE(names, expected);
    // The expected tags hold no duplicates although many faces share one, and they are in
    // alphabetical order, not in that of the faces: "dfs" leads here but first occurs at face 14.
    QCOMPARE(m_manager->tags1(), QStringList({"dfs", "issf", "nra", "police", "uk"}));
    QCOMPARE(m_manager->tags2(), QStringList({"pistol", "rifle"}));
}

// One row per face. The values are streamed in the order of the columns, and their types must
// match the declared ones exactly, which is why a whole number in a double column is written as
// 200.0 and not 200.
void TestCatalogue::faces_data()
{
    // Position in the catalogue, counted from 1 as face() expects.
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("uuid");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRectF>("world");
    // Diameter of the black in millimetres, or NaN for the face whose dark area is not a circle.
    QTest::addColumn<double>("black");
    // Diameters in millimetres from ring 1 to ring 10, so index i belongs to ring i + 1. The list
    // has ten entries for every face, with NaN for rings the face lacks.
    QTest::addColumn<QVector<double>>("rings");
    // Ring numbers, not indexes, of the circles that exist and score but are not drawn.
    QTest::addColumn<QVector<int>>("hiddenRings");
    // Count of text elements on the face, whatever they say: ring numbers, an X or a zone number.
    QTest::addColumn<int>("numbers");
    QTest::addColumn<QVariantList>("calibers");
    QTest::addColumn<RealValue>("defaultCaliber");
    QTest::addColumn<QVariantList>("distances");
    QTest::addColumn<RealValue>("defaultDistance");
    // In metres, unlike the diameters. In rows 1 to 5 and 7 to 14 it has the digits of the
    // outermost ring's diameter, such as 0.1555 for 155.5 mm. Rows 6, 15 and 16 do not follow
    // this.
    QTest::addColumn<double>("trackingRadius");
    QTest::addColumn<double>("traceThickness");
    QTest::addColumn<QStringList>("tags1");
    QTest::addColumn<QStringList>("tags2");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QString>("calculator");
    QTest::addColumn<bool>("decimals");
    QTest::addColumn<bool>("inward");
    QTest::addColumn<double>("innerFactor");
    QTest::addColumn<double>("outerFactor");
    QTest::addColumn<int>("templatePoints");

    // The third argument is the same distance in millimetres. For the imperial ones, 50 ft times
    // 304.8 gives 15240, and 25 yd times 914.4 gives 22860.
    const RealValue m10(10, RealValue::METERS, 10000);
    const RealValue m15(15, RealValue::METERS, 15000);
    const RealValue m25(25, RealValue::METERS, 25000);
    const RealValue m50(50, RealValue::METERS, 50000);
    const RealValue ft50(50, RealValue::FOOTS, 15240);
    const RealValue yd25(25, RealValue::YARDS, 22860);
    const RealValue yd50(50, RealValue::YARDS, 45720);
    const QString simple = QStringLiteral("SimpleScoreCalculator");
    const QString complex = QStringLiteral("ComplexScoreCalculator");

    // Ring 7 is hidden because its diameter of 59.5 is also that of the black. The 32 numbers are
    // rings 1 to 8 in four directions, which elements_data() lists one by one.
    QTest::newRow("1 10m air pistol")
        << 1 << "{EE802967-C378-4ed8-B61A-609EC5061BBD}"
        << "10m Air Pistol Target" << QRectF(-85, -85, 170, 170) << 59.5
        << QVector<double>{155.5, 139.5, 123.5, 107.5, 91.5, 75.5, 59.5, 43.5, 27.5, 11.5}
        << QVector<int>{7} << 32 << values({mmCaliber(4.5)}) << mmCaliber(4.5) << values({m10})
        << m10 << 0.1555 << 0.3 << QStringList{"issf"} << QStringList{"pistol"}
        << QStringList{"AP10"} << simple << true << true << NaN << NaN << 0;
    QTest::newRow("2 10m air rifle")
        << 2 << "{26044802-5B13-48d6-A5F8-BE777C9BED82}"
        << "10m Air Rifle Target" << QRectF(-40, -40, 80, 80) << 30.5
        << QVector<double>{45.5, 40.5, 35.5, 30.5, 25.5, 20.5, 15.5, 10.5, 5.5, 0.5}
        << QVector<int>{4} << 32 << values({mmCaliber(4.5)}) << mmCaliber(4.5) << values({m10})
        << m10 << 0.0455 << 0.15 << QStringList{"issf", "nra"} << QStringList{"rifle"}
        << QStringList{"AR10"} << simple << true << true << NaN << NaN << 0;
    QTest::newRow("3 25m precision and 50m pistol")
        << 3 << "{BF0CCDC6-E68C-4cdb-8095-1DB0B4B168BF}"
        << "25m Precision and 50m Pistol Target" << QRectF(-275, -275, 550, 550) << 200.0
        << QVector<double>{500, 450, 400, 350, 300, 250, 200, 150, 100, 50} << QVector<int>{7} << 36
        << values({mmCaliber(5.6), mmCaliber(7.62), mmCaliber(9)}) << mmCaliber(5.6)
        << values({m25, m50}) << m25 << 0.5 << 1.0 << QStringList{"issf"} << QStringList{"pistol"}
        << QStringList{"SBP50", "SP1"} << simple << true << true << NaN << NaN << 0;
    // The face starts at ring 5, so the first four diameters are NaN. This is the one row with
    // template factors; the others expect NaN there.
    QTest::newRow("4 25m rapid fire pistol")
        << 4 << "{DB8FCB00-8FE1-11E2-A7F0-D6DBC2B29098}"
        << "25m Rapid Fire Pistol Target" << QRectF(-275, -275, 550, 550) << 500.0
        << QVector<double>{NaN, NaN, NaN, NaN, 500, 420, 340, 260, 180, 100} << QVector<int>{5}
        << 10 << values({mmCaliber(5.6)}) << mmCaliber(5.6) << values({m25}) << m25 << 0.5 << 1.0
        << QStringList{"issf"} << QStringList{"pistol"} << QStringList{"SP2", "SPF"} << simple
        << true << true << 0.385 << 1.18 << 0;
    // No ring is hidden, because the black's edge at 112.4 falls between ring 3 at 122.4 and ring
    // 4 at 106.4 and so coincides with neither.
    QTest::newRow("5 50m rifle") << 5 << "{4225AED6-4494-4c42-970C-0733074F462A}"
                                 << "50m Rifle Target" << QRectF(-125, -125, 250, 250) << 112.4
                                 << QVector<double>{154.4, 138.4, 122.4, 106.4, 90.4,
                                                    74.4,  58.4,  42.4,  26.4,  10.4}
                                 << QVector<int>{} << 32 << values({mmCaliber(5.6)})
                                 << mmCaliber(5.6) << values({m50}) << m50 << 0.1544 << 0.5
                                 << QStringList{"issf"} << QStringList{"rifle"}
                                 << QStringList{"SBR25", "SBR50"} << simple << true << true << NaN
                                 << NaN << 0;
    // The black is NaN because the dark area is a polygon, listed in elements_data(). Its rings
    // start at 6, and the figure around them scores 5. The tracking radius is 0.3 times the square
    // root of 2. The 27 template points are checked one by one in lawEnforcementTemplate().
    QTest::newRow("6 law enforcement")
        << 6 << "{401BEAC6-B6AA-4D42-98C0-6431EA2E0D0F}"
        << "25/50m Law Enforcement Target" << QRectF(-255, -255, 510, 510) << NaN
        << QVector<double>{NaN, NaN, NaN, NaN, NaN, 500, 400, 300, 200, 100} << QVector<int>{} << 5
        << values({mmCaliber(7.62), mmCaliber(9)}) << mmCaliber(9) << values({m25, m50}) << m25
        << 0.4242640687119285 << 3.0 << QStringList{"police"} << QStringList{"pistol", "rifle"}
        << QStringList{"N450M", "N450", "N4G50"} << complex << true << true << NaN << NaN << 27;
    QTest::newRow("7 NRA/USAS-50")
        << 7 << "{2CA89284-E1C2-11E6-A305-E894F615F5BA}"
        << "50ft Smallbore Rifle Target (NRA/USAS-50)" << QRectF(-30, -30, 60, 60) << 33.38
        << QVector<double>{NaN, NaN, 33.38, 28.5, 23.63, 18.75, 13.87, 9, 4.12, 0.76}
        << QVector<int>{3} << 24 << values({inchCaliber(0.22)}) << inchCaliber(0.22)
        << values({ft50}) << ft50 << 0.03338 << 0.025 << QStringList{"nra"} << QStringList{"rifle"}
        << QStringList{"NRAUSA50"} << simple << true << true << NaN << NaN << 0;
    // The world and the black are given in millimetres while the rings are in inches. The black of
    // 37.6682 is 1.483 inches, the diameter of ring 6, so that ring is the hidden one.
    QTest::newRow("8 NRA A-17") << 8 << "{8C8A44DC-E1C6-11E6-A305-E894F615F5BA}"
                                << "50ft Smallbore Rifle Target 4-position (NRA A-17)"
                                << QRectF(-50.8, -50.8, 101.6, 101.6) << 37.6682
                                << inchRings(
                                       {NaN, NaN, NaN, NaN, 1.817, 1.483, 1.15, 0.818, 0.483, 0.15})
                                << QVector<int>{6} << 5 << values({inchCaliber(0.22)})
                                << inchCaliber(0.22) << values({ft50}) << ft50 << 0.0461518 << 0.127
                                << QStringList{"nra"} << QStringList{"rifle"}
                                << QStringList{"NRA-A-17"} << simple << true << true << NaN << NaN
                                << 0;
    QTest::newRow("9 NRA A-27")
        << 9 << "{442E1A84-E1CA-11E6-A305-E894F615F5BA}"
        << "50yds Smallbore Rifle Target (NRA A-27)" << inchSquare(7) << in(3.89)
        << inchRings({NaN, NaN, NaN, 5.038, 4.319, 3.599, 2.879, 2.159, 1.439, 0.719})
        << QVector<int>{} << 8 << values({inchCaliber(0.22)}) << inchCaliber(0.22) << values({yd50})
        << yd50 << 0.1279652 << 0.127 << QStringList{"nra"} << QStringList{"rifle"}
        << QStringList{"NRA-A-27"} << simple << true << true << NaN << NaN << 0;
    QTest::newRow("10 NRA A-23/5")
        << 10 << "{D9A2365A-E23C-11E6-A305-E894F615F5BA}"
        << "50yds Smallbore Rifle Target (NRA A-23/5)" << inchSquare(6) << in(3.89)
        << inchRings({NaN, NaN, NaN, NaN, 5.89, 4.89, 3.89, 2.89, 1.89, 0.89}) << QVector<int>{7}
        << 6 << values({inchCaliber(0.22)}) << inchCaliber(0.22) << values({yd50}) << yd50
        << 0.149606 << 0.254 << QStringList{"nra"} << QStringList{"rifle"} << QStringList{"NRAA23"}
        << simple << true << true << NaN << NaN << 0;
    QTest::newRow("11 NRA B-2") << 11 << "{A21502E8-E23D-11E6-A305-E894F615F5BA}"
                                << "50ft Slow Fire Pistol Target (NRA B-2)" << inchSquare(9)
                                << in(3.07)
                                << inchRings(
                                       {NaN, NaN, NaN, 7.33, 5.56, 4.16, 3.07, 2.23, 1.54, 0.9})
                                << QVector<int>{7} << 7
                                << values({inchCaliber(0.22), inchCaliber(0.45)})
                                << inchCaliber(0.22) << values({ft50}) << ft50 << 0.186182 << 0.254
                                << QStringList{"nra"} << QStringList{"pistol"}
                                << QStringList{"NRA-B-2"} << simple << true << true << NaN << NaN
                                << 0;
    // 203.2 mm is 8 inches, the diameter of ring 8, which is therefore hidden.
    QTest::newRow("12 NRA B-6") << 12 << "{ED974E94-E240-11E6-A305-E894F615F5BA}"
                                << "50yds Slow Fire Pistol Target (NRA B-6)" << inchSquare(23.5)
                                << 203.2
                                << inchRings({NaN, NaN, NaN, NaN, 19.68, 14.8, 11, 8, 5.54, 3.36})
                                << QVector<int>{8} << 13
                                << values({inchCaliber(0.22), inchCaliber(0.45)})
                                << inchCaliber(0.22) << values({yd50}) << yd50 << 0.499872 << 0.762
                                << QStringList{"nra"} << QStringList{"pistol"}
                                << QStringList{"NRAB6"} << simple << true << true << NaN << NaN
                                << 0;
    QTest::newRow("13 NRA B-16") << 13 << "{5C3C98A0-E245-11E6-A305-E894F615F5BA}"
                                 << "25yds Slow Fire Pistol Target (NRA B-16)" << inchSquare(10)
                                 << in(5.32)
                                 << inchRings(
                                        {NaN, NaN, NaN, NaN, 9.66, 7.22, 5.32, 3.82, 2.6, 1.51})
                                 << QVector<int>{7} << 6
                                 << values({inchCaliber(0.22), inchCaliber(0.45)})
                                 << inchCaliber(0.22) << values({yd25}) << yd25 << 0.245364 << 0.254
                                 << QStringList{"nra"} << QStringList{"pistol"}
                                 << QStringList{"NRA-B-16"} << simple << true << true << NaN << NaN
                                 << 0;
    QTest::newRow("14 DFS 15m") << 14 << "{2D354B0A-135A-11E8-9544-9801A7B6DB3F}"
                                << "15m DFS Rifle Target" << QRectF(-50, -50, 100, 100) << 38.0
                                << QVector<double>{83, 74, 65, 56, 47, 38, 29, 20, 11, 2}
                                << QVector<int>{6} << 32 << values({mmCaliber(5.6)})
                                << mmCaliber(5.6) << values({m15}) << m15 << 0.083 << 0.15
                                << QStringList{"dfs"} << QStringList{"rifle"}
                                << QStringList{"DFS15SB", "DFS15"} << simple << true << true << NaN
                                << NaN << 0;
    // The one row that expects whole points and outward scoring. The black at 51.39 is wider than
    // the outermost ring at 42.18. The band between them scores through two invisible zones that
    // elements_data() and scores_data() cover.
    QTest::newRow("15 NSRA 25yds")
        << 15 << "{8D8951C6-1C98-11E8-9E02-9801A7B6DB3F}"
        << "25yds NSRA 1989 Rifle Target (Prone) 2510BM/89" << QRectF(-50, -50, 100, 100) << 51.39
        << QVector<double>{NaN, NaN, NaN, NaN, NaN, 42.18, 34.86, 27.55, 20.23, 12.92}
        << QVector<int>{} << 8 << values({inchCaliber(0.22)}) << inchCaliber(0.22) << values({yd25})
        << yd25 << 0.07875 << 0.1 << QStringList{"uk"} << QStringList{"rifle"} << QStringList{}
        << complex << false << false << NaN << NaN << 0;
    // Ring 3 has no diameter here, yet 3 points are possible: an invisible zone on the edge of the
    // black at 112.4 gives them, just outside ring 4 at 106.4.
    QTest::newRow("16 NSRA 50m") << 16 << "{9175B506-1CCD-11E8-A847-9801A7B6DB3F}"
                                 << "50m NSRA Rifle Target MM12C" << QRectF(-125, -125, 250, 250)
                                 << 112.4 << QVector<double>{NaN,  NaN,  NaN,  106.4, 90.4,
                                                             74.4, 58.4, 42.4, 26.4,  10.4}
                                 << QVector<int>{} << 12 << values({inchCaliber(0.22)})
                                 << inchCaliber(0.22) << values({m50}) << m50 << 0.1544 << 0.5
                                 << QStringList{"uk"} << QStringList{"rifle"} << QStringList{}
                                 << complex << true << true << NaN << NaN << 0;
}

// Compares one descriptor with its row: first identity and geometry, then the rings as they appear
// in the element list, then the practice defaults, the calculator and the template. A failed check
// made directly here ends the row, while one inside compareValue() or compareValues() lets it go
// on.
void TestCatalogue::faces()
{
    QFETCH(int, number);
    QFETCH(QString, uuid);
    QFETCH(QString, name);
    QFETCH(QRectF, world);
    QFETCH(double, black);
    QFETCH(QVector<double>, rings);
    QFETCH(QVector<int>, hiddenRings);
    QFETCH(int, numbers);
    QFETCH(QVariantList, calibers);
    QFETCH(RealValue, defaultCaliber);
    QFETCH(QVariantList, distances);
    QFETCH(RealValue, defaultDistance);
    QFETCH(double, trackingRadius);
    QFETCH(double, traceThickness);
    QFETCH(QStringList, tags1);
    QFETCH(QStringList, tags2);
    QFETCH(QStringList, events);
    QFETCH(QString, calculator);
    QFETCH(bool, decimals);
    QFETCH(bool, inward);
    QFETCH(double, innerFactor);
    QFETCH(double, outerFactor);
    QFETCH(int, templatePoints);

    TargetDescriptor *target = face(number);
    QVERIFY(target);
    QCOMPARE(target->uuid(), uuid);
    QCOMPARE(target->name(), name);
    QVERIFY2(nearRect(target->world(), world), qPrintable(QStringLiteral("world %1 %2 %3 %4")
                                                              .arg(target->world().x())
                                                              .arg(target->world().y())
                                                              .arg(target->world().width())
                                                              .arg(target->world().height())));
    QVERIFY2(near(target->blackDiameter(), black),
             qPrintable(QString::number(target->blackDiameter())));
    // Must come before the loop, which indexes both lists with the same i.
    QCOMPARE(target->rings().size(), rings.size());
    for (int i = 0; i < rings.size(); ++i)
        QVERIFY2(near(target->rings().at(i), rings.at(i)),
                 qPrintable(QStringLiteral("ring %1: %2").arg(i + 1).arg(target->rings().at(i))));

    // One circle per ring the face has, scoring its ring number; lines that the black's edge
    // already shows are not drawn.
    QVector<int> circles;
    // Filled in the order of the elements, like the circles, so the expected list must name the
    // rings in that order as well.
    QVector<int> hidden;
    int numberCount = 0;
    // One pass over the elements collects the scoring circles, the hidden ones among them and the
    // number of texts.
    for (TargetElement *element : target->elementList()->items()) {
        // Counts every text whatever its category, so the 5 on face 6 covers the ring numbers 6 to
        // 9 and the zone number.
        if (element->type() == TargetElement::Text)
            ++numberCount;
        // The inner ten is also a ScoreRing but has result 0. Without this test a 0 would end up
        // among the ring numbers.
        if (element->category() != TargetElement::ScoreRing || element->result() == 0)
            continue;
        circles.append(int(element->result()));
        if (!element->visible())
            hidden.append(int(element->result()));
    }
    // Built from the diameters, so the two descriptions of a face must agree. On face 4 the first
    // four are NaN, and circles 5 to 10 are expected, in rising order.
    QVector<int> expectedCircles;
    for (int i = 0; i < rings.size(); ++i) {
        if (!std::isnan(rings.at(i)))
            expectedCircles.append(i + 1);
    }
    QCOMPARE(circles, expectedCircles);
    QCOMPARE(hidden, hiddenRings);
    QCOMPARE(numberCount, numbers);

    compareValues(target->calibers(), calibers);
    compareValue(target->defaultCaliber(), defaultCaliber);
    compareValues(target->distances(), distances);
    compareValue(target->defaultDistance(), defaultDistance);
    // Printed with 17 digits because a difference just above the tolerance of near() would vanish
    // in the default six.
    QVERIFY2(near(target->defaultTrackingRadiusInMeters(), trackingRadius),
             qPrintable(QString::number(target->defaultTrackingRadiusInMeters(), 'g', 17)));
    QVERIFY2(near(target->defaultTraceThickness(), traceThickness),
             qPrintable(QString::number(target->defaultTraceThickness(), 'g', 17)));
    QCOMPARE(target->tags1(), tags1);
    QCOMPARE(target->tags2(), tags2);
    QCOMPARE(target->compatibleEvents(), events);

    QVERIFY(target->scoreCalculator());
    // Both sides are C strings here, and QCOMPARE compares their text and not their addresses.
    QCOMPARE(target->scoreCalculator()->metaObject()->className(), qPrintable(calculator));
    // The calculator must be a child of its own descriptor, so that Qt deletes the two together.
    // The cast gives both sides the same type, which QCOMPARE needs.
    QCOMPARE(target->scoreCalculator()->parent(), static_cast<QObject *>(target));
    QCOMPARE(target->scoreCalculator()->property("center").toPointF(), QPointF(0, 0));
    QCOMPARE(target->scoreCalculator()->decimals(), decimals);
    QCOMPARE(target->scoreCalculator()->inward(), inward);

    // near() and not QCOMPARE, because most rows expect NaN for both factors.
    QVERIFY(near(target->templateInnerFactor, innerFactor));
    QVERIFY(near(target->templateOuterFactor, outerFactor));
    QCOMPARE(target->templateKind, 0);
    QCOMPARE(target->scalableTemplate().size(), templatePoints);

    // Never set by the catalogue.
    QCOMPARE(target->parent(), static_cast<QObject *>(m_manager));
    // These values are the same for all faces, so they are written here and have no column.
    QCOMPARE(target->defaultShotsPerSerie(), 10);
    QVERIFY(target->description().isEmpty());
    QVERIFY(target->printoutUuid().isEmpty());
    QVERIFY(target->visible());
    QVERIFY(target->forcedCaliber().isNaN());
    // With the C locale as default the display name is the plain name. This also holds for faces
    // that have translations, as long as no test leaves another locale behind.
    QCOMPARE(target->displayName(), name);
}

// The text holds one "locale=name" line per language, and the test compares it as a whole, so the
// order of the lines, the line ends and the spacing inside a name all count.
void TestCatalogue::translations_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("localizedNames");

    QTest::newRow("1 10m air pistol") << 1
                                      << "ar=مـسدس ضـغـط هواء\n"
                                         "de=10m Luftpistole\n"
                                         "es=10m Pistola de aire\n"
                                         "fr=10m Pistolet à air\n"
                                         "it=10m Bersaglio per pistola ad aria\n"
                                         "ja=エアピストル\n"
                                         "ko=공기권총\n"
                                         "pl=10m Pistolet pneumatyczny\n"
                                         "ru=10м Мишень для пневматического пистолета\n"
                                         "tr=10m Havalı Tabanca\n"
                                         "vi=10m Air Pistol (Sung Ngan Hoi)\n"
                                         "zh_CN=气手枪\n"
                                         "zh_TW=\n";
    // Unlike face 1 there is no zh_TW line here. An absent line and an empty one are different
    // texts and so different expectations.
    QTest::newRow("2 10m air rifle") << 2
                                     << "ar=بـندقية ضـغـط هواء\n"
                                        "de=10m Luftgewehr\n"
                                        "es=10m Fusil de aire\n"
                                        "fr=10m Carabine à air\n"
                                        "it=10m Bersaglio per carabina ad aria\n"
                                        "ja=エアライフル\n"
                                        "ko=공기엽총\n"
                                        "pl=10m Karabin pneumatyczny\n"
                                        "ru=10м Мишень для пневматической винтовки\n"
                                        "tr=10m Havalı Tüfek\n"
                                        "vi=10m Air Rifle (Sung Truong Hoi)\n"
                                        "zh_CN=气步枪\n";
    // The Russian line comes before the Italian one, the reverse of the alphabetical order used
    // for faces 1, 2 and 5. The comparison expects exactly this order.
    QTest::newRow("3 25m precision") << 3
                                     << "ru=25/50м Мишень для малокалиберного пистолета\n"
                                        "it=25/50m Bersaglio per tiro di precisione con pistola\n";
    QTest::newRow("4 25m rapid fire") << 4
                                      << "ru=25м Мишень для скоростного пистолета\n"
                                         "it=25m Bersaglio per tiro celere con pistola\n";
    QTest::newRow("5 50m rifle") << 5
                                 << "ar=بـندقية صـغيرة الـعـيار\n"
                                    "de=50m Freies Gewehr\n"
                                    "es=50m Fusil de pequeno calibre\n"
                                    "fr=50m Carabine petit calibre\n"
                                    "it=50m Bersaglio per carabina\n"
                                    "ja=スモールボアライフル\n"
                                    "ko=소구경엽총\n"
                                    "pl=50m Karabin\n"
                                    "ru=50м Мишень для малокалиберной винтовки\n"
                                    "tr=50m Serbest Tüfek\n"
                                    "vi=50m Rifle (Sung Truong)\n"
                                    "zh_CN=小口径的步枪\n";
    // The single line has no line end.
    QTest::newRow("6 law enforcement") << 6 << "ru=25/50м Грудная мишень №4";
    // These faces have no translations. A null QString equals an empty one, so either form passes.
    for (int number = 7; number <= 16; ++number)
        QTest::addRow("%d none", number) << number << QString();
}

// Looks at the stored text only. How a name is picked from it for a locale is the subject of
// translationForLocale().
void TestCatalogue::translations()
{
    QFETCH(int, number);
    QFETCH(QString, localizedNames);
    QCOMPARE(face(number)->localizedNames(), localizedNames);
}

// Has two expectations per row, because the localized name can be empty while the display name
// then falls back to the untranslated one.
void TestCatalogue::translationForLocale_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("localizedName");
    QTest::addColumn<QString>("displayName");

    // The zh_TW line is present but empty: the untranslated name shows.
    QTest::newRow("zh_TW empty line") << 1 << "zh_TW" << QString() << "10m Air Pistol Target";
    QTest::newRow("zh_CN") << 1 << "zh_CN"
                           << "气手枪"
                           << "气手枪";
    // The text of face 2 has a "de" line but none for Austria, so the lookup has to fall back from
    // the full locale to its language.
    QTest::newRow("de_AT by language") << 2 << "de_AT"
                                       << "10m Luftgewehr"
                                       << "10m Luftgewehr";
    // Also found by language alone. The stretching strokes inside the Arabic words are characters
    // of the name and must come through unchanged.
    QTest::newRow("ar_EG tatweel") << 5 << "ar_EG"
                                   << "بـندقية صـغيرة الـعـيار"
                                   << "بـندقية صـغيرة الـعـيار";
    QTest::newRow("ru_RU") << 6 << "ru_RU"
                           << "25/50м Грудная мишень №4"
                           << "25/50м Грудная мишень №4";
    // Face 3 is translated only to Russian and Italian. A German locale gets an empty localized
    // name, and the display name shows the untranslated one.
    QTest::newRow("de_DE none") << 3 << "de_DE" << QString()
                                << "25m Precision and 50m Pistol Target";
}

// Switches the default locale, lets the shared descriptor refresh its names, reads them and puts
// both back. The checks come last, because a failed QCOMPARE returns at once and would leave the
// foreign locale in place for the tests that follow.
void TestCatalogue::translationForLocale()
{
    QFETCH(int, number);
    QFETCH(QString, locale);
    QFETCH(QString, localizedName);
    QFETCH(QString, displayName);

    TargetDescriptor *target = face(number);
    // A default-constructed QLocale is a copy of the current default, so this line has to run
    // before the switch below.
    const QLocale previous;
    QLocale::setDefault(QLocale(locale));
    // The refresh has to follow the change of locale, as the names are read right after it.
    target->updateTranslatableProperties();
    const QString actualLocalized = target->localizedName();
    const QString actualDisplay = target->displayName();
    QLocale::setDefault(previous);
    // Second refresh, now under the restored locale, so that the shared descriptor shows its
    // untranslated name again.
    target->updateTranslatableProperties();

    QCOMPARE(actualLocalized, localizedName);
    QCOMPARE(actualDisplay, displayName);
}

// The rows hold the comment of each face as rich text with the link targets blanked. The wording,
// the tags and the line breaks are therefore compared exactly, and the addresses are not.
void TestCatalogue::comments_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("comments"); // every link address shown as ""

    QTest::newRow("1") << 1 << "See <a href=\"\">ISSF</a> Rule 6.3.4.6";
    QTest::newRow("2") << 2
                       << "See <a href=\"\">ISSF</a> Rule 6.3.4.3<br>See <a href=\"\">NRA Sporter "
                          "Air Rifle Position Rules</a> (NRA AR-5/1)";
    QTest::newRow("3") << 3 << "See <a href=\"\">ISSF</a> Rule 6.3.4.5";
    QTest::newRow("4") << 4 << "See <a href=\"\">ISSF</a> Rule 6.3.4.4";
    QTest::newRow("5") << 5 << "See <a href=\"\">ISSF</a> Rule 6.3.4.2";
    QTest::newRow("6") << 6 << QString();
    // Four faces share this comment, so the loop makes one row per face and a failure still names
    // the face.
    for (int number = 7; number <= 10; ++number)
        QTest::addRow("%d", number) << number << "See <a href=\"\">NRA Smallbore Rifle Rules</a>";
    for (int number = 11; number <= 13; ++number)
        QTest::addRow("%d", number) << number << "See <a href=\"\">NRA Pistol Rules</a>";
    QTest::newRow("14") << 14 << "Norway DFS Target";
    QTest::newRow("15") << 15
                        << "See <a href=\"\">UK National Small-bore Rifle Association Rules and "
                           "Regulations</a>.<br>Scoring: outward, integer";
    QTest::newRow("16") << 16
                        << "See <a href=\"\">UK National Small-bore Rifle Association Rules and "
                           "Regulations</a>.<br>Scoring: inward";
}

// Handles a comment in two parts: the link targets are checked for their scheme, then cut out, and
// the remaining text is compared with the row.
void TestCatalogue::comments()
{
    QFETCH(int, number);
    QFETCH(QString, comments);

    const QString actual = face(number)->comments();
    // The group takes everything up to the next quote, so with two links in one comment, as on
    // face 2, each is matched separately.
    const QRegularExpression address(QStringLiteral("href=\"([^\"]*)\""));
    auto links = address.globalMatch(actual);
    // Runs zero times for a comment without links, such as those of faces 6 and 14.
    while (links.hasNext())
        QVERIFY(links.next().captured(1).startsWith(QLatin1String("https://")));
    QString withoutAddresses = actual;
    // Replaces the whole match, so the attribute stays behind with an empty value, the form the
    // rows are written in.
    withoutAddresses.replace(address, QStringLiteral("href=\"\""));
    QCOMPARE(withoutAddresses, comments);
}

// Faces 1 and 6 are listed completely, the other faces by the elements that set them apart. The
// index is a position in the face's element list, so an element inserted in the middle shifts the
// index of every row after it.
void TestCatalogue::elements_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("category");
    QTest::addColumn<QRectF>("geometry"); // x, y, width, height; a text's anchor is x, y
    QTest::addColumn<QPolygonF>("points");
    QTest::addColumn<int>("pen");
    QTest::addColumn<int>("brush");
    QTest::addColumn<double>("penWidth");
    QTest::addColumn<double>("result");
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("fontHeight");

    using E = TargetElement;
    // Bounding square of a circle around the origin, from its diameter.
    auto circle = [](double d) { return QRectF(-d / 2, -d / 2, d, d); };
    // Adds a row for an element without text, which is expected to have an empty string and a NaN
    // font height.
    auto shape = [](const QString &tag, int number, int index, int type, int category,
                    const QRectF &geometry, int pen, int brush, double penWidth, double result,
                    int flags, const QPolygonF &points = {}) {
        QTest::newRow(qPrintable(tag))
            << number << index << type << category << geometry << points << pen << brush << penWidth
            << result << flags << QString() << NaN;
    };
    // Adds a row for a text. It has an anchor point and no size, its category is ScoreMark and its
    // result is 0 even when the text is a ring number. Texts are optional unless the caller passes
    // other flags.
    auto number = [](const QString &tag, int face, int index, const QPointF &at, int pen,
                     const QString &text, double fontHeight, int flags = Optional) {
        QTest::newRow(qPrintable(tag))
            << face << index << int(E::Text) << int(E::ScoreMark) << QRectF(at, QSizeF(0, 0))
            << QPolygonF() << pen << T << 0.0 << 0.0 << flags << text << fontHeight;
    };

    // Face 1, element by element: the black, ten rings drawn a line width smaller, the inner
    // ten as a white line, and 32 ring numbers.
    shape("1: black", 1, 0, E::Ellipse, E::Black, circle(59.5), T, B, 0, 0, 0);
    // A pen is centred on the outline, half inside and half outside. With a line of 0.2, a circle
    // drawn at 155.3 has its outer edge at 155.5, the nominal diameter of ring 1.
    const QVector<double> drawn{155.3, 139.3, 123.3, 107.3, 91.3, 75.3, 59.3, 43.3, 27.3, 11.3};
    // The black takes index 0, so ring and index are equal. Rings 1 to 6 lie on the white paper
    // and are black, the inner ones lie on the black and are white.
    for (int ring = 1; ring <= 10; ++ring)
        shape(QStringLiteral("1: ring %1").arg(ring), 1, ring, E::Ellipse, E::ScoreRing,
              circle(drawn.at(ring - 1)), ring <= 6 ? B : W, T, 0.2, ring,
              Optional | (ring == 7 ? Hidden : 0));
    // Its result is 0, so it gives no score of its own, and faces() leaves it out of the ring
    // count.
    shape("1: inner ten", 1, 11, E::Ellipse, E::ScoreRing, circle(4.8), W, T, 0.2, 0, Optional);
    // Each number sits halfway between two drawn lines. For ring 1 the drawn radii are 77.65 and
    // 69.65, which gives 73.65.
    const QVector<double> radii{73.65, 65.65, 57.65, 49.65, 41.65, 33.65, 25.65, 17.65};
    // Right, up, left, down. The y axis points downwards, so up is negative.
    const QVector<QPointF> directions{{1, 0}, {0, -1}, {-1, 0}, {0, 1}};
    // Eight numbers per direction follow the twelve elements before them. Ring 8 in the last
    // direction has index 12 + 24 + 7 = 43, the last of the 44 elements.
    for (int d = 0; d < directions.size(); ++d) {
        for (int ring = 1; ring <= 8; ++ring)
            number(QStringLiteral("1: number %1 direction %2").arg(ring).arg(d), 1,
                   12 + d * 8 + ring - 1, directions.at(d) * radii.at(ring - 1), ring <= 6 ? B : W,
                   QString::number(ring), 3);
    }

    // Face 6, the law-enforcement silhouette, element by element.
    const QPolygonF silhouette(QVector<QPointF>{{-115, -255},
                                                {115, -255},
                                                {115, -70},
                                                {255, -70},
                                                {255, 255},
                                                {-255, 255},
                                                {-255, -70},
                                                {-115, -70}});
    // The same outline appears twice. This first element is transparent and carries the Clip flag.
    // The polygon does not repeat its first point, so ClosePath supplies the eighth side.
    shape("6: clip", 6, 0, E::Polyline, E::None, QRectF(), T, T, 0, 0, Clip | ClosePath,
          silhouette);
    // The visible black figure, worth 5. The AfterRings flag goes with its role: the rings have
    // precedence, and the figure counts for a hit that reaches none of them.
    shape("6: figure", 6, 1, E::Polyline, E::None, QRectF(), T, B, 0, 5,
          ClosePath | Zone | AfterRings, silhouette);
    // Rings follow the two polygons, so ring 6 has index 2. Its drawn diameter is 497, which the
    // line of 3 brings to the nominal 500.
    for (int ring = 6; ring <= 10; ++ring)
        shape(QStringLiteral("6: ring %1").arg(ring), 6, ring - 4, E::Ellipse, E::ScoreRing,
              circle((11 - ring) * 100 - 3), W, T, 3, ring, Optional);
    // Both components of a unit vector at 45 degrees. With x negative and y positive it points to
    // the lower left, since y grows downwards.
    const double lowerLeft = std::sqrt(0.5);
    // Halfway between the drawn lines: for ring 6 the radii are 248.5 and 198.5, giving 223.5.
    const QVector<double> n4Radii{223.5, 173.5, 123.5, 73.5};
    for (int ring = 6; ring <= 9; ++ring)
        number(QStringLiteral("6: number %1").arg(ring), 6, ring + 1,
               QPointF(-lowerLeft, lowerLeft) * n4Radii.at(ring - 6), W, QString::number(ring), 20);
    // On the same diagonal at radius 273.5, which is 50 beyond the number of ring 6 and outside
    // that ring. It has no flags, so unlike the ring numbers it is not optional.
    number("6: zone number", 6, 11, QPointF(-193.3937046545208, 193.3937046545207), W, "5", 20, 0);

    // Additions to the round faces.
    shape("2: ring 4 hidden", 2, 4, E::Ellipse, E::ScoreRing, circle(30.4), W, T, 0.1, 4,
          Optional | Hidden);
    // Pen and brush are both white, so the ten is a filled dot. 0.4 plus the line of 0.1 gives the
    // nominal 0.5.
    shape("2: ring 10 white dot", 2, 10, E::Ellipse, E::ScoreRing, circle(0.4), W, W, 0.1, 10,
          Optional);
    // Index 1 although it is ring 5, because this face has no rings 1 to 4 and the black comes
    // first.
    shape("4: ring 5 hidden", 4, 1, E::Ellipse, E::ScoreRing, circle(499), W, T, 1, 5,
          Optional | Hidden);
    // Two white bars on the black, 5 high and centred on the horizontal axis. Each starts at
    // radius 125 and ends at 250, the radius of ring 5.
    shape("4: left bar", 4, 18, E::Rectangle, E::Black, QRectF(-250, -2.5, 125, 5), T, W, 0, 0, 0);
    shape("4: right bar", 4, 19, E::Rectangle, E::Black, QRectF(125, -2.5, 125, 5), T, W, 0, 0, 0);
    // The radius 58.575 lies in the white strip between the edge of the black at 56.2 and ring 3
    // at 61.2, so this number is black.
    number("5: 3 above", 5, 40, {0, -58.575}, B, "3", 4);
    number("5: 3 right", 5, 41, {58.575, 0}, B, "3", 4);
    number("5: 3 below", 5, 42, {0, 58.575}, B, "3", 4);
    number("5: 3 left", 5, 43, {-58.575, 0}, B, "3", 4);
    shape("8: ring 6 hidden", 8, 2, E::Ellipse, E::ScoreRing, circle(37.5412), W, T, 0.127, 6,
          Optional | Hidden);
    // Halfway between drawn lines again, for rings 5 to 9. Only the 5 lies outside the black,
    // which has the size of ring 6, so it alone is printed in black.
    const QVector<double> a17Radii{20.8915, 16.65605, 12.4333, 8.19785, 3.95605};
    for (int ring = 5; ring <= 9; ++ring)
        number(QStringLiteral("8: number %1 left").arg(ring), 8, ring + 2,
               {-a17Radii.at(ring - 5), 0}, ring == 5 ? B : W, QString::number(ring), 2.54);
    number("9: 5", 9, 14, {-52.00015, 0}, B, "5", 2.54);
    number("9: 10", 9, 15, {-6.7183, 0}, W, "10", 2.54);
    number("9: X", 9, 16, {0, 0}, W, "X", 2.54);
    number("10: 10", 10, 13, {-8.001, 0}, W, "10", 2.032);
    number("11: 10", 11, 14, {0, 0}, W, "10", 3.81);
    // Two tens to the left and right of the X at the centre. At 31.59 they are still inside ring
    // 10, whose radius is 42.672.
    number("12: 10 right", 12, 18, {31.59125, 0}, W, "10", 10.16);
    number("12: 10 left", 12, 19, {-31.59125, 0}, W, "10", 10.16);
    number("12: X", 12, 20, {0, 0}, W, "X", 10.16);
    number("13: 10", 13, 13, {-13.716, 0}, W, "10", 6.35);
    shape("14: ring 6 hidden", 14, 6, E::Ellipse, E::ScoreRing, circle(37.9), W, T, 0.1, 6,
          Optional | Hidden);
    shape("14: ring 10 white dot", 14, 10, E::Ellipse, E::ScoreRing, circle(1.9), W, W, 0.1, 10,
          Optional);
    // A filled white disc without an outline. The result is 0, so it marks the centre and does not
    // count as a ring.
    shape("15: filled inner ten", 15, 6, E::Ellipse, E::ScoreRing, circle(1), T, W, 0, 0, Optional);
    // This zone and the next share one circle, the black's edge, and differ in direction. Here a
    // hole that only touches the circle counts, and in the next zone it must lie completely
    // inside. Both are invisible with category None, so faces() does not take them for rings.
    shape("15: zone 4 touching the black", 15, 15, E::Ellipse, E::None, circle(51.39), T, T, 0, 4,
          Zone | AfterRings | Hidden);
    shape("15: zone 5 inside the black", 15, 16, E::Ellipse, E::None, circle(51.39), T, T, 0, 5,
          Zone | AfterRings | Hidden | Outward);
    // The same idea with a single zone, which is enough here because touching the black is worth 3
    // wherever ring 4 is not reached.
    shape("16: zone 3 touching the black", 16, 21, E::Ellipse, E::None, circle(112.4), T, T, 0, 3,
          Zone | AfterRings | Hidden);
}

// Checks a single element in full. Fields that do not apply to its kind are compared too, so a
// shape must have no text and a text must have no polygon.
void TestCatalogue::elements()
{
    QFETCH(int, number);
    QFETCH(int, index);
    QFETCH(int, type);
    QFETCH(int, category);
    QFETCH(QRectF, geometry);
    QFETCH(QPolygonF, points);
    QFETCH(int, pen);
    QFETCH(int, brush);
    QFETCH(double, penWidth);
    QFETCH(double, result);
    QFETCH(int, flags);
    QFETCH(QString, text);
    QFETCH(double, fontHeight);

    TargetDescriptor *target = face(number);
    // The count completes the listing: with the rows of elements_data() covering each index of
    // these two faces, no further element can go unnoticed.
    if (number == 1 || number == 6) // checked element by element
        QCOMPARE(target->elementList()->count(), number == 1 ? 44 : 12);
    TargetElement *element = target->elementList()->at(index);
    QVERIFY(element);
    QCOMPARE(int(element->type()), type);
    QCOMPARE(int(element->category()), category);
    // Built from the element's own four numbers. For a polyline they must all be zero, as its
    // shape is held in the points.
    const QRectF actual(element->x(), element->y(), element->width(), element->height());
    QVERIFY2(nearRect(actual, geometry), qPrintable(QStringLiteral("geometry %1 %2 %3 %4")
                                                        .arg(actual.x(), 0, 'g', 12)
                                                        .arg(actual.y(), 0, 'g', 12)
                                                        .arg(actual.width(), 0, 'g', 12)
                                                        .arg(actual.height(), 0, 'g', 12)));
    QCOMPARE(element->polyline(), points);
    // Checked before the next lines read through the two pointers.
    QVERIFY(element->penColor() && element->brushColor());
    QCOMPARE(int(element->penColor()->type()), pen);
    QCOMPARE(int(element->brushColor()->type()), brush);
    QVERIFY(near(element->penWidth(), penWidth));
    QCOMPARE(element->result(), result);
    QCOMPARE(element->clip(), bool(flags & Clip));
    QCOMPARE(element->closePath(), bool(flags & ClosePath));
    QCOMPARE(element->resultEnabled(), bool(flags & Zone));
    QCOMPARE(element->calcAfterRings(), bool(flags & AfterRings));
    // Negated, as for visible below, because the flag names the exception and the property the
    // normal case.
    QCOMPARE(element->inward(), !(flags & Outward));
    QCOMPARE(element->visible(), !(flags & Hidden));
    QCOMPARE(element->optional(), bool(flags & Optional));
    QCOMPARE(element->text(), text);
    QVERIFY(near(element->fontHeight(), fontHeight));
    QCOMPARE(element->fontFamily(), QStringLiteral("Arial"));
    QVERIFY(std::isnan(element->angle()));
}

// The points are in millimetres from the centre. Most of them lie near a boundary, where the size
// of the hole decides the score.
void TestCatalogue::scores_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<RealValue>("caliber");
    QTest::addColumn<double>("score");

    const RealValue nineMM = mmCaliber(9);
    const RealValue smallbore = mmCaliber(5.6);
    const RealValue twentyTwo = inchCaliber(0.22);

    QTest::newRow("4 centre") << 4 << QPointF(0, 0) << smallbore << 10.9;
    // The hole has a radius of 2.8, so its inner edge is at 249.2 and reaches ring 5, whose radius
    // is 250.
    QTest::newRow("4 ring 5 reached") << 4 << QPointF(252, 0) << smallbore << 5.0;
    // Here the inner edge is at 257.2, beyond ring 5. With no ring 4 to fall back on, the shot
    // scores 0.
    QTest::newRow("4 no ring 4") << 4 << QPointF(260, 0) << smallbore << 0.0;
    // The point is 282.8 from the centre. Even with the hole radius of 4.5 taken off it misses
    // ring 6 at 250, but it lies on the body of the figure, which gives 5.
    QTest::newRow("6 shoulders outside ring 6") << 6 << QPointF(200, 200) << nineMM << 5.0;
    QTest::newRow("6 centre") << 6 << QPointF(0, 0) << nineMM << 10.9;
    // Left of the head, which ends at x = -115, and above the shoulders at y = -70, so the hole of
    // radius 4.5 does not reach the figure.
    QTest::newRow("6 beside the head") << 6 << QPointF(-200, -200) << nineMM << 0.0;
    QTest::newRow("6 outside the face") << 6 << QPointF(0, 270) << nineMM << 0.0;
    QTest::newRow("15 centre, whole points") << 15 << QPointF(0, 0) << twentyTwo << 10.0;
    // Outward scoring goes by the far edge: 4 + 2.794 = 6.794 exceeds the ten's radius of 6.46 but
    // stays inside the nine's 10.115.
    QTest::newRow("15 ring 9, whole points") << 15 << QPointF(4, 0) << twentyTwo << 9.0;
    // The far edge is at 24.794, past ring 6 at 21.09 and still inside the black's radius of
    // 25.695, so the outward zone gives 5.
    QTest::newRow("15 hole inside the black") << 15 << QPointF(22, 0) << twentyTwo << 5.0;
    // The hole reaches from 23.206 to 28.794 and so crosses the edge of the black at 25.695. That
    // is too far out for the 5 and enough for the 4.
    QTest::newRow("15 hole touching the black") << 15 << QPointF(0, 26) << twentyTwo << 4.0;
    QTest::newRow("15 off the black") << 15 << QPointF(30, 0) << twentyTwo << 0.0;
    QTest::newRow("16 centre") << 16 << QPointF(0, 0) << twentyTwo << 10.9;
    // The near edge is at 55.206, inside the black's 56.2 but outside ring 4 at 53.2. Two
    // millimetres further out, in the next row, it is at 57.206 and the score drops to 0.
    QTest::newRow("16 touching the black") << 16 << QPointF(58, 0) << twentyTwo << 3.0;
    QTest::newRow("16 off the black") << 16 << QPointF(60, 0) << twentyTwo << 0.0;
}

// The hole size is passed in millimetres, so the calibers given in inches are converted first.
void TestCatalogue::scores()
{
    QFETCH(int, number);
    QFETCH(QPointF, point);
    QFETCH(RealValue, caliber);
    QFETCH(double, score);
    QCOMPARE(face(number)->breachScore(point, caliber.toMM()), score);
}

// The points follow the outline of face 6. The black ones lie inside the silhouette, 35 from its
// edges where they follow it, as 255 - 35 = 220. The others lie outside, for example at 255 + 38 =
// 293.
void TestCatalogue::lawEnforcementTemplate_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("black");
    QTest::addColumn<bool>("truncate");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");

    struct Row
    {
        bool black;
        bool truncate;
        double x;
        double y;
        int dx;
        int dy;
    };
    // First 15 black points, then 12 outside the figure. The signs in dx and dy lead inwards for
    // the black points and outwards for the rest, and are both zero for two points in the middle.
    const Row rows[] = {
        {true, true, 0, 0, 0, 0},
        {true, true, 0, -127.5, 0, 1},
        {true, true, 0, -220, 0, 1},
        {true, true, 80, -127.5, -1, 1},
        {true, true, 150, -35, -1, 1},
        {true, true, 220, 92.5, -1, 0},
        {true, true, 150, 220, -1, -1},
        {true, true, 0, 220, 0, -1},
        {true, true, -150, 220, 1, -1},
        {true, true, -220, 92.5, 1, 0},
        {true, true, -150, -35, 1, 1},
        {true, true, -80, -127.5, 1, 1},
        {true, true, 150, 92.5, -1, 0},
        {true, true, 0, 92.5, 0, 0},
        {true, true, -150, 92.5, 1, 0},
        {false, false, -153, -293, -1, -1},
        {false, false, 0, -293, 0, -1},
        {false, false, 153, -293, 1, -1},
        {false, false, 185, -162.5, 1, -1},
        {false, false, 293, -108, 1, -1},
        {false, false, 293, 100, 1, 0},
        {false, false, 293, 293, 1, 1},
        {false, false, 0, 293, 0, 1},
        {false, false, -293, 293, -1, 1},
        {false, false, -293, 100, -1, 0},
        {false, false, -293, -108, -1, -1},
        {false, false, -185, -162.5, -1, -1},
    };
    // Counts from 0 as the position in the template, while the row name counts from 1.
    int index = 0;
    for (const Row &row : rows) {
        QTest::addRow("point %d", index + 1)
            << index << row.black << row.truncate << row.x << row.y << row.dx << row.dy;
        ++index;
    }
}

// Compares one template point per row by position, so the order of the points matters as well as
// their values.
void TestCatalogue::lawEnforcementTemplate()
{
    QFETCH(int, index);
    QFETCH(bool, black);
    QFETCH(bool, truncate);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(int, dx);
    QFETCH(int, dy);

    const QVector<VelkoKrSolver::TemplatePoint> points = face(6)->scalableTemplate();
    // Checked in each row before the indexing, so that a shorter template fails here and does not
    // run out of range.
    QCOMPARE(points.size(), 27);
    const VelkoKrSolver::TemplatePoint &point = points.at(index);
    QCOMPARE(point.black, black);
    QCOMPARE(point.truncate, truncate);
    QCOMPARE(point.x, x);
    QCOMPARE(point.y, y);
    // Converted to int, the type of the column, because QCOMPARE needs the same type on both
    // sides.
    QCOMPARE(int(point.dx), dx);
    QCOMPARE(int(point.dy), dy);
}

// The lookup takes the identifier as plain text: it must match the stored form in letter case and
// braces.
void TestCatalogue::lookupByUuid_data()
{
    QTest::addColumn<QString>("uuid");
    QTest::addColumn<int>("number"); // 0 = none

    QTest::newRow("as stored") << "{EE802967-C378-4ed8-B61A-609EC5061BBD}" << 1;
    // Differs from the row above only in "4ED8" for "4ed8", and must find nothing.
    QTest::newRow("other letter case") << "{EE802967-C378-4ED8-B61A-609EC5061BBD}" << 0;
    QTest::newRow("without braces") << "EE802967-C378-4ed8-B61A-609EC5061BBD" << 0;
    QTest::newRow("last face") << "{9175B506-1CCD-11E8-A847-9801A7B6DB3F}" << 16;
    // The 100 yd NSRA face is not part of the catalogue.
    QTest::newRow("100yds NSRA") << "{8F3F9F7E-1CC1-11E8-A847-9801A7B6DB3F}" << 0;
}

void TestCatalogue::lookupByUuid()
{
    QFETCH(QString, uuid);
    QFETCH(int, number);
    // Compares pointers, so the result must be the very descriptor in the list and not an equal
    // copy. For number 0 the expected result is null, and face() is not called.
    QCOMPARE(m_manager->findByUuid(uuid), number ? face(number) : nullptr);
}

// Supplies main() with an application object, which the queued start-up in initTestCase() needs
// for its events. The include below brings in the generated code for the Q_OBJECT class defined in
// this source file.
QTEST_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
