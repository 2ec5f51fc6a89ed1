#include "appdata.h"

#include "appservices.h"
#include "buildidentity.h"
#include "dialogfocusguard.h"
#include "device/simulatedshooter.h"
#include "device/simulatedusbdevicemonitor.h"
#include "device/usbdevicemonitor.h"
#include "device/velkokr.h"
#include "device/velkousbids.h"
#include "models/qqmlvariantlistmodel.h"
#include "settings.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QLoggingCategory>
#include <QMetaEnum>
#include <QPointer>
#include <QSGRendererInterface>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <memory>

Q_LOGGING_CATEGORY(lcAd, "ad", QtWarningMsg)

namespace {
const QString modeKey = QStringLiteral("mode");
const QString lastShooterNameKey = QStringLiteral("shooters/default");
constexpr quint8 soundVoices = 5;
const QString windowXKey = QStringLiteral("window/x");
const QString windowYKey = QStringLiteral("window/y");
const QString windowWidthKey = QStringLiteral("window/width");
const QString windowHeightKey = QStringLiteral("window/height");
const QString windowVisibilityKey = QStringLiteral("window/visibility");
// The longest the quit waits for the window to show that it is saving.
constexpr int savingFrameWait = 500;
// How often the quit tries again what another program's lock refused, in milliseconds.
constexpr qint64 quitLockRetry = 20;

bool isSensorProduct(quint16 product)
{
    return product == VelkoUsbIds::sensorProduct || product == VelkoUsbIds::bootloaderProduct;
}

bool simulatedSensorRequested()
{
    const QByteArray value = qgetenv(AppData::simulatedSensorVariable).trimmed();
    return !value.isEmpty() && value != "0";
}

bool isModeValue(int value)
{
    return QMetaEnum::fromType<AppData::Mode>().valueToKey(value) != nullptr;
}
} // namespace

const QUrl AppData::driverDownloadUrl(QStringLiteral("https://www.velko.example/drivers"));

