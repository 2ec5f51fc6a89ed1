#include "records/trace.h"

#include "records/recordvalues.h"

#include "filters/chebfilter.h"
#include "filters/resampler.h"
#include "records/serie.h"
#include "records/session.h"
#include "records/shot.h"
#include "storage/storage.h"

#include <cmath>

Trace::Trace(Session *session, qint64 timer)
    : QObject(nullptr)
{
    m_shotList = new QQmlObjectListModel<Shot>(this);
    m_shots = m_shotList;
    m_xFilter = new ChebFilter(this, ChebFilter::LowPass, 0.5, 0.5, 2, false);
    m_yFilter = new ChebFilter(this, ChebFilter::LowPass, 0.5, 0.5, 2, false);
    m_timerEnd = timer;
    set_session(session);
    if (timer != -1)
        set_timerStart(timer);
    connect(this, &Trace::timerEnterChanged, this, &Trace::updateSecondsSinceEnter);
}

// The shots go now rather than later: the trace is going, and destroying an object with a
// deferred deletion still queued costs a search of the event queue for each one.
Trace::~Trace()
{
    const QList<QPointer<Shot>> shots = m_shotList->items();
    for (Shot *shot : shots) {
        if (shot && shot->parent() == m_shotList) {
            // Unheard by the list: finding the sender of each destroyed() among the list's many
            // connections would make the teardown quadratic.
            QObject::disconnect(shot, nullptr, m_shotList, nullptr);
            delete shot;
        }
    }
    _cleanup();
}

VK_OBJECT_PROPERTY_DEFINE(Trace, Session, session)

int Trace::sampleRate() const
{
    const Session *s = session();
    return s ? s->sampleRate() : 0;
}

int Trace::resampleRate() const
{
    const Session *s = session();
    return s ? s->resampleRate() : 0;
}

// Without both rates there is nothing to resample between: the filters run on the samples.
bool Trace::resamples() const
{
    const int sr = sampleRate();
    const int rr = resampleRate();
    return sr != 0 && rr != 0 && sr != rr;
}

// timerEnd = timerStart + samples × 1000 / sample rate; a session without a sample rate gives
// the samples no duration rather than dividing by zero.
void Trace::updateTimerEnd()
{
    const int sr = sampleRate();
    const int duration = sr != 0 ? m_samples.size() * 1000 / sr : 0;
    m_timerEnd = m_timerStart + duration;
}

void Trace::updateSecondsSinceEnter()
{
    if (m_timerEnter >= 0 && m_timerEnd >= m_timerEnter)
        set_secondsSinceEnter(int((m_timerEnd - m_timerEnter) / 1000));
}

bool Trace::appendSample(qint64 timer, const Sample &sample)
{
    if (m_samples.size() >= maxSamples)
        return false;
    if (storageId != 0)
        m_isDirty = true;
    if (m_timerStart == -1 && timer != -1)
        set_timerStart(timer);
    m_samples.append(sample);
    ++m_pendingSamples;
    updateTimerEnd();
    emit samplesChanged();
    updateSecondsSinceEnter();
    if (sample.trigger() >= 0) {
        Session *s = session();
        if (s && !s->triggerDataAvailable())
            s->set_triggerDataAvailable(true);
    }
    return true;
}

bool Trace::isRecordable(const Sample &sample)
{
    const double angle = double(sample.angle());
    return std::fabs(double(sample.x())) <= maxSamplePosition &&
           std::fabs(double(sample.y())) <= maxSamplePosition &&
           (std::isnan(angle) || std::fabs(angle) <= maxSampleAngle);
}

bool Trace::trim(int head, int tail)
{
    if ((head == 0 && tail == 0) || head < 0 || tail < 0 ||
        qint64(head) + qint64(tail) > qint64(m_samples.size()))
        return false;
    m_samples.remove(m_samples.size() - tail, tail);
    m_samples.remove(0, head);
    if (head > 0) {
        const int sr = sampleRate();
        const int shift = sr != 0 ? head * 1000 / sr : 0;
        set_timerStart(m_timerStart + shift);
    }
    updateTimerEnd();
    if (m_timerEnter >= 0) {
        if (m_timerEnter > m_timerEnd)
            set_timerEnter(m_timerEnd);
        updateSecondsSinceEnter();
    }
    resetResampler();
    if (storageId != 0 && !m_isDirty)
        set_isDirty(true);
    emit samplesChanged();
    return true;
}

