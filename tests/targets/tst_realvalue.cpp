/*
 * Checks a number with a unit, as used for shooting distances and calibres, together with the
 * tolerant comparison of doubles it relies on. Most tests are a table of rows and a short function
 * that runs once for each row, comparing conversions, text in both directions and equality with
 * fixed expectations. Several go through the meta-object as well, because QML reaches the value
 * that way. Three rules run through the tables: an unknown unit becomes INVALID, a missing number
 * is NaN and equals nothing, and a sensor distance of 0 means that none was given.
 */
#include "equal.h"
#include "targets/geometry.h"
#include "targets/realvalue.h"

#include <QLocale>
#include <QMetaProperty>
#include <QVariant>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();

// NaN == NaN for the purpose of comparing expected results.
bool sameDouble(double a, double b)
{
    // The NaN case has to be handled first, since equal() is false as soon as either side is NaN.
    // With NaN on one side only the result is still false, so a missing number cannot pass for a
    // real one.
    return (std::isnan(a) && std::isnan(b)) || equal<double>(a, b);
}

// Reads a property by name from a plain value, without a QObject, as the QML engine does. An
// unknown name gives an invalid QVariant, which converts to 0, false or an empty string.
QVariant readProperty(const RealValue &v, const char *name)
{
    const QMetaObject &mo = RealValue::staticMetaObject;
    const int index = mo.indexOfProperty(name);
    if (index < 0)
        return QVariant();
    return mo.property(index).readOnGadget(&v);
}

} // namespace

// The values are built in the _data functions and checked in the function of the same name without
// that ending; Qt Test pairs them by name.
class TestRealValue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void equalDouble_data();
    void equalDouble();
    void unitHelpers_data();
    void unitHelpers();
    void construction_data();
    void construction();
    void conversions_data();
    void conversions();
    void deviceDistance_data();
    void deviceDistance();
    void toString_data();
    void toString();
    void toStringIgnoresLocale();
    void fromString_data();
    void fromString();
    void roundTrip_data();
    void roundTrip();
    void isEqual_data();
    void isEqual();
    void travelsInVariant();
};

void TestRealValue::initTestCase()
{
    // As the application does at start-up.
    qRegisterMetaType<RealValue>("RealValue");
}

void TestRealValue::equalDouble_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<bool>("expected");

    // Near zero the comparison has to be absolute, because a relative one would never accept 0 and
    // 1e-13. The limit lies between 1e-13 and 2e-12.
    QTest::newRow("zero and 1e-13") << 0.0 << 1e-13 << true;
    QTest::newRow("zero and 2e-12") << 0.0 << 2e-12 << false;
    QTest::newRow("2e-12 and zero") << 2e-12 << 0.0 << false;
    QTest::newRow("tiny of opposite signs") << -1e-13 << 1e-13 << true;
    QTest::newRow("1 and 1+1e-13") << 1.0 << 1 + 1e-13 << true;
    QTest::newRow("1 and 1+1e-11") << 1.0 << 1 + 1e-11 << false;
    // These two differ by about 1e-7, far more than the limit near zero, and are still equal: for
    // larger numbers the tolerance grows with the value.
    QTest::newRow("large relative") << 1e6 << 1e6 * (1 + 1e-13) << true;
    QTest::newRow("opposite signs") << 1.0 << -1.0 << false;
    QTest::newRow("NaN and NaN") << NaN << NaN << false;
    QTest::newRow("NaN and 1") << NaN << 1.0 << false;
    QTest::newRow("1 and NaN") << 1.0 << NaN << false;
}

void TestRealValue::equalDouble()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(bool, expected);
    QCOMPARE(equal<double>(a, b), expected);
}

