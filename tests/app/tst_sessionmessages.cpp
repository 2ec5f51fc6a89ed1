/*
 * Compares the exact text of messages about a training session in several languages. One AppData,
 * made in initTestCase, serves all rows of both tables, so its list of sessions, its event log and
 * its language carry over from row to row. The first test drives a refused deletion through
 * Storage and reads the log entry it leaves. The second fills a RowDamage by hand and passes it to
 * SessionImport::describe(), with no import run. The system's locale has to be fixed in main
 * before the application object exists, or a wrongly formatted date could go unnoticed.
 */
#include "appdata.h"
#include "appresources.h"
#include "eventlog.h"
#include "languageswitch.h"
#include "records/session.h"
#include "storage/sessionimport.h"
#include "storage/storage.h"
#include "targets/realvalue.h"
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

    // Each row calls this before anything that yields a text, since the row before it may have
    // left another language in the shared m_app.
    void switchTo(const QString &code) { switchLanguage(m_app, code); }

private Q_SLOTS:
    // Test mode and the two application names come before QSettings and AppData, because Qt
    // derives the settings and data paths from them.
    void initTestCase()
    {
        // Checks that the environment set in main took effect. A failure here skips the rows,
        // which on another system locale could pass although a date followed the system.
        QCOMPARE(QLocale::system().name(), QStringLiteral("ru_RU"));
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("VELKO Electronics"));
        QCoreApplication::setApplicationName(QStringLiteral("Velko Tarno"));
        initVelkoResources();
        // Uses the names set above. Settings left by an earlier run would otherwise reach the new
        // AppData.
        QSettings().clear();
        m_app = new AppData(this);
        // Runs the event loop until the targets are there: the rows with a known target need its
        // descriptor.
        QTRY_VERIFY(m_app->targetManager()->initialized());
        QCOMPARE(m_app->storage()->state(), Storage::opened);
    }
    void cleanupTestCase()
    {
        // Deleted ahead of its parent, the test object. The QObject destructor takes it out of the
        // parent's children, so it is not deleted twice.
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

        // The year tells the locales apart: German writes 14.12.26 where the Russian system would
        // write 14.12.2026.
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
        // The same moment with the month first and a twelve-hour clock: 21:30 reads 9:30 PM.
        QTest::newRow("English") << "en" << true
                                 << "The session of 12/14/26 9:30 PM (10m Air Rifle Target) is "
                                    "open in a range and was not deleted.";
        // A row without a usable time, of a target the catalogue does not have: never a date of
        // 1970 or an empty name.
        QTest::newRow("English, no date nor target")
            << "en" << false
            << "The session of unknown date (unsupported target) is open in a range and was not "
               "deleted.";
        // The words for a missing date follow "vom" and take its case, so they have to fit this
        // sentence and not only stand by themselves.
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
        // The test does not call write() on the session, so the refusal is checked on one that is
        // merely listed.
        auto *session = new Session(storage, nullptr);
        session->set_shooter(storage->getShooter(QStringLiteral("Anna"), true));
        if (known) {
            session->set_targetUuid(QStringLiteral("{26044802-5B13-48d6-A5F8-BE777C9BED82}"));
            // Checks the premise of the row. Without a descriptor the expected target name could
            // not appear, and the failure would look like one of translation.
            QVERIFY(session->targetDescriptor());
            // Made from local time, so that turning the milliseconds back into local time gives
            // 21:30 in whatever zone the test runs.
            session->set_timer(QDateTime(QDate(2026, 12, 14), QTime(21, 30)).toMSecsSinceEpoch());
        } else {
            // The uuid is well formed but not in the catalogue, and this branch sets no timer, so
            // both substitute phrases are needed.
            session->set_targetUuid(QStringLiteral("{00000000-1111-2222-3333-444444444444}"));
            QVERIFY(!session->targetDescriptor());
        }
        // Nothing takes the session out again: each row leaves one more in the shared list.
        storage->sessionList()->append(session);
        QObject range;
        // A plain QObject is enough as the holder. The hold has to be in place before the deletion
        // is asked for, as it is what makes the deletion refused.
        storage->holdSession(&range, session);

        EventLog *log = m_app->log();
        // Taken after the setup, since the log is shared by the rows. It is also the index of the
        // next entry: with 4 entries before, the new one is at 4 and the count becomes 5.
        const int before = log->itemList()->count();
        // True says that the request was taken up, not that anything was deleted; the refusal
        // shows in the log and in the list.
        QVERIFY(storage->deleteSessions({session}, {}));
        // The job ends from the event loop, so the log is read only after that.
        QTRY_VERIFY(!storage->jobInProgress());
        QCOMPARE(log->itemList()->count(), before + 1);
        const EventLogItem *entry = log->itemList()->at(before);
        QCOMPARE(entry->level(), EventLogItem::Warning);
        QCOMPARE(entry->message(), message);
        QVERIFY(storage->sessionList()->contains(session));
    }

    // Why an import refuses a document, as a speaker of each language reads it: a count of
    // shots in the language's plural form, a measure with the unit in the user's language, a
    // calibre in inches by its name, a series counted from 1 as the window counts them, a time
    // as a date and time, and the words that agree with a value named in the plural.
    void refusalInEachLanguage_data()
    {
        using StoredColumns::Value;
        QTest::addColumn<QString>("language");
        // The two enums travel as int and are cast back in the test, which spares declaring them
        // as meta types.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("what");
        QTest::addColumn<int>("units");
        // QVariant lets one column hold counts, floats, doubles, milliseconds or nothing. The type
        // written in a row is the type that describe() receives.
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("low");
        QTest::addColumn<QVariant>("high");
        QTest::addColumn<QString>("message");

        // Streams its arguments in the order of the columns above; a new column needs its place in
        // both.
        const auto row = [](const char *tag, const char *language, RowDamage::Kind kind,
                            Value what, int units, const QVariant &value, const QVariant &low,
                            const QVariant &high, const QString &message) {
            QTest::newRow(tag) << language << int(kind) << int(what) << units << value << low
                               << high << message;
        };
        // An invalid QVariant stands for a value or limit that the damage does not have.
        const QVariant none;
        // The stored count is fixed at 7 and the number of shots in the traces goes in as high:
        // shots = 3 gives value 7, high 3 and "hold 3 shots".
        const auto shotCount = [&](const char *tag, const char *language, int shots,
                                   const QString &message) {
            row(tag, language, RowDamage::ShotCount, Value::ShotCount, 0, 7, none, shots, message);
        };
        shotCount("English, 1 shot", "en", 1,
                  "the shot count of a practice is 7, but the practice's aiming traces hold 1 shot");
        shotCount("English, 3 shots", "en", 3,
                  "the shot count of a practice is 7, but the practice's aiming traces hold 3 "
                  "shots");
        shotCount("French, 1 shot", "fr", 1,
                  "le nombre de tirs d\u2019un entra\u00EEnement vaut 7, mais les trac\u00E9s de "
                  "vis\u00E9e de l\u2019entra\u00EEnement comportent 1 tir");
        // Only the number and its noun change with the count, so they are put in as %1. Russian
        // needs three forms, hence the rows for 1, 3 and 5.
        const QString russianCount = QStringLiteral(
            "\u0447\u0438\u0441\u043B\u043E \u0432\u044B\u0441\u0442\u0440\u0435\u043B\u043E\u0432 "
            "\u0442\u0440\u0435\u043D\u0438\u0440\u043E\u0432\u043A\u0438 \u0438\u043C\u0435\u0435\u0442 "
            "\u0437\u043D\u0430\u0447\u0435\u043D\u0438\u0435 7, \u043D\u043E \u0442\u0440\u0430\u0441\u0441\u044B "
            "\u043F\u0440\u0438\u0446\u0435\u043B\u0438\u0432\u0430\u043D\u0438\u044F "
            "\u0442\u0440\u0435\u043D\u0438\u0440\u043E\u0432\u043A\u0438 \u0441\u043E\u0434\u0435\u0440\u0436\u0430\u0442 %1");
        shotCount("Russian, 1 shot", "ru", 1,
                  russianCount.arg(QStringLiteral("1 \u0432\u044B\u0441\u0442\u0440\u0435\u043B")));
        // 3 takes the form of numbers ending in 2 to 4, other than 12 to 14.
        shotCount("Russian, 3 shots", "ru", 3,
                  russianCount.arg(QStringLiteral("3 \u0432\u044B\u0441\u0442\u0440\u0435\u043B\u0430")));
        shotCount("Russian, 5 shots", "ru", 5,
                  russianCount.arg(QStringLiteral("5 \u0432\u044B\u0441\u0442\u0440\u0435\u043B\u043E\u0432")));

        // Measures with the units of the language, the number and its unit on one line.
        row("Russian, a distance in metres", "ru", RowDamage::OutOfRange, Value::Distance,
            RealValue::METERS, 1500.0, 1.0, 1000.0,
            QStringLiteral("\u0434\u0438\u0441\u0442\u0430\u043D\u0446\u0438\u044F "
                           "\u0442\u0440\u0435\u043D\u0438\u0440\u043E\u0432\u043A\u0438 \u0438\u043C\u0435\u0435\u0442 "
                           "\u0437\u043D\u0430\u0447\u0435\u043D\u0438\u0435 1\u00A0500\u00A0\u043C \u0432\u043D\u0435 "
                           "\u0434\u043E\u043F\u0443\u0441\u0442\u0438\u043C\u043E\u0433\u043E "
                           "\u0434\u0438\u0430\u043F\u0430\u0437\u043E\u043D\u0430 (\u043E\u0442 1\u00A0\u043C \u0434\u043E "
                           "1\u00A0000\u00A0\u043C)"));
        // The same numbers as in the Russian row, taken as yards and not converted. The thousands
        // are parted by a comma here, by a no-break space there.
        row("Chinese, a distance in yards", "zh_CN", RowDamage::OutOfRange, Value::Distance,
            RealValue::YARDS, 1500.0, 1.0, 1000.0,
            QStringLiteral("\u67D0\u6B21\u7EC3\u4E60\u7684\u8DDD\u79BB\u4E3A 1,500\u00A0\u7801\uFF0C"
                           "\u8D85\u51FA\u5141\u8BB8\u8303\u56F4\uFF081\u00A0\u7801 \u81F3 1,000\u00A0\u7801\uFF09"));
        // Calibres below one inch lose the leading zero and the unit, and keep the point even in
        // German: 0.9 reads .9, not 0,9.
        row("German, a calibre in inches", "de", RowDamage::OutOfRange, Value::Caliber,
            RealValue::CALIBER_INCHES, 0.9, 0.04, 0.8,
            QStringLiteral("das Kaliber eines Trainings betr\u00E4gt .9 und liegt au\u00DFerhalb des "
                           "zul\u00E4ssigen Bereichs (.04 bis .8)"));
        // At 1.5 the unit is written, while the limits in the same sentence stay .04 and .8
        // without it.
        row("English, a calibre of 1.5 in", "en", RowDamage::OutOfRange, Value::Caliber,
            RealValue::CALIBER_INCHES, 1.5, 0.04, 0.8,
            QStringLiteral("the caliber of a practice is 1.5\u00A0in, outside the range allowed "
                           "(.04 to .8)"));
        // The units argument is 0: radians follow from the kind of value. The value is a float and
        // its limits are doubles, yet all print without stray decimals.
        row("Japanese, an angle", "ja", RowDamage::OutOfRange, Value::SampleAngle, 0, 19.0f,
            -12.5, 12.5,
            QStringLiteral("\u7167\u6E96\u8ECC\u8DE1\u306E\u30B5\u30F3\u30D7\u30EB\u306E\u89D2\u5EA6\u306F "
                           "19\u00A0rad \u3067\u3001\u8A31\u5BB9\u7BC4\u56F2\uFF08-12.5\u00A0rad\uFF5E12.5\u00A0rad\uFF09"
                           "\u5916\u3067\u3059"));

        // Series from 1; times as dates and times of the language.
        row("Japanese, the first shot in series 5", "ja", RowDamage::OutOfOrder, Value::ShotSeries,
            0, 5, -1, 0,
            QStringLiteral("\u7DF4\u7FD2\u306E\u6700\u521D\u306E\u5C04\u6483\u304C\u30B7\u30EA\u30FC\u30BA 6 "
                           "\u306B\u3042\u308A\u307E\u3059\u304C\u3001\u3053\u306E\u30BD\u30D5\u30C8\u30A6\u30A7\u30A2"
                           "\u306F\u3069\u306E\u7DF4\u7FD2\u3082\u30B7\u30EA\u30FC\u30BA 1 \u304B\u3089\u59CB\u3081\u307E"
                           "\u3059"));
        // Value 0 is shown as series 1, and low, the series of the shot before, goes from 1 to 2.
        // High does not appear in the text.
        row("English, a series going back", "en", RowDamage::OutOfOrder, Value::ShotSeries, 0, 0,
            1, 2,
            "a shot is in series 1 after a shot in series 2, but this program numbers the series "
            "one after the other");
        // Local time again, so the expected clock times hold in any zone. The rows below allow
        // 31600 ms from here.
        const qint64 aiming = QDateTime(QDate(2019, 1, 1), QTime(1, 0)).toMSecsSinceEpoch();
        // One millisecond past the upper limit. Without the milliseconds, 31,601 and 31,600 would
        // both read 01:00:31 and the message would contradict itself.
        row("German, an entry after its aiming", "de", RowDamage::OutOfRange, Value::TraceEntry,
            0, aiming + 31601, aiming, aiming + 31600,
            QStringLiteral("der Zeitpunkt des Eintritts einer Zielspur in die Scheibe ist der "
                           "01.01.2019 01:00:31,601 und liegt au\u00DFerhalb des zul\u00E4ssigen "
                           "Bereichs (01.01.2019 01:00:00,000 bis 01.01.2019 01:00:31,600)"));
        // Far outside the limits, the times are told apart without milliseconds. They are cut off,
        // not rounded: 31600 ms after 1:00:00 reads 1:00:31.
        row("English, an entry in the year 9999", "en", RowDamage::OutOfRange, Value::TraceEntry,
            0, QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59)).toMSecsSinceEpoch(), aiming,
            aiming + 31600,
            "the time at which an aiming trace entered the target is 12/31/9999 11:59:59 PM, "
            "outside the range allowed (1/1/2019 1:00:00 AM to 1/1/2019 1:00:31 AM)");

        // Values named in the plural.
        row("German, additional data unreadable", "de", RowDamage::Unreadable,
            Value::PracticeData, 0, none, none, none,
            QStringLiteral("die zus\u00E4tzlichen Daten eines Trainings lassen sich nicht lesen"));
        // The verb agrees with the samples, "pueden"; the next row has the singular "puede" for
        // one target.
        row("Spanish, samples unreadable", "es", RowDamage::Unreadable, Value::Samples, 0, none,
            none, none,
            QStringLiteral("no se pueden leer las muestras de un trazo de punter\u00EDa"));
        row("Spanish, a target unreadable", "es", RowDamage::Unreadable, Value::Target, 0, none,
            none, none, QStringLiteral("no se puede leer la diana de un entrenamiento"));
        row("Italian, no sample", "it", RowDamage::NoSamples, Value::Samples, 0, none, none, none,
            QStringLiteral("una traccia di mira non contiene alcun campione"));
        row("Polish, additional data missing", "pl", RowDamage::Missing, Value::TraceData, 0,
            none, none, none,
            QStringLiteral("dodatkowe dane \u015Bladu celowania nie wyst\u0119puj\u0105 w dokumencie"));
        // No value is passed, as the sentence does not quote one.
        row("Japanese, not a number", "ja", RowDamage::NotANumber, Value::Position, 0, none, none,
            none,
            QStringLiteral("\u7DF4\u7FD2\u306E\u5C04\u6483\u59FF\u52E2\u306F\u6570\u5024\u3067\u306F\u3042\u308A"
                           "\u307E\u305B\u3093"));
        // The upper limit does not fit in an int, hence qint64 for all three numbers.
        row("Swedish, a record number", "sv", RowDamage::OutOfRange, Value::RecordNumber, 0,
            qint64(0), qint64(1), qint64(4294967295),
            QStringLiteral("l\u00F6pnumret f\u00F6r en rad \u00E4r 0, utanf\u00F6r det till\u00E5tna "
                           "intervallet (1 till 4\u00A0294\u00A0967\u00A0295)"));
    }
    void refusalInEachLanguage()
    {
        QFETCH(QString, language);
        QFETCH(int, kind);
        QFETCH(int, what);
        QFETCH(int, units);
        QFETCH(QVariant, value);
        QFETCH(QVariant, low);
        QFETCH(QVariant, high);
        QFETCH(QString, message);

        switchTo(language);
        // The constructor takes value and high; low and units have to be set before describe()
        // reads them. The column name appears in none of the expected texts.
        RowDamage damage(RowDamage::Kind(kind), StoredColumns::Value(what),
                         QStringLiteral("a.column"), value, high);
        damage.low = low;
        damage.units = units;
        QCOMPARE(SessionImport::describe(damage), message);
    }
};

// Written out because QTEST_MAIN would create the application before the environment could be set.
int main(int argc, char *argv[])
{
    // The system's language for the whole run: Qt reads it from the environment once.
    qputenv("LC_ALL", "ru_RU.UTF-8");
    // LC_ALL outranks LANG; setting both leaves no other language for code that looks at LANG
    // alone.
    qputenv("LANG", "ru_RU.UTF-8");
    QApplication app(argc, argv);
    TestSessionMessages test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sessionmessages.moc"
