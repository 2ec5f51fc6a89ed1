// Cost of one sample of the range's sample processing (shooting state) against the number of
// traces its session already holds, from 5 up to the most a session holds
// (HardwareData::sessionTraceLimit, 10,000), as a long session with a target-shift flag that
// stuck on for a while leaves: 5, 1,250, 2,500, 5,000, 7,500 traces and the bound. The measured
// samples open traces of their own (500 rounds, one trace each), so each size is the count at the
// first measured sample and the largest starts that many short of the bound and ends at it.
// Figures per size: an ordinary aiming sample, a sample whose shift flag comes on (it opens a
// trace), and a sample of a shift flag that stays on, with the time to destroy such a session;
// then the ratio of each size's figures to the 5 ones (near 1 throughout when the cost does not
// grow with the session); and the traces opened and the memory taken by 10,000 samples with the
// shift flag stuck on. The quick run measures 5 traces and the bound.

#include "benchtarget.h"
#include "benchutil.h"

#include "device/velkokr.h"
#include "range/hardwaredata.h"
#include "records/session.h"
#include "records/shooter.h"
#include "records/trace.h"
#include "targets/simplescorecalculator.h"
#include "targets/targetdescriptor.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <malloc.h>

#include <memory>
#include <vector>

namespace {

// Heap in use rather than resident pages: the pages that an earlier measurement freed are
// taken again without showing in the resident size.
double heapMegabytes()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

// A range shooting on a fresh session at 100 samples a second, aimed at the centre.
struct Range
{
    Range()
    {
        target = pistolTarget(&owner);
        sensor.set_focus(36.0);
        sensor.set_opticalCenter(QPoint(376, 240));
        session = newBenchSession(&owner, target, 100);
        hardware.set_device(&sensor);
        hardware.set_session(session);
        hardware.set_state(HardwareData::Shooting);
        sample.valid = sample.imageFound = true;
        sample.counter = 100000;
        sample.time = 1600000000000;
    }

    VelkoKRBase::Sample next(bool shifted)
    {
        ++i;
        sample.counter += 50;
        sample.time += 10;
        sample.x = 376.0 + (i % 37) * 0.05;
        sample.y = 240.0 - (i % 23) * 0.05;
        sample.targetShifted = shifted;
        return sample;
    }

    // Traces as a long session leaves them: each a shifted sample and an ordinary one.
    void fill(int traces)
    {
        while (session->segmentList()->count() < traces) {
            const int before = session->segmentList()->count();
            hardware.onSample(next(true));
            hardware.onSample(next(false));
            if (session->segmentList()->count() == before)
                qFatal("a session opens no more than %d traces", before);
        }
    }

    double timed(const VelkoKRBase::Sample &s)
    {
        QElapsedTimer timer;
        timer.start();
        hardware.onSample(s);
        return double(timer.nsecsElapsed()) / 1000.0;
    }

    QObject owner;
    TargetDescriptor *target = nullptr;
    VelkoKR sensor;
    Session *session = nullptr;
    HardwareData hardware;
    VelkoKRBase::Sample sample;
    int i = 0;
};

struct Figures
{
    double ordinary = 0.0;
    double shiftOn = 0.0;
    double shiftStuck = 0.0;
};

// Rounds of measured samples; each opens one trace.
int measuredRounds()
{
    return benchSize(500, 20);
}

Figures measure(int traces)
{
    Range range;
    range.fill(traces);
    const int rounds = measuredRounds();
    const QString size = QStringLiteral("%1 to %2").arg(range.session->segmentList()->count())
                             .arg(range.session->segmentList()->count() + rounds);
    std::vector<double> ordinary, shiftOn, shiftStuck;
    for (int r = 0; r < rounds; ++r) {
        // A few plain samples, the flag coming on, staying on for a few samples, going off.
        for (int k = 0; k < 3; ++k)
            ordinary.push_back(range.timed(range.next(false)));
        shiftOn.push_back(range.timed(range.next(true)));
        for (int k = 0; k < 3; ++k)
            shiftStuck.push_back(range.timed(range.next(true)));
    }
    printFigure(QStringLiteral("%1 traces: an ordinary aiming sample, median").arg(size),
                median(ordinary), QStringLiteral("us"));
    printFigure(QStringLiteral("%1 traces: the sample whose shift flag comes on, median").arg(size),
                median(shiftOn), QStringLiteral("us"));
    printFigure(QStringLiteral("%1 traces: a sample whose shift flag stays on, median").arg(size),
                median(shiftStuck), QStringLiteral("us"));
    range.hardware.set_session(nullptr);
    QElapsedTimer teardown;
    teardown.start();
    delete range.session;
    printFigure(QStringLiteral("%1 traces: destroying the session").arg(size),
                double(teardown.nsecsElapsed()) / 1e6, QStringLiteral("ms"));
    return {median(ordinary), median(shiftOn), median(shiftStuck)};
}

void stuckFlagMemory()
{
    Range range;
    range.fill(5);
    const double before = heapMegabytes();
    const int tracesBefore = range.session->segmentList()->count();
    const int samples = benchSize(10000, 500);
    for (int k = 0; k < samples; ++k)
        range.hardware.onSample(range.next(true));
    printFigure(QStringLiteral("%1 samples with the shift flag stuck on: traces opened").arg(samples),
                range.session->segmentList()->count() - tracesBefore, QString());
    printFigure(QStringLiteral("%1 samples with the shift flag stuck on: memory taken").arg(samples),
                heapMegabytes() - before, QStringLiteral("MB"));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    // The last size ends at the bound.
    const int bound = HardwareData::sessionTraceLimit - measuredRounds();
    const std::vector<int> sizes =
        benchSize(std::vector<int>{5, 1250, 2500, 5000, 7500, bound}, std::vector<int>{5, bound});
    std::vector<Figures> figures;
    for (const int traces : sizes)
        figures.push_back(measure(traces));
    const Figures &few = figures.front();
    for (size_t i = 1; i < sizes.size(); ++i) {
        const Figures &many = figures[i];
        const QString ratio = QStringLiteral("ratio %1 to 5 traces: ").arg(sizes[i]);
        printFigure(ratio + QStringLiteral("ordinary sample"), many.ordinary / few.ordinary,
                    QString());
        printFigure(ratio + QStringLiteral("shift flag coming on"), many.shiftOn / few.shiftOn,
                    QString());
        printFigure(ratio + QStringLiteral("shift flag staying on"),
                    many.shiftStuck / few.shiftStuck, QString());
    }
    stuckFlagMemory();
    return 0;
}
