#pragma once

#include "models/qqmlobjectlistmodel.h"
#include "property.h"
#include "records/statshots.h"

#include <QList>

class Session;
class Shot;
class Trace;

// One series of shots of a session: its place in the session, its own shot list and the
// statistics over it. Opened by Trace::appendShot; a child of its session.
class Serie : public QObject
{
    Q_OBJECT
    VK_OBJECT_PROPERTY_DECL(Session, session)
    // The list and the statistics are made on first use: a jump of the series index opens
    // series that stay empty.
    Q_PROPERTY(QQmlObjectListModelBase *shots READ shots CONSTANT)
    // Declared for the pages; the index never changes.
    VK_READONLY_PROPERTY(int, indexInSession, 0)
    VK_OBJECT_PROPERTY_DECL(StatShots, stat)

public:
    Serie(Session *session, int indexInSession);
    ~Serie() override;

    // Typed access to the serie's shots, in the order of recording.
    QQmlObjectListModel<Shot> *shotList() const;
    QQmlObjectListModelBase *shots() const { return shotList(); }

    // The traces of the session that belong to this serie.
    QList<Trace *> traces() const;
    // From the start of the serie's first trace to its last shot; 0 without a shot or a trace.
    Q_INVOKABLE qint64 aimingTime() const;
    Q_INVOKABLE Serie *previous() const;
    Q_INVOKABLE Serie *next() const;

    int findPulseByTimer(qint64 timer) const;
    void _cleanup();

private:
    bool assignStat(StatShots *value);

    mutable QQmlObjectListModel<Shot> *m_shotList = nullptr;
    // The statistics were made or set once; a destroyed or cleared one is not made again.
    mutable bool m_statMade = false;
};
