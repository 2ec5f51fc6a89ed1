#include "appdata.h"
#include "appresources.h"
#include "device/simulatedshooter.h"
#include "device/simulatedusbdevicemonitor.h"
#include "device/velkokr.h"
#include "records/serie.h"
#include "records/session.h"
#include "records/shooter.h"
#include "records/shot.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <memory>

// A practice on the real application object with a sensor of its simulated bus and a shooter
// in front of it: the sensor connects to the first range, calibrates with three shots and
// shoots; what the database holds afterwards is what the shooter's script implies.
class TestPractice : public QObject
{
    Q_OBJECT

private:
    qint64 m_now = 1600000000000;
    std::unique_ptr<AppData> m_app;
    QPointer<VelkoKR> m_sensor;
    QPointer<SimulatedShooter> m_shooter;
    RangeData *m_range = nullptr;

    static QString storeFile()
    {
        return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
            .filePath(QStringLiteral("storage.dat"));
    }

    static SimulatedShooter::Pace pace()
    {
        SimulatedShooter::Pace pace;
        pace.raise = 20;
        pace.settle = 150;
        pace.follow = 120;
        pace.lower = 20;
        return pace;
    }

    // The shooter's packets, 10 ms apart on the clock that the sensor and its object share.
    bool pump(qint64 packets)
    {
        for (qint64 i = 0; i < packets; ++i) {
            m_now += 10;
            if (m_shooter->advance(1) != 1)
                return false;
            if (i % 50 == 0)
                QCoreApplication::processEvents();
        }
        QCoreApplication::processEvents();
        return true;
    }
    // Up to the packet that carries shot `shot`, and `after` packets beyond it.
    bool pumpThroughShot(int shot, int after)
    {
        return pump(m_shooter->shotPacket(shot) + 1 + after - m_shooter->packetsSent());
    }

    // The configuration of a new step reaches the sensor; the samples that the sensor object
    // drops after configuring lie behind the clock afterwards.
    bool settle()
    {
        QElapsedTimer timer;
        timer.start();
        QCoreApplication::processEvents();
        while (m_sensor->syncStateStage() != VelkoKR::SyncIdle && timer.elapsed() < 5000)
            QTest::qWait(1);
        m_now += 200;
        return m_sensor->syncStateStage() == VelkoKR::SyncIdle;
    }

    // Shooter, sensor, target and a calibration of three shots: the range is shooting.
    void startShooting()
    {
        m_app = std::make_unique<AppData>(nullptr, AppData::DeviceBus::Simulated);
        m_app->simulatedBus()->setDeviceSetup(
            [this](SimulatedSensor *device) { device->setClock([this] { return m_now; }); });
        QTRY_COMPARE(m_app->ranges()->count(), 1);
        m_app->plugSimulatedSensor();
        m_sensor = qobject_cast<VelkoKR *>(m_app->deviceList()->at(0));
        QVERIFY(m_sensor);
        m_sensor->setClock([this] { return m_now; });
        QTRY_VERIFY(m_sensor->initialized());
        auto *device = qobject_cast<SimulatedSensor *>(m_sensor->usbDevice());
        m_shooter = new SimulatedShooter(device, device);
        m_shooter->setPace(pace());

        m_range = m_app->rangeList()->at(0);
        m_range->gotoPracticeMode();
        m_range->session()->set_shooter(
            m_app->storage()->getShooter(QStringLiteral("Anna"), true));
        m_range->gotoConfigureHardwareStep();
        m_app->connectDevice(m_range, m_sensor);
        m_range->gotoSelectTargetStep();
        QVERIFY(m_range->session()->targetDescriptor());
        m_range->gotoCalibrationStep();
        QCOMPARE(m_range->practiceStep(), RangeData::CalibrationStep);
        QVERIFY(settle());
        QVERIFY(device->hardware().streaming);

        for (int shot = 0; shot < 3; ++shot)
            QVERIFY(pumpThroughShot(shot, pace().follow + pace().lower - 1));
        QCOMPARE(m_range->hardware()->calibrationAimingList()->count(), 3);
        m_range->acceptCalibration();
        QCOMPARE(m_range->practiceStep(), RangeData::ShootingStep);
        QVERIFY(settle());
    }

    // Where shot `shot` of the script lands on the target, in millimetres.
    QPointF expectedBreach(int shot) const
    {
        const HardwareData *hardware = m_range->hardware();
        return (hardware->calibrationOffset() - m_shooter->shotPoint(shot)) *
               hardware->pixelsPerMm();
    }

