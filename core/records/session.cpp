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
{
    m_segmentList = new QQmlObjectListModel<Trace>(this);
    m_segments = m_segmentList;
    m_serieList = new QQmlObjectListModel<Serie>(this);
    m_series = m_serieList;
    m_shotList = new QQmlObjectListModel<Shot>(this);
    m_shots = m_shotList;
    set_stat(new StatShots(this, this, m_shotList));
    set_storage(storage);

    connect(this, &Session::checkedChanged, this, &Session::storageCountsChanged);
    connect(this, &Session::targetDescriptorChanged, this, &Session::targetChangedHandler);
    connect(this, &Session::shooterChanged, this, [this] {
        storageCountsChanged();
        markDirtyAndCheck();
    });
    connect(this, &Session::caliberChanged, this, &Session::markDirtyAndCheck);
    connect(this, &Session::distanceChanged, this, &Session::markDirtyAndCheck);
    connect(this, &Session::positionChanged, this, &Session::markDirtyAndCheck);
    connect(this, &Session::commentsChanged, this, &Session::markDirtyAndCheck);
    connect(this, &Session::timerChanged, this, &Session::_checkValid);
    connect(this, &Session::sampleRateChanged, this, &Session::_checkValid);
    connect(this, &Session::resampleRateChanged, this, &Session::resampleRateChangedHandler);
    connect(this, &Session::filterCutoffChanged, this, &Session::filterCutoffChangedHandler);
    connect(this, &Session::triggerDataAvailableChanged, this, &Session::_markDirty);
    connect(this, &Session::requiresFetchMoreChanged, this,
            &Session::requiresFetchMoreChangedHandler);
    connect(m_shotList, &QQmlObjectListModelBase::countChanged, this,
            &Session::_updateShotsSummary);
    connect(m_shotList, &QAbstractItemModel::dataChanged, this, &Session::_updateShotsSummary);
}

Session::~Session()
{
    _cleanup();
}

VK_OBJECT_PROPERTY_DEFINE(Session, Storage, storage)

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
    if (!m_segmentList->isEmpty()) {
        qCritical("Changing sampleRate is not allowed if session is not empty!");
        return false;
    }
    m_sampleRate = sampleRate;
    emit sampleRateChanged(m_sampleRate);
    return true;
}

void Session::resampleRateChangedHandler()
{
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
    for (Trace *trace : m_segmentList->items()) {
        if (trace)
            trace->setXYCutoffFrequency(cutoff);
    }
}

void Session::requiresFetchMoreChangedHandler()
{
    if (m_requiresFetchMore && stat())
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
    for (Serie *serie : m_serieList->items()) {
        if (serie)
            serie->_cleanup();
    }
    m_serieList->clear();
    if (StatShots *statistics = stat())
        statistics->_cleanup();
    m_shotList->clear();
    for (Trace *trace : m_segmentList->items()) {
        if (trace)
            trace->_cleanup();
    }
    m_segmentList->clear();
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
    m_segmentList->append(trace);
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

void Session::setValue(const QString &key, const QVariant &value)
{
    if (!setRecordValue(m_values, key, value))
        return;
    _markDirty();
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
    if (!targetDescriptor() || m_shotList->isEmpty())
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
    if (!target || m_shotList->isEmpty())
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
    for (Trace *trace : m_segmentList->items()) {
        if (trace && trace->timerStart() < timer && timer <= trace->timerEnd())
            return trace;
    }
    return nullptr;
}

#include "moc_session.cpp"
