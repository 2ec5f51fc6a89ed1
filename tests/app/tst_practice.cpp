#include "appdata.h"
#include "appresources.h"
#include "eventlogitem.h"
#include "languageswitch.h"
#include "practicefixture.h"
#include "records/serie.h"
#include "records/session.h"
#include "records/shooter.h"
#include "records/shot.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUuid>

#include <cmath>
#include <memory>

#include <unistd.h>

// A file's name or path as the messages set it apart (the English quotes).
static QString quoted(const QString &name)
{
    return QStringLiteral("\u201C%1\u201D").arg(name);
}

// The application's training store refusing writes, in one of the ways a user's store does,
// until lift() (the store's owner grants writes again, the other program lets go of its lock,
// disk space is freed, the damage is mended).
class StoreRefusal
{
public:
    StoreRefusal(AppData *app, const QString &how)
        : m_how(how)
        , m_file(Storage::mainStoreFileName())
        , m_connection(app ? app->storage()->connectionName() : QString())
    {
        // Without the application only another program's lock can be there.
        Storage *store = app ? app->storage() : nullptr;
        QVERIFY(store || how == QLatin1String("locked database"));
        const QString connection = m_connection;
        if (how == QLatin1String("refused write")) {
            QVERIFY(QSqlQuery(QSqlDatabase::database(connection))
                        .exec(QStringLiteral("PRAGMA query_only = 1;")));
        } else if (how == QLatin1String("full disk")) {
            QSqlQuery query(QSqlDatabase::database(connection));
            QVERIFY(query.exec(QStringLiteral("PRAGMA page_count;")) && query.next());
            const int pages = query.value(0).toInt();
            QVERIFY(query.exec(QStringLiteral("PRAGMA max_page_count = %1;").arg(pages)));
        } else if (how == QLatin1String("locked database")) {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_locker);
            db.setDatabaseName(m_file);
            QVERIFY(db.open() && QSqlQuery(db).exec(QStringLiteral("BEGIN IMMEDIATE;")));
        } else if (how == QLatin1String("read-only file") ||
                   how == QLatin1String("read-only folder")) {
            store->closeConnection();
            QVERIFY(QFile::setPermissions(m_file, QFile::ReadOwner | QFile::ReadGroup |
                                                      QFile::ReadOther));
            // Root writes whatever the file's mode says: the store is opened, and stays, under
            // a user that may only read it, in a folder where the quit may write its document.
            if (geteuid() == 0) {
                for (QString folder = QFileInfo(m_file).absolutePath();
                     folder.startsWith(QDir::homePath()); folder = QFileInfo(folder).absolutePath()) {
                    // The group too: the user steps down, its group stays root's.
                    QVERIFY(QFile::setPermissions(folder, QFile::permissions(folder) |
                                                              QFile::ExeGroup | QFile::ReadGroup |
                                                              QFile::ExeOther | QFile::ReadOther));
                    if (folder == QDir::homePath())
                        break;
                }
                const QString data = QFileInfo(m_file).absolutePath();
                QVERIFY(QFile::setPermissions(data, QFile::permissions(data) | QFile::WriteGroup |
                                                        QFile::WriteOther));
            }
            if (how == QLatin1String("read-only folder")) {
                // Nothing new beside the store: the quit's document goes into the documents.
                const QString data = QFileInfo(m_file).absolutePath();
                QVERIFY(QFile::setPermissions(data, QFile::ReadOwner | QFile::ExeOwner |
                                                        QFile::ReadGroup | QFile::ExeGroup |
                                                        QFile::ReadOther | QFile::ExeOther));
                const QString documents =
                    QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
                QVERIFY(QDir().mkpath(documents));
                QVERIFY(QFile::setPermissions(documents, QFile::permissions(documents) |
                                                             QFile::WriteGroup | QFile::ExeGroup |
                                                             QFile::WriteOther | QFile::ExeOther));
            }
            if (geteuid() == 0) {
                QVERIFY(seteuid(65534) == 0);
                m_root = true;
            }
            QVERIFY(store->createConnection(m_file, connection));
        } else if (how == QLatin1String("damaged index")) {
            store->closeConnection();
            // The index of the sessions' uuids, which every write of a session goes through.
            m_page = rootPage(m_file, QStringLiteral("sqlite_autoindex_sessions_1"));
            QFile damaged(m_file);
            QVERIFY(m_page > 1 && damaged.open(QIODevice::ReadWrite));
            QVERIFY(damaged.seek(qint64(m_page - 1) * 4096));
            m_original = damaged.read(16);
            QVERIFY(damaged.seek(qint64(m_page - 1) * 4096));
            QCOMPARE(damaged.write(QByteArray(16, '\x7f')), qint64(16));
            damaged.close();
            QVERIFY(store->createConnection(m_file, connection));
        } else {
            QFAIL(qPrintable(how));
        }
    }
    ~StoreRefusal() { lift(); }

    void lift()
    {
        if (m_root)
            QVERIFY(seteuid(0) == 0);
        m_root = false;
        // The application's connection, while it is there.
        if (QSqlDatabase::contains(m_connection)) {
            QSqlQuery query(QSqlDatabase::database(m_connection, false));
            if (m_how == QLatin1String("refused write"))
                QVERIFY(query.exec(QStringLiteral("PRAGMA query_only = 0;")));
            else if (m_how == QLatin1String("full disk"))
                QVERIFY(query.exec(QStringLiteral("PRAGMA max_page_count = 1073741823;")));
        }
        if (m_how == QLatin1String("read-only file") || m_how == QLatin1String("read-only folder"))
            QVERIFY(QFile::setPermissions(m_file, QFile::ReadOwner | QFile::WriteOwner));
        if (m_how == QLatin1String("read-only folder")) {
            const QString data = QFileInfo(m_file).absolutePath();
            QVERIFY(QFile::setPermissions(data, QFile::permissions(data) | QFile::WriteOwner));
        }
        if (QSqlDatabase::contains(m_locker)) {
            {
                QSqlDatabase db = QSqlDatabase::database(m_locker, false);
                QSqlQuery(db).exec(QStringLiteral("ROLLBACK;"));
                db.close();
            }
            QSqlDatabase::removeDatabase(m_locker);
        }
        if (!m_original.isEmpty()) {
            QFile repaired(m_file);
            QVERIFY(repaired.open(QIODevice::ReadWrite));
            QVERIFY(repaired.seek(qint64(m_page - 1) * 4096));
            QCOMPARE(repaired.write(m_original), qint64(16));
            m_original.clear();
        }
    }

