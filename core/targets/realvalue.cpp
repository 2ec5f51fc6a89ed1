#include "targets/realvalue.h"

#include "targets/geometry.h"

#include <QCoreApplication>

#include <cmath>

namespace {

struct NominalCaliber
{
    double inches;
    double mms;
};

// Inch calibres are named after a nominal size; their bore in millimetres is not the plain
// conversion (.22 is a 5.6 mm bore, not 5.588).
constexpr NominalCaliber nominalCalibers[] = {
    {0.22, 5.6}, {0.223, 5.6}, {0.308, 7.62}, {0.45, 9.0}};

const char *unitText(RealValue::Units units)
{
    switch (units) {
    case RealValue::MMS:
    case RealValue::CALIBER_MMS:
        return "mm";
    case RealValue::METERS:
        return "m";
    case RealValue::FOOTS:
        return "ft";
    case RealValue::INCHES:
    case RealValue::CALIBER_INCHES:
        return "in";
    case RealValue::YARDS:
        return "yrd";
    case RealValue::INVALID:
        break;
    }
    return "nan";
}

} // namespace

RealValue::RealValue(double value, int units, unsigned int deviceMM)
    : m_units(unsigned(units) <= unsigned(CALIBER_INCHES) ? Units(units) : INVALID)
    , m_value(value)
    , m_deviceMM(deviceMM)
{}

bool RealValue::isNaN() const
{
    return std::isnan(m_value);
}

bool RealValue::isEqual(const RealValue &other) const
{
    return m_units == other.m_units && equal<double>(m_value, other.m_value) &&
           m_deviceMM == other.m_deviceMM;
}

bool RealValue::isSameMeasure(const RealValue &other) const
{
    return m_units == other.m_units && equal<double>(m_value, other.m_value);
}

double RealValue::toMM() const
{
    switch (m_units) {
    case MMS:
    case CALIBER_MMS:
        return m_value;
    case METERS:
        return m_value * 1000;
    case FOOTS:
        return foots2mm(m_value);
    case INCHES:
        return inches2mm(m_value);
    case YARDS:
        return yards2mm(m_value);
    case CALIBER_INCHES: {
        for (const NominalCaliber &caliber : nominalCalibers) {
            if (equal<double>(m_value, caliber.inches))
                return caliber.mms;
        }
        return inches2mm(m_value);
    }
    case INVALID:
        break;
    }
    return std::numeric_limits<double>::quiet_NaN();
}

double RealValue::toMeters() const
{
    switch (m_units) {
    case MMS:
    case CALIBER_MMS:
        return m_value / 1000;
    case METERS:
        return m_value;
    case FOOTS:
        return foots2meters(m_value);
    case INCHES:
    case CALIBER_INCHES:
        return inches2mm(m_value) / 1000;
    case YARDS:
        return yards2meters(m_value);
    case INVALID:
        break;
    }
    return std::numeric_limits<double>::quiet_NaN();
}

unsigned int RealValue::toDeviceDistanceMM() const
{
    if (m_units == INVALID || m_units == MMS || m_units == CALIBER_MMS || m_units == CALIBER_INCHES)
        return 0;
    if (m_deviceMM != 0)
        return m_deviceMM;
    const double mm = toMM();
    // Only a distance the sensor can be told converts; NaN, negative or too far is "not given".
    if (!(mm > -1 && mm < 4294967296.0))
        return 0;
    return unsigned(std::trunc(mm));
}

QString RealValue::toString() const
{
    if (std::isnan(m_value) || m_units == INVALID)
        return QStringLiteral("nan");
    const QString number = QString::number(m_value, 'g', 6);
    if (m_units == CALIBER_INCHES) {
        // Calibres below one inch are written without their leading zero (.22); any other
        // number keeps all its digits, so that the text still reads as the same value.
        return number.startsWith(QLatin1String("0.")) ? number.mid(1) : number;
    }
    return number + QLatin1String(unitText(m_units));
}

QString RealValue::unitName() const
{
    return QLatin1String(unitText(m_units));
}

QString RealValue::withUnit(const QString &number, Units units)
{
    QString pattern;
    switch (units) {
    case MMS:
    case CALIBER_MMS:
        pattern = QCoreApplication::translate("RealValue", "%1 mm", "millimetres");
        break;
    case METERS:
        pattern = QCoreApplication::translate("RealValue", "%1 m", "metres");
        break;
    case FOOTS:
        pattern = QCoreApplication::translate("RealValue", "%1 ft", "feet");
        break;
    case INCHES:
    case CALIBER_INCHES:
        pattern = QCoreApplication::translate("RealValue", "%1 in", "inches");
        break;
    case YARDS:
        pattern = QCoreApplication::translate("RealValue", "%1 yd", "yards");
        break;
    case INVALID:
        return number;
    }
    return pattern.replace(QLatin1Char(' '), QChar(0x00A0)).arg(number);
}

RealValue RealValue::fromString(const QString &text, bool caliber)
{
    struct Suffix
    {
        const char *text;
        Units units;
    };
    static const Suffix suffixes[] = {
        {"mm", MMS}, {"m", METERS}, {"ft", FOOTS}, {"in", INCHES}, {"yrd", YARDS}};

    const double nan = std::numeric_limits<double>::quiet_NaN();
    QString number;
    Units units = INVALID;
    for (const Suffix &suffix : suffixes) {
        const QLatin1String s(suffix.text);
        if (!text.endsWith(s, Qt::CaseSensitive))
            continue;
        if (suffix.units == MMS) {
            units = caliber ? CALIBER_MMS : MMS;
        } else {
            if (caliber)
                return RealValue(nan, INVALID);
            units = suffix.units;
        }
        number = text.left(text.size() - s.size());
        break;
    }
    if (units == INVALID) {
        if (!caliber || !text.startsWith(QLatin1Char('.')))
            return RealValue(nan, INVALID);
        units = CALIBER_INCHES;
        number = text;
    }

    bool ok = false;
    const double value = number.toDouble(&ok);
    return RealValue(ok ? value : nan, units);
}

// Registered as the program starts, by whatever links RealValue, so that QVariant comparisons of
// calibre and distance lists follow isEqual instead of comparing raw bytes.
static void registerRealValueMetaType()
{
    qRegisterMetaType<RealValue>("RealValue");
    QMetaType::registerEqualsComparator<RealValue>();
}
Q_CONSTRUCTOR_FUNCTION(registerRealValueMetaType)

// Compiled here rather than in the library's shared moc unit, so that linking RealValue does not
// drag in every other class of the library.
#include "moc_realvalue.cpp"
