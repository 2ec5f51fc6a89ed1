#pragma once

// Pieces shared by the range tests: a pistol face that the template solver can handle, samples
// built by hand for the sample processing, a sensor object whose factory data is set without a
// USB device, and a stand-in for the application object.

#include "appservices.h"
#include "device/velkokr.h"
#include "range/hardwaredata.h"
#include "records/session.h"
#include "records/shooter.h"
#include "targets/realvalue.h"
#include "targets/simplescorecalculator.h"
#include "targets/targetdescriptor.h"

#include <QObject>
#include <QUrl>
#include <QVariantList>

#include <memory>

namespace rangefixture {

inline RealValue meters(double value)
{
    return RealValue(value, RealValue::METERS, unsigned(value * 1000));
}

inline RealValue caliberMM(double value)
{
    return RealValue(value, RealValue::CALIBER_MMS);
}

// Ten rings 155.5 .. 11.5 mm, a black of 59.5 mm, scored as whole rings with a 4.5 mm calibre
// (ten up to 8 mm from the centre, nine up to 16, eight up to 24, seven up to 32, ...).
inline TargetDescriptor *
pistolTarget(QObject *parent,
             const QString &uuid = QStringLiteral("{11111111-2222-3333-4444-555555555555}"))
{
    auto *target = new TargetDescriptor(parent);
    target->set_uuid(uuid);
    target->set_name(QStringLiteral("Pistol"));
    target->set_world(QRectF(-85, -85, 170, 170));
    QVector<qreal> rings;
    for (int i = 0; i < 10; ++i)
        rings.append(155.5 - 16.0 * i);
    target->set_rings(rings);
    target->set_blackDiameter(59.5);
    target->set_defaultTrackingRadiusInMeters(0.1555);
    auto *calculator = new SimpleScoreCalculator(target);
    calculator->set_decimals(false);
    target->set_scoreCalculator(calculator);
    target->set_calibers({QVariant::fromValue(caliberMM(4.5))});
    target->set_defaultCaliber(caliberMM(4.5));
    target->set_distances({QVariant::fromValue(meters(10)), QVariant::fromValue(meters(25))});
    target->set_defaultDistance(meters(10));
    return target;
}

// A sensor object that never sees a USB device: its configuration is kept as handed over, and
// its factory data is set by the test.
inline void setFactoryData(VelkoKR &sensor, double focus = 36.0, QPoint centre = QPoint(376, 240),
                           const QString &serial = QStringLiteral("1-2-3-4-5-6-7-8"))
{
    sensor.set_focus(focus);
    sensor.set_opticalCenter(centre);
    sensor.set_serialNumber(serial);
}

// Hand-made samples: 100 a second, 50 device ticks and 10 ms apart.
struct SampleClock
{
    quint32 counter = 1000;
    qint64 time = 1600000000000;
    quint32 ticksPerSample = 50;

    VelkoKRBase::Sample next(bool visible = true, int microphone = 0, double x = 376.0,
                             double y = 240.0)
    {
        VelkoKRBase::Sample s;
        counter += ticksPerSample;
        time += 10;
        s.counter = counter;
        s.time = time;
        s.imageFound = visible;
        s.valid = visible;
        s.x = x;
        s.y = y;
        s.microphone = microphone;
        s.shotLevel = 1000;
        return s;
    }
};

// A series of ten on the pistol face with a 4.5 mm calibre: where each shot lands and its whole
// ring, every point at least 2 mm from a ring's edge.
struct ScriptedShot
{
    QPointF point; // target millimetres
    double score;
};

inline const QVector<ScriptedShot> &scriptedSeries()
{
    static const QVector<ScriptedShot> series{
        {{0, 0}, 10},  {{5, -3}, 10}, {{12, 0}, 9},    {{0, 20}, 8}, {{-28, 0}, 7},
        {{25, 25}, 6}, {{0, -44}, 5}, {{-40, -35}, 4}, {{60, 0}, 3}, {{0, 70}, 2},
    };
    return series;
}

// A session of one shooter on the pistol face at 10 m, at 100 samples a second.
struct PracticeSession
{
    explicit PracticeSession(QObject *owner, const QString &shooterName = QStringLiteral("Anna"))
    {
        target = pistolTarget(owner);
        shooter = new Shooter(nullptr, owner);
        shooter->set_name(shooterName);
        session = new Session(nullptr, owner);
        session->set_sampleRate(100);
        session->set_shooter(shooter);
        session->set_targetDescriptor(target);
        session->set_distance(meters(10));
        session->set_caliber(caliberMM(4.5));
    }
    TargetDescriptor *target = nullptr;
    Shooter *shooter = nullptr;
    Session *session = nullptr;
};

// A range's hardware in a state, its sensor object bound without a USB device, its session on
// the pistol face at 10 m (1.6667 mm a pixel), calibrated at the optical centre.
struct HardwareRig
{
    explicit HardwareRig(HardwareData::State state = HardwareData::Shooting)
    {
        setFactoryData(sensor);
        hardware.set_device(&sensor);
        hardware.set_session(practice.session);
        hardware.set_state(state);
        clock.counter = 100000;
    }

