#include "rangefixture.h"

#include "range/rangedata.h"
#include "records/sessionsproxymodel.h"
#include "storage/storage.h"
#include "storage/storagecodecs.h"
#include "storage/storagefixture.h"
#include "targets/targetmanager.h"

#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QUuid>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

using namespace rangefixture;

namespace {

// One practice as it is written: its shooter, its time and its shots.
struct Written
{
    const char *shooter;
    qint64 timer;
    int shots;
};

// Written out of time order, with equal times within one shooter's practices, practices without
// shots, a shooter who has only such a practice ("Cid"), and one without any ("Dan").
const std::vector<Written> writtenStore = {
    {"Anna", 5000, 2}, {"Bo", 3000, 1},   {"Anna", 1000, 0}, {"Anna", 3500, 1},
    {"Bo", 3000, 2},   {"Anna", 2000, 1}, {"Anna", 5000, 1}, {"Bo", 500, 1},
    {"Cid", 100, 0},   {"Anna", 4000, 3}, {"Bo", 6000, 0},   {"Anna", 2000, 2},
};
const qint64 epoch = Q_INT64_C(1546300800000);

// The store written once by the program's writer; each test opens a copy.
QString writtenStoreFile()
{
    static QTemporaryDir dir;
    static QString file;
    if (!file.isEmpty())
        return file;
    // The practices name its face.
    QObject owner;
    storagefixture::makeTargetManager(&owner);
    Storage writer;
    writer.createConnection(dir.filePath(QStringLiteral("written.dat")),
                            QStringLiteral("catalogue-writer"));
    for (const Written &w : writtenStore) {
        Session *session =
            storagefixture::newSession(writer, QString::fromLatin1(w.shooter), epoch + w.timer);
        QVector<int> shots;
        for (int i = 0; i < w.shots; ++i)
            shots.append(10 + 10 * i);
        storagefixture::addTrace(session, epoch + w.timer, 60, shots);
        if (!writer.writeSession(*session))
            return QString();
    }
    writer.getShooter(QStringLiteral("Dan"), true);
    writer.closeConnection();
    file = dir.filePath(QStringLiteral("written.dat"));
    return file;
}

// Practices enough for a listing in several slices, written as rows (the listing reads the
// sessions table alone): Anna's, Bo's and Cid's in turn, shots on three rows of four, and the
// times in the given order of the rows: "time", "reverse", "shuffled", or "ties" (few times,
// each shared by rows all through the table). Dan has none.
const int listedRows = 1500;

QString listedStoreFile(const QString &order)
{
    static QTemporaryDir dir;
    const QString file = dir.filePath(order + QStringLiteral(".dat"));
    if (QFile::exists(file))
        return file;
    QObject owner;
    storagefixture::makeTargetManager(&owner);
    {
        Storage writer;
        if (!writer.createConnection(file, QStringLiteral("listed-writer")))
            return QString();
        for (const char *name : {"Anna", "Bo", "Cid", "Dan"})
            writer.getShooter(QString::fromLatin1(name), true);
    }
    storagefixture::Sql sql(file);
    sql.exec(QStringLiteral("BEGIN;"));
    for (int row = 0; row < listedRows; ++row) {
        const int step = order == QLatin1String("reverse")    ? listedRows - row
                         : order == QLatin1String("shuffled") ? row * 7919 % listedRows
                         : order == QLatin1String("ties")     ? row % 37
                                                              : row;
        if (!sql.exec(QStringLiteral("INSERT INTO sessions (uuid, person_id, target_uuid, distance, "
                                     "caliberUnits, caliber, timer, shot_count, sample_rate, "
                                     "position, properties, result) VALUES (?, ?, ?, 10.0, 6, 4.5, "
                                     "?, ?, 100, 3, ?, 0);"),
                      {QUuid::createUuid().toString().toUpper(), 1 + row % 3,
                       storagefixture::targetUuid, epoch + qint64(step) * 1000,
                       row % 4 == 3 ? 0 : 1 + row % 5, serializeValues({})}))
            return QString();
    }
    return sql.exec(QStringLiteral("COMMIT;")) ? file : QString();
}

// A copy of the written store opened again, with the ranges' services.
struct StoredCatalogue
{
    explicit StoredCatalogue(Storage::SessionListing listing = Storage::SessionListing::AtOnce,
                             const QString &written = writtenStoreFile())
    {
        fileName = dir.filePath(QStringLiteral("storage.dat"));
        QFile::copy(written, fileName);
        targets = storagefixture::makeTargetManager(&owner);
        app.storage = &storage;
        app.targetManager = targets;
        app.powerManager = &power;
        static int connections = 0;
        storage.createConnection(fileName, QStringLiteral("catalogue-%1").arg(++connections),
                                 listing);
    }

