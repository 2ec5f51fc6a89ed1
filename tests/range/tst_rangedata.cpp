// The range controller without hardware: the workflow from home to shooting and back, the life
// of the practice session, the stored calibration, automatic replay, shot navigation, the stored
// target zoom and choices, and the sessions a range holds against deletion and loss.

#include "rangeenvironment.h"

#include "logcapture.h"
#include "records/serie.h"
#include "records/shot.h"
#include "records/trace.h"
#include "settings.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QUuid>

#include <memory>

#include <unistd.h>

using namespace rangefixture;

namespace {

// A range of its own on the environment, with a sensor object that never sees a USB device.
struct Lane
{
    // The sensor gets its factory data before the range exists. The range is built in the body, by
    // which time the environment, declared first, is complete. No device is selected here;
    // toTargetStep() does that.
    Lane()
    {
        setFactoryData(sensor);
        range = std::make_unique<RangeData>();
        clock.counter = 100000;
    }

    RangeData *operator->() const { return range.get(); }
    HardwareData *hardware() const { return range->hardware(); }
    // Asks the range anew at each call, because the range swaps its session for another on going
    // home, on a restart and on a change of mains frequency. A test that needs the earlier session
    // takes its pointer or uuid before such a step.
    Session *session() const { return range->session(); }
    int sessions() const { return env.storage.sessionList()->count(); }

    // The storage's shooter of that name; a name the storage would clean of slashes
    // gets a shooter of its own, as a renamed or imported one may be.
    Shooter *shooterNamed(const QString &name)
    {
        // The name that comes back is compared with the one asked for, because the storage may
        // hand out a shooter under a cleaned name. A test of awkward names needs the exact
        // characters, so a mismatch leads to a separate Shooter owned by the storage.
        Shooter *shooter = env.shooter(name);
        if (shooter && shooter->name() == name)
            return shooter;
        shooter = new Shooter(&env.storage, &env.storage);
        shooter->set_name(name);
        return shooter;
    }
    void practiceWithShooter(const QString &name = QStringLiteral("Anna"))
    {
        // The mode comes first and the session is fetched after it, so that the shooter lands on
        // the session the practice is going to use.
        range->gotoPracticeMode();
        range->session()->set_shooter(shooterNamed(name));
    }
    void toTargetStep(const QString &name = QStringLiteral("Anna"))
    {
        // The order follows the steps of the workflow: the target step is refused without a
        // shooter, and the device is handed over while the hardware is in its selection state. The
        // target is set last, since entering the target step brings back the shooter's stored
        // choices, which would otherwise replace the pistol target.
        practiceWithShooter(name);
        range->gotoConfigureHardwareStep();
        hardware()->set_device(&sensor);
        range->gotoSelectTargetStep();
        range->session()->set_targetDescriptor(env.pistol);
    }
    void toShooting(const QString &name = QStringLiteral("Anna"))
    {
        toTargetStep(name);
        // No sample is fed between the two calls, so the calibration is accepted as it stands,
        // without a calibration shot.
        range->gotoCalibrationStep();
        range->acceptCalibration();
    }
    // One aiming with a shot, until the aiming ends; then, when asked, the aim leaves.
    void shoot(bool leave = true, QPointF pixel = QPointF(376, 240))
    {
        // Thirty samples on the target, of which only the last (i == 29) carries the value 100
        // that makes the shot; the 29 before it are plain aiming, so the trace already has a
        // lead-in when the shot falls.
        for (int i = 0; i < 30; ++i)
            hardware()->onSample(clock.next(true, i == 29 ? 100 : 0, pixel.x(), pixel.y()));
        // The follow-through: 110 more samples on the target without a shot, enough for the aiming
        // to end. With 50 Hz mains a session takes 100 samples a second, so this stands for 1.1
        // seconds.
        for (int i = 0; i < 110; ++i)
            hardware()->onSample(clock.next(true, 0, pixel.x(), pixel.y()));
        // A single sample off the target is the exit the hardware waits for after a finished
        // aiming. Tests that look at the state before that exit pass false and send this sample
        // themselves.
        if (leave)
            hardware()->onSample(clock.next(false));
    }

