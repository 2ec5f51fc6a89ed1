/*
 * Drives the shooting range as a small state machine: a mode (home, practice, catalog) and a step
 * within it decide what the hardware does and which session is current. The goto methods change
 * mode and step, and the change signals connected in the constructor then set the hardware state,
 * write recordings and replace the session. Hardware signals for shots, traces and aiming flow
 * back in to update the selection, sounds, automatic replay and storage. One session is current at
 * a time; _resetSession replaces it and carries its shooter and target settings over. Messages
 * share one text, in which a failed save comes back until a write succeeds.
 */
#include "range/rangedata.h"

#include "appservices.h"
#include "records/serie.h"
#include "records/shooter.h"
#include "records/shot.h"
#include "records/trace.h"
#include "storage/storage.h"
#include "targets/targetmanager.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QMetaEnum>
#include <QScopedValueRollback>

#include <cmath>

Q_LOGGING_CATEGORY(lcRd, "rd", QtWarningMsg)

namespace {

const QUrl airgunSound(QStringLiteral("qrc:/sounds/shot-airgun.wav"));
const QUrl firearmSound(QStringLiteral("qrc:/sounds/shot-firearm.wav"));
const QUrl cameraSound(QStringLiteral("qrc:/sounds/photo-camera-sound.wav"));

} // namespace

