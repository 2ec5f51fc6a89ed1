#pragma once

#include "appstyle.h"
#include "apptranslations.h"
#include "device/firmwaremanager.h"
#include "device/simulatedsensor.h"
#include "device/updatemanager.h"
#include "device/usbdevicemonitorbase.h"
#include "device/velkokrbase.h"
#include "diagnostics.h"
#include "eventlog.h"
#include "models/qqmlvariantlistmodel.h"
#include "multisoundeffect.h"
#include "powermanager.h"
#include "property.h"
#include "range/rangedata.h"
#include "scenegraphchoice.h"
#include "settingsproperty.h"
#include "storage/storage.h"
#include "storage/unsavedpractices.h"
#include "targets/realvalue.h"
#include "targets/targetmanager.h"
#include "targets/targetsproxymodel.h"

#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <QQuickWindow>
#include <QTimer>
#include <QUrl>

#include <functional>

class SimulatedUsbDeviceMonitor;

// The global application object and the pages' only gateway ("app"): owns the services, keeps
// the user's options, the values of this build, the mode of the main window and the mains
// frequency, turns the sensors on the USB bus into sensor objects, binds the main window and
// releases the training store when the program quits.
//
// core/ reaches it only through the hook of core/appservices.h, which it fills when its services
// exist (its services by property name), so that a tool or test linking velko_core alone links
// without this library and runs with no application object.
class AppData : public QObject
{
    Q_OBJECT

public:
    enum Mode : int { ShootingViewMode = 0, SettingsEditorMode = 1, AboutMode = 2 };
    Q_ENUM(Mode)

    // Where the sensors come from; chosen once, at construction.
    enum class DeviceBus {
        // The simulated bus with one sensor that aims and shoots on its own when the environment
        // variable below is set (to anything but "0"), the USB bus otherwise.
        FromEnvironment,
        Usb,
        // An empty simulated bus, for tests that plug their own sensors.
        Simulated,
    };
    static constexpr const char simulatedSensorVariable[] = "VELKO_SIMULATED_SENSOR";
    // The sensor makers's page for the USB driver that the event log links to.
    static const QUrl driverDownloadUrl;

private:
    // Services, in the order of their creation.
    VK_READONLY_OBJECT_PROPERTY(PowerManager, powerManager)
    VK_READONLY_OBJECT_PROPERTY(AppTranslations, translations)
    VK_READONLY_OBJECT_PROPERTY(Diagnostics, diagnostics)
    VK_READONLY_OBJECT_PROPERTY(EventLog, log)
    VK_READONLY_OBJECT_PROPERTY(Storage, storage)
    VK_READONLY_OBJECT_PROPERTY(TargetManager, targetManager)
    VK_READONLY_OBJECT_PROPERTY(TargetsProxyModel, filteredTargets)
    VK_READONLY_OBJECT_PROPERTY(FirmwareManager, firmwareManager)
    VK_READONLY_OBJECT_PROPERTY(UpdateManager, updateManager)
    // The USB bus or the simulated one, whichever the program runs on.
    VK_READONLY_OBJECT_PROPERTY(UsbDeviceMonitorBase, deviceMonitor)
    // The sensor objects, one for each sensor on the bus, in order of arrival.
    VK_CONSTANT_PROPERTY(QQmlObjectListModelBase *, devices, nullptr)
    VK_READONLY_OBJECT_PROPERTY(AppStyle, style)
    // The main window, set by the main window page when it is complete.
    VK_OBJECT_PROPERTY(QQuickWindow, window)
    // The ranges of the shooting mode; the pages add them with newRange() and remove them
    // through the list.
    VK_CONSTANT_PROPERTY(int, maxRanges, 4)
    VK_CONSTANT_PROPERTY(QQmlObjectListModelBase *, ranges, nullptr)
    // The range the shooting mode shows alone; null when it shows all of them.
    VK_OBJECT_PROPERTY(RangeData, maximizedRange)
    // The range the user works in, which has the keys of the shooting mode: kept here, so that
    // it keeps them while another mode's page is shown. Null: the first range.
    VK_OBJECT_PROPERTY(RangeData, keysRange)

