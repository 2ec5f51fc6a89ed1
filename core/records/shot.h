#pragma once

#include "property.h"

#include <QDateTime>
#include <QHash>
#include <QPointF>
#include <QRectF>
#include <QVariant>

#include <limits>

class Serie;
class Session;
class Trace;

// One shot of a session: its moment on a trace, where it hit, its score, the direction of the
// hit and the aiming statistics before it. Breach, score and statistics are computed when first
// read and kept until the trace's display samples or the control interval change them.
class Shot : public QObject
{
    Q_OBJECT
    VK_OBJECT_PROPERTY_DECL(Session, session)
    VK_OBJECT_PROPERTY_DECL(Serie, serie)
    VK_OBJECT_PROPERTY_DECL(Trace, trace)
    // Set without a signal (the writer reads it); isDirtyChanged is never emitted.
    VK_READONLY_PROPERTY(bool, isDirty, false)
    VK_CONSTANT_PROPERTY(bool, isMissed, false)
    VK_CONSTANT_PROPERTY(qint64, timer, -1)
    Q_PROPERTY(QDateTime dateTime READ dateTime CONSTANT)
    VK_CONSTANT_PROPERTY(ushort, offset, 0)
    VK_CONSTANT_PROPERTY(double, angle, std::numeric_limits<double>::quiet_NaN())
    // Computed on every read.
    Q_PROPERTY(int serieIndex READ serieIndex CONSTANT)
    Q_PROPERTY(int indexInSerie READ indexInSerie NOTIFY indexChanged)
    Q_PROPERTY(int indexInSession READ indexInSession NOTIFY indexChanged)
    // Computed on first read, then cached.
    Q_PROPERTY(QPointF breach READ breach NOTIFY breachChanged)
    Q_PROPERTY(int breachDirection READ breachDirection NOTIFY breachChanged)
    Q_PROPERTY(double result READ result NOTIFY resultChanged)
    Q_PROPERTY(double speed READ speed NOTIFY statChanged)
    Q_PROPERTY(double speedX READ speedX NOTIFY statChanged)
    Q_PROPERTY(double speedY READ speedY NOTIFY statChanged)
    Q_PROPERTY(double speed250ms READ speed250ms NOTIFY statChanged)
    Q_PROPERTY(QPointF averageAimingPoint READ averageAimingPoint NOTIFY statChanged)
    Q_PROPERTY(
        double distanceBreachFromAAP READ distanceBreachFromAAP NOTIFY distanceBreachFromAAPChanged)
    Q_PROPERTY(QRectF bounds READ bounds NOTIFY statChanged)
    VK_READONLY_PROPERTY(qint64, aimingTime, 0)

public:
    // Called by Trace::appendShot only; serieIndex only decides which serie the trace opens.
    Shot(Trace *trace, int serieIndex, Serie *serie, int offset, bool missed, double phase);

    QDateTime dateTime() const;
    double phase() const { return m_phase; }

    int serieIndex() const;
    int indexInSerie() const;
    int indexInSession() const;

    QPointF breach() const;
    // 1 to 8 clockwise from straight above the centre; 0 in the very centre and for a missed
    // shot.
    int breachDirection() const;
    // NaN without a target.
    double result() const;
    // Millimetres per second over the control interval before the shot.
    double speed() const;
    double speedX() const;
    double speedY() const;
    double speed250ms() const;
    QPointF averageAimingPoint() const;
    double distanceBreachFromAAP() const;
    QRectF bounds() const;

    Q_INVOKABLE Shot *previous() const;
    Q_INVOKABLE Shot *next() const;
    Q_INVOKABLE Shot *previousInSerie() const;
    Q_INVOKABLE Shot *nextInSerie() const;

    qint64 timeSincePrevShotOrSerieStart() const;
    int pulse() const;

    QHash<QString, QVariant> values() const { return m_values; }
    // False, changing nothing, for a value that the training database cannot hold.
    bool setValue(const QString &key, const QVariant &value);
    void _setDirty() { m_isDirty = true; }

    // Loading fills the values without marking the shot dirty; the writer clears the flag after
    // a committed write, without a signal.
    void _loadValues(const QHash<QString, QVariant> &values) { m_values = values; }
    void _clearDirty() { m_isDirty = false; }

    // Row id in the training database (0: never stored) and the one assigned during a write.
    qint64 storageId = 0;
    qint64 pendingStorageId = 0;

Q_SIGNALS:
    void indexChanged();
    void statChanged();
    void breachChanged();
    void resultChanged();
    void distanceBreachFromAAPChanged();

private:
    struct Statistics
    {
        double path = std::numeric_limits<double>::quiet_NaN();
        double pathX = std::numeric_limits<double>::quiet_NaN();
        double pathY = std::numeric_limits<double>::quiet_NaN();
        double path250ms = std::numeric_limits<double>::quiet_NaN();
        QPointF averageAimingPoint{0.0, 0.0};
        QRectF bounds{0.0, 0.0, 0.0, 0.0};
    };

    void traceSamplesChanged();
    void controlIntervalChanged();
    void updateBreach() const;
    void updateStatistics() const;
    double perSecond(double sum) const;
    void observed() const { m_observed = true; }

    double m_phase = std::numeric_limits<double>::quiet_NaN();
    QHash<QString, QVariant> m_values;

    // A cache is valid while it matches the trace; settled when appending samples cannot change
    // it any more (its display point exists). Settled caches ignore appended samples.
    mutable QPointF m_breach{0.0, 0.0};
    mutable bool m_breachValid = false;
    mutable bool m_breachSettled = false;
    mutable quint32 m_breachGeneration = 0;
    mutable double m_result = std::numeric_limits<double>::quiet_NaN();
    mutable bool m_resultValid = false;
    mutable Statistics m_stat;
    mutable bool m_statValid = false;
    mutable bool m_statSettled = false;
    mutable quint32 m_statGeneration = 0;
    // Something read a cached value since the last change notice: the next change is told.
    mutable bool m_observed = true;
};