private:
    static int rootPage(const QString &file, const QString &object)
    {
        const QString name = QUuid::createUuid().toString();
        int page = 0;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(file);
            QSqlQuery query(db);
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

    const QString m_how;
    const QString m_file;
    const QString m_connection;
    const QString m_locker = QUuid::createUuid().toString();
    bool m_root = false;
    int m_page = 0;
    QByteArray m_original;
};

// The program's log of the quit (category "ad") while it lives: when, from its start, the quit
// gave up on the training database and went on to the document, and how long the thread had
// waited for a processor until then (see LongestHold).
class QuitLog
{
public:
    QuitLog()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("ad.info=true"));
        s_self = this;
        m_previous = qInstallMessageHandler(&QuitLog::handle);
        m_clock.start();
    }
    ~QuitLog()
    {
        qInstallMessageHandler(m_previous);
        s_self = nullptr;
        QLoggingCategory::setFilterRules(QString());
    }
    qint64 sinceStart() const { return m_clock.elapsed(); }
    bool gaveUp() const { return m_gaveUpAt >= 0; }
    qint64 gaveUpAt() const { return m_gaveUpAt; }
    qint64 waitedAtGiveUp() const { return m_waitedAtGiveUp; }
    QStringList lines() const { return m_lines; }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        QuitLog *self = s_self;
        if (!self || qstrcmp(context.category, "ad") != 0) {
            if (self && self->m_previous)
                self->m_previous(type, context, text);
            return;
        }
        self->m_lines.append(text);
        if (text.startsWith(QLatin1String("the quit stops trying")) && !self->gaveUp()) {
            self->m_gaveUpAt = self->m_clock.elapsed();
            self->m_waitedAtGiveUp = waitedForProcessor();
        }
    }

    static inline QuitLog *s_self = nullptr;
    QtMessageHandler m_previous = nullptr;
    QElapsedTimer m_clock;
    qint64 m_gaveUpAt = -1;
    qint64 m_waitedAtGiveUp = 0;
    QStringList m_lines;
};

