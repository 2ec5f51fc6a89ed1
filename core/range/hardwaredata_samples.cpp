// HardwareData: the sample stream. Samples become the live values of the range pages, the
// calibration aimings, the preview shot, and in shooting the traces in target millimetres with
// their shots, cut before and after the shot and closed when the aiming ends.

#include "range/hardwaredata.h"

#include "records/serie.h"
#include "records/session.h"
#include "records/shot.h"
#include "records/trace.h"
#include "targets/targetdescriptor.h"

#include <QtMath>

#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

const double notANumber = std::numeric_limits<double>::quiet_NaN();

QPointF rotated(const QPointF &v, double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return QPointF(v.x() * c - v.y() * s, v.x() * s + v.y() * c);
}

template <typename Entry>
void trimHistory(std::deque<Entry> &history, qint64 now, qint64 windowMs)
{
    while (history.size() > 1 && std::llabs(now - history.front().first) > windowMs)
        history.pop_front();
}

} // namespace

void HardwareData::clearLastPointHwAngle()
{
    // NaN never equals NaN: without the test every calibration sample would notify again.
    if (!std::isnan(lastPointHwAngle()))
        set_lastPointHwAngle(notANumber);
}

double HardwareData::filteredAngle(double input)
{
    // A sample without an angle must not reach the filter: its recursion would keep the NaN
    // for every later sample. The filter then holds its last output.
    if (std::isfinite(input))
        m_filteredAngle = m_angleFilter.next(input);
    return m_filteredAngle;
}

void HardwareData::resetAngleFilter()
{
    m_angleFilter.reset();
    m_filteredAngle = 0.0;
    m_heldAngle = notANumber;
}

bool HardwareData::usableMapping() const
{
    const Session *s = session();
    const QPointF offset = calibrationOffset();
    return s && s->targetDescriptor() && std::isfinite(pixelsPerMm()) && pixelsPerMm() > 0 &&
           std::isfinite(offset.x()) && std::isfinite(offset.y()) &&
           std::isfinite(calibrationAngle());
}

void HardwareData::onSample(VelkoKRBase::Sample sample)
{
    const State s = state();
    if (!session() || !device() || (s != Calibration && s != CalibrationPreview && s != Shooting))
        return;

    // Whoever sent the sample, an angle or a position that is no reading never reaches the
    // filter, a trace or a calibration: the sample counts as one without the target.
    if (!(std::fabs(sample.angle) <= M_PI))
        sample.angle = notANumber;
    if (sample.valid && !sample.aimReadable())
        sample.valid = false;

    set_targetVisible(sample.valid);
    set_microphone(sample.microphone);
    m_microphoneHistory.emplace_back(sample.time, sample.microphone);
    trimHistory(m_microphoneHistory, sample.time, microphoneWindowMs);
    int slow = 0;
    for (const auto &entry : m_microphoneHistory)
        slow = qMax(slow, entry.second);
    set_microphoneSlow(slow);

    // The unsigned difference absorbs a wrap of the device counter. No shot yet on this stream
    // is as good as one long ago.
    const double secondsSinceShot =
        m_lastShotCounterValid
            ? double((sample.counter - m_lastShotCounter) / (counterRate / 1000)) / 1000.0
            : std::numeric_limits<double>::max();
    const bool trigger = sample.microphone >= microphoneThreshold();
    const bool foreign = trigger && filterForeignShots() && sample.shotLevel <= foreignShotLevel;
    const bool shotCondition = secondsSinceShot >= minSecondsBetweenShots() && trigger && !foreign;

    switch (s) {
    case Calibration:
        processCalibration(sample, shotCondition);
        break;
    case CalibrationPreview:
        processPreview(sample, shotCondition);
        break;
    default:
        if (sample.valid)
            processShootingVisible(sample, secondsSinceShot, trigger, foreign);
        else
            processShootingLost(sample, secondsSinceShot, trigger, foreign);
        break;
    }

    set_previousSampleImageFound(sample.imageFound);
    set_previousSampleImageOutOfZone(sample.imageOutOfZone);
}

