#include "records/session.h"

#include "records/recordvalues.h"

#include "storage/storage.h"
#include "targets/targetmanager.h"

#include <QtDebug>

#include <algorithm>
#include <cmath>

namespace {
const double notANumber = std::numeric_limits<double>::quiet_NaN();
const QString pulseSamplesKey = QStringLiteral("_pulse_samples");
} // namespace

Session::Session(Storage *storage, QObject *parent)
    : QObject(parent)
    , m_uuid(QUuid::createUuid().toString().toUpper())
{
    set_storage(storage);
}

// The storage's list owns the session and destroys it before the storage goes, so the back link
// needs no watch of its own (a connection per stored session); the guarded pointer still clears
// itself should the session outlive the storage.
Session::Session(Storage *storage, QObject *parent, const QString &storedUuid)
    : QObject(parent)
{
    if (QUuid(storedUuid).isNull()) {
        m_uuid = QUuid::createUuid().toString().toUpper();
    } else {
        m_uuid = storedUuid;
        m_uuidSettable = false;
    }
    m_storage = storage;
}

// The traces, and with them their shots, go now rather than later: the whole session is going,
// and destroying an object with a deferred deletion still queued costs a search of the event
// queue for each one.
Session::~Session()
{
    // The lists of the session's shots and series let them go first, for the same reason as the
    // list of traces below: each shot's destroyed() would be heard by them.
    if (m_shotList)
        m_shotList->clear();
    if (m_serieList) {
        for (Serie *serie : m_serieList->items()) {
            if (serie)
                serie->_cleanup();
        }
    }
    if (m_segmentList) {
        const QList<QPointer<Trace>> traces = m_segmentList->items();
        for (Trace *trace : traces) {
            if (trace && trace->parent() == m_segmentList) {
                // Unheard by the list: finding the sender of each destroyed() among the
                // list's many connections would make the teardown quadratic.
                QObject::disconnect(trace, nullptr, m_segmentList, nullptr);
                delete trace;
            }
        }
    }
    if (m_serieList) {
        const QList<QPointer<Serie>> series = m_serieList->items();
        for (Serie *serie : series) {
            if (serie && serie->parent() == this) {
                // Unheard by the list, as the traces above: a damaged row's series index makes
                // up to 65,536 series.
                QObject::disconnect(serie, nullptr, m_serieList, nullptr);
                delete serie;
            }
        }
    }
    _cleanup();
}

VK_OBJECT_PROPERTY_DEFINE(Session, Storage, storage)
VK_OBJECT_PROPERTY_DEFINE_HOOKED(Session, TargetDescriptor, targetDescriptor,
                                 targetChangedHandler())
VK_OBJECT_PROPERTY_DEFINE_HOOKED(Session, Shooter, shooter, shooterChangedHandler())

QQmlObjectListModel<Trace> *Session::segmentList() const
{
    if (!m_segmentList)
        m_segmentList = new QQmlObjectListModel<Trace>(const_cast<Session *>(this));
    return m_segmentList;
}

QQmlObjectListModel<Serie> *Session::serieList() const
{
    if (!m_serieList)
        m_serieList = new QQmlObjectListModel<Serie>(const_cast<Session *>(this));
    return m_serieList;
}

QQmlObjectListModel<Shot> *Session::shotList() const
{
    if (!m_shotList) {
        auto *self = const_cast<Session *>(this);
        m_shotList = new QQmlObjectListModel<Shot>(self);
        connect(m_shotList, &QQmlObjectListModelBase::countChanged, self,
                &Session::_updateShotsSummary);
        connect(m_shotList, &QAbstractItemModel::dataChanged, self,
                &Session::_updateShotsSummary);
    }
    return m_shotList;
}

// Made quietly on the first read: for its readers it was there from the start.
StatShots *Session::stat() const
{
    if (!m_statMade) {
        m_statMade = true;
        auto *self = const_cast<Session *>(this);
        auto *statistics = new StatShots(self, self, shotList());
        self->m_stat = statistics;
        connect(statistics, &QObject::destroyed, self, [self] { self->statDestroyed(); });
    }
    return m_stat.data();
}

