// Calibration of a range with samples built by hand: three calibration shots and their means,
// accepting, cancelling, the calibration stored per shooter, sensor, target and distance, and
// the correction of the offset by one shot.

#include "rangefixture.h"

#include "records/shot.h"
#include "records/trace.h"
#include "settings.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

using namespace rangefixture;

namespace {

const double notANumber = std::numeric_limits<double>::quiet_NaN();
const double infinity = std::numeric_limits<double>::infinity();

struct Rig : HardwareRig
{
    explicit Rig(HardwareData::State state)
        : HardwareRig(state)
    {}

    // `samples` visible samples at one pixel and roll angle, the last with a trigger.
    void aim(int samples, QPointF pixel, double roll = 0.0, bool trigger = true)
    {
        for (int i = 0; i < samples; ++i) {
            VelkoKRBase::Sample s =
                clock.next(true, trigger && i == samples - 1 ? 100 : 0, pixel.x(), pixel.y());
            s.angle = roll;
            hardware.onSample(s);
        }
    }

    QString key() const
    {
        return HardwareData::calibrationKey(QStringLiteral("Anna"), sensor.serialNumber(),
                                            practice.target->uuid(), meters(10).toString());
    }
};

QPointF mapped(QPointF offset, QPointF pixel, double scale, double roll)
{
    const QPointF d = (offset - pixel) * scale;
    return QPointF(d.x() * std::cos(roll) - d.y() * std::sin(roll),
                   d.x() * std::sin(roll) + d.y() * std::cos(roll));
}

bool near(QPointF a, QPointF b, double tolerance)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y()) <= tolerance;
}

} // namespace