void TestRealValue::unitHelpers_data()
{
    QTest::addColumn<double>("result");
    QTest::addColumn<double>("expected");

    // The helpers run while the table is built, so a row holds a finished result and the test only
    // compares. 50 ft x 304.8 = 15240 mm and 25 yd x 914.4 = 22860 mm.
    QTest::newRow("foots2mm") << foots2mm(50) << 15240.0;
    QTest::newRow("foots2meters") << foots2meters(50) << 15.24;
    QTest::newRow("inches2mm") << inches2mm(0.177) << 4.4958;
    QTest::newRow("yards2mm") << yards2mm(25) << 22860.0;
    QTest::newRow("yards2meters") << yards2meters(25) << 22.86;
}

void TestRealValue::unitHelpers()
{
    QFETCH(double, result);
    QFETCH(double, expected);
    QVERIFY2(equal<double>(result, expected), qPrintable(QString::number(result, 'g', 17)));
}

void TestRealValue::construction_data()
{
    QTest::addColumn<int>("units");
    QTest::addColumn<int>("expectedUnits");

    // The unit arrives as a plain int, so numbers outside the enum are possible. 0 to 7 are
    // accepted and whatever lies below or above becomes INVALID.
    QTest::newRow("invalid") << 0 << int(RealValue::INVALID);
    QTest::newRow("meters") << 2 << int(RealValue::METERS);
    QTest::newRow("last unit") << 7 << int(RealValue::CALIBER_INCHES);
    QTest::newRow("just above") << 8 << int(RealValue::INVALID);
    QTest::newRow("nine") << 9 << int(RealValue::INVALID);
    QTest::newRow("minus one") << -1 << int(RealValue::INVALID);
    QTest::newRow("most negative") << std::numeric_limits<int>::min() << int(RealValue::INVALID);
}

void TestRealValue::construction()
{
    QFETCH(int, units);
    QFETCH(int, expectedUnits);

    const RealValue v(10, units, 1234);
    QCOMPARE(int(v.units()), expectedUnits);
    // An invalid unit does not wipe the number or the sensor distance. Both stay readable, and
    // only the text and the conversions report that there is no usable value.
    QCOMPARE(v.value(), 10.0);
    QCOMPARE(v.deviceMM(), 1234u);
    if (expectedUnits == RealValue::INVALID) {
        QCOMPARE(v.toString(), QStringLiteral("nan"));
        QVERIFY(std::isnan(v.toMM()));
    }
}

void TestRealValue::conversions_data()
{
    QTest::addColumn<RealValue>("value");
    QTest::addColumn<double>("mms");
    QTest::addColumn<double>("meters");
    QTest::addColumn<QString>("unitName");

    QTest::newRow("default") << RealValue() << NaN << NaN << "nan";
    // Without a unit the number 10 cannot be converted, so both results are NaN even though
    // value() still returns 10.
    QTest::newRow("invalid with number")
        << RealValue(10, RealValue::INVALID) << NaN << NaN << "nan";
    QTest::newRow("mm") << RealValue(25, RealValue::MMS) << 25.0 << 0.025 << "mm";
    QTest::newRow("10 m") << RealValue(10, RealValue::METERS, 10000) << 10000.0 << 10.0 << "m";
    QTest::newRow("50 ft") << RealValue(50, RealValue::FOOTS, 15240) << 15240.0 << 15.24 << "ft";
    QTest::newRow("2 in") << RealValue(2, RealValue::INCHES) << 50.8 << 0.0508 << "in";
    QTest::newRow("25 yd") << RealValue(25, RealValue::YARDS, 22860) << 22860.0 << 22.86 << "yrd";
    QTest::newRow("4.5 mm calibre")
        << RealValue(4.5, RealValue::CALIBER_MMS) << 4.5 << 0.0045 << "mm";
    // Nominal inch calibres read as their bore for mms, but convert plainly for meters.
    QTest::newRow(".22") << RealValue(0.22, RealValue::CALIBER_INCHES) << 5.6 << 0.005588 << "in";
    QTest::newRow(".223") << RealValue(0.223, RealValue::CALIBER_INCHES) << 5.6 << 0.0056642
                          << "in";
    QTest::newRow(".308") << RealValue(0.308, RealValue::CALIBER_INCHES) << 7.62 << 0.0078232
                          << "in";
    QTest::newRow(".45") << RealValue(0.45, RealValue::CALIBER_INCHES) << 9.0 << 0.01143 << "in";
    // Not in the list of nominal calibres, so it is simply multiplied: 0.177 x 25.4 = 4.4958 mm.
    // Compare .308 above, which gives 7.62 and not 7.8232.
    QTest::newRow(".177 not nominal")
        << RealValue(0.177, RealValue::CALIBER_INCHES) << 4.4958 << 0.0044958 << "in";
    // The reverse of an invalid unit: the unit is known and keeps its name, but there is no number
    // to convert.
    QTest::newRow("NaN metres") << RealValue(NaN, RealValue::METERS) << NaN << NaN << "m";
}

