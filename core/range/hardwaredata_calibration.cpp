// HardwareData: calibration, shot correction and the calibration stored per shooter, sensor,
// target and distance.

#include "range/hardwaredata.h"

#include "device/velkokr.h"
#include "records/session.h"
#include "records/shooter.h"
#include "records/shot.h"
#include "settings.h"
#include "targets/targetdescriptor.h"

#include <QByteArray>
#include <QtEndian>

#include <cctype>
#include <cmath>
#include <cstring>

namespace {

const QString calibrationGroup = QStringLiteral("calibration/");

// The bits go through an integer because qToLittleEndian fixes the byte order, so a record reads
// back the same on any host. The target need not be aligned: encodeCalibration writes at offsets
// 1, 9 and 17.
void putDouble(char *at, double value)
{
    quint64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    qToLittleEndian<quint64>(bits, at);
}

// Inverse of putDouble. Any bit pattern is accepted, NaN and infinity included, so
// decodeCalibration tests the results.
double getDouble(const char *at)
{
    const quint64 bits = qFromLittleEndian<quint64>(at);
    double value = 0.0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Rounds halves up and clamps to 16 bits: 375.5 gives 376, -3 gives 0. The clamp comes before the
// cast, since converting an out-of-range double to int is undefined.
int sensorPixel(double value)
{
    return int(qBound(0.0, std::floor(value + 0.5), 65535.0));
}

bool finitePoint(const QPointF &point)
{
    return std::isfinite(point.x()) && std::isfinite(point.y());
}

} // namespace

// The order and the exact text of the four parts make up the key: a change to either leaves
// records already stored out of reach.
QString HardwareData::calibrationKey(const QString &shooterName, const QString &serialNumber,
                                     const QString &targetUuid, const QString &distance)
{
    // The name is written as hex digits: no character of it can change the key's path.
    const QByteArray text = (shooterName + serialNumber + targetUuid + distance).toUtf8();
    return calibrationGroup + QString::fromLatin1(text.toHex());
}

// GCC 12 takes the data of a Qt container for a pointer into the container's 24-byte header and
// warns of every write past it; the record holds all calibrationRecordSize bytes written here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wstringop-overflow"
QString HardwareData::encodeCalibration(double angle, const QPointF &offset,
                                        int microphoneThreshold, bool filterForeignShots,
                                        bool ultraSensitiveTriggerMode)
{
    // Layout: version at 0, angle at 1, offset x at 9 and y at 17, threshold at 25, flags at 29
    // and 30, so 1 + 3 * 8 + 4 + 2 = 31 bytes. decodeCalibration reads the same offsets; change
    // both together, with a new version.
    QByteArray record(calibrationRecordSize, '\0');
    char *b = record.data();
    b[0] = char(calibrationRecordVersion);
    putDouble(b + 1, angle);
    putDouble(b + 9, offset.x());
    putDouble(b + 17, offset.y());
    qToLittleEndian<qint32>(microphoneThreshold, b + 25);
    b[29] = filterForeignShots ? 1 : 0;
    b[30] = ultraSensitiveTriggerMode ? 1 : 0;
    return QString::fromLatin1(record.toHex());
}
#pragma GCC diagnostic pop

bool HardwareData::decodeCalibration(const QString &text, StoredCalibration &calibration)
{
    if (text.size() != calibrationRecordSize * 2)
        return false;
    const QByteArray hex = text.toLatin1();
    // QByteArray::fromHex skips characters that are not hex digits instead of failing, so they are
    // refused here first.
    for (const char c : hex) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
    }
    const QByteArray record = QByteArray::fromHex(hex);
    if (record.size() != calibrationRecordSize || quint8(record.at(0)) != calibrationRecordVersion)
        return false;
    const char *b = record.constData();
    // Decoded into a local, so the caller's calibration stays untouched when the record is
    // refused.
    StoredCalibration decoded;
    decoded.angle = getDouble(b + 1);
    decoded.offset = QPointF(getDouble(b + 9), getDouble(b + 17));
    decoded.microphoneThreshold = qFromLittleEndian<qint32>(b + 25);
    decoded.filterForeignShots = b[29] != 0;
    decoded.ultraSensitiveTriggerMode = b[30] != 0;
    // A damaged record must not put NaN into the mapping or the sensor's configuration.
    if (!std::isfinite(decoded.angle) || !finitePoint(decoded.offset))
        return false;
    calibration = decoded;
    return true;
}