AppData::AppData(QObject *parent, DeviceBus bus)
    : QObject(parent)
{
    const bool demonstration = bus == DeviceBus::FromEnvironment && simulatedSensorRequested();
    if (bus == DeviceBus::FromEnvironment)
        bus = demonstration ? DeviceBus::Simulated : DeviceBus::Usb;

    // The values kept in the settings store (the rest are read by their member initialisers).
    m_lastShooterName = Settings::stringValue(lastShooterNameKey, QString());
    m_enableForceFirmwareUpdate =
        Settings::boolValue(QStringLiteral("enableForceFirmwareUpdate"), false);

    // The services, each a child of this object. Their constructors must not use instance().
    set_powerManager(new PowerManager(this));
    set_translations(new AppTranslations(this, QStringLiteral(":/translations")));
    set_diagnostics(new Diagnostics(this));
    set_log(new EventLog(this));
    set_storage(new Storage(this));
    m_unsavedPractices = new UnsavedPractices(m_storage, this);
    set_targetManager(new TargetManager(this));
    set_filteredTargets(new TargetsProxyModel(this));
    // The user's firmware folder is read from the event loop, so that a folder of thousands of
    // files does not hold up the window.
    set_firmwareManager(new FirmwareManager(this, FirmwareManager::defaultFolders(),
                                            FirmwareManager::Reading::InPasses));
    set_updateManager(new UpdateManager(this));
    set_deviceMonitor(createDeviceMonitor(bus));
    m_deviceList = new QQmlObjectListModel<VelkoKRBase>(this, QByteArrayLiteral("serialNumber"));
    m_devices = m_deviceList;
    set_style(new AppStyle(this));
    m_rangeList = new QQmlObjectListModel<RangeData>(this);
    m_ranges = m_rangeList;

    m_applicationVersion = QCoreApplication::applicationVersion();
    m_gitDateTime = BuildIdentity::commitDateTime();
    m_gitCommit = BuildIdentity::commit();
    m_applicationSupportHost = m_applicationSupportUrl.host();

    s_instance = this;
    AppServices::setApplicationObject(this);

    connect(m_storage, &Storage::info, m_log, &EventLog::info);
    connect(m_storage, &Storage::warning, m_log, &EventLog::warning);
    connect(m_storage, &Storage::error, m_log, &EventLog::error);
    connect(m_unsavedPractices, &UnsavedPractices::info, m_log, &EventLog::info);
    connect(m_unsavedPractices, &UnsavedPractices::warning, m_log, &EventLog::warning);
    connect(m_unsavedPractices, &UnsavedPractices::error, m_log, &EventLog::error);
    connect(m_unsavedPractices, &UnsavedPractices::messageChanged, this,
            &AppData::set_recoveryMessage);
    connect(m_log, &EventLog::attentionRequested, this, &AppData::raiseAttention);
    connect(m_targetManager, &TargetManager::initializedChanged, this, &AppData::openTrainingStore);

    // Every change is stored at once, whoever makes it; the mode setting before the frequency
    // that follows from it.
    connect(this, &AppData::modeChanged, this,
            [](AppData::Mode mode) { Settings::setValue(modeKey, int(mode)); });
    storeOnChange(&AppData::confirmQuitChanged, confirmQuitKey());
    storeOnChange(&AppData::autoReplayEnabledChanged, autoReplayEnabledKey());
    storeOnChange(&AppData::shotSoundEnabledChanged, shotSoundEnabledKey());
    storeOnChange(&AppData::powerSupplyFrequencyModeChanged, powerSupplyFrequencyModeKey());
    storeOnChange(&AppData::documentFolderChanged, documentFolderKey());
    storeOnChange(&AppData::lastShooterNameChanged, lastShooterNameKey);
    connect(this, &AppData::powerSupplyFrequencyModeChanged, this,
            &AppData::updatePowerSupplyFrequency);
    updatePowerSupplyFrequency();

    connect(this, &AppData::modeChanged, this, &AppData::clearAttentionWhenSeen);
    connect(this, &AppData::diagnosticModeChanged, this, &AppData::clearAttentionWhenSeen);
    connect(this, &AppData::raise, this, [this] {
        qCInfo(lcAd, "another start of the program asked this one to come forward");
        if (m_window)
            m_window->raise();
    });
    connect(this, &AppData::windowChanged, this, &AppData::bindWindow);
    // A maximised range that leaves the list is shown alone no more, and has the keys no more,
    // whenever it is deleted.
    connect(m_rangeList, &QAbstractItemModel::rowsRemoved, this, [this] {
        if (m_maximizedRange && !m_rangeList->contains(m_maximizedRange))
            set_maximizedRange(nullptr);
        if (m_keysRange && !m_rangeList->contains(m_keysRange))
            set_keysRange(nullptr);
    });

    connect(m_deviceMonitor, &UsbDeviceMonitorBase::deviceConnected, this,
            &AppData::onNewUsbDevice);
    connect(m_deviceMonitor, &UsbDeviceMonitorBase::deviceAdded, this, &AppData::onNewUsbDevice);

    // Every target drawing follows the user's white and black.
    StyleColors *colors = m_style->colors();
    TargetElementColor *white = m_targetManager->getColor(TargetElementColor::White);
    TargetElementColor *black = m_targetManager->getColor(TargetElementColor::Black);
    white->setColor(colors->targetWhite());
    black->setColor(colors->targetBlack());
    connect(colors, &StyleColors::targetWhiteChanged, white, &TargetElementColor::setColor);
    connect(colors, &StyleColors::targetBlackChanged, black, &TargetElementColor::setColor);

    updateApplicationDisplayName();
    connect(m_translations, &AppTranslations::currentIndexChanged, this,
            &AppData::updateApplicationDisplayName);

    // A program run without hardware: one sensor, with a shooter in front of it.
    if (SimulatedUsbDeviceMonitor *bus = simulatedBus(); bus && demonstration) {
        bus->setDeviceSetup([](SimulatedSensor *device) {
            if (device->product() == VelkoUsbIds::sensorProduct)
                (new SimulatedShooter(device, device))->setRunning(true);
        });
        plugSimulatedSensor();
    }
    // Sensors already on the bus are reported now, before any range or page exists.
    m_deviceMonitor->set_vendor(VelkoUsbIds::makerVendor());
    m_deviceMonitor->set_productFilter({VelkoUsbIds::sensorProduct, VelkoUsbIds::bootloaderProduct});
    m_deviceMonitor->set_running(true);

    preloadSound(QUrl(QStringLiteral("qrc:/sounds/shot-airgun.wav")));
    preloadSound(QUrl(QStringLiteral("qrc:/sounds/shot-firearm.wav")));

    // The keys stay with the window across the widget dialogs and their pop-ups.
    (new DialogFocusGuard(this))->install();

    if (QCoreApplication *application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this, &AppData::_cleanup);
}