class tst_Calibration : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { QSettings().clear(); }

    // Three shots; each aiming's mean covers the aim from half a second to a fifth of a second
    // before its shot, so the jerk of the shot itself does not count.
    void threeShotsAndAccept()
    {
        Rig rig(HardwareData::Calibration);
        QSignalSpy shots(&rig.hardware, &HardwareData::calibrationShot);
        const QVector<QPointF> aims{{380, 236}, {383, 239}, {377, 233}};
        for (const QPointF &aim : aims) {
            rig.aim(60, aim, 0.1, false);
            // The last fifth of a second before the shot pulls far away.
            rig.aim(18, aim + QPointF(30, -30), 0.1, false);
            rig.aim(1, aim + QPointF(30, -30), 0.1, true);
        }
        QCOMPARE(shots.size(), 3);
        QCOMPARE(rig.hardware.calibrationAimingList()->count(), 3);
        QVERIFY(near(rig.hardware.calibrationAverageHwPoint(), QPointF(380, 236), 1e-9));
        QVERIFY(qAbs(rig.hardware.calibrationAverageAngle() - 0.1) < 1e-9);
        // The aiming point is the rotated offset from the optical centre (376, 240).
        QVERIFY(near(rig.hardware.calibrationAveragePoint(),
                     mapped(QPointF(376, 240), QPointF(380, 236), 1.0, 0.1), 1e-9));

        rig.hardware.acceptCalibration();
        QVERIFY(near(rig.hardware.calibrationOffset(), QPointF(380, 236), 1e-9));
        QVERIFY(qAbs(rig.hardware.calibrationAngle() - 0.1) < 1e-9);
        QCOMPARE(rig.sensor.state().centerX, 380);
        QCOMPARE(rig.sensor.state().centerY, 236);
        QVERIFY(rig.hardware.calibrationStored());
        QCOMPARE(Settings::stringValue(rig.key(), QString()),
                 HardwareData::encodeCalibration(rig.hardware.calibrationAngle(),
                                                 rig.hardware.calibrationOffset(), 15, false,
                                                 false));
    }

    void acceptWithoutShotChangesNothing()
    {
        Rig rig(HardwareData::Calibration);
        rig.aim(40, QPointF(390, 230), 0.0, false);
        const QPointF offset = rig.hardware.calibrationOffset();
        rig.hardware.acceptCalibration();
        QCOMPARE(rig.hardware.calibrationOffset(), offset);
        QVERIFY(!rig.hardware.calibrationStored());
        QVERIFY(!Settings::contains(rig.key()));
    }

    // Entering calibration from the preview keeps both offsets; from any other state the
    // offset in use becomes the previous one and calibration starts from the optical centre,
    // which a cancel gives back.
    void enteringAndCancelling()
    {
        Rig rig(HardwareData::Shooting);
        rig.hardware.set_calibrationOffset(QPointF(380, 236));
        rig.hardware.set_state(HardwareData::Calibration);
        QCOMPARE(rig.hardware.previousCalibrationOffset(), QPointF(380, 236));
        QCOMPARE(rig.hardware.calibrationOffset(), QPointF(376, 240));
        rig.hardware.set_calibrationOffset(QPointF(390, 250));
        rig.hardware.set_state(HardwareData::CalibrationPreview);
        rig.hardware.set_state(HardwareData::Calibration);
        QCOMPARE(rig.hardware.calibrationOffset(), QPointF(390, 250));
        QCOMPARE(rig.hardware.previousCalibrationOffset(), QPointF(380, 236));
        rig.hardware.cancelCalibration();
        QCOMPARE(rig.hardware.calibrationOffset(), QPointF(380, 236));
    }

    // The stored record brings back the offset, the angle and the trigger settings, each flag
    // as it was.
    void storedRecordRoundTrips_data()
    {
        QTest::addColumn<bool>("filterForeignShots");
        QTest::addColumn<bool>("ultraSensitive");
        QTest::newRow("both flags") << true << true;
        QTest::newRow("foreign-shot filter only") << true << false;
        QTest::newRow("ultra-sensitive trigger only") << false << true;
    }
    void storedRecordRoundTrips()
    {
        QFETCH(bool, filterForeignShots);
        QFETCH(bool, ultraSensitive);
        Rig rig(HardwareData::Shooting);
        rig.hardware.set_calibrationAngle(-0.25);
        rig.hardware.set_calibrationOffset(QPointF(381.75, 233.5));
        rig.hardware.set_microphoneThreshold(42);
        rig.hardware.set_filterForeignShots(filterForeignShots);
        rig.hardware.set_ultraSensitiveTriggerMode(ultraSensitive);
        QVERIFY(rig.hardware._calibrationStorage(true));
        QCOMPARE(Settings::stringValue(rig.key(), QString()).size(), 62);

        Rig other(HardwareData::Shooting);
        QVERIFY(other.hardware._calibrationStorage(false));
        QCOMPARE(other.hardware.calibrationAngle(), -0.25);
        QCOMPARE(other.hardware.calibrationOffset(), QPointF(381.75, 233.5));
        QCOMPARE(other.hardware.microphoneThreshold(), 42);
        QCOMPARE(other.hardware.filterForeignShots(), filterForeignShots);
        QCOMPARE(other.hardware.ultraSensitiveTriggerMode(), ultraSensitive);
        QVERIFY(other.hardware.calibrationStored());
        QCOMPARE(other.sensor.state().centerX, 382);
        QCOMPARE(other.sensor.state().centerY, 234);
    }

    // Another distance, shooter or sensor is another record; the name never changes the path
    // of the key.
    void keys()
    {
        const QString uuid = QStringLiteral("{A}");
        const QString ten = meters(10).toString();
        QVERIFY(HardwareData::calibrationKey("Anna", "1", uuid, ten) !=
                HardwareData::calibrationKey("Anna", "1", uuid, meters(25).toString()));
        QVERIFY(HardwareData::calibrationKey("Anna", "1", uuid, ten) !=
                HardwareData::calibrationKey("Anna", "2", uuid, ten));
        const QString key = HardwareData::calibrationKey("A/n\\n%a", "1", uuid, ten);
        QCOMPARE(key.count(QLatin1Char('/')), 1);
        QVERIFY(key.startsWith(QStringLiteral("calibration/")));
        QCOMPARE(HardwareData::calibrationKey("Ab", "", "", ""),
                 QStringLiteral("calibration/4162"));
    }

    void damagedRecordIsIgnored_data()
    {
        QTest::addColumn<QString>("text");
        const QString good =
            HardwareData::encodeCalibration(0.1, QPointF(380, 236), 15, false, false);
        QTest::newRow("another version") << QStringLiteral("02") + good.mid(2);
        QTest::newRow("too short") << good.left(60);
        QTest::newRow("too long") << good + QStringLiteral("00");
        QTest::newRow("not hexadecimal") << QStringLiteral("zz") + good.mid(2);
        QTest::newRow("angle not a number")
            << HardwareData::encodeCalibration(notANumber, QPointF(380, 236), 15, false, false);
        QTest::newRow("offset infinite")
            << HardwareData::encodeCalibration(0.1, QPointF(infinity, 236), 15, false, false);
    }
    void damagedRecordIsIgnored()
    {
        QFETCH(QString, text);
        Rig rig(HardwareData::Shooting);
        Settings::setValue(rig.key(), text);
        rig.hardware.set_calibrationOffset(QPointF(370, 250));
        QVERIFY(!rig.hardware._calibrationStorage(false));
        QCOMPARE(rig.hardware.calibrationOffset(), QPointF(370, 250));
        QCOMPARE(rig.hardware.calibrationAngle(), 0.0);
        QVERIFY(!rig.hardware.calibrationStored());
    }

    // Binding the sensor restores what is stored for this shooter, sensor, target and distance.
    void bindingTheSensorRestores()
    {
        Rig rig(HardwareData::ConfigureTarget);
        Settings::setValue(
            rig.key(), HardwareData::encodeCalibration(0.2, QPointF(385, 245), 20, false, false));
        rig.hardware.set_device(nullptr);
        rig.hardware.set_device(&rig.sensor);
        QCOMPARE(rig.hardware.calibrationOffset(), QPointF(385, 245));
        QCOMPARE(rig.hardware.microphoneThreshold(), 20);
    }

    // A sample taken at roll `roll` that mapped to the shot's breach maps to the point the user
    // clicked once the correction is committed.
    void correctionGeometry_data()
    {
        QTest::addColumn<double>("roll");
        QTest::addColumn<QPointF>("move");
        QTest::newRow("10 mm right, level") << 0.0 << QPointF(10, 0);
        QTest::newRow("10 mm right, rolled") << 0.3 << QPointF(10, 0);
        QTest::newRow("down and left, rolled the other way") << -1.0 << QPointF(-4, 7);
    }
    void correctionGeometry()
    {
        QFETCH(double, roll);
        QFETCH(QPointF, move);
        Rig rig(HardwareData::Shooting);
        rig.hardware.set_calibrationOffset(QPointF(380, 236));
        const QPointF pixel(372, 241);
        rig.aim(40, pixel, roll);
        Shot *shot = rig.practice.session->shotList()->at(0);
        QVERIFY(shot);
        const double scale = rig.hardware.pixelsPerMm();
        const QPointF breach = shot->breach();
        QVERIFY(near(breach, mapped(QPointF(380, 236), pixel, scale, roll), 1e-3));

        QVERIFY(rig.hardware.correctionAllowed());
        rig.hardware.startCorrection(shot);
        QVERIFY(rig.hardware.correctionMode());
        QCOMPARE(rig.hardware.correctionPoint(), breach);
        rig.hardware.set_correctionPoint(breach + move);
        // The next visible sample commits it.
        rig.aim(1, pixel, roll, false);
        QVERIFY(!rig.hardware.correctionMode());
        QVERIFY(!rig.hardware.correctionAllowed());
        QVERIFY(!rig.hardware.correctionShot());
        QVERIFY(rig.hardware.calibrationStored());
        const QPointF offset = rig.hardware.calibrationOffset();
        // The breach went through a float sample.
        QVERIFY(near(mapped(offset, pixel, scale, roll), breach + move, 1e-4));
        QCOMPARE(rig.sensor.state().centerX, int(std::floor(offset.x() + 0.5)));
        // Samples already recorded keep their place.
        QVERIFY(near(shot->breach(), breach, 1e-9));
    }

    void correctionAtTheBreachIsAnAbort()
    {
        Rig rig(HardwareData::Shooting);
        rig.aim(40, QPointF(372, 241));
        Shot *shot = rig.practice.session->shotList()->at(0);
        const QPointF offset = rig.hardware.calibrationOffset();
        rig.hardware.startCorrection(shot);
        rig.aim(1, QPointF(372, 241), 0.0, false);
        QVERIFY(!rig.hardware.correctionMode());
        QVERIFY(rig.hardware.correctionAllowed());
        QCOMPARE(rig.hardware.calibrationOffset(), offset);
        QVERIFY(!rig.hardware.calibrationStored());
    }
};

QTEST_GUILESS_MAIN(tst_Calibration)
#include "tst_calibration.moc"