    // The user's options, kept in the settings store.
    Q_PROPERTY(AppData::Mode mode READ mode WRITE set_mode RESET reset_mode NOTIFY modeChanged)
    Q_PROPERTY(QString modeName READ modeName NOTIFY modeChanged)
    VK_SETTINGS_PROPERTY(bool, confirmQuit, "confirmQuit", true)
    VK_SETTINGS_PROPERTY(bool, autoReplayEnabled, "autoReplay", true)
    VK_SETTINGS_PROPERTY(bool, shotSoundEnabled, "shotSoundEnabled", true)
    // 0 automatic (by the system's country), 1 fixed 50 Hz, 2 fixed 60 Hz; any integer is kept.
    VK_SETTINGS_PROPERTY(int, powerSupplyFrequencyMode, "powerSupplyFrequencyMode", 0)
    // The folder (a URL) of the session document last imported or exported, where the file
    // dialogs open next; empty until the first.
    VK_SETTINGS_PROPERTY(QString, documentFolder, "documentFolder", QString())
    // The shooter last taken into a practice; written by the range controller, which reaches
    // this object by property name only (core/appservices.h), hence writable.
    VK_PROPERTY(QString, lastShooterName)
    // Read once at start; a change in the store takes effect at the next start.
    VK_CONSTANT_PROPERTY(bool, enableForceFirmwareUpdate, false)

    // Values of this build.
    VK_CONSTANT_PROPERTY(bool, TarnoBuild, true)
    VK_CONSTANT_PROPERTY(bool, KavrinBuild, false)
    VK_CONSTANT_PROPERTY(QString, iconSource,
                         QStringLiteral("qrc:/images/velko_tarno_icon_48px.svg"))
    VK_CONSTANT_PROPERTY(bool, enableUSB, true)
    VK_CONSTANT_PROPERTY(bool, enableNetwork, false)
    VK_CONSTANT_PROPERTY(bool, enableKR, true)
    VK_CONSTANT_PROPERTY(bool, enableKRW, false)
    VK_CONSTANT_PROPERTY(bool, MAC, isMacBuild())
    VK_CONSTANT_PROPERTY(bool, UNIX, isUnixBuild())
    VK_CONSTANT_PROPERTY(bool, WIN, isWindowsBuild())
    VK_CONSTANT_PROPERTY(bool, debugBuild, false)
    VK_CONSTANT_PROPERTY(bool, enableShotF, false)
    VK_CONSTANT_PROPERTY(int, maxShotF, 0)
    VK_CONSTANT_PROPERTY(bool, enableSidePanel, false)
    VK_CONSTANT_PROPERTY(bool, enableDistance, false)
    VK_CONSTANT_PROPERTY(bool, enableCoordination, false)
    VK_CONSTANT_PROPERTY(bool, enableTimeShift, false)
    VK_CONSTANT_PROPERTY(bool, enableSpeed, false)
    VK_CONSTANT_PROPERTY(bool, pinDistance, false)
    VK_CONSTANT_PROPERTY(bool, pinCoordination, false)
    VK_CONSTANT_PROPERTY(bool, pinTimeShift, false)
    VK_CONSTANT_PROPERTY(bool, pinSpeed, false)
    VK_CONSTANT_PROPERTY(double, minControlInterval1Sec, 0.25)
    VK_CONSTANT_PROPERTY(double, maxControlInterval1Sec, 5.0)
    VK_CONSTANT_PROPERTY(int, minControlInterval2Sec, 1)
    VK_CONSTANT_PROPERTY(int, maxControlInterval2Sec, 5)
    VK_CONSTANT_PROPERTY(double, controlInterval1Sec, 1.0)
    VK_CONSTANT_PROPERTY(double, controlInterval2Sec, 1.0)
    VK_CONSTANT_PROPERTY(int, maxSecondsBeforeShot, 10)
    VK_CONSTANT_PROPERTY(int, maxSecondsAfterShot, 1)
    VK_CONSTANT_PROPERTY(bool, limitAimingTraceDisplay, false)
    VK_CONSTANT_PROPERTY(int, aimingTraceDisplaySecondsBeforeShot, 10)
    VK_CONSTANT_PROPERTY(int, aimingTraceDisplaySecondsAfterShot, 1)
    VK_CONSTANT_PROPERTY(int, autoReplayDelay, 0)
    VK_CONSTANT_PROPERTY(bool, displayAimingZone, false)
    VK_CONSTANT_PROPERTY(int, displayAimingZoneType, 0)
    VK_CONSTANT_PROPERTY(bool, displayAverageAimingPoint, false)
    VK_CONSTANT_PROPERTY(bool, displayAverageShotPoint, false)
    VK_CONSTANT_PROPERTY(bool, displayShotListIndex, true)
    VK_CONSTANT_PROPERTY(bool, displayShotListDirection, true)
    VK_CONSTANT_PROPERTY(bool, displayShotListResult, true)
    VK_CONSTANT_PROPERTY(bool, displayShotListAimingTime, true)
    VK_CONSTANT_PROPERTY(bool, displayShotListHoldInside6aap, false)
    VK_CONSTANT_PROPERTY(bool, displayShotListHoldInside9aap, false)
    VK_CONSTANT_PROPERTY(bool, displayShotListHoldInside10, false)
    VK_CONSTANT_PROPERTY(bool, displayShotListHoldInside10p5, false)
    VK_CONSTANT_PROPERTY(bool, displayShotListHoldInside10aap, false)
    VK_CONSTANT_PROPERTY(bool, displayShotListHoldInside10p5aap, false)
    VK_CONSTANT_PROPERTY(bool, displayShotListTraceSpeed, true)
    VK_CONSTANT_PROPERTY(bool, displayShotListTraceSpeed250ms, false)
    VK_CONSTANT_PROPERTY(bool, displayShotListBreachFromAAP, false)
    VK_CONSTANT_PROPERTY(QString, applicationVersion)
    VK_CONSTANT_PROPERTY(int, gitYear, 2019)
    VK_CONSTANT_PROPERTY(QString, gitDateTime)
    VK_CONSTANT_PROPERTY(QString, gitCommit)
    VK_CONSTANT_PROPERTY(QUrl, applicationSupportUrl,
                         QStringLiteral("https://www.velko.example/support"))
    VK_CONSTANT_PROPERTY(QString, applicationSupportHost)

