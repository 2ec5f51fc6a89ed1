// The configuration sequence as the simulated sensor logs it: only what differs is written,
// wishes that arrive during a run restart it, templates go out in chunks, streaming restarts
// around changes of the window with the challenge exchange. Every log is checked with queued,
// delayed and immediate completions: the sequence must not depend on when a request completes,
// and must not nest one submission inside another.

#include "sensorfixture.h"

#include "device/sensorchallenge.h"

#include <QSignalSpy>

namespace {

// addModes and windowChangeWhileStreaming_data turn this list into rows, so a mode added here is
// tested by the tables built on them. It also needs its own branch in modeName, whose last branch
// answers "immediate" for anything it does not know.
const SimulatedSensor::CompletionMode allModes[] = {SimulatedSensor::CompleteQueued,
                                                    SimulatedSensor::CompleteDelayed,
                                                    SimulatedSensor::CompleteImmediately};

const char *modeName(SimulatedSensor::CompletionMode mode)
{
    return mode == SimulatedSensor::CompleteQueued    ? "queued"
           : mode == SimulatedSensor::CompleteDelayed ? "delayed"
                                                      : "immediate";
}

// The column name has to stay "mode": QFETCH in the test functions looks the value up by the name
// of the variable it declares.
void addModes()
{
    QTest::addColumn<SimulatedSensor::CompletionMode>("mode");
    for (SimulatedSensor::CompletionMode mode : allModes)
        QTest::newRow(modeName(mode)) << mode;
}

// Builds the summary line expected for a B1 request. A byte of zero leaves the value out, so
// templateStart(1, 1) gives "B1 v=1 i=1" and templateStart(2, 0) gives "B1 i=2".
QString templateStart(int id, int byte)
{
    return QStringLiteral("B1") + (byte ? QStringLiteral(" v=%1").arg(byte) : QString()) +
           QStringLiteral(" i=%1").arg(id);
}

// A streaming configuration as a range would hand it over.
void streaming(VelkoKR::FirmwareState &s)
{
    // Sets just these fields and keeps the rest of the state it is given. Both choices point at
    // template 2, so that a new template 2 concerns the running stream. windowChangeWhileStreaming
    // later sets a window of 70, mode 1, template 4 or eight items; a value here that equals one
    // of those would leave its row nothing to write.
    s.started = true;
    s.mode = 2;
    s.windowSize = 60;
    s.primaryTemplate = 2;
    s.secondaryTemplate = 2;
    s.template1 = someTemplate(10);
    s.template2 = someTemplate(6);
}

} // namespace

// The tests share one pattern: build a SensorRig, bring the sensor up, clear or skip what has been
// logged so far, hand over a wish and compare the request log with the exact list expected. A test
// that calls setState itself has to call settle before it looks at the log.
class tst_SensorConfig : public QObject
{
    Q_OBJECT

private:
    // Owned by init and cleanup, which Qt Test runs around each test function and each data row;
    // null in between. The catalogue therefore exists before a test creates its rig.
    FirmwareCatalogue *m_catalogue = nullptr;

private Q_SLOTS:
    void init() { m_catalogue = new FirmwareCatalogue; }
    void cleanup()
    {
        // Qt Test also calls cleanup when a failed check has left the test early, so the catalogue
        // is freed on that path too. The rig is a local of the test function and is gone by then.
        delete m_catalogue;
        m_catalogue = nullptr;
    }

