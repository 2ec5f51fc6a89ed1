/*
 * Holds the state of one range and translates it into the configuration record of its sensor.
 * Changes of state, session, device, trigger, supply frequency and preview exposure arrive as
 * signals, and most of them end in updateDeviceState(), which rebuilds the record from the current
 * properties and sends it. State and device handlers first settle the calibration offset and drop
 * stale pictures and aimings, because the record is built from what they leave behind. A device
 * that is not a VelkoKR gets no record here.
 */
#include "range/hardwaredata.h"

#include "appservices.h"
#include "device/velkokr.h"
#include "range/velkokrsolver.h"
#include "records/session.h"
#include "records/shot.h"
#include "records/trace.h"
#include "targets/targetdescriptor.h"

#include <cmath>

Q_LOGGING_CATEGORY(lcHd, "hd", QtWarningMsg)

namespace {

// A pixel position for the sensor's configuration: rounded to the nearest integer, halves
// upwards. A value that is no finite number, or lies outside what the field can carry, never
// reaches the sensor: the fallback does.
int sensorPixel(double value, int fallback)
{
    // Only NaN and infinities take the fallback. Finite values are clamped before the cast to int:
    // 320.5 gives 321, -3 gives 0 and 70000 gives 65535.
    if (!std::isfinite(value))
        return fallback;
    return int(qBound(0.0, std::floor(value + 0.5), 65535.0));
}

} // namespace

HardwareData::HardwareData(QObject *parent)
    : QObject(parent)
{
    m_calibrationAimingList = new QQmlObjectListModel<CalibrationAiming>(this);
    m_calibrationAimings = m_calibrationAimingList;
    set_calibrationPreviewExposureController(new ExposureController(this));
    m_secondsBeforeShot = AppServices::value("maxSecondsBeforeShot", 10).toInt();
    m_secondsAfterShot = AppServices::value("maxSecondsAfterShot", 1).toInt();

    connect(this, &HardwareData::stateJustChanged, this, &HardwareData::onStateJustChanged);
    connect(this, &HardwareData::sessionChanged, this, &HardwareData::onSessionChanged);
    connect(this, &HardwareData::deviceChanged, this, &HardwareData::onDeviceChanged);
    connect(this, &HardwareData::filterForeignShotsChanged, this,
            &HardwareData::storeCalibrationAgain);
    // The trigger mode and threshold are part of the sensor's record, so a change must be sent as
    // well as stored.
    connect(this, &HardwareData::ultraSensitiveTriggerModeChanged, this, [this] {
        storeCalibrationAgain();
        updateDeviceState();
    });
    connect(this, &HardwareData::microphoneThresholdChanged, this, [this] {
        storeCalibrationAgain();
        updateDeviceState();
    });
    // The slot is named in a string, so the compiler does not notice when the method is renamed;
    // both must be changed together.
    AppServices::connectChange("powerSupplyFrequency", this, "onPowerSupplyFrequencyChanged()");
    connect(this, &HardwareData::testDeviceModeChanged, this, &HardwareData::updateDeviceState);
    connect(this, &HardwareData::calibrationPreviewModeGainChanged, this,
            &HardwareData::updateDeviceState);
    connect(this, &HardwareData::calibrationPreviewModeShutterChanged, this,
            &HardwareData::updateDeviceState);
    // Closes the exposure loop: a proposal becomes the preview gain or shutter, whose change
    // signal runs updateDeviceState(), which in preview forces the value onto the sensor.
    ExposureController *exposure = calibrationPreviewExposureController();
    connect(exposure, &ExposureController::desiredGainChanged, this,
            &HardwareData::set_calibrationPreviewModeGain);
    connect(exposure, &ExposureController::desiredShutterChanged, this,
            &HardwareData::set_calibrationPreviewModeShutter);
}

HardwareData::~HardwareData()
{
    // The sensor object lets go of its USB device with the range that used it.
    if (VelkoKRBase *sensor = device()) {
        // Disconnected first, so that nothing the sensor emits while letting go of its device runs
        // a slot of this half-destroyed object.
        disconnect(sensor, nullptr, this, nullptr);
        sensor->set_device(nullptr);
    }
}