    // The order of these members matters. They are destroyed from the last to the first, so the
    // range goes while the clock, the sensor and the environment with its storage still exist, and
    // it can write a pending shot on its way out.
    RangeEnvironment env;
    VelkoKR sensor;
    SampleClock clock;
    std::unique_ptr<RangeData> range;
};

// The shots stored for the session of that uuid, counted through a connection of its own; -1
// when the database cannot be read.
int storedShots(const QString &fileName, const QString &uuid)
{
    // Qt keeps SQL connections in a registry by name. A fresh uuid as the name keeps this one
    // apart from the storage's connection and from those of earlier calls.
    const QString name = QUuid::createUuid().toString();
    int count = -1;
    {
        // The inner block ends the life of the query and of the database handle before
        // removeDatabase() below. Qt warns about a connection still in use, and invalidates its
        // queries, when it is removed while such objects exist.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(fileName);
        QSqlQuery query(db);
        // A failure to open, prepare or run leaves count at -1, while a uuid without stored shots
        // gives 0. A test that expects 0 therefore also proves that the file could be read.
        if (db.open() &&
            query.prepare(QStringLiteral("SELECT COUNT(*) FROM shots JOIN traces USING (trace_id) "
                                         "JOIN sessions USING (session_id) WHERE uuid=?;"))) {
            query.addBindValue(uuid);
            if (query.exec() && query.next())
                count = query.value(0).toInt();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return count;
}

// The rows stored for the session of that uuid in a table joined to it ("sessions", "traces"
// or "shots"), counted through a connection of its own; -1 when the database cannot be read.
int storedRows(const QString &fileName, const QString &uuid, const QString &table)
{
    // Sessions carry the uuid themselves, traces reach it through session_id, and shots only by
    // way of their trace. A name other than the first two gets the two-step join of the shots.
    const QString join = table == QLatin1String("sessions")
                             ? QString()
                             : table == QLatin1String("traces")
                                   ? QStringLiteral(" JOIN sessions USING (session_id)")
                                   : QStringLiteral(" JOIN traces USING (trace_id) JOIN sessions "
                                                    "USING (session_id)");
    const QString name = QUuid::createUuid().toString();
    int count = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(fileName);
        QSqlQuery query(db);
        // The table and its join are put into the text because SQL placeholders stand for values
        // and not for names. They come from the tests' own literals; the uuid is bound as a value.
        if (db.open() && query.prepare(QStringLiteral("SELECT COUNT(*) FROM %1%2 WHERE uuid=?;")
                                           .arg(table, join))) {
            query.addBindValue(uuid);
            if (query.exec() && query.next())
                count = query.value(0).toInt();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return count;
}

// Runs one statement through a connection of its own, which is gone again on return. The result is
// true only when both the opening and the statement succeeded.
bool execute(const QString &fileName, const QString &statement)
{
    const QString name = QUuid::createUuid().toString();
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(fileName);
        ok = db.open() && QSqlQuery(db).exec(statement);
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

// One aiming with a shot whose aim stays on the target: the follow-through has not ended.
void shootAndKeepAiming(Lane &lane)
{
    // The same thirty samples as at the start of Lane::shoot(), without the 110 that follow there.
    // The session holds the shot in memory, but the aiming is still open, so nothing has been
    // written.
    for (int i = 0; i < 30; ++i)
        lane.hardware()->onSample(lane.clock.next(true, i == 29 ? 100 : 0));
}

// The store of the environment refusing writes, in one of the ways a user's store does, until
// accept() is called.
class RefusingStore
{
public:
    // QVERIFY in a constructor only returns from the constructor: the object exists all the same
    // and the test runs on. Whoever builds one has to ask QTest::currentTestFailed() afterwards.
    RefusingStore(RangeEnvironment &env, const QString &how)
        : m_env(env)
        , m_how(how)
    {
        const QString file = env.fileName;
        // query_only belongs to a single connection, so it is set on the storage's own. The early
        // return matters: reopening the store, as the other ways do, would give a connection
        // without the setting. Connections opened by storedShots() are not affected.
        if (how == QLatin1String("refused write")) {
            QSqlQuery(QSqlDatabase::database(env.connectionName))
                .exec(QStringLiteral("PRAGMA query_only = 1;"));
            return;
        }
        // The store is closed before its file is changed and opened again at the end. The new
        // connection meets the new permissions or the damaged page, instead of going on with an
        // open handle and cached pages.
        env.storage.closeConnection();
        if (how == QLatin1String("read-only file")) {
            QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
            // Root writes whatever the file's mode says: the store is opened, and stays, under a
            // user that may only read it.
            if (geteuid() == 0) {
                // The other user needs more than a readable file: without the search permission on
                // the directory, it could not reach the file at all, and the store would fail to
                // open rather than refuse writes.
                QFile::setPermissions(env.dir.path(), QFile::permissions(env.dir.path()) |
                                                          QFile::ExeGroup | QFile::ReadGroup |
                                                          QFile::ExeOther | QFile::ReadOther);
                // Only the effective user changes. The real user remains root, which is what lets
                // restoreUser() switch back later. The flag is set after the check, so a failed
                // switch leaves nothing to undo.
                QVERIFY(seteuid(65534) == 0);
                m_root = true;
            }
        } else if (how == QLatin1String("damaged store")) {
            // The index of the sessions' uuids, which every new session goes through.
            m_page = rootPageOf(file, QStringLiteral("sqlite_autoindex_sessions_1"));
            QFile damaged(file);
            // Page 0 means that the lookup failed, and page 1 starts with the header of the
            // database, whose loss would make the whole file unreadable. The test wants a store
            // that opens and reads, but fails when a session is added.
            QVERIFY(m_page > 1 && damaged.open(QIODevice::ReadWrite));
            // SQLite counts pages from 1, so page n starts at (n - 1) * 4096; page 5, for example,
            // at byte 16384. The first 16 bytes are kept for accept(), and the second seek is
            // needed because reading has moved the position.
            QVERIFY(damaged.seek(qint64(m_page - 1) * 4096));
            m_original = damaged.read(16);
            QVERIFY(damaged.seek(qint64(m_page - 1) * 4096));
            QCOMPARE(damaged.write(QByteArray(16, '\x7f')), qint64(16));
        }
        // Opening has to succeed in both remaining ways, as the refusal is meant to show at the
        // first write. The damaged file's QFile went out of scope above, so its bytes are written
        // out before SQLite opens the store.
        QVERIFY(env.storage.createConnection(file, env.connectionName));
    }
    // Covers a test that ends early, before accept(). Without it, the tests that follow would run
    // as the unprivileged user.
    ~RefusingStore() { restoreUser(); }

    // Undoes what the constructor did, in the way chosen there, and leaves the storage's
    // connection open. The storage has to recover by itself at its next write point.
    void accept()
    {
        const QString file = m_env.fileName;
        if (m_how == QLatin1String("refused write")) {
            // This has to be the very connection the constructor changed; clearing the setting on
            // another one would leave the storage's writes refused.
            QVERIFY(QSqlQuery(QSqlDatabase::database(m_env.connectionName))
                        .exec(QStringLiteral("PRAGMA query_only = 0;")));
        } else if (m_how == QLatin1String("read-only file")) {
            // The user comes first: only the owner of a file, or root, may change its mode, so the
            // other order would fail when the test runs as root.
            restoreUser();
            QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner));
        } else if (m_how == QLatin1String("damaged store")) {
            QFile repaired(file);
            QVERIFY(repaired.open(QIODevice::ReadWrite));
            QVERIFY(repaired.seek(qint64(m_page - 1) * 4096));
            QCOMPARE(repaired.write(m_original), qint64(16));
            // Closing pushes the restored bytes out of QFile's buffer. The statement below goes
            // through SQLite and must find the repaired page on the disk.
            repaired.close();
            // A change seen by every connection, so that none keeps the damaged page cached.
            QVERIFY(execute(file, QStringLiteral("PRAGMA user_version = 4;")));
        }
    }

private:
    // Finds the page where a table or an index begins, from sqlite_master. The result is 0 when
    // the file does not open, when no object has that name, or when the page size is not 4096, the
    // size the constructor and accept() count with.
    static int rootPageOf(const QString &file, const QString &object)
    {
        const QString name = QUuid::createUuid().toString();
        int page = 0;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(file);
            QSqlQuery query(db);
            // One query object serves both statements. The && chain runs them in order, and the
            // page size is read before the second exec() discards the first result.
            if (db.open() && query.exec(QStringLiteral("PRAGMA page_size;")) && query.next() &&
                query.value(0).toInt() == 4096 &&
                query.exec(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name='%1';")
                               .arg(object)) &&
                query.next())
                page = query.value(0).toInt();
        }
        QSqlDatabase::removeDatabase(name);
        return page;
    }
    // May be called twice, by accept() and then by the destructor; the cleared flag turns the
    // second call into nothing. If the switch back fails, QVERIFY returns before the flag is
    // cleared, so the destructor tries once more.
    void restoreUser()
    {
        if (m_root)
            QVERIFY(seteuid(0) == 0);
        m_root = false;
    }

    // A reference, so the environment has to outlive this object. The tests declare the Lane
    // first, which also means that the user is restored before the environment goes.
    RangeEnvironment &m_env;
    const QString m_how;
    bool m_root = false;
    // Set for the damaged store only: the page that was overwritten, and below it the 16 bytes
    // that stood at its start. accept() needs both to put the page back.
    int m_page = 0;
    QByteArray m_original;
};

// Carries out one step of a data row. Two words stand for setters that need an argument; the rest
// are names of RangeData methods without arguments, called through the meta-object system. A
// method that Qt cannot invoke under that name fails the test with the name as the message, though
// the caller still runs on.
void apply(Lane &lane, const QString &operation)
{
    if (operation == QLatin1String("shooter"))
        lane->session()->set_shooter(lane.env.shooter());
    else if (operation == QLatin1String("preview"))
        lane->set_calibrationPreviewMode(true);
    else
        QVERIFY2(QMetaObject::invokeMethod(lane.range.get(), operation.toLatin1().constData()),
                 qPrintable(operation));
}

} // namespace

// Each test builds its own environment and range, and drives it by feeding samples and calling the
// steps in order. No event loop runs between the statements, so what Qt defers happens only where
// a test waits or sends the posted events itself.
class tst_RangeData : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before every test and every data row. Calibrations, choices and zooms are stored in
    // QSettings, and one left by an earlier row could, for instance, let the calibration step skip
    // straight to shooting.
    void init() { QSettings().clear(); }