    // After start-up everything is written once, streaming not started.
    void fullWriteAfterStartup_data() { addModes(); }
    void fullWriteAfterStartup()
    {
        QFETCH(SimulatedSensor::CompletionMode, mode);
        SensorRig rig(mode);
        // attach and settle are used here and not ready, because the log must still hold the first
        // configuration. The nine requests skipped below are the eight that start-up sends under
        // any protocol and the challenge read that protocol 17 adds.
        rig.attach();
        QVERIFY(rig.settle());
        // After the nine requests of start-up.
        QCOMPARE(rig.sim.requestSummary().mid(9),
                 QStringList({"BC v=1 out=8", "8C v=376 i=240", "84", "9D", "BA v=200 i=1",
                              "BA v=255 i=2", "BA v=1 i=22", "BA v=1 i=23", "BA i=18",
                              "BA v=1 i=4", "BA i=5", "BA v=100 i=21", "BA v=240 i=6", "82 v=30",
                              "8B v=64", "92 v=1", "9E", "9F", "B1 i=1", "B1 i=2", "B1 i=4",
                              "BA v=1 i=15", "BA v=1024 i=16", "81"}));
        // One is the value for requests handed over strictly one after another. With immediate
        // completion, a sequence that sent its next request from within the completion of the last
        // would reach two here.
        QCOMPARE(rig.sim.maxSubmitNesting(), 1);
        QVERIFY(!rig.kr.started());
        // Nothing left to write.
        rig.sim.clearRequestLog();
        // Hands the state over unchanged. An empty log then shows that the full write left no
        // field differing from the wish.
        rig.change([](VelkoKR::FirmwareState &) {});
        QVERIFY(rig.sim.requestLog().isEmpty());
    }

    // A wish handed over before start-up ends is the one the full write sends.
    void wishBeforeStartupIsWritten()
    {
        SensorRig rig;
        VelkoKR::FirmwareState s;
        // Must differ from 64, the gain the full write sends when nobody asked for another; with
        // 64 the test could not tell whether the early wish was kept.
        s.gain = 40;
        rig.kr.setState(s);
        // The wish can be read back at once, with no device attached and nothing sent.
        QCOMPARE(rig.kr.state().gain, quint16(40));
        rig.attach();
        QVERIFY(rig.settle());
        QCOMPARE(rig.sim.hardware().gain, 40);
        QCOMPARE(rig.kr.confirmedState().gain, quint16(40));
    }

    void sameStateTwiceWritesOnce_data() { addModes(); }
    void sameStateTwiceWritesOnce()
    {
        QFETCH(SimulatedSensor::CompletionMode, mode);
        SensorRig rig(mode);
        rig.ready();
        rig.change([](VelkoKR::FirmwareState &s) { s.gain = 40; });
        // The first change has been written by now, so the same value again no longer differs and
        // the log keeps its single line.
        rig.change([](VelkoKR::FirmwareState &s) { s.gain = 40; });
        QCOMPARE(rig.sim.requestSummary(), QStringList({"8B v=40"}));
    }

    void twoWishesBeforeTheKick_data() { addModes(); }
    void twoWishesBeforeTheKick()
    {
        QFETCH(SimulatedSensor::CompletionMode, mode);
        SensorRig rig(mode);
        rig.ready();
        VelkoKR::FirmwareState s = rig.kr.state();
        s.gain = 40;
        // setState sends nothing by itself, not even with immediate completion. The wish below
        // therefore replaces this one before the run begins, and a gain of 40 never reaches the
        // sensor.
        rig.kr.setState(s);
        QCOMPARE(rig.kr.state().gain, quint16(40));
        s.gain = 41;
        s.shutter = 77;
        rig.kr.setState(s);
        QVERIFY(rig.settle());
        // The order is that of the stages, not of the assignments: the shutter goes out before the
        // gain although the gain was changed first.
        QCOMPARE(rig.sim.requestSummary(), QStringList({"82 v=77", "8B v=41"}));
    }

    // A wish arriving while the gain is outstanding restarts the run at stage 2 after the gain
    // completes, and writes only what still differs.
    void wishDuringARun_data() { addModes(); }
    void wishDuringARun()
    {
        QFETCH(SimulatedSensor::CompletionMode, mode);
        SensorRig rig(mode);
        rig.ready();
        bool handedOver = false;
        // The handler runs while the gain request is being received, which is how the wish gets
        // into the middle of a run in all three modes. The flag makes it act on the first such
        // request alone.
        connect(&rig.sim, &SimulatedSensor::requestReceived, this, [&](const VendorRequest &r) {
            if (r.request != 0x8B || handedOver)
                return;
            handedOver = true;
            VelkoKR::FirmwareState s = rig.kr.state();
            // In the middle of a run state() already gives the wish being written, not the last
            // confirmed values. A check that fails in here returns from the lambda only; the test
            // runs on but is recorded as failed.
            QCOMPARE(s.gain, quint16(40));
            s.vref = 7;
            s.option92 = 3;
            s.shutter = 50;
            rig.kr.setState(s);
            QCOMPARE(rig.kr.state().vref, quint8(7));
        });
        rig.change([](VelkoKR::FirmwareState &s) {
            s.shutter = 50;
            s.gain = 40;
            s.option9F = 2;
        });
        QVERIFY(handedOver);
        // The first run gets as far as 82 and 8B. The restarted one finds shutter and gain as
        // wished and skips them, writes the new 9D and 92, and then the 9F of the first wish,
        // which was still to come and was carried along because the second wish was built from
        // state().
        QCOMPARE(rig.sim.requestSummary(),
                 QStringList({"82 v=50", "8B v=40", "9D v=7", "92 v=3", "9F v=2"}));
        QCOMPARE(rig.sim.hardware().vref, 7);
        QCOMPARE(rig.sim.maxSubmitNesting(), 1);
    }

