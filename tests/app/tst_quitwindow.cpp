#include "appdata.h"
#include "appresources.h"
#include "keepgldriver.h"
#include "practicefixture.h"
#include "qmlregistration.h"
#include "range/rangedata.h"
#include "records/session.h"
#include "records/trace.h"
#include "testoutput.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUuid>

#include <sqlite3.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <utility>

// When the window's thread took the first close request to the window: the program's own time
// on the thread until then (see LongestHold) and its flushes to the disk.
class CloseTaken : public QObject
{
public:
    explicit CloseTaken(QWindow *window) { window->installEventFilter(this); }
    QElapsedTimer at;
    qint64 own = 0;
    qint64 flushes = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Close && !at.isValid()) {
            at.start();
            own = LongestHold::ownTime();
            flushes = threadWaits().flushes;
        }
        return QObject::eventFilter(watched, event);
    }
};

// The program's main window while the program quits on a training database that another program
// has locked: the window shows that it is saving before the quit's writes wait for the lock, and
// the quit ends soon after. A picture of the screen at that moment. With the practice saved
// already, the quit shows nothing and waits for nothing. The question before the quit, after a
// practice under such a lock.
class TestQuitWindow : public PracticeFixture
{
    Q_OBJECT

    // The program's own time in a quit on the calling thread: LongestHold's, and the waits of its
    // event loops for timers of its own (the frame of the notice, a try again after a lock), each
    // no longer than asked.
    static qint64 quitOwnTime()
    {
        return LongestHold::ownTime() + threadWaits().timedWaitNs / 1000000;
    }

    QTemporaryDir m_home;

    // The program's main window on the application object, drawn on the screen.
    static QQuickWindow *openWindow(AppData *app, QQmlEngine &engine, QScopedPointer<QObject> &root)
    {
        engine.rootContext()->setContextProperty(QStringLiteral("app"), app);
        engine.rootContext()->setContextProperty(QStringLiteral("qApp"), qApp);
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qml/main.qml")));
        if (!component.isReady()) {
            qWarning("%s", qPrintable(component.errorString()));
            return nullptr;
        }
        root.reset(component.create());
        auto *window = qobject_cast<QQuickWindow *>(root.data());
        if (!window)
            return nullptr;
        window->setGeometry(0, 0, 1024, 700);
        if (!QTest::qWaitForWindowExposed(window))
            return nullptr;
        keepGlDriverLoaded();
        return window;
    }

    // A practice that the range records, with an aiming that is not stored yet.
    static Session *recordedPractice(Storage *storage, TargetDescriptor *target)
    {
        auto *session = new Session(storage, nullptr);
        session->set_sampleRate(100);
        session->set_targetDescriptor(target);
        session->set_shooter(storage->getShooter(QStringLiteral("Anna"), true));
        session->set_caliber(RealValue(4.5, RealValue::CALIBER_MMS));
        session->set_distance(RealValue(10.0, RealValue::METERS));
        session->set_timer(Q_INT64_C(1546300800000));
        storage->sessionList()->append(session);
        Trace *trace = session->appendSegment(session->timer());
        for (int i = 0; i < 600; ++i) {
            const double a = i * 0.02;
            trace->appendSample(-1, Trace::Sample(float(10.0 * std::cos(a)),
                                                  float(8.0 * std::sin(a)), float(a), -1));
        }
        trace->appendShot(0, 300, false, std::nan(""));
        trace->appendShot(0, 599, false, std::nan(""));
        return session;
    }

