/*
 * Checks how a Session keeps its own data consistent: validity, identity, target, sample rate,
 * traces, breach positions, summary frame, dirty flag, free values, unloading and pulse. The tests
 * drive it through its setters, appendSegment() and the recordbuilder helpers, then compare its
 * state and the number of signals it sent. The first segment gives the session its time, on which
 * validity and pulse samples depend, so the order of calls matters in many tests. Some rules
 * change once traces or shots exist, and those tests set up the rate or target first. The summary
 * signal waits for the event loop, whereas the validity signal is expected at once.
 */
#include "recordbuilder.h"

#include "records/serie.h"
#include "records/session.h"
#include "records/shooter.h"
#include "records/shot.h"
#include "records/statshots.h"
#include "records/trace.h"
#include "storage/storage.h"

#include <QAbstractItemModelTester>
#include <QImage>
#include <QTimeZone>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <memory>

using namespace recordbuilder;

// Both vector types are columns of pulse_data(), and QFETCH needs their metatypes.
Q_DECLARE_METATYPE(QVector<qint64>)
Q_DECLARE_METATYPE(QVector<int>)

namespace {

// Rings whose diameters at indices 6 .. 0 are 30, 50 .. 150 mm.
TargetDescriptor *summaryTarget(QObject *parent)
{
    auto *target = new TargetDescriptor(parent);
    // The three smallest rings, 20, 10 and 5 mm, do not become the summary frame: breaches 1 mm
    // from the centre still get the 30 mm ring in summaryCountWithoutTarget().
    target->set_rings({150, 130, 110, 90, 70, 50, 30, 20, 10, 5});
    return target;
}

} // namespace

// Slots ending in _data supply the rows for the slot of the same name. The class has no members,
// so the tests share nothing and can run in any order or alone.
class TestSession : public QObject
{
    Q_OBJECT

private slots:
    void newSession();
    void validity_data();
    void validity();
    void validityLost_data();
    void validityLost();
    void uuidReplacedOnce();
    void targetByUuid();
    void sampleRateRefusedOnceTracesExist();
    void targetChangeAfterShots();
    void appendSegment();
    void cutoffClamp_data();
    void cutoffClamp();
    void breachThroughDisplaySamples();
    void summaryRectangle_data();
    void summaryRectangle();
    void summaryCountWithoutTarget();
    void dirtyTracking_data();
    void dirtyTracking();
    void valuesRule_data();
    void valuesRule();
    void unload();
    void write();
    void pulse_data();
    void pulse();
    void pulseFromValues();
    void findSegment();
};

void TestSession::newSession()
{
    Session session(nullptr);
    // 36 characters of hexadecimal digits and hyphens plus the two braces.
    QCOMPARE(session.uuid().size(), 38);
    QCOMPARE(session.uuid(), session.uuid().toUpper());
    QVERIFY(session.uuid().startsWith('{') && session.uuid().endsWith('}'));
    QVERIFY(session.uuid() != Session(nullptr).uuid());
    QVERIFY(session.isEmpty());
    QVERIFY(!session.isValid());
    QVERIFY(!session.dirty());
    // These defaults matter to tests that build a Session directly; rawSession() replaces the
    // display rate and the cutoff.
    QCOMPARE(session.resampleRate(), ushort(200));
    QCOMPARE(session.filterCutoff(), 0.15);
    QCOMPARE(session.controlInterval1Sec(), 1.0);
    // A timer of -1 means that the session has no time yet; the first accepted segment sets it.
    QCOMPARE(session.timer(), qint64(-1));
    QCOMPARE(session.sampleRate(), ushort(0));
    QVERIFY(session.caliber().isNaN() && session.distance().isNaN());
    QCOMPARE(session.position(), Session::PositionUndefined);
    // The session owns its statistics through the QObject parent.
    QCOMPARE(session.stat()->parent(), &session);
    QVERIFY(session.segments() && session.series() && session.shots());
}

