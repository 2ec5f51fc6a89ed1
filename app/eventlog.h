#pragma once

#include "eventlogitem.h"
#include "models/qqmlobjectlistmodel.h"
#include "property.h"

#include <QDateTime>
#include <QUrl>

#include <functional>

// The run's list of dated messages, shown by the diagnostics page; nothing is written to disk.
class EventLog : public QObject
{
    Q_OBJECT
    VK_CONSTANT_PROPERTY(QQmlObjectListModelBase *, items)

public:
    explicit EventLog(QObject *parent = nullptr);

    QQmlObjectListModel<EventLogItem> *itemList() const { return m_itemList; }

    // An error entry of the program's own words followed by a link that the user may click:
    // the only kind of entry shown as markup. `text` is escaped; the link shows its address.
    void errorWithLink(const QString &text, const QUrl &url);

    // The time of the entries made from now on (tests); the system clock when unset.
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

public Q_SLOTS:
    // Plain text, whatever the message holds.
    void info(const QString &message) { add(EventLogItem::Info, message, Qt::PlainText); }
    void warning(const QString &message) { add(EventLogItem::Warning, message, Qt::PlainText); }
    void error(const QString &message) { add(EventLogItem::Error, message, Qt::PlainText); }

Q_SIGNALS:
    // A warning or an error was added: the application object raises its attention flag unless
    // the log is on screen.
    void attentionRequested();

private:
    void add(EventLogItem::EventLevel level, const QString &message, Qt::TextFormat format);

    QQmlObjectListModel<EventLogItem> *m_itemList = nullptr;
    std::function<QDateTime()> m_clock;
};