RangeData::RangeData(QObject *parent)
    : QObject(parent)
{
    // These helpers must exist before the connections below, which use their pointers.
    set_traceSelection(new TraceSelection(this));
    set_hardware(new HardwareData(this));
    set_catalogSessions(new SessionsProxyModel(this));

    setupCatalog();

    if (Storage *st = storage()) {
        connect(st->sortedShooters(), &QQmlObjectListProxyModelBase::countChanged, this,
                &RangeData::selectFirstShooterIfNone);
    }
    if (TargetManager *manager = targetManager()) {
        if (TargetsProxyModel *targets = manager->targets()) {
            // Targets can arrive after the session was made. A session still without one then
            // takes the first, and onTargetChanged fills in distance and caliber.
            connect(targets, &QQmlObjectListProxyModelBase::countChanged, this, [this, targets] {
                Session *s = session();
                if (s && !s->targetDescriptor() && targets->count() > 0)
                    s->set_targetDescriptor(qobject_cast<TargetDescriptor *>(targets->get(0)));
            });
        }
    }

    connect(this, &RangeData::modeChanged, this, &RangeData::onModeChanged);
    connect(this, &RangeData::modeJustChanged, this, &RangeData::onModeJustChanged);
    connect(this, &RangeData::catalogStepJustChanged, this, &RangeData::onCatalogStepJustChanged);
    connect(this, &RangeData::catalogStepChanged, this, &RangeData::updateSessionHold);
    connect(this, &RangeData::practiceStepJustChanged, this, &RangeData::onPracticeStepJustChanged);
    connect(this, &RangeData::practiceStepChanged, this, &RangeData::onPracticeStepChanged);
    connect(this, &RangeData::screenSaverDisabledChanged, this,
            &RangeData::onScreenSaverDisabledChanged);
    connect(this, &RangeData::calibrationPreviewModeChanged, this,
            &RangeData::_updateHardwareState);
    connect(this, &RangeData::selectedShotChanged, this, &RangeData::onSelectedShotChanged);
    connect(this, &RangeData::sessionPreChanged, this, &RangeData::onSessionPreChanged);
    connect(this, &RangeData::sessionChanged, this, &RangeData::onSessionChanged);
    connect(this, &RangeData::savedTargetZoomLevelChanged, this, &RangeData::onZoomChanged);
    connect(this, &RangeData::savedTargetCenterChanged, this, &RangeData::onZoomChanged);

    HardwareData *hw = hardware();
    connect(hw, &HardwareData::stateChanged, this, &RangeData::onHardwareStateChanged);
    connect(hw, &HardwareData::correctionModeChanged, this, [this](bool on) {
        if (!on)
            clearMessage();
    });
    connect(hw, &HardwareData::currentTraceChanged, this, &RangeData::onCurrentTraceChanged);
    connect(hw, &HardwareData::shotDetected, this, &RangeData::playShotSound);
    connect(hw, &HardwareData::calibrationShot, this, &RangeData::playShotSound);
    connect(hw, &HardwareData::calibrationPreviewShotOutside, this, &RangeData::playShotSound);
    connect(hw, &HardwareData::calibrationPreviewShot, this, &RangeData::playCameraShotSound);
    connect(hw, &HardwareData::shot, this, &RangeData::onShot);
    connect(hw, &HardwareData::targetShifted, this, &RangeData::onTargetShifted);
    connect(hw, &HardwareData::aimingEnded, this, &RangeData::onAimingEnded);
    connect(hw, &HardwareData::targetExit, this, &RangeData::onTargetExit);
    // A replay that starts or stops ends a running correction, so startCorrection has to stop the
    // replay before it begins.
    connect(traceSelection(), &TraceSelection::replayActiveChanged, this,
            &RangeData::abortCorrection);

    m_autoReplayTimer.setSingleShot(true);
    connect(&m_autoReplayTimer, &QTimer::timeout, this, &RangeData::onAutoReplayTimer);
    m_shootingClock.setInterval(shootingClockInterval);
    connect(&m_shootingClock, &QTimer::timeout, this, &RangeData::onShootingClock);
    m_zoomTimer.setSingleShot(true);
    m_zoomTimer.setInterval(defaultZoomStoreDelay);
    connect(&m_zoomTimer, &QTimer::timeout, this, &RangeData::onZoomTimer);

    TraceSelection *selection = traceSelection();
    selection->set_limitInterval(appValue("limitAimingTraceDisplay", false).toBool());
    selection->set_limitSecondsBeforeShot(
        appValue("aimingTraceDisplaySecondsBeforeShot", 10).toInt());
    selection->set_limitSecondsAfterShot(appValue("aimingTraceDisplaySecondsAfterShot", 1).toInt());

    // The slot is passed as text, so the compiler does not notice if onPowerSupplyFrequencyChanged
    // is renamed or changes its parameters.
    AppServices::connectChange("powerSupplyFrequency", this, "onPowerSupplyFrequencyChanged()");
    if (Storage *st = storage()) {
        // The zero timer delays the update until control is back in the event loop, after the
        // storage has finished its own change. With this as context, the call is dropped if the
        // range is destroyed first.
        connect(st, &Storage::countsChanged, this,
                [this] { QTimer::singleShot(0, this, &RangeData::_updateSelection); });
        connect(st, &Storage::unsavedSessionsChanged, this, &RangeData::onUnsavedSessionsChanged);
        connect(st, &Storage::jobInProgressChanged, this, [this](bool running) {
            if (running)
                return;
            QTimer::singleShot(0, this, [this] {
                _updateSelection();
                selectFirstShooterIfNone();
            });
        });
    }

    // Comes after the connections, so that the first session already passes through
    // onSessionChanged and gets its handlers, control intervals and hold.
    _resetSession();
    _updateSelection();
}

RangeData::~RangeData()
{
    Session *s = session();
    if (s) {
        if (mode() == PracticeMode)
            s->set_live(false);
        // Nothing recorded is lost with the range, whoever forgot to write it.
        writeSession();
        // Signals from the session must not reach handlers that would build a new session while
        // this object is being destroyed.
        disconnect(s, nullptr, this, nullptr);
        Storage *st = storage();
        if (st && s->summaryShotCount() == 0)
            st->sessionList()->remove(s);
    }
    if (Storage *st = storage())
        st->holdSession(this, nullptr);
    // The connection to onScreenSaverDisabledChanged still works inside the destructor body, so
    // the power manager is told to enable the screen saver again.
    set_screenSaverDisabled(false);
}

// The cast yields null when the service is absent or of another type, which is why callers test
// the result.
Storage *RangeData::storage()
{
    return qobject_cast<Storage *>(AppServices::service("storage"));
}

TargetManager *RangeData::targetManager()
{
    return qobject_cast<TargetManager *>(AppServices::service("targetManager"));
}

QVariant RangeData::appValue(const char *name, const QVariant &fallback)
{
    return AppServices::value(name, fallback);
}

