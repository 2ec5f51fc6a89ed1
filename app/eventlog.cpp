/*
 * Builds log entries and appends them to one list, which the constructor creates before it logs
 * the first entry.
 */
#include "eventlog.h"

EventLog::EventLog(QObject *parent)
    : QObject(parent)
{
    m_itemList = new QQmlObjectListModel<EventLogItem>(this);
    m_items = m_itemList;
    info(QStringLiteral("Application started"));
}

void EventLog::errorWithLink(const QString &text, const QUrl &url)
{
    // Escaped after encoding, as the address lands in markup twice: `?a=1&b=2` becomes
    // `?a=1&amp;b=2`.
    const QString address = url.toString(QUrl::FullyEncoded).toHtmlEscaped();
    add(EventLogItem::Error,
        text.toHtmlEscaped() + QStringLiteral("<a href=\"%1\">%1</a>").arg(address), Qt::RichText);
}

void EventLog::add(EventLogItem::EventLevel level, const QString &message, Qt::TextFormat format)
{
    // An invalid time makes the entry take the current one.
    auto *item = new EventLogItem(nullptr, format, m_clock ? m_clock() : QDateTime());
    item->set_level(level);
    item->set_message(message);
    m_itemList->append(item);
    if (level != EventLogItem::Info)
        emit attentionRequested();
}