AppData::~AppData()
{
    _cleanup();
    if (s_instance == this) {
        s_instance = nullptr;
        AppServices::setApplicationObject(nullptr);
    }
    qDeleteAll(m_sounds);
    m_sounds.clear();
}

SimulatedUsbDeviceMonitor *AppData::simulatedBus() const
{
    return qobject_cast<SimulatedUsbDeviceMonitor *>(m_deviceMonitor.data());
}

UsbDeviceMonitorBase *AppData::createDeviceMonitor(DeviceBus bus)
{
    if (bus == DeviceBus::Usb)
        return new UsbDeviceMonitor(this);
    return new SimulatedUsbDeviceMonitor(this);
}

QString AppData::plugSimulatedSensor(const SimulatedSensor::Hardware &hardware,
                                     const QString &port)
{
    SimulatedUsbDeviceMonitor *bus = simulatedBus();
    if (!bus)
        return QString();
    if (m_firmwareManager &&
        !m_firmwareManager->findById(VelkoUsbIds::sensorProduct, hardware.hardwareVersion,
                                     Firmware::MainFirmware)) {
        auto *image = new Firmware;
        image->path = QStringLiteral("simulated");
        image->product = VelkoUsbIds::sensorProduct;
        image->hardwareVersion = hardware.hardwareVersion;
        image->version = hardware.firmwareVersion;
        image->chipId = hardware.chipId;
        image->header = ByteVector(Firmware::headerSize, 0);
        image->setImage(ByteVector(Firmware::imageSize, 0xFF));
        m_firmwareManager->firmwareList()->append(image);
    }
    return bus->plug(VelkoUsbIds::sensorProduct, port, hardware);
}

void AppData::onNewUsbDevice(UsbDeviceBase *device)
{
    if (!device || !isSensorProduct(device->product()))
        return;
    QPointer<VelkoKR> sensor = new VelkoKR;
    auto drop = [this, sensor] {
        if (sensor)
            m_deviceList->remove(sensor.data());
    };
    connect(device, &UsbDeviceBase::disconnected, this, drop);
    connect(device, &QObject::destroyed, this, drop);
    connect(sensor, &VelkoKRBase::errorChanged, this, [this, sensor](bool error) {
        if (error && sensor)
            reportSensorError(sensor);
    });
    // The error stays raised while a failed start-up is tried again: a reason that a later try
    // finds is reported on its own, once.
    auto reportWhileRaised = [this, sensor](int problem) {
        return [this, sensor, problem](bool on) {
            if (on && sensor && sensor->error())
                reportSensorError(sensor, problem);
        };
    };
    connect(sensor, &VelkoKRBase::unsupportedHardwareChanged, this,
            reportWhileRaised(UnsupportedHardwareProblem));
    connect(sensor, &VelkoKRBase::hardwareServiceRequiredChanged, this,
            reportWhileRaised(ServiceProblem));
    connect(sensor, &VelkoKRBase::firmwareUpgradeRequiredChanged, this,
            reportWhileRaised(FirmwareProblem));
    connect(device, &UsbDeviceBase::errorNoWinUsbDriverChanged, sensor,
            reportWhileRaised(NoDriverProblem));
    connect(device, &UsbDeviceBase::errorInsufficientPermissionChanged, sensor,
            reportWhileRaised(PermissionProblem));
    // One entry when a start-up fails, however often it is tried again.
    connect(sensor, &VelkoKRBase::startupFailedChanged, this, [this, sensor](bool failed) {
        if (!failed || !sensor || !m_log)
            return;
        QString which = sensor->serialNumber();
        if (which.isEmpty() && sensor->usbDevice())
            which = sensor->usbDevice()->address();
        m_log->error(tr("The sensor %1 did not respond while starting up").arg(which));
    });
    connect(sensor, &VelkoKRBase::initializedChanged, this, [this, sensor](bool initialized) {
        if (initialized && sensor)
            returnSensorToRange(sensor);
    });
    // A range that goes takes its sensor off the USB device; the sensor starts up again on the
    // same device, ready for the next range that picks it.
    const QPointer<UsbDeviceBase> usb(device);
    connect(sensor, &VelkoKRBase::deviceChanged, this, [this, sensor, usb] {
        if (!sensor || !usb || sensor->device())
            return;
        QTimer::singleShot(0, this, [this, sensor, usb] {
            if (sensor && usb && !sensor->device() && m_deviceList->contains(sensor.data()))
                sensor->set_device(usb.data());
        });
    });
    sensor->set_device(device);
    m_deviceList->append(sensor.data());
}