void TestSession::validity_data()
{
    // The column names the one requirement that validity() leaves out.
    QTest::addColumn<QString>("missing");
    QTest::addColumn<bool>("valid");

    QTest::newRow("everything") << QString() << true;
    QTest::newRow("no target") << "target" << false;
    QTest::newRow("no shooter") << "shooter" << false;
    QTest::newRow("distance without a value") << "distance" << false;
    QTest::newRow("no sample rate") << "sampleRate" << false;
    QTest::newRow("no time") << "timer" << false;
}

void TestSession::validity()
{
    QFETCH(QString, missing);
    QFETCH(bool, valid);

    Session session(nullptr);
    // Declared after the session, the shooter is destroyed first, while the session still refers
    // to it; validityLost() covers that order.
    Shooter shooter(nullptr);
    if (missing != "target")
        session.set_targetDescriptor(ringTarget(&session));
    if (missing != "shooter")
        session.set_shooter(&shooter);
    session.set_caliber(RealValue(4.5, RealValue::CALIBER_MMS));
    // The distance is set in all rows, but NaN metres count as no distance.
    session.set_distance(RealValue(missing == "distance" ? notANumber : 10.0, RealValue::METERS));
    if (missing != "sampleRate")
        session.set_sampleRate(100);
    // The timer has no setter call here: opening a segment is what gives the session its time.
    if (missing != "timer")
        session.appendSegment(1000);
    // The session is valid only if the target, shooter, distance value, sample rate and time are
    // all present; one gap is enough to fail.
    QCOMPARE(session.isValid(), valid);
}

void TestSession::validityLost_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("calibre reset") << "caliber";
    QTest::newRow("shooter destroyed") << "shooter";
    QTest::newRow("target destroyed") << "target";
}

void TestSession::validityLost()
{
    QFETCH(QString, change);

    Session session(nullptr);
    // The shooter and the target belong to this object and not to the session, so a test row can
    // delete either one while the session lives on.
    QObject owner;
    auto *shooter = new Shooter(nullptr, &owner);
    TargetDescriptor *target = ringTarget(&owner);
    session.set_targetDescriptor(target);
    session.set_shooter(shooter);
    session.set_caliber(RealValue(4.5, RealValue::CALIBER_MMS));
    session.set_distance(RealValue(10, RealValue::METERS));
    session.set_sampleRate(100);
    session.appendSegment(1000);
    // The session has to be valid first, or the change below would have no validity to take away
    // and no signal to send.
    QVERIFY(session.isValid());

    QSignalSpy validChanged(&session, &Session::isValidChanged);
    if (change == "caliber")
        session.reset_caliber();
    else if (change == "shooter")
        delete shooter;
    else
        delete target;
    // The session notices the destruction of an object it refers to without being told by the
    // caller.
    QVERIFY(!session.isValid());
    QCOMPARE(validChanged.count(), 1);
}

void TestSession::uuidReplacedOnce()
{
    Session session(nullptr);
    const QString original = session.uuid();
    QSignalSpy uuidChanged(&session, &Session::uuidChanged);
    // Text that is no uuid is refused and does not use up the single replacement.
    QVERIFY(!session.set_uuid(QStringLiteral("not a uuid")));
    QCOMPARE(session.uuid(), original);
    QVERIFY(!session.dirty());

    const QString stored = QStringLiteral("{6f1f2c3a-1111-4d2e-9a3b-0123456789ab}");
    QVERIFY(session.set_uuid(stored));
    // The stored text is kept as given, lower case included, although a newly generated uuid is in
    // upper case.
    QCOMPARE(session.uuid(), stored);
    QVERIFY(session.dirty());
    QCOMPARE(uuidChanged.count(), 1);

    // This uuid is well formed, but the generated one has already been replaced, so a second
    // replacement is refused without a signal.
    QVERIFY(!session.set_uuid(QUuid::createUuid().toString()));
    QCOMPARE(session.uuid(), stored);
    QCOMPARE(uuidChanged.count(), 1);
}