void HardwareData::sendCenter()
{
    VelkoKR *sensor = usbSensor();
    if (!sensor || !finitePoint(calibrationOffset()))
        return;
    // The sensor's whole state is read, changed in two fields and written back, which keeps the
    // rest of its configuration.
    VelkoKR::FirmwareState record = sensor->state();
    record.centerX = sensorPixel(calibrationOffset().x());
    record.centerY = sensorPixel(calibrationOffset().y());
    sensor->setState(record);
}

void HardwareData::acceptCalibration()
{
    if (m_calibrationAimingList->isEmpty())
        return;
    // Means that are no finite numbers would carry NaN into the mapping and the sensor: the
    // range stays at its calibration.
    if (!std::isfinite(calibrationAverageAngle()) || !finitePoint(calibrationAverageHwPoint()))
        return;
    // Angle and offset are set first: sendCenter and _calibrationStorage take no arguments and
    // read these properties.
    set_calibrationAngle(calibrationAverageAngle());
    set_calibrationOffset(calibrationAverageHwPoint());
    sendCenter();
    _calibrationStorage(true);
}

void HardwareData::cancelCalibration()
{
    set_calibrationOffset(previousCalibrationOffset());
}

void HardwareData::startCorrection(Shot *shot)
{
    if (!shot)
        return;
    set_correctionShot(shot);
    // Starting at the breach itself lets stopCorrection recognise a point that was never moved.
    set_correctionPoint(shot->breach());
    set_correctionMode(true);
}

// Applies a pending correction. processShootingVisible calls this for each sample that sees the
// target, so aiming again ends the correction mode.
void HardwareData::stopCorrection()
{
    Shot *shot = correctionShot();
    if (!correctionAllowed() || !correctionMode() || !shot) {
        abortCorrection();
        return;
    }
    const QPointF breach = shot->breach();
    if (equal<QPointF>(correctionPoint(), breach)) {
        abortCorrection();
        return;
    }
    // Dividing by millimetres per pixel gives pixels; turning by -a then undoes the rotation
    // processShootingVisible applied to the shot. A move of 2 mm in x at 0.5 mm per pixel is 4
    // pixels: the offset shifts by (4, 0) at angle 0 and by (0, -4) at 90 degrees.
    const QPointF d = (correctionPoint() - breach) / pixelsPerMm();
    const double a = correctionShotHwAngle();
    const QPointF offset = calibrationOffset() + QPointF(d.x() * std::cos(a) + d.y() * std::sin(a),
                                                         d.y() * std::cos(a) - d.x() * std::sin(a));
    // Without a scale, an angle or a breach the shift is no number: the calibration stays.
    if (!finitePoint(offset)) {
        abortCorrection();
        return;
    }
    set_calibrationOffset(offset);
    _calibrationStorage(true);
    sendCenter();
    // One correction per shot: recordShot allows the next one.
    set_correctionAllowed(false);
    abortCorrection();
}

// Leaves the calibration and correctionAllowed alone, so an aborted correction can be started
// again. stopCorrection also clears up with it after a success.
void HardwareData::abortCorrection()
{
    set_correctionMode(false);
    set_correctionShot(nullptr);
    set_correctionPoint(QPointF(0.0, 0.0));
}

void HardwareData::storeCalibrationAgain()
{
    // Only a calibration already stored or restored is rewritten; otherwise no record is created.
    if (calibrationStored())
        _calibrationStorage(true);
}

bool HardwareData::_calibrationStorage(bool store)
{
    const VelkoKRBase *sensor = device();
    const Session *s = session();
    const Shooter *shooter = s ? s->shooter() : nullptr;
    const TargetDescriptor *target = s ? s->targetDescriptor() : nullptr;
    if (!sensor || !shooter || shooter->name().isEmpty() || !target)
        return false;
    const QString key = calibrationKey(shooter->name(), sensor->serialNumber(), target->uuid(),
                                       s->distance().toString());
    if (store) {
        if (!std::isfinite(calibrationAngle()) || !finitePoint(calibrationOffset()))
            return false;
        Settings::setValue(key, encodeCalibration(calibrationAngle(), calibrationOffset(),
                                                  microphoneThreshold(), filterForeignShots(),
                                                  ultraSensitiveTriggerMode()));
        set_calibrationStored(true);
        return true;
    }

    StoredCalibration stored;
    // Nothing is set before the whole record has decoded, so a failed restore keeps the current
    // calibration.
    if (!decodeCalibration(Settings::stringValue(key, QString()), stored))
        return false;
    set_calibrationAngle(stored.angle);
    set_calibrationOffset(stored.offset);
    set_microphoneThreshold(stored.microphoneThreshold);
    set_filterForeignShots(stored.filterForeignShots);
    set_ultraSensitiveTriggerMode(stored.ultraSensitiveTriggerMode);
    sendCenter();
    set_calibrationStored(true);
    return true;
}