QQmlVariantListModel *RangeData::keyList(QPointer<QQmlVariantListModel> &model,
                                         const QMetaEnum &metaEnum)
{
    // The QPointer turns null by itself when the model is destroyed, so the list is then built
    // anew instead of being reached through a dangling pointer. Each enum keeps its own static
    // pointer, shared by all ranges.
    if (!model)
        model = QQmlVariantListModel::fromEnum(metaEnum, QCoreApplication::instance());
    return model;
}

QQmlVariantListModel *RangeData::enumRangeDataMode()
{
    static QPointer<QQmlVariantListModel> model;
    return keyList(model, QMetaEnum::fromType<Mode>());
}

QQmlVariantListModel *RangeData::enumRangeDataPracticeStep()
{
    static QPointer<QQmlVariantListModel> model;
    return keyList(model, QMetaEnum::fromType<PracticeStep>());
}

QQmlVariantListModel *RangeData::enumRangeDataCatalogStep()
{
    static QPointer<QQmlVariantListModel> model;
    return keyList(model, QMetaEnum::fromType<CatalogStep>());
}

QString RangeData::shooterName() const
{
    // An empty name also means that no shooter is chosen; gotoSelectTargetStep relies on this to
    // refuse the step.
    const Session *s = session();
    const Shooter *shooter = s ? s->shooter() : nullptr;
    return shooter ? shooter->name() : QString();
}

// ---- Workflow

void RangeData::_updateHardwareState()
{
    // The state is worked out afresh from mode, step and preview flag, so this may be called at
    // any time. Outside practice the hardware stays stopped whatever practiceStep holds.
    HardwareData::State state = HardwareData::Stoped;
    if (mode() == PracticeMode) {
        switch (practiceStep()) {
        case SelectShooterStep:
            state = HardwareData::Stoped;
            break;
        case ConfigureHardwareStep:
            state = HardwareData::ConfigureSelectDevice;
            break;
        case SelectTargetStep:
            state = HardwareData::ConfigureTarget;
            break;
        case CalibrationStep:
            state = calibrationPreviewMode() ? HardwareData::CalibrationPreview
                                             : HardwareData::Calibration;
            break;
        case ShootingStep:
            state = HardwareData::Shooting;
            break;
        }
    }
    hardware()->set_state(state);
    // The clock runs only while shooting. Starting a QTimer that is already running restarts its
    // interval.
    if (state == HardwareData::Shooting)
        m_shootingClock.start();
    else
        m_shootingClock.stop();
}

void RangeData::onHardwareStateChanged()
{
    const HardwareData::State state = hardware()->state();
    set_screenSaverDisabled(state == HardwareData::Calibration ||
                            state == HardwareData::CalibrationPreview ||
                            state == HardwareData::Shooting);
}

void RangeData::onScreenSaverDisabledChanged(bool disabled)
{
    if (QObject *power = AppServices::service("powerManager"))
        QMetaObject::invokeMethod(power, disabled ? "disableScreenSaver" : "enableScreenSaver");
}

void RangeData::gotoPracticeMode()
{
    // Practice can be entered only from home, so a running practice or an open catalog is not
    // disturbed.
    if (mode() != UndefinedMode)
        return;
    const QString last = appValue("lastShooterName", QString()).toString();
    Storage *st = storage();
    if (!last.isEmpty() && st && session()) {
        if (Shooter *shooter = st->getShooter(last, false))
            session()->set_shooter(shooter);
    }
    set_mode(PracticeMode);
    set_practiceStep(SelectShooterStep);
}

void RangeData::gotoCatalogMode()
{
    set_mode(CatalogMode);
    set_catalogStep(SelectSessionStep);
}

void RangeData::gotoHome()
{
    // The mode changes first: with it undefined, resetting the steps cannot put the hardware into
    // a practice state.
    set_mode(UndefinedMode);
    set_practiceStep(SelectShooterStep);
    set_catalogStep(SelectSessionStep);
}

void RangeData::gotoSelectShooterStep()
{
    if (mode() == PracticeMode)
        set_practiceStep(SelectShooterStep);
}

