#include "appdata.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcAd, "ad", QtWarningMsg)

AppData::AppData(QObject *parent)
    : QObject(parent)
{
    m_translations = new AppTranslations(this, QStringLiteral(":/translations"));
    m_log = new EventLog(this);
    m_targetManager = new TargetManager(this);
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
}

AppData::~AppData()
{
    if (s_instance == this)
        s_instance = nullptr;
}