VK_OBJECT_PROPERTY_DEFINE(HardwareData, Session, session)
VK_OBJECT_PROPERTY_DEFINE(HardwareData, Trace, currentTrace)
VK_OBJECT_PROPERTY_DEFINE(HardwareData, Shot, correctionShot)

int HardwareData::traceSampleLimit()
{
    return Trace::maxSamples;
}

// Null both without a device and with a sensor of another kind, so callers must test the result.
VelkoKR *HardwareData::usbSensor() const
{
    return qobject_cast<VelkoKR *>(device());
}

quint16 HardwareData::powerSupplyFrequency()
{
    // Any setting other than 60 counts as 50, so the frame rate derived from it is either 100 or
    // 120.
    const int frequency = AppServices::value("powerSupplyFrequency", 50).toInt();
    return quint16(frequency == 60 ? 60 : 50);
}

int HardwareData::sampleRate() const
{
    // A session with a rate of its own wins; without one, or with rate 0, the rate is twice the
    // supply frequency, the same value the sensor is configured with.
    const Session *s = session();
    return s && s->sampleRate() != 0 ? s->sampleRate() : powerSupplyFrequency() * 2;
}

void HardwareData::update_devicePowerOffTimerSec(int value)
{
    set_devicePowerOffTimerSec(value);
}

void HardwareData::update_calibrationSensitiveDiameterInPixels(int value)
{
    set_calibrationSensitiveDiameterInPixels(value);
}

void HardwareData::clearCalibrationAiming()
{
    if (CalibrationAiming *aiming = calibrationCurrentAiming())
        aiming->clear();
}

void HardwareData::clearCalibrationAimings()
{
    m_calibrationAimingList->clear();
}

void HardwareData::clearPreviewHistories()
{
    m_imageHistory.clear();
    m_angleHistory.clear();
}

void HardwareData::clearPreviewImage()
{
    set_calibrationPreviewImage(QImage());
    set_calibrationPreviewWithinTarget(false);
}

// Runs the clean-up of the state being left, then the preparation of the new one, then the resets
// common to every change. The record is sent last, since it carries the calibration offset that
// entering a calibration may just have replaced.
void HardwareData::onStateJustChanged(State state, State previous)
{
    // Leaving.
    if (previous == Calibration)
        clearCalibrationAimings();
    if (previous == CalibrationPreview) {
        clearPreviewHistories();
        set_calibrationPreviewShotImage(QImage());
    }

    // Entering.
    switch (state) {
    case Calibration:
        clearCalibrationAimings();
        // Coming from the preview continues the same calibration, so its offset and the remembered
        // previous one are kept. Any other entry remembers the offset in use and starts again from
        // the sensor's optical centre.
        if (previous != CalibrationPreview) {
            set_previousCalibrationOffset(calibrationOffset());
            if (VelkoKRBase *sensor = device())
                set_calibrationOffset(QPointF(sensor->opticalCenter()));
        }
        break;
    case CalibrationPreview:
        clearPreviewHistories();
        set_calibrationPreviewShotImage(QImage());
        // Nothing seen yet in this preview: not the last picture of an earlier one.
        clearPreviewImage();
        break;
    case Stoped:
    case ConfigureSelectDevice:
        // Stays set through the removal below, because onDeviceChanged() returns early for a null
        // device. The next real sensor consumes it and supplies its own optical centre as the
        // offset.
        m_offsetFromNextSensor = true;
        set_serialNumber(QString());
        set_device(nullptr);
        break;
    case ConfigureTarget:
    case Shooting:
        break;
    }

    set_calibrationPreviewShotHit(false);
    if (ExposureController *exposure = calibrationPreviewExposureController())
        exposure->reset();
    resetAngleFilter();
    clearCalibrationAiming();
    updateDeviceState();
}

void HardwareData::onSessionChanged(Session *session)
{
    m_traceLimitLogged = false;
    m_sampleLimitLogged = false;
    if (session) {
        connect(session, &Session::targetDescriptorChanged, this, &HardwareData::updateDeviceState);
        connect(session, &Session::distanceChanged, this, &HardwareData::updateDeviceState);
    }
    // Also needed when the session is gone: without a target nothing is solved, and a connected
    // sensor is told to stop processing.
    updateDeviceState();
}