void RangeData::gotoConfigureHardwareStep()
{
    if (mode() == PracticeMode)
        set_practiceStep(ConfigureHardwareStep);
}

void RangeData::gotoSelectTargetStep()
{
    if (mode() != PracticeMode || practiceStep() == SelectTargetStep)
        return;
    const QString name = shooterName();
    if (name.isEmpty())
        return;
    // Only the way forward from the hardware step remembers the shooter and reads back the stored
    // target and its parameters. Coming back from calibration or shooting keeps the present
    // choice.
    if (practiceStep() == ConfigureHardwareStep) {
        AppServices::setValue("lastShooterName", name);
        _selectedTargetStorage(false);
        _selectedTargetParametersStorage(false);
    }
    set_practiceStep(SelectTargetStep);
}

void RangeData::gotoCalibrationStep()
{
    if (mode() != PracticeMode || practiceStep() == CalibrationStep)
        return;
    // Recalibrating during shooting keeps the session, since only a change to the target step
    // replaces it. The flag tells cancelCalibration to return to shooting.
    if (practiceStep() == ShootingStep) {
        set_calibrationReturnToShooting(true);
        set_practiceStep(CalibrationStep);
        return;
    }
    _selectedTargetStorage(true);
    _selectedTargetParametersStorage(true);
    // When a stored calibration can be read back, the calibration step is skipped. The flag and
    // the message are set after the step change, because entering the shooting step may itself set
    // the message.
    if (hardware()->_calibrationStorage(false)) {
        gotoShootingStep();
        hardware()->set_calibrationRestored(true);
        set_message(tr("Previous calibration settings are in use. You must recalibrate if the "
                       "sensor mount was adjusted or displaced."));
        return;
    }
    set_calibrationReturnToShooting(false);
    set_practiceStep(CalibrationStep);
}

void RangeData::gotoShootingStep()
{
    if (mode() != PracticeMode || practiceStep() == ShootingStep)
        return;
    _targetZoomStorage(false);
    set_practiceStep(ShootingStep);
}

void RangeData::acceptCalibration()
{
    if (mode() != PracticeMode || practiceStep() != CalibrationStep)
        return;
    hardware()->acceptCalibration();
    gotoShootingStep();
}

void RangeData::cancelCalibration()
{
    if (mode() != PracticeMode || practiceStep() != CalibrationStep)
        return;
    // Without shooting to return to, cancelling leads back to the target step, and
    // onPracticeStepJustChanged then starts a fresh session there.
    if (!calibrationReturnToShooting()) {
        gotoSelectTargetStep();
        return;
    }
    hardware()->cancelCalibration();
    gotoShootingStep();
}

void RangeData::restartSession()
{
    if (Session *s = session()) {
        // Written here first and then taken off live, so that _resetSession, which writes only
        // live sessions, does not write it a second time.
        writeRecorded(s);
        s->set_live(false);
    }
    _resetSession();
}

void RangeData::deleteAllShots()
{
    // While the flag is set, _resetSession skips writing the replaced session. The rollback
    // restores the old value on every way out of the method.
    const QScopedValueRollback<bool> discarding(m_discardingSession, true);
    _resetSession();
}

bool RangeData::writeSession()
{
    return writeRecorded(session());
}

// Returns true only when the session was really written. A missing storage, an invalid session or
// an empty one without evenWithoutShots gives false and leaves the failure text untouched.
bool RangeData::writeRecorded(Session *s, bool evenWithoutShots)
{
    Storage *st = storage();
    if (!st || !s || !s->isValid() || (s->isEmpty() && !evenWithoutShots))
        return false;
    if (!s->write()) {
        // The session is remembered only if the store keeps it for a later attempt. Otherwise the
        // pointer is null, onUnsavedSessionsChanged cannot end the failure, and it lasts until a
        // later write succeeds.
        m_unsavedSession = st->unsavedSessions().contains(s) ? s : nullptr;
        m_saveFailure = tr("The practice could not be saved: %1.").arg(st->writeFailure());
        // An instruction of the correction stays until the correction ends.
        if (!hardware()->correctionMode())
            set_message(m_saveFailure);
        return false;
    }
    // The text is taken down only if it is the one on display, so another message that replaced it
    // stays.
    if (!m_saveFailure.isEmpty()) {
        if (message() == m_saveFailure)
            reset_message();
        m_saveFailure.clear();
    }
    m_unsavedSession = nullptr;
    // Called after the failure state is cleared, so a change signal raised by these writes finds
    // nothing left to do in onUnsavedSessionsChanged.
    st->writeUnsavedSessions();
    return true;
}

