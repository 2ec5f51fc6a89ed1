/*
 * Checks the application object from outside: through its properties, its static helpers, its
 * signals and the values it leaves in QSettings. Tests that need the object build their own on the
 * stack, after init() has emptied the store, so a stored value reaches the object only if the test
 * put it there. Functions ending in _data fill a table, and the function of the same name runs
 * once per row. The name-based tests go through AppServices to the object that is alive at that
 * moment, and the sound tests replace the audio voices by fakes whose state the test sets.
 */
#include "appdata.h"
#include "appresources.h"
#include "appservices.h"
#include "fakesoundvoice.h"
#include "models/qqmlvariantlistmodel.h"

#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

// The application object's options, build values, modes, attention flag, helpers and sounds.
class TestAppData : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Has to precede the first QSettings: on XDG platforms the user settings path follows
        // QStandardPaths, and init() clears whatever store it finds there.
        QStandardPaths::setTestModeEnabled(true);
        // A default-constructed QSettings finds its store by the organization and application
        // names, so both are set before init() or an AppData opens one. The version is read back
        // in buildValues().
        QCoreApplication::setOrganizationName(QStringLiteral("VELKO Electronics"));
        QCoreApplication::setApplicationName(QStringLiteral("Velko Tarno"));
        QCoreApplication::setApplicationVersion(QStringLiteral("19.03.9"));
        initVelkoResources();
    }
    // Qt Test calls this before each data row too, not just before each function, so a key written
    // by one row is absent again for the next.
    void init() { QSettings().clear(); }

    // Key and property are separate columns because they can differ: autoReplay feeds
    // autoReplayEnabled, and shooters/default feeds lastShooterName.
    void optionsReadFromTheStore_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored"); // invalid: the key is absent
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("confirm quit by default")
            << "confirmQuit" << QVariant() << QByteArray("confirmQuit") << QVariant(true);
        QTest::newRow("confirm quit off")
            << "confirmQuit" << QVariant(0) << QByteArray("confirmQuit") << QVariant(false);
        QTest::newRow("auto replay under its own key")
            << "autoReplay" << QVariant(0) << QByteArray("autoReplayEnabled") << QVariant(false);
        QTest::newRow("any integer but 0 is true")
            << "shotSoundEnabled" << QVariant(5) << QByteArray("shotSoundEnabled")
            << QVariant(true);
        // Converting "abc" with toInt() alone would give 0 and so false; the expected true shows
        // that the default is taken instead.
        QTest::newRow("text where a number belongs reads as the default")
            << "shotSoundEnabled" << QVariant("abc") << QByteArray("shotSoundEnabled")
            << QVariant(true);
        // Unlike the mode below, this value is not replaced when it is out of range;
        // mainsFrequency() has to cope with such numbers.
        QTest::newRow("frequency mode outside 0 to 2 is kept")
            << "powerSupplyFrequencyMode" << QVariant(7) << QByteArray("powerSupplyFrequencyMode")
            << QVariant(7);
        QTest::newRow("mode") << "mode" << QVariant(2) << QByteArray("mode") << QVariant(2);
        // The modes are 0 to 2, so 3 falls back to 0, the shooting mode.
        QTest::newRow("mode that is no mode")
            << "mode" << QVariant(3) << QByteArray("mode") << QVariant(0);
        QTest::newRow("mode as text")
            << "mode" << QVariant("x") << QByteArray("mode") << QVariant(0);
        QTest::newRow("last shooter") << "shooters/default" << QVariant("Anna")
                                      << QByteArray("lastShooterName") << QVariant("Anna");
        QTest::newRow("forced firmware update")
            << "enableForceFirmwareUpdate" << QVariant(1) << QByteArray("enableForceFirmwareUpdate")
            << QVariant(true);
    }
    void optionsReadFromTheStore()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(QByteArray, property);
        QFETCH(QVariant, expected);
        // The store is filled before the application object exists, as at a program start. An
        // invalid variant is not written, which leaves the key absent.
        if (stored.isValid())
            QSettings().setValue(key, stored);
        AppData app;
        QVariant value = app.property(property.constData());
        // The property holds an enum while the table holds an int; after the conversion both
        // variants carry the same type and compare by number.
        if (property == "mode")
            value = value.toInt();
        QCOMPARE(value, expected);
        // Reading must not write back. An absent key stays absent even though the default was
        // used, and a stored 3 or "abc" stays as it was although the property shows another value.
        QCOMPARE(QSettings().value(key), stored);
    }

    // Whoever changes an option (a page writing the property here), it is stored at once.
    void changesAreStoredAtOnce_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("reread"); // the value a reset reads once the store holds 2
        QTest::newRow("confirm quit")
            << QByteArray("confirmQuit") << QVariant(false) << "confirmQuit" << QVariant(0) << 1;
        QTest::newRow("auto replay") << QByteArray("autoReplayEnabled") << QVariant(false)
                                     << "autoReplay" << QVariant(0) << 1;
        QTest::newRow("shot sound") << QByteArray("shotSoundEnabled") << QVariant(false)
                                    << "shotSoundEnabled" << QVariant(0) << 1;
        // A negative mode is stored unchanged, so the setter applies no range to it.
        QTest::newRow("frequency mode") << QByteArray("powerSupplyFrequencyMode") << QVariant(-4)
                                        << "powerSupplyFrequencyMode" << QVariant(-4) << 2;
        QTest::newRow("mode") << QByteArray("mode") << QVariant(1) << "mode" << QVariant(1) << 2;
    }
    void changesAreStoredAtOnce()
    {
        QFETCH(QByteArray, property);
        QFETCH(QVariant, value);
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(int, reread);
        AppData app;
        // For a name that is not a declared property, setProperty() adds a dynamic one and returns
        // false, so this also catches a misspelt row.
        QVERIFY(app.setProperty(property.constData(), value));
        // An absent key would read as 0 too.
        QVERIFY2(QSettings().contains(key), qPrintable(key));
        // Compared as integers because the options are stored as numbers: false is expected as 0.
        // Separate QSettings objects for one store share their state within the process, so no
        // sync is needed to see the write.
        QCOMPARE(QSettings().value(key).toInt(), stored.toInt());

        // A reset reads the store again.
        QSettings().setValue(key, 2);
        // The reset goes through the meta-object because that is how a property's RESET function
        // is reached by name; reset() returns false if the property has none.
        QMetaProperty meta =
            app.metaObject()->property(app.metaObject()->indexOfProperty(property.constData()));
        QVERIFY(meta.reset(&app));
        // The object still held the value written above, so keeping it would fail. The 2 in the
        // store reads as true for the switches, which toInt() turns into 1, and stays 2 for the
        // two numeric options.
        QCOMPARE(app.property(property.constData()).toInt(), reread);
    }

    void lastShooterNameIsStored()
    {
        AppData app;
        QSignalSpy changed(&app, &AppData::lastShooterNameChanged);
        app.set_lastShooterName(QStringLiteral("Bo"));
        app.set_lastShooterName(QStringLiteral("Bo"));
        // The second write carries the same name and must not signal again.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(QSettings().value("shooters/default").toString(), QStringLiteral("Bo"));
    }

    // gotoSettings() comes before the spy, so the spy counts just the two refused writes. Neither
    // 7 nor -1 may change the mode, its name or the stored 1.
    void pageWritingAnUnknownModeIsIgnored()
    {
        AppData app;
        app.gotoSettings();
        QSignalSpy changed(&app, &AppData::modeChanged);
        app.setProperty("mode", 7);
        app.setProperty("mode", -1);
        QCOMPARE(app.mode(), AppData::SettingsEditorMode);
        QCOMPARE(app.modeName(), QStringLiteral("SettingsEditorMode"));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(QSettings().value("mode").toInt(), 1);
    }

    // Navigation from a mode, with the diagnostics view on or off and a warning not yet seen.
    void modeNavigation_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("diagnosticMode");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("expectedMode");
        QTest::addColumn<bool>("expectedDiagnosticMode");
        QTest::addColumn<bool>("attentionNeeded");
        QTest::addColumn<int>("modeSignals");
        QTest::newRow("next from shooting") << 0 << false << "nextMode" << 1 << false << true << 1;
        QTest::newRow("next from settings") << 1 << false << "nextMode" << 2 << false << true << 1;
        QTest::newRow("next from about") << 2 << false << "nextMode" << 0 << false << true << 1;
        QTest::newRow("previous from shooting")
            << 0 << false << "prevMode" << 2 << false << true << 1;
        QTest::newRow("previous from about") << 2 << false << "prevMode" << 1 << false << true << 1;
        QTest::newRow("next into the open diagnostics view")
            << 1 << true << "nextMode" << 2 << true << false << 1;
        // The mode is 2 before and after, so modeChanged stays silent although the view switches
        // to diagnostics and the flag drops.
        QTest::newRow("to diagnostics from the about text")
            << 2 << false << "gotoDiagnistics" << 2 << true << false << 0;
        QTest::newRow("to diagnostics from shooting")
            << 0 << false << "gotoDiagnistics" << 2 << true << false << 1;
        QTest::newRow("to the about text") << 0 << false << "gotoAbout" << 2 << false << true << 1;
        QTest::newRow("to settings") << 2 << false << "gotoSettings" << 1 << false << true << 1;
        QTest::newRow("to shooting") << 1 << false << "gotoShooting" << 0 << false << true << 1;
        QTest::newRow("to shooting while shooting")
            << 0 << false << "gotoShooting" << 0 << false << true << 0;
    }
    void modeNavigation()
    {
        QFETCH(int, mode);
        QFETCH(bool, diagnosticMode);
        QFETCH(QString, action);
        QFETCH(int, expectedMode);
        QFETCH(bool, expectedDiagnosticMode);
        QFETCH(bool, attentionNeeded);
        QFETCH(int, modeSignals);
        AppData app;
        app.set_mode(AppData::Mode(mode));
        app.set_diagnosticMode(diagnosticMode);
        // Logged after the starting state is set, because that state decides whether the flag
        // rises. No row may start in mode 2 with diagnostics on: the warning would then count as
        // seen at once and the next check would fail.
        app.log()->warning(QStringLiteral("unseen"));
        QVERIFY(app.attentionNeeded());

        QSignalSpy modeChanged(&app, &AppData::modeChanged);
        // The action is found by its name as text, so the spelling in the table must match the
        // method's, including gotoDiagnistics. Object and test share a thread, so the call has
        // finished before the checks below.
        QVERIFY(QMetaObject::invokeMethod(&app, qPrintable(action)));
        QCOMPARE(int(app.mode()), expectedMode);
        QCOMPARE(app.diagnosticMode(), expectedDiagnosticMode);
        QCOMPARE(app.attentionNeeded(), attentionNeeded);
        QCOMPARE(modeChanged.count(), modeSignals);
        QCOMPARE(QSettings().value("mode").toInt(), expectedMode);
    }

    // A warning or an error raises the flag unless the diagnostics view shows the log.
    void attentionRule_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("diagnosticMode");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("attentionNeeded");
        QTest::newRow("warning while shooting") << 0 << false << 1 << true;
        QTest::newRow("error in settings") << 1 << false << 2 << true;
        QTest::newRow("error over the about text") << 2 << false << 2 << true;
        QTest::newRow("diagnostics flag outside the about mode") << 1 << true << 2 << true;
        QTest::newRow("error on the diagnostics view") << 2 << true << 2 << false;
        QTest::newRow("information") << 0 << false << 0 << false;
    }
    void attentionRule()
    {
        QFETCH(int, mode);
        QFETCH(bool, diagnosticMode);
        QFETCH(int, level);
        QFETCH(bool, attentionNeeded);
        AppData app;
        app.set_mode(AppData::Mode(mode));
        app.set_diagnosticMode(diagnosticMode);
        QSignalSpy raised(&app, &AppData::attentionNeededChanged);
        // Logs the message twice to show that a flag already up is not announced again: two
        // warnings give one signal.
        for (int i = 0; i < 2; ++i) {
            if (level == EventLogItem::Info)
                app.log()->info(QStringLiteral("note"));
            else if (level == EventLogItem::Warning)
                app.log()->warning(QStringLiteral("careful"));
            else
                app.log()->error(QStringLiteral("broken"));
        }
        QCOMPARE(app.attentionNeeded(), attentionNeeded);
        QCOMPARE(raised.count(), attentionNeeded ? 1 : 0);
    }

    // The rows sit on both sides of each change of format. Below 60 there is a colon with no
    // minutes, from 60 on the minutes have two digits, and from 3600 on an unpadded hour leads.
    // For example 3785 is 3600 + 3 * 60 + 5, hence 1:03:05.
    void secondsToString_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << ":00";
        QTest::newRow("5") << 5 << ":05";
        QTest::newRow("59") << 59 << ":59";
        QTest::newRow("60") << 60 << "01:00";
        QTest::newRow("180") << 180 << "03:00";
        QTest::newRow("185") << 185 << "03:05";
        QTest::newRow("3599") << 3599 << "59:59";
        QTest::newRow("3600") << 3600 << "1:00:00";
        QTest::newRow("3785") << 3785 << "1:03:05";
        QTest::newRow("ten hours") << 36000 << "10:00:00";
    }
    void secondsToString()
    {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        QCOMPARE(AppData::secondsToString(seconds), text);
    }

    void countUtf8Bytes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("bytes");
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("ascii") << "abc" << 3;
        QTest::newRow("one Cyrillic letter") << QStringLiteral("\u0416") << 2;
        QTest::newRow("euro sign") << QStringLiteral("\u20ac") << 3;
        // QString holds this character as two UTF-16 units, a surrogate pair. The pair has to be
        // counted together as 4 bytes; counting each unit as a 3-byte character would give 6.
        QTest::newRow("outside the basic plane") << QString::fromUcs4(U"\U0001F3AF") << 4;
    }
    void countUtf8Bytes()
    {
        QFETCH(QString, text);
        QFETCH(int, bytes);
        QCOMPARE(AppData::countUtf8Bytes(text), bytes);
    }

    // Mode 0 follows the country, 1 fixes 50 and 2 fixes 60; other numbers give 50 even for a 60
    // Hz country. The dual flag depends on the country alone, so Japan keeps it at a fixed 50.
    void mainsFrequency_data()
    {
        QTest::addColumn<QLocale::Country>("country");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("frequency");
        QTest::addColumn<bool>("dual");
        QTest::newRow("Japan, automatic") << QLocale::Japan << 0 << 60 << true;
        QTest::newRow("Japan, fixed 50") << QLocale::Japan << 1 << 50 << true;
        QTest::newRow("Germany, automatic") << QLocale::Germany << 0 << 50 << false;
        QTest::newRow("Germany, fixed 60") << QLocale::Germany << 2 << 60 << false;
        QTest::newRow("United States, automatic") << QLocale::UnitedStates << 0 << 60 << false;
        QTest::newRow("Brazil, automatic") << QLocale::Brazil << 0 << 60 << false;
        QTest::newRow("Saint Martin, automatic") << QLocale::SaintMartin << 0 << 60 << false;
        QTest::newRow("Liberia, automatic") << QLocale::Liberia << 0 << 60 << true;
        QTest::newRow("Guyana, automatic") << QLocale::Guyana << 0 << 60 << true;
        QTest::newRow("North Korea, fixed 50") << QLocale::NorthKorea << 1 << 50 << true;
        QTest::newRow("no country, automatic") << QLocale::AnyCountry << 0 << 50 << false;
        QTest::newRow("United States, unknown mode") << QLocale::UnitedStates << 3 << 50 << false;
        QTest::newRow("United States, negative mode") << QLocale::UnitedStates << -1 << 50 << false;
    }
    void mainsFrequency()
    {
        QFETCH(QLocale::Country, country);
        QFETCH(int, mode);
        QFETCH(int, frequency);
        QFETCH(bool, dual);
        QCOMPARE(int(AppData::mainsFrequency(country, mode)), frequency);
        QCOMPARE(AppData::hasDualMainsFrequency(country), dual);
    }

    // The mode is stored before the frequency that follows from it is announced.
    void frequencyFollowsItsMode()
    {
        AppData app;
        // The country depends on the machine that runs the test, so the expected start values come
        // from the static functions, which mainsFrequency() checks against fixed numbers.
        const QLocale::Country country = QLocale::system().country();
        QCOMPARE(int(app.powerSupplyFrequency()), int(AppData::mainsFrequency(country, 0)));
        QCOMPARE(app.powerSupplyFrequencyDual(), AppData::hasDualMainsFrequency(country));
        // Fixing 50 first makes the step to mode 2 a real change, from 50 to 60, in whatever
        // country the test runs.
        app.set_powerSupplyFrequencyMode(1);
        QVariant storedWhenAnnounced;
        // The slot runs inside the emission and reads the store at that moment; were the mode
        // stored afterwards, it would still find the 1 from before.
        connect(&app, &AppData::powerSupplyFrequencyChanged, this,
                [&] { storedWhenAnnounced = QSettings().value("powerSupplyFrequencyMode"); });
        app.set_powerSupplyFrequencyMode(2);
        QCOMPARE(int(app.powerSupplyFrequency()), 60);
        QCOMPARE(storedWhenAnnounced.toInt(), 2);
        app.set_powerSupplyFrequencyMode(9);
        QCOMPARE(int(app.powerSupplyFrequency()), 50);
    }

    void buildValues()
    {
        AppData app;
        // These values fix the platform and product this test is built for: a Unix that is not
        // macOS, in the Tarno build.
        QVERIFY(app.UNIX());
        QVERIFY(!app.WIN());
        QVERIFY(!app.MAC());
        QVERIFY(app.TarnoBuild());
        QCOMPARE(app.applicationVersion(), QStringLiteral("19.03.9"));
        QVERIFY(!app.gitCommit().isEmpty());
        QVERIFY(!app.gitDateTime().isEmpty());
        QCOMPARE(app.applicationSupportHost(), app.applicationSupportUrl().host());
        QVERIFY(!app.applicationSupportHost().isEmpty());
        QCOMPARE(app.applicationDisplayName(), QStringLiteral("VELKO Tarno"));

        QQmlVariantListModel *modes = app.enumAppDataMode();
        // The getter on the object and the static call must hand out the same list object, not two
        // equal ones.
        QCOMPARE(modes, AppData::enumAppDataMode());
        QCOMPARE(modes->count(), 3);
        QCOMPARE(modes->get(2).toMap(),
                 QVariantMap({{"key", QStringLiteral("AboutMode")}, {"value", 2}}));
        QCOMPARE(app.newRealValue(10, RealValue::METERS).toMM(), 10000.0);
    }

    void servicesAreGuarded()
    {
        AppData app;
        QCOMPARE(AppData::instance(), &app);
        QCOMPARE(Diagnostics::instance(), app.diagnostics());
        QSignalSpy changed(&app, &AppData::powerManagerChanged);
        // Deletes the service behind the application object's back. The property must then read
        // null instead of keeping a dangling pointer, and announce the change once.
        delete app.powerManager();
        QCOMPARE(app.powerManager(), nullptr);
        QCOMPARE(changed.count(), 1);
    }

    // Core reaches the application object by property name only (core/appservices.h): each
    // name the range controller and its hardware read must answer, not fall back.
    void servicesByName_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("object");
        QTest::addColumn<bool>("notified");
        const QList<QByteArray> services = {"storage", "targetManager", "powerManager",
                                            "translations", "style"};
        for (const QByteArray &name : services)
            QTest::newRow(name.constData()) << name << true << true;
        QTest::newRow("powerSupplyFrequency") << QByteArray("powerSupplyFrequency") << false << true;
        const QList<QByteArray> values = {"lastShooterName",
                                          "autoReplayEnabled",
                                          "shotSoundEnabled",
                                          "autoReplayDelay",
                                          "controlInterval1Sec",
                                          "controlInterval2Sec",
                                          "limitAimingTraceDisplay",
                                          "aimingTraceDisplaySecondsBeforeShot",
                                          "aimingTraceDisplaySecondsAfterShot",
                                          "maxSecondsBeforeShot",
                                          "maxSecondsAfterShot"};
        for (const QByteArray &name : values)
            QTest::newRow(name.constData()) << name << false << false;
    }
    void servicesByName()
    {
        QFETCH(QByteArray, name);
        QFETCH(bool, object);
        QFETCH(bool, notified);
        AppData app;
        QCOMPARE(AppServices::applicationObject(), &app);
        QVERIFY(AppServices::value(name.constData()).isValid());
        if (object)
            QVERIFY(AppServices::service(name.constData()));
        if (notified) {
            // Any slot would do here; deleteLater() is taken because QObject already has it. It
            // must not run, as the test object is not on the heap, so the connection is cut on the
            // next line before anything can signal.
            QVERIFY(AppServices::connectChange(name.constData(), this, "deleteLater()"));
            // Returns true only if a connection from the application object to this one existed,
            // which proves that connectChange() made it there.
            QVERIFY(disconnect(&app, nullptr, this, nullptr));
        }
    }

    // What the range controller writes and calls by name.
    void rangeControllerCallsByName()
    {
        AppData app;
        QVERIFY(AppServices::setValue("lastShooterName", QStringLiteral("Cyd")));
        QCOMPARE(app.lastShooterName(), QStringLiteral("Cyd"));
        QCOMPARE(QSettings().value("shooters/default").toString(), QStringLiteral("Cyd"));

        // The two calls have to balance: the count rises to 1 with the first and returns to 0 with
        // the second.
        QObject *power = AppServices::service("powerManager");
        QVERIFY(QMetaObject::invokeMethod(power, "disableScreenSaver"));
        QCOMPARE(app.powerManager()->_count(), 1);
        QVERIFY(QMetaObject::invokeMethod(power, "enableScreenSaver"));
        QCOMPARE(app.powerManager()->_count(), 0);

        QList<FakeSoundVoice *> voices;
        // Set before the camera sound is first asked for, because its voices are created at that
        // point. The list only observes them; the factory passes each voice its parent.
        app.setSoundVoiceFactory([&voices](QObject *parent) {
            voices.append(new FakeSoundVoice(parent));
            return voices.last();
        });
        const QUrl camera(QStringLiteral("qrc:/sounds/photo-camera-sound.wav"));
        app.preloadSound(camera);
        // A fake voice stays in Loading after setSource(), so the test has to report it ready
        // before a play can be expected.
        for (FakeSoundVoice *voice : voices)
            voice->setStatus(SoundVoice::Ready);
        QVERIFY(QMetaObject::invokeMethod(AppServices::applicationObject(), "playSound",
                                          Q_ARG(QUrl, camera)));
        int plays = 0;
        // Which voice answers is left open, so the plays are added up; one request must give
        // exactly one.
        for (FakeSoundVoice *voice : voices)
            plays += voice->plays;
        QCOMPARE(plays, 1);
    }

    void soundsAreCachedPerFile()
    {
        AppData app;
        // Preloaded at start, with the audio system's voices.
        QVERIFY(app.soundEffect(QUrl("qrc:/sounds/shot-airgun.wav")));
        QVERIFY(app.soundEffect(QUrl("qrc:/sounds/shot-firearm.wav")));

        QList<FakeSoundVoice *> voices;
        app.setSoundVoiceFactory([&](QObject *parent) {
            auto *voice = new FakeSoundVoice(parent);
            voices.append(voice);
            return voice;
        });
        const QUrl camera(QStringLiteral("qrc:/sounds/photo-camera-sound.wav"));
        // No voice is ready yet when this play is requested. The request still creates the effect,
        // with a pool of five voices for the file.
        app.playSound(camera);
        MultiSoundEffect *effect = app.soundEffect(camera);
        QVERIFY(effect);
        QCOMPARE(voices.size(), 5);
        voices.at(0)->setStatus(SoundVoice::Ready);
        // Frees voice 0 for another play. The other four are still loading, so it is the one ready
        // voice when the second request comes.
        voices.at(0)->finish();
        app.playSound(camera);
        // The same effect and still five voices: a repeated sound reuses what the first request
        // built.
        QCOMPARE(app.soundEffect(camera), effect);
        QCOMPARE(voices.size(), 5);
        // Both requests are counted here, including the one made while the voices were loading.
        QCOMPARE(voices.at(0)->plays, 2);
    }
};

// Creates the Qt application object before the test object and then runs the private slots. The
// generated file is included below because the Q_OBJECT class is defined in this source, not in a
// header.
QTEST_MAIN(TestAppData)
#include "tst_appdata.moc"