// A practice on the real application object (see PracticeFixture); what the database holds
// afterwards is what the shooter's script implies.
class TestPractice : public PracticeFixture
{
    Q_OBJECT

private:
    QTemporaryDir m_home;

    static QString storeFile()
    {
        return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
            .filePath(QStringLiteral("storage.dat"));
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

    // Runs the program's quit.
    static void quit()
    {
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();
    }

    bool logged(EventLogItem::EventLevel level, const QString &message) const
    {
        for (EventLogItem *item : m_app->log()->itemList()->items()) {
            if (item->level() == level && item->message() == message)
                return true;
        }
        return false;
    }

    // The document that the log says the quit wrote; empty (and a failure) when it says none.
    QString loggedDocument() const
    {
        QString document;
        QStringList errors;
        const QRegularExpression savedAs(
            QStringLiteral("saved as \u201C(.+\\.velko-tarno)\u201D and"));
        for (EventLogItem *item : m_app->log()->itemList()->items()) {
            if (item->level() == EventLogItem::Error)
                errors.append(item->message());
            const QRegularExpressionMatch match = savedAs.match(item->message());
            if (match.hasMatch())
                document = match.captured(1);
        }
        if (document.isEmpty())
            QTest::qFail(qPrintable(errors.join(QLatin1Char('\n'))), __FILE__, __LINE__);
        return document;
    }

    static QStringList documentsBesideTheStore()
    {
        return QDir(QFileInfo(storeFile()).absolutePath())
            .entryList({QStringLiteral("*.velko-tarno")}, QDir::Files, QDir::Name);
    }

    // The shots stored for the session of that uuid, through a connection of the test's own; -1
    // without such a session.
    static int storedShotCount(const QString &uuid)
    {
        const QString name = QUuid::createUuid().toString();
        int count = -1;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(storeFile());
            QSqlQuery query(db);
            if (db.open() &&
                query.prepare(QStringLiteral(
                    "SELECT (SELECT COUNT(*) FROM sessions WHERE uuid=?), (SELECT COUNT(*) FROM "
                    "shots JOIN traces USING (trace_id) JOIN sessions USING (session_id) WHERE "
                    "uuid=?);"))) {
                query.addBindValue(uuid);
                query.addBindValue(uuid);
                if (query.exec() && query.next() && query.value(0).toInt() == 1)
                    count = query.value(1).toInt();
            }
        }
        QSqlDatabase::removeDatabase(name);
        return count;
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
        initVelkoResources();
    }
    void init()
    {
        QSettings().clear();
        QDir(QFileInfo(storeFile()).absolutePath()).removeRecursively();
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
            .removeRecursively();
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

    // A store that refuses writes, in each of the ways a user's store does, after the practice
    // stored its first shots: the range says why, and so does the event log, in the user's
    // language and each with its stop, without SQLite's words; at quit the practice goes into a
    // document beside the store that the log names, and at the next start, with the store taking
    // writes again, the program brings every shot back by itself, says so, and removes the
    // document.
    void refusedPracticeIsRestoredAtTheNextStart_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("storedBefore");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("besideTheStore");
        QTest::newRow("refused write, nothing stored before")
            << "refused write" << 0 << "en" << "the database file is read-only" << true;
        QTest::newRow("read-only file")
            << "read-only file" << 2 << "en" << "the database file is read-only" << true;
        QTest::newRow("read-only file in a read-only folder")
            << "read-only folder" << 2 << "en" << "the database file is read-only" << false;
        QTest::newRow("locked database") << "locked database" << 2 << "en"
                                         << "the database is in use by another program" << true;
        QTest::newRow("locked database, in Japanese")
            << "locked database" << 2 << "ja"
            << "データベースは別のプログラムが使用中です" << true;
        QTest::newRow("full disk") << "full disk" << 2 << "en" << "the disk is full" << true;
        QTest::newRow("damaged index")
            << "damaged index" << 2 << "en" << "the database file is damaged" << true;
    }
    void refusedPracticeIsRestoredAtTheNextStart()
    {
        QFETCH(QString, how);
        QFETCH(int, storedBefore);
        QFETCH(QString, language);
        QFETCH(QString, reason);
        QFETCH(bool, besideTheStore);
        startShooting();
        switchLanguage(m_app.get(), language);
        const QString uuid = m_range->session()->uuid();
        QVector<QPointF> breaches;
        for (int shot = 3; shot < 3 + storedBefore; ++shot) {
            QVERIFY(pumpThroughShot(shot, pace().follow + pace().lower - 1));
            breaches.append(expectedBreach(shot));
        }
        QCOMPARE(storedShotCount(uuid), storedBefore > 0 ? storedBefore : -1);

        StoreRefusal refusal(m_app.get(), how);
        if (QTest::currentTestFailed())
            return;
        for (int shot = 3 + storedBefore; shot < 5 + storedBefore; ++shot) {
            QVERIFY(pumpThroughShot(shot, pace().follow + pace().lower - 1));
            breaches.append(expectedBreach(shot));
        }
        const bool japanese = language == QLatin1String("ja");
        QCOMPARE(m_range->message(),
                 (japanese ? QStringLiteral("練習を保存できませんでした：%1。")
                           : QStringLiteral("The practice could not be saved: %1."))
                     .arg(reason));
        const QString reported =
            (japanese ? QStringLiteral("を保存できません：%1。") : QStringLiteral("): %1."))
                .arg(reason);
        QStringList errors;
        for (EventLogItem *item : m_app->log()->itemList()->items()) {
            if (item->level() == EventLogItem::Error)
                errors.append(item->message());
        }
        QCOMPARE(errors.filter(reported).size(), 1);
        QVERIFY2(errors.filter(reported).first().endsWith(reported),
                 qPrintable(errors.join('\n')));
        // SQLite's own words stay in the program's log.
        for (const char *words :
             {"locked", "readonly", "attempt to", "database or disk", "malformed", "constraint"})
            QVERIFY2(!errors.join('\n').contains(QLatin1String(words)),
                     qPrintable(errors.join('\n')));
        // The names of the document the quit writes are the English ones.
        switchLanguage(m_app.get(), QStringLiteral("en"));

        quit();
        const QString document = loggedDocument();
        QVERIFY(!document.isEmpty());
        QCOMPARE(QFileInfo(document).absolutePath(),
                 besideTheStore
                     ? QFileInfo(storeFile()).absolutePath()
                     : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        QVERIFY2(QFileInfo(document).fileName().startsWith(
                     QStringLiteral("Unsaved practice ") +
                     QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))),
                 qPrintable(document));
        m_app.reset();
        refusal.lift();
        QCOMPARE(storedShotCount(uuid), storedBefore > 0 ? storedBefore : -1);

