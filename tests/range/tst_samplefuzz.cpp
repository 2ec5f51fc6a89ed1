// Seeded runs of arbitrary sample sequences through a range's sample processing, as a broken
// sensor or pipe could send them: NaN, infinities and huge values in the aim, flags that stick,
// a trigger held on, device counters that jump and wrap, host times that jump, flow resets and
// changes of the processing state. Either built as samples, or as packets through the sensor's
// stream decoder. After every sample nothing that is not a finite number has reached the live
// values, the calibration or the traces; the traces, the shift signals and the calibration's
// aimings stay within what the input can account for; at the end the session is written to a
// training database and read back, and every stored trace sample and shot is a finite number.

#include "rangeenvironment.h"

#include "../device/streamprobe.h"

#include "device/wirebytes.h"
#include "records/shot.h"
#include "records/trace.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTest>

#include <cmath>
#include <limits>

using namespace rangefixture;

// A check after every sample: the message, with where the run was, is built only on failure.
#define EXPECT(condition)                                                                          \
    do {                                                                                           \
        if (!(condition))                                                                          \
            QFAIL(qPrintable(QStringLiteral(#condition " ") + where()));                           \
    } while (false)

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

bool finite(const QPointF &p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

// What a stretch of the stream looks like: the aim, its flags and trigger, how the clocks move.
struct Run
{
    int length = 1;
    bool visible = true;
    bool shifted = false;
    bool shiftedLeft = false;
    int microphone = 0;
    int wildPercent = 0;       // samples whose aim fields get a value that is no reading
    quint32 ticks = 50;        // device counter per sample
    bool counterJumps = false; // now and then any 32-bit counter
};

// The values a broken sensor or pipe puts into a field, and some at the edge of a reading.
double wildValue(QRandomGenerator &random)
{
    const double tiny = std::numeric_limits<double>::denorm_min();
    const double values[] = {NaN,     inf,    -inf, 3e38,  -3e38, 1e300, -1e300,       4096.0,
                             -4096.0, 4096.5, M_PI, -M_PI, 3.2,   tiny,  float(3.4e38)};
    return values[random.bounded(int(sizeof values / sizeof values[0]))];
}

// GCC 12 takes the data of a Qt container for a pointer into the container's 24-byte header and
// warns of every write past it; the packet holds all 55 bytes written here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wstringop-overflow"
ByteVector packetBlock(const VelkoKRBase::Sample &s, QRandomGenerator &random)
{
    ByteVector f(55, 0);
    unsigned char *b = f.data();
    b[1] = 2;
    WireBytes::putU16(b + 2, 55);
    b[13] = quint8((s.imageFound ? 0x01 : 0) | (s.targetShifted ? 0x08 : 0) |
                   (s.targetShiftedLeft ? 0x10 : 0) | (random.bounded(4) == 0 ? 0x02 : 0));
    WireBytes::putF32(b + 16, float(s.x));
    WireBytes::putF32(b + 20, float(s.y));
    WireBytes::putU16(b + 24, quint16(random.bounded(65536)));
    WireBytes::putU32(b + 28, s.counter);
    WireBytes::putU16(b + 32, quint16(qBound(0, s.microphone, 65535)));
    WireBytes::putU32(b + 38, s.shotLevel);
    // The roll vector anywhere, the zero vector included.
    WireBytes::putU16(b + 42, quint16(random.bounded(65536)));
    WireBytes::putU16(b + 44, quint16(random.bounded(4) ? 2048 - 1000 : random.bounded(65536)));
    WireBytes::putU16(b + 46, quint16(random.bounded(65536)));
    WireBytes::putU32(b + 48, s.holdLevel);
    b[52] = quint8(random.bounded(256));
    ByteVector block(5);
    block[0] = 0x88;
    WireBytes::putU32(block.data() + 1, quint32(f.size()));
    return block + f;
}
#pragma GCC diagnostic pop

// A range shooting, calibrating and previewing on the pistol face at 10 m, with the training
// database the session is written to in the end. Counts what the input accounts for.
struct Harness
{
    Harness()
    {
        setFactoryData(sensor);
        hardware.set_device(&sensor);
        hardware.set_session(practice.session);
        hardware.set_state(HardwareData::Shooting);
        QObject::connect(&probe, &VelkoKRBase::flowReset, &probe, [this] { flowReset(); });
        QObject::connect(&probe, &VelkoKRBase::sample, &probe,
                         [this](const VelkoKRBase::Sample &s) { process(s); });
        QObject::connect(&hardware, &HardwareData::targetShifted, &hardware, [this] { ++shifts; });
        QObject::connect(&hardware, &HardwareData::calibrationShot, &hardware,
                         [this] { ++calibrationShots; });
    }

    void flowReset()
    {
        ++flowResets;
        hardware.onFlowReset();
    }

    // One sample as the range gets it, and the checks that hold after any sample.
    void process(const VelkoKRBase::Sample &s)
    {
        const bool shiftFlag = s.targetShifted || s.targetShiftedLeft;
        if (shiftFlag && !lastShiftFlag)
            ++shiftFlagRises;
        lastShiftFlag = shiftFlag;
        const bool seen = s.valid && s.aimReadable();
        if (seen && !lastSeen)
            ++regains;
        lastSeen = seen;

        hardware.onSample(s);
        ++samples;

        EXPECT(std::isfinite(hardware.angle()));
        EXPECT(!std::isinf(hardware.lastPointHwAngle()));
        EXPECT(std::isfinite(hardware.calibrationAverageAngle()));
        EXPECT(finite(hardware.calibrationAverageHwPoint()));
        EXPECT(finite(hardware.calibrationAveragePoint()));
        if (const CalibrationAiming *aiming = hardware.calibrationCurrentAiming()) {
            EXPECT(finite(aiming->averageShotHwPoint()));
            EXPECT(finite(aiming->aimingPoint()));
            EXPECT(aiming->samples().size() <= 50);
        }
        EXPECT(hardware.calibrationAimingList()->count() <= HardwareData::calibrationAimingLimit);
        if (const Trace *trace = hardware.currentTrace()) {
            if (trace->count() > 0) {
                const Trace::Sample &last = trace->samples().last();
                EXPECT(std::isfinite(last.x()) && std::isfinite(last.y()) &&
                       std::isfinite(last.angle()));
            }
            // Before its first shot a trace keeps the last ten seconds and one more (100/s).
            if (trace->shotList()->isEmpty())
                EXPECT(trace->count() <= 1101);
        }
        // Every trace began with a shift coming on or the target coming into view: a flag
        // that stays on, or samples that keep coming, open no more.
        const int traces = practice.session->segmentList()->count();
        EXPECT(shifts <= shiftFlagRises + flowResets);
        EXPECT(traces <= shiftFlagRises + flowResets + regains);
    }

    QString where() const
    {
        return QStringLiteral("after sample %1 in state %2, %3 traces")
            .arg(samples)
            .arg(int(hardware.state()))
            .arg(practice.session->segmentList()->count());
    }

    void runRandom(quint32 seed, bool throughDecoder)
    {
        QRandomGenerator random(seed);
        VelkoKRBase::Sample s;
        s.time = 1600000000000;
        s.counter = 0xFFFFFFFFu - 5000u;
        while (samples < 6000 && !QTest::currentTestFailed()) {
            Run run;
            run.length = 1 + random.bounded(random.bounded(8) == 0 ? 600 : 40);
            run.visible = random.bounded(5) != 0;
            const int flags = random.bounded(8);
            run.shifted = flags == 1 || flags == 3;
            run.shiftedLeft = flags == 2 || flags == 3;
            run.microphone = random.bounded(3) == 0 ? 100 + random.bounded(4000) : 0;
            run.wildPercent = random.bounded(3) == 0 ? random.bounded(101) : 0;
            run.ticks = random.bounded(4) == 0 ? quint32(500 + random.bounded(5000)) : 50u;
            run.counterJumps = random.bounded(6) == 0;

            switch (random.bounded(8)) {
            case 0:
                hardware.set_state(HardwareData::Calibration);
                break;
            case 1:
                hardware.set_state(HardwareData::CalibrationPreview);
                break;
            case 2:
            case 3:
                hardware.set_state(HardwareData::Shooting);
                break;
            case 4:
                if (!throughDecoder)
                    flowReset();
                break;
            default:
                break;
            }
            hardware.set_filterForeignShots(random.bounded(2));
            hardware.set_maxShotsPerAiming(random.bounded(3));
            if (random.bounded(10) == 0) {
                // The host clock steps, either way.
                s.time += (random.bounded(2) ? 1 : -1) * qint64(1 + random.bounded(3600000));
            }

            for (int i = 0; i < run.length && !QTest::currentTestFailed(); ++i) {
                s.time += 10;
                s.counter += run.ticks;
                if (run.counterJumps && random.bounded(10) == 0)
                    s.counter = random.generate();
                s.imageFound = run.visible;
                s.valid = run.visible;
                s.targetShifted = run.shifted;
                s.targetShiftedLeft = run.shiftedLeft;
                s.microphone = run.microphone;
                s.shotLevel = quint32(random.bounded(1500));
                s.holdLevel = quint32(random.bounded(1200));
                s.x = 376.0 + random.bounded(200.0) - 100.0;
                s.y = 240.0 + random.bounded(200.0) - 100.0;
                s.angle = random.bounded(0.2) - 0.1;
                s.tilt = random.bounded(0.3) - 0.15;
                if (random.bounded(100) < run.wildPercent) {
                    switch (random.bounded(3)) {
                    case 0:
                        s.x = wildValue(random);
                        break;
                    case 1:
                        s.y = wildValue(random);
                        break;
                    default:
                        s.angle = wildValue(random);
                        break;
                    }
                }
                if (throughDecoder)
                    probe.deliver(s.time, packetBlock(s, random));
                else
                    process(s);
                // The list drops calibration aimings for the event loop to delete.
                if (samples % 500 == 0)
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
        }
    }

    RangeEnvironment env;
    VelkoKR sensor;
    StreamProbe probe;
    QObject owner;
    PracticeSession practice{&owner};
    HardwareData hardware;

    int samples = 0;
    int shifts = 0;
    int calibrationShots = 0;
    int shiftFlagRises = 0;
    int flowResets = 0;
    int regains = 0;
    bool lastShiftFlag = false;
    bool lastSeen = false;
};

void checkSession(Session *session)
{
    for (const Trace *trace : session->segmentList()->items()) {
        QVERIFY(trace);
        for (const Trace::Sample &s : trace->samples())
            QVERIFY(std::isfinite(s.x()) && std::isfinite(s.y()) && std::isfinite(s.angle()));
    }
    for (const Shot *shot : session->shotList()->items()) {
        QVERIFY(shot);
        QVERIFY2(finite(shot->breach()),
                 qPrintable(QStringLiteral("shot %1").arg(shot->indexInSession())));
        QVERIFY(std::isfinite(shot->result()));
    }
}

} // namespace

class tst_SampleFuzz : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void arbitrarySamples_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<bool>("throughDecoder");
        for (quint32 seed : {1u, 2u, 0x5EEDu, 0xC0FFEEu}) {
            QTest::addRow("samples, seed %u", seed) << seed << false;
            QTest::addRow("packets, seed %u", seed) << seed << true;
        }
    }
    void arbitrarySamples()
    {
        QFETCH(quint32, seed);
        QFETCH(bool, throughDecoder);
        Harness h;
        h.runRandom(seed, throughDecoder);
        if (QTest::currentTestFailed())
            return;
        Session *session = h.practice.session;
        // The run reached every path: traces, shots, shifts and calibration shots.
        QVERIFY(session->segmentList()->count() > 1);
        QVERIFY(session->shotList()->count() > 0);
        QVERIFY(h.shifts > 0);
        QVERIFY(h.calibrationShots > 0);
        checkSession(session);
        if (QTest::currentTestFailed())
            return;

        QVERIFY(h.env.storage.writeSession(*session));
        Storage reopened;
        QVERIFY(reopened.createConnection(
            h.env.fileName, QStringLiteral("fuzz-%1-%2").arg(seed).arg(throughDecoder)));
        Session *stored = nullptr;
        for (Session *s : reopened.sessionList()->items()) {
            if (s && s->uuid() == session->uuid())
                stored = s;
        }
        QVERIFY(stored);
        QVERIFY(reopened.sessionFetchMore(stored));
        QCOMPARE(stored->segmentList()->count(), session->segmentList()->count());
        QCOMPARE(stored->shotList()->count(), session->shotList()->count());
        checkSession(stored);
    }
};

QTEST_GUILESS_MAIN(tst_SampleFuzz)
#include "tst_samplefuzz.moc"