bool Session::set_stat(StatShots *value)
{
    m_statMade = true;
    return assignStat(value);
}

bool Session::assignStat(StatShots *value) VK_OBJECT_SETTER_BODY_(StatShots, stat)

void Session::statDestroyed() VK_OBJECT_DESTROYED_BODY_(stat)

void Session::storageCountsChanged()
{
    if (Storage *s = storage())
        s->_updateCounts();
}

void Session::markDirtyAndCheck()
{
    _markDirty();
    _checkValid();
}

void Session::shooterChangedHandler()
{
    storageCountsChanged();
    markDirtyAndCheck();
}

void Session::targetChangedHandler()
{
    if (!m_isEmpty && targetDescriptor())
        qCritical("Changing targetDescriptor is not allowed if session is not empty!");
    markDirtyAndCheck();
}

bool Session::set_sampleRate(ushort sampleRate)
{
    if (sampleRate == m_sampleRate)
        return false;
    if (hasSegments()) {
        qCritical("Changing sampleRate is not allowed if session is not empty!");
        return false;
    }
    m_sampleRate = sampleRate;
    _checkValid();
    emit sampleRateChanged(m_sampleRate);
    return true;
}

void Session::resampleRateChangedHandler()
{
    if (!m_segmentList)
        return;
    for (Trace *trace : m_segmentList->items()) {
        if (trace)
            trace->updateResampleRate();
    }
}

void Session::filterCutoffChangedHandler()
{
    double cutoff = m_filterCutoff;
    if (cutoff > 0.5)
        cutoff = 0.5;
    else if (!(cutoff > 0.001))
        cutoff = 0.001;
    if (!m_segmentList)
        return;
    for (Trace *trace : m_segmentList->items()) {
        if (trace)
            trace->setXYCutoffFrequency(cutoff);
    }
}

void Session::requiresFetchMoreChangedHandler()
{
    if (m_requiresFetchMore && m_statMade && stat())
        stat()->reset();
}

void Session::_checkValid()
{
    set_isValid(targetDescriptor() && shooter() && !std::isnan(m_caliber.value()) &&
                !std::isnan(m_distance.value()) && m_timer > 0 && m_sampleRate != 0);
}

QString Session::targetUuid() const
{
    const TargetDescriptor *target = targetDescriptor();
    return target ? target->uuid() : QString();
}

QDateTime Session::dateTime() const
{
    return QDateTime::fromMSecsSinceEpoch(m_timer);
}

bool Session::set_uuid(const QString &uuid)
{
    if (uuid == m_uuid || !m_uuidSettable || QUuid(uuid).isNull())
        return false;
    m_uuid = uuid;
    m_uuidSettable = false;
    _markDirty();
    emit uuidChanged(m_uuid);
    return true;
}

void Session::set_targetUuid(const QString &uuid)
{
    if (uuid == targetUuid() || QUuid(uuid).isNull())
        return;
    const TargetManager *manager = TargetManager::instance();
    set_targetDescriptor(manager ? manager->findByUuid(uuid) : nullptr);
}

bool Session::write()
{
    Storage *s = storage();
    return s ? s->writeSession(*this) : false;
}

void Session::unload()
{
    if (Storage *s = storage())
        s->writeSession(*this);
    _cleanup();
    set_requiresFetchMore(true);
}

void Session::_cleanup()
{
    if (m_serieList) {
        // The series go later, like the traces and shots: kept, they would pile up with every
        // fetch of the session.
        const QList<QPointer<Serie>> series = m_serieList->items();
        for (Serie *serie : series) {
            if (serie)
                serie->_cleanup();
        }
        m_serieList->clear();
        for (Serie *serie : series) {
            if (serie && serie->parent() == this)
                serie->deleteLater();
        }
    }
    if (m_statMade) {
        if (StatShots *statistics = stat())
            statistics->_cleanup();
    }
    if (m_shotList)
        m_shotList->clear();
    if (m_segmentList) {
        for (Trace *trace : m_segmentList->items()) {
            if (trace)
                trace->_cleanup();
        }
        m_segmentList->clear();
    }
}

