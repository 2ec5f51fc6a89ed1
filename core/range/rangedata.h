#pragma once

#include "models/qqmlvariantlistmodel.h"
#include "property.h"
#include "range/hardwaredata.h"
#include "records/session.h"
#include "records/sessionsproxymodel.h"
#include "views/traceselection.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QVariant>

#include <functional>

class Storage;
class TargetManager;

Q_DECLARE_LOGGING_CATEGORY(lcRd)

// The controller of one range (shooting lane): its workflow (practice or catalogue, and the step
// in each), the practice session it fills or the stored session it shows, the selected shot, the
// hardware processing and the trace selection; it decides when a session is written, follows
// shots with selection, sound and automatic replay, keeps the display awake while the sensor is
// in use and remembers per shooter the target, its distance and calibre and the target view's
// zoom (rangedata_catalog.cpp holds the catalogue and the stored choices).
//
// It reaches the application's storage, target catalogue, power manager, sounds and settings
// through core/appservices.h; without the application's storage it keeps no practice session.
class RangeData : public QObject
{
    Q_OBJECT

public:
    enum Mode : int { UndefinedMode = 0, PracticeMode = 1, CatalogMode = 2 };
    Q_ENUM(Mode)
    enum PracticeStep : int {
        SelectShooterStep = 0,
        ConfigureHardwareStep = 1,
        SelectTargetStep = 2,
        CalibrationStep = 3,
        ShootingStep = 4
    };
    Q_ENUM(PracticeStep)
    enum CatalogStep : int { SelectSessionStep = 0, SessionViewStep = 1 };
    Q_ENUM(CatalogStep)

private:
    VK_ENUM_PROPERTY(RangeData::Mode, mode, UndefinedMode)
    Q_PROPERTY(QQmlVariantListModel *enumRangeDataMode READ enumRangeDataMode CONSTANT)
    VK_OBJECT_PROPERTY(Session, session)
    VK_OBJECT_PROPERTY(Shot, selectedShot)
    VK_OBJECT_PROPERTY(TraceSelection, traceSelection)
    VK_PROPERTY(bool, displayShotlist, true)
    VK_CONSTANT_PROPERTY(bool, displayTimeline, false)
    VK_PROPERTY(bool, displayTarget, true)
    VK_CONSTANT_PROPERTY(bool, displaySerieOnTraceTarget, false)
    VK_READONLY_PROPERTY_NOSET(bool, displayPanel, false)
    VK_PROPERTY(QVariant, savedTargetZoomLevel)
    VK_PROPERTY(QVariant, savedTargetCenter)
    VK_READONLY_PROPERTY(bool, saveTargetZoomPending, false)
    VK_ENUM_PROPERTY(RangeData::PracticeStep, practiceStep, SelectShooterStep)
    Q_PROPERTY(
        QQmlVariantListModel *enumRangeDataPracticeStep READ enumRangeDataPracticeStep CONSTANT)
    VK_READONLY_PROPERTY(bool, screenSaverDisabled, false)
    VK_READONLY_PROPERTY(bool, calibrationReturnToShooting, false)
    VK_READONLY_PROPERTY(bool, waitingForAutoReplay, false)
    VK_OBJECT_PROPERTY(Shot, autoReplayShot)
    VK_READONLY_PROPERTY(int, secondsSinceFirstShot, 0)
    VK_PROPERTY(bool, calibrationPreviewMode, false)
    VK_OBJECT_PROPERTY(HardwareData, hardware)
    VK_PROPERTY(QString, message)
    VK_ENUM_PROPERTY(RangeData::CatalogStep, catalogStep, SelectSessionStep)
    Q_PROPERTY(
        QQmlVariantListModel *enumRangeDataCatalogStep READ enumRangeDataCatalogStep CONSTANT)
    VK_OBJECT_PROPERTY(Shooter, catalogSelectedShooter)
    VK_OBJECT_PROPERTY(SessionsProxyModel, catalogSessions)
    VK_OBJECT_PROPERTY(Session, catalogSelectedSession)
    VK_READONLY_PROPERTY(bool, previousSessionAvailable, false)
    VK_READONLY_PROPERTY(bool, nextSessionAvailable, false)
    VK_READONLY_PROPERTY(bool, catalogExportEnabled, false)
    VK_READONLY_PROPERTY(bool, catalogDeleteEnabled, false)
    VK_READONLY_PROPERTY(bool, _storingSelectedTargetParameters, false)

public:
    // Zoom records: version, zoom level, centre x and y.
    static constexpr quint8 zoomRecordVersion = 1;
    static constexpr int zoomRecordSize = 25;
    static constexpr int defaultZoomStoreDelay = 500; // ms
    static constexpr int shootingClockInterval = 100; // ms

    explicit RangeData(QObject *parent = nullptr);
    ~RangeData() override;

    // The key lists of the three enumerations, shared by every range.
    static QQmlVariantListModel *enumRangeDataMode();
    static QQmlVariantListModel *enumRangeDataPracticeStep();
    static QQmlVariantListModel *enumRangeDataCatalogStep();