    // Run-time state.
    VK_READONLY_PROPERTY(bool, showMessageAndQuit, false)
    VK_PROPERTY(QString, message)
    // Why, below the message, where the program knows it; empty otherwise.
    VK_PROPERTY(QString, messageDetail)
    // The program writes what it could not save at quit: the window says so meanwhile.
    VK_READONLY_PROPERTY(bool, saving, false)
    // What became of the unsaved-practice documents of earlier runs, for the window; empty when
    // there is nothing new to tell (or the user has read it).
    VK_READONLY_PROPERTY(QString, recoveryMessage)
    VK_PROPERTY(bool, diagnosticMode, false)
    VK_READONLY_PROPERTY(bool, attentionNeeded, false)
    VK_READONLY_PROPERTY(QString, diagnosticsGraphicsApi)
    VK_READONLY_PROPERTY(QString, applicationDisplayName)
    VK_READONLY_PROPERTY(quint16, powerSupplyFrequency, 50)
    VK_READONLY_PROPERTY(bool, powerSupplyFrequencyDual, false)
    Q_PROPERTY(QQmlVariantListModel *enumAppDataMode READ enumAppDataMode CONSTANT)

public:
    explicit AppData(QObject *parent = nullptr, DeviceBus bus = DeviceBus::FromEnvironment);
    ~AppData() override;

    QQmlObjectListModel<VelkoKRBase> *deviceList() const { return m_deviceList; }
    QQmlObjectListModel<RangeData> *rangeList() const { return m_rangeList; }

    // A new range at the end of the list, with all ranges shown; null when the list is full.
    RangeData *createNewRange();
    // The simulated bus when the program runs on one; null on the USB bus.
    SimulatedUsbDeviceMonitor *simulatedBus() const;
    // Plugs a simulated sensor into the simulated bus (at a new port when `port` is empty) and
    // returns its address; empty on the USB bus. The firmware catalogue gets an image of the
    // firmware the sensor runs when it has none for its hardware, so that its start-up
    // accepts it as a sensor of this program.
    QString plugSimulatedSensor(const SimulatedSensor::Hardware &hardware = {},
                                const QString &port = QString());

    // Valid from the end of the services' construction until the destructor starts.
    static AppData *instance() { return s_instance; }

    Mode mode() const { return m_mode; }
    QString modeName() const;
    // One list shared by every reader, for the pages.
    static QQmlVariantListModel *enumAppDataMode();

    // "h:mm:ss", "mm:ss" or ":ss" by the size of the count.
    Q_INVOKABLE static QString secondsToString(int seconds);
    Q_INVOKABLE static int countUtf8Bytes(const QString &text);
    Q_INVOKABLE static RealValue newRealValue(double value, int units);
    // Where the file dialogs open: the folder of `documentFolder`, else the user's documents,
    // else the home folder, the first that exists (a dialog told a missing folder shows the
    // folder the program was started from).
    Q_INVOKABLE QUrl documentDialogFolder() const;

    // The mains frequency for a country: `mode` 1 gives 50 Hz, 2 gives 60 Hz, 0 the country's
    // own (60 Hz for the Americas' 60 Hz grids, Japan, the Koreas, ...), any other value 50.
    static quint16 mainsFrequency(QLocale::Country country, int mode);
    // The country's grid runs on both 50 and 60 Hz.
    static bool hasDualMainsFrequency(QLocale::Country country);

