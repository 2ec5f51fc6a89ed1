#pragma once

#include "eventlogitem.h"
#include "models/qqmlobjectlistmodel.h"
#include "property.h"

// The run's list of dated messages, shown by the diagnostics page; nothing is written to disk.
class EventLog : public QObject
{
    Q_OBJECT
    VK_CONSTANT_PROPERTY(QQmlObjectListModelBase *, items)

public:
    explicit EventLog(QObject *parent = nullptr);

    QQmlObjectListModel<EventLogItem> *itemList() const { return m_itemList; }

public Q_SLOTS:
    void info(const QString &message) { add(EventLogItem::Info, message); }
    void warning(const QString &message) { add(EventLogItem::Warning, message); }
    void error(const QString &message) { add(EventLogItem::Error, message); }

Q_SIGNALS:
    // A warning or an error was added (the application object raises its attention flag).
    void attentionRequested();

private:
    void add(EventLogItem::EventLevel level, const QString &message);

    QQmlObjectListModel<EventLogItem> *m_itemList = nullptr;
};
