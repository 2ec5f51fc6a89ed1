// Cost of recording one aiming sample into a live session, as the sensor processing records
// them: 120 samples a second, a shot every few seconds, ten shots a serie. The cost of one
// Trace::appendSample must not grow with the number of shots the session already holds.

#include "benchutil.h"

#include "records/serie.h"
#include "records/session.h"
#include "records/shooter.h"
#include "records/shot.h"
#include "records/statshots.h"
#include "records/trace.h"
#include "targets/simplescorecalculator.h"
#include "targets/targetdescriptor.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

constexpr int sampleRate = 120;
constexpr int secondsBeforeShot = 10; // the rolling cut keeps this much before the first shot
constexpr int secondsAfterShot = 1;   // the aiming ends this long after a shot
constexpr int shotsPerSerie = 10;
constexpr int samplesBetweenShots = 3 * sampleRate;

TargetDescriptor *ringTarget(QObject *parent)
{
    auto *target = new TargetDescriptor(parent);
    target->set_world(QRectF(-100, -100, 200, 200));
    QVector<qreal> rings;
    for (int i = 0; i < 10; ++i)
        rings.append(155.5 - 16.0 * i);
    target->set_rings(rings);
    target->set_scoreCalculator(new SimpleScoreCalculator(target));
    target->set_defaultShotsPerSerie(shotsPerSerie);
    return target;
}

// Feeds a session the way the range's sensor processing does: opens a trace when the aim comes
// back, cuts the head of a trace that waits for its first shot, attributes a shot to the sample
// before the newest one, and ends the aiming a second after the last shot.
class LiveRecorder
{
public:
    explicit LiveRecorder(Session *session)
        : m_session(session)
    {}

    Trace *trace() const { return m_trace; }
    bool endAimings = true;

    void appendSample()
    {
        if (!m_trace || m_trace->readOnly())
            m_trace = m_session->appendSegment(time());
        const QPointF p = aim().at(int(m_sample % aim().size()));
        m_trace->appendSample(time(), Trace::Sample(float(p.x()), float(p.y()), 0.0f));
        ++m_sample;
        if (m_trace->timerEnter() <= 0 && m_session->targetDescriptor()->breachScore(p, 0.0) > 0)
            m_trace->set_timerEnter(m_trace->timerEnd());
        if (m_trace->shotList()->isEmpty() &&
            m_trace->count() == sampleRate * (secondsBeforeShot + 1) + 1)
            m_trace->trim(sampleRate, 0);
        if (endAimings && !m_trace->shotList()->isEmpty()) {
            const Shot *last = m_trace->shotList()->at(m_trace->shotList()->count() - 1);
            if (m_trace->count() - last->offset() == sampleRate * secondsAfterShot + 1)
                m_trace->set_readOnly(true);
        }
    }

    Shot *shoot()
    {
        const QQmlObjectListModel<Serie> *series = m_session->serieList();
        const int n = series->count();
        int serieIndex = 0;
        if (n > 0) {
            serieIndex = n - 1;
            if (series->at(n - 1)->shotList()->count() ==
                m_session->targetDescriptor()->defaultShotsPerSerie())
                serieIndex = n;
        }
        const int keep = sampleRate * secondsBeforeShot + 1;
        if (m_trace->shotList()->isEmpty() && m_trace->count() > keep)
            m_trace->trim(m_trace->count() - keep, 0);
        return m_trace->appendShot(ushort(serieIndex), m_trace->count() - 2, false,
                                   std::numeric_limits<double>::quiet_NaN());
    }

private:
    // A wandering aim near the centre, ten seconds of it, computed once so that the measured
    // loops do not time the trigonometry.
    static const QVector<QPointF> &aim()
    {
        static const QVector<QPointF> points = [] {
            QVector<QPointF> v;
            for (int i = 0; i < 10 * sampleRate; ++i) {
                const double t = i / double(sampleRate);
                v.append(QPointF(3.0 * std::sin(1.3 * t) + 0.4 * std::sin(17.0 * t),
                                 2.0 * std::cos(0.7 * t) + 0.3 * std::cos(23.0 * t)));
            }
            return v;
        }();
        return points;
    }

    qint64 time() const { return m_start + qint64(m_sample) * 1000 / sampleRate; }

    Session *m_session;
    Trace *m_trace = nullptr;
    qint64 m_start = 1600000000000;
    qint64 m_sample = 0;
};

// What the pages read after a shot: every row of the shot list and the statistics.
void readLikeThePages(Session *session)
{
    double sink = 0.0;
    for (const Shot *shot : session->shotList()->items())
        sink += shot->result() + shot->breach().x() + shot->speed();
    sink += session->stat()->result() + session->summaryShotsRect().width();
    if (std::isnan(sink))
        printFigure(QStringLiteral("unexpected"), sink, QString());
}

