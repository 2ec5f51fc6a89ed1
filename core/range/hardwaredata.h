#pragma once

#include "device/velkokrbase.h"
#include "filters/chebfilter.h"
#include "models/qqmlobjectlistmodel.h"
#include "property.h"
#include "range/calibrationaiming.h"
#include "range/exposurecontroller.h"
#include "records/session.h"

#include <QImage>
#include <QLoggingCategory>
#include <QPointer>
#include <QPointF>
#include <QString>

#include <deque>
#include <limits>
#include <utility>

class Shot;
class Trace;
class VelkoKR;

Q_DECLARE_LOGGING_CATEGORY(lcHd)

// A range's view of its sensor: the processing state that the range controller sets, the bound
// sensor, the session whose traces it records, the calibration, the trigger settings and the
// live values the range pages show. It turns the state, the target, the distance and the
// calibration into the sensor's configuration (hardwaredata.cpp), turns samples into traces and
// shots (hardwaredata_samples.cpp), and calibrates, corrects and stores calibrations
// (hardwaredata_calibration.cpp).
class HardwareData : public QObject
{
    Q_OBJECT

public:
    enum State : int {
        Stoped = 0,
        ConfigureSelectDevice = 1,
        ConfigureTarget = 2,
        Calibration = 3,
        CalibrationPreview = 4,
        Shooting = 5
    };
    Q_ENUM(State)

private:
    VK_ENUM_PROPERTY(HardwareData::State, state, Stoped)
    VK_OBJECT_PROPERTY_DECL(Session, session)
    VK_READONLY_PROPERTY(bool, unsupportedTarget, false)
    VK_OBJECT_PROPERTY(VelkoKRBase, device)
    VK_READONLY_PROPERTY(int, devicePowerOffTimerSec, -1)
    VK_PROPERTY(bool, testDeviceMode, false)
    VK_PROPERTY(double, minSecondsBetweenShots, 0.25)
    VK_OBJECT_PROPERTY_DECL(Trace, currentTrace)
    VK_PROPERTY(int, maxShotsPerAiming, 1)
    VK_READONLY_PROPERTY(bool, waitingForTargetExit, false)
    VK_READONLY_PROPERTY(bool, correctionAllowed, false)
    VK_READONLY_PROPERTY(bool, correctionMode, false)
    VK_OBJECT_PROPERTY_DECL(Shot, correctionShot)
    VK_READONLY_PROPERTY(double, correctionShotHwAngle, std::numeric_limits<double>::quiet_NaN())
    VK_PROPERTY(QPointF, correctionPoint)
    VK_PROPERTY(bool, filterForeignShots, false)
    VK_PROPERTY(bool, ultraSensitiveTriggerMode, false)
    // Written by the sensor list when it binds a sensor.
    VK_READONLY_PROPERTY(QString, serialNumber)
    VK_READONLY_PROPERTY(int, calibrationSensitiveDiameterInPixels, 0)
    VK_OBJECT_PROPERTY(ExposureController, calibrationPreviewExposureController)
    VK_READONLY_PROPERTY(QImage, calibrationPreviewImage)
    VK_PROPERTY(quint8, calibrationPreviewModeGain, 64)
    VK_PROPERTY(quint16, calibrationPreviewModeShutter, 100)
    VK_READONLY_PROPERTY(bool, calibrationPreviewWithinTarget, false)
    VK_READONLY_PROPERTY(bool, calibrationPreviewShotHit, false)
    VK_READONLY_PROPERTY(QImage, calibrationPreviewShotImage)
    VK_READONLY_PROPERTY(double, calibrationPreviewShotAngle, 0.0)
    VK_PROPERTY(double, calibrationAngle, 0.0)
    VK_PROPERTY(QPointF, calibrationOffset, 376.0, 240.0)
    // Set and cleared by the range controller as well.
    VK_READONLY_PROPERTY(bool, calibrationRestored, false)
    VK_READONLY_PROPERTY(bool, calibrationStored, false)
    VK_PROPERTY(QPointF, previousCalibrationOffset, 376.0, 240.0)
    VK_OBJECT_PROPERTY(CalibrationAiming, calibrationCurrentAiming)
    VK_CONSTANT_PROPERTY(QQmlObjectListModelBase *, calibrationAimings, nullptr)
    VK_READONLY_PROPERTY(double, calibrationAverageAngle, 0.0)
    VK_READONLY_PROPERTY(QPointF, calibrationAveragePoint)
    VK_READONLY_PROPERTY(QPointF, calibrationAverageHwPoint)
    VK_PROPERTY(int, microphoneThreshold, 15)
    VK_READONLY_PROPERTY(int, microphone, 0)
    VK_READONLY_PROPERTY(int, microphoneSlow, 0)
    VK_READONLY_PROPERTY(double, lastPointHwAngle, std::numeric_limits<double>::quiet_NaN())
    VK_READONLY_PROPERTY(double, angle, 0.0)
    VK_READONLY_PROPERTY(bool, targetVisible, false)
    VK_READONLY_PROPERTY(bool, previousSampleImageFound, false)
    VK_READONLY_PROPERTY(bool, previousSampleImageOutOfZone, false)
    // Target millimetres per sensor pixel (despite the name); NaN while no target is solved.
    VK_READONLY_PROPERTY(double, pixelsPerMm, std::numeric_limits<double>::quiet_NaN())

public:
    // The stored calibration: "calibration/" + hex of shooter name, sensor serial number,
    // target uuid and distance; a record of this version and size, as lower-case hex digits.
    static constexpr quint8 calibrationRecordVersion = 1;
    static constexpr int calibrationRecordSize = 31;
    // Constants of the sample processing.
    static constexpr quint32 counterRate = 5000; // device ticks a second
    static constexpr qint64 microphoneWindowMs = 1000;
    static constexpr quint32 foreignShotLevel = 749; // at most this loud: another shooter's shot
    static constexpr quint32 angleHoldLevel = 1000;  // above this the filter input is held
    static constexpr quint32 lostTargetGraceTicks = 504;
    static constexpr qint64 previewWindowMs = 200;
    static constexpr double withinTargetDegrees = 6.0;
    // The calibration keeps and averages every aiming up to this many, far more than any
    // shooter fires to calibrate: only a trigger stuck on reaches it, and then the oldest make
    // way, so that the list and the work of every shot stay bounded.
    static constexpr int calibrationAimingLimit = 500;
    // Neither a target shift nor a new aiming opens a trace in a session that holds this many
    // already (a shift flag that flaps would otherwise open one every other sample, without
    // end); nor is a sample or a shot recorded beyond the session's bounds of those. What the
    // range records is so always a practice that a session document may hold.
    static constexpr int sessionTraceLimit = Session::maxTraces;

