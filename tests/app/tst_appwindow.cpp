#include "appdata.h"
#include "appresources.h"
#include "device/firmwarefiles.h"
#include "keepgldriver.h"
#include "records/session.h"
#include "records/shooter.h"
#include "records/trace.h"
#include "storage/unsavedpractices.h"
#include "targets/targetdescriptor.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTest>

// The main window as the application object binds it: its stored geometry and visibility come
// back and are kept, the windowed geometry only.
class TestAppWindow : public QObject
{
    Q_OBJECT

private:
    // A window as the main page makes one: shown, windowed, with its minimum size.
    static QQuickWindow *pageWindow()
    {
        auto *window = new QQuickWindow;
        window->setMinimumSize(QSize(640, 480));
        window->setGeometry(100, 110, 800, 600);
        window->setVisibility(QWindow::Windowed);
        return window;
    }

    static QVariant stored(const QString &key) { return QSettings().value(key); }

    // The user's store with a shooter and `count` sessions, the sessions written by plain SQL.
    static void writeStore(int count)
    {
        const QString folder =
            QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
        QDir(folder).removeRecursively();
        QVERIFY(QDir().mkpath(folder));
        const QString file = QDir(folder).filePath(QStringLiteral("storage.dat"));
        {
            Storage storage;
            QVERIFY(storage.createConnection(file, QStringLiteral("fixture")));
            QVERIFY(storage.addShooter(QStringLiteral("Anna")));
        }
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "rows");
            db.setDatabaseName(file);
            QVERIFY(db.open());
            QSqlQuery query(db);
            QVERIFY(query.exec(QStringLiteral("BEGIN;")));
            QVERIFY(query.prepare(QStringLiteral(
                "INSERT INTO sessions (uuid, person_id, target_uuid, distance, caliber, timer, "
                "shot_count, sample_rate, position, properties, result) VALUES (?, "
                "(SELECT person_id FROM persons LIMIT 1), "
                "'{00000000-0000-4000-8000-000000000001}', 10.0, 4.5, ?, 1, 100, 3, x'00', 0);")));
            for (int i = 0; i < count; ++i) {
                query.addBindValue(QStringLiteral("{%1-0000-4000-8000-000000000000}")
                                       .arg(i, 8, 16, QLatin1Char('0')));
                query.addBindValue(Q_INT64_C(1546300800000) + i * 1000);
                QVERIFY(query.exec());
            }
            QVERIFY(query.exec(QStringLiteral("COMMIT;")));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("rows"));
    }

    static int storedSessions(Storage *storage)
    {
        int stored = 0;
        for (const Session *session : storage->sessionList()->items())
            stored += session && session->storageId != 0 ? 1 : 0;
        return stored;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("VELKO Electronics"));
        QCoreApplication::setApplicationName(QStringLiteral("Velko Tarno"));
        initVelkoResources();
    }

    // Every window made here loaded the GL driver (Qt Quick's render loop asks GLX for a
    // configuration when the window is made); it has to outlive the X connection.
    void cleanupTestCase() { keepGlDriverLoaded(); }

    void init() { QSettings().clear(); }

    void storedGeometryComesBack_data()
    {
        QTest::addColumn<QVariantList>("stored"); // x, y, width, height, visibility; null: absent
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<int>("visibility");
        const QVariant none;
        QTest::newRow("nothing stored") << QVariantList{none, none, none, none, none}
                                        << QRect(100, 110, 800, 600) << int(QWindow::Windowed);
        QTest::newRow("stored geometry") << QVariantList{0, 20, 900, 700, 2}
                                         << QRect(0, 20, 900, 700) << int(QWindow::Windowed);
        QTest::newRow("x of -1 and a width below the minimum")
            << QVariantList{-1, 30, 639, 480, none} << QRect(100, 30, 800, 480)
            << int(QWindow::Windowed);
        QTest::newRow("minimised comes back as the page shows it")
            << QVariantList{none, none, none, none, 3} << QRect(100, 110, 800, 600)
            << int(QWindow::Windowed);
        QTest::newRow("hidden comes back as the page shows it")
            << QVariantList{none, none, none, none, 0} << QRect(100, 110, 800, 600)
            << int(QWindow::Windowed);
        QTest::newRow("maximised") << QVariantList{none, none, none, none, 4} << QRect()
                                   << int(QWindow::Maximized);
        QTest::newRow("full screen") << QVariantList{none, none, none, none, 5} << QRect()
                                     << int(QWindow::FullScreen);
    }
    void storedGeometryComesBack()
    {
        QFETCH(QVariantList, stored);
        QFETCH(QRect, geometry);
        QFETCH(int, visibility);
        const QStringList keys{"window/x", "window/y", "window/width", "window/height",
                               "window/visibility"};
        for (int i = 0; i < keys.size(); ++i) {
            if (!stored.at(i).isNull())
                QSettings().setValue(keys.at(i), stored.at(i));
        }
        QScopedPointer<QQuickWindow> window(pageWindow());
        AppData app;
        app.set_window(window.data());
        QCOMPARE(int(window->visibility()), visibility);
        if (geometry.isValid())
            QCOMPARE(window->geometry(), geometry);
    }

    void windowedGeometryIsKept()
    {
        QScopedPointer<QQuickWindow> window(pageWindow());
        AppData app;
        app.set_window(window.data());
        // The window system confirms a new geometry later.
        window->setX(40);
        window->setHeight(520);
        QTRY_COMPARE(stored("window/x").toInt(), 40);
        QTRY_COMPARE(stored("window/height").toInt(), 520);

        window->setVisibility(QWindow::Maximized);
        QCOMPARE(stored("window/visibility").toInt(), int(QWindow::Maximized));
        // Moving a maximised window saves nothing.
        window->setX(70);
        window->setWidth(1000);
        QTRY_COMPARE(window->x(), 70);
        QCOMPARE(stored("window/x").toInt(), 40);
        QVERIFY(stored("window/width").toInt() != 1000);

        // Back to windowed: the visibility and the windowed geometry.
        window->setVisibility(QWindow::Windowed);
        QCOMPARE(stored("window/visibility").toInt(), int(QWindow::Windowed));
        QCOMPARE(stored("window/x").toInt(), window->x());
        QCOMPARE(stored("window/width").toInt(), window->width());

        // Minimised is stored as such; a hidden window stores nothing.
        window->setVisibility(QWindow::Minimized);
        QCOMPARE(stored("window/visibility").toInt(), int(QWindow::Minimized));
        window->hide();
        QCOMPARE(stored("window/visibility").toInt(), int(QWindow::Minimized));
    }

    void bindingFollowsTheWindow()
    {
        QScopedPointer<QQuickWindow> first(pageWindow());
        AppData app;
        QSignalSpy changed(&app, &AppData::windowChanged);
        QSignalSpy preChanged(&app, &AppData::windowPreChanged);
        app.set_window(first.data());
        app.set_window(first.data());
        QCOMPARE(changed.count(), 1);
        QVERIFY(!first->icon().isNull());
        QCOMPARE(app.style()->devicePixelRatio(), first->devicePixelRatio());
        QCOMPARE(app.diagnosticsGraphicsApi(), QStringLiteral("OpenGL ES 2.0 or higher"));

        // Another window: the first one's geometry is no longer kept.
        QScopedPointer<QQuickWindow> second(pageWindow());
        app.set_window(second.data());
        QCOMPARE(preChanged.count(), 1);
        QCOMPARE(preChanged.at(0).at(0).value<QQuickWindow *>(), first.data());
        first->setX(55);
        QTRY_COMPARE(first->x(), 55);
        QVERIFY(stored("window/x").toInt() != 55);
        second->setX(66);
        QTRY_COMPARE(stored("window/x").toInt(), 66);

        // A window that goes leaves no window behind.
        second.reset();
        QCOMPARE(app.window(), nullptr);
        QCOMPARE(changed.count(), 3);
    }

    // A large store's sessions wait for the window's first frame, so that listing them does not
    // take turns with it; what needs them all meanwhile lists them at once.
    void sessionsAreListedOnceTheWindowHasDrawn_data()
    {
        QTest::addColumn<bool>("needed");
        QTest::newRow("the window drawn") << false;
        QTest::newRow("a shooter stored before") << true;
    }
    void sessionsAreListedOnceTheWindowHasDrawn()
    {
        QFETCH(bool, needed);
        const int count = 3 * Storage::sessionsPerListingSlice;
        writeStore(count);
        QScopedPointer<QQuickWindow> window(new QQuickWindow);
        window->setGeometry(100, 110, 800, 600);
        AppData app(nullptr, AppData::DeviceBus::Simulated);
        app.set_window(window.data());
        QTRY_COMPARE(app.storage()->state(), Storage::opened);
        QVERIFY(app.storage()->listingSessions());
        // Passes of the event loop without a frame list nothing.
        for (int pass = 0; pass < 20; ++pass)
            QCoreApplication::processEvents();
        QCOMPARE(storedSessions(app.storage()), 0);
        if (needed) {
            QVERIFY(app.storage()->addShooter(QStringLiteral("Zoe")));
            QVERIFY(app.storage()->sessionsListed());
            QCOMPARE(storedSessions(app.storage()), count);
        }
        window->show();
        QTRY_VERIFY(app.storage()->sessionsListed());
        QCOMPARE(storedSessions(app.storage()), count);
    }

    // A practice that the store refused before comes back from its document once the window has
    // drawn and the sessions are listed, not before: the window does not wait for the import.
    void unsavedPracticeIsRestoredOnceTheWindowHasDrawn()
    {
        writeStore(3 * Storage::sessionsPerListingSlice);
        QString document;
        QString uuid;
        {
            // What a quit leaves when the store refused the practice's second aiming.
            AppData app(nullptr, AppData::DeviceBus::Simulated);
            QTRY_COMPARE(app.storage()->state(), Storage::opened);
            QTRY_VERIFY(app.storage()->sessionsListed());
            Storage *storage = app.storage();
            auto *session = new Session(storage, nullptr);
            session->set_sampleRate(100);
            session->set_targetUuid(app.targetManager()->targetList()->at(0)->uuid());
            session->set_shooter(storage->getShooter(QStringLiteral("Anna"), true));
            session->set_caliber(RealValue(4.5, RealValue::CALIBER_MMS));
            session->set_distance(RealValue(10.0, RealValue::METERS));
            session->set_timer(Q_INT64_C(1546300800000));
            storage->sessionList()->append(session);
            for (int aiming = 0; aiming < 2; ++aiming) {
                Trace *trace = session->appendSegment(session->timer() + aiming * 30000);
                for (int i = 0; i < 200; ++i)
                    trace->appendSample(-1, Trace::Sample(float(i % 20), float(i % 15), 0, -1));
                trace->appendShot(0, 150, false, 0.5);
                if (aiming == 0)
                    QVERIFY(session->write());
            }
            uuid = session->uuid();
            document = app.unsavedPractices()->writeDocument(
                {session}, QFileInfo(Storage::mainStoreFileName()).absolutePath());
            QVERIFY(!document.isEmpty());
            storage->sessionList()->remove(session);
        }

        QScopedPointer<QQuickWindow> window(new QQuickWindow);
        window->setGeometry(100, 110, 800, 600);
        AppData app(nullptr, AppData::DeviceBus::Simulated);
        app.set_window(window.data());
        QTRY_COMPARE(app.storage()->state(), Storage::opened);
        for (int pass = 0; pass < 20; ++pass)
            QCoreApplication::processEvents();
        QVERIFY(QFileInfo::exists(document));
        QCOMPARE(app.recoveryMessage(), QString());
        QVERIFY(app.unsavedPractices()->restoring());

        // The first frame is drawn before anything of the document is stored.
        bool storedAtFirstFrame = true;
        connect(
            window.data(), &QQuickWindow::frameSwapped, this,
            [&] {
                storedAtFirstFrame = !QFileInfo::exists(document);
                disconnect(window.data(), &QQuickWindow::frameSwapped, this, nullptr);
            },
            Qt::QueuedConnection);
        window->show();
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(document), 60000);
        QVERIFY(!storedAtFirstFrame);
        QVERIFY2(app.recoveryMessage().contains(QStringLiteral("restored from")),
                 qPrintable(app.recoveryMessage()));
        auto *restored = qobject_cast<Session *>(app.storage()->sessionList()->get(uuid));
        QVERIFY(restored);
        QCOMPARE(restored->summaryShotCount(), 2);
    }

    // The user's firmware folder is read once the window has drawn too, a few files a pass; a
    // sensor's lookup meanwhile finds its image.
    void firmwareFolderIsReadOnceTheWindowHasDrawn()
    {
        const QString folder = FirmwareManager::userFolder();
        QDir(folder).removeRecursively();
        const int count = 3 * FirmwareManager::entriesPerPass;
        for (int i = 0; i < count; ++i) {
            FirmwareFileRecipe recipe;
            recipe.hardwareVersion = quint16(i);
            QVERIFY(!writeFirmwareFile(folder, recipe).isEmpty());
        }
        QScopedPointer<QQuickWindow> window(new QQuickWindow);
        window->setGeometry(100, 110, 800, 600);
        AppData app(nullptr, AppData::DeviceBus::Simulated);
        app.set_window(window.data());
        FirmwareManager *catalogue = app.firmwareManager();
        for (int pass = 0; pass < 20; ++pass)
            QCoreApplication::processEvents();
        QCOMPARE(catalogue->firmwareList()->count(), 0);
        QVERIFY(catalogue->findById(0x1F01, 7));
        window->show();
        QTRY_VERIFY(catalogue->catalogueRead());
        QCOMPARE(catalogue->firmwareList()->count(), count);
        QDir(folder).removeRecursively();
    }
};

QTEST_MAIN(TestAppWindow)
#include "tst_appwindow.moc"
