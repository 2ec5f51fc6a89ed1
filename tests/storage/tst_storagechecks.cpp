// Check marks of sessions and shooters and the counts of the catalogue.

#include "storagefixture.h"

#include <QSignalSpy>

using namespace storagefixture;

// Every test builds its own Storage, so no mark or count carries over from one to the next.
// QCOMPARE stands where a value must hold at once, QTRY_COMPARE where it may arrive only after the
// event loop has run.
class TestStorageChecks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void emptyStore();
    void ticksAndCounts();
    void shooterWithoutCheckableSessions_data();
    void shooterWithoutCheckableSessions();
    void uncheckableSessionNeverCounts();
    void burstGivesOneNotice();
    void deletedSessionKeepsShooterState();

private:
    QTemporaryDir m_dir;
};

namespace {

// A session of the list with that many shots (only counted, not recorded).
Session *sessionWithShots(Storage &storage, Shooter *shooter, int shots)
{
    // Shooter and shot count are set before the append, so the list receives a complete session.
    // The count decides whether it is checkable: 1 shot is enough, 0 is not.
    auto *session = new Session(&storage, nullptr);
    session->set_shooter(shooter);
    session->set_summaryShotCount(shots);
    storage.sessionList()->append(session);
    return session;
}

Shooter *listedShooter(Storage &storage, const QString &name)
{
    auto *shooter = new Shooter(&storage, nullptr);
    shooter->set_name(name);
    storage.shooterList()->append(shooter);
    return shooter;
}

} // namespace

void TestStorageChecks::initTestCase()
{
    // A failure here makes Qt Test skip all the tests.
    QVERIFY(m_dir.isValid());
}

void TestStorageChecks::emptyStore()
{
    Storage storage;
    QSignalSpy counts(&storage, &Storage::countsChanged);
    QCOMPARE(storage.checkableSessionCount(), 0);
    QCOMPARE(storage.checkedSessionCount(), 0);
    QCOMPARE(storage.checkedShooterCount(), 0);
    // With nothing to tick the state is Unchecked, although "all of none are ticked" would hold as
    // well.
    QCOMPARE(storage.sessionsCheckState(), Qt::Unchecked);
    // The toggle changes no count here, yet it still gives one notice.
    storage.toggleCheckState();
    QTRY_COMPARE(storage.checkedSessionCount(), 0);
    QTRY_COMPARE(counts.count(), 1);
    // QTRY_COMPARE stops at the first match, so this extra wait is what would catch a second, late
    // notice.
    QTest::qWait(20);
    QCOMPARE(counts.count(), 1);
}

void TestStorageChecks::ticksAndCounts()
{
    Storage storage;
    Shooter *anna = listedShooter(storage, QStringLiteral("Anna"));
    Shooter *boris = listedShooter(storage, QStringLiteral("Boris"));
    Session *first = sessionWithShots(storage, anna, 10);
    sessionWithShots(storage, anna, 4);

    storage.setChecked(true);
    QCOMPARE(storage.checkableSessionCount(), 2);
    QCOMPARE(storage.checkedSessionCount(), 2);
    QCOMPARE(storage.checkedShooterCount(), 2);
    QCOMPARE(storage.sessionsCheckState(), Qt::Checked);
    QCOMPARE(storage.checkedSessions().size(), 2);

    // Setting the mark on the session itself reaches the counts later, hence the QTRY. Once they
    // are up to date, the states below can be read directly.
    first->set_checked(false);
    QTRY_COMPARE(storage.checkedSessionCount(), 1);
    QCOMPARE(anna->checkState(), Qt::PartiallyChecked);
    QCOMPARE(anna->checkedSessionCount(), 1);
    QCOMPARE(anna->sessionCount(), 2);
    // Boris has no session, so his mark is his own and Anna's change leaves it alone.
    QCOMPARE(boris->checkState(), Qt::Checked);
    QCOMPARE(storage.sessionsCheckState(), Qt::PartiallyChecked);
    // A partly checked shooter still counts: Anna (1 of 2 sessions) and Boris make 2.
    QCOMPARE(storage.checkedShooterCount(), 2);
    QCOMPARE(storage.checkedShooters(), QList<Shooter *>({anna, boris}));

    // From PartiallyChecked the toggle goes up to Checked, not down to Unchecked.
    storage.toggleShooterCheckState(anna);
    QTRY_COMPARE(anna->checkState(), Qt::Checked);
    storage.toggleCheckState();
    QTRY_COMPARE(storage.checkedSessionCount(), 0);
    QTRY_COMPARE(anna->checkState(), Qt::Unchecked);
    QCOMPARE(boris->checkState(), Qt::Unchecked);
    QCOMPARE(storage.sessionsCheckState(), Qt::Unchecked);
}