    ~StoredCatalogue()
    {
        ranges.clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    RangeData *newRange()
    {
        ranges.emplace_back(new RangeData);
        return ranges.back().get();
    }

    Shooter *shooter(const QString &name) { return storage.getShooter(name, false); }

    // What a catalogue for `shooter` (none: every shooter) lists: the practices with shots, by
    // time, equal times in the order of the store's list.
    QList<Session *> expected(const Shooter *shooter) const
    {
        QList<Session *> listed;
        for (Session *session : storage.sessionList()->items()) {
            if (session && session->summaryShotCount() != 0 &&
                (!shooter || session->shooter() == shooter))
                listed.append(session);
        }
        std::stable_sort(listed.begin(), listed.end(),
                         [](const Session *a, const Session *b) { return a->timer() < b->timer(); });
        return listed;
    }

    QTemporaryDir dir;
    QString fileName;
    QObject owner;
    FakeApp app;
    TargetManager *targets = nullptr;
    FakePowerManager power;
    Storage storage;
    // Ranges go first, while the store they show exists.
    std::vector<std::unique_ptr<RangeData>> ranges;
};

QList<Session *> listed(RangeData *range)
{
    QList<Session *> rows;
    SessionsProxyModel *list = range->catalogSessions();
    for (int i = 0; i < list->count(); ++i)
        rows.append(qobject_cast<Session *>(list->get(i)));
    return rows;
}

// Lets the held listing of `storage` list one slice more and holds it again; false when no slice
// came.
bool listOneSlice(Storage &storage)
{
    QSignalSpy inserted(storage.sessionList(), &QAbstractItemModel::rowsInserted);
    const QMetaObject::Connection hold =
        QObject::connect(storage.sessionList(), &QAbstractItemModel::rowsInserted, &storage,
                         [&storage] { storage.setSessionListingHeld(true); });
    storage.setSessionListingHeld(false);
    const bool listed = !inserted.isEmpty() || inserted.wait(10000);
    QObject::disconnect(hold);
    return listed;
}

QStringList describe(const QList<Session *> &sessions)
{
    QStringList text;
    for (const Session *s : sessions) {
        text.append(s ? QStringLiteral("%1@%2").arg(s->shooter() ? s->shooter()->name() : "?")
                            .arg(s->timer() - epoch)
                      : QStringLiteral("null"));
    }
    return text;
}

} // namespace

// The catalogue of stored practices, per range: a shooter's practices with shots by time, the
// first one chosen, the same in every range whatever it showed before, and following what the
// store gains and loses.
class TestRangeCatalog : public QObject
{
    Q_OBJECT

private:
    // The catalogue of `range` lists what the store holds for its shooter, in order, and
    // chooses the first.
    static void verifyCatalogue(StoredCatalogue &c, RangeData *range)
    {
        const QList<Session *> expected = c.expected(range->catalogSelectedShooter());
        QCOMPARE(describe(listed(range)), describe(expected));
        QCOMPARE(listed(range), expected);
        SessionsProxyModel *list = range->catalogSessions();
        QCOMPARE(list->count(), expected.size());
        QCOMPARE(list->rowCount(), expected.size());
        for (Session *session : c.storage.sessionList()->items())
            QCOMPARE(list->indexOf(session), expected.indexOf(session));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The store holds what was written.
        StoredCatalogue c;
        QCOMPARE(c.storage.state(), Storage::opened);
        QCOMPARE(c.storage.sessionList()->count(), int(writtenStore.size()));
        QCOMPARE(c.storage.sortedShooters()->count(), 4);
        for (int i = 0; i < int(writtenStore.size()); ++i) {
            const Session *s = c.storage.sessionList()->at(i);
            QCOMPARE(s->timer(), epoch + writtenStore.at(i).timer);
            QCOMPARE(s->summaryShotCount(), writtenStore.at(i).shots);
        }
    }

