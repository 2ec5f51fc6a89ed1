#include "eventlogitem.h"

#include "appdata.h"
#include "records/qqmlvariantlistmodel.h"

#include <QCoreApplication>
#include <QPointer>

EventLogItem::EventLogItem(QObject *parent)
    : QObject(parent)
    , m_dateTime(QDateTime::currentDateTimeUtc())
    , m_date(m_dateTime.date())
{}

QQmlVariantListModel *EventLogItem::enumEventLogItemEventLevel()
{
    static QPointer<QQmlVariantListModel> model;
    if (!model) {
        QObject *owner = AppData::instance();
        if (!owner)
            owner = QCoreApplication::instance();
        model = QQmlVariantListModel::fromEnum(QMetaEnum::fromType<EventLevel>(), owner);
    }
    return model;
}
