#include "appdata.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcAd, "ad", QtWarningMsg)

AppData::AppData(QObject *parent)
    : QObject(parent)
{
    m_translations = new AppTranslations(this, QStringLiteral(":/translations"));
    m_log = new EventLog(this);
    m_style = new AppStyle(this);
    s_instance = this;
}

AppData::~AppData()
{
    if (s_instance == this)
        s_instance = nullptr;
}