// The store writes a session that another program's lock kept out by itself, once the lock goes:
// the failure ends with it.
void RangeData::onUnsavedSessionsChanged()
{
    Storage *st = storage();
    if (m_saveFailure.isEmpty() || !m_unsavedSession || !st ||
        st->unsavedSessions().contains(m_unsavedSession))
        return;
    m_unsavedSession = nullptr;
    if (message() == m_saveFailure)
        reset_message();
    m_saveFailure.clear();
}

void RangeData::clearMessage()
{
    // In practice, clearing falls back to the save failure, so the failure shows again after other
    // messages end. Without a failure the text is empty.
    set_message(mode() == PracticeMode ? m_saveFailure : QString());
}

void RangeData::onModeChanged()
{
    if (Session *s = session())
        s->set_live(mode() == PracticeMode);
    _updateHardwareState();
    updateSessionHold();
}

void RangeData::onModeJustChanged(Mode mode, Mode previous)
{
    // Only practice that ends at home needs a new session here; leaving the catalog's session view
    // is handled by onCatalogStepJustChanged.
    if (previous == PracticeMode && mode == UndefinedMode)
        _resetSession();
}

void RangeData::onPracticeStepChanged()
{
    set_calibrationPreviewMode(false);
    // Needed even though switching the preview off also triggers an update: if the preview was
    // already off, the new step would otherwise not reach the hardware.
    _updateHardwareState();
}

void RangeData::onPracticeStepJustChanged(PracticeStep step, PracticeStep previous)
{
    if (previous == ShootingStep) {
        // Recording stops here: whatever the open aiming holds is kept now.
        writeRecorded(session());
        reset_message();
        hardware()->set_calibrationRestored(false);
    }
    // Brings a save failure back into view on entering the shooting step, but leaves a message
    // that is already shown.
    if (step == ShootingStep && message().isEmpty())
        clearMessage();
    // Choosing a target again ends the current practice. The new session starts with the same
    // shooter, target, distance and caliber.
    if (step == SelectTargetStep && (previous == CalibrationStep || previous == ShootingStep)) {
        hardware()->set_calibrationStored(false);
        _resetSession();
    }
}

void RangeData::onCatalogStepJustChanged(CatalogStep step, CatalogStep previous)
{
    if (previous == SessionViewStep && step != SessionViewStep)
        _resetSession();
}

void RangeData::updateSessionHold()
{
    Storage *st = storage();
    if (!st)
        return;
    // The session is held while it is practised on or viewed in the catalog. Passing null in other
    // states releases the hold, so this has to run after each change of mode, catalog step or
    // session.
    const bool inUse =
        mode() == PracticeMode || (mode() == CatalogMode && catalogStep() == SessionViewStep);
    st->holdSession(this, inUse ? session() : nullptr);
}

// ---- The session