    void templateInChunks_data() { addModes(); }
    void templateInChunks()
    {
        QFETCH(SimulatedSensor::CompletionMode, mode);
        SensorRig rig(mode);
        rig.ready();
        // Fifty items of three bytes make 150 bytes, sent as 63 + 63 + 24. The value of a B2
        // request is the number of items in the chunk: 21, 21 and 8.
        const auto items = someTemplate(50);
        rig.change([&](VelkoKR::FirmwareState &s) {
            s.templateUsed1 = 1;
            s.template1 = items;
        });
        QCOMPARE(rig.sim.requestSummary(),
                 QStringList({templateStart(1, 1), "B2 v=21 i=1 out=63", "B2 v=21 i=1 out=63",
                              "B2 v=8 i=1 out=24", "B3 i=1"}));
        const ByteVector received = rig.sim.hardware().templates.value(1);
        QCOMPARE(received.size(), 150);
        // Item i lies at byte 3 * i as x, y and inside. The coordinates are signed, hence the
        // cast: without it a coordinate of -3 would read as 253 and not match.
        for (int i = 0; i < items.size(); ++i) {
            QCOMPARE(qint8(received.at(3 * i)), items.at(i).x);
            QCOMPARE(qint8(received.at(3 * i + 1)), items.at(i).y);
            QCOMPARE(received.at(3 * i + 2), items.at(i).inside);
        }
        QCOMPARE(rig.kr.confirmedState().template1, items);
        QCOMPARE(rig.sim.maxSubmitNesting(), 1);
    }