    explicit HardwareData(QObject *parent = nullptr);
    ~HardwareData() override;

    QQmlObjectListModel<CalibrationAiming> *calibrationAimingList() const
    {
        return m_calibrationAimingList;
    }

    // The key and record text of a stored calibration, and the record's decoding; false for a
    // text of another length, version or that is not hexadecimal, or a record with values that
    // are not finite numbers.
    static QString calibrationKey(const QString &shooterName, const QString &serialNumber,
                                  const QString &targetUuid, const QString &distance);
    static QString encodeCalibration(double angle, const QPointF &offset, int microphoneThreshold,
                                     bool filterForeignShots, bool ultraSensitiveTriggerMode);
    struct StoredCalibration
    {
        double angle = 0.0;
        QPointF offset;
        int microphoneThreshold = 0;
        bool filterForeignShots = false;
        bool ultraSensitiveTriggerMode = false;
    };
    static bool decodeCalibration(const QString &text, StoredCalibration &calibration);

    // A trace is cut into a new one before it holds more samples than its stored form can.
    static int traceSampleLimit();

public Q_SLOTS:
    // Builds the sensor configuration from the state, target, distance and calibration and
    // hands it to the bound sensor.
    void updateDeviceState();
    void update_devicePowerOffTimerSec(int value);
    void update_calibrationSensitiveDiameterInPixels(int value);