void RangeData::_resetSession()
{
    // Replaces the current session in a fixed order: write the old one, copy its settings, list
    // and install the new one, and only then retire the old one. Without a storage nothing happens
    // and the old session stays.
    Storage *st = storage();
    if (!st)
        return;
    Session *previous = session();
    // The practice being replaced keeps what its open aiming holds, unless its shots are deleted.
    if (previous && previous->live() && !m_discardingSession)
        writeRecorded(previous);
    Shooter *shooter = previous ? previous->shooter() : nullptr;
    TargetDescriptor *target = previous ? previous->targetDescriptor() : nullptr;
    RealValue distance = previous ? previous->distance() : RealValue();
    RealValue caliber = previous ? previous->caliber() : RealValue();
    // Only a session without a target falls back to the first one in the list, and distance and
    // caliber then come from that target's defaults instead of the old session.
    if (!target) {
        TargetManager *manager = targetManager();
        TargetsProxyModel *targets = manager ? manager->targets() : nullptr;
        if (targets && targets->count() > 0) {
            target = qobject_cast<TargetDescriptor *>(targets->get(0));
            if (target) {
                distance = target->defaultDistance();
                caliber = target->defaultCaliber();
            }
        }
    }

    auto *fresh = new Session(st, nullptr);
    // Two samples are taken per mains period: 60 Hz gives a rate of 120, and 50 Hz gives 100. Any
    // setting other than 60 counts as 50.
    const int frequency = appValue("powerSupplyFrequency", 50).toInt() == 60 ? 60 : 50;
    fresh->set_sampleRate(ushort(frequency * 2));
    fresh->set_shooter(shooter);
    fresh->set_targetDescriptor(target);
    fresh->set_distance(distance);
    fresh->set_caliber(caliber);
    fresh->set_live(mode() == PracticeMode);
    st->sessionList()->append(fresh);
    set_session(fresh);
    hardware()->set_session(fresh);

    if (previous) {
        // A session that stays in the list is no longer recorded.
        previous->set_live(false);
        // A session without shots is dropped from the list. This waits until set_session and the
        // hardware have moved to the new session, so that they no longer refer to the one removed.
        if (previous->summaryShotCount() == 0)
            st->sessionList()->remove(previous);
    }
}

void RangeData::onSessionPreChanged(Session *old)
{
    Q_UNUSED(old)
    traceSelection()->set_selection(nullptr);
    // The selection, the selected shot and the hardware's aiming belong to the old session and are
    // let go before the switch.
    set_selectedShot(nullptr);
    set_secondsSinceFirstShot(0);
    hardware()->resetAiming();
}

void RangeData::onSessionChanged(Session *s)
{
    if (!s) {
        // The range does not stay without a session. _resetSession installs a new one, which runs
        // this handler again with a valid pointer, and then the workflow returns home.
        _resetSession();
        gotoHome();
        _updateHardwareState();
        updateSessionHold();
        return;
    }
    s->set_controlInterval1Sec(appValue("controlInterval1Sec", 1.0).toDouble());
    // The cast cuts off the fraction, so a setting of 1.9 becomes 1.
    s->set_controlInterval2Sec(int(appValue("controlInterval2Sec", 1.0).toDouble()));
    connect(s, &Session::shooterChanged, this, [this](Shooter *shooter) {
        // A session that loses its shooter cannot go on: a new one replaces it and the user starts
        // from home.
        if (shooter)
            return;
        _resetSession();
        gotoHome();
    });
    connect(s, &Session::targetDescriptorChanged, this, &RangeData::onTargetChanged);
    connect(s, &Session::distanceChanged, this, [this] {
        if (mode() != PracticeMode)
            return;
        _updateHardwareState();
        _selectedTargetParametersStorage(true);
    });
    connect(s, &Session::caliberChanged, this, [this] {
        if (mode() == PracticeMode)
            _selectedTargetParametersStorage(true);
    });
    _updateHardwareState();
    updateSessionHold();
}

void RangeData::onTargetChanged(TargetDescriptor *target)
{
    Session *s = session();
    if (!target || !s) {
        _updateHardwareState();
        return;
    }
    if (mode() == PracticeMode) {
        // The new target is stored first, then the parameters kept for it are read back, before
        // the checks below decide whether distance and caliber suit it.
        _selectedTargetStorage(true);
        _selectedTargetParametersStorage(false);
    }
    const auto offered = [](const QVariantList &values, const RealValue &value) {
        // An unset value is NaN and counts as not offered, so the target's default replaces it.
        // For example, a distance of 25 stays if the target lists 10 and 25, but gives way to the
        // default if it lists only 10 and 50.
        if (std::isnan(value.value()))
            return false;
        for (const QVariant &v : values) {
            if (v.value<RealValue>() == value)
                return true;
        }
        return false;
    };
    if (!offered(target->distances(), s->distance()))
        s->set_distance(target->defaultDistance());
    if (!offered(target->calibers(), s->caliber()))
        s->set_caliber(target->defaultCaliber());
    _updateHardwareState();
}

