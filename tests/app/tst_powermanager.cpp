/*
 * Checks a PowerManager's request count against what a screen saver service on the session bus was
 * really asked to do. The fake service lives on its own thread and bus connection, while the tests
 * and the manager run on the main thread and read the fake's state directly, under its mutex. The
 * connection and thread are set up once, but each test row gets a new service object, so calls and
 * cookies start afresh.
 */
#include "powermanager.h"
#include "screensaverinhibitor.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

// The freedesktop screen saver service as the desktop offers it: Inhibit hands out a cookie,
// UnInhibit takes it back. It runs on a thread of its own with a bus connection of its own, as
// another process would, so that the power manager's blocking calls are answered.
class FakeScreenSaver : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public:
    // Returns a copy made under the lock, as the service thread may change the set while the test
    // looks at it.
    QSet<uint> held() const
    {
        QMutexLocker lock(&m_mutex);
        return m_held;
    }
    int inhibitCalls() const
    {
        QMutexLocker lock(&m_mutex);
        return m_inhibitCalls;
    }
    // Answers only after this many milliseconds.
    void setDelay(int ms)
    {
        QMutexLocker lock(&m_mutex);
        m_delay = ms;
    }

public Q_SLOTS:
    // ExportAllSlots puts this slot on the bus under its own name, so the spelling is part of the
    // interface that clients call.
    uint Inhibit(const QString &application, const QString &reason)
    {
        Q_UNUSED(application)
        Q_UNUSED(reason)
        int delay;
        uint cookie;
        {
            // The cookie is booked before the delay and the lock is dropped before the sleep, so
            // the test can read the state while a slow call is still unanswered.
            QMutexLocker lock(&m_mutex);
            ++m_inhibitCalls;
            delay = m_delay;
            cookie = m_next++;
            m_held.insert(cookie);
        }
        if (delay > 0)
            QThread::msleep(delay);
        return cookie;
    }
    void UnInhibit(uint cookie)
    {
        QMutexLocker lock(&m_mutex);
        // An unknown cookie leaves the set as it was.
        m_held.remove(cookie);
    }

private:
    // Mutable because the const readers lock it too.
    mutable QMutex m_mutex;
    QSet<uint> m_held;
    int m_inhibitCalls = 0;
    int m_delay = 0;
    uint m_next = 100;
};

class TestPowerManager : public QObject
{
    Q_OBJECT

private:
    QThread m_serviceThread;
    FakeScreenSaver *m_service = nullptr;
    QDBusConnection m_serviceBus{QString()};

