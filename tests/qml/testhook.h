#pragma once

#include "targets/realvalue.h"

#include <QList>
#include <QPointF>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>

class AppData;
struct LivePractice;
class RangeData;
class Session;
class Shooter;
class TargetDescriptor;

// What the Qt Quick tests need beyond the application object, reached from QML as "testHook":
// stored records built without a sensor, faces of known geometry, a store that refuses writes,
// and the folder for pictures. Grows with the needs of the page tests.
class TestHook : public QObject
{
    Q_OBJECT
    // VELKO_TEST_OUTPUT, or the working folder's "test-output" when it is not set.
    Q_PROPERTY(QString outputFolder READ outputFolder CONSTANT)

public:
    explicit TestHook(AppData *app, QObject *parent = nullptr);
    ~TestHook() override;

    QString outputFolder() const;

    // The path of a file in the output folder, which is created when missing.
    Q_INVOKABLE QString outputPath(const QString &fileName) const;

    // A value with a unit, as the records hold distances and calibres (RealValue::Units codes).
    Q_INVOKABLE RealValue realValue(double value, int units) const;

    // A sensor object on a simulated sensor of its own, outside app.devices, owned by the hook:
    // it reports `connected` while it is attached to its sensor. Tests of pages that only show a
    // sensor's state bind it to a range's hardware themselves.
    Q_INVOKABLE QObject *createSensorObject();
    // Attaches the sensor object to its simulated sensor, or detaches it as when the sensor is
    // pulled out.
    Q_INVOKABLE void setSensorAttached(QObject *sensorObject, bool attached);
    // Deletes a sensor object of createSensorObject() with its simulated sensor (later, in the
    // event loop), as the device list does with an unplugged sensor.
    Q_INVOKABLE void destroySensorObject(QObject *sensorObject);

    // A face of its own (not in the catalogue), owned by the hook. Options, all optional:
    //   name (text), width and height of the world in mm (default 200 x 200, centred),
    //   rings (diameters in mm, outermost first), defaultDistance (metres),
    //   distances (list of metres; default: the default distance alone).
    Q_INVOKABLE TargetDescriptor *createTarget(const QVariantMap &options = QVariantMap());

    // A session in the store's list, built the way the sensor processing builds one. Options, all
    // optional:
    //   shooter (name; created in the store when new, default "Test Shooter"),
    //   target (a TargetDescriptor or a catalogue uuid; default the catalogue's first face),
    //   distance (metres, default 10), distanceUnits (RealValue::Units, default METERS),
    //   caliber (mm, default 4.5), timer (ms since the epoch), comments (text),
    //   series (shots per series, default [] - no traces), write (default true: stored at once),
    //   shots (in place of series: per series a list of {x, y, ms}, a shot whose breach is (x, y)
    //   in mm after the aim rested there for ms, default 500).
    Q_INVOKABLE Session *createSession(const QVariantMap &options = QVariantMap());

    // Takes every session built here out of the store's list and the database. The store's
    // deleteAll() leaves sessions that were never written in its list (the ranges' live ones).
    Q_INVOKABLE void discardSessions();

    // A range controller as the application makes one, with no mode chosen, so that it shows
    // whatever session the test hands it; owned by the hook until discardRanges().
    Q_INVOKABLE QObject *createRange();
    // Deletes the ranges built here, at once.
    Q_INVOKABLE void discardRanges();

    // A range that shoots on a simulated sensor attached without USB, whose clock moves only with
    // the packets sent here (10 ms each): in practice mode for the shooter `shooter` (default
    // "Live Shooter") on the catalogue face `target` (uuid, default the air pistol), calibrated
    // with three shots at the sensor's centre, at the shooting step. One at a time; null when a
    // step fails. Owned by the hook until discardLiveRange(); its session goes with
    // discardSessions().
    Q_INVOKABLE QObject *createLiveRange(const QVariantMap &options = QVariantMap());
    // Sends `packets` packets of the aim at a target point (mm), visible or not, the last one with
    // a shot when asked; false when the sensor does not stream.
    Q_INVOKABLE bool aimAt(QPointF mm, bool visible, int packets, bool shot = false);
    // One aiming at a target point: on the target, the shot, the follow-through that ends the
    // aiming, off the target.
    Q_INVOKABLE bool shootAt(QPointF mm);
    Q_INVOKABLE void discardLiveRange();

    // A store that refuses every write (true) or takes them again (false); true when applied.
    Q_INVOKABLE bool setStoreReadOnly(bool readOnly);

    // The messages logged since the last call (every level; each still reaches QtTest), for checks
    // that a message was logged and how often: QtTest itself can expect warnings only. The first
    // call starts the recording.
    Q_INVOKABLE QStringList takeMessages();
    // The same, warnings and worse only.
    Q_INVOKABLE QStringList takeWarnings();

    // The names of the files in a folder (a resource folder too), sorted.
    Q_INVOKABLE QStringList files(const QString &folder) const;

private:
    QPointer<AppData> m_app;
    QList<QPointer<Session>> m_sessions;
    QList<QPointer<RangeData>> m_ranges;
    std::unique_ptr<LivePractice> m_live;
};