Trace *Session::appendSegment(qint64 timer)
{
    if (m_timer < 0) {
        if (timer < 0)
            return nullptr;
        set_timer(timer);
    }
    auto *trace = new Trace(this, timer);
    trace->setXYCutoffFrequency(m_filterCutoff);
    segmentList()->append(trace);
    return trace;
}

QPointF Session::calcBreach(Trace *trace, ushort offset, double phase, bool *settled) const
{
    Q_UNUSED(phase)
    QPointF point(notANumber, notANumber);
    bool final = false;
    if (trace) {
        const QVector<QPointF> &display = trace->displayPoints();
        if (m_sampleRate != 0) {
            const qint64 k = qint64(offset) * m_resampleRate / m_sampleRate;
            if (k < display.size()) {
                point = display.at(int(k));
                final = true;
            }
        }
        // Until the display copy reaches the shot, the raw sample stands in; without a sample
        // rate it is the only answer there is.
        if (!final && offset < trace->count()) {
            point = trace->samples().at(offset).point();
            final = m_sampleRate == 0;
        }
    }
    if (settled)
        *settled = final;
    return point;
}

double Session::calcBreachScore(const QPointF &breach) const
{
    const TargetDescriptor *target = targetDescriptor();
    if (!target)
        return notANumber;
    const RealValue forced = target->forcedCaliber();
    const RealValue caliber = std::isnan(forced.value()) ? m_caliber : forced;
    return target->breachScore(breach, caliber.toMM());
}

const QHash<QString, QVariant> &Session::values() const
{
    if (m_valuesStored)
        const_cast<Session *>(this)->takeStoredValues();
    return m_values;
}

// Whatever the storage can read (no values for an unreadable blob). While the row cannot be
// read, the values stay to be read: an empty hash in their place would be written over them.
void Session::takeStoredValues()
{
    Storage *s = storage();
    if (s)
        s->loadSessionValues(this);
    else
        m_valuesStored = false;
}

void Session::_loadValues(const QHash<QString, QVariant> &values)
{
    m_values = values;
    m_valuesStored = false;
}

bool Session::setValue(const QString &key, const QVariant &value)
{
    if (m_valuesStored)
        takeStoredValues();
    // Values that cannot be read yet cannot be changed either.
    if (m_valuesStored)
        return false;
    const RecordValueChange change = setRecordValue(m_values, key, value);
    if (change == RecordValueChange::Changed)
        _markDirty();
    return change != RecordValueChange::Refused;
}

void Session::_updateCachedValues()
{
    auto it = m_values.constFind(pulseSamplesKey);
    if (it == m_values.constEnd() || !it.value().canConvert<QVariantList>())
        return;
    const QVariantList list = it.value().toList();
    m_pulseTimes.clear();
    m_pulseValues.clear();
    for (const QVariant &item : list) {
        bool ok = false;
        const qint64 time = item.toLongLong(&ok);
        if (!ok) {
            m_pulseTimes.clear();
            break;
        }
        m_pulseTimes.append(time);
    }
    set_pulseDataAvailable(!m_pulseTimes.isEmpty());
}

// The summary of an unloaded session (no shots) stays as the database gave it.
void Session::_updateShotsSummary()
{
    if (!targetDescriptor() || !m_shotList || m_shotList->isEmpty())
        return;
    set_summaryShotCount(m_shotList->count());
    m_summaryRectStale = true;
    if (m_summaryAnnouncePending)
        return;
    m_summaryAnnouncePending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_summaryAnnouncePending = false;
            announceSummaryRect();
        },
        Qt::QueuedConnection);
}