void HardwareData::onDeviceChanged(VelkoKRBase *sensor)
{
    // The old sensor's timer value does not apply to the new one; -1 stands until the sensor
    // reports a change.
    set_devicePowerOffTimerSec(-1);
    if (!sensor) {
        set_calibrationSensitiveDiameterInPixels(0);
        set_targetVisible(false);
        return;
    }
    // Done once after a stop or a device selection. A sensor swapped in later keeps the current
    // offset, unless a calibration is running, which starts from the new sensor's centre in the
    // test further down.
    if (m_offsetFromNextSensor) {
        m_offsetFromNextSensor = false;
        set_calibrationOffset(QPointF(sensor->opticalCenter()));
        clearCalibrationAiming();
        clearCalibrationAimings();
    }
    connect(sensor, &VelkoKRBase::flowReset, this, &HardwareData::onFlowReset);
    connect(sensor, &VelkoKRBase::sample, this, &HardwareData::onSample);
    connect(sensor, &VelkoKRBase::noAiming, this, &HardwareData::onNoAiming);
    connect(sensor, &VelkoKRBase::powerOffTimerSecChanged, this,
            &HardwareData::update_devicePowerOffTimerSec);
    connect(sensor, &VelkoKRBase::calibrationSensitiveDiameterInPixelsChanged, this,
            &HardwareData::update_calibrationSensitiveDiameterInPixels);
    if (state() == Calibration || state() == CalibrationPreview)
        set_calibrationOffset(QPointF(sensor->opticalCenter()));
    _calibrationStorage(false);
    // Must follow the offset assignments above, because the record takes its centre from the
    // calibration offset.
    updateDeviceState();
    set_calibrationPreviewShotHit(false);
    // Another sensor's pictures are not this one's.
    set_calibrationPreviewShotImage(QImage());
    clearPreviewImage();
    onFlowReset();
}

