#include "appdata.h"

#include "appservices.h"
#include "settings.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <algorithm>

Q_LOGGING_CATEGORY(lcAd, "ad", QtWarningMsg)

AppData::AppData(QObject *parent)
    : QObject(parent)
{
    m_translations = new AppTranslations(this, QStringLiteral(":/translations"));
    m_log = new EventLog(this);
    set_storage(new Storage(this));
    m_targetManager = new TargetManager(this);
    m_filteredTargets = new TargetsProxyModel(this);
    m_style = new AppStyle(this);

    // Every target drawing follows the user's white and black.
    StyleColors *colors = m_style->colors();
    TargetElementColor *white = m_targetManager->getColor(TargetElementColor::White);
    TargetElementColor *black = m_targetManager->getColor(TargetElementColor::Black);
    white->setColor(colors->targetWhite());
    black->setColor(colors->targetBlack());
    connect(colors, &StyleColors::targetWhiteChanged, white, &TargetElementColor::setColor);
    connect(colors, &StyleColors::targetBlackChanged, black, &TargetElementColor::setColor);
    s_instance = this;
    AppServices::setApplicationObject(this);

    connect(m_storage, &Storage::info, m_log, &EventLog::info);
    connect(m_storage, &Storage::warning, m_log, &EventLog::warning);
    connect(m_storage, &Storage::error, m_log, &EventLog::error);
    connect(m_targetManager, &TargetManager::initializedChanged, this, &AppData::openTrainingStore);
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
}

void AppData::_cleanup()
{
    delete m_storage.data();
}