Shot *Trace::appendShot(ushort serieIndex, int offset, bool missed, double phase)
{
    Session *s = session();
    if (!s || !s->serieList() || !s->shotList())
        return nullptr;
    if (offset < 0)
        offset = m_samples.size() - 1;
    // A shot names one of the trace's samples; without it there is no position to give it.
    if (offset < 0 || offset >= m_samples.size())
        return nullptr;

    QQmlObjectListModel<Serie> *series = s->serieList();
    while (int(serieIndex) >= series->count())
        series->append(new Serie(s, series->count()));
    Serie *serie = series->at(series->count() - 1);

    auto *shot = new Shot(this, serieIndex, serie, offset, missed, phase);
    m_shotList->append(shot);
    s->shotList()->append(shot);
    if (serie)
        serie->shotList()->append(shot);

    s->_markDirty();
    s->set_isEmpty(false);
    if (s->shotList()->count() == 1 && s->storage())
        s->storage()->_updateCounts();
    return shot;
}

QVector<QPointF> Trace::samplesDisplay()
{
    return displayPoints();
}

const QVector<QPointF> &Trace::displayPoints()
{
    bringDisplayUpToDate();
    return m_display;
}

// Feeds the samples that have not passed through the filters (and resamplers) yet. The filters
// and resamplers keep their state between calls, so the display samples always equal one pass
// over all samples, however the appends and reads interleave.
void Trace::bringDisplayUpToDate()
{
    if (m_samples.isEmpty() || m_pendingSamples <= 0)
        return;

    const int first = m_samples.size() - qMin(m_pendingSamples, m_samples.size());
    m_pendingSamples = 0;
    if (!resamples()) {
        for (int i = first; i < m_samples.size(); ++i) {
            const Sample &sample = m_samples.at(i);
            m_display.append(
                QPointF(m_xFilter->next(double(sample.x())), m_yFilter->next(double(sample.y()))));
        }
        return;
    }

    if (!m_xResampler) {
        const double outputStep = 1000.0 / resampleRate();
        const double inputStep = 1000.0 / sampleRate();
        m_xResampler = new Resampler(this, outputStep, inputStep);
        m_yResampler = new Resampler(this, outputStep, inputStep);
    }
    for (int i = first; i < m_samples.size(); ++i) {
        const Sample &sample = m_samples.at(i);
        const QVector<double> xs = m_xResampler->feed(double(sample.x()));
        const QVector<double> ys = m_yResampler->feed(double(sample.y()));
        const int n = qMin(xs.size(), ys.size());
        for (int j = 0; j < n; ++j)
            m_display.append(QPointF(m_xFilter->next(xs.at(j)), m_yFilter->next(ys.at(j))));
    }
}

// Every sample passes through the filters (and the restarted resamplers) again on the next
// read.
void Trace::resetResampler()
{
    m_display.clear();
    m_xFilter->reset();
    m_yFilter->reset();
    if (m_xResampler)
        m_xResampler->restart();
    if (m_yResampler)
        m_yResampler->restart();
    m_pendingSamples = m_samples.size();
    ++m_displayGeneration;
    emit samplesReset();
}

double Trace::xyCutoffFrequency() const
{
    return m_xFilter->cutoffFrequency();
}

void Trace::setXYCutoffFrequency(double cutoff)
{
    if (cutoff == m_xFilter->cutoffFrequency())
        return;
    // The filters refuse a cutoff outside (0, 0.5]; then the display stays as it is.
    const bool changedX = m_xFilter->setCutoffFrequency(cutoff);
    const bool changedY = m_yFilter->setCutoffFrequency(cutoff);
    if (!changedX && !changedY)
        return;
    resetResampler();
    emit samplesChanged();
}

void Trace::updateResampleRate()
{
    resetResampler();
    delete m_xResampler;
    delete m_yResampler;
    m_xResampler = nullptr;
    m_yResampler = nullptr;
    emit samplesChanged();
}

bool Trace::setValue(const QString &key, const QVariant &value)
{
    const RecordValueChange change = setRecordValue(m_values, key, value);
    if (change == RecordValueChange::Changed && !m_isDirty)
        set_isDirty(true);
    return change != RecordValueChange::Refused;
}

bool Trace::_loadSamples(const QVector<Sample> &samples)
{
    if (samples.size() > maxSamples)
        return false;
    m_samples = samples;
    resetResampler();
    updateTimerEnd();
    emit samplesChanged();
    return true;
}

void Trace::_cleanup()
{
    if (m_shotList)
        m_shotList->clear();
}

#include "moc_trace.cpp"