    // A session document in `folder` that holds one practice of `aimings` aimings of 259 samples
    // (2.6 s at 100 Hz) and a shot each; its path, empty when it could not be written.
    static QString largePracticeDocument(const QString &folder, TargetDescriptor *target,
                                         int aimings)
    {
        const QString path = QDir(folder).filePath(QStringLiteral("large practice.velko-tarno"));
        QFile::remove(path);
        Storage document;
        if (!document.createConnection(path, QStringLiteral("large practice")))
            return QString();
        auto *session = new Session(&document, nullptr);
        session->set_sampleRate(100);
        session->set_targetDescriptor(target);
        session->set_shooter(document.getShooter(QStringLiteral("Boris"), true));
        session->set_caliber(RealValue(4.5, RealValue::CALIBER_MMS));
        session->set_distance(RealValue(10.0, RealValue::METERS));
        session->set_timer(Q_INT64_C(1546300800000));
        document.sessionList()->append(session);
        for (int t = 0; t < aimings; ++t) {
            Trace *trace = session->appendSegment(session->timer() + t * 10000);
            for (int i = 0; i < 259; ++i) {
                const double a = i * 0.05 + t;
                trace->appendSample(-1, Trace::Sample(float(9.0 * std::cos(a) + 0.01 * (i % 7)),
                                                      float(7.0 * std::sin(1.3 * a)),
                                                      float(std::sin(a)), -1));
            }
            trace->appendShot(0, 200, false, std::nan(""));
        }
        return document.writeSession(*session) ? path : QString();
    }