void TestRealValue::conversions()
{
    QFETCH(RealValue, value);
    QFETCH(double, mms);
    QFETCH(double, meters);
    QFETCH(QString, unitName);

    QVERIFY2(sameDouble(value.toMM(), mms), qPrintable(QString::number(value.toMM(), 'g', 17)));
    QVERIFY2(sameDouble(value.toMeters(), meters),
             qPrintable(QString::number(value.toMeters(), 'g', 17)));
    QCOMPARE(value.unitName(), unitName);

    // What QML sees through the gadget's properties.
    QVERIFY(sameDouble(readProperty(value, "mms").toDouble(), mms));
    QVERIFY(sameDouble(readProperty(value, "meters").toDouble(), meters));
    QCOMPARE(readProperty(value, "unitName").toString(), unitName);
    QCOMPARE(readProperty(value, "display").toString(), value.toString());
    // isNaN looks at the number alone. For 10 with an invalid unit it is false, although mms and
    // meters are both NaN.
    QCOMPARE(readProperty(value, "isNaN").toBool(), std::isnan(value.value()));
    QCOMPARE(readProperty(value, "units").toInt(), int(value.units()));
    QVERIFY(sameDouble(readProperty(value, "value").toDouble(), value.value()));
}

// The distance in whole millimetres as the sensor takes it. For metres, feet, yards and inches a
// given sensor distance wins, and 0 has it worked out from the number. Calibres, plain millimetres
// and invalid units give 0 even when a sensor distance is present.
void TestRealValue::deviceDistance_data()
{
    QTest::addColumn<RealValue>("value");
    QTest::addColumn<uint>("expected");

    QTest::newRow("50 ft given") << RealValue(50, RealValue::FOOTS, 15240) << 15240u;
    QTest::newRow("50 ft converted") << RealValue(50, RealValue::FOOTS, 0) << 15240u;
    QTest::newRow("10.5 m converted") << RealValue(10.5, RealValue::METERS, 0) << 10500u;
    QTest::newRow("25 yd converted") << RealValue(25, RealValue::YARDS, 0) << 22860u;
    // 1 in is 25.4 mm, and the fraction is dropped.
    QTest::newRow("truncated") << RealValue(1, RealValue::INCHES, 0) << 25u;
    QTest::newRow("given wins over value") << RealValue(10, RealValue::METERS, 9999) << 9999u;
    // The sensor distance is enough by itself; the missing number matters only when there is
    // something to work out.
    QTest::newRow("NaN given") << RealValue(NaN, RealValue::METERS, 10000) << 10000u;
    QTest::newRow("NaN converted") << RealValue(NaN, RealValue::METERS, 0) << 0u;
    QTest::newRow("calibre mm") << RealValue(4.5, RealValue::CALIBER_MMS, 0) << 0u;
    QTest::newRow("calibre mm with device") << RealValue(4.5, RealValue::CALIBER_MMS, 7) << 0u;
    QTest::newRow("calibre in") << RealValue(0.22, RealValue::CALIBER_INCHES, 7) << 0u;
    QTest::newRow("plain mm") << RealValue(10000, RealValue::MMS, 0) << 0u;
    QTest::newRow("invalid") << RealValue(10, RealValue::INVALID, 10000) << 0u;
    // Distances the sensor cannot be told are "not given" rather than a wrapped number.
    QTest::newRow("negative") << RealValue(-10, RealValue::METERS, 0) << 0u;
    // 5e6 m is 5e9 mm, above the 32-bit limit of 4294967295. Cut to 32 bits it would read
    // 705032704 mm, a believable but wrong distance.
    QTest::newRow("beyond 32 bits") << RealValue(5e6, RealValue::METERS, 0) << 0u;
    QTest::newRow("infinite") << RealValue(inf, RealValue::METERS, 0) << 0u;
    // Exactly 2^32 - 1 mm, the last distance that still fits.
    QTest::newRow("largest") << RealValue(4294967.295, RealValue::METERS, 0) << 4294967295u;
}