    void newRangeWaitsAtHome_data()
    {
        QTest::addColumn<int>("mains");
        QTest::newRow("50 Hz") << 50;
        QTest::newRow("60 Hz") << 60;
    }
    void newRangeWaitsAtHome()
    {
        QFETCH(int, mains);
        RangeEnvironment env;
        // The frequency is set before the range is built, because the range creates its first
        // session at once and that session takes its sample rate from it: 50 Hz gives 100, 60 Hz
        // gives 120.
        env.app.setPowerSupplyFrequency(mains);
        const int before = env.storage.sessionList()->count();
        RangeData range;
        QCOMPARE(range.mode(), RangeData::UndefinedMode);
        QCOMPARE(range.modeName(), QStringLiteral("UndefinedMode"));
        QVERIFY(range.session());
        QVERIFY(!range.session()->live());
        QCOMPARE(int(range.session()->sampleRate()), mains * 2);
        QVERIFY(range.session()->targetDescriptor());
        QCOMPARE(range.hardware()->state(), HardwareData::Stoped);
        // The range adds one session of its own to the storage's list. The counts in the later
        // tests include this waiting session.
        QCOMPARE(env.storage.sessionList()->count(), before + 1);
        QCOMPARE(RangeData::enumRangeDataPracticeStep()->count(), 5);
        // Index 4 is the fifth and last entry, so this checks the order of the steps as well as
        // their number.
        QCOMPARE(RangeData::enumRangeDataPracticeStep()->get(4).toMap().value("key").toString(),
                 QStringLiteral("ShootingStep"));
    }

    void workflow_data()
    {
        QTest::addColumn<QStringList>("operations");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("hardware");
        QTest::addColumn<bool>("awake");
        QTest::addColumn<bool>("returnToShooting");
        // The shortest way to the target step. "shooter" has to stand before the last entry, as
        // the row without it stays at the device step.
        const QStringList toTarget{"gotoPracticeMode", "shooter", "gotoConfigureHardwareStep",
                                   "gotoSelectTargetStep"};
        // The columns are declared as int, and QTest requires the type of each value to match its
        // column. That is why the enum values are converted here and in the rows.
        const int practice = RangeData::PracticeMode;
        QTest::newRow("practice") << QStringList{"gotoPracticeMode"} << practice
                                  << int(RangeData::SelectShooterStep) << int(HardwareData::Stoped)
                                  << false << false;
        QTest::newRow("device step") << QStringList{"gotoPracticeMode", "gotoConfigureHardwareStep"}
                                     << practice << int(RangeData::ConfigureHardwareStep)
                                     << int(HardwareData::ConfigureSelectDevice) << false << false;
        QTest::newRow("back to the shooter")
            << QStringList{"gotoPracticeMode", "gotoConfigureHardwareStep", "gotoSelectShooterStep"}
            << practice << int(RangeData::SelectShooterStep) << int(HardwareData::Stoped) << false
            << false;
        QTest::newRow("no target step without a shooter")
            << QStringList{"gotoPracticeMode", "gotoConfigureHardwareStep", "gotoSelectTargetStep"}
            << practice << int(RangeData::ConfigureHardwareStep)
            << int(HardwareData::ConfigureSelectDevice) << false << false;
        QTest::newRow("target step") << toTarget << practice << int(RangeData::SelectTargetStep)
                                     << int(HardwareData::ConfigureTarget) << false << false;
        QTest::newRow("calibration")
            << toTarget + QStringList{"gotoCalibrationStep"} << practice
            << int(RangeData::CalibrationStep) << int(HardwareData::Calibration) << true << false;
        QTest::newRow("preview") << toTarget + QStringList{"gotoCalibrationStep", "preview"}
                                 << practice << int(RangeData::CalibrationStep)
                                 << int(HardwareData::CalibrationPreview) << true << false;
        // A first calibration, when cancelled, falls back to the target step. Once shooting has
        // begun, cancelling returns to shooting instead, as the row for the cancelled
        // recalibration expects.
        QTest::newRow("cancelled calibration")
            << toTarget + QStringList{"gotoCalibrationStep", "cancelCalibration"} << practice
            << int(RangeData::SelectTargetStep) << int(HardwareData::ConfigureTarget) << false
            << false;
        QTest::newRow("shooting") << toTarget +
                                         QStringList{"gotoCalibrationStep", "acceptCalibration"}
                                  << practice << int(RangeData::ShootingStep)
                                  << int(HardwareData::Shooting) << true << false;
        QTest::newRow("recalibration")
            << toTarget +
                   QStringList{"gotoCalibrationStep", "acceptCalibration", "gotoCalibrationStep"}
            << practice << int(RangeData::CalibrationStep) << int(HardwareData::Calibration) << true
            << true;
        QTest::newRow("recalibration cancelled")
            << toTarget + QStringList{"gotoCalibrationStep", "acceptCalibration",
                                      "gotoCalibrationStep", "cancelCalibration"}
            << practice << int(RangeData::ShootingStep) << int(HardwareData::Shooting) << true
            << true;
        // From shooting, this goes back as far as the device step. The screen may sleep again, and
        // the return flag stays false because no recalibration was begun.
        QTest::newRow("back to the target from shooting")
            << toTarget + QStringList{"gotoCalibrationStep", "acceptCalibration",
                                      "gotoConfigureHardwareStep"}
            << practice << int(RangeData::ConfigureHardwareStep)
            << int(HardwareData::ConfigureSelectDevice) << false << false;
        QTest::newRow("home from shooting")
            << toTarget + QStringList{"gotoCalibrationStep", "acceptCalibration", "gotoHome"}
            << int(RangeData::UndefinedMode) << int(RangeData::SelectShooterStep)
            << int(HardwareData::Stoped) << false << false;
        QTest::newRow("catalogue")
            << QStringList{"gotoCatalogMode"} << int(RangeData::CatalogMode)
            << int(RangeData::SelectShooterStep) << int(HardwareData::Stoped) << false << false;
    }
    void workflow()
    {
        QFETCH(QStringList, operations);
        QFETCH(int, mode);
        QFETCH(int, step);
        QFETCH(int, hardware);
        QFETCH(bool, awake);
        QFETCH(bool, returnToShooting);
        Lane lane;
        for (const QString &operation : operations)
            apply(lane, operation);
        QCOMPARE(int(lane->mode()), mode);
        QCOMPARE(int(lane->practiceStep()), step);
        QCOMPARE(int(lane.hardware()->state()), hardware);
        QCOMPARE(lane->screenSaverDisabled(), awake);
        // Exactly one hold on the display, not one for each step. The recalibration rows pass
        // through calibration, shooting and calibration again and still expect 1.
        QCOMPARE(lane.env.power.count, awake ? 1 : 0);
        QCOMPARE(lane->calibrationReturnToShooting(), returnToShooting);
        // Only the row that ends with the preview may be in preview mode.
        QVERIFY(!lane->calibrationPreviewMode() || operations.last() == QLatin1String("preview"));
        // A session is live from the moment practice begins, already at the shooter step, and no
        // longer after going home or in the catalogue.
        QCOMPARE(lane.session()->live(), mode == RangeData::PracticeMode);
    }

