/*
 * Checks a proxy that shows the sessions having shots, can narrow them to one shooter and can
 * order them by time. Each test fills a list of its own, puts a proxy over it and compares rows,
 * order and signals after a change. The proxy is declared after the list, so it goes out of scope
 * before the model it reads. Where a QAbstractItemModelTester is used, it is attached before the
 * source is set, so that the resets and row changes are checked too.
 */
#include "models/qqmlobjectlistmodel.h"
#include "models/qqmlobjectlistproxymodel.h"
#include "records/session.h"
#include "records/sessionsproxymodel.h"
#include "records/shooter.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// Stored sessions as the catalogue lists them: the session list of the storage, a shooter each,
// a time and a shot count from the database.
class Catalogue
{
public:
    Catalogue()
        : sessions(nullptr)
        , alice(new Shooter(nullptr, &owner))
        , bob(new Shooter(nullptr, &owner))
    {
        alice->set_name(QStringLiteral("Alice"));
        bob->set_name(QStringLiteral("Bob"));
    }

    // The session is filled before it is appended, so the models on top find its shooter, time and
    // shot count when the new row is announced.
    Session *add(Shooter *shooter, qint64 timer, int shots)
    {
        auto *session = new Session(nullptr);
        session->set_shooter(shooter);
        session->set_timer(timer);
        session->set_summaryShotCount(shots);
        sessions.append(session);
        return session;
    }

    // The order of the members matters: owner is built first because the constructor hands out its
    // address, and destroyed last, so the shooters outlive the session list that refers to them.
    QObject owner;
    QQmlObjectListModel<Session> sessions;
    Shooter *alice;
    Shooter *bob;
};

class TestSessionsProxyModel : public QObject
{
    Q_OBJECT

private slots:
    void hidesSessionsWithoutShots();
    void filterByShooter_data();
    void filterByShooter();
    void destroyedFilterShooter();
    void sameFilterShooterDoesNothing();
    void sortsByTimer();
    void followsTheSource();
    void outOfRangeAndHidden();
    void stackedProxies();
    void overAnotherProxy();
};

void TestSessionsProxyModel::hidesSessionsWithoutShots()
{
    Catalogue c;
    c.add(c.alice, 1000, 10);
    Session *empty = c.add(c.alice, 2000, 0);
    c.add(c.bob, 3000, 5);
    SessionsProxyModel proxy;
    QAbstractItemModelTester tester(&proxy);
    proxy.setSourceModel(&c.sessions);
    QCOMPARE(proxy.count(), 2);
    QCOMPARE(proxy.rowCount(), 2);
    QCOMPARE(proxy.indexOf(empty), -1);

    // A session gets its first shot: the proxy shows it.
    QSignalSpy countChanged(&proxy, &SessionsProxyModel::countChanged);
    // The row is already in the source, so the filter has to run again when its data changes: 2
    // rows become 3, with one signal.
    empty->set_summaryShotCount(1);
    QCOMPARE(proxy.count(), 3);
    QCOMPARE(countChanged.count(), 1);
}

void TestSessionsProxyModel::filterByShooter_data()
{
    // The expected counts leave out Bob's second session, which has 0 shots: 2 for Alice and 1 for
    // Bob make 3 of the 4 sessions.
    QTest::addColumn<QString>("filter");
    QTest::addColumn<int>("count");

    QTest::newRow("everybody") << QString() << 3;
    QTest::newRow("Alice") << "Alice" << 2;
    QTest::newRow("Bob") << "Bob" << 1;
    QTest::newRow("somebody without sessions") << "Carol" << 0;
}

