#pragma once

#include "models/qqmlobjectlistmodel.h"
#include "property.h"
#include "records/serie.h"
#include "records/shooter.h"
#include "records/shot.h"
#include "records/statshots.h"
#include "records/trace.h"
#include "targets/realvalue.h"
#include "targets/targetdescriptor.h"

#include <QDateTime>
#include <QHash>
#include <QRectF>
#include <QUuid>
#include <QVariant>
#include <QVector>

class Storage;

// One practice session of one shooter on one target face: its settings, its traces, series and
// shots with statistics over all shots, a summary for the catalogue, whether it is complete
// enough to be stored (isValid) and whether the database lags behind it (dirty).
class Session : public QObject
{
    Q_OBJECT

public:
    enum Position : int {
        PositionUndefined = 0,
        PositionProne = 1,
        PositionKneeling = 2,
        PositionStanding = 3
    };
    Q_ENUM(Position)

private:
    // The session's own handling of a change runs in the setters (the _HOOKED forms), first
    // before anyone else hears of it, as slots connected in the constructor would; without a
    // connection each, a stored session costs far less.
    VK_OBJECT_PROPERTY_DECL(Storage, storage)
    VK_PROPERTY_HOOKED(bool, checked, storageCountsChanged(), false)
    VK_READONLY_PROPERTY(bool, live, false)
    // Replaced once at most, by loading (set_uuid).
    VK_READONLY_PROPERTY_NOSET(QString, uuid)
    VK_OBJECT_PROPERTY_DECL(TargetDescriptor, targetDescriptor)
    Q_PROPERTY(QString targetUuid READ targetUuid NOTIFY targetDescriptorChanged)
    VK_OBJECT_PROPERTY_DECL(Shooter, shooter)
    // Declared early: the catalogue's list watches uuid, target, shooter, timer and shot count,
    // and a session's table of connections is as long as the last signal watched.
    VK_READONLY_PROPERTY_HOOKED(qint64, timer, _checkValid(), -1)
    Q_PROPERTY(QDateTime dateTime READ dateTime NOTIFY timerChanged)
    VK_READONLY_PROPERTY(int, summaryShotCount, 0)
    VK_READONLY_PROPERTY(bool, isValid, false)
    VK_READONLY_PROPERTY(bool, isEmpty, true)
    VK_READONLY_PROPERTY(bool, dirty, false)
    VK_PROPERTY_HOOKED(RealValue, caliber, markDirtyAndCheck())
    VK_PROPERTY_HOOKED(RealValue, distance, markDirtyAndCheck())
    VK_ENUM_PROPERTY_HOOKED(Session::Position, position, markDirtyAndCheck(), PositionUndefined)
    VK_PROPERTY_HOOKED(QString, comments, markDirtyAndCheck())
    // Refused once the session holds traces (set_sampleRate).
    VK_READONLY_PROPERTY_NOSET(ushort, sampleRate, 0)
    VK_READONLY_PROPERTY_HOOKED(ushort, resampleRate, resampleRateChangedHandler(), 200)
    VK_READONLY_PROPERTY_HOOKED(double, filterCutoff, filterCutoffChangedHandler(), 0.15)
    VK_PROPERTY(double, controlInterval1Sec, 1.0)
    VK_PROPERTY(int, controlInterval2Sec, 1)
    VK_READONLY_PROPERTY_HOOKED(bool, triggerDataAvailable, _markDirty(), false)
    VK_READONLY_PROPERTY(bool, pulseDataAvailable, false)
    // The three lists and the statistics are made on first use: a stored session that is only
    // listed in the catalogue needs none of them, and a store holds tens of thousands of those.
    Q_PROPERTY(QQmlObjectListModelBase *segments READ segments CONSTANT)
    Q_PROPERTY(QQmlObjectListModelBase *series READ series CONSTANT)
    Q_PROPERTY(QQmlObjectListModelBase *shots READ shots CONSTANT)
    VK_OBJECT_PROPERTY_DECL(StatShots, stat)
    VK_READONLY_PROPERTY_HOOKED(bool, requiresFetchMore, requiresFetchMoreChangedHandler(), false)
    // Computed when read after a change of the shots; the signal follows once per pass of the
    // event loop.
    Q_PROPERTY(QRectF summaryShotsRect READ summaryShotsRect NOTIFY summaryShotsRectChanged)

public:
    // The most that the program records in one practice: the range opens no trace, records no
    // sample and no shot beyond them (see HardwareData). A session document that holds more is
    // refused.
    static constexpr int maxTraces = 10000;
    static constexpr int maxShots = 10000;
    // Samples of all traces together: six hours of aiming at 120 a second, the sensor's highest
    // rate. A practice keeps about eleven seconds of each aiming.
    static constexpr int maxSamples = 6 * 3600 * 120;

