// The practices that the training database refused at quit, kept in documents of the program's
// own and restored at the next start: which documents are taken (only those the program wrote),
// what the user is told, in every language, and when a refused restore is tried again.

#include "storagefixture.h"

#include "appresources.h"
#include "filenametext.h"
#include "settings.h"
#include "storage/unsavedpractices.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTranslator>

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

int storedShots(const QString &uuid)
{
    return Sql(Storage::mainStoreFileName())
        .value(QStringLiteral("SELECT COUNT(*) FROM shots JOIN traces USING (trace_id) JOIN "
                              "sessions USING (session_id) WHERE uuid=?;"),
               {uuid})
        .toInt();
}

// A file name or folder as the English message sets it apart.
QString quoted(const QString &name)
{
    return QStringLiteral("\u201c%1\u201d").arg(name);
}

bool copyFile(const QString &from, const QString &to)
{
    QFile::remove(to);
    return QFile::copy(from, to);
}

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
    // that the store never took.
    Session *practice(const QString &shooter, qint64 timer, bool unsaved)
    {
        Session *session = newSession(*m_storage, shooter, timer);
        addTrace(session, timer, 200, {50, 150});
        if (!session->write())
            return nullptr;
        if (unsaved)
            addTrace(session, timer + 30000, 200, {40, 90, 180}, 1);
        return session;
    }

    // What the quit leaves when the store refused the practice's last trace: a document of the
    // program's own, and the store with the stored part only (as at the next start). Its path.
    QString leaveUnsavedPractice(const QString &shooter, qint64 timer, QString *uuid = nullptr)
    {
        Session *session = practice(shooter, timer, true);
        if (!session)
            return QString();
        const QString path = m_unsaved->writeDocument({session}, dataFolder());
        if (uuid)
            *uuid = session->uuid();
        m_storage->sessionList()->remove(session);
        m_storage->initSessions();
        return path;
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
    // message, so that the user knows it is there.
    void onlyTheProgramsOwnDocumentsAreRestored_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("named");
        QTest::newRow("a name of the user's") << "backup" << false;
        QTest::newRow("a name like the program's own") << "program's name" << true;
        QTest::newRow("a copy of the program's own under another name") << "copy" << false;
        QTest::newRow("the user's document put in place of the program's own")
            << "replaced" << true;
        QTest::newRow("the program's own copied elsewhere and back") << "copied back" << false;
    }
    void onlyTheProgramsOwnDocumentsAreRestored()
    {
        QFETCH(QString, kind);
        QFETCH(bool, named);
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
        m_unsaved->restore();
        if (!own.isEmpty()) {
            QVERIFY(!QFileInfo::exists(own));
            QCOMPARE(storedShots(ownUuid), 5);
        } else {
            QCOMPARE(storedShots(ownUuid), 2);
        }
        QCOMPARE(storedUuids(), storedBefore);
        if (!users.isEmpty())
            QCOMPARE(fileBytes(users), usersBytes);
        const QString message = m_unsaved->message();
        const QString namedText =
            QStringLiteral("%1 in %2 was not written by this version of the program and is not "
                           "restored by itself. If it holds practices that are missing, import "
                           "it from \"Open recent sessions\".")
                .arg(quoted(QFileInfo(users).fileName()),
                     quoted(QDir::toNativeSeparators(dataFolder())));
        QCOMPARE(message.contains(namedText), named);
        if (!own.isEmpty()) {
            QVERIFY2(message.contains(QStringLiteral("1 practice session that could not be saved "
                                                     "before was restored from %1.")
                                          .arg(quoted(QDir::toNativeSeparators(own)))),
                     qPrintable(message));
        }
        QCOMPARE(m_unsaved->documents(), QStringList());

        // Every later start leaves the user's document alone just the same.
        open();
        m_unsaved->restore();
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
        m_unsaved->restore();
        QVERIFY(!QFileInfo::exists(away));
        QCOMPARE(storedShots(awayUuid), 5);
        QVERIFY(QFileInfo::exists(beside));
        QCOMPARE(storedShots(besideUuid), 2);
        QCOMPARE(m_unsaved->message(),
                 QStringLiteral("%1 in %2 was not written by this version of the program and is "
                                "not restored by itself. If it holds practices that are missing, "
                                "import it from \"Open recent sessions\".\n\n1 practice "
                                "session that could not be saved before was restored from %3.")
                     .arg(quoted(QFileInfo(beside).fileName()),
                          quoted(QDir::toNativeSeparators(dataFolder())),
                          quoted(QDir::toNativeSeparators(away))));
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

        m_unsaved->restore();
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
            m_unsaved->restore();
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

        m_unsaved->restore();
        QCOMPARE(m_unsaved->message(),
                 told.arg(QFileInfo(document).fileName(), quoted(QFileInfo(document).fileName()),
                          quoted(QDir::toNativeSeparators(dataFolder()))));
        QVERIFY(QFileInfo::exists(document));
        QCOMPARE(storedShots(uuid), 2);
        QVERIFY(m_unsaved->retryPending());
        QCOMPARE(warnings.count(), 1);
        m_unsaved->dismissMessage();
        const int storeLines = storeErrors.count() + storeInfos.count();

        // A try of the timer while nothing changed: nothing new to tell, nothing new in the log.
        m_unsaved->restore();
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
        m_unsaved->restore();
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
        const QStringList sentences{
            translated("Storage", "%1 could not be stored in the training database: %2.")
                .arg(name, reason),
            translated("UnsavedPractices", "%1 stays in %2 until it is restored or you delete it.")
                .arg(FileNameText::quoted(name),
                     FileNameText::quoted(QDir::toNativeSeparators(dataFolder())))};
        QCoreApplication::removeTranslator(&again);
        const bool cjk =
            language.startsWith(QLatin1String("ja")) || language.startsWith(QLatin1String("zh"));
        for (const QString &sentence : sentences) {
            QVERIFY2(sentence.endsWith(cjk ? QChar(0x3002) : QChar('.')), qPrintable(sentence));
            QVERIFY2(!sentence.contains(QLatin1String("%")), qPrintable(sentence));
        }
        QCOMPARE(message, sentences.join(cjk ? QString() : QStringLiteral(" ")));
    }
};

QTEST_MAIN(TestUnsavedPractices)
#include "tst_unsavedpractices.moc"