struct Live
{
    std::unique_ptr<QObject> owner{new QObject};
    Session *session = nullptr;
    std::unique_ptr<LiveRecorder> recorder;
};

// A session of sessionShots shots, the last traceShots of them on the open trace.
Live buildLive(int sessionShots, int traceShots)
{
    Live live;
    live.session = new Session(nullptr, live.owner.get());
    live.session->set_sampleRate(sampleRate);
    live.session->set_targetDescriptor(ringTarget(live.owner.get()));
    live.session->set_shooter(new Shooter(nullptr, live.owner.get()));
    live.session->set_caliber(RealValue(4.5, RealValue::CALIBER_MMS));
    live.session->set_distance(RealValue(10, RealValue::METERS, 10000));
    live.session->set_live(true);
    live.recorder.reset(new LiveRecorder(live.session));
    LiveRecorder &recorder = *live.recorder;

    for (int i = 0; i < sessionShots - traceShots; ++i) {
        for (int s = 0; s < samplesBetweenShots; ++s)
            recorder.appendSample();
        recorder.shoot();
        readLikeThePages(live.session);
        QCoreApplication::processEvents();
        // To the end of the aiming: the next shot opens a new trace.
        while (!recorder.trace()->readOnly())
            recorder.appendSample();
    }
    // The measured trace keeps its shots: no aiming end.
    recorder.endAimings = false;
    for (int s = 0; s < samplesBetweenShots; ++s)
        recorder.appendSample();
    for (int i = 0; i < traceShots; ++i) {
        recorder.shoot();
        readLikeThePages(live.session);
        QCoreApplication::processEvents();
        for (int s = 0; s < samplesBetweenShots; ++s)
            recorder.appendSample();
    }
    readLikeThePages(live.session);
    QCoreApplication::processEvents();
    return live;
}

struct Cost
{
    double append = 0.0;
    double appendAndPass = 0.0;
};

// Per sample, the median over runs of five seconds of samples. Between runs the event loop runs,
// as it does between the sensor's reads; the second figure runs it after every sample, as when
// each sample arrives on its own. The runs of the sessions compared are interleaved, so that a
// busy machine weighs on all of them alike.
int measuredRuns()
{
    return benchSize(21, 2);
}

int secondsPerRun()
{
    return benchSize(5, 1);
}

std::vector<Cost> measure(const std::vector<int> &sessionShots, int traceShots)
{
    const int runs = measuredRuns();
    const int samplesPerRun = secondsPerRun() * sampleRate;
    std::vector<Live> lives;
    for (int shots : sessionShots)
        lives.push_back(buildLive(shots, traceShots));
    std::vector<std::vector<double>> append(lives.size());
    std::vector<std::vector<double>> appendAndPass(lives.size());
    for (int r = 0; r < runs; ++r) {
        for (size_t i = 0; i < lives.size(); ++i) {
            LiveRecorder &recorder = *lives[i].recorder;
            QCoreApplication::processEvents();
            QElapsedTimer timer;
            timer.start();
            for (int s = 0; s < samplesPerRun; ++s)
                recorder.appendSample();
            append[i].push_back(double(timer.nsecsElapsed()) / samplesPerRun);

            timer.start();
            for (int s = 0; s < samplesPerRun; ++s) {
                recorder.appendSample();
                QCoreApplication::processEvents();
            }
            appendAndPass[i].push_back(double(timer.nsecsElapsed()) / samplesPerRun);
        }
    }
    std::vector<Cost> costs;
    for (size_t i = 0; i < lives.size(); ++i)
        costs.push_back({median(append[i]), median(appendAndPass[i])});
    return costs;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const std::vector<int> sessionShots =
        benchSize(std::vector<int>{10, 60, 200}, std::vector<int>{3, 6, 12});
    for (int traceShots : benchSize(std::vector<int>{0, 1, 10}, std::vector<int>{0, 1, 3})) {
        const std::vector<Cost> costs = measure(sessionShots, traceShots);
        for (size_t i = 0; i < costs.size(); ++i) {
            printFigure(QStringLiteral("appendSample, %1 shots on the trace, %2 in the session "
                                       "(120/s, median of %3 runs of %4 s)")
                            .arg(traceShots)
                            .arg(sessionShots[i])
                            .arg(measuredRuns())
                            .arg(secondsPerRun()),
                        costs[i].append, QStringLiteral("ns"));
            printFigure(QStringLiteral("  the same with an event-loop pass after each sample"),
                        costs[i].appendAndPass, QStringLiteral("ns"));
        }
        printFigure(QStringLiteral("  appendSample with %1 / with %2 shots in the session, %3 on "
                                   "the trace (limit 1.5)")
                        .arg(sessionShots.back())
                        .arg(sessionShots.front())
                        .arg(traceShots),
                    costs.back().append / costs.front().append, QStringLiteral("x"));
    }
    return 0;
}