void Session::refreshSummaryRect() const
{
    if (!m_summaryRectStale)
        return;
    m_summaryRectStale = false;
    const TargetDescriptor *target = targetDescriptor();
    if (!target || !m_shotList || m_shotList->isEmpty())
        return;

    double s = 0.0;
    for (const Shot *shot : m_shotList->items()) {
        if (!shot)
            continue;
        const QPointF breach = shot->breach();
        // A breach without a position (NaN) does not widen the frame.
        const double x = std::fabs(breach.x());
        const double y = std::fabs(breach.y());
        if (x > s)
            s = x;
        if (y > s)
            s = y;
    }
    const double caliber = m_caliber.toMM();
    if (!std::isnan(m_caliber.value()) && !std::isnan(caliber))
        s += caliber / 2.0;

    QRectF rect(-s, -s, 2.0 * s, 2.0 * s);
    const QVector<qreal> rings = target->rings();
    if (rings.size() == 10) {
        for (int i = 6; i >= 0; --i) {
            const double d = rings.at(i);
            if (std::isnan(d))
                continue;
            if (d / 2.0 >= s) {
                rect = QRectF(-d / 2.0, -d / 2.0, d, d);
                break;
            }
        }
    }
    m_summaryShotsRect = rect;
}

QRectF Session::summaryShotsRect() const
{
    refreshSummaryRect();
    return m_summaryShotsRect;
}

void Session::announceSummaryRect()
{
    refreshSummaryRect();
    if (m_summaryShotsRect == m_summaryShotsRectTold)
        return;
    m_summaryShotsRectTold = m_summaryShotsRect;
    emit summaryShotsRectChanged(m_summaryShotsRect);
}

bool Session::appendPulseSample(qint64 timer)
{
    if (m_timer == -1 || timer < m_timer)
        return false;
    const qint64 relative = timer - m_timer;
    if (m_valuesStored)
        takeStoredValues();
    if (m_valuesStored)
        return false;
    QVariantList list = m_values.value(pulseSamplesKey).toList();
    list.append(relative);
    m_values.insert(pulseSamplesKey, list);
    m_pulseTimes.append(relative);
    _markDirty();
    set_pulseDataAvailable(true);
    return true;
}

// The pulse at beat k from the three intervals before it: each 200 to 2000 ms and within half
// their mean of the mean; 0 otherwise.
void Session::_updatePulseValues() const
{
    const QVector<qint64> &t = m_pulseTimes;
    while (m_pulseValues.size() < t.size()) {
        const int k = m_pulseValues.size();
        ushort value = 0;
        if (k >= 4 && t[k - 1] > t[k - 4]) {
            const double m = double(t[k - 1] - t[k - 4]) / 3.0;
            bool regular = true;
            for (int j = k - 3; j <= k - 1; ++j) {
                const double interval = double(t[j] - t[j - 1]);
                if (interval < 200.0 || interval > 2000.0 || std::fabs(interval - m) > m / 2.0)
                    regular = false;
            }
            if (regular)
                value = ushort(qRound(60.0 / (m / 1000.0)));
        }
        m_pulseValues.append(value);
    }
}

int Session::findPulseByTimer(qint64 timer) const
{
    values();
    if (m_timer == -1 || m_pulseTimes.isEmpty())
        return 0;
    _updatePulseValues();
    const qint64 r = timer - m_timer;
    const int n = m_pulseTimes.size();
    if (r < m_pulseTimes.first() || r > m_pulseTimes.last())
        return 0;
    for (int k = 1; k <= n - 2; ++k) {
        if (m_pulseTimes.at(k - 1) <= r && r < m_pulseTimes.at(k))
            return m_pulseValues.at(k);
    }
    return m_pulseValues.at(n - 1);
}

Trace *Session::_findSegment(qint64 timer) const
{
    if (!m_segmentList)
        return nullptr;
    for (Trace *trace : m_segmentList->items()) {
        if (trace && trace->timerStart() < timer && timer <= trace->timerEnd())
            return trace;
    }
    return nullptr;
}

#include "moc_session.cpp"
