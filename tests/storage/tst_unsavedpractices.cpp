// The practices that the training database refused at quit, kept in documents of the program's
// own and restored at the next start: which documents are taken (only those the program wrote),
// what the user is told, in every language, and when a refused restore is tried again.

#include "storagefixture.h"
#include "testentries.h"

#include "appresources.h"
#include "filenametext.h"
#include "settings.h"
#include "storage/unsavedpractices.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocale>
#include <QMap>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTimer>
#include <QTranslator>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>

using namespace storagefixture;

namespace {

const qint64 start = Q_INT64_C(1546300800000);

QString dataFolder()
{
    return QFileInfo(Storage::mainStoreFileName()).absolutePath();
}

// The uuids of the sessions stored in the training database, from a look of its own.
QStringList storedUuids()
{
    QStringList uuids;
    for (const QVariantList &row :
         Sql(Storage::mainStoreFileName()).select(QStringLiteral("SELECT uuid FROM sessions;")))
        uuids.append(row.first().toString());
    uuids.sort();
    return uuids;
}

int storedShots(const Sql &store, const QString &uuid)
{
    return store
        .value(QStringLiteral("SELECT COUNT(*) FROM shots JOIN traces USING (trace_id) JOIN "
                              "sessions USING (session_id) WHERE uuid=?;"),
               {uuid})
        .toInt();
}

int storedShots(const QString &uuid)
{
    return storedShots(Sql(Storage::mainStoreFileName()), uuid);
}

// A file's name or path as the messages set it apart (the English quotes).
QString quoted(const QString &name)
{
    return QStringLiteral("\u201C%1\u201D").arg(name);
}

const QString notWritten =
    QStringLiteral("%1 in %2 was not written by this version of the program and is not restored "
                   "by itself. If it holds practices that are missing, import it from \u201COpen "
                   "recent sessions\u201D.");
const QString changedSince =
    QStringLiteral("%1 in %2 has changed since the program wrote it and is not restored by "
                   "itself. If it holds practices that are missing, import it from \u201COpen "
                   "recent sessions\u201D.");

bool copyFile(const QString &from, const QString &to)
{
    QFile::remove(to);
    return QFile::copy(from, to);
}

// Processor time of the calling thread, in milliseconds.
double threadMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// The turns of the event loop while it lives: the longest processor time of this thread between
// two, and the processor time in all. Processor time: a busy machine does not stretch it.
class Turns
{
public:
    Turns()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const double now = threadMs();
            m_longest = std::max(m_longest, now - m_last);
            m_last = now;
        });
        m_first = m_last = threadMs();
        m_timer.start();
    }
    double longest() const { return std::max(m_longest, threadMs() - m_last); }
    double total() const { return threadMs() - m_first; }

private:
    QTimer m_timer;
    double m_first = 0;
    double m_last = 0;
    double m_longest = 0;
};

// Another program holds the store's write lock while it lives.
class StoreLock
{
public:
    StoreLock()
        : m_sql(Storage::mainStoreFileName())
    {
        m_held = m_sql.exec(QStringLiteral("BEGIN IMMEDIATE;"));
    }
    ~StoreLock() { lift(); }
    bool held() const { return m_held; }
    void lift()
    {
        if (m_held)
            m_sql.exec(QStringLiteral("ROLLBACK;"));
        m_held = false;
    }

private:
    Sql m_sql;
    bool m_held = false;
};

} // namespace