void TestRealValue::deviceDistance()
{
    QFETCH(RealValue, value);
    QFETCH(uint, expected);
    QCOMPARE(value.toDeviceDistanceMM(), expected);
}

void TestRealValue::toString_data()
{
    QTest::addColumn<RealValue>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("10 m") << RealValue(10, RealValue::METERS) << "10m";
    QTest::newRow("50 ft") << RealValue(50, RealValue::FOOTS) << "50ft";
    QTest::newRow("25 yd") << RealValue(25, RealValue::YARDS) << "25yrd";
    QTest::newRow("2 in") << RealValue(2, RealValue::INCHES) << "2in";
    QTest::newRow("mm") << RealValue(10, RealValue::MMS) << "10mm";
    // The same text as for plain millimetres. The calibre cannot be seen in it, which is why
    // fromString has to be told.
    QTest::newRow("4.5 calibre") << RealValue(4.5, RealValue::CALIBER_MMS) << "4.5mm";
    // Inch calibres are written without a unit and without the zero before the point, as they are
    // usually named.
    QTest::newRow(".177") << RealValue(0.177, RealValue::CALIBER_INCHES) << ".177";
    QTest::newRow(".22") << RealValue(0.22, RealValue::CALIBER_INCHES) << ".22";
    // The number keeps six significant digits, not six decimals: 10.1234567 becomes 10.1235.
    QTest::newRow("six digits") << RealValue(10.1234567, RealValue::METERS) << "10.1235m";
    QTest::newRow("trailing zeros") << RealValue(10.50, RealValue::METERS) << "10.5m";
    QTest::newRow("default") << RealValue() << "nan";
    QTest::newRow("NaN metres") << RealValue(NaN, RealValue::METERS) << "nan";
    // Unit 9 is outside the enum and becomes INVALID, so the text is "nan" in spite of the number.
    QTest::newRow("invalid with number") << RealValue(10, 9, 0) << "nan";
    // Only a leading zero is dropped: a calibre of an inch or more keeps its first digit.
    QTest::newRow("1.5 in calibre") << RealValue(1.5, RealValue::CALIBER_INCHES) << "1.5";
    QTest::newRow("zero in calibre") << RealValue(0, RealValue::CALIBER_INCHES) << "0";
}

void TestRealValue::toString()
{
    QFETCH(RealValue, value);
    QFETCH(QString, expected);
    QCOMPARE(value.toString(), expected);
}

void TestRealValue::toStringIgnoresLocale()
{
    // A default-constructed QLocale is a copy of the current default, kept here to be put back.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString text = RealValue(10.5, RealValue::METERS).toString();
    const RealValue back = RealValue::fromString(QStringLiteral("4.5mm"), true);
    // Restored before the checks, because a failing QCOMPARE returns at once and would leave the
    // German locale, with its decimal comma, to the tests that follow.
    QLocale::setDefault(previous);

    QCOMPARE(text, QStringLiteral("10.5m"));
    QCOMPARE(back.value(), 4.5);
}

