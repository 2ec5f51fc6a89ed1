#include "appdata.h"
#include "appresources.h"
#include "records/session.h"
#include "records/shooter.h"
#include "records/shot.h"
#include "records/trace.h"

#include <QDir>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

// The ranges of the application object: the first one once the training store is open, up to
// four, the one shown alone, and what quitting does with them and their sessions.
class TestRangeList : public QObject
{
    Q_OBJECT

private:
    static QString storeFile()
    {
        return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
            .filePath(QStringLiteral("storage.dat"));
    }

    static RangeData *rangeAt(AppData &app, int row) { return app.rangeList()->at(row); }

    // A practice session with one shot in an aiming that is still open, as the range records
    // it while the shooter follows through.
    static void shootOnce(AppData &app, RangeData *range)
    {
        range->gotoPracticeMode();
        Session *session = range->session();
        session->set_shooter(app.storage()->getShooter(QStringLiteral("Anna"), true));
        QVERIFY(session->targetDescriptor());
        Trace *trace = session->appendSegment(QDateTime::currentMSecsSinceEpoch());
        QVERIFY(trace);
        for (int i = 0; i < 50; ++i)
            trace->appendSample(-1, Trace::Sample(float(i) * 0.1f, 0.0f, 0.0f));
        QVERIFY(trace->appendShot(0, 40, false, std::numeric_limits<double>::quiet_NaN()));
        QVERIFY(session->isValid());
        QVERIFY(!session->isEmpty());
    }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("VELKO Electronics"));
        QCoreApplication::setApplicationName(QStringLiteral("Velko Tarno"));
        initVelkoResources();
    }
    void init()
    {
        QSettings().clear();
        QFile::remove(storeFile());
    }

    void firstRangeOnceTheStoreIsOpen()
    {
        AppData app(nullptr, AppData::DeviceBus::Simulated);
        QCOMPARE(app.ranges()->count(), 0);
        QTRY_COMPARE(app.ranges()->count(), 1);
        QCOMPARE(app.storage()->state(), Storage::opened);
        QCOMPARE(rangeAt(app, 0)->parent(), app.ranges());
        QCOMPARE(app.maximizedRange(), nullptr);
        QCOMPARE(app.maxRanges(), 4);
    }

    void atMostFourRanges()
    {
        AppData app(nullptr, AppData::DeviceBus::Simulated);
        QTRY_COMPARE(app.ranges()->count(), 1);
        app.newRange();
        app.newRange();
        QVERIFY(app.createNewRange());
        QCOMPARE(app.ranges()->count(), 4);
        app.set_maximizedRange(rangeAt(app, 2));
        QSignalSpy maximized(&app, &AppData::maximizedRangeChanged);
        QCOMPARE(app.createNewRange(), nullptr);
        app.newRange();
        QCOMPARE(app.ranges()->count(), 4);
        QCOMPARE(app.maximizedRange(), rangeAt(app, 2));
        QCOMPARE(maximized.count(), 0);
    }

    void newRangeShowsAllRanges()
    {
        AppData app(nullptr, AppData::DeviceBus::Simulated);
        QTRY_COMPARE(app.ranges()->count(), 1);
        RangeData *first = rangeAt(app, 0);
        app.set_maximizedRange(first);
        QSignalSpy preChanged(&app, &AppData::maximizedRangePreChanged);
        QSignalSpy changed(&app, &AppData::maximizedRangeChanged);
        app.newRange();
        QCOMPARE(app.maximizedRange(), nullptr);
        QCOMPARE(preChanged.count(), 1);
        QCOMPARE(preChanged.at(0).at(0).value<RangeData *>(), first);
        QCOMPARE(changed.count(), 1);
    }

    // The range shown alone, and the one with the keys, are forgotten as soon as they leave the
    // list, not when they are deleted.
    void removingTheMaximisedRange_data()
    {
        QTest::addColumn<int>("removed");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("the maximised range") << 1 << true;
        QTest::newRow("another range") << 0 << false;
    }
    void removingTheMaximisedRange()
    {
        QFETCH(int, removed);
        QFETCH(bool, cleared);
        AppData app(nullptr, AppData::DeviceBus::Simulated);
        QTRY_COMPARE(app.ranges()->count(), 1);
        app.newRange();
        RangeData *maximized = rangeAt(app, 1);
        app.set_maximizedRange(maximized);
        app.set_keysRange(maximized);
        QPointer<RangeData> gone = rangeAt(app, removed);
        app.ranges()->remove(gone.data());
        QVERIFY(gone); // deleted later
        QCOMPARE(app.maximizedRange(), cleared ? nullptr : maximized);
        QCOMPARE(app.keysRange(), cleared ? nullptr : maximized);
        QTRY_VERIFY(!gone);
        QCOMPARE(app.ranges()->count(), 1);
    }

    // Quitting keeps every shot: each range's session is written while the store is open, the
    // ranges go next, and the store last.
    void quittingKeepsEveryShot()
    {
        QString written;
        bool storeAliveWhenRangesWent = true;
        {
            AppData app(nullptr, AppData::DeviceBus::Simulated);
            QTRY_COMPARE(app.ranges()->count(), 1);
            app.newRange();
            shootOnce(app, rangeAt(app, 0));
            written = rangeAt(app, 0)->session()->uuid();
            const QPointer<Storage> store = app.storage();
            for (int i = 0; i < 2; ++i) {
                connect(rangeAt(app, i), &QObject::destroyed, this,
                        [store, &storeAliveWhenRangesWent] {
                            storeAliveWhenRangesWent = storeAliveWhenRangesWent && store;
                        });
            }
            app.set_maximizedRange(rangeAt(app, 0));
        }
        QVERIFY(storeAliveWhenRangesWent);

        Storage reopened;
        QVERIFY(reopened.createConnection(storeFile(), QStringLiteral("reopened")));
        // The other range's session never held a shot: it is not stored.
        QStringList stored;
        for (Session *session : reopened.sessionList()->items())
            stored.append(session->uuid());
        QCOMPARE(stored, QStringList{written});
        Session *session = reopened.sessionList()->at(0);
        QVERIFY(reopened.sessionFetchMore(session));
        QCOMPARE(session->shotList()->count(), 1);
        QCOMPARE(session->shooter()->name(), QStringLiteral("Anna"));
    }
};

QTEST_MAIN(TestRangeList)
#include "tst_rangelist.moc"