    // A shooter's name as a part of a settings key: "/", "\" and "%" are escaped, so no name
    // changes the key's path; other names stay as they are.
    static QString settingsKeyName(const QString &name);
    static QString defaultTargetKey(const QString &shooterName);
    static QString distanceKey(const QString &shooterName, const QString &targetUuid);
    static QString caliberKey(const QString &shooterName, const QString &targetUuid);
    static QString zoomKey(const QString &shooterName, const QString &targetUuid);
    static QString encodeZoom(double zoomLevel, const QPointF &center);
    // False for a text of another length or version, not hexadecimal, or whose zoom is not a
    // finite number above 0 or whose centre is not finite.
    static bool decodeZoom(const QString &text, double &zoomLevel, QPointF &center);

    // For tests: the delay of a zoom store, and the clock of the time since the first shot.
    void setZoomStoreDelay(int ms) { m_zoomTimer.setInterval(ms); }
    void setClock(std::function<qint64()> clock) { m_clock = std::move(clock); }

public Q_SLOTS:
    // Navigation of the pages.
    void gotoPracticeMode();
    void gotoCatalogMode();
    void gotoHome();
    void gotoSelectShooterStep();
    void gotoConfigureHardwareStep();
    void gotoSelectTargetStep();
    void gotoCalibrationStep();
    void gotoShootingStep();
    void acceptCalibration();
    void cancelCalibration();
    void restartSession();
    void toogleCorrection();
    void startCorrection();
    void stopCorrection();
    void abortCorrection();
    // A fresh session in place of the current one, whose shots are not written.
    void deleteAllShots();

    // Shot navigation of the shot list.
    void selectFirstShot();
    void selectLastShot();
    void selectPreviousShot();
    void selectNextShot();
    void selectPreviousShotPage();
    void selectNextShotPage();

    // The catalogue.
    void gotoSelectSessionStep();
    void gotoSessionViewStep();
    void gotoPreviousSession();
    void gotoNextSession();
    void gotoSession(Session *session);
    void exportSessions(QUrl url);
    void catalogDeleteSelection();
    void _updateSelection();

    // Stored choices; each answers whether it stored or applied a value.
    bool _selectedTargetStorage(bool store);
    bool _selectedTargetParametersStorage(bool store);
    bool _targetZoomStorage(bool store);
    bool storeTargetZoom();

    void _resetSession();
    void _updateHardwareState();
    void playShotSound();
    void playCameraShotSound();

    // Writes the session when it is valid and holds shots; the application calls it before it
    // deletes its ranges, so that quitting keeps every shot. Whether a write succeeded.
    bool writeSession();

private Q_SLOTS:
    void onPowerSupplyFrequencyChanged();

private:
    static Storage *storage();
    static TargetManager *targetManager();
    static QVariant appValue(const char *name, const QVariant &fallback);
    static QQmlVariantListModel *keyList(QPointer<QQmlVariantListModel> &model,
                                         const QMetaEnum &metaEnum);

    void onModeChanged();
    void onModeJustChanged(Mode mode, Mode previous);
    void onPracticeStepChanged();
    void onPracticeStepJustChanged(PracticeStep step, PracticeStep previous);
    void onCatalogStepJustChanged(CatalogStep step, CatalogStep previous);
    void onSessionPreChanged(Session *old);
    void onSessionChanged(Session *session);
    void onSelectedShotChanged(Shot *shot);
    void onTargetChanged(TargetDescriptor *target);
    void onHardwareStateChanged();
    void onScreenSaverDisabledChanged(bool disabled);
    void onCurrentTraceChanged(Trace *trace);
    void onShot(Shot *shot);
    void onTargetExit();
    void onAimingEnded();
    void onTargetShifted();
    void onAutoReplayTimer();
    void onShootingClock();
    void onCatalogSelectedShooterChanged(Shooter *shooter);
    // The catalogue's first session, or none.
    void selectFirstSession();
    // Sessions that came into the catalogue while the store is still being listed.
    void onCatalogSessionsInserted(int first);
    // Whether the catalogue has sessions with shots before and after the one shown.
    void updateSessionNeighbours();
    void onZoomChanged();
    void onZoomTimer();
    void selectFirstShooterIfNone();
    void setupCatalog();
    // The session a range records (practice) or shows (an open stored session) cannot be
    // deleted from the storage while it does.
    void updateSessionHold();
    bool currentTraceHoldsShot() const;
    // Writes a practice session that is valid and holds shots (or, asked so, any valid one), then
    // the sessions whose writes failed before; a failure shows in the message until a write
    // succeeds.
    bool writeRecorded(Session *s, bool evenWithoutShots = false);
    void onUnsavedSessionsChanged();
    // The message line without an instruction: the failure to save, while it lasts, or nothing.
    void clearMessage();
    Shot *firstShot() const;
    Shot *lastShot() const;
    QString shooterName() const;

    QTimer m_autoReplayTimer;
    QTimer m_shootingClock;
    QTimer m_zoomTimer;
    std::function<qint64()> m_clock;
    QString m_saveFailure;
    // The session whose failed write the failure tells of, while the store keeps it unsaved.
    QPointer<Session> m_unsavedSession;
    // Set while deleteAllShots replaces the session: its shots go unwritten.
    bool m_discardingSession = false;
    // The catalogue's choice of session is the range's own, its first session, and not the
    // user's: while the store is still being listed, it follows the first session as sessions
    // come in.
    bool m_firstSessionChosen = false;
    bool m_choosingFirstSession = false;
};