void TestSession::targetByUuid()
{
    // Without the target catalogue no uuid finds a target.
    Session session(nullptr);
    session.set_targetDescriptor(ringTarget(&session));
    QSignalSpy targetChanged(&session, &Session::targetDescriptorChanged);
    // Malformed text is ignored and leaves the current target in place.
    session.set_targetUuid(QStringLiteral("not a uuid"));
    QCOMPARE(targetChanged.count(), 0);
    // Setting the uuid of the current target is no change, so no lookup result can clear it.
    session.set_targetUuid(session.targetUuid());
    QCOMPARE(targetChanged.count(), 0);
    // A well-formed uuid that finds no target clears the current one, unlike malformed text.
    session.set_targetUuid(QUuid::createUuid().toString());
    QCOMPARE(targetChanged.count(), 1);
    QCOMPARE(session.targetDescriptor(), nullptr);
    QCOMPARE(session.targetUuid(), QString());
}

// The traces' times and their shots' times and display positions depend on the sample rate.
void TestSession::sampleRateRefusedOnceTracesExist()
{
    Session session(nullptr);
    QSignalSpy rateChanged(&session, &Session::sampleRateChanged);
    // Without traces the rate can be changed as often as needed, with a signal each time.
    QVERIFY(session.set_sampleRate(120));
    QVERIFY(session.set_sampleRate(100));
    QCOMPARE(rateChanged.count(), 2);
    Trace *trace = session.appendSegment(1000);
    appendConstant(trace, 100, QPointF(0, 0));

    // The expected message has to be announced before the call that logs it; the test also fails
    // if the message does not come.
    QTest::ignoreMessage(QtCriticalMsg,
                         "Changing sampleRate is not allowed if session is not empty!");
    QVERIFY(!session.set_sampleRate(120));
    QCOMPARE(session.sampleRate(), ushort(100));
    QCOMPARE(rateChanged.count(), 2);
    // 100 samples at 100 per second last 1000 ms, so the trace ends at 1000 + 1000 = 2000. At 120
    // per second it would end near 1833.
    QCOMPARE(trace->timerEnd(), qint64(2000));
    QVERIFY(!session.set_sampleRate(100)); // unchanged: nothing to refuse, no message
}

void TestSession::targetChangeAfterShots()
{
    std::unique_ptr<Session> session(rawSession(100));
    session->set_targetDescriptor(ringTarget(session.get()));
    shotAt(session.get(), 1000, QPointF(0, 0));
    TargetDescriptor *other = ringTarget(session.get());
    // Unlike the sample rate, the target is replaced in spite of the message, as the comparison
    // after the call shows.
    QTest::ignoreMessage(QtCriticalMsg,
                         "Changing targetDescriptor is not allowed if session is not empty!");
    session->set_targetDescriptor(other);
    QCOMPARE(session->targetDescriptor(), other);
    // Clearing the target after shots is not reported.
    session->set_targetDescriptor(nullptr);
    QCOMPARE(session->targetDescriptor(), nullptr);
}

void TestSession::appendSegment()
{
    Session session(nullptr);
    session.set_sampleRate(100);
    // The first segment must bring a time, because the session takes its own from it; -1 opens
    // nothing.
    QCOMPARE(session.appendSegment(-1), nullptr);
    QVERIFY(session.segmentList()->isEmpty());

    QSignalSpy timerChanged(&session, &Session::timerChanged);
    Trace *first = session.appendSegment(5000);
    QVERIFY(first);
    QCOMPARE(session.timer(), qint64(5000));
    QCOMPARE(first->timerStart(), qint64(5000));
    QCOMPARE(first->session(), &session);
    // The segment list owns the traces, not the session directly.
    QCOMPARE(first->parent(), session.segmentList());
    // A new trace takes over the filter cutoff of the session, here the default 0.15.
    QCOMPARE(first->xyCutoffFrequency(), 0.15);
    // Once the session has a time, a trace without one is still opened.
    Trace *second = session.appendSegment(-1);
    QVERIFY(second);
    // The trace keeps -1 as its start and does not borrow the time of the session.
    QCOMPARE(second->timerStart(), qint64(-1));
    appendConstant(second, 1, QPointF(0, 0));
    // The session time stays that of the first segment, and its signal came once.
    QCOMPARE(session.timer(), qint64(5000));
    QCOMPARE(timerChanged.count(), 1);
    QCOMPARE(session.segmentList()->count(), 2);
}