    // Entering and leaving drops every practice session that never held a shot.
    void enterAndLeaveCyclesDoNotGrowTheSessionList()
    {
        Lane lane;
        // The count includes the session that waits at home. Each lap ends at home again, so a
        // range that drops one empty session for every one it creates comes back to the same
        // number.
        const int before = lane.sessions();
        for (int i = 0; i < 5; ++i) {
            lane.toTargetStep();
            lane->gotoCalibrationStep();
            lane->acceptCalibration();
            lane->gotoHome();
            lane->gotoCatalogMode();
            lane->gotoHome();
        }
        // Objects given to deleteLater() are removed by the event loop, which does not run here.
        // Sending the deferred deletions by hand completes the clean-up before the count.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(lane.sessions(), before);
    }

    // A session with shots stays; the next one takes over its shooter, target, distance and
    // calibre.
    void sessionWithShotsStays()
    {
        Lane lane;
        lane.toShooting();
        lane.shoot();
        Session *shot = lane.session();
        QCOMPARE(shot->summaryShotCount(), 1);
        QVERIFY(shot->live());
        // Taken while the recorded session is the current one. Going home adds a fresh session and
        // removes none, hence one more.
        const int before = lane.sessions();
        lane->gotoHome();
        QCOMPARE(lane.sessions(), before + 1);
        QVERIFY(lane.env.storage.sessionList()->contains(shot));
        QVERIFY(!shot->live());
        Session *fresh = lane.session();
        QVERIFY(fresh != shot);
        QCOMPARE(fresh->shooter(), shot->shooter());
        QCOMPARE(fresh->targetDescriptor(), shot->targetDescriptor());
        QCOMPARE(fresh->distance(), shot->distance());
        QCOMPARE(fresh->caliber(), shot->caliber());
        QVERIFY(fresh->isEmpty());
    }

    void storedCalibrationSkipsToShooting()
    {
        Lane lane;
        lane.toTargetStep();
        // The entry has to be in the settings before the calibration step looks for it. Its key
        // joins the shooter's name, the sensor's serial number, the target's uuid and the
        // distance; a difference in one of them would lead to an ordinary calibration.
        Settings::setValue(
            HardwareData::calibrationKey(QStringLiteral("Anna"), lane.sensor.serialNumber(),
                                         lane.env.pistol->uuid(), meters(10).toString()),
            HardwareData::encodeCalibration(0.0, QPointF(380, 236), 15, false, false));
        lane->gotoCalibrationStep();
        QCOMPARE(lane->practiceStep(), RangeData::ShootingStep);
        QCOMPARE(lane.hardware()->state(), HardwareData::Shooting);
        QVERIFY(lane.hardware()->calibrationRestored());
        QCOMPARE(lane.hardware()->calibrationOffset(), QPointF(380, 236));
        QCOMPARE(lane->message(),
                 QStringLiteral("Previous calibration settings are in use. You must recalibrate "
                                "if the sensor mount was adjusted or displaced."));
        // Asked for again from shooting, the step does not take the stored values a second time:
        // the notice and the restored mark both go.
        lane->gotoCalibrationStep();
        QVERIFY(lane->message().isEmpty());
        QVERIFY(!lane.hardware()->calibrationRestored());
    }

    // A shot is armed for replay; the aim leaving the target replays it once, unless another
    // shot was selected in between.
    void autoReplay_data()
    {
        QTest::addColumn<bool>("selectAnother");
        QTest::addColumn<int>("replays");
        QTest::newRow("after the aim leaves") << false << 1;
        QTest::newRow("another selection cancels it") << true << 0;
    }
    void autoReplay()
    {
        QFETCH(bool, selectAnother);
        QFETCH(int, replays);
        Lane lane;
        lane.toShooting();
        // Replay is off for the first shot, so that only the second one, at index 1, is armed. The
        // first serves as the other shot to select.
        lane.env.app.autoReplayEnabled = false;
        lane.shoot();
        lane.env.app.autoReplayEnabled = true;
        lane.shoot(false);
        Shot *last = lane.session()->shotList()->at(1);
        QVERIFY(lane->waitingForAutoReplay());
        QCOMPARE(lane->autoReplayShot(), last);
        QCOMPARE(lane->selectedShot(), last);
        if (selectAnother)
            lane->selectFirstShot();
        // Created after the selection, so that the spy sees only what the aim's exit sets off.
        QSignalSpy started(lane->traceSelection(), &TraceSelection::replayActiveChanged);
        lane.hardware()->onSample(lane.clock.next(false));
        QVERIFY(!lane->waitingForAutoReplay());
        // Runs the event loop briefly, so that a replay started by a queued call or a timer gets
        // its chance. In the row that expects none, it also gives an unwanted one time to show.
        QTest::qWait(20);
        int starts = 0;
        // The signal tells of the end of a replay too, so only changes to true are counted.
        for (const QList<QVariant> &change : started)
            starts += change.at(0).toBool() ? 1 : 0;
        QCOMPARE(starts, replays);
        QVERIFY(!lane->autoReplayShot());
        QCOMPARE(lane->selectedShot(), selectAnother ? lane.session()->shotList()->at(0) : last);
    }

