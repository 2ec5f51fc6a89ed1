#include "appdata.h"
#include "appresources.h"
#include "eventlog.h"
#include "languageswitch.h"
#include "records/session.h"
#include "storage/storage.h"
#include "targets/targetmanager.h"

#include <QApplication>
#include <QDateTime>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

// A message that names a session names it by its date and target, in the language the program
// shows. This program runs on a Russian system (see main), so a date that follows the system's
// locale, or the English word order of QDateTime::toString(), shows up in any other language.
class TestSessionMessages : public QObject
{
    Q_OBJECT

    AppData *m_app = nullptr;

    void switchTo(const QString &code) { switchLanguage(m_app, code); }

private Q_SLOTS:
    void initTestCase()
    {
        QCOMPARE(QLocale::system().name(), QStringLiteral("ru_RU"));
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("VELKO Electronics"));
        QCoreApplication::setApplicationName(QStringLiteral("Velko Tarno"));
        initVelkoResources();
        QSettings().clear();
        m_app = new AppData(this);
        QTRY_VERIFY(m_app->targetManager()->initialized());
        QCOMPARE(m_app->storage()->state(), Storage::opened);
    }
    void cleanupTestCase()
    {
        delete m_app;
        QLocale::setDefault(QLocale::c());
    }

    // The deletion of a session that a range holds is refused, and the event log says which
    // session it was.
    void refusedDeletionNamesTheSession_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("known");
        QTest::addColumn<QString>("message");

        QTest::newRow("German on a Russian system")
            << "de" << true
            << "Das Training vom 14.12.26 21:30 (10m Luftgewehr) ist in einem Stand geöffnet "
               "und wurde nicht gelöscht.";
        QTest::newRow("Russian") << "ru" << true
                                 << "Тренировка от 14.12.2026 21:30 (10м Мишень для "
                                    "пневматической винтовки) открыта на стрелковом месте и не "
                                    "удалена.";
        QTest::newRow("Japanese") << "ja" << true
                                  << "2026/12/14 21:30 の練習（エアライフル）は射座で開かれているた"
                                     "め削除されませんでした。";
        QTest::newRow("English") << "en" << true
                                 << "The session of 12/14/26 9:30 PM (10m Air Rifle Target) is "
                                    "open in a range and was not deleted.";
        // A row without a usable time, of a target the catalogue does not have: never a date of
        // 1970 or an empty name.
        QTest::newRow("English, no date nor target")
            << "en" << false
            << "The session of unknown date (unsupported target) is open in a range and was not "
               "deleted.";
        QTest::newRow("German, no date nor target")
            << "de" << false
            << "Das Training vom unbekannten Datum (nicht unterstützte Scheibe) ist in einem "
               "Stand geöffnet und wurde nicht gelöscht.";
    }
    void refusedDeletionNamesTheSession()
    {
        QFETCH(QString, language);
        QFETCH(bool, known);
        QFETCH(QString, message);

        switchTo(language);
        Storage *storage = m_app->storage();
        auto *session = new Session(storage, nullptr);
        session->set_shooter(storage->getShooter(QStringLiteral("Anna"), true));
        if (known) {
            session->set_targetUuid(QStringLiteral("{26044802-5B13-48d6-A5F8-BE777C9BED82}"));
            QVERIFY(session->targetDescriptor());
            session->set_timer(QDateTime(QDate(2026, 12, 14), QTime(21, 30)).toMSecsSinceEpoch());
        } else {
            session->set_targetUuid(QStringLiteral("{00000000-1111-2222-3333-444444444444}"));
            QVERIFY(!session->targetDescriptor());
        }
        storage->sessionList()->append(session);
        QObject range;
        storage->holdSession(&range, session);

        EventLog *log = m_app->log();
        const int before = log->itemList()->count();
        QVERIFY(storage->deleteSessions({session}, {}));
        QTRY_VERIFY(!storage->jobInProgress());
        QCOMPARE(log->itemList()->count(), before + 1);
        const EventLogItem *entry = log->itemList()->at(before);
        QCOMPARE(entry->level(), EventLogItem::Warning);
        QCOMPARE(entry->message(), message);
        QVERIFY(storage->sessionList()->contains(session));
    }
};

int main(int argc, char *argv[])
{
    // The system's language for the whole run: Qt reads it from the environment once.
    qputenv("LC_ALL", "ru_RU.UTF-8");
    qputenv("LANG", "ru_RU.UTF-8");
    QApplication app(argc, argv);
    TestSessionMessages test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sessionmessages.moc"