void TestSession::cutoffClamp_data()
{
    QTest::addColumn<double>("filterCutoff");
    QTest::addColumn<double>("traceCutoff");

    QTest::newRow("within range") << 0.2 << 0.2;
    QTest::newRow("above 0.5") << 0.7 << 0.5;
    QTest::newRow("below 0.001") << 0.0005 << 0.001;
    // The lower limit itself is allowed and passes unchanged.
    QTest::newRow("exactly 0.001") << 0.001 << 0.001;
    // NaN compares false with both limits, so a plain comparison would let it through; it ends at
    // the lower limit instead.
    QTest::newRow("not a number") << notANumber << 0.001;
}

void TestSession::cutoffClamp()
{
    QFETCH(double, filterCutoff);
    QFETCH(double, traceCutoff);

    Session session(nullptr);
    session.set_sampleRate(100);
    Trace *trace = session.appendSegment(1000);
    // The cutoff is changed after the trace was opened, so the new value has to reach existing
    // traces too.
    session.set_filterCutoff(filterCutoff);
    QCOMPARE(trace->xyCutoffFrequency(), traceCutoff);
}

void TestSession::breachThroughDisplaySamples()
{
    Session session(nullptr);
    session.set_sampleRate(100); // display at 200
    Trace *trace = session.appendSegment(1000);
    // The x coordinate jumps between 0 and 10, so that the filter moves the points visibly, while
    // y grows with the index.
    for (int i = 0; i < 30; ++i)
        trace->appendSample(-1, Trace::Sample(float(i % 2 ? 10 : 0), float(i)));
    const QVector<QPointF> display = trace->samplesDisplay();
    // Doubling the rate puts one new point between neighbours: 2 * (30 - 1) + 1 = 59.
    QCOMPARE(display.size(), 59);

    bool settled = false;
    // A raw offset is scaled by the ratio of the rates: 10 * 200 / 100 = 20. The settled flag is
    // true because the position comes from a display sample.
    QCOMPARE(session.calcBreach(trace, 10, notANumber, &settled), display.at(20));
    QVERIFY(settled);
    // The default cutoff smooths the zigzag, which proves that the breach is not simply the raw
    // sample.
    QVERIFY(display.at(20) != trace->samples().at(10).point());
    // The last raw sample maps to the last display sample, 29 * 2 = 58; the flag argument may be
    // left out.
    QCOMPARE(session.calcBreach(trace, 29, notANumber), display.at(58));
    session.set_resampleRate(400);
    const QVector<QPointF> fine = trace->samplesDisplay();
    // At 400 per second the ratio is 4, so there are 117 points and offset 29 moves to index 116.
    // Display samples fetched before a rate change no longer match.
    QCOMPARE(fine.size(), 4 * 29 + 1);
    QCOMPARE(session.calcBreach(trace, 29, notANumber, &settled), fine.at(116));
    // No sample at the offset at all: no position.
    QVERIFY(std::isnan(session.calcBreach(trace, 30, notANumber, &settled).x()));
    QVERIFY(!settled);
    // A null trace is accepted and also gives a position of NaN.
    QVERIFY(std::isnan(session.calcBreach(nullptr, 0, notANumber).y()));

    // The resampler needs three samples: until then the raw sample stands in.
    Trace *young = session.appendSegment(5000);
    appendConstant(young, 2, QPointF(3, 4));
    QCOMPARE(session.calcBreach(young, 1, notANumber, &settled), QPointF(3, 4));
    QVERIFY(!settled);
}

