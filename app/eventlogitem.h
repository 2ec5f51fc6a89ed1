#pragma once

#include "models/qqmlvariantlistmodel.h"
#include "property.h"

#include <QDate>
#include <QDateTime>

// One dated message of the event log.
//
// Messages carry outside text (file names, sensor texts), so they are plain text; only an entry
// the program writes itself as markup (a link the user may click) says so in `textFormat`, which
// the pages give their Text element as it is.
class EventLogItem : public QObject
{
    Q_OBJECT

public:
    enum EventLevel : int { Info = 0, Warning = 1, Error = 2 };
    Q_ENUM(EventLevel)

private:
    VK_CONSTANT_PROPERTY(QDateTime, dateTime)
    VK_CONSTANT_PROPERTY(QDate, date)
    VK_ENUM_PROPERTY(EventLogItem::EventLevel, level, Info)
    Q_PROPERTY(
        QQmlVariantListModel *enumEventLogItemEventLevel READ enumEventLogItemEventLevel CONSTANT)
    VK_READONLY_PROPERTY(QString, message)
    VK_CONSTANT_PROPERTY(Qt::TextFormat, textFormat, Qt::PlainText)

public:
    // Made now unless `dateTime` (UTC) is given.
    explicit EventLogItem(QObject *parent = nullptr, Qt::TextFormat textFormat = Qt::PlainText,
                          const QDateTime &dateTime = QDateTime());

    // One list shared by every entry, for the pages.
    static QQmlVariantListModel *enumEventLogItemEventLevel();
};