void HardwareData::processCalibration(const VelkoKRBase::Sample &sample, bool shotCondition)
{
    const double theta = filteredAngle(sample.angle);
    clearLastPointHwAngle();
    set_angle(theta);

    CalibrationAiming *aiming = calibrationCurrentAiming();
    if (!sample.valid) {
        if (aiming)
            aiming->set_targetVisible(false);
        return;
    }

    const QPointF p(sample.x, sample.y);
    const QPointF aimingPoint = rotated(QPointF(device()->opticalCenter()) - p, theta);
    if (shotCondition)
        rememberShotCounter(sample.counter);
    if (!aiming || aiming->shot()) {
        aiming = new CalibrationAiming(sampleRate(), this);
        set_calibrationCurrentAiming(aiming);
    }
    aiming->appendSample(theta, p, aimingPoint, shotCondition);
    if (!shotCondition)
        return;

    aiming->setParent(m_calibrationAimingList);
    m_calibrationAimingList->append(aiming);
    // Once for each calibration that reaches the limit (a list cleared in between starts anew).
    if (m_calibrationAimingList->count() <= calibrationAimingLimit) {
        m_calibrationLimitLogged = false;
    } else if (!m_calibrationLimitLogged) {
        m_calibrationLimitLogged = true;
        qCWarning(lcHd,
                  "the calibration holds %d aimings, the most it keeps: the oldest make "
                  "way for new ones (is the trigger stuck?)",
                  calibrationAimingLimit);
    }
    while (m_calibrationAimingList->count() > calibrationAimingLimit)
        m_calibrationAimingList->remove(0);
    double angleSum = 0.0;
    QPointF hwSum;
    QPointF pointSum;
    int count = 0;
    for (CalibrationAiming *each : m_calibrationAimingList->items()) {
        if (!each)
            continue;
        angleSum += each->averageShotAngle();
        hwSum += each->averageShotHwPoint();
        pointSum += each->averageShotPoint();
        ++count;
    }
    if (count > 0) {
        set_calibrationAverageAngle(angleSum / count);
        set_calibrationAverageHwPoint(hwSum / count);
        set_calibrationAveragePoint(pointSum / count);
    }
    emit calibrationShot();
}

void HardwareData::processPreview(const VelkoKRBase::Sample &sample, bool shotCondition)
{
    const double theta = filteredAngle(sample.angle);
    clearLastPointHwAngle();
    set_angle(theta);

    const QImage image = device()->preview();
    set_calibrationPreviewImage(image);
    set_calibrationPreviewWithinTarget(std::fabs(sample.tilt) * 180.0 / M_PI <=
                                       withinTargetDegrees);
    ExposureController *exposure = calibrationPreviewExposureController();
    if (usbSensor() && exposure)
        exposure->process(sample.gain, sample.shutter, image);

    m_imageHistory.emplace_back(sample.time, image);
    trimHistory(m_imageHistory, sample.time, previewWindowMs);
    m_angleHistory.emplace_back(sample.time, theta);
    trimHistory(m_angleHistory, sample.time, previewWindowMs);

    if (!shotCondition)
        return;
    rememberShotCounter(sample.counter);
    if (!calibrationPreviewWithinTarget()) {
        emit calibrationPreviewShotOutside();
        return;
    }
    set_calibrationPreviewShotHit(true);
    set_calibrationPreviewShotImage(m_imageHistory.front().second);
    set_calibrationPreviewShotAngle(m_angleHistory.front().second);
    clearPreviewHistories();
    emit calibrationPreviewShot();
}

void HardwareData::processShootingLost(const VelkoKRBase::Sample &sample, double secondsSinceShot,
                                       bool trigger, bool foreign)
{
    Trace *trace = currentTrace();
    const bool open = trace && !trace->readOnly();
    if (!waitingForTargetExit() && open &&
        sample.counter - m_lastVisibleCounter <= lostTargetGraceTicks) {
        // Within the grace time the aiming goes on; only a shot is looked for.
        const int shots = trace->shotList()->count();
        if (secondsSinceShot >= minSecondsBetweenShots() && trace->count() >= 2 &&
            (maxShotsPerAiming() == 0 || maxShotsPerAiming() > shots) && roomForShot() && trigger &&
            !foreign)
            recordShot(sample, false);
        return;
    }
    if (open) {
        trace->set_readOnly(true);
        emit aimingEnded();
        set_waitingForTargetExit(false);
        emit targetExit();
        return;
    }
    if (waitingForTargetExit()) {
        set_waitingForTargetExit(false);
        emit targetExit();
    }
}

void HardwareData::openTrace(qint64 time)
{
    set_currentTrace(session()->appendSegment(time));
}