void AppData::reportSensorError(VelkoKRBase *sensor, int problems)
{
    UsbDeviceBase *device = sensor->usbDevice();
    if (!device || !m_log)
        return;
    if ((problems & UnsupportedHardwareProblem) && sensor->unsupportedHardware())
        m_log->error(tr("The device is not supported by this version of software"));
    if ((problems & ServiceProblem) && sensor->hardwareServiceRequired())
        m_log->error(tr("Service required. Please contact VELKO tech support"));
    if ((problems & NoDriverProblem) && device->errorNoWinUsbDriver()) {
        m_log->errorWithLink(tr("The device driver for the VELKO device is not installed or "
                                "outdated. Please download and install the latest one from "),
                             driverDownloadUrl);
    }
    if ((problems & PermissionProblem) && device->errorInsufficientPermission())
        m_log->error(tr("Insufficient permission for usb device"));
    if ((problems & FirmwareProblem) &&
        (sensor->firmwareStubUpgradeRequired() || sensor->firmwareUpgradeRequired() ||
         sensor->firmwareWiFiUpgradeRequired()))
        m_log->error(tr("The device firmware is outdated. Please update to latest version"));
}

void AppData::returnSensorToRange(VelkoKRBase *sensor)
{
    // A range that remembers no sensor is not one that remembers a sensor without a number.
    const QString serialNumber = sensor->serialNumber();
    if (serialNumber.isEmpty())
        return;
    for (const QPointer<RangeData> &range : m_rangeList->items()) {
        HardwareData *hardware = range ? range->hardware() : nullptr;
        if (hardware && hardware->serialNumber() == serialNumber) {
            hardware->set_device(sensor);
            return;
        }
    }
}

void AppData::connectDevice(RangeData *range, QObject *device)
{
    auto *sensor = qobject_cast<VelkoKR *>(device);
    HardwareData *hardware = range ? range->hardware() : nullptr;
    if (!sensor || !hardware)
        return;
    hardware->set_serialNumber(sensor->serialNumber());
    hardware->set_device(sensor);
}

RangeData *AppData::createNewRange()
{
    if (m_rangeList->count() >= m_maxRanges)
        return nullptr;
    auto *range = new RangeData;
    m_rangeList->append(range);
    set_maximizedRange(nullptr);
    return range;
}

void AppData::newRange()
{
    createNewRange();
}