    // A new range's catalogue shows the first shooter by name and chooses the first practice.
    void newRangeChoosesTheFirstShooter()
    {
        StoredCatalogue c;
        for (int i = 0; i < 3; ++i) {
            RangeData *range = c.newRange();
            QCOMPARE(range->catalogSelectedShooter(), c.shooter(QStringLiteral("Anna")));
            QCOMPARE(range->catalogSelectedSession(), c.expected(c.shooter("Anna")).value(0));
            range->gotoCatalogMode();
            verifyCatalogue(c, range);
        }
    }

    void shooterChoice_data()
    {
        QTest::addColumn<QString>("shooter");
        QTest::addColumn<QString>("before");
        QTest::newRow("Anna, first chosen") << "Anna" << QString();
        QTest::newRow("Bo, after Anna") << "Bo" << "Anna";
        QTest::newRow("Anna, after Bo") << "Anna" << "Bo";
        QTest::newRow("Cid, only a practice without shots") << "Cid" << "Bo";
        QTest::newRow("Dan, no practices") << "Dan" << "Anna";
        QTest::newRow("every shooter, after Bo") << "" << "Bo";
        QTest::newRow("Bo, after every shooter") << "Bo" << "";
    }

    // Whatever the range showed before, and whether its catalogue was shown before or not.
    void shooterChoice()
    {
        QFETCH(QString, shooter);
        QFETCH(QString, before);
        StoredCatalogue c;
        Shooter *chosen = shooter.isEmpty() ? nullptr : c.shooter(shooter);
        Shooter *previous = before.isEmpty() ? nullptr : c.shooter(before);
        QVERIFY(shooter.isEmpty() || chosen);

        for (const bool shownBefore : {false, true}) {
            RangeData *range = c.newRange();
            range->gotoCatalogMode();
            range->set_catalogSelectedShooter(previous);
            if (shownBefore)
                verifyCatalogue(c, range);
            range->set_catalogSelectedShooter(chosen);
            QCOMPARE(range->catalogSelectedShooter(), chosen);
            QCOMPARE(range->catalogSelectedSession(), c.expected(chosen).value(0));
            verifyCatalogue(c, range);
        }
    }

    // Ranges showing the same and other shooters follow a new practice, a practice's first shot,
    // a deleted practice and a changed time, each as if made afresh.
    void followsTheStore()
    {
        StoredCatalogue c;
        Shooter *anna = c.shooter(QStringLiteral("Anna"));
        Shooter *bo = c.shooter(QStringLiteral("Bo"));
        RangeData *first = c.newRange();
        RangeData *second = c.newRange();
        RangeData *everybody = c.newRange();
        second->set_catalogSelectedShooter(bo);
        everybody->set_catalogSelectedShooter(nullptr);
        for (RangeData *range : {first, second, everybody}) {
            range->gotoCatalogMode();
            verifyCatalogue(c, range);
        }
        const auto verifyAll = [&] {
            for (RangeData *range : {first, second, everybody})
                verifyCatalogue(c, range);
        };

        // A new practice between two of Anna's, and one before all of Bo's.
        Session *between = storagefixture::newSession(c.storage, QStringLiteral("Anna"), epoch + 2500);
        between->set_summaryShotCount(4);
        Session *earliest = storagefixture::newSession(c.storage, QStringLiteral("Bo"), epoch + 50);
        earliest->set_summaryShotCount(1);
        verifyAll();
        QVERIFY(!QTest::currentTestFailed());

        // Anna's practice without shots gets its first shot.
        Session *unshot = c.storage.sessionList()->at(2);
        QCOMPARE(unshot->summaryShotCount(), 0);
        unshot->set_summaryShotCount(1);
        verifyAll();
        QVERIFY(!QTest::currentTestFailed());

        // A practice leaves the store's list, and another is started without shots yet.
        c.storage.sessionList()->remove(c.storage.sessionList()->at(3));
        storagefixture::newSession(c.storage, QStringLiteral("Anna"), epoch + 7000);
        verifyAll();
        QVERIFY(!QTest::currentTestFailed());

        // A practice's time moves past all others.
        between->set_timer(epoch + 9000);
        verifyAll();
        QVERIFY(!QTest::currentTestFailed());

        // The shooters swap between the ranges.
        first->set_catalogSelectedShooter(bo);
        second->set_catalogSelectedShooter(anna);
        QCOMPARE(first->catalogSelectedSession(), c.expected(bo).value(0));
        QCOMPARE(second->catalogSelectedSession(), c.expected(anna).value(0));
        verifyAll();
    }