void TestSession::summaryRectangle_data()
{
    QTest::addColumn<double>("reach");
    QTest::addColumn<QRectF>("rect");

    // Calibre 4.5 mm adds 2.25 mm to the farthest breach coordinate.
    QTest::newRow("within 12 mm: 30 mm ring") << 12.0 << QRectF(-15, -15, 30, 30);
    // 12.75 + 2.25 = 15 is exactly the radius of the 30 mm ring, so the edge counts as inside. The
    // second breach also has y = 3, and its distance from the centre, about 13.1, would not fit:
    // the larger coordinate decides, not the distance.
    QTest::newRow("exactly on a ring") << 12.75 << QRectF(-15, -15, 30, 30);
    // 60 + 2.25 = 62.25 needs a diameter of 124.5 mm, which the 110 mm ring is too small for.
    QTest::newRow("out to 60 mm: 130 mm ring") << 60.0 << QRectF(-65, -65, 130, 130);
    // 80 + 2.25 = 82.25 exceeds the largest radius of 75, so the frame is the reach itself, twice
    // 82.25 = 164.5 mm wide.
    QTest::newRow("out to 80 mm: beyond every ring")
        << 80.0 << QRectF(-82.25, -82.25, 164.5, 164.5);
}

void TestSession::summaryRectangle()
{
    QFETCH(double, reach);
    QFETCH(QRectF, rect);

    std::unique_ptr<Session> session(rawSession(100));
    session->set_targetDescriptor(summaryTarget(session.get()));
    session->set_caliber(RealValue(4.5, RealValue::CALIBER_MMS));
    QSignalSpy rectChanged(session.get(), &Session::summaryShotsRectChanged);
    shotAt(session.get(), 1000, QPointF(1, -2));
    // The farthest coordinate is negative, so the frame has to be based on its magnitude.
    shotAt(session.get(), 5000, QPointF(-reach, 3));
    shotAt(session.get(), 9000, QPointF(0.5, reach / 2));
    QCOMPARE(session->summaryShotCount(), 3);
    QCOMPARE(session->summaryShotsRect(), rect);
    // The rectangle is already current when read, but its signal waits for the event loop and then
    // comes once for all three shots.
    QCOMPARE(rectChanged.count(), 0);
    QCoreApplication::processEvents();
    QCOMPARE(rectChanged.count(), 1);
    QCOMPARE(rectChanged.at(0).at(0).toRectF(), rect);
}

void TestSession::summaryCountWithoutTarget()
{
    std::unique_ptr<Session> session(rawSession(100));
    shotAt(session.get(), 1000, QPointF(1, 1));
    // Shots do not enter the summary while the session has no target.
    QCOMPARE(session->summaryShotCount(), 0);
    QTest::ignoreMessage(QtCriticalMsg,
                         "Changing targetDescriptor is not allowed if session is not empty!");
    session->set_targetDescriptor(summaryTarget(session.get()));
    shotAt(session.get(), 5000, QPointF(1, 1));
    // Setting the target also counts the shot that was there before it, so the total is two and
    // not one.
    QCOMPARE(session->summaryShotCount(), 2);
    // Without a calibre the frame is the smallest ring holding the breaches.
    QCOMPARE(session->summaryShotsRect(), QRectF(-15, -15, 30, 30));
}

void TestSession::dirtyTracking_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("dirty");

    // The first two rows change how a session is shown or checked, not its recorded data, so they
    // leave it clean of changes to write.
    QTest::newRow("checked") << "checked" << false;
    QTest::newRow("control interval") << "interval" << false;
    QTest::newRow("comments") << "comments" << true;
    QTest::newRow("position") << "position" << true;
    QTest::newRow("position that is no key") << "noPosition" << false;
    QTest::newRow("calibre") << "caliber" << true;
    QTest::newRow("distance") << "distance" << true;
    QTest::newRow("shooter") << "shooter" << true;
    QTest::newRow("target") << "target" << true;
    QTest::newRow("a value") << "value" << true;
    QTest::newRow("a shot") << "shot" << true;
}