    // The sample stream of the bound sensor.
    void onSample(VelkoKRBase::Sample sample);
    void onFlowReset();
    void onNoAiming(VelkoKRBase::NoAiming noAiming);
    // Ends all aiming state; the range is about to replace its session.
    void resetAiming();

    // Calibration and correction.
    void acceptCalibration();
    void cancelCalibration();
    void startCorrection(Shot *shot);
    void stopCorrection();
    void abortCorrection();
    // Stores (true) or restores (false) the calibration of this shooter, sensor, target and
    // distance; whether a record was written or restored.
    bool _calibrationStorage(bool store);

Q_SIGNALS:
    void aimingStarted();
    void shotDetected();
    void shot(Shot *shot);
    void targetShifted(bool left);
    void aimingEnded();
    void targetExit();
    void calibrationShot();
    void calibrationPreviewShot();
    void calibrationPreviewShotOutside();

private Q_SLOTS:
    void onPowerSupplyFrequencyChanged();

private:
    void onStateJustChanged(State state, State previous);
    void onSessionChanged(Session *session);
    void onDeviceChanged(VelkoKRBase *device);
    void storeCalibrationAgain();
    VelkoKR *usbSensor() const;
    // The session's sample rate, or the mains' when there is no session.
    int sampleRate() const;
    static quint16 powerSupplyFrequency();
    // Sends the calibration offset to the sensor as its working-window centre.
    void sendCenter();
    void clearCalibrationAiming();
    void clearCalibrationAimings();
    void clearPreviewHistories();
    // The live picture of the preview and whether it sees the target: nothing seen.
    void clearPreviewImage();
    bool usableMapping() const;
    void clearPixelsPerMm();
    void clearLastPointHwAngle();
    // The angle filter, fed only with finite angles; its last output otherwise.
    double filteredAngle(double input);
    void resetAngleFilter();

    // Processing of one sample by state.
    void processCalibration(const VelkoKRBase::Sample &sample, bool shotCondition);
    void processPreview(const VelkoKRBase::Sample &sample, bool shotCondition);
    void rememberShotCounter(quint32 counter);
    void processShootingLost(const VelkoKRBase::Sample &sample, double secondsSinceShot,
                             bool trigger, bool foreign);
    void processShootingVisible(const VelkoKRBase::Sample &sample, double secondsSinceShot,
                                bool trigger, bool foreign);
    void openTrace(qint64 time);
    // Whether the practice holds as much as one may (with `opening`, for a trace more), told once
    // per session in the log.
    bool practiceFull(bool opening);
    // The samples of the session's traces together.
    int practiceSamples();
    bool roomForShot() const;
    void recordShot(const VelkoKRBase::Sample &sample, bool firstShotCut);
    void closeOpenTrace();

    QQmlObjectListModel<CalibrationAiming> *m_calibrationAimingList = nullptr;
    ChebFilter m_angleFilter{nullptr, ChebFilter::LowPass, 0.05, 0.5, 2, true};
    double m_heldAngle = std::numeric_limits<double>::quiet_NaN();
    double m_filteredAngle = 0.0;
    quint32 m_lastShotCounter = 0;
    // False from a new stream on: its counter starts afresh and says nothing about that shot.
    bool m_lastShotCounterValid = false;
    quint32 m_lastVisibleCounter = 0;
    // The target-shift flag of the last sample that was tested for a shift.
    bool m_shiftFlagOn = false;
    // The limit of the calibration aimings has been reported since the list last had room.
    bool m_calibrationLimitLogged = false;
    // The limits of the session's traces and samples have been reported for this session.
    bool m_traceLimitLogged = false;
    bool m_sampleLimitLogged = false;
    // The samples of the session's traces but the open one.
    QPointer<Session> m_countedSession;
    QPointer<Trace> m_countedTrace;
    int m_samplesBefore = 0;
    std::deque<std::pair<qint64, int>> m_microphoneHistory;
    std::deque<std::pair<qint64, QImage>> m_imageHistory;
    std::deque<std::pair<qint64, double>> m_angleHistory;
    bool m_offsetFromNextSensor = true;
    // The application's seconds kept before and after a shot.
    int m_secondsBeforeShot = 10;
    int m_secondsAfterShot = 1;
};