void TestRealValue::fromString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("caliber");
    QTest::addColumn<int>("units");
    QTest::addColumn<double>("value");

    QTest::newRow("10m") << "10m" << false << int(RealValue::METERS) << 10.0;
    // Also ends in "m", so the longer suffix has to win over metres.
    QTest::newRow("10mm") << "10mm" << false << int(RealValue::MMS) << 10.0;
    QTest::newRow("10mm calibre") << "10mm" << true << int(RealValue::CALIBER_MMS) << 10.0;
    QTest::newRow("50ft") << "50ft" << false << int(RealValue::FOOTS) << 50.0;
    QTest::newRow("2in") << "2in" << false << int(RealValue::INCHES) << 2.0;
    QTest::newRow("25yrd") << "25yrd" << false << int(RealValue::YARDS) << 25.0;
    // An inch calibre is recognised by its leading point, and only when a calibre is asked for.
    // The same text read as a distance has no unit, as the next row shows.
    QTest::newRow(".22 calibre") << ".22" << true << int(RealValue::CALIBER_INCHES) << 0.22;
    QTest::newRow(".22 distance") << ".22" << false << int(RealValue::INVALID) << NaN;
    QTest::newRow("10m calibre") << "10m" << true << int(RealValue::INVALID) << NaN;
    QTest::newRow("50ft calibre") << "50ft" << true << int(RealValue::INVALID) << NaN;
    QTest::newRow("no suffix") << "10" << false << int(RealValue::INVALID) << NaN;
    QTest::newRow("no suffix calibre") << "10" << true << int(RealValue::INVALID) << NaN;
    QTest::newRow("case-sensitive") << "10M" << false << int(RealValue::INVALID) << NaN;
    // The unit is taken from the suffix independently of the number. A number that cannot be read
    // gives NaN but leaves the unit in place.
    QTest::newRow("bad number") << "xm" << false << int(RealValue::METERS) << NaN;
    QTest::newRow("bad calibre") << ".x" << true << int(RealValue::CALIBER_INCHES) << NaN;
    QTest::newRow("empty") << "" << false << int(RealValue::INVALID) << NaN;
    QTest::newRow("suffix only") << "mm" << false << int(RealValue::MMS) << NaN;
    // A decimal comma is not accepted: the text format is the same in every locale.
    QTest::newRow("comma decimal") << "4,5mm" << true << int(RealValue::CALIBER_MMS) << NaN;
    QTest::newRow("NaN text") << "nan" << false << int(RealValue::INVALID) << NaN;
}

void TestRealValue::fromString()
{
    QFETCH(QString, text);
    QFETCH(bool, caliber);
    QFETCH(int, units);
    QFETCH(double, value);

    const RealValue v = RealValue::fromString(text, caliber);
    QCOMPARE(int(v.units()), units);
    QVERIFY2(sameDouble(v.value(), value), qPrintable(QString::number(v.value())));
    // The text has no place for a sensor distance, so a value read back has 0, meaning not given.
    QCOMPARE(v.deviceMM(), 0u);
}

void TestRealValue::roundTrip_data()
{
    QTest::addColumn<RealValue>("value");
    QTest::addColumn<bool>("caliber");

    // The numbers have few digits on purpose: toString keeps six significant ones, so a longer
    // number would come back changed. The flag has to match the unit, because "5.6mm" alone could
    // be either kind of millimetre.
    QTest::newRow("mm") << RealValue(12.5, RealValue::MMS) << false;
    QTest::newRow("m") << RealValue(10, RealValue::METERS, 10000) << false;
    QTest::newRow("ft") << RealValue(50, RealValue::FOOTS, 15240) << false;
    QTest::newRow("in") << RealValue(3.25, RealValue::INCHES) << false;
    QTest::newRow("yd") << RealValue(100, RealValue::YARDS, 91440) << false;
    QTest::newRow("calibre mm") << RealValue(5.6, RealValue::CALIBER_MMS) << true;
    QTest::newRow("calibre in") << RealValue(0.308, RealValue::CALIBER_INCHES) << true;
}

void TestRealValue::roundTrip()
{
    QFETCH(RealValue, value);
    QFETCH(bool, caliber);

    const RealValue back = RealValue::fromString(value.toString(), caliber);
    QCOMPARE(back.units(), value.units());
    QVERIFY(equal<double>(back.value(), value.value()));
    // Some rows go in with a sensor distance, such as 10000 for 10 m, and it is lost on the way.
    // Code that needs it after reading a text has to supply it again.
    QCOMPARE(back.deviceMM(), 0u);
}