    Session *session() const { return practice.session; }
    Trace *trace() const { return hardware.currentTrace(); }
    int shots() const { return practice.session->shotList()->count(); }
    int traces() const { return practice.session->segmentList()->count(); }

    void feed(const VelkoKRBase::Sample &sample) { hardware.onSample(sample); }
    // Visible samples at the centre, the last one with a trigger when asked.
    void aim(int samples, bool triggerLast = false)
    {
        for (int i = 0; i < samples; ++i)
            feed(clock.next(true, triggerLast && i == samples - 1 ? 100 : 0));
    }
    void trigger() { feed(clock.next(true, 100)); }

    QObject owner;
    VelkoKR sensor;
    PracticeSession practice{&owner};
    HardwareData hardware;
    SampleClock clock;
};

// The application object as core code reads it: by property name. The services are whatever
// the test hands in.
class FakeApp : public QObject
{
    Q_OBJECT
    Q_PROPERTY(
        int powerSupplyFrequency READ powerSupplyFrequency NOTIFY powerSupplyFrequencyChanged)
    Q_PROPERTY(int maxSecondsBeforeShot MEMBER maxSecondsBeforeShot CONSTANT)
    Q_PROPERTY(int maxSecondsAfterShot MEMBER maxSecondsAfterShot CONSTANT)
    Q_PROPERTY(QObject *storage MEMBER storage CONSTANT)
    Q_PROPERTY(QObject *targetManager MEMBER targetManager CONSTANT)
    Q_PROPERTY(QObject *powerManager MEMBER powerManager CONSTANT)
    Q_PROPERTY(bool autoReplayEnabled MEMBER autoReplayEnabled CONSTANT)
    Q_PROPERTY(bool shotSoundEnabled MEMBER shotSoundEnabled CONSTANT)
    Q_PROPERTY(int autoReplayDelay MEMBER autoReplayDelay CONSTANT)
    Q_PROPERTY(double controlInterval1Sec MEMBER controlInterval1Sec CONSTANT)
    Q_PROPERTY(double controlInterval2Sec MEMBER controlInterval2Sec CONSTANT)
    Q_PROPERTY(QString lastShooterName MEMBER lastShooterName NOTIFY lastShooterNameChanged)

public:
    FakeApp() { AppServices::setApplicationObject(this); }
    ~FakeApp() override { AppServices::setApplicationObject(nullptr); }

    int powerSupplyFrequency() const { return m_frequency; }
    void setPowerSupplyFrequency(int frequency)
    {
        if (frequency == m_frequency)
            return;
        m_frequency = frequency;
        emit powerSupplyFrequencyChanged(quint16(frequency));
    }

    int maxSecondsBeforeShot = 10;
    int maxSecondsAfterShot = 1;
    QObject *storage = nullptr;
    QObject *targetManager = nullptr;
    QObject *powerManager = nullptr;
    bool autoReplayEnabled = true;
    bool shotSoundEnabled = true;
    int autoReplayDelay = 0;
    double controlInterval1Sec = 1.0;
    double controlInterval2Sec = 1.0;
    QString lastShooterName;
    QList<QUrl> sounds;

public Q_SLOTS:
    void playSound(const QUrl &source) { sounds.append(source); }

Q_SIGNALS:
    void powerSupplyFrequencyChanged(quint16 frequency);
    void lastShooterNameChanged();

private:
    int m_frequency = 50;
};

// Counts the keep-awake requests as the application's power manager does.
class FakePowerManager : public QObject
{
    Q_OBJECT

public:
    int count = 0;

public Q_SLOTS:
    void disableScreenSaver() { ++count; }
    void enableScreenSaver() { --count; }
};

} // namespace rangefixture