void AppData::bindWindow(QQuickWindow *window)
{
    if (!window)
        return;
    window->setIcon(QIcon(QStringLiteral(":/images/velko_tarno_icon_48px.svg")));
    // The stored sessions are listed, and the firmware folder read, from the event loop once the
    // window has been drawn: before, a large store or folder would take turns with the window's
    // mapping and first frame. Queued: the threaded render loop swaps on its own thread.
    m_storage->setSessionListingHeld(true);
    if (m_firmwareManager)
        m_firmwareManager->setReadingHeld(true);
    auto swapped = std::make_shared<QMetaObject::Connection>();
    *swapped = connect(
        window, &QQuickWindow::frameSwapped, this,
        [this, swapped] {
            disconnect(*swapped);
            m_storage->setSessionListingHeld(false);
            if (m_firmwareManager)
                m_firmwareManager->setReadingHeld(false);
        },
        Qt::QueuedConnection);
    m_style->set_devicePixelRatio(window->devicePixelRatio());
    updateGraphicsApi(window);

    const int x = Settings::intValue(windowXKey, -1);
    const int y = Settings::intValue(windowYKey, -1);
    const int width = Settings::intValue(windowWidthKey, -1);
    const int height = Settings::intValue(windowHeightKey, -1);
    if (x >= 0)
        window->setX(x);
    if (y >= 0)
        window->setY(y);
    if (width >= window->minimumWidth())
        window->setWidth(width);
    if (height >= window->minimumHeight())
        window->setHeight(height);
    // A minimised window comes back as the page shows it.
    switch (Settings::intValue(windowVisibilityKey, QWindow::AutomaticVisibility)) {
    case QWindow::Maximized:
        window->setVisibility(QWindow::Maximized);
        break;
    case QWindow::FullScreen:
        window->setVisibility(QWindow::FullScreen);
        break;
    case QWindow::Windowed:
        window->setVisibility(QWindow::Windowed);
        break;
    default:
        break;
    }

    // The windowed geometry only, so that it survives maximising and full screen.
    connect(window, &QWindow::visibilityChanged, this, [window](QWindow::Visibility visibility) {
        if (visibility == QWindow::Hidden)
            return;
        Settings::setValue(windowVisibilityKey, int(visibility));
        if (visibility != QWindow::Windowed)
            return;
        Settings::setValue(windowXKey, window->x());
        Settings::setValue(windowYKey, window->y());
        Settings::setValue(windowWidthKey, window->width());
        Settings::setValue(windowHeightKey, window->height());
    });
    const auto storeWhileWindowed = [this, window](void (QWindow::*changed)(int),
                                                   const QString &key) {
        connect(window, changed, this, [window, key](int value) {
            if (window->visibility() == QWindow::Windowed)
                Settings::setValue(key, value);
        });
    };
    storeWhileWindowed(&QWindow::xChanged, windowXKey);
    storeWhileWindowed(&QWindow::yChanged, windowYKey);
    storeWhileWindowed(&QWindow::widthChanged, windowWidthKey);
    storeWhileWindowed(&QWindow::heightChanged, windowHeightKey);
}

void AppData::updateGraphicsApi(QQuickWindow *window)
{
    QSGRendererInterface *renderer = window->rendererInterface();
    if (!renderer)
        return;
    const QString drawing = m_sceneGraphChoice.describe(renderer->graphicsApi());
    qCInfo(lcAd).noquote() << drawing;
    m_log->info(drawing);
    switch (renderer->graphicsApi()) {
    case QSGRendererInterface::Unknown:
        set_diagnosticsGraphicsApi(QStringLiteral("An unknown graphics API is in use"));
        break;
    case QSGRendererInterface::Software:
        set_diagnosticsGraphicsApi(QStringLiteral("The Qt Quick 2D Renderer is in use"));
        break;
    case QSGRendererInterface::OpenGL:
        set_diagnosticsGraphicsApi(QStringLiteral("OpenGL ES 2.0 or higher"));
        break;
    case QSGRendererInterface::Direct3D12:
        set_diagnosticsGraphicsApi(QStringLiteral("Direct3D 12"));
        break;
    case QSGRendererInterface::OpenVG:
        set_diagnosticsGraphicsApi(QStringLiteral("OpenVG"));
        break;
    default:
        break;
    }
}

bool AppData::isMacBuild()
{
#ifdef Q_OS_MACOS
    return true;
#else
    return false;
#endif
}

bool AppData::isUnixBuild()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    return true;
#else
    return false;
#endif
}

bool AppData::isWindowsBuild()
{
#ifdef Q_OS_WIN
    return true;
#else
    return false;
#endif
}

AppData::Mode AppData::storedMode()
{
    const int stored = Settings::intValue(modeKey, ShootingViewMode);
    return isModeValue(stored) ? Mode(stored) : ShootingViewMode;
}

QString AppData::modeName() const
{
    return QString::fromLatin1(QMetaEnum::fromType<Mode>().valueToKey(m_mode));
}

QQmlVariantListModel *AppData::enumAppDataMode()
{
    static QPointer<QQmlVariantListModel> model;
    if (!model)
        model = QQmlVariantListModel::fromEnum(QMetaEnum::fromType<Mode>(), AppServices::owner());
    return model;
}