    explicit Session(Storage *storage, QObject *parent = nullptr);
    // A stored session as loading makes it for the storage's list: its uuid is the stored one
    // when that is a valid uuid text (as set_uuid would take it, the uuid is then replaced and
    // cannot be replaced again), else a new one; no uuid is made only to be replaced.
    Session(Storage *storage, QObject *parent, const QString &storedUuid);
    ~Session() override;

    // Typed access to the three lists.
    QQmlObjectListModel<Trace> *segmentList() const;
    QQmlObjectListModel<Serie> *serieList() const;
    QQmlObjectListModel<Shot> *shotList() const;
    QQmlObjectListModelBase *segments() const { return segmentList(); }
    QQmlObjectListModelBase *series() const { return serieList(); }
    QQmlObjectListModelBase *shots() const { return shotList(); }
    // Whether the session holds traces, without making the list.
    bool hasSegments() const { return m_segmentList && !m_segmentList->isEmpty(); }

    QString targetUuid() const;
    QDateTime dateTime() const;
    // A square centred on the target centre that frames all shots, in target millimetres.
    QRectF summaryShotsRect() const;

    // Written by the range controller and by loading. A change of the sample rate once the
    // session holds traces is refused (false) and logged: their times and shots depend on it.
    bool set_sampleRate(ushort sampleRate);
    // Replaces the uuid once, with a valid uuid text.
    bool set_uuid(const QString &uuid);
    // The target of that uuid in the target catalogue (none when the catalogue has none).
    void set_targetUuid(const QString &uuid);

    void unload();
    void _cleanup();

    // Opens a new trace; null when neither the session nor the argument has a time.
    Trace *appendSegment(qint64 timer);

    // Where the shot at offset on the trace hit: the display point at the shot, else the raw
    // sample; NaN when the trace has no sample there. settled (optional) tells whether the
    // answer is final while samples are only appended.
    QPointF calcBreach(Trace *trace, ushort offset, double phase, bool *settled = nullptr) const;
    // NaN without a target.
    double calcBreachScore(const QPointF &breach) const;

    // A stored session's values are read from its storage when first needed.
    const QHash<QString, QVariant> &values() const;
    // False, changing nothing, for a value that the training database cannot hold.
    Q_INVOKABLE bool setValue(const QString &key, const QVariant &value);
    // Loading fills the values without marking the session dirty, then calls this.
    void _loadValues(const QHash<QString, QVariant> &values);
    void _updateCachedValues();
    // Loading: the values stay in the database until they are first needed (values(),
    // setValue(), fetching); dropping them again is only for values that did not change.
    void _setValuesStored() { m_values.clear(); m_valuesStored = true; }
    bool _valuesStored() const { return m_valuesStored; }

    void _checkValid();
    void _updateShotsSummary();
    // Sets dirty (with its signal) when it was clear.
    void _markDirty() { set_dirty(true); }

    bool appendPulseSample(qint64 timer);
    int findPulseByTimer(qint64 timer) const;
    void _updatePulseValues() const;
    // Read from the values, which a stored session reads when first needed.
    const QVector<qint64> &pulseTimes() const
    {
        values();
        return m_pulseTimes;
    }
    Trace *_findSegment(qint64 timer) const;

    // Row id in the training database (0: never stored) and the one assigned during a write.
    qint64 storageId = 0;
    qint64 pendingStorageId = 0;

public Q_SLOTS:
    bool write();

Q_SIGNALS:
    void summaryShotsRectChanged(QRectF summaryShotsRect);

private:
    void shooterChangedHandler();
    void targetChangedHandler();
    void storageCountsChanged();
    void markDirtyAndCheck();
    void sampleRateChangedHandler();
    void resampleRateChangedHandler();
    void filterCutoffChangedHandler();
    void requiresFetchMoreChangedHandler();
    void refreshSummaryRect() const;
    void announceSummaryRect();

    bool assignStat(StatShots *value);
    void takeStoredValues();

    mutable QQmlObjectListModel<Trace> *m_segmentList = nullptr;
    mutable QQmlObjectListModel<Serie> *m_serieList = nullptr;
    mutable QQmlObjectListModel<Shot> *m_shotList = nullptr;
    // The statistics were made or set once; a destroyed or cleared one is not made again.
    mutable bool m_statMade = false;

    mutable QRectF m_summaryShotsRect{0.0, 0.0, 0.0, 0.0};
    mutable bool m_summaryRectStale = false;
    QRectF m_summaryShotsRectTold{0.0, 0.0, 0.0, 0.0};
    bool m_summaryAnnouncePending = false;

    bool m_uuidSettable = true;
    QHash<QString, QVariant> m_values;
    mutable bool m_valuesStored = false;
    QVector<qint64> m_pulseTimes;
    mutable QVector<ushort> m_pulseValues;
};