// Rebuilds the sensor's whole configuration from the current state, session and settings, and may
// be called at any time. It starts from a copy of the record the sensor already has, so a field
// not assigned on the path taken keeps its earlier value. Every call also hides the target.
void HardwareData::updateDeviceState()
{
    VelkoKR *sensor = usbSensor();
    if (!sensor) {
        set_targetVisible(false);
        clearPixelsPerMm();
        return;
    }
    const State s = state();
    const bool calibrating = s == Calibration || s == CalibrationPreview;
    const bool preview = s == CalibrationPreview;
    const bool processing = calibrating || s == Shooting;

    VelkoKR::FirmwareState record = sensor->state();
    record.mode = s == Shooting ? 2 : 1;
    record.preview = preview ? 1 : 0;
    // The record's present centre is the fallback, so an offset that is not finite leaves the
    // sensor's centre where it was.
    record.centerX = sensorPixel(calibrationOffset().x(), record.centerX);
    record.centerY = sensorPixel(calibrationOffset().y(), record.centerY);
    record.param1 = 200;
    record.param2 = 255;
    record.param4 = 2;
    record.frameRate = quint16(powerSupplyFrequency() * 2);
    record.option92 = 1;
    record.option9E = 1;
    record.option9F = preview ? 0 : 1;

    const Session *currentSession = session();
    const TargetDescriptor *target = currentSession ? currentSession->targetDescriptor() : nullptr;
    // Two flags, because failing to solve and having nothing to solve differ: without a target, or
    // outside calibration and shooting, both stay false and no target is reported as unsupported.
    bool solved = false;
    bool unsupported = false;
    if (target && processing) {
        VelkoKrSolver solver;
        solver.calibration = calibrating;
        solver.preview = preview;
        solver.focus = sensor->focus();
        solver.distance = currentSession->distance().toMeters();
        solver.blackDiameter = target->blackDiameter();
        solver.scalableTemplate = target->scalableTemplate();
        solver.trackingRadius = target->defaultTrackingRadiusInMeters();
        solver.innerFactor = target->templateInnerFactor;
        solver.outerFactor = target->templateOuterFactor;
        // A scale that is no finite positive number would put NaN into every trace sample.
        solved = solver.solve() && std::isfinite(solver.mmPerPixel) && solver.mmPerPixel > 0;
        if (solved) {
            record.param5 = preview ? 0 : 2;
            record.gain = preview ? 16 : 64;
            record.primaryTemplate = solver.primaryTemplate;
            record.secondaryTemplate = solver.secondaryTemplate;
            // Clamped to the width of the field before narrowing: 300 becomes 255 instead of
            // wrapping to 44.
            record.windowSize = quint8(qBound(0, solver.windowSize, 255));
            record.targetSize = quint16(qBound(0, solver.targetSize, 65535));
            // The solver's flags are indexed 0, 1 and 2, but belong to the templates with ids 1, 2
            // and 4.
            record.templateUsed1 = solver.templateUsed[0] ? 1 : 0;
            record.templateUsed2 = solver.templateUsed[1] ? 1 : 0;
            record.templateUsed4 = solver.templateUsed[2] ? 1 : 0;
            record.template1 = solver.templateById(1).items;
            record.template2 = solver.templateById(2).items;
            record.template4 = solver.templateById(4).items;
            // The flag for differing templates goes to one field in calibration and to the other
            // in preview and shooting. The unused field is zeroed, since the copied record may
            // still hold a 1 from the previous state.
            if (s == Calibration) {
                record.param23 = solver.templatesDiffer ? 1 : 0;
                record.param22 = 0;
            } else {
                record.param23 = 0;
                record.param22 = solver.templatesDiffer ? 1 : 0;
            }
            // The stored value is millimetres per pixel: a length in pixels is multiplied by it to
            // get millimetres.
            set_pixelsPerMm(solver.mmPerPixel);
            set_calibrationSensitiveDiameterInPixels(solver.sensitiveDiameter);
        } else {
            // The copied record may still carry the templates of an earlier target, which must not
            // be sent for one that cannot be solved.
            record.template1.clear();
            record.template2.clear();
            record.template4.clear();
            unsupported = true;
        }
    }

    // The microphone threshold is written only in the ultra-sensitive mode; in the other mode the
    // record keeps the threshold it had.
    if (ultraSensitiveTriggerMode()) {
        record.triggerMode = 2;
        record.triggerThreshold = quint16(qBound(0, microphoneThreshold(), 65535));
    } else {
        record.triggerMode = 1;
    }
    // Processing starts only with a solved geometry and firmware that needs no upgrade; otherwise
    // the record is still sent, with the sensor stopped.
    record.started = solved && !sensor->firmwareUpgradeRequired() && processing;
    sensor->setState(record);
    // Sent after the record, whose own gain for a solved preview is the fixed 16; these calls
    // bring in the gain and shutter chosen for the preview.
    if (preview) {
        sensor->forceWriteVref(4);
        sensor->forceWriteGain(calibrationPreviewModeGain());
        sensor->forceWriteShutter(calibrationPreviewModeShutter());
    }
    set_unsupportedTarget(unsupported);
    set_targetVisible(false);
    // Covers the idle states and a missing target as well as a failed solution, so no scale of an
    // earlier target survives.
    if (!solved)
        clearPixelsPerMm();
}

void HardwareData::clearPixelsPerMm()
{
    // NaN never equals NaN: without the test every configuration would notify again.
    if (!std::isnan(pixelsPerMm()))
        set_pixelsPerMm(std::numeric_limits<double>::quiet_NaN());
}

void HardwareData::onPowerSupplyFrequencyChanged()
{
    VelkoKR *sensor = usbSensor();
    if (!sensor)
        return;
    // Replaces the frame rate alone in a copy of the current record, so the templates, the scale
    // and the target's visibility stay untouched, unlike in updateDeviceState().
    VelkoKR::FirmwareState record = sensor->state();
    record.frameRate = quint16(powerSupplyFrequency() * 2);
    sensor->setState(record);
}

#include "moc_hardwaredata.cpp"
