/*
 * Exercises the application layer through its public objects: colours and style metrics, the
 * choice of language, the event log, and the start of the whole program over a database on disk.
 * Qt Test runs the setup once, then clears the settings before each test function and each data
 * row. QSettings is the state most cases work through: a case stores a key, builds the object,
 * then compares what the object shows with what it left stored. Functions ending in _data fill a
 * table, and the function of the same name fetches one row per run. The default QLocale is shared
 * by the whole process and is not reset between cases, so the translation cases that compare
 * formats set it up themselves.
 */
#include "appdata.h"
#include "appresources.h"
#include "appstyle.h"
#include "apptranslations.h"
#include "eventlog.h"
#include "models/qqmlvariantlistmodel.h"
#include "settings.h"
#include "stylecolors.h"

#include "storage/storagefixture.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLocale>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTest>
#include <QTranslator>

#include <algorithm>

// Qt Test calls the private slots in the order they are declared and treats initTestCase, init and
// the _data names specially, so a new test must be a private slot and must not take one of those
// names by accident.
class TestAppShell : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Test mode moves the folders given by QStandardPaths to separate test locations. It has
        // to come first, because the store cases below delete the AppLocalDataLocation folder with
        // everything in it.
        QStandardPaths::setTestModeEnabled(true);
        // The organization and application names select the settings that QSettings() opens and
        // form part of the data folder's path. They are set here, before init() clears the
        // settings for the first time.
        QCoreApplication::setOrganizationName(QStringLiteral("VELKO Electronics"));
        QCoreApplication::setApplicationName(QStringLiteral("Velko Tarno"));
        initVelkoResources();
    }
    void init() { QSettings().clear(); }

    void colorsStartAtDefaultsAndWriteNothing()
    {
        StyleColors colors;
        QCOMPARE(colors.trace(), QColor("#00ff00"));
        QCOMPARE(colors.traceBeforeShot(), QColor("#ffff00"));
        QCOMPARE(colors.traceAfterShot(), QColor("#ff0000"));
        QCOMPARE(colors.windowBackground(), QColor(214, 210, 208));
        // Building the object must not write the defaults out, since the presence of a key stands
        // for a changed colour.
        QVERIFY(QSettings().allKeys().isEmpty());
    }

    // A key exists only while the colour differs from its default. White is the default here:
    // setting red writes the key, setting white removes it, and setting white again returns false.
    // The two real changes give two signals, the refused one gives none.
    void colorKeyHoldsOnlyChanges()
    {
        StyleColors colors;
        QSignalSpy spy(&colors, &StyleColors::breachChanged);
        QVERIFY(colors.set_breach(Qt::red));
        QCOMPARE(QSettings().value("colors/breach").toString(), QString("#ff0000"));
        QVERIFY(colors.set_breach(Qt::white));
        QVERIFY(!QSettings().contains("colors/breach"));
        QVERIFY(!colors.set_breach(Qt::white));
        QCOMPARE(spy.count(), 2);
    }

    // Each row is a text as it might stand in the settings. The forms QColor can parse are taken;
    // the others, the empty text included, give #00ff00, the default of this colour.
    void colorStoredTextIsParsed_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("short hex") << "#f00" << QColor("#ff0000");
        QTest::newRow("long hex") << "#123456" << QColor("#123456");
        QTest::newRow("named") << "navy" << QColor(0, 0, 128);
        QTest::newRow("not a colour falls back to the default") << "no colour" << QColor("#00ff00");
        QTest::newRow("empty falls back to the default") << "" << QColor("#00ff00");
    }
    void colorStoredTextIsParsed()
    {
        QFETCH(QString, stored);
        QFETCH(QColor, expected);
        // Stored before the object is built, so that the object meets the text as it would at a
        // program start.
        QSettings().setValue("colors/trace", stored);
        StyleColors colors;
        QCOMPARE(colors.trace(), expected);
    }

    void alphaIsNotStored()
    {
        {
            // The inner scope ends this object's life before the next one is built, so the colour
            // can reach the second object only through the settings.
            StyleColors colors;
            colors.set_trace(QColor(10, 20, 30, 128));
            QCOMPARE(colors.trace().alpha(), 128);
        }
        StyleColors colors;
        // The running object kept alpha 128, but the stored form has no alpha, as with #ff0000 in
        // the breach case. The colour therefore comes back opaque, and QColor's comparison takes
        // alpha into account.
        QCOMPARE(colors.trace(), QColor(10, 20, 30));
    }

    void resetToDefaultsSignalsOnlyChanges()
    {
        StyleColors colors;
        QSignalSpy trace(&colors, &StyleColors::traceChanged);
        QSignalSpy breach(&colors, &StyleColors::breachChanged);
        QSignalSpy black(&colors, &StyleColors::targetBlackChanged);
        colors.resetToDefaults();
        // Counts cannot be negative, so a sum of zero shows that none of the three signals was
        // sent when the colours already had their defaults.
        QCOMPARE(trace.count() + breach.count() + black.count(), 0);

        colors.set_trace(Qt::blue);
        colors.set_breach(Qt::blue);
        colors.set_targetBlack(Qt::blue);
        // The spies also recorded the three setters above; they are emptied so that the next sum
        // counts the reset alone.
        trace.clear();
        breach.clear();
        black.clear();
        QCOMPARE(QSettings().allKeys().size(), 3);
        colors.resetToDefaults();
        QCOMPARE(trace.count() + breach.count() + black.count(), 3);
        // The reset removes the keys instead of storing the default values in them.
        QVERIFY(QSettings().allKeys().isEmpty());
    }

    // The rows fit these rules, with integer division: the grid unit is the height rounded up to
    // even, the line max(1, unit / 8), tiny max(1, unit / 16), small max(2, unit / 4), spacing
    // unit / 2, and large the unit itself. A height of 13 gives unit 14, hence 1, 1, 3, 7 and 14.
    void metricsForTheHeightOfM_data()
    {
        QTest::addColumn<int>("mHeight");
        QTest::addColumn<double>("devicePixelRatio");
        QTest::addColumn<QList<int>>("metrics"); // grid, line, tiny, small, spacing, large, icon
        QTest::newRow("13 px") << 13 << 1.0 << QList<int>{14, 1, 1, 3, 7, 14, 22};
        QTest::newRow("16 px") << 16 << 1.0 << QList<int>{16, 2, 1, 4, 8, 16, 24};
        // The icon is one and a half units, but at least 16 divided by the pixel ratio, rounded up
        // to even. Unit 14 gives 21, so 22. Unit 6 gives 9, which loses to 16 at ratio 1; at ratio
        // 1.5 the minimum is about 10.7, so 12; at ratio 2 it is 8, so 9 wins and becomes 10.
        QTest::newRow("5 px, the icon minimum wins")
            << 5 << 1.0 << QList<int>{6, 1, 1, 2, 3, 6, 16};
        QTest::newRow("5 px at ratio 2") << 5 << 2.0 << QList<int>{6, 1, 1, 2, 3, 6, 10};
        QTest::newRow("5 px at ratio 1.5") << 5 << 1.5 << QList<int>{6, 1, 1, 2, 3, 6, 12};
        QTest::newRow("32 px") << 32 << 1.0 << QList<int>{32, 4, 2, 8, 16, 32, 48};
    }
    void metricsForTheHeightOfM()
    {
        QFETCH(int, mHeight);
        QFETCH(double, devicePixelRatio);
        QFETCH(QList<int>, metrics);
        const AppStyle::Metrics m = AppStyle::metricsFor(mHeight, devicePixelRatio);
        // The extra parentheses keep the commas of the braced list from being read as further
        // arguments of the macro.
        QCOMPARE((QList<int>{m.gridUnit, m.lineWidth, m.tinySpacing, m.smallSpacing, m.spacing,
                             m.largeSpacing, m.iconSize}),
                 metrics);
    }

    void devicePixelRatioRescalesTheIcon()
    {
        AppStyle style;
        QFont font(QStringLiteral("DejaVu Sans"));
        // The font is this small so that the icon size rests on its minimum, the part that depends
        // on the pixel ratio. With a large font the ratio would change nothing and the signal
        // would not come.
        font.setPixelSize(6);
        style.set_font(font);
        const int small = style.iconSize();
        QSignalSpy icon(&style, &AppStyle::iconSizeChanged);
        style.set_devicePixelRatio(style.devicePixelRatio() * 4);
        QCOMPARE(icon.count(), 1);
        QVERIFY(style.iconSize() < small);
        // A size set by hand is taken as it is, even an odd one, although the computed sizes are
        // even.
        style.set_iconSize(23);
        QCOMPARE(style.iconSize(), 23);
        style.reset_iconSize();
        // Resetting gives -1 and does not bring the computed size back.
        QCOMPARE(style.iconSize(), -1);
    }

    void metricsFollowTheFont()
    {
        AppStyle style;
        QFont font = style.font();
        font.setPixelSize(40);
        QSignalSpy grid(&style, &AppStyle::gridUnitChanged);
        style.set_font(font);
        // The expected values are measured from the same font instead of being written as numbers,
        // because the height of M depends on the fonts installed on the machine.
        const int h = QFontMetrics(font).boundingRect(QStringLiteral("M")).height();
        // An odd height goes up to the next even number, so 29 would give 30 and 30 would stay.
        const int unit = h % 2 ? h + 1 : h;
        QCOMPARE(grid.count(), 1);
        QCOMPARE(style.gridUnit(), unit);
        QCOMPARE(style.lineWidth(), std::max(1, unit / 8));
        QCOMPARE(style.smallSpacing(), std::max(2, unit / 4));
        QCOMPARE(style.largeSpacing(), unit);
        QCOMPARE(style.iconSize() % 2, 0);
        // The font is stored in the text form of QFont::toString(), so a change of that form would
        // affect fonts already saved.
        QCOMPARE(QSettings().value("appearance/font").toString(), font.toString());
        // A font given in pixels derives its secondary fonts in pixels too.
        QCOMPARE(style.smallFont().pixelSize(), 34);
        QCOMPARE(style.boldFont().pixelSize(), 40);

        // Setting an equal font again must not signal: the count stays at the one change from
        // above.
        style.set_font(font);
        QCOMPARE(grid.count(), 1);
    }

    // The sizes are factors of the main font: 10 points times 0.7 is 7 for tiny, times 0.85 is 8.5
    // for small, and divided by 0.85 twice is about 13.84 for huge. The bold fonts keep the size
    // of the font they come from.
    void secondaryFontsDerive()
    {
        AppStyle style;
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSizeF(10);
        style.set_font(font);
        QCOMPARE(style.tinyFont().pointSizeF(), 7.0);
        QCOMPARE(style.smallFont().pointSizeF(), 8.5);
        // The divisions have no exact result in floating point, hence a tolerance.
        QVERIFY(qAbs(style.hugeFont().pointSizeF() - 10 / 0.85 / 0.85) < 1e-9);
        QCOMPARE(style.boldFont().pointSizeF(), 10.0);
        // 75 is QFont::Bold on the Qt 5 weight scale, which runs from 0 to 99.
        QCOMPARE(style.boldFont().weight(), 75);
        QCOMPARE(style.tinyBoldFont().pointSizeF(), style.tinyFont().pointSizeF());
    }

    void fontWithWeightKeepsTheRest_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<int>("weight");
        QTest::addColumn<int>("expectedWeight");

        QFont points(QStringLiteral("DejaVu Sans"));
        // A fractional size shows up a copy made through the integer pointSize(), which would lose
        // the half point.
        points.setPointSizeF(13.5);
        points.setItalic(true);
        QFont pixels(QStringLiteral("DejaVu Serif"));
        pixels.setPixelSize(21);
        pixels.setUnderline(true);
        // The style name would win over the weight in font matching.
        QFont named(QStringLiteral("DejaVu Sans"));
        named.setPointSize(11);
        named.setStyleName(QStringLiteral("Book"));
        QTest::newRow("points, demi-bold") << points << int(QFont::DemiBold) << int(QFont::DemiBold);
        QTest::newRow("pixels, bold") << pixels << int(QFont::Bold) << int(QFont::Bold);
        QTest::newRow("style name, bold") << named << int(QFont::Bold) << int(QFont::Bold);
        // A weight above the scale is brought down to its top, 99.
        QTest::newRow("weight out of range") << points << 250 << 99;
    }

    void fontWithWeightKeepsTheRest()
    {
        QFETCH(QFont, font);
        QFETCH(int, weight);
        QFETCH(int, expectedWeight);
        AppStyle style;
        const QFont result = style.fontWithWeight(font, weight);
        QCOMPARE(result.weight(), expectedWeight);
        // The style name is dropped whenever the weight changes; the row with the name Book is the
        // one that puts this to the test.
        QVERIFY(result.styleName().isEmpty());
        QCOMPARE(result.family(), font.family());
        // A font sized in pixels reports -1 as its point size, and one sized in points reports -1
        // as its pixel size. Comparing both shows that the size and its unit survive.
        QCOMPARE(result.pointSizeF(), font.pointSizeF());
        QCOMPARE(result.pixelSize(), font.pixelSize());
        QCOMPARE(result.italic(), font.italic());
        QCOMPARE(result.underline(), font.underline());
        // The same weight gives the font back unchanged, style name included.
        QCOMPARE(style.fontWithWeight(font, font.weight()), font);
    }

    // These rows pin how stored values of an unexpected type are read. The number 2 reads false,
    // where QVariant::toBool() would give true, while the text x reads true. A timeout that is not
    // a number gives 10000.
    void displaySettingsRead_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("grid 2 reads false")
            << "appearance/targetListAsGrid" << QVariant(2) << QVariant(false);
        QTest::newRow("grid text reads true")
            << "appearance/targetListAsGrid" << QVariant("x") << QVariant(true);
        QTest::newRow("timeout text")
            << "appearance/tooltipTimeout" << QVariant("abc") << QVariant(10000);
        QTest::newRow("cell width")
            << "appearance/targetGridCellWidth" << QVariant(7) << QVariant(7);
    }
    void displaySettingsRead()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(QVariant, expected);
        QSettings().setValue(key, stored);
        AppStyle style;
        // The part of the key after the slash doubles as the property name:
        // appearance/tooltipTimeout reads the property tooltipTimeout. A row works only while the
        // two names agree.
        const QByteArray property = key.section('/', 1).toLatin1();
        QCOMPARE(style.property(property.constData()), expected);
    }

    void translationsChooseByStoredCode_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("storedAfter");
        QTest::newRow("exact") << "fr"
                               << "fr"
                               << "fr";
        // There is no catalogue for de_AT, so its language de is chosen, and the stored code is
        // replaced by the one found.
        QTest::newRow("country falls back to language") << "de_AT"
                                                        << "de"
                                                        << "de";
        QTest::newRow("full code only") << "nb_NO"
                                        << "nb_NO"
                                        << "nb_NO";
        // A language without a catalogue reads English, which is not a choice: the stored code
        // and the formats stay.
        QTest::newRow("no Chinese by language") << "zh_HK"
                                                << "en"
                                                << "zh_HK";
        QTest::newRow("unknown") << "pt_BR"
                                 << "en"
                                 << "pt_BR";
    }
    void translationsChooseByStoredCode()
    {
        QFETCH(QString, stored);
        QFETCH(QString, chosen);
        QFETCH(QString, storedAfter);
        // Swedish is chosen by none of the rows, so finding sv_SE afterwards shows that the
        // default locale was left alone.
        QLocale::setDefault(QLocale(QStringLiteral("sv_SE")));
        QSettings().setValue("locale", stored);
        AppTranslations translations(nullptr, QStringLiteral(":/translations"));
        QCOMPARE(translations.locales().size(), 13);
        QCOMPARE(translations.locales().value(translations.currentIndex()), chosen);
        QCOMPARE(QSettings().value("locale").toString(), storedAfter);
        // The formats change only when the catalogue was really chosen. For fr the stored and
        // chosen codes agree and the name becomes fr_FR; for pt_BR English is shown, the stored
        // code stays, and so does sv_SE.
        QCOMPARE(QLocale().name(),
                 chosen == storedAfter ? QLocale(chosen).name() : QStringLiteral("sv_SE"));
    }

    // The first start, without a stored choice: the system's locale, then its language alone.
    // A system language without a catalogue shows English, but English is no choice then: no
    // key is written and numbers and dates keep the system's formats, so that a later start,
    // in a language with a catalogue, shows that language. A start that found a catalogue
    // stored its code, which a later start keeps whatever the system says.
    void translationsFollowTheSystemLocale_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("stored"); // empty: no key
        QTest::addColumn<QString>("laterSystem");
        QTest::addColumn<QString>("laterShown");
        QTest::newRow("language of the country") << "de_AT"
                                                 << "de"
                                                 << "de"
                                                 << "fr_FR"
                                                 << "de";
        QTest::newRow("exact") << "nb_NO"
                               << "nb_NO"
                               << "nb_NO"
                               << "pt_BR"
                               << "nb_NO";
        // zh_HK has neither a catalogue of its own nor one for plain zh, so English is shown and
        // nothing is stored. The later start under zh_TW matches by its full code.
        QTest::newRow("Chinese only by full code") << "zh_HK"
                                                   << "en"
                                                   << ""
                                                   << "zh_TW"
                                                   << "zh_TW";
        QTest::newRow("no catalogue") << "pt_BR"
                                      << "en"
                                      << ""
                                      << "de_DE"
                                      << "de";
        QTest::newRow("no catalogue, twice") << "pt_BR"
                                             << "en"
                                             << ""
                                             << "pt_PT"
                                             << "en";
        QTest::newRow("C locale") << "C"
                                  << "en"
                                  << ""
                                  << "ja_JP"
                                  << "ja";
        QTest::newRow("POSIX locale") << "POSIX"
                                      << "en"
                                      << ""
                                      << "sv_SE"
                                      << "sv";
        QTest::newRow("none") << ""
                              << "en"
                              << ""
                              << "ru_RU"
                              << "ru";
    }
    void translationsFollowTheSystemLocale()
    {
        QFETCH(QString, system);
        QFETCH(QString, shown);
        QFETCH(QString, stored);
        QFETCH(QString, laterSystem);
        QFETCH(QString, laterShown);
        // The formats the system gives the program before it chooses a language.
        QLocale::setDefault(QLocale(system));
        // Read back instead of taken from the row, because QLocale normalises what it is given:
        // POSIX, for example, becomes the C locale.
        const QString systemFormats = QLocale().name();
        const QString threeFiles = QStringLiteral("Unable to import %n file(s).");
        {
            // This object is gone before the later start is played, so the first choice can only
            // carry over through the stored key.
            AppTranslations translations(nullptr, QStringLiteral(":/translations"), system);
            QCOMPARE(translations.locales().value(translations.currentIndex()), shown);
            // Reading a missing key also gives an empty string, so the value alone could not tell
            // a missing key from an empty one; contains() does.
            QCOMPARE(QSettings().contains("locale"), !stored.isEmpty());
            QCOMPARE(QSettings().value("locale").toString(), stored);
            QCOMPARE(QLocale().name(), stored.isEmpty() ? systemFormats : QLocale(stored).name());
            if (shown == QLatin1String("en")) {
                // Shown through the English catalogue: its plurals, not the texts as written.
                QCOMPARE(QCoreApplication::translate("Storage", qPrintable(threeFiles), nullptr, 3),
                         QStringLiteral("Unable to import 3 files."));
            }
        }
        QLocale::setDefault(QLocale(laterSystem));
        AppTranslations later(nullptr, QStringLiteral(":/translations"), laterSystem);
        QCOMPARE(later.locales().value(later.currentIndex()), laterShown);
        if (laterShown != QLatin1String("en")) {
            // It is enough that the text is not the English one. This shows that another catalogue
            // answers, without fixing the wording of each language here.
            QVERIFY(QCoreApplication::translate("Storage", qPrintable(threeFiles), nullptr, 3) !=
                    QStringLiteral("Unable to import 3 files."));
        }
    }

    // English shown for want of a catalogue becomes a choice when the user picks it in the
    // preferences: stored, and its formats taken, with the signals of a switch.
    void pickingTheEnglishShownStoresIt()
    {
        QLocale::setDefault(QLocale(QStringLiteral("pt_BR")));
        AppTranslations translations(nullptr, QStringLiteral(":/translations"),
                                     QStringLiteral("pt_BR"));
        const int en = translations.locales().indexOf("en");
        QCOMPARE(translations.currentIndex(), en);
        QSignalSpy changed(&translations, &AppTranslations::currentIndexChanged);
        // Setting the index already shown is no change, so nothing is signalled or stored.
        translations.set_currentIndex(en);
        QCOMPARE(changed.count(), 0);
        QVERIFY(!QSettings().contains("locale"));

        // choose() differs from the setter for the same index: English was only shown so far, so
        // picking it stores en, sets the formats and signals once. A second pick finds it stored
        // and stays silent.
        translations.choose(en);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(QSettings().value("locale").toString(), QString("en"));
        QCOMPARE(QLocale().name(), QString("en_US"));
        translations.choose(en);
        QCOMPARE(changed.count(), 1);

        // Picking another language goes the same way and adds one signal.
        translations.choose(translations.locales().indexOf("fr"));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(QSettings().value("locale").toString(), QString("fr"));
    }

    // Qt's own texts (its colour dialog, as the preferences open it) follow the language too,
    // in a dialog made before the switch as in one made after it; a language of which Qt has
    // no catalogue gives Qt's English.
    void qtDialogsSpeakTheLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("text"); // of a button or label of the dialog
        QTest::newRow("Japanese") << "ja"
                                  << "キャンセル";
        QTest::newRow("German") << "de"
                                << "Abbrechen";
        QTest::newRow("Swedish, from Qt's older catalogue") << "sv"
                                                            << "&Röd:";
        QTest::newRow("Norwegian, which Qt lacks") << "nb_NO"
                                                   << "Cancel";
    }
    void qtDialogsSpeakTheLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QString, text);
        // Collects the texts of all buttons and labels in the dialog, so a row can name whichever
        // text suits its language without knowing the widget that holds it.
        const auto texts = [](QColorDialog &dialog) {
            QStringList found;
            for (const QAbstractButton *button : dialog.findChildren<QAbstractButton *>())
                found.append(button->text());
            for (const QLabel *label : dialog.findChildren<QLabel *>())
                found.append(label->text());
            return found;
        };
        // Starting from French makes every row a real switch, and Annuler proves that Qt's own
        // texts were translated before it.
        QSettings().setValue("locale", "fr");
        AppTranslations translations(nullptr, QStringLiteral(":/translations"));
        QColorDialog before;
        // Only the dialog drawn by Qt has child widgets whose texts can be read; the platform's
        // own dialog would leave the search with nothing to find.
        before.setOption(QColorDialog::DontUseNativeDialog);
        QVERIFY(texts(before).contains(QStringLiteral("Annuler")));

        translations.set_currentIndex(translations.locales().indexOf(code));
        // Widgets that already exist learn of the new language through a posted event, so the
        // check has to let the event loop run and try again. The dialog made afterwards is checked
        // at once.
        QTRY_VERIFY2(texts(before).contains(text), qPrintable(texts(before).join('|')));
        QColorDialog after;
        after.setOption(QColorDialog::DontUseNativeDialog);
        QVERIFY2(texts(after).contains(text), qPrintable(texts(after).join('|')));
    }

    void languageListIsSortedByTitle()
    {
        AppTranslations translations(nullptr, QStringLiteral(":/translations"), QString());
        const QStringList titles = translations.titles();
        QCOMPARE(titles.size(), 13);
        // Comparing each title with the one before it is enough to prove the order of the whole
        // list, and equal titles are allowed.
        for (int i = 1; i < titles.size(); ++i)
            QVERIFY2(titles.at(i - 1).compare(titles.at(i), Qt::CaseInsensitive) <= 0,
                     qPrintable(titles.at(i - 1) + " > " + titles.at(i)));
        // Titles, locales and paths are parallel lists: one index means the same language in all
        // three, so sorting by title has to move the others along. For de the path is
        // :/translations/velko_de.qm.
        QCOMPARE(titles.at(translations.locales().indexOf("de")),
                 QStringLiteral("Deutsch (Deutschland)"));
        for (int i = 0; i < titles.size(); ++i) {
            QCOMPARE(translations.paths().at(i),
                     ":/translations/velko_" + translations.locales().at(i) + ".qm");
        }
    }

    void translationSwitchInstallsBeforeNotifying()
    {
        QSettings().setValue("locale", "en");
        AppTranslations translations(nullptr, QStringLiteral(":/translations"));
        const int fr = translations.locales().indexOf("fr");
        QString seenLocale;
        // The lambda runs while the signal is being sent, so it records the locale as a listener
        // sees it. Reading fr_FR there proves that the switch is complete before anyone is told.
        connect(&translations, &AppTranslations::currentIndexChanged, this,
                [&] { seenLocale = QLocale().name(); });
        translations.set_currentIndex(fr);
        QCOMPARE(seenLocale, QString("fr_FR"));
        QCOMPARE(QSettings().value("locale").toString(), QString("fr"));

        QSignalSpy just(&translations, &AppTranslations::currentIndexJustChanged);
        // With 13 languages the last index is 12, so 13 points past the end. The index still
        // changes and signals once, but the stored code stays fr, and setting 13 again does
        // nothing.
        translations.set_currentIndex(13);
        QCOMPARE(just.count(), 1);
        QCOMPARE(QSettings().value("locale").toString(), QString("fr"));
        translations.set_currentIndex(13);
        QCOMPARE(just.count(), 1);
    }

    void eventLogAddsDatedEntries()
    {
        EventLog log;
        // A new log already holds its start entry, so the entries added by a test begin at index
        // 1.
        QCOMPARE(log.items()->count(), 1);
        auto *first = log.itemList()->at(0);
        QCOMPARE(first->message(), QStringLiteral("Application started"));
        QCOMPARE(first->levelName(), QStringLiteral("Info"));

        QSignalSpy attention(&log, &EventLog::attentionRequested);
        log.info("a");
        log.warning("b");
        log.error("c");
        // The warning and the error ask for attention, the plain information does not.
        QCOMPARE(attention.count(), 2);
        QCOMPARE(log.items()->count(), 4);
        QStringList order;
        for (int i = 1; i < 4; ++i)
            order << log.itemList()->at(i)->message() + log.itemList()->at(i)->levelName();
        QCOMPARE(order, QStringList({"aInfo", "bWarning", "cError"}));
        QCOMPARE(log.itemList()->at(3)->date(), log.itemList()->at(3)->dateTime().date());
        QCOMPARE(log.itemList()->at(3)->textFormat(), Qt::PlainText);
        // Entries are stamped in UTC, so the date compared above is the UTC date and can differ
        // from the local one around midnight.
        QCOMPARE(log.itemList()->at(3)->dateTime().timeSpec(), Qt::UTC);

        auto *item = log.itemList()->at(1);
        // QSignalSpy keeps signal arguments as QVariants, so the enum has to be registered before
        // the spy is made.
        qRegisterMetaType<EventLogItem::EventLevel>();
        QSignalSpy level(item, &EventLogItem::levelChanged);
        // 7 is not a level. The write may be refused or accepted without effect; both pass, as
        // long as the level stays Info and no change is signalled.
        QVERIFY(!item->setProperty("level", 7) || item->level() == EventLogItem::Info);
        QCOMPARE(level.count(), 0);
        QCOMPARE(EventLogItem::enumEventLogItemEventLevel()->count(), 3);
    }

    // Outside text (a file name from an import, a sensor's text) is never taken as markup; only
    // the program's own link entry is, with its text escaped.
    void eventLogMarkup()
    {
        EventLog log;
        log.error(QStringLiteral("File <a href=\"http://x\">x</a>.db is not valid."));
        EventLogItem *plain = log.itemList()->at(1);
        QCOMPARE(plain->textFormat(), Qt::PlainText);
        QCOMPARE(plain->message(),
                 QStringLiteral("File <a href=\"http://x\">x</a>.db is not valid."));

        QSignalSpy attention(&log, &EventLog::attentionRequested);
        // The text and the address both hold characters with a meaning in markup. The angle
        // brackets become &lt; and &gt;, the ampersand becomes &amp;, and the quotes are
        // percent-encoded as %22, so they cannot end the href attribute early.
        log.errorWithLink(QStringLiteral("Driver <outdated> from "),
                          QUrl(QStringLiteral("https://velko.example/d?a=1&b=\"2\"")));
        EventLogItem *link = log.itemList()->at(2);
        QCOMPARE(link->textFormat(), Qt::RichText);
        QCOMPARE(link->level(), EventLogItem::Error);
        QCOMPARE(attention.count(), 1);
        QCOMPARE(link->message(),
                 QStringLiteral("Driver &lt;outdated&gt; from <a "
                                "href=\"https://velko.example/d?a=1&amp;b=%222%22\">"
                                "https://velko.example/d?a=1&amp;b=%222%22</a>"));
    }

    void applicationOpensTheStoreOnceTheCatalogueExists()
    {
        const QString folder =
            QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
        // Without the folder the program has to create its database from nothing, whatever an
        // earlier case left behind.
        QDir(folder).removeRecursively();
        // One known tag and one unknown: the filter is expected to keep issf and drop the other.
        QSettings().setValue("targets/tags1", QStringList({"issf", "no such tag"}));
        AppData app;
        // Building AppData does not open the store yet. Opening needs the event loop, which the
        // next line runs until the target catalogue is ready; by then the store must be open.
        QCOMPARE(app.storage()->state(), Storage::closed);
        QTRY_VERIFY(app.targetManager()->initialized());
        QCOMPARE(app.storage()->state(), Storage::opened);
        QVERIFY(QFile::exists(QDir(folder).filePath("storage.dat")));
        QVERIFY(!app.showMessageAndQuit());
        QCOMPARE(app.filteredTargets()->tags1(), QStringList({"issf"}));
        QVERIFY(app.filteredTargets()->count() > 0);
        app.filteredTargets()->set_tags1({"nra"});
        QCOMPARE(QSettings().value("targets/tags1").toStringList(), QStringList({"nra"}));

        // The start may have logged entries of its own, so the count is taken first. The new entry
        // then sits at exactly that index.
        const int entries = app.log()->items()->count();
        // Sent straight from the storage object to check the connection alone: a storage error
        // must end up as an error entry in the log.
        emit app.storage()->error(QStringLiteral("broken"));
        QCOMPARE(app.log()->items()->count(), entries + 1);
        QCOMPARE(app.log()->itemList()->at(entries)->level(), EventLogItem::Error);
    }

    void newerStoreShowsTheMessage()
    {
        const QString folder =
            QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "newer");
            db.setDatabaseName(QDir(folder).filePath("storage.dat"));
            QVERIFY(db.open());
            // user_version is a number SQLite keeps in the file header for the application's use.
            // The store takes 5 as a format newer than it knows and refuses the file.
            QSqlQuery(db).exec("PRAGMA user_version = 5");
        }
        // The database handle and the query live in the inner block because Qt wants both gone
        // before their connection is removed.
        QSqlDatabase::removeDatabase("newer");
        AppData app;
        // The target catalogue becomes ready even though the store is refused, so it serves as the
        // moment to wait for in this case too.
        QTRY_VERIFY(app.targetManager()->initialized());
        QCOMPARE(app.storage()->state(), Storage::errorUnsupportedFormatVersion);
        QVERIFY(app.showMessageAndQuit());
        QCOMPARE(app.message(), QStringLiteral("Existing training files are in newer format. "
                                               "Please reinstall the latest software."));
    }

    // A damaged training database is copied aside at open, as it was, and the event log says so.
    void damagedStoreIsReportedInTheLog()
    {
        const QString folder =
            QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        const QString file = QDir(folder).filePath("storage.dat");
        {
            // The inner block destroys the storage before the file's bytes are changed, so the
            // damage is done to a file this object no longer uses.
            Storage storage;
            QVERIFY(storage.createConnection(file, QStringLiteral("sound")));
            QVERIFY(storage.addShooter(QStringLiteral("Anna")));
        }
        // The damage goes into the root page of an index and not into the file header, so the file
        // still opens as a database and it takes the integrity check to find the fault.
        QVERIFY(storagefixture::damagePage(
            file, storagefixture::rootPage(file, QStringLiteral("persons_name_ix")),
            QByteArray(16, '\x7f')));
        // Taken after the damage and before the program starts, so that the later comparison
        // proves the copy holds the file as it was found, byte for byte.
        const QByteArray damaged = storagefixture::fileBytes(file);

        AppData app;
        QTRY_VERIFY(app.targetManager()->initialized());
        // The damage does not keep the store from opening.
        QCOMPARE(app.storage()->state(), Storage::opened);
        // The answer of the integrity check is waited for separately, since an open store does not
        // mean the check has finished. The path of the copy is read only after it.
        QTRY_VERIFY(app.storage()->integrityCheckAnswered());
        const QString copy = app.storage()->damagedCopyPath();
        QVERIFY(copy.startsWith(QDir(folder).filePath("storage-damaged-")));
        QCOMPARE(storagefixture::fileBytes(copy), damaged);
        const QList<QPointer<EventLogItem>> &items = app.log()->itemList()->items();
        QVERIFY(std::any_of(items.cbegin(), items.cend(), [&](EventLogItem *item) {
            // The list holds QPointers, which turn null when their entry is deleted, so each one
            // is tested before use.
            return item && item->level() == EventLogItem::Error &&
                   item->message().contains(QStringLiteral("is damaged")) &&
                   item->message().contains(copy);
        }));
    }

    void englishCatalogueHasPlurals()
    {
        QSettings().setValue("locale", "en");
        AppTranslations translations(nullptr, QStringLiteral(":/translations"));
        // The source text contains file(s) literally, so the right singular and plural can only
        // come from a loaded English catalogue. The last argument picks the form and replaces %n.
        QCOMPARE(QCoreApplication::translate("Storage", "Unable to import %n file(s).", nullptr, 1),
                 QString("Unable to import 1 file."));
        QCOMPARE(QCoreApplication::translate("Storage", "Unable to import %n file(s).", nullptr, 3),
                 QString("Unable to import 3 files."));
    }
};

// Provides main() with an application object, which the fonts, the dialogs and the waits on the
// event loop depend on.
QTEST_MAIN(TestAppShell)
#include "tst_appshell.moc"