    // Seven shots in series of five: [0 1 2 3 4] [5 6].
    void shotNavigation_data()
    {
        QTest::addColumn<int>("selected"); // -1: none
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("expected");
        QTest::newRow("first") << 3 << "selectFirstShot" << 0;
        QTest::newRow("last") << 3 << "selectLastShot" << 6;
        QTest::newRow("previous") << 3 << "selectPreviousShot" << 2;
        QTest::newRow("previous at the first") << 0 << "selectPreviousShot" << 0;
        QTest::newRow("next across the series") << 4 << "selectNextShot" << 5;
        QTest::newRow("next at the last") << 6 << "selectNextShot" << 6;
        QTest::newRow("next without a selection") << -1 << "selectNextShot" << 0;
        // Paging down goes to the last shot of the current series, from 2 to 4. When that shot is
        // already selected it goes to the end of the next series, from 4 to 6.
        QTest::newRow("page down in a serie") << 2 << "selectNextShotPage" << 4;
        QTest::newRow("page down at a serie's end") << 4 << "selectNextShotPage" << 6;
        QTest::newRow("page down at the last") << 6 << "selectNextShotPage" << 6;
        // Paging up mirrors this with the first shots: from 6 to 5 within the second series, and
        // from 5, already a start, to 0.
        QTest::newRow("page up in a serie") << 6 << "selectPreviousShotPage" << 5;
        QTest::newRow("page up at a serie's start") << 5 << "selectPreviousShotPage" << 0;
        QTest::newRow("page up at the first") << 0 << "selectPreviousShotPage" << 0;
        QTest::newRow("page up without a selection") << -1 << "selectPreviousShotPage" << 0;
    }
    void shotNavigation()
    {
        QFETCH(int, selected);
        QFETCH(QString, operation);
        QFETCH(int, expected);
        Lane lane;
        // Set before the target is chosen, so that the session is built with series of five. The
        // seven shots then fill one series and start a second with two, which the count below
        // confirms before the navigation is tried.
        lane.env.pistol->set_defaultShotsPerSerie(5);
        lane.toShooting();
        for (int i = 0; i < 7; ++i)
            lane.shoot();
        QCOMPARE(lane.session()->serieList()->count(), 2);
        QQmlObjectListModel<Shot> *shots = lane.session()->shotList();
        lane->set_selectedShot(selected < 0 ? nullptr : shots->at(selected));
        apply(lane, operation);
        QCOMPARE(lane->selectedShot(), shots->at(expected));
    }

    // Three sessions with shots, the middle one opened: its neighbours are there, stepping
    // opens them, and going back to the list starts a practice session with the choices of the
    // session that was open, which stays in the list.
    void catalogue()
    {
        Lane lane;
        QVector<Session *> recorded;
        // Going home keeps each session, since it holds a shot, and the next lap records into a
        // fresh one. That leaves three recorded sessions and an empty one that waits.
        for (int i = 0; i < 3; ++i) {
            lane.toShooting();
            lane.shoot();
            recorded.append(lane.session());
            lane->gotoHome();
        }
        lane->gotoCatalogMode();
        QCOMPARE(lane->catalogSelectedShooter()->name(), QStringLiteral("Anna"));
        // Three and not four: the empty practice session is in the storage's list, but the
        // catalogue does not show it.
        QCOMPARE(lane->catalogSessions()->count(), 3);
        Session *middle = qobject_cast<Session *>(lane->catalogSessions()->get(1));
        lane->set_catalogSelectedSession(middle);
        const int before = lane.sessions();
        lane->gotoSessionViewStep();
        QCOMPARE(lane->catalogStep(), RangeData::SessionViewStep);
        QCOMPARE(lane.session(), middle);
        // The hardware lets go of its session while an old one is viewed, so samples cannot be
        // recorded into it.
        QVERIFY(!lane.hardware()->session());
        QCOMPARE(lane->selectedShot(), middle->shotList()->at(0));
        QVERIFY(lane->previousSessionAvailable());
        QVERIFY(lane->nextSessionAvailable());
        // The untouched practice session went.
        QCOMPARE(lane.sessions(), before - 1);

        lane->gotoNextSession();
        Session *last = qobject_cast<Session *>(lane->catalogSessions()->get(2));
        QCOMPARE(lane.session(), last);
        QVERIFY(!lane->nextSessionAvailable());
        // At the last session a further step changes nothing; it does not wrap around to the
        // first.
        lane->gotoNextSession();
        QCOMPARE(lane.session(), last);

        lane->gotoSelectSessionStep();
        // The viewed session must not become the practice session again, or new shots would go
        // into an old record. Its choices are copied to a new session, which is not live because
        // the range is still in the catalogue.
        QVERIFY(lane.session() != last);
        QVERIFY(lane.env.storage.sessionList()->contains(last));
        QCOMPARE(lane.session()->shooter(), last->shooter());
        QCOMPARE(lane.session()->targetDescriptor(), last->targetDescriptor());
        QVERIFY(!lane.session()->live());
    }

    // With a session and a shooter checked, only the session goes.
    void catalogueDeletesCheckedSessionsBeforeShooters()
    {
        Lane lane;
        lane.toShooting();
        lane.shoot();
        Session *recorded = lane.session();
        lane->gotoHome();
        Shooter *other = lane.env.shooter(QStringLiteral("Bo"));
        lane->gotoCatalogMode();
        recorded->set_checked(true);
        lane.env.storage.checkShooter(other, true);
        // The state of the buttons may follow the check marks only after a turn of the event loop,
        // so the test waits for it instead of comparing at once.
        QTRY_VERIFY(lane->catalogDeleteEnabled());
        QVERIFY(lane->catalogExportEnabled());
        // A QPointer becomes null when its object is destroyed. The deletion runs as a job, so the
        // test first waits for the job's end and then for the object to go.
        const QPointer<Session> guard(recorded);
        lane->catalogDeleteSelection();
        QTRY_VERIFY(!lane.env.storage.jobInProgress());
        QTRY_VERIFY(!guard);
        QVERIFY(lane.env.storage.getShooter(QStringLiteral("Bo"), false));
        QTRY_VERIFY(!lane->catalogExportEnabled());
    }

    // The chosen practice, once deleted, is no longer the choice, although its record lives on
    // until the event loop takes it: "Open" would open a deleted practice.
    void deletedPracticeLeavesTheChoice()
    {
        Lane lane;
        lane.toShooting();
        lane.shoot();
        Session *recorded = lane.session();
        lane->gotoHome();
        lane->gotoCatalogMode();
        lane->set_catalogSelectedSession(recorded);
        const QPointer<Session> guard(recorded);
        QVERIFY(lane.env.storage.deleteSession(recorded));
        // The record still exists at this point. That makes the next check meaningful: the choice
        // was cleared by the deletion itself, and not by a pointer that turned null with its
        // object.
        QVERIFY(guard);
        QCOMPARE(lane->catalogSelectedSession(), nullptr);
        // With no session chosen, the call is ignored and the range stays at the list.
        lane->gotoSessionViewStep();
        QCOMPARE(lane->catalogStep(), RangeData::SelectSessionStep);
    }

    // Whole seconds since the first shot, while shooting.
    void secondsSinceFirstShot()
    {
        Lane lane;
        qint64 now = 0;
        // The range reads its time from the variable now, so the test moves time by assigning to
        // it and need not wait for real seconds.
        lane->setClock([&now] { return now; });
        lane.toShooting();
        lane.shoot();
        const qint64 first = lane.session()->shotList()->at(0)->timer();
        // A clock that stands five seconds before the first shot, as after a correction of the
        // system time, must give 0 and not -5. The wait gives the periodic update time to run,
        // since the value was 0 to begin with.
        now = first - 5000;
        QTest::qWait(150);
        QCOMPARE(lane->secondsSinceFirstShot(), 0);
        // 2999 milliseconds are two whole seconds: the value is cut off, not rounded to 3.
        now = first + 2999;
        QTRY_COMPARE(lane->secondsSinceFirstShot(), 2);
        lane->restartSession();
        QCOMPARE(lane->secondsSinceFirstShot(), 0);
    }

