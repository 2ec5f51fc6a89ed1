#include "eventlog.h"

EventLog::EventLog(QObject *parent)
    : QObject(parent)
{
    m_itemList = new QQmlObjectListModel<EventLogItem>(this);
    m_items = m_itemList;
    info(QStringLiteral("Application started"));
}

void EventLog::add(EventLogItem::EventLevel level, const QString &message)
{
    auto *item = new EventLogItem;
    item->set_level(level);
    item->set_message(message);
    m_itemList->append(item);
    if (level != EventLogItem::Info)
        emit attentionRequested();
}
