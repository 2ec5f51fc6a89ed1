#pragma once

#include "property.h"

#include <QDate>
#include <QDateTime>

class QQmlVariantListModel;

// One dated message of the event log.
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

public:
    explicit EventLogItem(QObject *parent = nullptr);

    // One list shared by every entry, for the pages.
    static QQmlVariantListModel *enumEventLogItemEventLevel();
};