    // Another program's write lock on the training database, as a database browser left open
    // holds it; the name of the connection that holds it, empty when it could not be taken.
    static QString lockStore()
    {
        const QString locker = QUuid::createUuid().toString();
        bool locked = false;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), locker);
            db.setDatabaseName(Storage::mainStoreFileName());
            locked = db.open() && QSqlQuery(db).exec(QStringLiteral("BEGIN IMMEDIATE;"));
        }
        if (!locked) {
            QSqlDatabase::removeDatabase(locker);
            return QString();
        }
        return locker;
    }
    static void unlockStore(const QString &locker)
    {
        {
            QSqlDatabase db = QSqlDatabase::database(locker, false);
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK;"));
            db.close();
        }
        QSqlDatabase::removeDatabase(locker);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // A home of its own: copies of this test that run side by side have stores of their own.
        QVERIFY(m_home.isValid());
        qputenv("HOME", QFile::encodeName(m_home.path()));
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("VELKO Electronics"));
        QCoreApplication::setApplicationName(QStringLiteral("Velko Tarno"));
        QSettings().clear();
        initVelkoResources();
        registerQmlTypes();
        QQuickStyle::setStyle(QStringLiteral("qrc:/qml/style"));
    }

    // Each case starts on an empty store, with no document of an earlier quit to restore.
    void init()
    {
        QVERIFY(QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
                    .removeRecursively());
    }
    void cleanup() { m_app.reset(); }

    // The practice of the range was stored before the quit: no notice, no frame awaited for it.
    void quitWithThePracticeSavedShowsNothing()
    {
        auto app = std::make_unique<AppData>(nullptr, AppData::DeviceBus::Simulated);
        QTRY_COMPARE(app->storage()->state(), Storage::opened);
        QTRY_COMPARE(app->ranges()->count(), 1);
        QQmlEngine engine;
        QScopedPointer<QObject> root;
        QQuickWindow *window = openWindow(app.get(), engine, root);
        QVERIFY(window);

        Storage *storage = app->storage();
        RangeData *range = app->rangeList()->at(0);
        Session *session = recordedPractice(storage, app->targetManager()->targetList()->at(0));
        range->set_session(session);
        QVERIFY(range->writeSession());
        QVERIFY(!session->dirty());
        QSignalSpy saving(app.get(), &AppData::savingChanged);

        QTimer::singleShot(0, qApp, [] { QCoreApplication::quit(); });
        QCoreApplication::exec();
        QCOMPARE(saving.count(), 0);
        root.reset();
        app.reset();
    }

    void savingIsShownWhileTheQuitWaits()
    {
        auto app = std::make_unique<AppData>(nullptr, AppData::DeviceBus::Simulated);
        QTRY_COMPARE(app->storage()->state(), Storage::opened);
        QTRY_COMPARE(app->ranges()->count(), 1);
        QQmlEngine engine;
        QScopedPointer<QObject> root;
        QQuickWindow *window = openWindow(app.get(), engine, root);
        QVERIFY(window);

        Storage *storage = app->storage();
        TargetManager *targets = app->targetManager();
        QVERIFY(!targets->targetList()->isEmpty());
        app->rangeList()->at(0)->set_session(recordedPractice(storage, targets->targetList()->at(0)));
        const QString locker = lockStore();
        QVERIFY(!locker.isEmpty());

        // The screen once the first frame synchronized after the notice came on is swapped:
        // a frame that the render thread had in hand before would not show it. 0: armed,
        // 1: synchronized, 2: on the screen.
        const auto stage = std::make_shared<std::atomic<int>>(-1);
        QImage shown;
        QRectF label;
        // Its end takes the handlers, and calls still queued for them, with it.
        QObject watching;
        connect(app.get(), &AppData::savingChanged, &watching, [stage](bool saving) {
            if (saving)
                stage->store(0);
        });
        connect(
            window, &QQuickWindow::afterSynchronizing, &watching,
            [stage] {
                int armed = 0;
                stage->compare_exchange_strong(armed, 1);
            },
            Qt::DirectConnection);
        // Frames on the screen since the notice came on, for the message of a failure.
        const auto swapped = std::make_shared<std::atomic<int>>(0);
        connect(
            window, &QQuickWindow::frameSwapped, &watching,
            [stage, swapped] {
                int synchronized = 1;
                stage->compare_exchange_strong(synchronized, 2);
                if (stage->load() >= 0)
                    ++*swapped;
            },
            Qt::DirectConnection);
        // On the GUI thread: before the quit's writes only when the program waits for that frame.
        connect(
            window, &QQuickWindow::frameSwapped, &watching,
            [&] {
                if (stage->load() != 2 || !shown.isNull() || !app->saving())
                    return;
                shown = window->screen()
                            ->grabWindow(0, window->x(), window->y(), window->width(),
                                         window->height())
                            .toImage()
                            .convertToFormat(QImage::Format_RGB32);
                if (auto *text = window->findChild<QQuickItem *>(QStringLiteral("savingLabel")))
                    label = text->mapRectToScene(QRectF(0, 0, text->width(), text->height()));
            },
            Qt::QueuedConnection);

        QElapsedTimer quitting;
        QTimer::singleShot(0, qApp, [&quitting] {
            quitting.start();
            QCoreApplication::quit();
        });
        QCoreApplication::exec();
        const qint64 took = quitting.elapsed();
        qInfo("the quit took %lld ms", took);
        QVERIFY2(!shown.isNull(),
                 qPrintable(QStringLiteral("no frame with the notice was on the screen during the "
                                           "quit (%1 frames swapped since the notice, stage %2)")
                                .arg(swapped->load())
                                .arg(stage->load())));
        QVERIFY(shown.save(testOutputPath(QStringLiteral("quit_saving_window.png"))));
        QVERIFY(!app->saving());
        // SQLite's own wait of 5 s for a single write would exceed this; the quit is meant to
        // end within 3 s.
        QVERIFY2(took < 5000, qPrintable(QString::number(took)));

        // The notice's box beside its text, in the window's own colour; the window around it
        // dimmed by the notice (a white page would stay white without it).
        QVERIFY(!label.isEmpty());
        const QColor background = app->style()->colors()->windowBackground();
        const auto near = [](QRgb pixel, const QColor &expected, int tolerance) {
            return std::abs(qRed(pixel) - expected.red()) <= tolerance &&
                   std::abs(qGreen(pixel) - expected.green()) <= tolerance &&
                   std::abs(qBlue(pixel) - expected.blue()) <= tolerance;
        };
        const QPoint box(int(label.left()) - app->style()->largeSpacing(),
                         int(label.center().y()));
        QVERIFY2(near(shown.pixel(box), background, 2),
                 qPrintable(QColor(shown.pixel(box)).name()));
        for (const QPoint corner : {QPoint(8, shown.height() - 8),
                                    QPoint(shown.width() - 8, shown.height() - 8)}) {
            const QRgb pixel = shown.pixel(corner);
            // At least four fifths of the window's colour, whatever lies beneath.
            for (const auto &[value, of] : {std::pair(qRed(pixel), background.red()),
                                            std::pair(qGreen(pixel), background.green()),
                                            std::pair(qBlue(pixel), background.blue())})
                QVERIFY2(value >= of * 4 / 5 - 1 && value <= of * 4 / 5 + 52,
                         qPrintable(QColor(pixel).name()));
        }

        root.reset();
        app.reset();
        unlockStore(locker);
    }

    // The user closes the window while an import writes the aimings of a large practice into the
    // store (the window's thread writes them): the question comes before the program waits for
    // the disk, and after as little of the program's own time as after a close request at rest.
    // The answer ends the program, which waits for the disk for the range's practice alone, as
    // much as for any save of it, and not for what the import wrote.
    void questionWhileAnImportWrites()
    {
        m_app = std::make_unique<AppData>(nullptr, AppData::DeviceBus::Simulated);
        QTRY_COMPARE(m_app->ranges()->count(), 1);
        Storage *store = m_app->storage();
        QCOMPARE(store->state(), Storage::opened);
        QTRY_VERIFY(store->integrityCheckAnswered() && !store->listingSessions());
        TargetDescriptor *target = m_app->targetManager()->targetList()->at(0);
        const QString document = largePracticeDocument(m_home.path(), target, 1000);
        QVERIFY(!document.isEmpty());
        // The range's practice, saved once; an aiming that is not saved yet.
        RangeData *range = m_app->rangeList()->at(0);
        Session *practice = recordedPractice(store, target);
        range->set_session(practice);
        const qint64 beforeSave = threadWaits().flushes;
        QVERIFY(range->writeSession());
        const qint64 save = threadWaits().flushes - beforeSave;
        QVERIFY(save > 0);
        Trace *aiming = practice->appendSegment(practice->timer() + 60000);
        for (int i = 0; i < 300; ++i)
            aiming->appendSample(-1, Trace::Sample(float(i % 9), float(i % 5), 0.0f, -1));
        aiming->appendShot(0, 200, false, std::nan(""));
        QVERIFY(practice->dirty());
        QQmlEngine engine;
        QScopedPointer<QObject> root;
        QQuickWindow *window = openWindow(m_app.get(), engine, root);
        QVERIFY(window);
        window->requestActivate();
        QTRY_VERIFY(window->isActive());

        // The close request comes as the import writes an aiming, the second time it writes
        // some: the first may come with the rows that an import starts with.
        struct Request
        {
            QQuickWindow *window = nullptr;
            int writes = 0;
            bool posted = false;
            QElapsedTimer at;
            qint64 own = 0;
            qint64 flushes = 0;
            static int onStatement(unsigned, void *data, void *statement, void *)
            {
                auto *request = static_cast<Request *>(data);
                const char *text = sqlite3_sql(static_cast<sqlite3_stmt *>(statement));
                if (request->posted || qstrnicmp(text, "INSERT INTO traces", 18) != 0 ||
                    ++request->writes < 2)
                    return 0;
                request->posted = true;
                request->at.start();
                request->own = LongestHold::ownTime();
                request->flushes = threadWaits().flushes;
                QCoreApplication::postEvent(request->window, new QCloseEvent);
                return 0;
            }
        } request;
        request.window = window;
        const QVariant handle =
            QSqlDatabase::database(store->connectionName(), false).driver()->handle();
        QCOMPARE(handle.typeName(), "sqlite3*");
        sqlite3 *db = *static_cast<sqlite3 *const *>(handle.data());
        // Every statement's start.
        sqlite3_trace_v2(db, SQLITE_TRACE_STMT, &Request::onStatement, &request);
        const auto unhook = qScopeGuard([db] { sqlite3_trace_v2(db, 0, nullptr, nullptr); });
        CloseTaken taken(window);
        QVERIFY(store->importFile(QUrl::fromLocalFile(document)));
        QTRY_VERIFY_WITH_TIMEOUT(taken.at.isValid(), 120000);
        QVERIFY(request.posted);
        qInfo("the question came after %lld flushes to the disk and %lld ms of the program's own "
              "after the close request (%lld ms on the clock)",
              taken.flushes - request.flushes, taken.own - request.own,
              request.at.msecsTo(taken.at));
        QCOMPARE(taken.flushes - request.flushes, qint64(0));
        QVERIFY2(taken.own - request.own < LongestHold::bound,
                 qPrintable(QString::number(taken.own - request.own)));
        auto *question = window->contentItem()->findChild<QObject *>(
            QStringLiteral("confirmQuitPopup"));
        QVERIFY(question);
        QVERIFY(question->property("visible").toBool());
        QVERIFY(store->jobInProgress());

        qint64 flushesBefore = 0;
        QTimer::singleShot(0, qApp, [&] {
            flushesBefore = threadWaits().flushes;
            QTest::keyClick(window, Qt::Key_Return);
        });
        QCoreApplication::exec();
        QCOMPARE(m_app->storage(), nullptr);
        QCOMPARE(threadWaits().flushes - flushesBefore, save);
        root.reset();
    }

    // A practice goes on in front of the sensor while another program holds a write lock on the
    // store. The user closes the window as an aiming ends, when the practice is written: the
    // question comes at once (as soon as the window's thread is free: see tst_practice for how
    // long it is held), and stays open while the shooter aims on; the answer ends the program
    // within the quit's goal, the window saying meanwhile that it saves.
    void questionAndQuitAfterAPracticeUnderALock()
    {
        startShooting();
        if (QTest::currentTestFailed())
            return;
        QQmlEngine engine;
        QScopedPointer<QObject> root;
        QQuickWindow *window = openWindow(m_app.get(), engine, root);
        QVERIFY(window);
        window->requestActivate();
        QTRY_VERIFY(window->isActive());
        QVERIFY(pumpThroughShot(3, pace().follow + pace().lower - 1));
        const QString locker = lockStore();
        QVERIFY(!locker.isEmpty());
        const auto unlock = qScopeGuard([&locker] { unlockStore(locker); });

        // Its end takes the handlers with it.
        QObject watching;
        QElapsedTimer asking;
        qint64 ownAsking = 0;
        CloseTaken taken(window);
        // The close request comes as the aiming of the second shot under the lock ends, just
        // before the range writes the practice.
        connect(m_range->hardware(), &HardwareData::currentTraceChanged, &watching,
                [&](Trace *trace) {
                    if (!trace)
                        return;
                    connect(trace, &Trace::readOnlyChanged, &watching, [&, trace](bool done) {
                        if (!done || asking.isValid() || trace->shotList()->isEmpty() ||
                            m_range->session()->shotList()->count() < 3)
                            return;
                        asking.start();
                        ownAsking = LongestHold::ownTime();
                        QCoreApplication::postEvent(window, new QCloseEvent);
                    });
                });
        // Shots 4 and 5, the request, and shot 6 while the question is open.
        shootInRealTime(aimingDonePacket(6));
        QTRY_VERIFY_WITH_TIMEOUT(shootingDone(), 60000);
        QVERIFY(asking.isValid() && taken.at.isValid());
        // As a hold of the window's thread: what the program itself did meanwhile.
        const qint64 asked = taken.own - ownAsking;
        qInfo("the question came after %lld ms of the program's own after the close request (%lld "
              "ms on the clock)",
              asked, asking.msecsTo(taken.at));
        QVERIFY2(asked < LongestHold::bound, qPrintable(QString::number(asked)));
        auto *question = window->contentItem()->findChild<QObject *>(
            QStringLiteral("confirmQuitPopup"));
        QVERIFY(question);
        QVERIFY(question->property("visible").toBool());
        QVERIFY(window->grabWindow().save(
            testOutputPath(QStringLiteral("quit_question_practice_under_lock.png"))));
        QCOMPARE(m_range->session()->shotList()->count(), 4);
        QCOMPARE(m_range->message(), QStringLiteral("The practice could not be saved: the "
                                                    "database is in use by another program."));

        QSignalSpy saving(m_app.get(), &AppData::savingChanged);
        QElapsedTimer quitting;
        qint64 ownBefore = 0;
        QTimer::singleShot(0, qApp, [&] {
            quitting.start();
            ownBefore = quitOwnTime();
            QTest::keyClick(window, Qt::Key_Return);
        });
        QCoreApplication::exec();
        // The program's own time: its work, its sleeps and what its event loop waited for its own
        // timers; not its waits for a processor, for the disk to take the document it writes, nor
        // for the threads that draw (a busy machine stretches them all).
        const qint64 took = quitOwnTime() - ownBefore;
        qInfo("the quit took %lld ms from the answer (%lld ms on the clock)", took,
              quitting.elapsed());
        QVERIFY2(took < 3000, qPrintable(QString::number(took)));
        QCOMPARE(saving.count(), 2);
        QVERIFY(!m_app->saving());
        QCOMPARE(m_app->storage(), nullptr);
        root.reset();
    }
};

QTEST_MAIN(TestQuitWindow)
#include "tst_quitwindow.moc"