    void chunkBoundaries_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("chunks");
        // The counts sit around the chunk size of 21 items: 20 and 21 fit into one chunk, 22
        // spills a single item into a second. 42 is an exact multiple, after which no empty third
        // chunk may follow.
        QTest::newRow("1") << 1 << QStringList{"B2 v=1 i=2 out=3"};
        QTest::newRow("20") << 20 << QStringList{"B2 v=20 i=2 out=60"};
        QTest::newRow("21") << 21 << QStringList{"B2 v=21 i=2 out=63"};
        QTest::newRow("22") << 22 << QStringList{"B2 v=21 i=2 out=63", "B2 v=1 i=2 out=3"};
        QTest::newRow("42") << 42 << QStringList{"B2 v=21 i=2 out=63", "B2 v=21 i=2 out=63"};
    }
    void chunkBoundaries()
    {
        QFETCH(int, count);
        QFETCH(QStringList, chunks);
        SensorRig rig;
        rig.ready();
        rig.change([&](VelkoKR::FirmwareState &s) { s.template2 = someTemplate(count); });
        // B1 and B3 frame the chunks whatever their number. templateUsed2 was not set, so the B1
        // line carries no value.
        QCOMPARE(rig.sim.requestSummary(), QStringList{templateStart(2, 0)} + chunks +
                                               QStringList{"B3 i=2"});
    }

    // A new wish during an upload restarts the run; the template goes out again from B1.
    void wishDuringTemplateUpload_data() { addModes(); }
    void wishDuringTemplateUpload()
    {
        QFETCH(SimulatedSensor::CompletionMode, mode);
        SensorRig rig(mode);
        rig.ready();
        int chunks = 0;
        connect(&rig.sim, &SimulatedSensor::requestReceived, this, [&](const VendorRequest &r) {
            // The counter moves on B2 requests only, since the right side of the condition is
            // skipped for others, and it equals 2 just once. The wish therefore arrives with the
            // second chunk of the first upload and not again during the repeated one.
            if (r.request == 0xB2 && ++chunks == 2) {
                VelkoKR::FirmwareState s = rig.kr.state();
                s.gain = 50;
                rig.kr.setState(s);
            }
        });
        rig.change([&](VelkoKR::FirmwareState &s) { s.template4 = someTemplate(50); });
        // The second chunk still completes, the third is not sent, and the restarted run writes
        // the gain before it begins the template anew.
        QCOMPARE(rig.sim.requestSummary(),
                 QStringList({"B1 i=4", "B2 v=21 i=4 out=63", "B2 v=21 i=4 out=63", "8B v=50",
                              "B1 i=4", "B2 v=21 i=4 out=63", "B2 v=21 i=4 out=63",
                              "B2 v=8 i=4 out=24", "B3 i=4"}));
        // The two chunks of the abandoned upload must not remain: with their 126 bytes kept, the
        // size would be 276.
        QCOMPARE(rig.sim.hardware().templates.value(4).size(), 150);
    }

    // A change of the window, the mode, a template choice or a template while streaming: stop,
    // write, the challenge exchange, start; the sensor's started flag stays up throughout.
    // Protocol 16 exchanges no challenge.
    void windowChangeWhileStreaming_data()
    {
        QTest::addColumn<SimulatedSensor::CompletionMode>("mode");
        QTest::addColumn<int>("protocol");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("writes");
        for (SimulatedSensor::CompletionMode mode : allModes) {
            // The protocol decides about the challenge exchange, not about what is written, so one
            // kind of change is enough to go through all three protocols; the other rows use 17.
            for (int protocol : {16, 17, 18})
                QTest::addRow("%s, protocol %d", modeName(mode), protocol)
                    << mode << protocol << "window" << QStringList{"BC v=2 out=8"};
            QTest::addRow("%s, mode", modeName(mode))
                << mode << 17 << "mode" << QStringList{"BC v=2 out=8"};
            QTest::addRow("%s, primary template", modeName(mode))
                << mode << 17 << "primary" << QStringList{"BC v=2 out=8"};
            // The value of BC follows the secondary template, so it is 4 in this row alone. A new
            // mode, primary template or window size does not show in the summary line, which is
            // why the test also compares the fields of the sensor at its end.
            QTest::addRow("%s, secondary template", modeName(mode))
                << mode << 17 << "secondary" << QStringList{"BC v=4 out=8"};
            // Eight items fit into one chunk of 24 bytes. The choice of templates and the window
            // stay as they are, so no BC is expected.
            QTest::addRow("%s, template", modeName(mode))
                << mode << 17 << "template"
                << QStringList{"B1 i=2", "B2 v=8 i=2 out=24", "B3 i=2"};
        }
    }
    void windowChangeWhileStreaming()
    {
        QFETCH(SimulatedSensor::CompletionMode, mode);
        QFETCH(int, protocol);
        QFETCH(QString, change);
        QFETCH(QStringList, writes);
        SensorRig rig(mode);
        // Has to be set before ready, as the start-up reads the protocol version and the sequence
        // relies on what was read.
        rig.sim.hardware().protocolMajor = quint16(protocol);
        rig.ready();
        rig.change(streaming);
        QVERIFY(rig.kr.started());
        QVERIFY(rig.sim.hardware().streaming);
        QVERIFY(rig.sim.pollingStarted());
        const QStringList startLog = rig.sim.requestSummary();
        QCOMPARE(startLog.contains(QStringLiteral("A6 out=4")), protocol >= 17);
        QCOMPARE(startLog.last(), QStringLiteral("80"));

        rig.sim.clearRequestLog();
        // Created after streaming has begun, so that it counts changes caused by the restart and
        // not the first start.
        QSignalSpy startedChanged(&rig.kr, &VelkoKRBase::startedChanged);
        rig.change([&](VelkoKR::FirmwareState &s) {
            if (change == QLatin1String("window"))
                s.windowSize = 70;
            else if (change == QLatin1String("mode"))
                s.mode = 1;
            else if (change == QLatin1String("primary"))
                s.primaryTemplate = 4;
            else if (change == QLatin1String("secondary"))
                s.secondaryTemplate = 4;
            else
                s.template2 = someTemplate(8);
        });
        // For the secondary template at protocol 17 this gives 81, BC v=4 out=8, A6 in=4, A6
        // out=4, 80. At protocol 16 the window row gives 81, BC v=2 out=8, 80.
        QStringList expected = QStringList{"81"} + writes;
        if (protocol >= 17)
            expected << "A6 in=4" << "A6 out=4";
        expected << "80";
        QCOMPARE(rig.sim.requestSummary(), expected);
        // The 81 and 80 of a restart are an inner matter: a user of the started property must not
        // see it drop and rise again.
        QCOMPARE(startedChanged.size(), 0);
        QVERIFY(rig.kr.started());
        QVERIFY(rig.sim.hardware().streaming);
        // What the sensor holds is the wish, field by field.
        const VelkoKR::FirmwareState wish = rig.kr.state();
        QCOMPARE(rig.sim.hardware().mode, int(wish.mode));
        QCOMPARE(rig.sim.hardware().primaryTemplate, int(wish.primaryTemplate));
        QCOMPARE(rig.sim.hardware().secondaryTemplate, int(wish.secondaryTemplate));
        QCOMPARE(rig.sim.hardware().centerX, int(wish.centerX));
        QCOMPARE(rig.sim.hardware().centerY, int(wish.centerY));
        QCOMPARE(rig.sim.hardware().windowSize, int(wish.windowSize));
        // Three bytes an item: 18 for the six items of streaming(), 24 in the row that uploads
        // eight.
        QCOMPARE(rig.sim.hardware().templates.value(2).size(), 3 * wish.template2.size());
        QCOMPARE(rig.sim.hardware().wrongAnswers, 0);
        QCOMPARE(rig.sim.hardware().refusedStarts, 0);
        QCOMPARE(rig.sim.maxSubmitNesting(), 1);
    }

    // Stopping is the same stage in reverse: 0x81, polling off.
    void stopStreaming_data() { addModes(); }
    void stopStreaming()
    {
        QFETCH(SimulatedSensor::CompletionMode, mode);
        SensorRig rig(mode);
        rig.ready();
        rig.change(streaming);
        rig.sim.clearRequestLog();
        rig.change([](VelkoKR::FirmwareState &s) { s.started = false; });
        QCOMPARE(rig.sim.requestSummary(), QStringList({"81"}));
        QVERIFY(!rig.kr.started());
        QVERIFY(!rig.sim.hardware().streaming);
        // Polling being enabled and polling having started are separate states of the simulated
        // sensor, and a stop has to end both.
        QVERIFY(!rig.sim.pollingEnabled());
        QVERIFY(!rig.sim.pollingStarted());
    }

    // A wish to stop while a restart is pending cancels the restart: nothing starts again and
    // the sensor no longer says it streams.
    void stopWhileRestartIsPending()
    {
        SensorRig rig;
        rig.ready();
        rig.change(streaming);
        rig.sim.clearRequestLog();
        // Connected after the first start, so the BC of that configuration does not trigger it.
        // The BC it waits for comes after the 81 of the restart and before the start, which is
        // when the restart is pending.
        connect(&rig.sim, &SimulatedSensor::requestReceived, this, [&](const VendorRequest &r) {
            if (r.request != 0xBC)
                return;
            VelkoKR::FirmwareState s = rig.kr.state();
            s.started = false;
            rig.kr.setState(s);
        });
        rig.change([](VelkoKR::FirmwareState &s) { s.windowSize = 70; });
        // Neither the challenge exchange nor the 80 follows: the wish to stop was taken up before
        // the start stage was reached.
        QCOMPARE(rig.sim.requestSummary(), QStringList({"81", "BC v=2 out=8"}));
        QVERIFY(!rig.kr.started());
        QVERIFY(!rig.kr.state().started);
        QVERIFY(!rig.sim.hardware().streaming);
    }

    // Other changes are written while streaming, without a restart and without dropping
    // samples.
    void gainWhileStreaming_data() { addModes(); }
    void gainWhileStreaming()
    {
        QFETCH(SimulatedSensor::CompletionMode, mode);
        SensorRig rig(mode);
        rig.ready();
        rig.change(streaming);
        // Moves the clock past the drop window that the configuration before it has opened;
        // otherwise the first packet could be dropped.
        rig.clock.advance(1000);
        QSignalSpy samples(&rig.kr, &VelkoKRBase::sample);
        QVERIFY(rig.sim.sendPacket());
        QCOMPARE(samples.size(), 1);
        rig.sim.clearRequestLog();
        rig.change([](VelkoKR::FirmwareState &s) { s.gain = 30; });
        QCOMPARE(rig.sim.requestSummary(), QStringList({"8B v=30"}));
        // The clock has not moved since the gain was written, so this packet would be lost if a
        // gain write opened a drop window.
        QVERIFY(rig.sim.sendPacket());
        QCOMPARE(samples.size(), 2);
        QCOMPARE(int(samples.last().first().value<VelkoKRBase::Sample>().gain), 30);
    }

    // Requests that change the picture drop the samples of the next 100 ms.
    void dropWindowAfterAWrite()
    {
        SensorRig rig;
        rig.ready();
        rig.change(streaming);
        rig.clock.advance(1000);
        rig.change([](VelkoKR::FirmwareState &s) { s.param5 = 9; });
        QSignalSpy samples(&rig.kr, &VelkoKRBase::sample);
        QSignalSpy resets(&rig.kr, &VelkoKRBase::flowReset);
        // The clock is the rig's own, which lets the edge be tested exactly: at 99 ms a packet is
        // still dropped, at 100 ms it comes through, accompanied by one flow reset.
        rig.clock.advance(99);
        rig.sim.sendPacket();
        QCOMPARE(samples.size(), 0);
        rig.clock.advance(1);
        rig.sim.sendPacket();
        QCOMPARE(samples.size(), 1);
        QCOMPARE(resets.size(), 1);
    }

    // Deliveries that the USB device dropped because the sensor object fell behind: the packet
    // being assembled is abandoned, even where the fragments after the gap fit its numbering,
    // and the sample after the gap comes with a flow reset.
    void lostDeliveriesRestartTheFlow()
    {
        SensorRig rig;
        rig.ready();
        rig.change([](VelkoKR::FirmwareState &s) {
            streaming(s);
            s.preview = 1;
        });
        rig.clock.advance(1000);
        rig.sim.setPreviewSize(QSize(64, 48));
        rig.sim.setFrameSize(64);
        // One whole packet goes through before the events are recorded, so the reset of a
        // beginning flow is not mistaken for the one after the gap.
        QVERIFY(rig.sim.sendPacket());
        QStringList events;
        connect(&rig.kr, &VelkoKRBase::sample, this, [&] { events << "sample"; });
        connect(&rig.kr, &VelkoKRBase::flowReset, this, [&] { events << "flow reset"; });

        // 64 x 48 pixels in 63-byte pieces: the header frame and 49 more.
        QSet<int> afterTheHeader;
        for (int i = 1; i < 50; ++i)
            afterTheHeader.insert(i);
        rig.sim.dropFragmentsOfNextPacket(afterTheHeader);
        QVERIFY(rig.sim.sendPacket());
        // Fifty matches what the two packets around it lose: frames 1 to 49 of the one before and
        // the header of the one after.
        emit rig.sim.dataLost(50);
        // What is left of this packet, frames 1 to 49, would complete the header that arrived
        // before the gap. Joined together they would pass for one packet and give a sample made of
        // two pictures.
        rig.sim.dropFragmentsOfNextPacket({0});
        QVERIFY(rig.sim.sendPacket());
        QVERIFY(events.isEmpty());
        QVERIFY(rig.sim.sendPacket());
        QCOMPARE(events, QStringList({"flow reset", "sample"}));
        QCOMPARE(rig.kr.streamCounters().lostDeliveries, quint64(50));
    }

    void forcedWrites_data() { addModes(); }
    void forcedWrites()
    {
        QFETCH(SimulatedSensor::CompletionMode, mode);
        SensorRig rig(mode);
        rig.ready();
        // 64 is the gain already confirmed, for which an ordinary change sends nothing, so a line
        // in the log proves the write was forced. A forced gain of 255, further down, sends no
        // request at all.
        rig.kr.forceWriteGain(64);
        QVERIFY(rig.settle());
        QCOMPARE(rig.sim.requestSummary(), QStringList({"8B v=64"}));
        rig.sim.clearRequestLog();
        rig.kr.forceWriteGain(255);
        QVERIFY(rig.settle());
        QVERIFY(rig.sim.requestLog().isEmpty());
        // 30 is likewise the shutter already in effect. Both calls come before the run, which
        // writes in stage order: 9D first, although the shutter was asked for first.
        rig.kr.forceWriteShutter(30);
        rig.kr.forceWriteVref(4);
        QVERIFY(rig.settle());
        QCOMPARE(rig.sim.requestSummary(), QStringList({"9D v=4", "82 v=30"}));
    }

    // After a failure the sequence rests: wishes are queued, nothing is sent until the sensor
    // is attached again, which writes the latest wish.
    void failureStopsTheSequence_data() { addModes(); }
    void failureStopsTheSequence()
    {
        QFETCH(SimulatedSensor::CompletionMode, mode);
        SensorRig rig(mode);
        rig.ready();
        // Fails one gain request only, so the write after the new attach can succeed without the
        // fault being lifted.
        rig.sim.failRequestCode(0x8B, 1);
        QSignalSpy responseErrors(&rig.kr, &VelkoKRBase::requestResponseError);
        rig.change([](VelkoKR::FirmwareState &s) { s.gain = 20; });
        QCOMPARE(rig.kr.syncStateStage(), int(VelkoKR::SyncStopped));
        QCOMPARE(responseErrors.size(), 1);
        // A value counts as confirmed after its write has succeeded; the wish of 20 lives on in
        // state() alone.
        QCOMPARE(rig.kr.confirmedState().gain, quint16(64));

        rig.sim.clearRequestLog();
        rig.change([](VelkoKR::FirmwareState &s) { s.shutter = 60; });
        rig.change([](VelkoKR::FirmwareState &s) { s.vref = 3; });
        QVERIFY(rig.sim.requestLog().isEmpty());
        QCOMPARE(rig.kr.state().gain, quint16(20));
        QCOMPARE(rig.kr.state().shutter, quint16(60));
        QCOMPARE(rig.kr.state().vref, quint8(3));

        rig.kr.set_device(nullptr);
        QCOMPARE(rig.kr.state().vref, quint8(3)); // the queued wish became the confirmed one
        // Detaching sends a last request of its own, which is removed from the log here.
        rig.sim.clearRequestLog();
        rig.attach();
        QVERIFY(rig.settle());
        QCOMPARE(rig.sim.hardware().gain, 20);
        QCOMPARE(rig.sim.hardware().shutter, 60);
        QCOMPARE(rig.sim.hardware().vref, 3);
    }

    void refusedSubmission()
    {
        SensorRig rig;
        rig.ready();
        rig.sim.refuseSubmits(1);
        QSignalSpy requestErrors(&rig.kr, &VelkoKRBase::requestError);
        rig.change([](VelkoKR::FirmwareState &s) { s.gain = 20; });
        // A request the device does not accept is reported through requestError, not through
        // requestResponseError, and never appears in the sensor's log. The sequence stops just as
        // it does after a failed answer.
        QCOMPARE(requestErrors.size(), 1);
        QCOMPARE(rig.kr.syncStateStage(), int(VelkoKR::SyncStopped));
        QVERIFY(rig.sim.requestLog().isEmpty());
    }

    // The confirmed mode and preview are published as properties; the preview picture follows
    // the configuration in effect.
    void modeAndPreview()
    {
        SensorRig rig;
        rig.ready();
        QVERIFY(rig.kr.adjustMode());
        rig.change([](VelkoKR::FirmwareState &s) {
            streaming(s);
            s.preview = 1;
        });
        QVERIFY(rig.kr.mainMode());
        QVERIFY(!rig.kr.adjustMode());
        QVERIFY(rig.kr.previewMode());
        rig.clock.advance(1000);
        rig.sim.setPreviewSize(QSize(16, 12));
        QVERIFY(rig.sim.sendPacket());
        QCOMPARE(rig.kr.preview().size(), QSize(16, 12));
        rig.change([](VelkoKR::FirmwareState &s) { s.preview = 0; });
        QVERIFY(!rig.kr.previewMode());
    }

    // The simulated sensor starts streaming only after the right answer to its challenge.
    void simulatedSensorChecksTheAnswer()
    {
        SimulatedSensor sim;
        // With immediate completion the data of a read is there when vendorRequest returns, so the
        // answer can be computed on the next lines without an event loop.
        sim.setCompletionMode(SimulatedSensor::CompleteImmediately);
        QVERIFY(sim.open());
        VendorRequest start;
        start.request = 0x80;
        QVERIFY(!sim.vendorRequest(start));
        VendorRequest read;
        read.request = 0xA6;
        read.length = 4;
        QVERIFY(sim.vendorRequest(read));
        VendorRequest answer;
        answer.request = 0xA6;
        answer.data = sensorChallengeAnswer(read.data);
        // One flipped bit makes the answer wrong. The transfer itself still succeeds; the sensor
        // shows its verdict in the counter and by refusing the next start.
        answer.data[0] ^= 1;
        QVERIFY(sim.vendorRequest(answer));
        start = VendorRequest();
        start.request = 0x80;
        QVERIFY(!sim.vendorRequest(start));
        QCOMPARE(sim.hardware().wrongAnswers, 1);
        // Answers the same challenge again, correctly this time: a wrong answer does not use the
        // challenge up.
        answer.data = sensorChallengeAnswer(read.data);
        QVERIFY(sim.vendorRequest(answer));
        start = VendorRequest();
        start.request = 0x80;
        QVERIFY(sim.vendorRequest(start));
        QVERIFY(sim.hardware().streaming);
        // The two refusals are the start before any exchange and the start after the wrong answer.
        QCOMPARE(sim.hardware().refusedStarts, 2);
    }

    void challengeAnswers_data()
    {
        QTest::addColumn<ByteVector>("challenge");
        QTest::newRow("zeros") << ByteVector{0, 0, 0, 0};
        QTest::newRow("ones") << ByteVector{255, 255, 255, 255};
        QTest::newRow("mixed") << ByteVector{0x12, 0x34, 0x56, 0x78};
    }
    void challengeAnswers()
    {
        QFETCH(ByteVector, challenge);
        const ByteVector answer = sensorChallengeAnswer(challenge);
        QCOMPARE(answer.size(), 4);
        QCOMPARE(sensorChallengeAnswer(challenge), answer);
        QVERIFY(answer != challenge);
        // One flipped bit of the challenge changes the answer.
        ByteVector flipped = challenge;
        // Flips one bit of the third byte, which turns 0x56 into 0x46 in the mixed row.
        flipped[2] ^= 0x10;
        QVERIFY(sensorChallengeAnswer(flipped) != answer);
        // A challenge that is not whole gives an empty answer, which a caller can tell from a real
        // one of four bytes.
        QVERIFY(sensorChallengeAnswer(challenge.mid(0, 3)).isEmpty());
    }

    // Start-up and configuration never nest submissions, however long they are.
    void immediateCompletionsDoNotNest()
    {
        SensorRig rig(SimulatedSensor::CompleteImmediately);
        rig.kr.set_device(&rig.sim);
        QVERIFY(rig.kr.initialized()); // the whole start-up ran inside set_device
        QVERIFY(rig.settle());
        rig.change([](VelkoKR::FirmwareState &s) {
            streaming(s);
            // 64 items are 192 bytes and take four chunks, 21 + 21 + 21 + 1. With B1 and B3 that
            // makes six requests a template and 18 for the three, which alone exceeds the 15 asked
            // for below.
            s.template1 = someTemplate(64);
            s.template2 = someTemplate(64);
            s.template4 = someTemplate(64);
        });
        QVERIFY(rig.kr.started());
        QVERIFY(rig.sim.requestLog().size() > 15);
        QCOMPARE(rig.sim.maxSubmitNesting(), 1);
    }
};

QTEST_GUILESS_MAIN(tst_SensorConfig)
#include "tst_sensorconfig.moc"