    void madeWhileListing_data()
    {
        QTest::addColumn<QString>("shooter");
        QTest::addColumn<bool>("shown");
        QTest::newRow("first shooter, listed by the event loop") << "" << false;
        QTest::newRow("Bo chosen meanwhile, listed by the event loop") << "Bo" << false;
        QTest::newRow("catalogue shown meanwhile") << "" << true;
        QTest::newRow("Bo chosen and catalogue shown meanwhile") << "Bo" << true;
    }

    // Ranges made while the store is still being listed end as ranges made with every session
    // there; a catalogue shown meanwhile shows what is listed so far.
    void madeWhileListing()
    {
        QFETCH(QString, shooter);
        QFETCH(bool, shown);
        StoredCatalogue c(Storage::SessionListing::InSlices);
        QVERIFY(!c.storage.sessionsListed());
        QCOMPARE(c.storage.sessionList()->count(), 0);
        RangeData *range = c.newRange();
        RangeData *other = c.newRange();
        QCOMPARE(range->catalogSelectedShooter(), c.shooter(QStringLiteral("Anna")));
        if (!shooter.isEmpty())
            range->set_catalogSelectedShooter(c.shooter(shooter));
        if (shown) {
            range->gotoCatalogMode();
            // With what is listed so far: nothing yet.
            QVERIFY(!c.storage.sessionsListed());
            verifyCatalogue(c, range);
        }
        QTRY_VERIFY(c.storage.sessionsListed());
        // With the two ranges' practices.
        QCOMPARE(c.storage.sessionList()->count(), int(writtenStore.size()) + 2);
        for (RangeData *r : {range, other}) {
            QCOMPARE(r->catalogSelectedSession(), c.expected(r->catalogSelectedShooter()).value(0));
            r->gotoCatalogMode();
            verifyCatalogue(c, r);
        }
        QCOMPARE(range->catalogSelectedShooter(),
                 c.shooter(shooter.isEmpty() ? QStringLiteral("Anna") : shooter));
    }

    void fillsWhileListing_data()
    {
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("shooter");
        QTest::addColumn<QString>("marks");
        QTest::newRow("rows by time, the first shooter") << "time" << "Anna" << "";
        QTest::newRow("rows against time, Bo chosen") << "reverse" << "Bo" << "";
        QTest::newRow("rows shuffled, the first shooter") << "shuffled" << "Anna" << "";
        QTest::newRow("rows shuffled, every shooter") << "shuffled" << "" << "";
        QTest::newRow("equal times all through, every shooter") << "ties" << "" << "";
        QTest::newRow("equal times all through, Cid chosen") << "ties" << "Cid" << "";
        QTest::newRow("rows shuffled, everything ticked") << "shuffled" << "Anna" << "all";
        QTest::newRow("rows shuffled, Bo ticked") << "shuffled" << "Bo" << "Bo";
        QTest::newRow("rows against time, everything ticked, then Bo not")
            << "reverse" << "" << "all,-Bo";
        QTest::newRow("rows by time, Dan (none) ticked") << "time" << "Dan" << "Dan";
    }

