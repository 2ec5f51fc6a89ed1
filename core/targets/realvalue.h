#pragma once

#include "equal.h"
#include "property.h"

#include <QMetaType>
#include <QObject>
#include <QString>

#include <limits>

// A number with the unit in which the user or the catalogue gave it (a distance or a calibre),
// plus, for distances, the exact whole-millimetre distance told to the sensor. A plain value:
// it never changes after construction, so its properties have no change signals.
//
// Its meta-type and QVariant comparator are registered at program start (realvalue.cpp); the
// application registers it for QML.
class RealValue
{
    Q_GADGET
public:
    enum Units {
        INVALID = 0,
        MMS = 1,
        METERS = 2,
        FOOTS = 3,
        INCHES = 4,
        YARDS = 5,
        CALIBER_MMS = 6,
        CALIBER_INCHES = 7
    };
    Q_ENUM(Units)

    VK_CONSTANT_PROPERTY(Units, units, INVALID)
    VK_CONSTANT_PROPERTY(double, value, std::numeric_limits<double>::quiet_NaN())
    Q_PROPERTY(bool isNaN READ isNaN CONSTANT)
    Q_PROPERTY(double mms READ toMM CONSTANT)
    Q_PROPERTY(double meters READ toMeters CONSTANT)
    Q_PROPERTY(QString display READ toString CONSTANT)
    Q_PROPERTY(QString unitName READ unitName CONSTANT)

public:
    RealValue() = default;
    // A units code that is no unit gives an INVALID value.
    RealValue(double value, int units, unsigned int deviceMM = 0);

    // Distance in whole millimetres as told to the sensor; 0 = not given.
    unsigned int deviceMM() const { return m_deviceMM; }
    bool isNaN() const;

    // Same unit, numbers equal by equal<double>, same sensor distance; NaN is never equal.
    Q_INVOKABLE bool isEqual(const RealValue &other) const;
    // Same unit and numbers equal by equal<double>, whatever the sensor distances: a stored
    // distance, read back without one, is still the catalogue's distance it was shot at.
    Q_INVOKABLE bool isSameMeasure(const RealValue &other) const;

    double toMM() const;
    double toMeters() const;
    unsigned int toDeviceDistanceMM() const;
    QString toString() const;
    QString unitName() const;
    // A number as the user's language writes it, with the symbol of the unit in that language
    // ("10 m", "4,5 мм", "50 英尺"), the two kept on one line; for a message to the user, where
    // toString() writes the form that the program reads back.
    static QString withUnit(const QString &number, Units units);

    static RealValue fromString(const QString &text, bool caliber);

    bool operator==(const RealValue &other) const { return isEqual(other); }
    bool operator!=(const RealValue &other) const { return !isEqual(other); }

private:
    unsigned int m_deviceMM = 0;
};

Q_DECLARE_METATYPE(RealValue)

// Properties holding a RealValue notify unless the new value isEqual to the current one.
template <>
inline bool equal<RealValue>(const RealValue &a, const RealValue &b)
{
    return a.isEqual(b);
}