bool HardwareData::practiceFull(bool opening)
{
    if (opening && session()->segmentList()->count() >= sessionTraceLimit) {
        if (!m_traceLimitLogged) {
            m_traceLimitLogged = true;
            qCWarning(lcHd,
                      "the session holds %d traces: neither a target shift nor a new aiming "
                      "opens another",
                      sessionTraceLimit);
        }
        return true;
    }
    if (practiceSamples() < Session::maxSamples)
        return false;
    if (!m_sampleLimitLogged) {
        m_sampleLimitLogged = true;
        qCWarning(lcHd, "the session holds %d samples: no more are recorded", Session::maxSamples);
    }
    return true;
}

// Counted through once per session: a trace that was open is closed when another opens, and keeps
// its samples from then on; every new trace starts empty.
int HardwareData::practiceSamples()
{
    Session *s = session();
    Trace *open = currentTrace();
    if (open && open->session() != s)
        open = nullptr;
    if (m_countedSession != s) {
        m_samplesBefore = 0;
        for (const Trace *trace : s->segmentList()->items()) {
            if (trace && trace != open)
                m_samplesBefore += trace->count();
        }
        m_countedSession = s;
        m_countedTrace = open;
    } else if (m_countedTrace != open) {
        if (m_countedTrace)
            m_samplesBefore += m_countedTrace->count();
        m_countedTrace = open;
    }
    return m_samplesBefore + (open ? open->count() : 0);
}

bool HardwareData::roomForShot() const
{
    return session()->shotList()->count() < Session::maxShots;
}

void HardwareData::processShootingVisible(const VelkoKRBase::Sample &sample,
                                          double secondsSinceShot, bool trigger, bool foreign)
{
    m_lastVisibleCounter = sample.counter;
    stopCorrection();
    // Without a target, a solved scale and a finite calibration every point would be NaN:
    // nothing is recorded.
    if (!usableMapping())
        return;

    // A flag that stays on reports the same shift: only its coming on opens a trace.
    const bool shiftFlag = sample.targetShifted || sample.targetShiftedLeft;
    const bool shiftStarts = shiftFlag && !m_shiftFlagOn;
    m_shiftFlagOn = shiftFlag;
    if (shiftStarts && practiceFull(true)) {
        // The shift is let pass: the aiming goes on in the trace it was in, if it may.
    } else if (shiftStarts) {
        set_waitingForTargetExit(false);
        if (Trace *trace = currentTrace())
            trace->set_readOnly(true);
        emit targetShifted(sample.targetShiftedLeft);
        openTrace(sample.time);
    }
    if (waitingForTargetExit()) {
        set_angle(0.0);
        return;
    }

    Trace *trace = currentTrace();
    if (trace && !trace->readOnly() && trace->count() >= traceSampleLimit()) {
        // The stored form holds no more: the aiming goes on in a new trace.
        trace->set_readOnly(true);
        emit aimingEnded();
    }
    trace = currentTrace();
    if (trace && !trace->readOnly() && practiceFull(false)) {
        // Nothing more goes into this practice: the aiming ends, so that it is written.
        trace->set_readOnly(true);
        emit aimingEnded();
    }
    if (!trace || trace->readOnly()) {
        if (practiceFull(true))
            return;
        openTrace(sample.time);
        trace = currentTrace();
        if (!trace)
            return;
        emit aimingStarted();
    }

    if (trace->count() == 0)
        resetAngleFilter();
    double input = sample.angle;
    if (sample.holdLevel > angleHoldLevel || trigger) {
        if (!std::isnan(m_heldAngle))
            input = m_heldAngle;
    } else {
        m_heldAngle = sample.angle;
    }
    const double theta = filteredAngle(input);
    set_lastPointHwAngle(theta);
    set_angle(theta - calibrationAngle());

    const QPointF d = (calibrationOffset() - QPointF(sample.x, sample.y)) * pixelsPerMm();
    const QPointF point = rotated(d, theta);
    const Trace::Sample traced(float(point.x()), float(point.y()),
                               float(theta - calibrationAngle()));
    // A scale or calibration far beyond any range could still carry a reading past the sensor's
    // reach, or past a float.
    if (!std::isfinite(traced.angle()) || !Trace::isRecordable(traced))
        return;
    trace->appendSample(sample.time, traced);

    const TargetDescriptor *target = session()->targetDescriptor();
    if (trace->timerEnter() <= 0 && target->breachScore(point, 0.0) > 0)
        trace->set_timerEnter(trace->timerEnd());

    const int sr = sampleRate();
    const int shots = trace->shotList()->count();
    const bool allowed = secondsSinceShot >= minSecondsBetweenShots() && trace->count() >= 2 &&
                         (maxShotsPerAiming() == 0 || maxShotsPerAiming() > shots) && roomForShot();

    // Before the first shot only the last seconds are kept.
    const int before = sr * m_secondsBeforeShot + 1;
    if (shots == 0 && trace->count() >= sr * (m_secondsBeforeShot + 1) + 1)
        trace->trim(trace->count() - before, 0);

    if (allowed && trigger && !foreign) {
        recordShot(sample, true);
        return;
    }

    if (shots > 0) {
        const Shot *last = trace->shotList()->at(shots - 1);
        if (last && trace->count() - int(last->offset()) >= sr * m_secondsAfterShot + 1) {
            set_waitingForTargetExit(true);
            trace->set_readOnly(true);
            emit aimingEnded();
        }
    }
}