bool AppData::set_mode(AppData::Mode mode)
{
    if (mode == m_mode || !isModeValue(mode))
        return false;
    m_mode = mode;
    emit modeChanged(mode);
    return true;
}

void AppData::reset_mode()
{
    set_mode(storedMode());
}

void AppData::nextMode()
{
    const int next = m_mode + 1;
    set_mode(isModeValue(next) ? Mode(next) : ShootingViewMode);
}

void AppData::prevMode()
{
    const int last = QMetaEnum::fromType<Mode>().keyCount() - 1;
    set_mode(m_mode > 0 ? Mode(m_mode - 1) : Mode(last));
}

void AppData::gotoShooting()
{
    set_mode(ShootingViewMode);
}

void AppData::gotoSettings()
{
    set_mode(SettingsEditorMode);
}

void AppData::gotoAbout()
{
    set_mode(AboutMode);
    set_diagnosticMode(false);
}

void AppData::gotoDiagnistics()
{
    set_mode(AboutMode);
    set_diagnosticMode(true);
}

bool AppData::diagnosticsOnScreen() const
{
    return m_mode == AboutMode && m_diagnosticMode;
}

void AppData::raiseAttention()
{
    if (!diagnosticsOnScreen())
        set_attentionNeeded(true);
}

void AppData::clearAttentionWhenSeen()
{
    if (diagnosticsOnScreen())
        set_attentionNeeded(false);
}

QUrl AppData::documentDialogFolder() const
{
    const QStringList folders{QUrl(documentFolder()).toLocalFile(),
                              QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)};
    for (const QString &folder : folders) {
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return QUrl::fromLocalFile(QFileInfo(folder).absoluteFilePath());
    }
    return QUrl::fromLocalFile(QDir::homePath());
}

QString AppData::secondsToString(int seconds)
{
    const int hours = seconds / 3600;
    const int minutes = (seconds % 3600) / 60;
    const int rest = (seconds % 3600) % 60;
    const QChar zero(QLatin1Char('0'));
    if (hours > 0) {
        return QStringLiteral("%1:%2:%3")
            .arg(hours)
            .arg(minutes, 2, 10, zero)
            .arg(rest, 2, 10, zero);
    }
    if (minutes > 0)
        return QStringLiteral("%1:%2").arg(minutes, 2, 10, zero).arg(rest, 2, 10, zero);
    return QStringLiteral(":%1").arg(rest, 2, 10, zero);
}

int AppData::countUtf8Bytes(const QString &text)
{
    return text.toUtf8().size();
}

RealValue AppData::newRealValue(double value, int units)
{
    return RealValue(value, units);
}

bool AppData::hasDualMainsFrequency(QLocale::Country country)
{
    switch (country) {
    case QLocale::Japan:
    case QLocale::NorthKorea:
    case QLocale::Liberia:
    case QLocale::Guyana:
        return true;
    default:
        return false;
    }
}

quint16 AppData::mainsFrequency(QLocale::Country country, int mode)
{
    static const QLocale::Country sixtyHertz[] = {
        QLocale::AmericanSamoa,
        QLocale::Anguilla,
        QLocale::AntiguaAndBarbuda,
        QLocale::Aruba,
        QLocale::Bahamas,
        QLocale::Belize,
        QLocale::Bermuda,
        QLocale::Brazil,
        QLocale::BritishVirginIslands,
        QLocale::Canada,
        QLocale::CaymanIslands,
        QLocale::Colombia,
        QLocale::CostaRica,
        QLocale::Cuba,
        QLocale::DominicanRepublic,
        QLocale::Ecuador,
        QLocale::ElSalvador,
        QLocale::Guam,
        QLocale::Guatemala,
        QLocale::Guyana,
        QLocale::Haiti,
        QLocale::Honduras,
        QLocale::Japan,
        QLocale::NorthKorea,
        QLocale::SouthKorea,
        QLocale::Liberia,
        QLocale::Mexico,
        QLocale::Micronesia,
        QLocale::Montserrat,
        QLocale::Nicaragua,
        QLocale::Palau,
        QLocale::Panama,
        QLocale::Peru,
        QLocale::Philippines,
        QLocale::PuertoRico,
        QLocale::SaintKittsAndNevis,
        QLocale::SaintMartin,
        QLocale::SaudiArabia,
        QLocale::Suriname,
        QLocale::Taiwan,
        QLocale::TrinidadAndTobago,
        QLocale::TurksAndCaicosIslands,
        QLocale::UnitedStates,
        QLocale::UnitedStatesVirginIslands,
        QLocale::Venezuela,
    };
    switch (mode) {
    case 1:
        return 50;
    case 2:
        return 60;
    case 0:
        return std::find(std::begin(sixtyHertz), std::end(sixtyHertz), country) !=
                       std::end(sixtyHertz)
                   ? 60
                   : 50;
    default:
        return 50;
    }
}