void RangeData::onPowerSupplyFrequencyChanged()
{
    // The sample rate is fixed when a session is created, so practice cannot go on across a change
    // of mains frequency.
    if (mode() != PracticeMode)
        return;
    gotoHome();
    _resetSession();
}

// ---- Writing, shots and replay

bool RangeData::currentTraceHoldsShot() const
{
    const Trace *trace = hardware()->currentTrace();
    return trace && !trace->shotList()->isEmpty();
}

void RangeData::onAimingEnded()
{
    // Passing true also writes a session that counts as empty, unlike the two handlers below,
    // which wait for a shot in the current trace.
    writeRecorded(session(), true);
}

void RangeData::onTargetShifted()
{
    if (currentTraceHoldsShot())
        writeRecorded(session());
}

void RangeData::onTargetExit()
{
    if (currentTraceHoldsShot())
        writeRecorded(session());
    // onShot only marks the replay as waiting; the delay starts when the aim leaves the target.
    // The setting is in seconds, so 3 gives 3000 ms and 0 fires on the next pass of the event
    // loop.
    if (waitingForAutoReplay()) {
        set_waitingForAutoReplay(false);
        m_autoReplayTimer.start(appValue("autoReplayDelay", 0).toInt() * 1000);
    }
}

void RangeData::onCurrentTraceChanged(Trace *trace)
{
    // A new aiming takes over the display from the selected shot. Clearing autoReplayShot below
    // also cancels a timer already running, because onAutoReplayTimer does nothing without a shot.
    if (trace) {
        set_selectedShot(nullptr);
        traceSelection()->set_selection(trace);
    }
    set_waitingForAutoReplay(false);
    set_autoReplayShot(nullptr);
}

void RangeData::onShot(Shot *shot)
{
    // Selecting must come first: onSelectedShotChanged clears the waiting flag and the replay
    // shot, and would wipe them if they were set before.
    set_selectedShot(shot);
    clearMessage();
    if (appValue("autoReplayEnabled", true).toBool()) {
        set_waitingForAutoReplay(true);
        set_autoReplayShot(shot);
    }
}

void RangeData::onSelectedShotChanged(Shot *shot)
{
    if (!shot)
        return;
    traceSelection()->set_selection(shot);
    abortCorrection();
    set_waitingForAutoReplay(false);
    set_autoReplayShot(nullptr);
}

void RangeData::onAutoReplayTimer()
{
    // Copied to a local variable because selecting the shot can run onSelectedShotChanged, which
    // clears the property.
    Shot *shot = autoReplayShot();
    if (!shot)
        return;
    set_selectedShot(shot);
    traceSelection()->startReplay();
    set_autoReplayShot(nullptr);
}

void RangeData::onShootingClock()
{
    const Session *s = session();
    if (hardware()->state() != HardwareData::Shooting || !s || s->shotList()->isEmpty())
        return;
    const Shot *first = s->shotList()->at(0);
    if (!first)
        return;
    // m_clock, when set, stands in for the system time in milliseconds. With the first shot at
    // 10000 and now at 12900 the result is 2 full seconds; a clock set back gives 0 instead of a
    // negative number.
    const qint64 now = m_clock ? m_clock() : QDateTime::currentMSecsSinceEpoch();
    set_secondsSinceFirstShot(int(qMax<qint64>(0, now - first->timer()) / 1000));
}

void RangeData::playShotSound()
{
    const Session *s = session();
    // A NaN caliber has to be caught here, as it would fail the comparison below and sound like a
    // firearm.
    if (!appValue("shotSoundEnabled", true).toBool() || !s || !s->targetDescriptor() ||
        std::isnan(s->caliber().value()))
        return;
    // 4.5 mm gives the airgun sound, while 5.0 mm and above give the firearm sound.
    const QUrl sound = s->caliber().toMM() < 5.0 ? airgunSound : firearmSound;
    if (QObject *app = AppServices::applicationObject())
        QMetaObject::invokeMethod(app, "playSound", Q_ARG(QUrl, sound));
}

void RangeData::playCameraShotSound()
{
    if (!appValue("shotSoundEnabled", true).toBool())
        return;
    if (QObject *app = AppServices::applicationObject())
        QMetaObject::invokeMethod(app, "playSound", Q_ARG(QUrl, cameraSound));
}

