#pragma once

#include "models/qqmlobjectlistmodel.h"
#include "property.h"

#include <QHash>
#include <QPointF>
#include <QVariant>
#include <QVector>

#include <limits>

class ChebFilter;
class Resampler;
class Session;
class Shot;

// One continuous stretch of aiming samples of a session, with the shots fired during it. Beside
// the raw samples it keeps a display copy (low-pass filtered and resampled to the session's
// display rate) that is brought up to date incrementally when it is read.
class Trace : public QObject
{
    Q_OBJECT
    VK_OBJECT_PROPERTY_DECL(Session, session)
    VK_READONLY_PROPERTY(bool, isDirty, false)
    VK_CONSTANT_PROPERTY(QQmlObjectListModelBase *, shots, nullptr)
    // The moment the aim entered the target; -1 while it has not.
    VK_READONLY_PROPERTY(qint64, timerEnter, -1)
    VK_READONLY_PROPERTY(qint64, timerStart, -1)
    Q_PROPERTY(qint64 timerEnd READ timerEnd NOTIFY samplesChanged)
    VK_READONLY_PROPERTY(int, secondsSinceEnter, 0)
    Q_PROPERTY(int count READ count NOTIFY samplesChanged)
    VK_READONLY_PROPERTY(bool, readOnly, false)

public:
    // One aiming sample: position in target millimetres, the sensor angle (NaN when absent) and
    // the trigger reading (-1 when absent).
    class Sample
    {
    public:
        Sample() = default;
        Sample(float x, float y)
            : m_x(x)
            , m_y(y)
        {}
        Sample(float x, float y, float angle)
            : m_x(x)
            , m_y(y)
            , m_angle(angle)
        {}
        Sample(float x, float y, float angle, short trigger)
            : m_x(x)
            , m_y(y)
            , m_angle(angle)
            , m_trigger(trigger)
        {}

        float x() const { return m_x; }
        float y() const { return m_y; }
        float angle() const { return m_angle; }
        short trigger() const { return m_trigger; }
        void setX(float x) { m_x = x; }
        void setY(float y) { m_y = y; }
        void setAngle(float angle) { m_angle = angle; }
        void setTrigger(short trigger) { m_trigger = trigger; }
        QPointF point() const { return QPointF(double(m_x), double(m_y)); }

    private:
        float m_x = std::numeric_limits<float>::quiet_NaN();
        float m_y = std::numeric_limits<float>::quiet_NaN();
        float m_angle = std::numeric_limits<float>::quiet_NaN();
        short m_trigger = -1;
    };

    // What the stored form and the shots' 16-bit offsets can address.
    static constexpr int maxSamples = 65535;
    // How far from the target's centre a sample may lie on either axis, in millimetres: the
    // sensor's reach (an aim within 4,096 pixels of its 752 x 480 array, through a lens of at
    // least 15 mm, at 1,000 m at most) with room to spare. And the largest roll angle, in
    // radians: the filtered roll less the calibration's, each within half a turn, with room for
    // the filter's overshoot (two turns in all).
    static constexpr double maxSamplePosition = 1e7;
    static constexpr double maxSampleAngle = 12.5;
    // Whether the range records such a sample: a finite position within reach and an angle
    // within its bound, or none (NaN). The range drops any other, and an import refuses it.
    static bool isRecordable(const Sample &sample);

    Trace(Session *session, qint64 timer);
    ~Trace() override;

    // Typed access to the shots recorded on this trace, in order.
    QQmlObjectListModel<Shot> *shotList() const { return m_shotList; }

    qint64 timerEnd() const { return m_timerEnd; }
    int count() const { return m_samples.size(); }
    const QVector<Sample> &samples() const { return m_samples; }

    // Appends one sample; the time only starts an empty trace, later samples follow from the
    // session's sample rate. Refused (false) once the trace holds maxSamples samples.
    bool appendSample(qint64 timer, const Sample &sample);
    // Drops head samples at the start and tail samples at the end. False, changing nothing, when
    // both are 0, either is negative or together they exceed the samples.
    bool trim(int head, int tail);

    // The display samples, brought up to date first.
    QVector<QPointF> samplesDisplay();
    // The same without copying, for the shots' computations.
    const QVector<QPointF> &displayPoints();
    // Changes whenever existing display points or the samples under the shots' offsets may
    // have changed (a trim, a new cutoff or rate, loading); appending samples keeps it.
    quint32 displayGeneration() const { return m_displayGeneration; }

    double xyCutoffFrequency() const;
    void setXYCutoffFrequency(double cutoff);
    void updateResampleRate();
    void resetResampler();

    const QHash<QString, QVariant> &values() const { return m_values; }
    // False, changing nothing, for a value that the training database cannot hold.
    bool setValue(const QString &key, const QVariant &value);
    void setDirtyFlag(bool dirty) { set_isDirty(dirty); }

    // Loading: replaces the samples (refused when more than maxSamples) and the values without
    // marking the trace dirty.
    bool _loadSamples(const QVector<Sample> &samples);
    void _loadValues(const QHash<QString, QVariant> &values) { m_values = values; }
    // The writer, after a committed write: no signal.
    void _clearDirty() { m_isDirty = false; }

    void _cleanup();

    // Row id in the training database (0: never stored) and the one assigned during a write.
    qint64 storageId = 0;
    qint64 pendingStorageId = 0;

public Q_SLOTS:
    // Records a shot at a sample (a negative offset names the last sample); opens the series up
    // to serieIndex. Null when the trace has no sample at that offset or no session.
    Shot *appendShot(ushort serieIndex, int offset, bool missed, double phase);

Q_SIGNALS:
    void samplesChanged();
    // The display samples were dropped, to be built again from the first sample: existing samples
    // changed (a trim, loading) or the filters or rates did; displayGeneration() has moved on. A
    // samplesChanged() follows where the samples themselves changed.
    void samplesReset();

private:
    void updateTimerEnd();
    void updateSecondsSinceEnter();
    int sampleRate() const;
    int resampleRate() const;
    bool resamples() const;
    void bringDisplayUpToDate();

    QQmlObjectListModel<Shot> *m_shotList = nullptr;
    QVector<Sample> m_samples;
    QVector<QPointF> m_display;
    Resampler *m_xResampler = nullptr;
    Resampler *m_yResampler = nullptr;
    // Samples at the end that have not yet passed through the filters and resamplers.
    int m_pendingSamples = 0;
    quint32 m_displayGeneration = 0;
    ChebFilter *m_xFilter = nullptr;
    ChebFilter *m_yFilter = nullptr;
    qint64 m_timerEnd = -1;
    QHash<QString, QVariant> m_values;
};

Q_DECLARE_TYPEINFO(Trace::Sample, Q_PRIMITIVE_TYPE);