class TestUnsavedPractices : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    // The plural forms of the English texts, as the program has them.
    QTranslator m_english;
    std::unique_ptr<Storage> m_storage;
    std::unique_ptr<UnsavedPractices> m_unsaved;

    // The main store, opened as at a start.
    void open()
    {
        m_unsaved.reset();
        m_storage = std::make_unique<Storage>();
        QVERIFY(m_storage->openMainStore());
        m_unsaved = std::make_unique<UnsavedPractices>(m_storage.get());
    }

    // A practice of one stored trace of two shots; with `unsaved`, a second trace of three shots
    // that the store never took, and `more` aimings of a shot each after it.
    Session *practice(const QString &shooter, qint64 timer, bool unsaved, int more = 0)
    {
        Session *session = newSession(*m_storage, shooter, timer);
        addTrace(session, timer, 200, {50, 150});
        if (!session->write())
            return nullptr;
        if (unsaved)
            addTrace(session, timer + 30000, 200, {40, 90, 180}, 1);
        for (int i = 0; i < more; ++i)
            addTrace(session, timer + 60000 + i * 10000, 400, {300}, 1);
        return session;
    }

    // What the quit leaves when the store refused the practice's last trace: a document of the
    // program's own, and the store with the stored part only (as at the next start). Its path.
    QString leaveUnsavedPractice(const QString &shooter, qint64 timer, QString *uuid = nullptr,
                                 int more = 0)
    {
        Session *session = practice(shooter, timer, true, more);
        if (!session)
            return QString();
        const QString path = m_unsaved->writeDocument({session}, dataFolder());
        if (uuid)
            *uuid = session->uuid();
        m_storage->sessionList()->remove(session);
        m_storage->initSessions();
        return path;
    }

    // What leaveUnsavedPractice of a large practice (1000 aimings more) leaves, as the next start
    // finds it: the files of the store's folder and the settings. Made once; rows that each need
    // the same one get a copy, since making it costs more than the rest of such a row.
    struct LeftBehind
    {
        QString path;
        QString uuid;
        QMap<QString, QByteArray> files;
        QMap<QString, QVariant> settings;
    };
    std::unique_ptr<LeftBehind> m_largeLeft;

    // The program's document of a large unsaved practice of Anna's at `start`, and the store with
    // its stored part, as leaveUnsavedPractice(..., 1000) leaves them; the store is closed.
    QString leaveLargeUnsavedPractice(QString *uuid)
    {
        if (!m_largeLeft) {
            auto left = std::make_unique<LeftBehind>();
            left->path = leaveUnsavedPractice(QStringLiteral("Anna"), start, &left->uuid, 1000);
            if (left->path.isEmpty())
                return QString();
            m_unsaved.reset();
            m_storage.reset();
            const QDir folder(dataFolder());
            for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden))
                left->files.insert(name, fileBytes(folder.filePath(name)));
            QSettings settings;
            for (const QString &key : settings.allKeys())
                left->settings.insert(key, settings.value(key));
            m_largeLeft = std::move(left);
        } else {
            m_unsaved.reset();
            m_storage.reset();
            QDir folder(dataFolder());
            if (!folder.removeRecursively() || !QDir().mkpath(folder.path()))
                return QString();
            for (auto file = m_largeLeft->files.cbegin(); file != m_largeLeft->files.cend();
                 ++file) {
                QFile out(folder.filePath(file.key()));
                if (!out.open(QIODevice::WriteOnly) || out.write(file.value()) != file->size())
                    return QString();
            }
            QSettings settings;
            settings.clear();
            for (auto entry = m_largeLeft->settings.cbegin();
                 entry != m_largeLeft->settings.cend(); ++entry)
                settings.setValue(entry.key(), entry.value());
        }
        *uuid = m_largeLeft->uuid;
        return m_largeLeft->path;
    }

    // A try of the restore, to its end: it runs from the event loop.
    bool tryRestore()
    {
        m_unsaved->restore();
        // A bound for a hang: under the sanitizers on a machine busy at several times its cores a
        // restore took more than a minute.
        return QTest::qWaitFor([this] { return !m_unsaved->restoring(); }, 300000);
    }

    // A session document of the user's own, of sessions the store does not hold.
    QString usersDocument(const QString &path)
    {
        Storage source;
        if (!source.createConnection(m_home.filePath(QStringLiteral("club.dat")),
                                     QStringLiteral("club")))
            return QString();
        Session *session = newSession(source, QStringLiteral("Club"), start - 86400000);
        addTrace(session, session->timer(), 200, {60, 120});
        if (!session->write() || !source.exportSessionsNow({session}, path))
            return QString();
        return path;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        qputenv("HOME", QFile::encodeName(m_home.path()));
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("VELKO Electronics"));
        QCoreApplication::setApplicationName(QStringLiteral("Velko Tarno"));
        initVelkoResources();
        QVERIFY(m_english.load(QStringLiteral(":/translations/velko_en")));
        QCoreApplication::installTranslator(&m_english);
        makeTargetManager(this);
    }

    void init()
    {
        QSettings().clear();
        QDir(dataFolder()).removeRecursively();
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
            .removeRecursively();
        open();
    }

    void cleanup()
    {
        m_unsaved.reset();
        m_storage.reset();
        QSqlDatabase::removeDatabase(QStringLiteral("club"));
        QFile::remove(m_home.filePath(QStringLiteral("club.dat")));
    }

    // Beside the program's own document, a document of the user's in the store's folder: the
    // start restores the program's document and removes it, and leaves the user's as it is, its
    // sessions out of the store. One named as the program names its documents is named in the
    // message, so that the user knows it is there; one in the place of the program's own is
    // named as changed since the program wrote it.
    void onlyTheProgramsOwnDocumentsAreRestored_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("named");
        QTest::newRow("a name of the user's") << "backup" << QString();
        QTest::newRow("a name like the program's own") << "program's name" << notWritten;
        QTest::newRow("a copy of the program's own under another name") << "copy" << QString();
        QTest::newRow("the user's document put in place of the program's own")
            << "replaced" << changedSince;
        QTest::newRow("the program's own copied elsewhere and back") << "copied back" << QString();
    }
    void onlyTheProgramsOwnDocumentsAreRestored()
    {
        QFETCH(QString, kind);
        QFETCH(QString, named);
        Session *kept = practice(QStringLiteral("Anna"), start, false);
        QVERIFY(kept);
        QString own;
        QString ownUuid;
        own = leaveUnsavedPractice(QStringLiteral("Anna"), start + 3600000, &ownUuid);
        QVERIFY(!own.isEmpty());
        QVERIFY2(QFileInfo(own).fileName().startsWith(QStringLiteral("Unsaved practice ")),
                 qPrintable(own));
        QCOMPARE(storedShots(ownUuid), 2);

        QString users;
        if (kind == QLatin1String("backup")) {
            users = usersDocument(
                QDir(dataFolder()).filePath(QStringLiteral("Backup of the club 2019.velko-tarno")));
        } else if (kind == QLatin1String("program's name")) {
            users = usersDocument(
                QDir(dataFolder())
                    .filePath(QStringLiteral("Unsaved practice 2026-12-14 21-30-05.velko-tarno")));
        } else if (kind == QLatin1String("copy")) {
            users = QDir(dataFolder()).filePath(QStringLiteral("my practice.velko-tarno"));
            QVERIFY(copyFile(own, users));
        } else if (kind == QLatin1String("replaced")) {
            users = usersDocument(own);
            own.clear();
        } else {
            const QString away = m_home.filePath(QStringLiteral("away.velko-tarno"));
            QVERIFY(copyFile(own, away));
            QVERIFY(QFile::remove(own));
            QVERIFY(QFile::rename(away, own));
        }
        QVERIFY(own.isEmpty() || QFileInfo::exists(own));
        const QByteArray usersBytes = users.isEmpty() ? QByteArray() : fileBytes(users);
        QVERIFY(users.isEmpty() || !usersBytes.isEmpty());
        const QStringList storedBefore = storedUuids();

        // The next start.
        open();
        QCOMPARE(m_unsaved->documents(), own.isEmpty() ? QStringList() : QStringList{own});
        QVERIFY(tryRestore());
        if (!own.isEmpty()) {
            QVERIFY(!QFileInfo::exists(own));
            QCOMPARE(storedShots(ownUuid), 5);
        } else {
            QCOMPARE(storedShots(ownUuid), 2);
        }
        // The stored state that the restore completed goes from the event loop.
        QTRY_COMPARE(Sql(Storage::mainStoreFileName()).value(rowsOfNoPractice).toInt(), 0);
        QCOMPARE(storedUuids(), storedBefore);
        if (!users.isEmpty())
            QCOMPARE(fileBytes(users), usersBytes);
        const QString message = m_unsaved->message();
        for (const QString &text : {notWritten, changedSince}) {
            const QString namedText = text.arg(quoted(QFileInfo(users).fileName()),
                                               quoted(QDir::toNativeSeparators(dataFolder())));
            QVERIFY2(message.contains(namedText) == (text == named), qPrintable(message));
        }
        if (!own.isEmpty()) {
            QVERIFY2(message.contains(QStringLiteral("1 practice session that could not be saved "
                                                     "before was restored from %1.")
                                          .arg(quoted(QDir::toNativeSeparators(own)))),
                     qPrintable(message));
        }
        QCOMPARE(m_unsaved->documents(), QStringList());

        // Every later start leaves the user's document alone just the same.
        open();
        QVERIFY(tryRestore());
        QCOMPARE(storedUuids(), storedBefore);
        if (!users.isEmpty())
            QCOMPARE(fileBytes(users), usersBytes);
    }

    // The documents of an earlier version: those it remembered away from the store are restored
    // as before; those beside the store, which it did not remember, stay and are named.
    void earlierVersionsDocuments()
    {
        QString awayUuid;
        QString besideUuid;
        const QString beside = leaveUnsavedPractice(QStringLiteral("Anna"), start, &besideUuid);
        QVERIFY(!beside.isEmpty());
        const QString documents =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        m_unsaved->setClock([] { return QDateTime(QDate(2026, 12, 14), QTime(21, 30, 5)); });
        Session *session = practice(QStringLiteral("Anna"), start + 3600000, true);
        QVERIFY(session);
        awayUuid = session->uuid();
        const QString away = m_unsaved->writeDocument({session}, documents);
        QVERIFY(!away.isEmpty());
        m_storage->sessionList()->remove(session);
        m_storage->initSessions();
        // As the earlier version left its settings.
        QSettings().remove(QStringLiteral("unsavedPracticeDocuments"));
        Settings::setValue(QStringLiteral("unsavedPractices"), QStringList{away});

        open();
        QVERIFY(tryRestore());
        QVERIFY(!QFileInfo::exists(away));
        QCOMPARE(storedShots(awayUuid), 5);
        QVERIFY(QFileInfo::exists(beside));
        QCOMPARE(storedShots(besideUuid), 2);
        QCOMPARE(m_unsaved->message(),
                 notWritten.arg(quoted(QFileInfo(beside).fileName()),
                                quoted(QDir::toNativeSeparators(dataFolder()))) +
                     QStringLiteral("\n\n1 practice session that could not be saved before was "
                                    "restored from %1.")
                         .arg(quoted(QDir::toNativeSeparators(away))));
        QVERIFY(!Settings::contains(QStringLiteral("unsavedPractices")));
    }

    // Another program holds the store: the document waits, the user is told once (not at every
    // try), and the document comes in once the lock is gone.
    void lockedStoreIsToldOnce()
    {
        QString uuid;
        const QString document = leaveUnsavedPractice(QStringLiteral("Anna"), start, &uuid);
        QVERIFY(!document.isEmpty());
        open();
        QSignalSpy warnings(m_unsaved.get(), &UnsavedPractices::warning);
        QSignalSpy messages(m_unsaved.get(), &UnsavedPractices::messageChanged);
        Sql locker(Storage::mainStoreFileName());
        QVERIFY(locker.exec(QStringLiteral("BEGIN IMMEDIATE;")));

        QVERIFY(tryRestore());
        const QString waits =
            QStringLiteral("%1 is restored into the training database as soon as the database "
                           "accepts writes (now: the database is in use by another program). "
                           "Until then it stays in %2.")
                .arg(quoted(QFileInfo(document).fileName()),
                     quoted(QDir::toNativeSeparators(dataFolder())));
        QCOMPARE(m_unsaved->message(), waits);
        QCOMPARE(warnings.count(), 1);
        QVERIFY(m_unsaved->retryPending());
        m_unsaved->dismissMessage();
        QCOMPARE(messages.count(), 2);
        // The tries of the retry timer.
        for (int i = 0; i < 3; ++i) {
            QVERIFY(tryRestore());
            QVERIFY(m_unsaved->retryPending());
        }
        QCOMPARE(m_unsaved->message(), QString());
        QCOMPARE(messages.count(), 2);
        QCOMPARE(warnings.count(), 1);
        QVERIFY(QFileInfo::exists(document));

        QVERIFY(locker.exec(QStringLiteral("ROLLBACK;")));
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(document), 4 * UnsavedPractices::retryInterval);
        QCOMPARE(storedShots(uuid), 5);
        QCOMPARE(m_unsaved->message(),
                 QStringLiteral("1 practice session that could not be saved before was restored "
                                "from %1.")
                     .arg(quoted(QDir::toNativeSeparators(document))));
        QVERIFY(!m_unsaved->retryPending());
    }

    // The store takes the first writes and refuses one half-way (the disk is full), or the
    // practice's session is open in a range: the document stays, the user is told so once, and
    // the restore is tried again after the retry interval, with no new lines in the log, until
    // it comes in.
    void refusalHalfWayIsTriedAgain_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("told");
        QTest::newRow("the store refuses a write")
            << "full disk"
            << "%1 could not be stored in the training database: the disk is full. %2 stays in "
               "%3 until it is restored or you delete it.";
        QTest::newRow("the session is open in a range")
            << "held session"
            << "%1: 1 session open in a range was not completed. %2 stays in %3 until it is "
               "restored or you delete it.";
    }
    void refusalHalfWayIsTriedAgain()
    {
        QFETCH(QString, how);
        QFETCH(QString, told);
        QString uuid;
        const QString document = leaveUnsavedPractice(QStringLiteral("Anna"), start, &uuid);
        QVERIFY(!document.isEmpty());
        open();
        QObject range;
        QSqlDatabase db = QSqlDatabase::database(m_storage->connectionName(), false);
        if (how == QLatin1String("full disk")) {
            QSqlQuery query(db);
            QVERIFY(query.exec(QStringLiteral("PRAGMA page_count;")) && query.next());
            QVERIFY(query.exec(
                QStringLiteral("PRAGMA max_page_count = %1;").arg(query.value(0).toInt())));
        } else {
            auto *session = qobject_cast<Session *>(m_storage->sessionList()->get(uuid));
            QVERIFY(session);
            m_storage->holdSession(&range, session);
        }
        QSignalSpy warnings(m_unsaved.get(), &UnsavedPractices::warning);
        QSignalSpy storeErrors(m_storage.get(), &Storage::error);
        QSignalSpy storeInfos(m_storage.get(), &Storage::info);

        QVERIFY(tryRestore());
        const QString name = quoted(QFileInfo(document).fileName());
        QCOMPARE(m_unsaved->message(),
                 told.arg(name, name, quoted(QDir::toNativeSeparators(dataFolder()))));
        QVERIFY(QFileInfo::exists(document));
        QCOMPARE(storedShots(uuid), 2);
        QVERIFY(m_unsaved->retryPending());
        QCOMPARE(warnings.count(), 1);
        m_unsaved->dismissMessage();
        const int storeLines = storeErrors.count() + storeInfos.count();

        // A try of the timer while nothing changed: nothing new to tell, nothing new in the log.
        QVERIFY(tryRestore());
        QVERIFY(m_unsaved->retryPending());
        QCOMPARE(m_unsaved->message(), QString());
        QCOMPARE(warnings.count(), 1);
        QCOMPARE(storeErrors.count() + storeInfos.count(), storeLines);

        if (how == QLatin1String("full disk"))
            QVERIFY(QSqlQuery(db).exec(QStringLiteral("PRAGMA max_page_count = 1073741823;")));
        else
            m_storage->holdSession(&range, nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(document), 4 * UnsavedPractices::retryInterval);
        QCOMPARE(storedShots(uuid), 5);
        QVERIFY(!m_unsaved->retryPending());
        QVERIFY(m_unsaved->message().contains(QStringLiteral("restored from")));
    }

    // The message of a document that stays, in every language: each sentence ends with its full
    // stop, and two sentences are one blank apart (none in Japanese and Chinese).
    void sentencesOfTheMessage_data()
    {
        QTest::addColumn<QString>("language");
        const QStringList languages = QDir(QStringLiteral(":/translations"))
                                          .entryList({QStringLiteral("velko_*.qm")}, QDir::Files);
        QVERIFY(languages.size() >= 13);
        for (const QString &file : languages) {
            const QString language = file.mid(6).chopped(3);
            QTest::newRow(qPrintable(language)) << language;
        }
    }
    void sentencesOfTheMessage()
    {
        QFETCH(QString, language);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/translations/velko_") + language));
        QCoreApplication::installTranslator(&translator);
        const QLocale before;
        QLocale::setDefault(QLocale(language));
        const QString document = leaveUnsavedPractice(QStringLiteral("Anna"), start);
        QVERIFY(!document.isEmpty());
        open();
        QSqlQuery query(QSqlDatabase::database(m_storage->connectionName(), false));
        QVERIFY(query.exec(QStringLiteral("PRAGMA page_count;")) && query.next());
        QVERIFY(
            query.exec(QStringLiteral("PRAGMA max_page_count = %1;").arg(query.value(0).toInt())));
        QVERIFY(tryRestore());
        const QString message = m_unsaved->message();
        QCoreApplication::removeTranslator(&translator);
        QLocale::setDefault(before);

        const QString name = QFileInfo(document).fileName();
        const auto translated = [](const char *context, const char *source) {
            return QCoreApplication::translate(context, source);
        };
        QTranslator again;
        QVERIFY(again.load(QStringLiteral(":/translations/velko_") + language));
        QCoreApplication::installTranslator(&again);
        const QString reason = translated("StorageFailure", "the disk is full");
        // Names and folders set apart with the language's own quotes.
        const QString quotedName = FileNameText::quoted(name);
        const QString quotedFolder = FileNameText::quoted(QDir::toNativeSeparators(dataFolder()));
        const QStringList sentences{
            translated("Storage", "%1 could not be stored in the training database: %2.")
                .arg(quotedName, reason),
            translated("UnsavedPractices", "%1 stays in %2 until it is restored or you delete it.")
                .arg(quotedName, quotedFolder)};
        QCoreApplication::removeTranslator(&again);
        const bool cjk =
            language.startsWith(QLatin1String("ja")) || language.startsWith(QLatin1String("zh"));
        for (const QString &sentence : sentences) {
            QVERIFY2(sentence.endsWith(cjk ? QChar(0x3002) : QChar('.')), qPrintable(sentence));
            QVERIFY2(!sentence.contains(QLatin1String("%")), qPrintable(sentence));
        }
        QCOMPARE(message, sentences.join(cjk ? QString() : QStringLiteral(" ")));
    }

    // The restore imports a step at a time from the event loop, as the user's imports run, and
    // so does a retry: the try returns before anything is stored, and no turn of the event loop
    // takes more than a small part of the import.
    void restoreTakesTurnsWithTheEventLoop_data()
    {
        QTest::addColumn<bool>("retry");
        QTest::newRow("first try") << false;
        QTest::newRow("retry after a refusal half-way") << true;
    }
    void restoreTakesTurnsWithTheEventLoop()
    {
        QFETCH(bool, retry);
        QString uuid;
        const QString document = leaveLargeUnsavedPractice(&uuid);
        QVERIFY(!document.isEmpty());
        open();
        QSqlDatabase db = QSqlDatabase::database(m_storage->connectionName(), false);
        if (retry) {
            QSqlQuery query(db);
            QVERIFY(query.exec(QStringLiteral("PRAGMA page_count;")) && query.next());
            QVERIFY(query.exec(
                QStringLiteral("PRAGMA max_page_count = %1;").arg(query.value(0).toInt())));
            QVERIFY(tryRestore());
            QVERIFY(m_unsaved->retryPending());
            m_unsaved->dismissMessage();
            QVERIFY(QSqlQuery(db).exec(QStringLiteral("PRAGMA max_page_count = 1073741823;")));
        }
        QCOMPARE(storedShots(uuid), 2);

        // A retry comes from the timer, with the program's own interval.
        const Turns turns;
        if (!retry) {
            m_unsaved->restore();
            QVERIFY(m_unsaved->restoring());
            QVERIFY(QFileInfo::exists(document));
            QCOMPARE(m_unsaved->message(), QString());
        }
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(document), 120000);
        const double longest = turns.longest();
        const double total = turns.total();
        QCOMPARE(storedShots(uuid), 1005);
        QVERIFY(m_unsaved->message().contains(QStringLiteral("restored from")));
        QVERIFY2(longest < total / 5,
                 qPrintable(QStringLiteral("%1 ms of %2 ms at once").arg(longest).arg(total)));
    }

    // Another program holds the store while the restore is tried again and again: the program's
    // document is read and hashed at the first try only, as long as its file stays as it is,
    // and in slices between which the event loop turns. A document changed meanwhile, to the
    // same size, is hashed again and named as changed, also when its time of change was set
    // back or the file was replaced.
    void documentIsHashedOnceWhileUnchanged_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("unchanged") << "";
        QTest::newRow("a byte written over") << "written over";
        QTest::newRow("written over, its time set back") << "time set back";
        QTest::newRow("replaced, its time set back") << "replaced";
    }
    void documentIsHashedOnceWhileUnchanged()
    {
        QFETCH(QString, change);
        QString uuid;
        const QString document = leaveLargeUnsavedPractice(&uuid);
        QVERIFY(!document.isEmpty());
        open();
        // As at a start after the quit that wrote it: the document's file has not changed for a
        // while (an hour by the program's clock).
        const QDateTime later = QDateTime::currentDateTime().addSecs(3600);
        m_unsaved->setClock([later] { return later; });
        const qint64 size = QFileInfo(document).size();
        StoreLock lock;
        QVERIFY(lock.held());

        // What each turn of the event loop hashed, the call of the try and the last turn too.
        qint64 mostInATurn = 0;
        qint64 before = 0;
        const auto turn = [&] {
            mostInATurn = std::max(mostInATurn, m_unsaved->bytesHashed() - before);
            before = m_unsaved->bytesHashed();
        };
        QTimer turns;
        turns.setInterval(0);
        connect(&turns, &QTimer::timeout, this, turn);
        turns.start();
        QVERIFY(tryRestore());
        turns.stop();
        turn();
        QCOMPARE(m_unsaved->bytesHashed(), size);
        QVERIFY2(mostInATurn <= size / 4,
                 qPrintable(QStringLiteral("%1 of %2 bytes in one turn").arg(mostInATurn).arg(size)));
        QVERIFY(m_unsaved->retryPending());
        for (int i = 0; i < 3; ++i) {
            QVERIFY(tryRestore());
            QVERIFY(m_unsaved->retryPending());
        }
        QCOMPARE(m_unsaved->bytesHashed(), size);

        if (!change.isEmpty()) {
            // The time of the last change to the nanosecond, as the file system keeps it.
            struct stat original;
            QVERIFY(::stat(QFile::encodeName(document).constData(), &original) == 0);
            QByteArray bytes = fileBytes(document);
            // A byte of the last page, in a trace's samples.
            const qint64 at = bytes.size() - 100;
            bytes[int(at)] = char(bytes.at(int(at)) ^ 0x55);
            const bool replaced = change == QLatin1String("replaced");
            QFile file(replaced ? document + QStringLiteral(".new") : document);
            QVERIFY(file.open(replaced ? QIODevice::WriteOnly : QIODevice::ReadWrite));
            if (replaced) {
                QCOMPARE(file.write(bytes), qint64(bytes.size()));
            } else {
                QVERIFY(file.seek(at));
                QCOMPARE(file.write(bytes.mid(int(at), 1)), qint64(1));
            }
            file.close();
            if (change != QLatin1String("written over")) {
                const timespec times[2] = {original.st_atim, original.st_mtim};
                QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(file.fileName()).constData(),
                                    times, 0) == 0);
            }
            if (replaced)
                QVERIFY(std::rename(QFile::encodeName(file.fileName()).constData(),
                                    QFile::encodeName(document).constData()) == 0);
            struct stat now;
            QVERIFY(::stat(QFile::encodeName(document).constData(), &now) == 0);
            QCOMPARE(qint64(now.st_size), size);
            if (change != QLatin1String("written over")) {
                QCOMPARE(now.st_mtim.tv_sec, original.st_mtim.tv_sec);
                QCOMPARE(now.st_mtim.tv_nsec, original.st_mtim.tv_nsec);
            }
            QVERIFY(tryRestore());
            QCOMPARE(m_unsaved->bytesHashed(), 2 * size);
            QCOMPARE(m_unsaved->message(),
                     changedSince.arg(quoted(QFileInfo(document).fileName()),
                                      quoted(QDir::toNativeSeparators(dataFolder()))));
            QVERIFY(!m_unsaved->retryPending());
        }

        lock.lift();
        QVERIFY(tryRestore());
        QCOMPARE(QFileInfo::exists(document), !change.isEmpty());
        QCOMPARE(storedShots(uuid), change.isEmpty() ? 1005 : 2);
    }

    // A document's hash is trusted again, while its file keeps its times, only when the file had
    // not changed for a while before the hashing began: a write in the same tick of the file
    // system's clock (two seconds on some) keeps the times. A document that changed just under
    // three seconds before a try is hashed again at the next; one that changed an hour before,
    // once.
    void hashOfADocumentJustChangedIsNotTrusted_data()
    {
        QTest::addColumn<qint64>("sinceChangeMs");
        QTest::addColumn<int>("hashed");
        QTest::newRow("changed 2.9 s before") << qint64(2900) << 3;
        QTest::newRow("changed an hour before") << qint64(3600000) << 1;
    }
    void hashOfADocumentJustChangedIsNotTrusted()
    {
        QFETCH(qint64, sinceChangeMs);
        QFETCH(int, hashed);
        QString uuid;
        const QString document = leaveUnsavedPractice(QStringLiteral("Anna"), start, &uuid);
        QVERIFY(!document.isEmpty());
        open();
        struct stat status;
        QVERIFY(::stat(QFile::encodeName(document).constData(), &status) == 0);
        const qint64 changedMs =
            std::max(qint64(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1000000,
                     qint64(status.st_ctim.tv_sec) * 1000 + status.st_ctim.tv_nsec / 1000000);
        const QDateTime began = QDateTime::fromMSecsSinceEpoch(changedMs + sinceChangeMs);
        m_unsaved->setClock([began] { return began; });
        const qint64 size = QFileInfo(document).size();
        StoreLock lock;
        QVERIFY(lock.held());
        for (int i = 0; i < 3; ++i) {
            QVERIFY(tryRestore());
            QVERIFY(m_unsaved->retryPending());
        }
        QCOMPARE(m_unsaved->bytesHashed(), hashed * size);
        lock.lift();
        QVERIFY(tryRestore());
        QVERIFY(!QFileInfo::exists(document));
        QCOMPARE(storedShots(uuid), 5);
    }

    // The program's own document written over while a try hashes it, after the block that it
    // changes was read and with its size kept: the hash of what was read is no hash of the
    // document as it is. The document is named as changed and stays; nothing of it is restored.
    void documentWrittenWhileHashedIsNotRestored()
    {
        QString uuid;
        const QString document = leaveUnsavedPractice(QStringLiteral("Anna"), start, &uuid);
        QVERIFY(!document.isEmpty());
        open();
        const QDateTime later = QDateTime::currentDateTime().addSecs(3600);
        m_unsaved->setClock([later] { return later; });
        const qint64 size = QFileInfo(document).size();
        bool written = false;
        m_unsaved->setHashedBlock([&](const QString &path, qint64 read) {
            if (written || path != document || read < size)
                return;
            written = true;
            QVERIFY(
                Sql(document).exec(QStringLiteral("UPDATE sessions SET comments='rewritten';")));
            QCOMPARE(QFileInfo(document).size(), size);
        });
        QVERIFY(tryRestore());
        QVERIFY(written);
        QVERIFY(QFileInfo::exists(document));
        QCOMPARE(m_unsaved->message(),
                 changedSince.arg(quoted(QFileInfo(document).fileName()),
                                  quoted(QDir::toNativeSeparators(dataFolder()))));
        QCOMPARE(storedShots(uuid), 2);
    }

    // The program's own document replaced by a file of the same size: named, not restored. The
    // replacement is a sound document of a practice that the store does not hold, so that only
    // the comparison of the content keeps it out.
    void sameSizeReplacementIsNotRestored()
    {
        QString uuid;
        Session *session = practice(QStringLiteral("Anna"), start, false);
        QVERIFY(session);
        uuid = session->uuid();
        const QString document = m_unsaved->writeDocument({session}, dataFolder());
        QVERIFY(!document.isEmpty());
        m_storage->sessionList()->remove(session);
        QVERIFY(Sql(Storage::mainStoreFileName()).exec(QStringLiteral("DELETE FROM shots;")));
        QVERIFY(Sql(Storage::mainStoreFileName()).exec(QStringLiteral("DELETE FROM traces;")));
        QVERIFY(Sql(Storage::mainStoreFileName()).exec(QStringLiteral("DELETE FROM sessions;")));
        const qint64 size = QFileInfo(document).size();
        {
            Sql sql(document);
            QVERIFY(sql.exec(QStringLiteral("UPDATE sessions SET comments='the club''s own';")));
        }
        QCOMPARE(QFileInfo(document).size(), size);
        const QByteArray replaced = fileBytes(document);

        open();
        QCOMPARE(m_unsaved->documents(), QStringList());
        QVERIFY(tryRestore());
        QCOMPARE(storedUuids(), QStringList());
        QCOMPARE(fileBytes(document), replaced);
        QVERIFY2(m_unsaved->message().contains(QFileInfo(document).fileName()),
                 qPrintable(m_unsaved->message()));
        QVERIFY(!m_unsaved->retryPending());
    }

    // What keeps a document out and when it is tried again: a practice that only conflicts with
    // the stored one is not tried again; a store that another program holds is asked again no
    // sooner than the retry interval, and so is one busy with the user's export, meanwhile, and
    // one that refused a write half-way or whose practice a range holds.
    void whenARestoreIsTriedAgain_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<bool>("again");
        QTest::newRow("a conflict with the stored practice") << "conflict" << false;
        QTest::newRow("another program's lock") << "lock" << true;
        QTest::newRow("the user's export") << "export" << true;
        QTest::newRow("a write refused half-way") << "full disk" << true;
        QTest::newRow("the practice open in a range") << "held" << true;
    }
    void whenARestoreIsTriedAgain()
    {
        QFETCH(QString, what);
        QFETCH(bool, again);
        QString uuid;
        const QString document = leaveUnsavedPractice(QStringLiteral("Anna"), start, &uuid);
        QVERIFY(!document.isEmpty());
        if (what == QLatin1String("conflict")) {
            // The stored practice's shot is not the document's: it is another practice.
            QVERIFY(Sql(Storage::mainStoreFileName())
                        .exec(QStringLiteral("UPDATE shots SET trace_offset=trace_offset+1;")));
        }
        open();
        std::unique_ptr<StoreLock> lock;
        if (what == QLatin1String("lock")) {
            lock = std::make_unique<StoreLock>();
            QVERIFY(lock->held());
        }
        const QString exported = QDir(m_home.path()).filePath(QStringLiteral("out.velko-tarno"));
        if (what == QLatin1String("export")) {
            // The restore looks at the store while the export runs, not once it is done: a try
            // waits for the store's listing and check, which a short export may outlast.
            QTRY_VERIFY(m_storage->integrityCheckAnswered() && !m_storage->listingSessions());
            QVERIFY(m_storage->exportSessions({m_storage->sessionList()->at(0)},
                                              QUrl::fromLocalFile(exported)));
        }
        QSqlDatabase db = QSqlDatabase::database(m_storage->connectionName(), false);
        if (what == QLatin1String("full disk")) {
            QSqlQuery query(db);
            QVERIFY(query.exec(QStringLiteral("PRAGMA page_count;")) && query.next());
            QVERIFY(query.exec(
                QStringLiteral("PRAGMA max_page_count = %1;").arg(query.value(0).toInt())));
        }
        QObject range;
        if (what == QLatin1String("held")) {
            auto *session = qobject_cast<Session *>(m_storage->sessionList()->get(uuid));
            QVERIFY(session);
            m_storage->holdSession(&range, session);
        }

        QElapsedTimer clock;
        clock.start();
        QVERIFY(tryRestore());
        QCOMPARE(m_unsaved->retryPending(), again);
        QVERIFY(QFileInfo::exists(document));
        QCOMPARE(storedShots(uuid), 2);
        if (!again) {
            QVERIFY2(m_unsaved->message().contains(QStringLiteral("differ")),
                     qPrintable(m_unsaved->message()));
            return;
        }
        // What held the restore back goes at once; the retry comes at its time.
        if (lock)
            lock->lift();
        else if (what == QLatin1String("full disk"))
            QVERIFY(QSqlQuery(db).exec(QStringLiteral("PRAGMA max_page_count = 1073741823;")));
        else if (what == QLatin1String("held"))
            m_storage->holdSession(&range, nullptr);
        else
            QTRY_VERIFY(!m_storage->jobInProgress());
        QVERIFY(m_unsaved->retryPending());
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(document), 4 * UnsavedPractices::retryInterval);
        // The timer may fire up to 5 % early (Qt's coarse timers).
        QVERIFY2(clock.elapsed() >= UnsavedPractices::retryInterval * 95 / 100,
                 qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(storedShots(uuid), 5);
        if (what == QLatin1String("export"))
            QVERIFY(QFileInfo::exists(exported));
    }

    // A job of the user's started while the restore imports goes first: the import stops, the
    // store is as it was, the user's job runs as the user's (its progress shown), and the restore
    // comes back after the retry interval. Between two documents, the first one restored, the
    // second is what comes back. The quit ends the import for good: nothing more of it is
    // written, and no retry comes.
    void whatSetsTheRestoreAside_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<bool>("betweenDocuments");
        QTest::newRow("the user's export while a practice is written") << "export" << false;
        QTest::newRow("the user's export between two documents") << "export" << true;
        QTest::newRow("the user's import while a practice is written") << "import" << false;
        QTest::newRow("the quit while a practice is written") << "quit" << false;
    }
    void whatSetsTheRestoreAside()
    {
        QFETCH(QString, what);
        QFETCH(bool, betweenDocuments);
        QString firstUuid;
        const QString first =
            betweenDocuments
                ? leaveUnsavedPractice(QStringLiteral("Boris"), start - 7200000, &firstUuid)
                : QString();
        QVERIFY(!betweenDocuments || !first.isEmpty());
        QString uuid;
        // The large practice alone comes as a copy of the one made once (it takes minutes under
        // the sanitizers); the first document's would not survive the copy.
        const QString document =
            betweenDocuments
                ? leaveUnsavedPractice(QStringLiteral("Anna"), start, &uuid, 1000)
                : leaveLargeUnsavedPractice(&uuid);
        QVERIFY(!document.isEmpty());
        const QString users =
            what == QLatin1String("import")
                ? usersDocument(QDir(m_home.path()).filePath(QStringLiteral("club.velko-tarno")))
                : QString();
        QVERIFY(what != QLatin1String("import") || !users.isEmpty());
        open();
        const QStringList documents =
            betweenDocuments ? QStringList{first, document} : QStringList{document};
        QCOMPARE(m_unsaved->documents(), documents);
        const QString traces = QStringLiteral("SELECT COUNT(*) FROM traces;");
        const QString tracesOfPractices = QStringLiteral(
            "SELECT COUNT(*) FROM traces WHERE session_id IN (SELECT session_id FROM sessions "
            "WHERE uuid NOT LIKE '[%');");
        const QVariant before = Sql(Storage::mainStoreFileName()).value(traces);
        const QStringList storedBefore = storedUuids();
        // The import goes a step a tick, which the test gives it here, until traces of it are
        // written, not yet taken in, or until the first document is stored.
        QTRY_VERIFY(m_storage->integrityCheckAnswered());
        m_unsaved->restore();
        QVERIFY(m_unsaved->restoring());
        // The documents are hashed first, a slice a turn of the event loop: the import starts
        // with the last slice, and its first tick comes in the turn after.
        qint64 sizes = 0;
        for (const QString &path : documents)
            sizes += QFileInfo(path).size();
        while (m_unsaved->restoring() && m_unsaved->bytesHashed() < sizes)
            QCoreApplication::processEvents();
        QVERIFY(m_unsaved->restoring());
        {
            // One connection of the test's own for the look after every tick: opening one for
            // each look cost more than the ticks.
            const Sql store(Storage::mainStoreFileName());
            const auto reached = [&] {
                return betweenDocuments ? storedShots(store, firstUuid) == 5
                                        : store.value(stagedTraces) != 0;
            };
            for (int tick = 0; tick < 10000 && !reached(); ++tick)
                m_storage->_jobTimer();
            QVERIFY(reached());
        }
        QVERIFY(m_unsaved->restoring());

        if (what == QLatin1String("quit")) {
            m_unsaved->stop();
            QVERIFY(!m_unsaved->restoring());
            QVERIFY(!m_unsaved->retryPending());
            // The ticks that the quit's own waits would give a job that was left running.
            for (int tick = 0; tick < 10000; ++tick)
                m_storage->_jobTimer();
            QCOMPARE(storedShots(uuid), 2);
            // What it wrote is no practice's; the next open removes it.
            QCOMPARE(Sql(Storage::mainStoreFileName()).value(tracesOfPractices), before);
            QVERIFY(QFileInfo::exists(document));
            QCOMPARE(m_unsaved->message(), QString());
            return;
        }

        const QString exported = QDir(m_home.path()).filePath(QStringLiteral("out.velko-tarno"));
        if (what == QLatin1String("export")) {
            QVERIFY(m_storage->exportSessions({m_storage->sessionList()->at(0)},
                                              QUrl::fromLocalFile(exported)));
        } else {
            QVERIFY(m_storage->importFile(QUrl::fromLocalFile(users)));
            QVERIFY(m_storage->jobImportInProgress());
        }
        QVERIFY(!m_unsaved->restoring());
        QVERIFY(m_unsaved->retryPending());
        if (betweenDocuments) {
            QVERIFY(!QFileInfo::exists(first));
            QCOMPARE(m_unsaved->message(),
                     QStringLiteral("1 practice session that could not be saved before was "
                                    "restored from %1.")
                         .arg(quoted(QDir::toNativeSeparators(first))));
        } else {
            QCOMPARE(m_unsaved->message(), QString());
            // What it wrote goes from the event loop.
            QTRY_COMPARE(Sql(Storage::mainStoreFileName()).value(traces), before);
        }
        QCOMPARE(storedShots(uuid), 2);
        QTRY_VERIFY(!m_storage->jobInProgress());
        if (what == QLatin1String("export"))
            QVERIFY(QFileInfo::exists(exported));
        else
            QCOMPARE(storedUuids().size(), storedBefore.size() + 1);
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(document), 4 * UnsavedPractices::retryInterval);
        QCOMPARE(storedShots(uuid), 1005);
    }

    // Before the window's first frame the store's listing of its sessions is held (a start): the
    // restore waits for the listing rather than list every session at once itself, and goes on
    // once the listing has gone on and ended.
    void restoreWaitsForTheListing()
    {
        QString uuid;
        const QString document = leaveUnsavedPractice(QStringLiteral("Anna"), start, &uuid);
        QVERIFY(!document.isEmpty());
        m_unsaved.reset();
        m_storage = std::make_unique<Storage>();
        m_storage->setSessionListingHeld(true);
        QVERIFY(m_storage->openMainStore(Storage::SessionListing::InSlices));
        m_unsaved = std::make_unique<UnsavedPractices>(m_storage.get());
        m_unsaved->restore();
        QVERIFY(m_storage->listingSessions());
        QVERIFY(m_unsaved->restoring());
        QVERIFY(QFileInfo::exists(document));
        QCOMPARE(storedShots(uuid), 2);

        m_storage->setSessionListingHeld(false);
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(document), 30000);
        QVERIFY(!m_storage->listingSessions());
        QCOMPARE(storedShots(uuid), 5);
    }

    // The program's own documents in either folder where it writes them (beside the store, or
    // the documents folder where the store's folder takes no file): once the user edited one, or
    // its record in the settings is lost, every start names it for what it is and leaves it
    // there; an edited one's record stays until it is gone.
    void documentsInEitherFolderAreNamed_data()
    {
        QTest::addColumn<bool>("besideTheStore");
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("told");
        for (const bool beside : {true, false}) {
            const char *where = beside ? "beside the store" : "in the documents folder";
            QTest::addRow("edited, %s", where) << beside << "edited" << changedSince;
            QTest::addRow("its record lost, %s", where) << beside << "record lost" << notWritten;
        }
    }
    void documentsInEitherFolderAreNamed()
    {
        QFETCH(bool, besideTheStore);
        QFETCH(QString, what);
        QFETCH(QString, told);
        const QString folder =
            besideTheStore ? dataFolder()
                           : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        m_unsaved->setClock([] { return QDateTime(QDate(2026, 12, 14), QTime(21, 30, 5)); });
        Session *session = practice(QStringLiteral("Anna"), start, true);
        QVERIFY(session);
        const QString uuid = session->uuid();
        const QString document = m_unsaved->writeDocument({session}, folder);
        QVERIFY(!document.isEmpty());
        QCOMPARE(QFileInfo(document).absolutePath(), QDir(folder).absolutePath());
        m_storage->sessionList()->remove(session);
        m_storage->initSessions();
        if (what == QLatin1String("edited"))
            QVERIFY(Sql(document).exec(QStringLiteral("UPDATE sessions SET comments='windy';")));
        else
            QSettings().remove(QStringLiteral("unsavedPracticeDocuments"));
        const QByteArray bytes = fileBytes(document);
        const QString message =
            told.arg(quoted(QFileInfo(document).fileName()),
                     quoted(QDir::toNativeSeparators(QFileInfo(document).absolutePath())));

        for (int start = 0; start < 2; ++start) {
            open();
            QVERIFY(tryRestore());
            QCOMPARE(m_unsaved->message(), message);
            QVERIFY(!m_unsaved->retryPending());
            QCOMPARE(fileBytes(document), bytes);
            QCOMPARE(storedShots(uuid), 2);
            QCOMPARE(Settings::contains(QStringLiteral("unsavedPracticeDocuments")),
                     what == QLatin1String("edited"));
        }
        QVERIFY(QFile::remove(document));
        open();
        QVERIFY(tryRestore());
        QCOMPARE(m_unsaved->message(), QString());
        QVERIFY(!Settings::contains(QStringLiteral("unsavedPracticeDocuments")));
    }

    // A document that the user deleted by hand: its record leaves the settings.
    void recordOfADeletedDocumentGoes()
    {
        const QString document = leaveUnsavedPractice(QStringLiteral("Anna"), start);
        QVERIFY(!document.isEmpty());
        QVERIFY(Settings::value(QStringLiteral("unsavedPracticeDocuments"))
                    .toStringList()
                    .join(QLatin1Char('\n'))
                    .contains(document));
        QVERIFY(QFile::remove(document));
        open();
        QVERIFY(tryRestore());
        QVERIFY(!Settings::contains(QStringLiteral("unsavedPracticeDocuments")));
        QCOMPARE(m_unsaved->message(), QString());
    }

    // The program's own document of five practices, the third of which it cannot restore (a range
    // of an earlier version recorded it so): each start restores what it can, names the practice
    // that stays in the document and why, and says that the document stays as it is, with no
    // retry. The store keeps every row it held as it was, and the damaged practice never comes in.
    void damagedPracticeStaysInItsDocument_data()
    {
        QTest::addColumn<QString>("made");
        QTest::addColumn<QString>("detail");
        QTest::newRow("a sample far out of reach")
            << "far sample"
            << QStringLiteral("the position of a sample of an aiming trace is 15,000,000\u00A0mm, "
                              "outside the range allowed (-10,000,000\u00A0mm to "
                              "10,000,000\u00A0mm)");
        QTest::newRow("an angle of three turns")
            << "three turns"
            << QStringLiteral("the angle of a sample of an aiming trace is 19\u00A0rad, outside "
                              "the range allowed (-12.5\u00A0rad to 12.5\u00A0rad)");
        QTest::newRow("the same shot twice") << "shot twice"
                                             << "it holds the same shot twice";
    }
    void damagedPracticeStaysInItsDocument()
    {
        QFETCH(QString, made);
        QFETCH(QString, detail);
        QVERIFY(namedTarget());
        QVERIFY(practice(QStringLiteral("Anna"), start - 86400000, false));
        QList<Session *> sessions;
        QStringList sound;
        for (int i = 0; i < 5; ++i) {
            const qint64 timer = start + i * 3600000;
            Session *session = newSession(
                *m_storage, i == 2 ? QStringLiteral("Cyril") : QStringLiteral("Boris"), timer);
            if (i == 2)
                session->set_targetUuid(namedTargetUuid);
            addTrace(session, timer, 200, {50, 150});
            Trace *second = addTrace(session, timer + 30000, 200, {40, 90, 180}, 1);
            if (i == 2 && made == QLatin1String("far sample"))
                second->appendSample(-1, Trace::Sample(15000000.0f, 0.0f, 0.0f, -1));
            else if (i == 2 && made == QLatin1String("three turns"))
                second->appendSample(-1, Trace::Sample(0.0f, 0.0f, 19.0f, -1));
            else if (i == 2 && made == QLatin1String("shot twice"))
                second->appendShot(1, 90, false, 0.5);
            else if (i != 2)
                sound.append(session->uuid());
            sessions.append(session);
        }
        const QString damagedUuid = sessions.at(2)->uuid();
        // Refused at quit, they went into the program's document.
        const QString document = m_unsaved->writeDocument(sessions, dataFolder());
        QVERIFY(!document.isEmpty());
        for (Session *session : qAsConst(sessions))
            m_storage->sessionList()->remove(session);
        const QByteArray documentBytes = fileBytes(document);
        QList<QList<QVariantMap>> rowsBefore;
        {
            Sql store(Storage::mainStoreFileName());
            for (const char *table : {"persons", "sessions", "traces", "shots"})
                rowsBefore.append(store.table(QLatin1String(table)));
        }
        const QStringList storedBefore = storedUuids();

        const QString name = quoted(QFileInfo(document).fileName());
        const QString folder = quoted(QDir::toNativeSeparators(dataFolder()));
        const QString refused =
            QStringLiteral("%1: the session of %2 (%3) was not imported: %4.")
                .arg(name,
                     QLocale().toString(QDateTime::fromMSecsSinceEpoch(start + 2 * 3600000),
                                        QLocale::ShortFormat),
                     namedTargetName, detail);
        const QString staysAsItIs =
            QStringLiteral("%1 stays in %2: this version of the program cannot restore the rest "
                           "of it.")
                .arg(name, folder);
        QByteArray storeAfter;
        for (const QString &restored :
             {QStringLiteral("4 sessions imported."),
              QStringLiteral("4 sessions already in the training database.")}) {
            // The next start.
            open();
            QSignalSpy warnings(m_unsaved.get(), &UnsavedPractices::warning);
            // The technical log names the column of the value.
            if (!detail.startsWith(QLatin1String("it")))
                QTest::ignoreMessage(QtWarningMsg,
                                     QRegularExpression(QStringLiteral(
                                         "^a session document is refused: traces\\.data holds ")));
            QVERIFY(tryRestore());
            QCOMPARE(m_unsaved->message(),
                     QStringList({name + QStringLiteral(": ") + restored, refused, staysAsItIs})
                         .join(QLatin1Char(' ')));
            QCOMPARE(warnings.count(), 1);
            QVERIFY(!m_unsaved->retryPending());
            QCOMPARE(fileBytes(document), documentBytes);
            QCOMPARE(m_unsaved->documents(), QStringList{document});
            QStringList stored = storedBefore + sound;
            stored.sort();
            QCOMPARE(storedUuids(), stored);
            for (const QString &uuid : qAsConst(sound))
                QCOMPARE(storedShots(uuid), 5);
            QTRY_COMPARE(Sql(Storage::mainStoreFileName()).value(rowsOfNoPractice).toInt(), 0);
            Sql store(Storage::mainStoreFileName());
            int table = 0;
            for (const char *tableName : {"persons", "sessions", "traces", "shots"}) {
                const QList<QVariantMap> rows = store.table(QLatin1String(tableName));
                QCOMPARE(rows.mid(0, rowsBefore.at(table).size()), rowsBefore.at(table));
                ++table;
            }
            // A later start finds everything in its place, and changes nothing.
            if (!storeAfter.isEmpty())
                QCOMPARE(fileBytes(Storage::mainStoreFileName()), storeAfter);
            storeAfter = fileBytes(Storage::mainStoreFileName());
        }
        QVERIFY(!storedUuids().contains(damagedUuid));
    }
};

namespace {

int runTests(int argc, char **argv)
{
    QTEST_MAIN_IMPL(TestUnsavedPractices)
}

} // namespace

// Several rows wait for the program's real retry interval: ctest runs the test as entries side by
// side (testentries.h).
int main(int argc, char **argv)
{
    TestEntryArguments arguments(argc, argv, TestUnsavedPractices::staticMetaObject);
    return arguments.isValid() ? runTests(arguments.argc(), arguments.argv()) : 1;
}

#include "tst_unsavedpractices.moc"