// ---- Correction

void RangeData::startCorrection()
{
    set_waitingForAutoReplay(false);
    set_autoReplayShot(nullptr);
    Session *s = session();
    // Correction works on the last shot, so it needs practice in the shooting step, a session with
    // shots and the hardware's consent. A waiting replay is cancelled even if these checks then
    // refuse.
    if (mode() != PracticeMode || practiceStep() != ShootingStep || !s || s->isEmpty() ||
        !hardware()->correctionAllowed())
        return;
    Shot *last = lastShot();
    if (!last)
        return;
    // Selecting the shot and stopping the replay can both lead to abortCorrection, which also
    // clears the message. They must therefore run before the hardware starts the correction and
    // the instruction is shown.
    set_selectedShot(last);
    traceSelection()->stopReplay();
    hardware()->startCorrection(last);
    set_message(tr("To make correction click the target at the point where you think the real "
                   "breach should be. The next shot will be replaced accordingly."));
}

void RangeData::stopCorrection()
{
    hardware()->stopCorrection();
    // Run after the stop so that the instruction is taken down and a pending save failure can show
    // again.
    abortCorrection();
}

void RangeData::abortCorrection()
{
    hardware()->abortCorrection();
    clearMessage();
}

void RangeData::toogleCorrection()
{
    if (hardware()->correctionMode())
        stopCorrection();
    else
        startCorrection();
}

// ---- Shot navigation

Shot *RangeData::firstShot() const
{
    const Session *s = session();
    return s && !s->shotList()->isEmpty() ? s->shotList()->at(0) : nullptr;
}

Shot *RangeData::lastShot() const
{
    const Session *s = session();
    // The emptiness test keeps the index from becoming -1.
    return s && !s->shotList()->isEmpty() ? s->shotList()->at(s->shotList()->count() - 1) : nullptr;
}

void RangeData::selectFirstShot()
{
    if (Shot *shot = firstShot())
        set_selectedShot(shot);
}

void RangeData::selectLastShot()
{
    if (Shot *shot = lastShot())
        set_selectedShot(shot);
}

void RangeData::selectPreviousShot()
{
    Shot *selected = selectedShot();
    // With nothing selected, both directions begin at the first shot. At either end the selection
    // stays where it is.
    if (!selected) {
        selectFirstShot();
        return;
    }
    if (Shot *previous = selected->previous())
        set_selectedShot(previous);
}

void RangeData::selectNextShot()
{
    Shot *selected = selectedShot();
    if (!selected) {
        selectFirstShot();
        return;
    }
    if (Shot *next = selected->next())
        set_selectedShot(next);
}

void RangeData::selectPreviousShotPage()
{
    Shot *selected = selectedShot();
    if (!selected) {
        selectFirstShot();
        return;
    }
    Serie *serie = selected->serie();
    if (!serie || serie->shotList()->isEmpty())
        return;
    // The first press goes to the start of the current series, the next one to the start of the
    // series before. With series of ten and shot 14 selected, this gives shot 11, then shot 1.
    Shot *first = serie->shotList()->at(0);
    if (first && first != selected) {
        set_selectedShot(first);
        return;
    }
    Serie *previous = serie->previous();
    if (previous && !previous->shotList()->isEmpty())
        set_selectedShot(previous->shotList()->at(0));
}

void RangeData::selectNextShotPage()
{
    Shot *selected = selectedShot();
    if (!selected) {
        selectFirstShot();
        return;
    }
    Serie *serie = selected->serie();
    if (!serie || serie->shotList()->isEmpty())
        return;
    // Mirrors the backward jump but lands on last shots: with series of ten, shot 14 leads to 20
    // and then to 30. An empty next series leaves the selection unchanged.
    Shot *last = serie->shotList()->at(serie->shotList()->count() - 1);
    if (last && last != selected) {
        set_selectedShot(last);
        return;
    }
    Serie *next = serie->next();
    if (next && !next->shotList()->isEmpty())
        set_selectedShot(next->shotList()->at(next->shotList()->count() - 1));
}

#include "moc_rangedata.cpp"