    // A catalogue shown while the store is still being listed shows the practices listed so far,
    // in order, filtered and with the first chosen, slice after slice; in the end it lists,
    // counts and chooses as over a store listed at once, check marks given meanwhile included.
    void fillsWhileListing()
    {
        QFETCH(QString, order);
        QFETCH(QString, shooter);
        QFETCH(QString, marks);
        const QString written = listedStoreFile(order);
        QVERIFY(!written.isEmpty());
        const auto mark = [&](Storage &storage) {
            for (const QString &m : marks.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                if (m == QLatin1String("all"))
                    storage.toggleCheckState();
                else if (m.startsWith(QLatin1Char('-')))
                    storage.checkShooter(storage.getShooter(m.mid(1), false), false);
                else
                    storage.toggleShooterCheckState(storage.getShooter(m, false));
            }
        };

        StoredCatalogue c(Storage::SessionListing::InSlices, written);
        QVERIFY(!c.storage.sessionsListed());
        RangeData *range = c.newRange();
        range->set_catalogSelectedShooter(shooter.isEmpty() ? nullptr : c.shooter(shooter));
        range->gotoCatalogMode();
        verifyCatalogue(c, range);
        int slices = 0;
        QObject::connect(c.storage.sessionList(), &QAbstractItemModel::rowsInserted, range, [&] {
            // The marks come with the first slice listed, the rest still unlisted.
            if (++slices == 1)
                mark(c.storage);
            const QList<Session *> expected = c.expected(range->catalogSelectedShooter());
            QCOMPARE(listed(range), expected);
            QCOMPARE(range->catalogSelectedSession(), expected.value(0));
        });
        QTRY_VERIFY_WITH_TIMEOUT(c.storage.sessionsListed(), 30000);
        QVERIFY(slices >= 3);
        verifyCatalogue(c, range);
        // With the range's practice.
        QCOMPARE(c.storage.sessionList()->count(), listedRows + 1);

        // The same store listed at once, marked when listed.
        Storage atOnce;
        QVERIFY(atOnce.createConnection(c.fileName, QStringLiteral("at-once")));
        mark(atOnce);
        // The stores recount once the event loop has run.
        for (Storage *storage : {&c.storage, &atOnce}) {
            QSignalSpy recounted(storage, &Storage::countsChanged);
            storage->_updateCounts();
            QVERIFY(recounted.wait());
        }
        QList<Session *> expected;
        for (Session *session : atOnce.sessionList()->items()) {
            if (session->summaryShotCount() != 0 &&
                (shooter.isEmpty() || session->shooter()->name() == shooter))
                expected.append(session);
        }
        std::stable_sort(expected.begin(), expected.end(),
                         [](const Session *a, const Session *b) { return a->timer() < b->timer(); });
        const auto rows = [](const QList<Session *> &sessions) {
            QStringList text;
            for (const Session *s : sessions)
                text.append(QStringLiteral("%1 %2 %3").arg(s->uuid()).arg(s->timer()).arg(s->checked()));
            return text;
        };
        QCOMPARE(rows(listed(range)), rows(expected));
        QCOMPARE(range->catalogSelectedSession() ? range->catalogSelectedSession()->uuid() : QString(),
                 expected.isEmpty() ? QString() : expected.first()->uuid());
        QCOMPARE(c.storage.checkableSessionCount(), atOnce.checkableSessionCount());
        QCOMPARE(c.storage.checkedSessionCount(), atOnce.checkedSessionCount());
        QCOMPARE(c.storage.checkedShooterCount(), atOnce.checkedShooterCount());
        QCOMPARE(c.storage.sessionsCheckState(), atOnce.sessionsCheckState());
        for (Shooter *theirs : atOnce.shooterList()->items()) {
            const Shooter *ours = c.shooter(theirs->name());
            QVERIFY(ours);
            QCOMPARE(ours->sessionCount(), theirs->sessionCount());
            QCOMPARE(ours->checkedSessionCount(), theirs->checkedSessionCount());
            QCOMPARE(ours->checkState(), theirs->checkState());
        }
    }

    void neighboursWhileListing_data()
    {
        QTest::addColumn<QString>("order");
        QTest::newRow("later practices listed later") << "time";
        QTest::newRow("earlier practices listed later") << "reverse";
    }

    // A practice opened while the store is still being listed stays open as the rest comes in;
    // previous and next follow the practices listed meanwhile and in the end, and step past the
    // practices without shots between them.
    void neighboursWhileListing()
    {
        QFETCH(QString, order);
        const bool later = order == QLatin1String("time");
        const QString written = listedStoreFile(order);
        QVERIFY(!written.isEmpty());
        StoredCatalogue c(Storage::SessionListing::InSlices, written);
        c.storage.setSessionListingHeld(true);
        RangeData *range = c.newRange();
        range->gotoCatalogMode();
        QVERIFY(listOneSlice(c.storage));
        Shooter *anna = c.shooter(QStringLiteral("Anna"));
        QCOMPARE(range->catalogSelectedShooter(), anna);
        QVERIFY(c.expected(anna).size() >= 2);

        // The latest practice listed so far, or the earliest.
        range->gotoSessionViewStep();
        if (later) {
            while (range->nextSessionAvailable())
                range->gotoNextSession();
        }
        Session *shown = range->session();
        QCOMPARE(shown, later ? c.expected(anna).last() : c.expected(anna).first());
        QCOMPARE(range->previousSessionAvailable(), later);
        QCOMPARE(range->nextSessionAvailable(), !later);

        QVERIFY(listOneSlice(c.storage));
        QVERIFY(!c.storage.sessionsListed());
        QVERIFY(c.expected(anna).indexOf(shown) != (later ? c.expected(anna).size() - 1 : 0));
        QCOMPARE(range->session(), shown);
        QCOMPARE(range->catalogSelectedSession(), shown);
        QVERIFY(range->previousSessionAvailable());
        QVERIFY(range->nextSessionAvailable());

        c.storage.setSessionListingHeld(false);
        QTRY_VERIFY_WITH_TIMEOUT(c.storage.sessionsListed(), 30000);
        QCOMPARE(range->session(), shown);
        QCOMPARE(range->catalogSelectedSession(), shown);
        QVERIFY(range->previousSessionAvailable());
        QVERIFY(range->nextSessionAvailable());
        // Anna's practices without shots lie between those with shots.
        const QList<Session *> all = c.expected(anna);
        const int at = all.indexOf(shown);
        QVERIFY(at > 0 && at < all.size() - 1);
        range->gotoNextSession();
        QCOMPARE(range->session(), all.at(at + 1));
        range->gotoPreviousSession();
        range->gotoPreviousSession();
        QCOMPARE(range->session(), all.at(at - 1));
    }

