#pragma once

// Builds sessions, traces and shots for the record tests the way the sensor processing does:
// appendSegment, appendSample, appendShot.

#include "records/session.h"
#include "records/shooter.h"
#include "records/trace.h"
#include "targets/scorecalculator.h"
#include "targets/simplescorecalculator.h"
#include "targets/targetdescriptor.h"

#include <QPointF>
#include <QVector>

#include <cmath>
#include <limits>

namespace recordbuilder {

const double notANumber = std::numeric_limits<double>::quiet_NaN();

// Scores a breach by its x coordinate to one decimal (samples hold floats), so that a test can
// give each shot the score it needs; an x beyond 1000 has no score (NaN).
class ScoreByX : public ScoreCalculator
{
public:
    explicit ScoreByX(TargetDescriptor *target)
        : ScoreCalculator(target)
    {}
    double calc(QPointF point, double caliber) override
    {
        Q_UNUSED(caliber)
        return std::fabs(point.x()) > 1000.0 ? notANumber : std::round(point.x() * 10.0) / 10.0;
    }
};

// Ten rings 155.5, 139.5 .. 11.5 mm around the centre, decimal scoring.
inline TargetDescriptor *ringTarget(QObject *parent)
{
    auto *target = new TargetDescriptor(parent);
    target->set_world(QRectF(-100, -100, 200, 200));
    QVector<qreal> rings;
    for (int i = 0; i < 10; ++i)
        rings.append(155.5 - 16.0 * i);
    target->set_rings(rings);
    target->set_scoreCalculator(new SimpleScoreCalculator(target));
    return target;
}

inline TargetDescriptor *scoreByXTarget(QObject *parent)
{
    auto *target = new TargetDescriptor(parent);
    target->set_scoreCalculator(new ScoreByX(target));
    return target;
}

// A session whose display samples equal the raw samples (same rates, pass-through filters), so
// that breaches lie exactly where the samples put them.
inline Session *rawSession(int sampleRate, QObject *parent = nullptr)
{
    auto *session = new Session(nullptr, parent);
    session->set_sampleRate(ushort(sampleRate));
    session->set_resampleRate(ushort(sampleRate));
    session->set_filterCutoff(0.5);
    return session;
}

inline void appendPoints(Trace *trace, const QVector<QPointF> &points)
{
    for (const QPointF &p : points)
        trace->appendSample(-1, Trace::Sample(float(p.x()), float(p.y()), 0.0f));
}

inline void appendConstant(Trace *trace, int count, QPointF p)
{
    for (int i = 0; i < count; ++i)
        trace->appendSample(-1, Trace::Sample(float(p.x()), float(p.y()), 0.0f));
}

// A trace of its own whose last sample lies at the breach, with a shot on that sample.
inline Shot *shotAt(Session *session, qint64 timer, QPointF breach, ushort serieIndex = 0)
{
    Trace *trace = session->appendSegment(timer);
    appendConstant(trace, 3, breach);
    return trace->appendShot(serieIndex, -1, false, notANumber);
}

} // namespace recordbuilder