void TestSessionsProxyModel::filterByShooter()
{
    QFETCH(QString, filter);
    QFETCH(int, count);

    Catalogue c;
    Shooter carol(nullptr);
    c.add(c.alice, 1000, 10);
    c.add(c.bob, 2000, 3);
    c.add(c.alice, 3000, 1);
    c.add(c.bob, 4000, 0);
    SessionsProxyModel proxy;
    QAbstractItemModelTester tester(&proxy);
    proxy.setSourceModel(&c.sessions);
    // A name that matches nobody gives nullptr, which means no filter. Carol is a real shooter
    // without sessions, so she must yield 0 rows rather than 3.
    Shooter *shooter = filter == "Alice"   ? c.alice
                       : filter == "Bob"   ? c.bob
                       : filter == "Carol" ? &carol
                                           : nullptr;
    proxy.set_filterShooter(shooter);
    QCOMPARE(proxy.count(), count);
    for (int i = 0; i < proxy.count(); ++i) {
        auto *session = qobject_cast<Session *>(proxy.get(i));
        QVERIFY(session);
        QVERIFY(!shooter || session->shooter() == shooter);
    }
    // Back to everybody.
    proxy.set_filterShooter(nullptr);
    QCOMPARE(proxy.count(), 3);
}

void TestSessionsProxyModel::destroyedFilterShooter()
{
    Catalogue c;
    auto *dave = new Shooter(nullptr);
    c.add(c.alice, 1000, 10);
    c.add(dave, 2000, 3);
    SessionsProxyModel proxy;
    QAbstractItemModelTester tester(&proxy);
    proxy.setSourceModel(&c.sessions);
    proxy.set_filterShooter(dave);
    QCOMPARE(proxy.count(), 1);
    QSignalSpy filterChanged(&proxy, &SessionsProxyModel::filterShooterChanged);
    // Deleting the filter shooter has to drop the filter, not leave a dangling pointer: the getter
    // and the signal argument give nullptr, and the count goes from 1 back to 2, with Dave's
    // session still listed.
    delete dave;
    QCOMPARE(proxy.filterShooter(), nullptr);
    QCOMPARE(filterChanged.count(), 1);
    QCOMPARE(filterChanged.at(0).at(0).value<Shooter *>(), nullptr);
    QCOMPARE(proxy.count(), 2);
}

void TestSessionsProxyModel::sameFilterShooterDoesNothing()
{
    Catalogue c;
    c.add(c.alice, 1000, 10);
    SessionsProxyModel proxy;
    proxy.setSourceModel(&c.sessions);
    proxy.set_filterShooter(c.alice);
    QSignalSpy filterChanged(&proxy, &SessionsProxyModel::filterShooterChanged);
    QSignalSpy preChanged(&proxy, &SessionsProxyModel::filterShooterPreChanged);
    // The setter returns whether the filter changed; setting the present value must announce
    // nothing, neither before nor after.
    QVERIFY(!proxy.set_filterShooter(c.alice));
    QCOMPARE(filterChanged.count(), 0);
    QCOMPARE(preChanged.count(), 0);

    SessionsProxyModel unfiltered;
    QVERIFY(!unfiltered.set_filterShooter(nullptr));
}

void TestSessionsProxyModel::sortsByTimer()
{
    Catalogue c;
    // The later session is added first, so the order of insertion cannot pass for the sorted one.
    Session *late = c.add(c.alice, 1000, 10);
    Session *early = c.add(c.alice, 500, 10);
    SessionsProxyModel proxy;
    QAbstractItemModelTester tester(&proxy);
    proxy.setSourceModel(&c.sessions);
    proxy.setFilterRole(QQmlObjectListModelBase::baseRole);
    proxy.setSortRole(QQmlObjectListModelBase::baseRole);
    proxy.sort(0, Qt::AscendingOrder);
    QCOMPARE(proxy.get(0), early);
    QCOMPARE(proxy.get(1), late);
    QCOMPARE(proxy.indexOf(early), 0);

    // Sorting only re-orders: the count stays and is not told.
    QSignalSpy countChanged(&proxy, &SessionsProxyModel::countChanged);
    proxy.sort(0, Qt::DescendingOrder);
    QCOMPARE(proxy.get(0), late);
    QCOMPARE(countChanged.count(), 0);
}