void TestSession::dirtyTracking()
{
    QFETCH(QString, change);
    QFETCH(bool, dirty);

    std::unique_ptr<Session> session(rawSession(100));
    Shooter shooter(nullptr);
    // Setting the rates and the cutoff in rawSession() has not marked the session as changed, so
    // the flag below comes from the row's change.
    QVERIFY(!session->dirty());
    QSignalSpy dirtyChanged(session.get(), &Session::dirtyChanged);
    if (change == "checked")
        session->set_checked(true);
    else if (change == "interval")
        session->set_controlInterval1Sec(2.0);
    else if (change == "comments")
        session->set_comments(QStringLiteral("windy"));
    else if (change == "position")
        QVERIFY(session->setProperty("position", int(Session::PositionProne)));
    else if (change == "noPosition") // as a page writes a number that is no key
        session->setProperty("position", 9);
    else if (change == "caliber")
        session->set_caliber(RealValue(4.5, RealValue::CALIBER_MMS));
    else if (change == "distance")
        session->set_distance(RealValue(10, RealValue::METERS));
    else if (change == "shooter")
        session->set_shooter(&shooter);
    else if (change == "target")
        session->set_targetDescriptor(ringTarget(session.get()));
    else if (change == "value")
        session->setValue(QStringLiteral("note"), 1);
    else if (change == "shot")
        shotAt(session.get(), 1000, QPointF(0, 0));
    QCOMPARE(session->dirty(), dirty);
    // A shot brings a new trace, samples and the shot itself, yet the signal comes once, because
    // the flag turns true once.
    QCOMPARE(dirtyChanged.count(), dirty ? 1 : 0);
    // The number 9 names no position, so the old value stays and the session is not marked as
    // changed.
    if (change == "noPosition")
        QCOMPARE(session->position(), Session::PositionUndefined);
}

void TestSession::valuesRule_data()
{
    QTest::addColumn<QString>("record");
    QTest::newRow("session") << "session";
    QTest::newRow("trace") << "trace";
    QTest::newRow("shot") << "shot";
}

// One rule for the free values of sessions, traces and shots.
void TestSession::valuesRule()
{
    QFETCH(QString, record);

    std::unique_ptr<Session> session(rawSession(100));
    // One shot brings all three kinds of record, so the same steps can run on whichever the row
    // names.
    Shot *shot = shotAt(session.get(), 1000, QPointF(0, 0));
    Trace *trace = shot->trace();
    auto setValue = [&](const QString &key, const QVariant &value) {
        if (record == "session")
            return session->setValue(key, value);
        if (record == "trace")
            return trace->setValue(key, value);
        return shot->setValue(key, value);
    };
    auto values = [&] {
        return record == "session" ? session->values()
               : record == "trace" ? trace->values()
                                   : shot->values();
    };
    auto dirty = [&] {
        return record == "session" ? session->dirty()
               : record == "trace" ? trace->isDirty()
                                   : shot->isDirty();
    };
    // Clears the flags of all three records, so that the next reading reflects just the step that
    // follows.
    auto clearDirty = [&] {
        session->set_dirty(false);
        trace->_clearDirty();
        shot->_clearDirty();
    };

    clearDirty();
    // An invalid QVariant means removal, and removing a key that is absent changes nothing.
    setValue(QStringLiteral("absent"), QVariant());
    QVERIFY(!dirty());
    setValue(QStringLiteral("k"), 1);
    QCOMPARE(values().value(QStringLiteral("k")), QVariant(1));
    QVERIFY(dirty());

    clearDirty();
    // Writing the value already stored is no change.
    setValue(QStringLiteral("k"), 1);
    QVERIFY(!dirty());
    setValue(QStringLiteral("k"), QStringLiteral("one"));
    QVERIFY(dirty());

    clearDirty();
    // For a key that exists, the invalid QVariant removes the entry itself instead of storing an
    // empty value, and that is a change.
    setValue(QStringLiteral("k"), QVariant());
    QVERIFY(!values().contains(QStringLiteral("k")));
    QVERIFY(dirty());

    // A value that the training database can hold is taken; one that it cannot is refused, so
    // that it never makes a later write fail.
    clearDirty();
    QVERIFY(setValue(QStringLiteral("when"), QDateTime(QDate(2019, 3, 1), QTime(9, 30), Qt::UTC)));
    QVERIFY(dirty());
    clearDirty();
    // The same date and time as before, but with a named time zone instead of UTC, which is enough
    // to be refused.
    const QDateTime zoned(QDate(2019, 3, 1), QTime(9, 30),
                          QTimeZone(QByteArrayLiteral("Europe/Prague")));
    QVERIFY(!setValue(QStringLiteral("when"), zoned));
    QVERIFY(!setValue(QStringLiteral("image"), QImage(1, 1, QImage::Format_RGB32)));
    QVERIFY(!dirty());
    // The refused value has not overwritten the accepted one under the same key.
    QCOMPARE(values().value(QStringLiteral("when")).toDateTime().timeSpec(), Qt::UTC);
    QVERIFY(!values().contains(QStringLiteral("image")));
}