void AppData::updatePowerSupplyFrequency()
{
    const QLocale::Country country = QLocale::system().country();
    set_powerSupplyFrequencyDual(hasDualMainsFrequency(country));
    set_powerSupplyFrequency(mainsFrequency(country, m_powerSupplyFrequencyMode));
}

void AppData::updateApplicationDisplayName()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    QGuiApplication::setApplicationDisplayName(QStringLiteral("VELKO Tarno"));
    set_applicationDisplayName(QGuiApplication::applicationDisplayName());
}

void AppData::setSoundVoiceFactory(const MultiSoundEffect::VoiceFactory &factory)
{
    m_voiceFactory = factory;
}

void AppData::preloadSound(const QUrl &source)
{
    if (!m_sounds.contains(source))
        m_sounds.insert(source, new MultiSoundEffect(this, source, soundVoices, m_voiceFactory));
}

void AppData::playSound(const QUrl &source)
{
    preloadSound(source);
    m_sounds.value(source)->play();
}

void AppData::openStore()
{
    if (!m_storage)
        return;
    // The stored sessions are listed from the event loop: the window draws and the first range
    // is there meanwhile.
    m_storage->openMainStore(Storage::SessionListing::InSlices);
    disconnect(m_listingFailure);
    switch (m_storage->state()) {
    case Storage::opened:
        // Rows that fail to read while being listed fail the opening as they would have.
        m_listingFailure =
            connect(m_storage, &Storage::stateChanged, this, [this](Storage::State state) {
                if (state == Storage::errorDatabaseFailure && !m_storage->sessionsListed() &&
                    !showMessageAndQuit())
                    showOpenError();
            });
        // The documents of practices refused before come back once the sessions are listed
        // (after the window's first frame), a step at a time like an import.
        m_unsavedPractices->restore();
        break;
    case Storage::errorUnsupportedFormatVersion:
        set_message(tr("Existing training files are in newer format. Please reinstall the "
                       "latest software."));
        set_showMessageAndQuit(true);
        break;
    default:
        showOpenError();
        break;
    }
}

// The reason, where the store knows it, tells the user what to close or mend.
void AppData::showOpenError()
{
    set_message(tr("Error opening training files."));
    const QString reason =
        m_storage && m_storage->writeFailureNoted() ? m_storage->writeFailure() : QString();
    set_messageDetail(reason.isEmpty()
                          ? QString()
                          : tr("The training database could not be read: %1.").arg(reason));
    set_showMessageAndQuit(true);
}

void AppData::openTrainingStore()
{
    openStore();

    m_filteredTargets->setSourceModel(m_targetManager->allTargets());
    m_filteredTargets->setFilterRole(Qt::UserRole);
    m_filteredTargets->setSortRole(Qt::UserRole);
    m_filteredTargets->sort(0, Qt::AscendingOrder);

    // The stored tag filters, less the tags the catalogue no longer has; saved on every change.
    const auto known = [](const QString &key, const QStringList &tags) {
        QStringList kept = Settings::value(key).toStringList();
        kept.erase(std::remove_if(kept.begin(), kept.end(),
                                  [&tags](const QString &tag) { return !tags.contains(tag); }),
                   kept.end());
        return kept;
    };
    m_filteredTargets->set_tags1(known(QStringLiteral("targets/tags1"), m_targetManager->tags1()));
    m_filteredTargets->set_tags2(known(QStringLiteral("targets/tags2"), m_targetManager->tags2()));
    connect(m_filteredTargets, &TargetsProxyModel::tags1Changed, this, [](const QStringList &tags) {
        Settings::setValue(QStringLiteral("targets/tags1"), tags);
    });
    connect(m_filteredTargets, &TargetsProxyModel::tags2Changed, this, [](const QStringList &tags) {
        Settings::setValue(QStringLiteral("targets/tags2"), tags);
    });
    createNewRange();
}