void TestSessionsProxyModel::followsTheSource()
{
    Catalogue c;
    Session *first = c.add(c.alice, 1000, 10);
    SessionsProxyModel proxy;
    QAbstractItemModelTester tester(&proxy);
    proxy.setSourceModel(&c.sessions);
    proxy.sort(0);
    QSignalSpy countChanged(&proxy, &SessionsProxyModel::countChanged);
    Session *second = c.add(c.bob, 500, 2);
    c.add(c.bob, 200, 0);
    QCOMPARE(proxy.count(), 2);
    QCOMPARE(proxy.get(0), second);
    c.sessions.remove(first);
    QCOMPARE(proxy.count(), 1);
    c.sessions.clear();
    QCOMPARE(proxy.count(), 0);
    QVERIFY(proxy.isEmpty());
    // Three changes are told: 1 to 2 by the second session, 2 to 1 by the removal, 1 to 0 by the
    // clear. The session without shots stays hidden and adds no signal.
    QCOMPARE(countChanged.count(), 3);
}

void TestSessionsProxyModel::outOfRangeAndHidden()
{
    Catalogue c;
    c.add(c.alice, 1000, 10);
    Session *hidden = c.add(c.bob, 2000, 0);
    SessionsProxyModel proxy;
    proxy.setSourceModel(&c.sessions);
    QCOMPARE(proxy.get(-1), nullptr);
    // Rows run from 0 to count() - 1, so count() is the first row past the end.
    QCOMPARE(proxy.get(proxy.count()), nullptr);
    QCOMPARE(proxy.indexOf(hidden), -1);
    QCOMPARE(proxy.indexOf(nullptr), -1);
    Session stranger(nullptr);
    QCOMPARE(proxy.indexOf(&stranger), -1);
    SessionsProxyModel withoutSource;
    QCOMPARE(withoutSource.count(), 0);
    QCOMPARE(withoutSource.get(0), nullptr);
}

// The outer proxy sets no order or filter of its own: it takes over what the inner one shows,
// Alice's sessions at 2000 and 3000, and hides what the inner one hides.
void TestSessionsProxyModel::stackedProxies()
{
    Catalogue c;
    Session *a = c.add(c.alice, 3000, 10);
    Session *b = c.add(c.bob, 1000, 10);
    Session *d = c.add(c.alice, 2000, 10);
    SessionsProxyModel inner;
    inner.setSourceModel(&c.sessions);
    inner.sort(0);
    inner.set_filterShooter(c.alice);

    QQmlObjectListProxyModel<Session> outer;
    QAbstractItemModelTester tester(&outer);
    outer.setSourceModel(&inner);
    QCOMPARE(outer.count(), 2);
    QCOMPARE(outer.get(0), d);
    QCOMPARE(outer.get(1), a);
    QCOMPARE(outer.indexOf(a), 1);
    QCOMPARE(outer.indexOf(b), -1);

    // Dropping the inner filter brings in Bob's session at 1000 as row 0, so the outer proxy must
    // shift its rows although its source model stays the same.
    inner.set_filterShooter(nullptr);
    QCOMPARE(outer.count(), 3);
    QCOMPARE(outer.get(0), b);
    QCOMPARE(outer.indexOf(b), 0);
}

// Over a proxy of the session list rather than the list itself, the rows are the same.
void TestSessionsProxyModel::overAnotherProxy()
{
    Catalogue c;
    Session *late = c.add(c.alice, 3000, 10);
    c.add(c.bob, 1000, 10);
    Session *early = c.add(c.alice, 2000, 10);
    c.add(c.alice, 500, 0);
    QQmlObjectListProxyModel<Session> inner;
    inner.setSourceModel(&c.sessions);

    SessionsProxyModel outer;
    QAbstractItemModelTester tester(&outer);
    outer.setSourceModel(&inner);
    outer.setSortRole(QQmlObjectListModelBase::baseRole);
    outer.sort(0);
    outer.set_filterShooter(c.alice);
    QCOMPARE(outer.count(), 2);
    QCOMPARE(outer.get(0), early);
    QCOMPARE(outer.get(1), late);
    outer.set_filterShooter(nullptr);
    QCOMPARE(outer.count(), 3);
    // Ordered by time the rows are 1000, 2000 and 3000, which puts this session at 1.
    QCOMPARE(outer.indexOf(early), 1);
}

// The Q_OBJECT class is defined in a source file, so its moc output is included below; without it
// the meta-object code would be missing.
QTEST_MAIN(TestSessionsProxyModel)
#include "tst_sessionsproxymodel.moc"