        // The next start.
        m_app = std::make_unique<AppData>(nullptr, AppData::DeviceBus::Simulated);
        QTRY_COMPARE(m_app->storage()->state(), Storage::opened);
        QTRY_VERIFY(!QFileInfo::exists(document));
        const QString restored =
            QStringLiteral("1 practice session that could not be saved before was restored from "
                           "%1.")
                .arg(quoted(QDir::toNativeSeparators(document)));
        QCOMPARE(m_app->recoveryMessage(), restored);
        QVERIFY(logged(EventLogItem::Info, restored));
        m_app.reset();
        checkStored(uuid, breaches);
    }

    // The store refused the practice, then takes writes again before the quit: the quit stores
    // the refused session (the range went on to a new one that holds nothing), and writes no
    // document.
    void sessionsThatCanBeWrittenAtQuitAreStored()
    {
        startShooting();
        const QString uuid = m_range->session()->uuid();
        QVector<QPointF> breaches;
        StoreRefusal refusal(m_app.get(), QStringLiteral("refused write"));
        for (int shot = 3; shot < 5; ++shot) {
            QVERIFY(pumpThroughShot(shot, pace().follow + pace().lower - 1));
            breaches.append(expectedBreach(shot));
        }
        m_range->restartSession();
        QVERIFY(m_range->session()->uuid() != uuid);
        QCOMPARE(m_app->storage()->unsavedSessions().size(), 1);
        refusal.lift();

        quit();
        QCOMPARE(documentsBesideTheStore(), QStringList());
        QCOMPARE(QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                     .entryList({QStringLiteral("*.velko-tarno")}, QDir::Files),
                 QStringList());
        for (EventLogItem *item : m_app->log()->itemList()->items())
            QVERIFY2(!item->message().contains(QStringLiteral("could not be saved")),
                     qPrintable(item->message()));
        m_app.reset();
        checkStored(uuid, breaches);
    }

    // A document of that name is there already (of this program or the user's): the quit's
    // document gets the next free name beside the store, and the other file stays as it was.
    void takenDocumentNameGetsTheNextFreeOne()
    {
        startShooting();
        const QDateTime at(QDate(2026, 12, 14), QTime(21, 30, 5));
        m_app->unsavedPractices()->setClock([at] { return at; });
        const QDir folder(QFileInfo(storeFile()).absolutePath());
        const QString taken =
            folder.filePath(QStringLiteral("Unsaved practice 2026-12-14 21-30-05.velko-tarno"));
        {
            QFile file(taken);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("the first");
        }
        StoreRefusal refusal(m_app.get(), QStringLiteral("refused write"));
        QVERIFY(pumpThroughShot(3, pace().follow + pace().lower - 1));

        quit();
        QCOMPARE(loggedDocument(),
                 folder.filePath(
                     QStringLiteral("Unsaved practice 2026-12-14 21-30-05 (2).velko-tarno")));
        QCOMPARE(documentsBesideTheStore(),
                 (QStringList{"Unsaved practice 2026-12-14 21-30-05 (2).velko-tarno",
                              "Unsaved practice 2026-12-14 21-30-05.velko-tarno"}));
        QFile file(taken);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("the first"));
    }

    // Another program takes a write lock on the store (a database browser left open, a backup
    // copying it) while the practice goes on at the sensor's pace: the window's thread is never
    // held for long, the range says why the practice is not saved, the shots are kept; once the
    // lock goes, every shot is stored by itself, without another aiming, and the message goes.
    void practiceUnderAnotherProgramsLock()
    {
        startShooting();
        const QString uuid = m_range->session()->uuid();
        QVector<QPointF> breaches;
        QVERIFY(pumpThroughShot(3, pace().follow + pace().lower - 1));
        breaches.append(expectedBreach(3));
        QCOMPARE(storedShotCount(uuid), 1);

        StoreRefusal lock(m_app.get(), QStringLiteral("locked database"));
        if (QTest::currentTestFailed())
            return;
        LongestHold held;
        held.start();
        // Three aimings, each written as it ends and as the aim leaves the target.
        const qint64 done = aimingDonePacket(6);
        shootInRealTime(done);
        QTRY_VERIFY_WITH_TIMEOUT(shootingDone(), 60000);
        held.stop();
        for (int shot = 4; shot < 7; ++shot)
            breaches.append(expectedBreach(shot));
        qInfo("the window's thread was held at most %lld ms at once by the program (%lld ms on the "
              "clock)",
              held.longest(), held.longestWall());
        QVERIFY2(held.longest() < LongestHold::bound, qPrintable(QString::number(held.longest())));
        QCOMPARE(m_range->session()->shotList()->count(), 4);
        QCOMPARE(m_range->message(), QStringLiteral("The practice could not be saved: the "
                                                    "database is in use by another program."));
        QCOMPARE(storedShotCount(uuid), 1);

        lock.lift();
        QTRY_COMPARE(storedShotCount(uuid), 4);
        QTRY_COMPARE(m_range->message(), QString());
        QCOMPARE(m_app->storage()->unsavedSessions(), QList<Session *>());
        QVERIFY(m_shooter->packetsSent() == done);
        m_app.reset();
        checkStored(uuid, breaches);
    }

    // Another program holds a write lock on the store while the practice goes on and when the
    // program quits during an aiming: the quit tries the lock for its one budget and no longer,
    // says meanwhile that it is saving, and the practice goes into a document that the next start
    // restores whole. What is timed is the quit's wait for the lock, up to the moment it gives up
    // on the store: the document that follows is written to the disk, whose flushes take what a
    // busy disk makes of them (bench_quit times the whole quit through the window).
    void quitWithALockedStoreIsQuick()
    {
        startShooting();
        const QString uuid = m_range->session()->uuid();
        QVector<QPointF> breaches;
        QVERIFY(pumpThroughShot(3, pace().follow + pace().lower - 1));
        breaches.append(expectedBreach(3));
        QCOMPARE(storedShotCount(uuid), 1);
        StoreRefusal lock(m_app.get(), QStringLiteral("locked database"));
        for (int shot = 4; shot < 6; ++shot) {
            QVERIFY(pumpThroughShot(shot, shot < 5 ? pace().follow + pace().lower - 1 : 10));
            breaches.append(expectedBreach(shot));
        }
        QVERIFY(!m_range->message().isEmpty());
        QSignalSpy saving(m_app.get(), &AppData::savingChanged);

        QuitLog quitLog;
        const qint64 waited = waitedForProcessor();
        quit();
        const qint64 took = quitLog.sinceStart() - (waitedForProcessor() - waited);
        QVERIFY2(quitLog.gaveUp(), qPrintable(quitLog.lines().join('\n')));
        // The program's own time: its work and its waits, not those for a processor.
        const qint64 gaveUp = quitLog.gaveUpAt() - (quitLog.waitedAtGiveUp() - waited);
        qInfo("the quit gave up on the lock after %lld ms (%lld ms with the waits for a "
              "processor); it ended after %lld ms",
              gaveUp, quitLog.gaveUpAt(), took);
        // Its deadline runs on the clock: it tried the store for all of its budget...
        QVERIFY2(quitLog.gaveUpAt() >= AppData::quitWriteBudget,
                 qPrintable(QString::number(quitLog.gaveUpAt())));
        // ... and no longer: a write that waited for the lock as SQLite's driver does would take
        // 5 s. The quit's goal, 3 s from the user's request, holds its waits for the lock.
        QVERIFY2(gaveUp < 3000, qPrintable(QString::number(gaveUp)));
        QCOMPARE(saving.count(), 2);
        QCOMPARE(saving.at(0).at(0).toBool(), true);
        QCOMPARE(saving.at(1).at(0).toBool(), false);
        const QString document = loggedDocument();
        QVERIFY(QFileInfo::exists(document));
        m_app.reset();
        lock.lift();
        QCOMPARE(storedShotCount(uuid), 1);

        m_app = std::make_unique<AppData>(nullptr, AppData::DeviceBus::Simulated);
        QTRY_COMPARE(m_app->storage()->state(), Storage::opened);
        QTRY_VERIFY(!QFileInfo::exists(document));
        m_app.reset();
        checkStored(uuid, breaches);
    }

    // The other program lets go of its lock while the quit tries the store, after the quit's
    // first tries were refused: the quit stores the practice, every shot of it, and writes no
    // document.
    void lockThatGoesDuringTheQuitLetsItStoreThePractice()
    {
        startShooting();
        const QString uuid = m_range->session()->uuid();
        QVector<QPointF> breaches;
        QVERIFY(pumpThroughShot(3, pace().follow + pace().lower - 1));
        breaches.append(expectedBreach(3));
        StoreRefusal lock(m_app.get(), QStringLiteral("locked database"));
        for (int shot = 4; shot < 6; ++shot) {
            QVERIFY(pumpThroughShot(shot, shot < 5 ? pace().follow + pace().lower - 1 : 10));
            breaches.append(expectedBreach(shot));
        }
        QCOMPARE(storedShotCount(uuid), 1);
        // 300 ms into the quit's second. The timer can only fire while the quit waits between
        // two of its tries: the range's write and the quit's first try have met the lock then.
        QObject watching;
        connect(m_app.get(), &AppData::savingChanged, &watching, [&](bool saving) {
            if (saving)
                QTimer::singleShot(300, &watching, [&lock] { lock.lift(); });
        });
        quit();
        QCOMPARE(documentsBesideTheStore(), QStringList());
        for (EventLogItem *item : m_app->log()->itemList()->items())
            QVERIFY2(!item->message().contains(QStringLiteral("could not be saved")),
                     qPrintable(item->message()));
        m_app.reset();
        checkStored(uuid, breaches);
    }

    // A file beside the store that bears the name the program gives its documents, but that the
    // program did not write: every start names it and its folder, and leaves it as it is, until
    // the user deletes it.
    void documentNotWrittenByTheProgramIsNamedAtEveryStart()
    {
        const QDir folder(QFileInfo(storeFile()).absolutePath());
        QVERIFY(QDir().mkpath(folder.path()));
        const QString document =
            folder.filePath(QStringLiteral("Unsaved practice 2026-12-14 21-30-05.velko-tarno"));
        {
            QFile file(document);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("notes of the season, not a practice");
        }
        const QString told =
            QStringLiteral("\u201CUnsaved practice 2026-12-14 21-30-05.velko-tarno\u201D in %1 was not "
                           "written by this version of the program and is not restored by "
                           "itself. If it holds practices that are missing, import it from "
                           "\u201COpen recent sessions\u201D.")
                .arg(quoted(QDir::toNativeSeparators(folder.path())));
        for (int start = 0; start < 2; ++start) {
            m_app = std::make_unique<AppData>(nullptr, AppData::DeviceBus::Simulated);
            QTRY_COMPARE(m_app->storage()->state(), Storage::opened);
            QTRY_COMPARE(m_app->recoveryMessage(), told);
            QVERIFY(logged(EventLogItem::Warning, told));
            m_app->dismissRecoveryMessage();
            QCOMPARE(m_app->recoveryMessage(), QString());
            m_app.reset();
            QVERIFY(QFileInfo::exists(document));
        }
        QVERIFY(QFile::remove(document));
        m_app = std::make_unique<AppData>(nullptr, AppData::DeviceBus::Simulated);
        QTRY_COMPARE(m_app->storage()->state(), Storage::opened);
        QCOMPARE(m_app->recoveryMessage(), QString());
    }

    // The store still refuses writes at the next start: the document waits, the message says so,
    // and as soon as the store takes writes the program restores it, without another start.
    void documentWaitsForTheStoreToAcceptWrites()
    {
        startShooting();
        const QString uuid = m_range->session()->uuid();
        QVector<QPointF> breaches;
        {
            StoreRefusal refusal(m_app.get(), QStringLiteral("refused write"));
            for (int shot = 3; shot < 5; ++shot) {
                QVERIFY(pumpThroughShot(shot, pace().follow + pace().lower - 1));
                breaches.append(expectedBreach(shot));
            }
            quit();
        }
        const QString document = loggedDocument();
        m_app.reset();

        StoreRefusal lock(nullptr, QStringLiteral("locked database"));
        m_app = std::make_unique<AppData>(nullptr, AppData::DeviceBus::Simulated);
        QTRY_COMPARE(m_app->storage()->state(), Storage::opened);
        const QFileInfo info(document);
        QTRY_COMPARE(m_app->recoveryMessage(),
                 QStringLiteral("%1 is restored into the training database as soon as the "
                                "database accepts writes (now: the database is in use by another program). Until then it "
                                "stays in %2.")
                     .arg(quoted(info.fileName()),
                          quoted(QDir::toNativeSeparators(info.absolutePath()))));
        QVERIFY(QFileInfo::exists(document));
        QCOMPARE(storedShotCount(uuid), -1);

        lock.lift();
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(document), 30000);
        QCOMPARE(m_app->recoveryMessage(),
                 QStringLiteral("1 practice session that could not be saved before was restored "
                                "from %1.")
                     .arg(quoted(QDir::toNativeSeparators(document))));
        m_app.reset();
        checkStored(uuid, breaches);
    }
};

QTEST_MAIN(TestPractice)
#include "tst_practice.moc"
