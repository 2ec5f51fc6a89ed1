#include "eventlogitem.h"

#include "appservices.h"
#include "models/qqmlvariantlistmodel.h"

#include <QPointer>

// The date is the UTC one, so 00:30 on 5 May at UTC+2 is dated 4 May. Formats other than rich
// text, AutoText included, become plain text.
EventLogItem::EventLogItem(QObject *parent, Qt::TextFormat textFormat, const QDateTime &dateTime)
    : QObject(parent)
    , m_dateTime(dateTime.isValid() ? dateTime.toUTC() : QDateTime::currentDateTimeUtc())
    , m_date(m_dateTime.date())
    , m_textFormat(textFormat == Qt::RichText ? Qt::RichText : Qt::PlainText)
{}

QQmlVariantListModel *EventLogItem::enumEventLogItemEventLevel()
{
    // Turns null if the list is deleted, so the next call builds another.
    static QPointer<QQmlVariantListModel> model;
    if (!model) {
        model =
            QQmlVariantListModel::fromEnum(QMetaEnum::fromType<EventLevel>(), AppServices::owner());
    }
    return model;
}