    // The stored session of that id, with its shots, from a second look into the database.
    static void checkStored(const QString &uuid, const QVector<QPointF> &breaches)
    {
        Storage reopened;
        QVERIFY(reopened.createConnection(storeFile(), QStringLiteral("reopened")));
        Session *stored = nullptr;
        for (Session *session : reopened.sessionList()->items()) {
            if (session->uuid() == uuid)
                stored = session;
        }
        QVERIFY(stored);
        QVERIFY(reopened.sessionFetchMore(stored));
        QCOMPARE(stored->shooter()->name(), QStringLiteral("Anna"));
        QCOMPARE(stored->shotList()->count(), breaches.size());
        for (int i = 0; i < breaches.size(); ++i) {
            const QPointF breach = stored->shotList()->at(i)->breach();
            QVERIFY2(QLineF(breach, breaches.at(i)).length() <= 0.1,
                     qPrintable(QStringLiteral("shot %1 at %2, %3 instead of %4, %5")
                                    .arg(i)
                                    .arg(breach.x())
                                    .arg(breach.y())
                                    .arg(breaches.at(i).x())
                                    .arg(breaches.at(i).y())));
        }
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
        m_now = 1600000000000;
    }
    void cleanup() { m_app.reset(); }

    void seriesOfTenIsStored()
    {
        startShooting();
        Session *session = m_range->session();
        const QString uuid = session->uuid();
        QVector<QPointF> breaches;
        for (int shot = 3; shot < 13; ++shot) {
            QVERIFY(pumpThroughShot(shot, pace().follow + pace().lower - 1));
            breaches.append(expectedBreach(shot));
            QCOMPARE(m_range->selectedShot(), session->shotList()->at(shot - 3));
        }
        QCOMPARE(session->serieList()->count(), 1);
        // The display stays awake while the range shoots, through the application's service.
        QCOMPARE(m_app->powerManager()->_count(), 1);
        m_range->gotoHome();
        QVERIFY(!session->dirty());
        QCOMPARE(m_app->powerManager()->_count(), 0);
        m_app.reset();
        checkStored(uuid, breaches);
    }

    // The program quits while the shooter follows through after a shot: every shot is kept.
    void quittingDuringAnAimingKeepsEveryShot()
    {
        startShooting();
        const QString uuid = m_range->session()->uuid();
        QVector<QPointF> breaches;
        for (int shot = 3; shot < 6; ++shot) {
            QVERIFY(pumpThroughShot(shot, shot < 5 ? pace().follow + pace().lower - 1 : 10));
            breaches.append(expectedBreach(shot));
        }
        QVERIFY(m_range->hardware()->currentTrace());
        QVERIFY(!m_range->hardware()->waitingForTargetExit());

        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();
        QCOMPARE(m_app->ranges()->count(), 0);
        QCOMPARE(m_app->storage(), nullptr);
        m_app.reset();
        checkStored(uuid, breaches);
    }

    // A store that refuses every write: the range says why, and at quit the practice goes into
    // a session document beside the store, which the log names and which imports back whole.
    void refusedPracticeIsKeptAsADocumentAtQuit()
    {
        startShooting();
        QVERIFY(QSqlQuery(QSqlDatabase::database(m_app->storage()->connectionName()))
                    .exec(QStringLiteral("PRAGMA query_only = 1;")));
        const QString uuid = m_range->session()->uuid();
        QVector<QPointF> breaches;
        for (int shot = 3; shot < 6; ++shot) {
            QVERIFY(pumpThroughShot(shot, pace().follow + pace().lower - 1));
            breaches.append(expectedBreach(shot));
        }
        QCOMPARE(m_range->message(),
                 QStringLiteral("The practice could not be saved: the database file is read-only"));

        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();
        QString document;
        QStringList errors;
        const QRegularExpression savedAs(QStringLiteral("saved as (.+\\.velko-tarno);"));
        for (EventLogItem *item : m_app->log()->itemList()->items()) {
            if (item->level() == EventLogItem::Error)
                errors.append(item->message());
            const QRegularExpressionMatch match = savedAs.match(item->message());
            if (match.hasMatch())
                document = match.captured(1);
        }
        QVERIFY2(!document.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
        QCOMPARE(QFileInfo(document).absolutePath(), QFileInfo(storeFile()).absolutePath());
        QVERIFY2(QFileInfo(document).fileName().startsWith(
                     QStringLiteral("Unsaved practice ") +
                     QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))),
                 qPrintable(document));
        m_app.reset();

        // The store took nothing of it; imported at the next start, the document brings every
        // shot in.
        m_app = std::make_unique<AppData>(nullptr, AppData::DeviceBus::Simulated);
        QTRY_COMPARE(m_app->storage()->state(), Storage::opened);
        Storage *store = m_app->storage();
        QVERIFY(!store->sessionList()->get(uuid));
        QSignalSpy importErrors(store, &Storage::error);
        QVERIFY(store->importFile(QUrl::fromLocalFile(document)));
        QTRY_VERIFY(!store->jobInProgress());
        QVERIFY2(importErrors.isEmpty(), qPrintable(importErrors.value(0).value(0).toString()));
        m_app.reset();
        checkStored(uuid, breaches);
    }
};

QTEST_MAIN(TestPractice)
#include "tst_practice.moc"