void TestStorageChecks::shooterWithoutCheckableSessions_data()
{
    QTest::addColumn<bool>("checkableSession");
    QTest::addColumn<bool>("everyShooterChecked");
    QTest::addColumn<int>("state");

    QTest::newRow("a checkable session unticked") << true << false << int(Qt::PartiallyChecked);
    QTest::newRow("none checkable, one shooter unticked")
        << false << false << int(Qt::PartiallyChecked);
    QTest::newRow("none checkable, every shooter ticked") << false << true << int(Qt::Checked);
}

// A shooter can be ticked on its own; it is then among the checked shooters.
void TestStorageChecks::shooterWithoutCheckableSessions()
{
    QFETCH(bool, checkableSession);
    QFETCH(bool, everyShooterChecked);
    QFETCH(int, state);

    Storage storage;
    Shooter *alone = listedShooter(storage, QStringLiteral("Alone"));
    Shooter *other = listedShooter(storage, QStringLiteral("Other"));
    if (checkableSession)
        sessionWithShots(storage, other, 3);
    storage.checkShooter(alone, true);
    // Only the third row gets here. In the others Other stays unticked, so one ticked shooter of
    // two gives PartiallyChecked, with or without a session.
    if (everyShooterChecked && !checkableSession)
        storage.checkShooter(other, true);
    QCOMPARE(alone->checkState(), Qt::Checked);
    QVERIFY(storage.checkedShooters().contains(alone));
    QCOMPARE(int(storage.sessionsCheckState()), state);
}

void TestStorageChecks::uncheckableSessionNeverCounts()
{
    Storage storage;
    Session *empty = sessionWithShots(storage, listedShooter(storage, QStringLiteral("A")), 0);
    empty->set_checked(true);
    QCOMPARE(storage.checkedSessionCount(), 0);
    QVERIFY(storage.checkedSessions().isEmpty());
    // The session keeps its own mark, but neither the counts nor setChecked touch it while it has
    // no shots.
    storage.setChecked(false);
    QVERIFY(empty->checked());
}

void TestStorageChecks::burstGivesOneNotice()
{
    Storage storage;
    QSignalSpy counts(&storage, &Storage::countsChanged);
    Shooter *shooter = listedShooter(storage, QStringLiteral("Many"));
    for (int i = 0; i < 200; ++i)
        sessionWithShots(storage, shooter, 1)->set_checked(true);
    // Neither loop returns to the event loop, so the 200 ticks and 50 direct calls must merge into
    // one notice, sent after the last of them.
    for (int i = 0; i < 50; ++i)
        storage._updateCounts();
    QTRY_COMPARE(counts.count(), 1);
    QCOMPARE(storage.checkedSessionCount(), 200);
    QTest::qWait(20);
    QCOMPARE(counts.count(), 1);
}

void TestStorageChecks::deletedSessionKeepsShooterState()
{
    Storage storage;
    QVERIFY(storage.createConnection(m_dir.filePath(QStringLiteral("checks.dat")),
                                     QStringLiteral("checks")));
    Shooter *shooter = storage.addShooter(QStringLiteral("Last"));
    Session *session = sessionWithShots(storage, shooter, 2);
    storage.checkShooter(shooter, true);
    QTRY_COMPARE(shooter->checkState(), Qt::Checked);
    QVERIFY(storage.deleteSession(session));
    QTRY_COMPARE(storage.checkableSessionCount(), 0);
    // With his only session gone the shooter has nothing to derive a state from, so the mark he
    // had must stay.
    QCOMPARE(shooter->checkState(), Qt::Checked);
    QCOMPARE(storage.checkedShooterCount(), 1);
}

QTEST_GUILESS_MAIN(TestStorageChecks)
#include "tst_storagechecks.moc"