bool AppData::hasPracticeToSave() const
{
    if (!m_storage)
        return false;
    if (!m_storage->unsavedSessions().isEmpty())
        return true;
    for (const QPointer<RangeData> &range : m_rangeList->items()) {
        const Session *session = range ? range->session() : nullptr;
        if (session && session->isValid() && !session->isEmpty() && session->dirty())
            return true;
    }
    return false;
}

// The writes of the quit keep the event loop from drawing: the window draws the notice first.
void AppData::announceSaving()
{
    set_saving(true);
    QQuickWindow *window = m_window;
    if (!window || !window->isVisible())
        return;
    // The render thread may swap a frame that it synchronized before the notice: the frame that
    // shows it is the first one synchronized from now on. 1: synchronized, 2: on the screen. The
    // render thread's handlers hold nothing of this stack frame.
    const auto stage = std::make_shared<std::atomic<int>>(0);
    QEventLoop drawing;
    connect(
        window, &QQuickWindow::afterSynchronizing, &drawing,
        [stage] {
            int before = 0;
            stage->compare_exchange_strong(before, 1);
        },
        Qt::DirectConnection);
    connect(
        window, &QQuickWindow::frameSwapped, &drawing,
        [stage] {
            int synchronized = 1;
            stage->compare_exchange_strong(synchronized, 2);
        },
        Qt::DirectConnection);
    connect(
        window, &QQuickWindow::frameSwapped, &drawing,
        [stage, &drawing] {
            if (stage->load() == 2)
                drawing.quit();
        },
        Qt::QueuedConnection);
    QTimer::singleShot(savingFrameWait, &drawing, &QEventLoop::quit);
    window->update();
    drawing.exec(QEventLoop::ExcludeUserInputEvents);
}

void AppData::_cleanup()
{
    // No restore of earlier documents while the window draws the notice.
    m_unsavedPractices->stop();
    // Nor a step of the user's import: what it has not committed is given up, and the writes of
    // the quit wait for the disk only for the practices.
    if (m_storage)
        m_storage->haltJob();
    // Quitting keeps every shot: each range's session is written while the store is open. A
    // store that another program has locked gets one budget for all the writes of the quit: each
    // write waits no longer than a frame, and what the lock refused is tried again, the window
    // drawing the notice in between, until the lock goes or the budget is spent. What the store
    // still refuses goes into a document.
    const QDeadlineTimer budget(quitWriteBudget);
    if (hasPracticeToSave())
        announceSaving();
    const QList<QPointer<RangeData>> ranges =
        m_rangeList ? m_rangeList->items() : QList<QPointer<RangeData>>();
    for (const QPointer<RangeData> &range : ranges) {
        if (range)
            range->writeSession();
    }
    // Then the ranges, which take their sessions that never held a shot out of the store, and
    // only then the store.
    if (m_rangeList)
        m_rangeList->clear();
    for (const QPointer<RangeData> &range : ranges)
        delete range.data();
    if (m_storage) {
        int tries = 1;
        while (!m_storage->writeUnsavedSessions() && m_storage->unsavedForALock() &&
               !budget.hasExpired()) {
            QEventLoop drawing;
            QTimer::singleShot(int(std::min<qint64>(quitLockRetry, budget.remainingTime())),
                               &drawing, &QEventLoop::quit);
            drawing.exec(QEventLoop::ExcludeUserInputEvents);
            ++tries;
        }
        if (!m_storage->unsavedSessions().isEmpty())
            qCInfo(lcAd).noquote()
                << "the quit stops trying the training database after" << tries
                << "tries of its unsaved practices:" << m_storage->writeFailure();
        m_unsavedPractices->keep();
    }
    delete m_storage.data();
    set_saving(false);
}

void AppData::dismissRecoveryMessage()
{
    m_unsavedPractices->dismissMessage();
}