    void startService()
    {
        m_service = new FakeScreenSaver;
        // The object has no parent, as moveToThread() refuses one that has. It moves before it is
        // registered, so that calls from the bus run on the service thread from the first one on.
        m_service->moveToThread(&m_serviceThread);
        QVERIFY(m_serviceBus.registerObject(QLatin1String(ScreenSaverInhibitor::objectPath()),
                                            m_service, QDBusConnection::ExportAllSlots));
        // The name comes after the object, and goes before it in stopService(), so whoever finds
        // the name also finds the object.
        QVERIFY(m_serviceBus.registerService(QLatin1String(ScreenSaverInhibitor::serviceName())));
    }
    void stopService()
    {
        m_serviceBus.unregisterService(QLatin1String(ScreenSaverInhibitor::serviceName()));
        m_serviceBus.unregisterObject(QLatin1String(ScreenSaverInhibitor::objectPath()));
        // Deleted on its own thread, which may still be answering a slow call.
        m_service->deleteLater();
        m_service = nullptr;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // test.sh runs this test with its own session bus (dbus-run-session).
        QVERIFY2(QDBusConnection::sessionBus().isConnected(), "no session bus");
        // A named connection is separate from sessionBus(), so the service is a different peer on
        // the bus than a client using sessionBus().
        m_serviceBus =
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("service"));
        QVERIFY(m_serviceBus.isConnected());
        m_serviceThread.start();
    }
    void cleanupTestCase()
    {
        // The thread must have ended before its QThread is destroyed with the test object; a
        // service still waiting for its deletion is deleted as the thread finishes.
        m_serviceThread.quit();
        m_serviceThread.wait();
        QDBusConnection::disconnectFromBus(QStringLiteral("service"));
    }
    // Qt Test calls init() and cleanup() around each data row, not just around each test function.
    void init() { startService(); }
    void cleanup() { stopService(); }

    // Requests (+) and releases (-) in turn; the service holds one inhibit while the count is
    // above 0, however many clients ask.
    void keepAwakeCount_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("screenSaverEnabled");
        QTest::addColumn<int>("held");
        QTest::addColumn<int>("inhibitCalls");
        QTest::newRow("one request") << "+" << 1 << false << 1 << 1;
        QTest::newRow("two requests, one release") << "++-" << 1 << false << 1 << 1;
        QTest::newRow("all released") << "++--" << 0 << true << 0 << 1;
        QTest::newRow("asked again after release") << "+-+" << 1 << false << 1 << 2;
        // The count stays at 0 instead of going to -1, and the service is not called at all.
        QTest::newRow("release without request") << "-" << 0 << true << 0 << 0;
        // The count runs 1, 0, 0, 0, 1: two releases find it at 0, and the last request makes the
        // second inhibit call.
        QTest::newRow("a release too many does not swallow the next request")
            << "+---+" << 1 << false << 1 << 2;
    }
    void keepAwakeCount()
    {
        QFETCH(QString, steps);
        QFETCH(int, count);
        QFETCH(bool, screenSaverEnabled);
        QFETCH(int, held);
        QFETCH(int, inhibitCalls);

        PowerManager manager;
        for (const QChar step : steps) {
            if (step == QLatin1Char('+')) {
                manager.disableScreenSaver();
            } else {
                // Announced only when the release will find the count at 0, because Qt Test fails
                // a test whose expected message does not come.
                if (manager._count() == 0)
                    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("released more often"));
                manager.enableScreenSaver();
            }
        }
        QCOMPARE(manager._count(), count);
        QCOMPARE(manager.screenSaverEnabled(), screenSaverEnabled);
        QCOMPARE(m_service->held().size(), held);
        QCOMPARE(m_service->inhibitCalls(), inhibitCalls);
    }

    void countSignalsOnlyRealChanges()
    {
        PowerManager manager;
        QSignalSpy count(&manager, &PowerManager::_countChanged);
        QSignalSpy enabled(&manager, &PowerManager::screenSaverEnabledChanged);
        manager.set__count(3);
        manager.set__count(3);
        QCOMPARE(count.count(), 1);
        QCOMPARE(enabled.count(), 0);
        QCOMPARE(m_service->held().size(), 0);
        manager.set__count(1);
        QCOMPARE(enabled.count(), 1);
        QCOMPARE(m_service->held().size(), 1);
        manager.reset__count();
        // Four calls, three signals: the repeated 3 changed nothing.
        QCOMPARE(count.count(), 3);
        QCOMPARE(enabled.count(), 2);
        QCOMPARE(m_service->held().size(), 0);
    }

    void destructionReleases()
    {
        {
            PowerManager manager;
            manager.disableScreenSaver();
            manager.disableScreenSaver();
            QCOMPARE(m_service->held().size(), 1);
        }
        // Read right after the destructor, with no event loop in between, so the release must have
        // reached the service by the time the destructor returns.
        QCOMPARE(m_service->held().size(), 0);
    }

    // A service that does not answer in time counts as refused, and the interface goes on.
    void slowServiceTimesOut()
    {
        // Three times the timeout, so the answer is clearly late. The fake books the cookie before
        // it sleeps, so the refusal shows in screenSaverEnabled() and not in held(). The delay
        // goes away with this service object.
        m_service->setDelay(3 * ScreenSaverInhibitor::timeoutMs);
        PowerManager manager;
        manager.disableScreenSaver();
        QCOMPARE(manager._count(), 1);
        QVERIFY(manager.screenSaverEnabled());
    }

    // Without the service, or without any bus, the count still works and the display is left
    // to the system.
    void noServiceOrNoBus_data()
    {
        QTest::addColumn<bool>("bus");
        QTest::newRow("no service on the bus") << true;
        QTest::newRow("no bus") << false;
    }
    void noServiceOrNoBus()
    {
        QFETCH(bool, bus);
        stopService();
        // No socket exists at that path, so the second row gets a connection that is not
        // connected, which the check below confirms.
        const QDBusConnection connection =
            bus ? QDBusConnection::sessionBus()
                : QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"),
                                                QStringLiteral("nobus"));
        QCOMPARE(connection.isConnected(), bus);
        {
            PowerManager manager(nullptr, std::make_unique<ScreenSaverInhibitor>(connection));
            QSignalSpy enabled(&manager, &PowerManager::screenSaverEnabledChanged);
            manager.disableScreenSaver();
            QCOMPARE(manager._count(), 1);
            QVERIFY(manager.screenSaverEnabled());
            manager.enableScreenSaver();
            QCOMPARE(manager._count(), 0);
            QVERIFY(manager.screenSaverEnabled());
            // The count went up and down again, but the display was never held awake, so this
            // signal must stay silent.
            QCOMPARE(enabled.count(), 0);
        }
        QDBusConnection::disconnectFromBus(QStringLiteral("nobus"));
        // cleanup() stops the service once more and uses m_service, which stopService() has set to
        // null, so there must be one again.
        startService();
    }
};

QTEST_GUILESS_MAIN(TestPowerManager)
#include "tst_powermanager.moc"
