#include "appdata.h"

#include "appservices.h"
#include "buildidentity.h"
#include "models/qqmlvariantlistmodel.h"
#include "settings.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QMetaEnum>
#include <QPointer>

#include <algorithm>

Q_LOGGING_CATEGORY(lcAd, "ad", QtWarningMsg)

namespace {
const QString modeKey = QStringLiteral("mode");
const QString lastShooterNameKey = QStringLiteral("shooters/default");
constexpr quint8 soundVoices = 5;

bool isModeValue(int value)
{
    return QMetaEnum::fromType<AppData::Mode>().valueToKey(value) != nullptr;
}
} // namespace

AppData::AppData(QObject *parent)
    : QObject(parent)
{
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
    set_targetManager(new TargetManager(this));
    set_filteredTargets(new TargetsProxyModel(this));
    // The firmware and update catalogues, the USB device monitor and the sensor list belong
    // here, before the style.
    set_style(new AppStyle(this));
    // The range list belongs here.

    m_applicationVersion = QCoreApplication::applicationVersion();
    m_gitDateTime = BuildIdentity::commitDateTime();
    m_gitCommit = BuildIdentity::commit();
    m_applicationSupportHost = m_applicationSupportUrl.host();

    s_instance = this;
    AppServices::setApplicationObject(this);

    connect(m_storage, &Storage::info, m_log, &EventLog::info);
    connect(m_storage, &Storage::warning, m_log, &EventLog::warning);
    connect(m_storage, &Storage::error, m_log, &EventLog::error);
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
    storeOnChange(&AppData::lastShooterNameChanged, lastShooterNameKey);
    connect(this, &AppData::powerSupplyFrequencyModeChanged, this,
            &AppData::updatePowerSupplyFrequency);
    updatePowerSupplyFrequency();

    connect(this, &AppData::modeChanged, this, &AppData::clearAttentionWhenSeen);
    connect(this, &AppData::diagnosticModeChanged, this, &AppData::clearAttentionWhenSeen);
    // Raising the bound window on raise() and the window binding belong here.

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

    // Starting the USB device monitor belongs here, before the sounds.
    preloadSound(QUrl(QStringLiteral("qrc:/sounds/shot-airgun.wav")));
    preloadSound(QUrl(QStringLiteral("qrc:/sounds/shot-firearm.wav")));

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

void AppData::openTrainingStore()
{
    if (m_storage) {
        m_storage->openMainStore();
        switch (m_storage->state()) {
        case Storage::opened:
            break;
        case Storage::errorUnsupportedFormatVersion:
            set_message(tr("Existing training files are in newer format. Please reinstall the "
                           "latest software."));
            set_showMessageAndQuit(true);
            break;
        default:
            set_message(tr("Error opening training files."));
            set_showMessageAndQuit(true);
            break;
        }
    }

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
    // Creating the first range belongs here.
}

void AppData::_cleanup()
{
    // Clearing the range list belongs here, before the store goes.
    delete m_storage.data();
}