void HardwareData::recordShot(const VelkoKRBase::Sample &sample, bool firstShotCut)
{
    emit shotDetected();
    rememberShotCounter(sample.counter);
    Session *s = session();
    Trace *trace = currentTrace();
    if (!s || !trace)
        return;

    const TargetDescriptor *target = s->targetDescriptor();
    const int perSerie = target ? target->defaultShotsPerSerie() : 10;
    const int series = s->serieList()->count();
    int serieIndex = 0;
    if (series > 0) {
        const Serie *last = s->serieList()->at(series - 1);
        serieIndex = last && last->shotList()->count() >= perSerie ? series : series - 1;
    }

    const int before = sampleRate() * m_secondsBeforeShot + 1;
    if (firstShotCut && trace->shotList()->isEmpty() && trace->count() > before)
        trace->trim(trace->count() - before, 0);

    Shot *newShot = trace->appendShot(ushort(qBound(0, serieIndex, 65535)), trace->count() - 2,
                                      false, notANumber);
    if (!newShot)
        return;
    set_calibrationRestored(false);
    set_correctionAllowed(true);
    set_correctionShotHwAngle(lastPointHwAngle());
    emit shot(newShot);
}

void HardwareData::rememberShotCounter(quint32 counter)
{
    m_lastShotCounter = counter;
    m_lastShotCounterValid = true;
}

void HardwareData::onFlowReset()
{
    m_lastShotCounterValid = false;
    m_shiftFlagOn = false;
    m_microphoneHistory.clear();
    clearPreviewHistories();
    resetAngleFilter();
    set_angle(0.0);
    // The shot picture taken stays: the exposure changes of the preview drop samples now and
    // then, and the picture shown must not go blank with them.
    if (ExposureController *exposure = calibrationPreviewExposureController())
        exposure->reset();
}

void HardwareData::onNoAiming(VelkoKRBase::NoAiming noAiming)
{
    const State s = state();
    if (!session() || !device() || (s != Calibration && s != CalibrationPreview && s != Shooting))
        return;

    set_targetVisible(false);
    set_microphone(noAiming.microphone);
    m_microphoneHistory.emplace_back(noAiming.time, noAiming.microphone);
    trimHistory(m_microphoneHistory, noAiming.time, microphoneWindowMs);
    int slow = 0;
    for (const auto &entry : m_microphoneHistory)
        slow = qMax(slow, entry.second);
    set_microphoneSlow(slow);

    if (s == Calibration) {
        clearLastPointHwAngle();
        if (CalibrationAiming *aiming = calibrationCurrentAiming())
            aiming->set_targetVisible(false);
    } else if (s == Shooting) {
        set_waitingForTargetExit(false);
        Trace *trace = currentTrace();
        if (trace && !trace->readOnly()) {
            trace->set_readOnly(true);
            emit aimingEnded();
            emit targetExit();
        }
    }
    set_previousSampleImageFound(false);
    set_previousSampleImageOutOfZone(false);
}

void HardwareData::resetAiming()
{
    set_currentTrace(nullptr);
    set_waitingForTargetExit(false);
    clearCalibrationAiming();
    clearCalibrationAimings();
    set_correctionAllowed(false);
}
