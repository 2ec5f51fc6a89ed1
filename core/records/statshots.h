#pragma once

#include "models/qqmlobjectlistmodelbase.h"
#include "property.h"

#include <QPointF>

#include <limits>

class Session;

// Statistics over one shot list: total and integer score, average speeds, aiming time, shot
// point and breach distance from the average aiming point. The values are computed when read
// after a change of the list; their change signals follow once per pass of the event loop, so
// that a burst of changes costs one recount.
class StatShots : public QObject
{
    Q_OBJECT
    VK_OBJECT_PROPERTY_DECL(Session, session)
    VK_OBJECT_PROPERTY(QQmlObjectListModelBase, shots)
    Q_PROPERTY(double result READ result NOTIFY resultChanged)
    Q_PROPERTY(int resultInt READ resultInt NOTIFY resultIntChanged)
    Q_PROPERTY(double averageSpeed READ averageSpeed NOTIFY averageSpeedChanged)
    Q_PROPERTY(double averageSpeed250ms READ averageSpeed250ms NOTIFY averageSpeed250msChanged)
    Q_PROPERTY(
        qint64 averageAimingTimeMs READ averageAimingTimeMs NOTIFY averageAimingTimeMsChanged)
    Q_PROPERTY(QPointF averageShotPoint READ averageShotPoint NOTIFY averageShotPointChanged)
    Q_PROPERTY(double averageDistanceBreachFromAAP READ averageDistanceBreachFromAAP NOTIFY
                   averageDistanceBreachFromAAPChanged)

public:
    StatShots(QObject *parent, Session *session, QQmlObjectListModelBase *shots);
    ~StatShots() override;

    // A shot without a score (NaN: no target, or missed) counts as 0 in both sums.
    double result() const;
    int resultInt() const;
    double averageSpeed() const;
    double averageSpeed250ms() const;
    qint64 averageAimingTimeMs() const;
    QPointF averageShotPoint() const;
    double averageDistanceBreachFromAAP() const;

    // Back to the values of an empty list, told at once.
    void reset();
    // Clears the watched list.
    void _cleanup();

public Q_SLOTS:
    // The list or what its shots report changed: recount on the next read, tell the changes on
    // the next pass of the event loop.
    void _recalcSums();

Q_SIGNALS:
    void resultChanged(double result);
    void resultIntChanged(int resultInt);
    void averageSpeedChanged(double averageSpeed);
    void averageSpeed250msChanged(double averageSpeed250ms);
    void averageAimingTimeMsChanged(qint64 averageAimingTimeMs);
    void averageShotPointChanged(QPointF averageShotPoint);
    void averageDistanceBreachFromAAPChanged(double averageDistanceBreachFromAAP);

private:
    struct Values
    {
        double result = 0.0;
        int resultInt = 0;
        double averageSpeed = std::numeric_limits<double>::quiet_NaN();
        double averageSpeed250ms = std::numeric_limits<double>::quiet_NaN();
        qint64 averageAimingTimeMs = 0;
        QPointF averageShotPoint{std::numeric_limits<double>::quiet_NaN(),
                                 std::numeric_limits<double>::quiet_NaN()};
        double averageDistanceBreachFromAAP = std::numeric_limits<double>::quiet_NaN();
    };

    void watchSession(Session *session);
    void watchShots(QQmlObjectListModelBase *shots);
    void refresh() const;
    void announce();
    void publish(const Values &values);

    mutable Values m_values;
    mutable bool m_stale = true;
    // What the change signals told last.
    Values m_told;
    bool m_announcePending = false;
};