    // Once the store is listed, the practice that the range chose stays chosen when an earlier
    // one comes in (an import): only a listing under way moves the choice to its first row.
    void choiceStaysAfterTheListing()
    {
        StoredCatalogue c(Storage::SessionListing::InSlices, listedStoreFile(QStringLiteral("time")));
        RangeData *range = c.newRange();
        range->gotoCatalogMode();
        QTRY_VERIFY_WITH_TIMEOUT(c.storage.sessionsListed(), 30000);
        Shooter *anna = c.shooter(QStringLiteral("Anna"));
        Session *first = c.expected(anna).value(0);
        QVERIFY(first);
        QCOMPARE(range->catalogSelectedSession(), first);
        Session *earlier =
            storagefixture::newSession(c.storage, QStringLiteral("Anna"), first->timer() - 1000);
        earlier->set_summaryShotCount(2);
        QCOMPARE(listed(range).value(0), earlier);
        QCOMPARE(range->catalogSelectedSession(), first);
    }

    void jobsWhileListingTakeEveryTickedPractice_data()
    {
        QTest::addColumn<QString>("job");
        QTest::newRow("export") << "export";
        QTest::newRow("deletion") << "delete";
    }

    // Everything ticked while the store is still being listed: the export or the deletion takes
    // every practice with shots, the unlisted ones too.
    void jobsWhileListingTakeEveryTickedPractice()
    {
        QFETCH(QString, job);
        StoredCatalogue c(Storage::SessionListing::InSlices,
                          listedStoreFile(QStringLiteral("shuffled")));
        c.storage.setSessionListingHeld(true);
        RangeData *range = c.newRange();
        range->gotoCatalogMode();
        QVERIFY(listOneSlice(c.storage));
        c.storage.toggleCheckState();
        QVERIFY(!c.storage.sessionsListed());
        if (job == QLatin1String("export"))
            range->exportSessions(QUrl::fromLocalFile(c.dir.filePath(QStringLiteral("all"))));
        else
            range->catalogDeleteSelection();
        QVERIFY(c.storage.sessionsListed());
        QVERIFY(c.storage.jobInProgress());
        const QList<Session *> withShots = c.expected(nullptr);
        QCOMPARE(withShots.size(), listedRows - listedRows / 4);
        QList<Session *> taken;
        for (Session *session : c.storage.jobSessionList()->items())
            taken.append(session);
        const auto byId = [](const Session *a, const Session *b) { return a->storageId < b->storageId; };
        std::sort(taken.begin(), taken.end(), byId);
        QList<Session *> expected = withShots;
        std::sort(expected.begin(), expected.end(), byId);
        QCOMPARE(taken, expected);
        c.storage.jobCancel();
    }

    // Opening the first practice and stepping forward and back walks the list in its order.
    void stepsInListOrder()
    {
        StoredCatalogue c;
        RangeData *range = c.newRange();
        range->gotoCatalogMode();
        const QList<Session *> expected = c.expected(range->catalogSelectedShooter());
        QVERIFY(expected.size() > 3);
        range->gotoSessionViewStep();
        QList<Session *> walked{range->session()};
        for (int i = 0; i < expected.size(); ++i) {
            range->gotoNextSession();
            if (range->session() == walked.last())
                break;
            walked.append(range->session());
        }
        QCOMPARE(describe(walked), describe(expected));
        QVERIFY(!range->nextSessionAvailable());
        QVERIFY(range->previousSessionAvailable());
        range->gotoPreviousSession();
        QCOMPARE(range->session(), expected.at(expected.size() - 2));
    }
};

QTEST_MAIN(TestRangeCatalog)
#include "tst_rangecatalog.moc"