    // The voices of the sounds created from now on (tests); the audio system's when unset.
    void setSoundVoiceFactory(const MultiSoundEffect::VoiceFactory &factory);
    MultiSoundEffect *soundEffect(const QUrl &source) const { return m_sounds.value(source); }

    // How the scene graph was chosen at start, for the event log's line that names it when the
    // window arrives.
    void setSceneGraphChoice(const SceneGraphChoice &choice) { m_sceneGraphChoice = choice; }

    // The practices that the training database refused at quit: kept in documents, restored at
    // the next start.
    UnsavedPractices *unsavedPractices() const { return m_unsavedPractices; }
    // Opens the training store (when the target catalogue is ready, or again in a test); the
    // message page when it cannot be used.
    void openStore();
    // The longest a quit waits for a training database that another program has locked, over
    // all the writes of the quit, in milliseconds: with the document of what the database
    // refused and the program's end, the quit stays within 3 s of the request on a busy machine.
    static constexpr int quitWriteBudget = 1000;

public Q_SLOTS:
    bool set_mode(AppData::Mode mode);
    // The user has read the recovery message.
    void dismissRecoveryMessage();
    void reset_mode();
    void nextMode();
    void prevMode();
    void gotoShooting();
    void gotoSettings();
    void gotoAbout();
    void gotoDiagnistics();

    void preloadSound(const QUrl &source);
    void playSound(const QUrl &source);

    // A device reported by the monitor (present at its start or plugged in later): a sensor of
    // the family gets a sensor object in `devices`.
    void onNewUsbDevice(UsbDeviceBase *device);
    // The user picked this sensor object for the range: the range remembers it and binds it.
    void connectDevice(RangeData *range, QObject *device);
    // The pages' add-range action.
    void newRange();

Q_SIGNALS:
    void modeChanged(AppData::Mode mode);
    // Another start of the program asked this instance to show its window.
    void raise();

private Q_SLOTS:
    // Runs once the target catalogue exists: opens the training store.
    void openTrainingStore();
    // On quit, before the engine and the pages go: the store closes while they still exist.
    void _cleanup();

private:
    UsbDeviceMonitorBase *createDeviceMonitor(DeviceBus bus);
    // What keeps a sensor from starting, each with its entry in the event log.
    enum SensorProblem : int {
        UnsupportedHardwareProblem = 1 << 0,
        ServiceProblem = 1 << 1,
        NoDriverProblem = 1 << 2,
        PermissionProblem = 1 << 3,
        FirmwareProblem = 1 << 4,
        AnySensorProblem = 0xFF,
    };
    // Writes the event log entries of those of `problems` that the sensor has.
    void reportSensorError(VelkoKRBase *sensor, int problems = AnySensorProblem);
    // A sensor that finished its start-up goes back to the first range that remembers it.
    void returnSensorToRange(VelkoKRBase *sensor);
    void showOpenError();
    // Before the quit's writes: the window shows that it is saving (one frame drawn).
    void announceSaving();
    bool hasPracticeToSave() const;
    // Restores the window's stored geometry and visibility and keeps storing them.
    void bindWindow(QQuickWindow *window);
    void updateGraphicsApi(QQuickWindow *window);

    static bool isMacBuild();
    static bool isUnixBuild();
    static bool isWindowsBuild();
    static Mode storedMode();

    template <typename T>
    void storeOnChange(void (AppData::*changed)(T), const QString &key)
    {
        connect(this, changed, this, [key](T value) { writeSetting(key, value); });
    }
    void updatePowerSupplyFrequency();
    void updateApplicationDisplayName();
    // A warning or error was logged: the user is told unless the log is on screen.
    void raiseAttention();
    // The log is on screen: what it holds has been seen.
    void clearAttentionWhenSeen();
    bool diagnosticsOnScreen() const;

    Mode m_mode = storedMode();
    QQmlObjectListModel<VelkoKRBase> *m_deviceList = nullptr;
    QQmlObjectListModel<RangeData> *m_rangeList = nullptr;
    QHash<QUrl, MultiSoundEffect *> m_sounds;
    MultiSoundEffect::VoiceFactory m_voiceFactory;
    SceneGraphChoice m_sceneGraphChoice;
    UnsavedPractices *m_unsavedPractices = nullptr;
    QMetaObject::Connection m_listingFailure;
    inline static AppData *s_instance = nullptr;
};