void TestRealValue::isEqual_data()
{
    QTest::addColumn<RealValue>("a");
    QTest::addColumn<RealValue>("b");
    QTest::addColumn<bool>("expected");
    // Unit and number alone, as a stored value read back without its sensor distance.
    QTest::addColumn<bool>("sameMeasure");

    QTest::newRow("same") << RealValue(10, RealValue::METERS, 10000)
                          << RealValue(10, RealValue::METERS, 10000) << true << true;
    // 0.1 + 0.2 is 0.30000000000000004 in binary, so numbers are compared with a tolerance and not
    // bit by bit.
    QTest::newRow("rounding noise") << RealValue(0.1 + 0.2, RealValue::METERS)
                                    << RealValue(0.3, RealValue::METERS) << true << true;
    QTest::newRow("other units") << RealValue(10, RealValue::METERS)
                                 << RealValue(10, RealValue::YARDS) << false << false;
    // The one row where the two comparisons differ: isEqual includes the sensor distance,
    // isSameMeasure leaves it out.
    QTest::newRow("other device distance") << RealValue(10, RealValue::METERS, 10000)
                                           << RealValue(10, RealValue::METERS, 0) << false << true;
    QTest::newRow("other value") << RealValue(10, RealValue::METERS)
                                 << RealValue(10.001, RealValue::METERS) << false << false;
    // A default value holds NaN and so does not equal another default value. Code that looks for
    // changes by comparing will see one each time.
    QTest::newRow("defaults") << RealValue() << RealValue() << false << false;
    QTest::newRow("NaN metres") << RealValue(NaN, RealValue::METERS)
                                << RealValue(NaN, RealValue::METERS) << false << false;
}

void TestRealValue::isEqual()
{
    QFETCH(RealValue, a);
    QFETCH(RealValue, b);
    QFETCH(bool, expected);
    QFETCH(bool, sameMeasure);

    // Both directions are checked, and the operator and the equal() template must give the same
    // answer as the method.
    QCOMPARE(a.isEqual(b), expected);
    QCOMPARE(b.isEqual(a), expected);
    QCOMPARE(a == b, expected);
    QCOMPARE(equal<RealValue>(a, b), expected);
    QCOMPARE(a.isSameMeasure(b), sameMeasure);
    QCOMPARE(b.isSameMeasure(a), sameMeasure);

    // The way QML calls them.
    const QMetaObject &mo = RealValue::staticMetaObject;
    const QMetaMethod method = mo.method(mo.indexOfMethod("isEqual(RealValue)"));
    // Starts as the opposite of the expected answer, so a call that never writes its result cannot
    // pass by chance.
    bool invoked = !expected;
    QVERIFY(method.invokeOnGadget(&a, Q_RETURN_ARG(bool, invoked), Q_ARG(RealValue, b)));
    QCOMPARE(invoked, expected);
    const QMetaMethod measure = mo.method(mo.indexOfMethod("isSameMeasure(RealValue)"));
    invoked = !sameMeasure;
    QVERIFY(measure.invokeOnGadget(&a, Q_RETURN_ARG(bool, invoked), Q_ARG(RealValue, b)));
    QCOMPARE(invoked, sameMeasure);
}

// A value stored in a QVariant must come back with its unit, number and sensor distance intact.
void TestRealValue::travelsInVariant()
{
    const RealValue v(50, RealValue::FOOTS, 15240);
    const QVariant variant = QVariant::fromValue(v);
    QCOMPARE(QMetaType::typeName(variant.userType()), "RealValue");
    const RealValue back = variant.value<RealValue>();
    QVERIFY(back.isEqual(v));
    QCOMPARE(back.deviceMM(), 15240u);
}

// No application object is created: nothing here needs an event loop or a window system.
QTEST_APPLESS_MAIN(TestRealValue)
#include "tst_realvalue.moc"
