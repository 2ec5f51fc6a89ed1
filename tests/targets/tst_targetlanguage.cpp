/*
 * Checks that a target's displayName and the order of the sorted list move with the application's
 * language. One AppData serves the whole run, and the tests share it together with the
 * process-wide default QLocale, so each test sets the language it needs before it compares. The
 * language goes from switchTo through AppData to the default locale, and from there to the
 * descriptor or proxy that is read back. One test leaves the catalogue's languages and announces a
 * locale of its own.
 */
#include "appdata.h"
#include "appresources.h"
#include "languageswitch.h"
#include "models/qqmlobjectlistmodel.h"
#include "targets/targetdescriptor.h"
#include "targets/targetsproxymodel.h"

#include <QLocale>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

// Target names follow the language that the user picks in the application's translation
// catalogue: the descriptor listens to it by name, the sorted list follows the names.
class TestTargetLanguage : public QObject
{
    Q_OBJECT

    AppData *m_app = nullptr;

    // The tests compare right after this call without running the event loop, so the whole switch
    // has to be done when it returns.
    void switchTo(const QString &code) { switchLanguage(m_app, code); }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // The default QSettings constructor locates its store by these two names, so they come
        // before clear(), and clear() comes before AppData, which then starts without entries from
        // an earlier run.
        QCoreApplication::setOrganizationName(QStringLiteral("VELKO Electronics"));
        QCoreApplication::setApplicationName(QStringLiteral("Velko Tarno"));
        initVelkoResources();
        QSettings().clear();
        m_app = new AppData(this);
    }
    void cleanupTestCase()
    {
        delete m_app;
        QLocale::setDefault(QLocale::c());
    }

    void followsTheChosenLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("localeName");
        QTest::addColumn<QString>("display");

        // The rows share one AppData and run in this order, so the last "de" row is a real switch
        // back from "en".
        QTest::newRow("language line for the country") << "de"
                                                       << "de_DE"
                                                       << "Luftpistole";
        QTest::newRow("exact line") << "nb_NO"
                                    << "nb_NO"
                                    << "Luftpistol";
        // The empty "zh_TW=" line counts as no name, so the lookup goes on to "zh=Han".
        QTest::newRow("empty exact line, language line") << "zh_TW"
                                                         << "zh_TW"
                                                         << "Han";
        QTest::newRow("no line") << "en"
                                 << "en_US"
                                 << "Air Pistol";
        QTest::newRow("back to German") << "de"
                                        << "de_DE"
                                        << "Luftpistole";
    }
    void followsTheChosenLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QString, localeName);
        QFETCH(QString, display);

        TargetDescriptor target;
        target.set_name("Air Pistol");
        target.set_localizedNames("de=Luftpistole\nnb=Luft\nnb_NO=Luftpistol\nzh_TW=\nzh=Han\n");
        // The names are in place before the switch, so the new displayName has to come from the
        // language change alone.
        switchTo(code);
        QCOMPARE(QLocale().name(), localeName);
        QCOMPARE(target.displayName(), display);
    }

    // The catalogue carries no Austrian German; a default locale of de_AT, announced through the
    // same signal, still finds the "de=" line.
    void countryFallsBackToLanguage()
    {
        TargetDescriptor target;
        target.set_name("Air Pistol");
        target.set_localizedNames("de=Luftpistole\nde_CH=Luftpistole CH\n");
        switchTo("en");
        QCOMPARE(target.displayName(), QString("Air Pistol"));
        QLocale::setDefault(QLocale("de_AT"));
        // setDefault() sends no signal, so the spy sees just the one emitted by hand below. The
        // index is unchanged; it is the signal that makes the target look again.
        QSignalSpy display(&target, &TargetDescriptor::displayNameChanged);
        emit m_app->translations()->currentIndexChanged(m_app->translations()->currentIndex());
        QCOMPARE(display.count(), 1);
        QCOMPARE(target.displayName(), QString("Luftpistole"));
    }

    void sortedListFollows()
    {
        QQmlObjectListModel<TargetDescriptor> list(nullptr, "name", "uuid");
        TargetsProxyModel proxy;
        proxy.setSourceModel(&list);
        proxy.setFilterRole(Qt::UserRole);
        proxy.setSortRole(Qt::UserRole);
        proxy.sort(0);
        // Declared after the list and the proxy, so it is destroyed first and takes the targets
        // with it while both still exist.
        QObject owner;
        auto *pistol = new TargetDescriptor(&owner);
        pistol->set_name("Air Pistol");
        pistol->set_localizedNames("de=Luftpistole");
        auto *rifle = new TargetDescriptor(&owner);
        rifle->set_name("Big Rifle");
        rifle->set_localizedNames("de=Gewehr");
        list.append(pistol);
        list.append(rifle);

        // In English "Air Pistol" comes before "Big Rifle"; in German "Gewehr" comes before
        // "Luftpistole", so the rows swap without another call to sort().
        switchTo("en");
        QCOMPARE(proxy.get(0), pistol);
        switchTo("de");
        QCOMPARE(proxy.get(0), rifle);
    }
};

QTEST_MAIN(TestTargetLanguage)
#include "tst_targetlanguage.moc"