void TestSession::unload()
{
    std::unique_ptr<Session> session(rawSession(100));
    // The testers follow the models' signals from here on, so they are attached before rows are
    // added and removed.
    QAbstractItemModelTester segmentsTester(session->segmentList());
    QAbstractItemModelTester seriesTester(session->serieList());
    QAbstractItemModelTester shotsTester(session->shotList());
    session->set_targetDescriptor(scoreByXTarget(session.get()));
    // i / 5 puts shots 0 to 4 in serie 0 and 5 to 9 in serie 1. Ten shots of 9 give the sum of 90.
    for (int i = 0; i < 10; ++i)
        shotAt(session.get(), 1000 + i * 5000, QPointF(9, 0), ushort(i / 5));
    QCOMPARE(session->summaryShotCount(), 10);
    QCOMPARE(session->stat()->result(), 90.0);
    // A QPointer turns null when its object is destroyed, which lets the test see when that
    // happens.
    QPointer<Trace> trace = session->segmentList()->at(0);
    QPointer<Shot> shot = session->shotList()->at(0);
    QPointer<Serie> serie = session->serieList()->at(0);

    QSignalSpy fetchMore(session.get(), &Session::requiresFetchMoreChanged);
    session->unload();
    QVERIFY(session->requiresFetchMore());
    QCOMPARE(fetchMore.count(), 1);
    // The summary outlives the records, so the shot count stays available while the lists are
    // empty.
    QCOMPARE(session->summaryShotCount(), 10);
    QVERIFY(session->segmentList()->isEmpty());
    QVERIFY(session->serieList()->isEmpty());
    QVERIFY(session->shotList()->isEmpty());
    // The serie object still exists here, but it has already let go of its shots.
    QVERIFY(serie->shotList()->isEmpty());
    QCOMPARE(session->stat()->result(), 0.0);
    // An unloaded session still counts as holding data, although its lists are empty; callers
    // cannot use the lists to decide that.
    QVERIFY(!session->isEmpty());

    // Traces, shots and series go once control returns to the event loop (series kept with the
    // session would pile up with every fetch).
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Pointers to the records stayed usable until the deferred deletion ran; after it they must
    // not be used.
    QVERIFY(trace.isNull());
    QVERIFY(shot.isNull());
    QVERIFY(serie.isNull());
    QCOMPARE(session->summaryShotCount(), 10);
}

void TestSession::write()
{
    Session withoutStorage(nullptr);
    QVERIFY(!withoutStorage.write());

    // Declared before the session, the storage outlives it.
    Storage storage;
    Session session(&storage);
    QCOMPARE(session.storage(), &storage);
    QVERIFY(!session.write()); // nothing is written until the database work is done
}

void TestSession::pulse_data()
{
    QTest::addColumn<QVector<qint64>>("beats");
    QTest::addColumn<QVector<int>>("values");

    // Entry k of the values is the pulse expected for beat k. The first four are 0 because a pulse
    // needs four intervals, that is five beats; then 60000 / 1000 = 60.
    QTest::newRow("steady 60") << QVector<qint64>{0, 1000, 2000, 3000, 4000}
                               << QVector<int>{0, 0, 0, 0, 60};
    QTest::newRow("steady 120") << QVector<qint64>{0, 500, 1000, 1500, 2000, 2500}
                                << QVector<int>{0, 0, 0, 0, 120, 120};
    // The interval from 1000 to 1150 is 150 ms, and no pulse is given while it is among the last
    // four.
    QTest::newRow("an interval under 200 ms")
        << QVector<qint64>{0, 1000, 1150, 2200, 3200} << QVector<int>{0, 0, 0, 0, 0};
    // The intervals are 400, 1200, 400 and 800 ms. Their mean of 700 would give about 86, but they
    // differ too much for a pulse.
    QTest::newRow("irregular") << QVector<qint64>{0, 400, 1600, 2000, 2800}
                               << QVector<int>{0, 0, 0, 0, 0};
}