    void settingsKeyNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("key");
        // A slash separates groups in QSettings, and a backslash is not portable in keys, so both
        // are written as percent codes. The percent sign is coded as well, which keeps names
        // apart: "A/B" becomes A%2FB, while a shooter really called "A%2FB" becomes A%252FB.
        QTest::newRow("ordinary") << "Anna Berg"
                                  << "shooters/Anna Berg/defaultTarget";
        QTest::newRow("slash") << "A/B"
                               << "shooters/A%2FB/defaultTarget";
        QTest::newRow("backslash") << "A\\B"
                                   << "shooters/A%5CB/defaultTarget";
        QTest::newRow("percent") << "100%"
                                 << "shooters/100%25/defaultTarget";
    }
    void settingsKeyNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, key);
        QCOMPARE(RangeData::defaultTargetKey(name), key);
    }

    // The target, distance and calibre chosen by a shooter come back at that shooter's next
    // target step, whatever the name holds.
    void choicesFollowTheShooter()
    {
        // The name holds all three characters that the key has to encode: a slash, a backslash and
        // a percent sign.
        const QString name = QStringLiteral("Jo/\\%");
        {
            // The first lane lives in this block only. The second has an environment and a storage
            // of its own, so the choices can reach it through the settings alone.
            Lane lane;
            lane.toTargetStep(name);
            lane.session()->set_distance(meters(25));
            lane->gotoCalibrationStep();
            QCOMPARE(lane.env.app.lastShooterName, name);
        }
        QSettings settings;
        // One group with one child. A slash left as it was would have split the name into nested
        // groups, and the child would be called "Jo".
        QCOMPARE(settings.childGroups(), QStringList{QStringLiteral("shooters")});
        settings.beginGroup(QStringLiteral("shooters"));
        QCOMPARE(settings.childGroups(), QStringList{RangeData::settingsKeyName(name)});
        settings.endGroup();

        Lane lane;
        lane.practiceWithShooter(name);
        lane->gotoConfigureHardwareStep();
        // Here the target step is entered without setting a target or a distance, so both must
        // come from the stored choices. The target is compared with the pistol of the new
        // environment.
        lane->gotoSelectTargetStep();
        QCOMPARE(lane.session()->targetDescriptor(), lane.env.pistol);
        QCOMPARE(lane.session()->distance(), meters(25));
    }

    // Ten changes within the delay write one record, holding the last values; it comes back
    // for that shooter only.
    void zoomIsStoredOnce()
    {
        Lane lane;
        lane->setZoomStoreDelay(50);
        lane.toShooting();
        const QString key = RangeData::zoomKey(QStringLiteral("Anna"), lane.env.pistol->uuid());
        QSignalSpy pending(lane.range.get(), &RangeData::saveTargetZoomPendingChanged);
        // The zoom runs from 1.1 to 2.0 and the centre from (1, -1) to (10, -10). The record
        // expected below holds the values of i = 10.
        for (int i = 1; i <= 10; ++i) {
            lane->set_savedTargetZoomLevel(QVariant(1.0 + i / 10.0));
            lane->set_savedTargetCenter(QVariant(QPointF(i, -i)));
        }
        // The loop finishes without the event loop running, so the delayed write cannot have
        // happened yet. The spy then sees one change to pending and one back, which shows that the
        // ten changes shared a single write.
        QVERIFY(!Settings::contains(key));
        QTRY_COMPARE(pending.size(), 2);
        QCOMPARE(pending.at(0).at(0).toBool(), true);
        QCOMPARE(pending.at(1).at(0).toBool(), false);
        QCOMPARE(Settings::stringValue(key, QString()),
                 RangeData::encodeZoom(2.0, QPointF(10, -10)));

        lane->gotoHome();
        // Clears the values held in memory. Otherwise Bo could seem to have inherited a zoom, and
        // Anna's could seem restored when it was merely left over.
        lane->reset_savedTargetZoomLevel();
        lane->reset_savedTargetCenter();
        lane.toShooting(QStringLiteral("Bo"));
        QVERIFY(!lane->savedTargetZoomLevel().isValid());
        lane->gotoHome();
        lane.toShooting(QStringLiteral("Anna"));
        QCOMPARE(lane->savedTargetZoomLevel().toDouble(), 2.0);
        QCOMPARE(lane->savedTargetCenter().toPointF(), QPointF(10, -10));
    }

    void damagedZoomIsIgnored_data()
    {
        QTest::addColumn<QString>("text");
        const QString good = RangeData::encodeZoom(2.0, QPointF(1, 2));
        // The text begins with two characters for the version. The first three rows break its
        // form: the version, the length and the digits. The rest are well formed and must be
        // turned down for the values they hold.
        QTest::newRow("another version") << QStringLiteral("02") + good.mid(2);
        QTest::newRow("49 digits") << good.left(49);
        QTest::newRow("not hexadecimal") << good.left(48) + QStringLiteral("xy");
        QTest::newRow("zoom 0") << RangeData::encodeZoom(0.0, QPointF(1, 2));
        QTest::newRow("negative zoom") << RangeData::encodeZoom(-1.0, QPointF(1, 2));
        QTest::newRow("zoom not a number")
            << RangeData::encodeZoom(std::numeric_limits<double>::quiet_NaN(), QPointF(1, 2));
        QTest::newRow("centre infinite")
            << RangeData::encodeZoom(2.0, QPointF(std::numeric_limits<double>::infinity(), 2));
    }
    void damagedZoomIsIgnored()
    {
        QFETCH(QString, text);
        Lane lane;
        lane.toTargetStep();
        // Stored after the target step, and before the range reads the zoom for shooting.
        Settings::setValue(RangeData::zoomKey(QStringLiteral("Anna"), lane.env.pistol->uuid()),
                           text);
        lane->gotoCalibrationStep();
        lane->acceptCalibration();
        QCOMPARE(lane->practiceStep(), RangeData::ShootingStep);
        // Both values stay unset even when only one is bad, as in the row with the infinite
        // centre. The damaged text does not keep the practice from reaching shooting either.
        QVERIFY(!lane->savedTargetZoomLevel().isValid());
        QVERIFY(!lane->savedTargetCenter().isValid());
    }

    // The session a range records cannot be deleted from under it; once the range has let go
    // of it, it can.
    void sessionInUseIsNotDeleted()
    {
        Lane lane;
        lane.toShooting();
        lane.shoot();
        Session *recorded = lane.session();
        QSignalSpy warnings(&lane.env.storage, &Storage::warning);
        // The call returns true because the job is accepted; the refusals come while it runs, one
        // warning for the session and one for its shooter. Deleting the single session further
        // down is refused at once with false.
        QVERIFY(lane.env.storage.deleteSessions({recorded}, {lane.session()->shooter()}));
        QTRY_VERIFY(!lane.env.storage.jobInProgress());
        QCOMPARE(warnings.size(), 2);
        QVERIFY(lane.env.storage.sessionList()->contains(recorded));
        QCOMPARE(lane.session(), recorded);
        QVERIFY(!lane.env.storage.deleteSession(recorded));

        // Going home gives the range a new session and ends its hold on the recorded one, after
        // which the same call succeeds.
        lane->gotoHome();
        const QPointer<Session> guard(recorded);
        QVERIFY(lane.env.storage.deleteSession(recorded));
        QVERIFY(!lane.env.storage.sessionList()->contains(recorded));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!guard);
    }

    // A shot whose aiming has not ended yet is written when the range goes.
    void closingKeepsShots()
    {
        Lane lane;
        lane.toShooting();
        for (int i = 0; i < 30; ++i)
            lane.hardware()->onSample(lane.clock.next(true, i == 29 ? 100 : 0));
        // Copied before the range is destroyed, as there is no range to ask for its session
        // afterwards.
        const QString uuid = lane.session()->uuid();
        QCOMPARE(lane.session()->summaryShotCount(), 1);
        lane.range.reset();

        // A second Storage under another connection name reads the file afresh, so the shot it
        // counts comes from the disk and not from the memory of the first.
        Storage reopened;
        QVERIFY(reopened.createConnection(lane.env.fileName, QStringLiteral("reopened-closing")));
        Session *stored = nullptr;
        for (Session *s : reopened.sessionList()->items()) {
            if (s && s->uuid() == uuid)
                stored = s;
        }
        QVERIFY(stored);
        QCOMPARE(stored->summaryShotCount(), 1);
    }

    // Every way out of a practice, or of its recording, while the shooter still aims after a
    // shot (no aiming has ended, so no write point has come): the shot is stored first. Only
    // deleting the practice's shots stores nothing.
    void leavingDuringAnAimingKeepsTheShot_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("stored");
        QTest::newRow("stop practice") << "gotoHome" << 1;
        QTest::newRow("recalibration") << "gotoCalibrationStep" << 1;
        QTest::newRow("new session") << "restartSession" << 1;
        QTest::newRow("mains frequency") << "mains" << 1;
        QTest::newRow("reset storage") << "deleteAll" << 1;
        QTest::newRow("range removed") << "destroy" << 1;
        QTest::newRow("shots deleted") << "deleteAllShots" << 0;
    }
    void leavingDuringAnAimingKeepsTheShot()
    {
        QFETCH(QString, way);
        QFETCH(int, stored);
        Lane lane;
        // Something stored before, which a reset deletes.
        lane.toShooting(QStringLiteral("Boris"));
        lane.shoot();
        const QString earlier = lane.session()->uuid();
        lane->gotoHome();
        QCOMPARE(storedShots(lane.env.fileName, earlier), 1);

        lane.toShooting();
        shootAndKeepAiming(lane);
        Session *recorded = lane.session();
        const QString uuid = recorded->uuid();
        QCOMPARE(recorded->summaryShotCount(), 1);
        // Nothing is on disk yet. Without this check, a stored shot below might come from an
        // earlier write and not from the way out under test.
        QCOMPARE(storedShots(lane.env.fileName, uuid), 0);

        // Three of the ways reach the range from outside, through the application, the storage and
        // its own destruction. The others are methods of the range and go through apply().
        if (way == QLatin1String("mains"))
            lane.env.app.setPowerSupplyFrequency(60);
        else if (way == QLatin1String("deleteAll"))
            lane.env.storage.deleteAll();
        else if (way == QLatin1String("destroy"))
            lane.range.reset();
        else
            apply(lane, way);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QCOMPARE(storedShots(lane.env.fileName, uuid), stored);
        if (way == QLatin1String("deleteAllShots")) {
            // Deleting the shots replaces the session and stays in shooting, so the shooter can go
            // on without a new calibration.
            QVERIFY(lane.session() != recorded);
            QCOMPARE(lane.session()->shotList()->count(), 0);
            QCOMPARE(lane->practiceStep(), RangeData::ShootingStep);
        }
        if (way == QLatin1String("deleteAll")) {
            // The reset spares the practice the range records, and its shooter, and nothing else.
            QCOMPARE(storedShots(lane.env.fileName, earlier), 0);
            QCOMPARE(lane.session(), recorded);
            QCOMPARE(lane->practiceStep(), RangeData::ShootingStep);
            QCOMPARE(recorded->shooter()->name(), QStringLiteral("Anna"));
            QVERIFY(!lane.env.storage.getShooter(QStringLiteral("Boris"), false));
        }
    }

    // A store that takes no write: the practice goes on with the failure on the message line and
    // one error in the event log, each a sentence with its stop; SQLite's own words go to the
    // program's log alone. Once the store takes writes again, the next write point stores every
    // shot, those of an earlier session of the practice as well.
    void practiceOnAStoreThatRefusesWrites_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("reason"); // on screen
        QTest::addColumn<QString>("words");  // SQLite's, for the program's log
        QTest::newRow("refused write") << "refused write"
                                       << "the database file is read-only"
                                       << "attempt to write a readonly database";
        QTest::newRow("read-only file") << "read-only file"
                                        << "the database file is read-only"
                                        << "attempt to write a readonly database";
        QTest::newRow("damaged store") << "damaged store"
                                       << "the database file is damaged"
                                       << "database disk image is malformed";
    }
    void practiceOnAStoreThatRefusesWrites()
    {
        QFETCH(QString, how);
        QFETCH(QString, reason);
        QFETCH(QString, words);
        Lane lane;
        // The spy and the log capture start before the store is made to refuse, because that
        // reopens the store and could already report something.
        QSignalSpy errors(&lane.env.storage, &Storage::error);
        LogCapture log("st");
        // The shooter is stored before: a new session is what the store refuses.
        lane.env.shooter();
        RefusingStore refusing(lane.env, how);
        // A failure in the constructor of RefusingStore does not stop this function. Running on
        // with a store that may still take writes would only add misleading failures.
        if (QTest::currentTestFailed())
            return;

        lane.toShooting();
        lane.shoot();
        lane.shoot();
        Session *first = lane.session();
        const QString message =
            QStringLiteral("The practice could not be saved: ") + reason + QLatin1Char('.');
        QCOMPARE(lane->message(), message);
        lane->restartSession();
        lane.shoot();
        Session *second = lane.session();
        QVERIFY(second != first);
        // A new shot leaves the failure on the message line.
        QCOMPARE(lane->message(), message);
        // Both sessions are still marked as unsaved and stay in the list. This is what allows a
        // later write point to store them, although the range has moved on from the first.
        QVERIFY(first->dirty() && second->dirty());
        QVERIFY(lane.env.storage.sessionList()->contains(first));
        QCOMPARE(lane.env.storage.unsavedSessions(), (QList<Session *>{first, second}));
        // The result is 0 and not -1, so the file can still be read in all three ways; only
        // writing is refused.
        QCOMPARE(storedShots(lane.env.fileName, first->uuid()), 0);

        // One report per session, with the reason, however many write points failed; SQLite's
        // words beside each in the program's log.
        QStringList reports;
        for (const QList<QVariant> &error : errors) {
            const QString text = error.first().toString();
            if (text.startsWith(QStringLiteral("Unable to save the session of ")))
                reports.append(text);
        }
        QCOMPARE(reports.size(), 2);
        const QString report = QStringLiteral(": ") + reason + QLatin1Char('.');
        QVERIFY2(reports.first().startsWith(
                     QStringLiteral("Unable to save the session of %1 (")
                         .arg(Storage::sessionDateText(*first))) &&
                     reports.first().endsWith(report),
                 qPrintable(reports.first()));
        QCOMPARE(log.linesWith(words).size(), 2);

        refusing.accept();
        // One more shot brings the next write point, which also stores the session left behind.
        // The first holds its two shots, the second the one fired during the refusal and this one.
        lane.shoot();
        QCOMPARE(lane->message(), QString());
        QVERIFY(!first->dirty() && !second->dirty());
        QCOMPARE(lane.env.storage.unsavedSessions(), QList<Session *>());
        QCOMPARE(storedShots(lane.env.fileName, first->uuid()), 2);
        QCOMPARE(storedShots(lane.env.fileName, second->uuid()), 2);
    }

    // An aiming that ends without a shot is written with its trace; a practice that holds no
    // shot is not written when it is left during an aiming.
    void aimingWithoutAShot_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<int>("sessions");
        QTest::addColumn<int>("traces");
        QTest::newRow("the aim leaves the target") << "leave" << 1 << 1;
        QTest::newRow("home during the aiming") << "home" << 0 << 0;
    }
    void aimingWithoutAShot()
    {
        QFETCH(QString, ending);
        QFETCH(int, sessions);
        QFETCH(int, traces);
        Lane lane;
        lane.toShooting();
        Session *session = lane.session();
        const QString uuid = session->uuid();
        // Sixty samples on the target without a shot: a trace is open, yet the session still
        // counts as empty.
        for (int i = 0; i < 60; ++i)
            lane.hardware()->onSample(lane.clock.next(true));
        QVERIFY(lane.hardware()->currentTrace());
        QVERIFY(session->isEmpty());
        if (ending == QLatin1String("leave")) {
            // The aim leaves and stays away long enough for the trace to be closed, which its
            // read-only state confirms. That makes it a write point, unlike leaving for home.
            for (int i = 0; i < 30; ++i)
                lane.hardware()->onSample(lane.clock.next(false));
            QVERIFY(lane.hardware()->currentTrace()->readOnly());
        } else {
            lane->gotoHome();
        }
        // Looked up by the uuid copied earlier, because going home drops the empty session and its
        // pointer may no longer be used.
        QCOMPARE(storedRows(lane.env.fileName, uuid, QStringLiteral("sessions")), sessions);
        QCOMPARE(storedRows(lane.env.fileName, uuid, QStringLiteral("traces")), traces);
        QCOMPARE(storedRows(lane.env.fileName, uuid, QStringLiteral("shots")), 0);
    }

    // The message line tells of a refused write as soon as the aiming that could not be stored
    // ends, before the aim leaves; a correction's instruction stays while the correction runs,
    // and the failure comes back when it ends.
    void refusedWriteIsShownAtOnce()
    {
        Lane lane;
        lane.env.shooter();
        RefusingStore refusing(lane.env, QStringLiteral("refused write"));
        lane.toShooting();
        const QString failure =
            QStringLiteral("The practice could not be saved: the database file is read-only.");
        // Stops before the exit, so the failure must already be shown while the hardware still
        // waits for the aim to leave.
        lane.shoot(false);
        QVERIFY(lane.hardware()->waitingForTargetExit());
        QCOMPARE(lane->message(), failure);

        lane.hardware()->onSample(lane.clock.next(false));
        lane.shoot(false);
        QCOMPARE(lane->message(), failure);
        QVERIFY(lane.hardware()->correctionAllowed());
        lane->toogleCorrection();
        QVERIFY(lane.hardware()->correctionMode());
        const QString instruction = lane->message();
        QVERIFY(instruction.startsWith(QStringLiteral("To make correction")));
        // The aim leaves the target: a write point that fails again.
        const int before = lane.env.storage.statementCount();
        // The statement count proves that a write was really tried here. Without it, the unchanged
        // instruction could simply mean that nothing had happened.
        lane.hardware()->onSample(lane.clock.next(false));
        QVERIFY(lane.env.storage.statementCount() > before);
        QVERIFY(lane.hardware()->correctionMode());
        QCOMPARE(lane->message(), instruction);
        lane->abortCorrection();
        QCOMPARE(lane->message(), failure);
    }

    // A change of the mains frequency during practice goes home, with a session of the new
    // sample rate.
    void mainsChangeDuringPractice()
    {
        Lane lane;
        lane.toShooting();
        // The empty practice session is dropped and one with 120 samples a second takes its place,
        // so the number stays the same once the deferred deletion has run.
        const int before = lane.sessions();
        lane.env.app.setPowerSupplyFrequency(60);
        QCOMPARE(lane->mode(), RangeData::UndefinedMode);
        QCOMPARE(int(lane.session()->sampleRate()), 120);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(lane.sessions(), before);
    }

    void shotSounds_data()
    {
        QTest::addColumn<double>("caliber");
        QTest::addColumn<QString>("sound");
        QTest::newRow("4.5 mm") << 4.5 << "qrc:/sounds/shot-airgun.wav";
        QTest::newRow("5.6 mm") << 5.6 << "qrc:/sounds/shot-firearm.wav";
        // NaN stands for a session without a calibre, for which no sound is to be played.
        QTest::newRow("no calibre") << std::numeric_limits<double>::quiet_NaN() << QString();
    }
    void shotSounds()
    {
        QFETCH(double, caliber);
        QFETCH(QString, sound);
        Lane lane;
        lane.toShooting();
        lane.session()->set_caliber(caliberMM(caliber));
        // Forgets sounds requested on the way to shooting, so that the first entry belongs to the
        // call below.
        lane.env.app.sounds.clear();
        lane->playShotSound();
        // value(0) gives a default element when the list is empty, whose text is empty too. The
        // row without a calibre can therefore use the same comparison.
        QCOMPARE(lane.env.app.sounds.value(0).toString(), sound);
    }
};

// Runs the tests on a QCoreApplication, so no display is needed, while timers and deferred
// deletions still have an application to work with.
QTEST_GUILESS_MAIN(tst_RangeData)
#include "tst_rangedata.moc"