void TestSession::pulse()
{
    QFETCH(QVector<qint64>, beats);
    QFETCH(QVector<int>, values);

    Session session(nullptr);
    QVERIFY(!session.appendPulseSample(100000)); // no session time yet
    session.set_sampleRate(100);
    session.appendSegment(100000);
    // A beat before the start of the session is refused as well.
    QVERIFY(!session.appendPulseSample(99999));
    QSignalSpy available(&session, &Session::pulseDataAvailableChanged);
    for (qint64 beat : beats)
        QVERIFY(session.appendPulseSample(100000 + beat));
    QVERIFY(session.pulseDataAvailable());
    // The signal comes with the first beat and is not repeated for later ones.
    QCOMPARE(available.count(), 1);
    // Beats are passed as absolute times but kept relative to the session time of 100000.
    QCOMPARE(session.pulseTimes(), beats);
    // The beats are also held among the free values, under the key that pulseFromValues() loads
    // them from.
    QCOMPARE(session.values().value(QStringLiteral("_pulse_samples")).toList().size(),
             beats.size());

    // Between beat k - 1 and beat k the pulse of beat k; at and after the second to last beat
    // the last one's; outside the beats none.
    const int n = beats.size();
    // With steady 60, the time 2999 falls before beat 3 and gives its value 0, while 3000 already
    // gives the 60 of beat 4, as checked after the loop.
    for (int k = 1; k <= n - 2; ++k)
        QCOMPARE(session.findPulseByTimer(100000 + beats.at(k) - 1), values.at(k));
    QCOMPARE(session.findPulseByTimer(100000 + beats.at(n - 1)), values.at(n - 1));
    QCOMPARE(session.findPulseByTimer(100000 + beats.at(n - 2)), values.at(n - 1));
    QCOMPARE(session.findPulseByTimer(100000 - 1), 0);
    QCOMPARE(session.findPulseByTimer(100000 + beats.last() + 1), 0);
}

void TestSession::pulseFromValues()
{
    Session session(nullptr);
    QHash<QString, QVariant> values;
    values.insert(QStringLiteral("_pulse_samples"), QVariantList{0, 1000, 2000, 3000, 4000});
    // Loading fills the values without marking the session as changed; the list of beats is then
    // rebuilt from them by _updateCachedValues().
    session._loadValues(values);
    session._updateCachedValues();
    QCOMPARE(session.pulseTimes(), (QVector<qint64>{0, 1000, 2000, 3000, 4000}));
    QVERIFY(session.pulseDataAvailable());
    QVERIFY(!session.dirty());

    // One entry that is no number discards the whole list, and the beats loaded before are dropped
    // too instead of staying behind.
    values.insert(QStringLiteral("_pulse_samples"), QVariantList{0, QStringLiteral("x"), 2000});
    session._loadValues(values);
    session._updateCachedValues();
    QVERIFY(session.pulseTimes().isEmpty());
    QVERIFY(!session.pulseDataAvailable());
}

void TestSession::findSegment()
{
    Session session(nullptr);
    session.set_sampleRate(100);
    Trace *a = session.appendSegment(1000); // 1000 .. 2000
    appendConstant(a, 100, QPointF(0, 0));
    Trace *b = session.appendSegment(3000); // 3000 .. 3500
    appendConstant(b, 50, QPointF(0, 0));
    // The start of a trace is excluded and its end included: 1000 finds nothing, 1001 and 2000
    // find the first trace.
    QCOMPARE(session._findSegment(1000), nullptr);
    QCOMPARE(session._findSegment(1001), a);
    QCOMPARE(session._findSegment(2000), a);
    // A time in the gap between two traces belongs to neither; the nearest trace is not used
    // instead.
    QCOMPARE(session._findSegment(2500), nullptr);
    QCOMPARE(session._findSegment(3500), b);
}

QTEST_MAIN(TestSession)
#include "tst_session.moc"
