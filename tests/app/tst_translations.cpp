#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

// Every text of the program has a finished translation in every catalogue. lupdate extracts the
// texts of app/, core/ and qml/ into copies of the catalogues the way
// tools/update-translations.sh does, so a text added to a page without a translation shows up
// here as an unfinished entry of the copy, named with its context and language.
class TestTranslations : public QObject
{
    Q_OBJECT

private:
    struct Message
    {
        QString context;
        QString source;
        bool numerus = false;
        bool finished = false;
        QStringList translations;
    };

    static QStringList sorted(QStringList list)
    {
        list.sort();
        return list;
    }

    static QStringList matches(const QRegularExpression &pattern, const QString &text)
    {
        QStringList found;
        auto it = pattern.globalMatch(text);
        while (it.hasNext())
            found.append(it.next().captured());
        return sorted(found);
    }

    static QList<Message> readCatalogue(const QString &path, QString *error)
    {
        QList<Message> messages;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            *error = file.errorString();
            return messages;
        }
        QXmlStreamReader xml(&file);
        QString context;
        Message message;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            const auto name = xml.name();
            if (name == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                message = Message();
                message.context = context;
                message.numerus = xml.attributes().value("numerus") == QLatin1String("yes");
            } else if (name == QLatin1String("source")) {
                message.source = xml.readElementText();
            } else if (name == QLatin1String("translation")) {
                message.finished = xml.attributes().value("type").isEmpty();
                if (message.numerus) {
                    while (xml.readNextStartElement()) {
                        if (xml.name() == QLatin1String("numerusform"))
                            message.translations.append(xml.readElementText());
                        else
                            xml.skipCurrentElement();
                    }
                } else {
                    message.translations.append(xml.readElementText());
                }
                messages.append(message);
            }
        }
        if (xml.hasError())
            *error = xml.errorString();
        return messages;
    }

    static QString run(const QString &program, const QStringList &arguments, int *exitCode)
    {
        QProcess process;
        process.setWorkingDirectory(QStringLiteral(VELKO_SOURCE_DIR));
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, arguments);
        if (!process.waitForFinished(120000)) {
            *exitCode = -1;
            return process.errorString();
        }
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        return QString::fromUtf8(process.readAll());
    }

    QTemporaryDir m_dir;
    QStringList m_languages;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(QFileInfo(QStringLiteral(VELKO_LUPDATE)).isExecutable(),
                 "lupdate (Debian package qttools5-dev-tools) not found: " VELKO_LUPDATE);
        QVERIFY(m_dir.isValid());
        const QDir source(QStringLiteral(VELKO_SOURCE_DIR "/resources/translations"));
        QStringList others;
        QString english;
        for (const QString &name : source.entryList({QStringLiteral("velko_*.ts")}, QDir::Files)) {
            const QString copy = m_dir.filePath(name);
            QVERIFY(QFile::copy(source.filePath(name), copy));
            m_languages.append(name.mid(6).chopped(3));
            if (name == QLatin1String("velko_en.ts"))
                english = copy;
            else
                others.append(copy);
        }
        QCOMPARE(m_languages.size(), 13);
        QVERIFY(!english.isEmpty());

        const QStringList common{QStringLiteral("-silent"), QStringLiteral("-no-obsolete"),
                                 QStringLiteral("-locations"), QStringLiteral("none"),
                                 QStringLiteral("-extensions"), QStringLiteral("cpp,h,qml,js"),
                                 QStringLiteral("app"), QStringLiteral("core"),
                                 QStringLiteral("qml")};
        int exitCode = 0;
        QString output = run(QStringLiteral(VELKO_LUPDATE),
                             common + QStringList{QStringLiteral("-ts")} + others, &exitCode);
        QVERIFY2(exitCode == 0, qPrintable(output));
        // The English catalogue carries only the plural forms; its other texts are the sources.
        output = run(QStringLiteral(VELKO_LUPDATE),
                     common + QStringList{QStringLiteral("-pluralonly"), QStringLiteral("-ts"),
                                          english},
                     &exitCode);
        QVERIFY2(exitCode == 0, qPrintable(output));
    }

    void everyTextTranslated_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : qAsConst(m_languages))
            QTest::newRow(qPrintable(language)) << language;
    }

    // Finished, with the placeholders and markup of the source, in every plural form.
    void everyTextTranslated()
    {
        QFETCH(QString, language);
        QString error;
        const QList<Message> messages =
            readCatalogue(m_dir.filePath("velko_" + language + ".ts"), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        if (language != QLatin1String("en"))
            QVERIFY(!messages.isEmpty());

        static const QRegularExpression placeholder(QStringLiteral("%L?(\\d{1,2}|n)"));
        static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
        QStringList faults;
        for (const Message &m : messages) {
            const QString where = m.context + QLatin1String(": \"") + m.source + QLatin1Char('"');
            bool empty = m.translations.isEmpty();
            for (const QString &t : m.translations)
                empty = empty || t.isEmpty();
            if (!m.finished || empty) {
                faults.append(QLatin1String("no translation: ") + where);
                continue;
            }
            const QStringList wanted = matches(placeholder, m.source);
            for (const QString &t : m.translations) {
                QStringList found = matches(placeholder, t);
                // A singular form may spell the count out ("one shot") instead of "%n" (or
                // "%Ln", the count in the user's digits).
                const QString count = wanted.contains(QLatin1String("%Ln"))
                                          ? QStringLiteral("%Ln")
                                          : QStringLiteral("%n");
                if (m.numerus && !found.contains(count))
                    found = sorted(found << count);
                if (found != wanted)
                    faults.append(QLatin1String("placeholders differ: ") + where + " -> " + t);
                else if (matches(tag, t) != matches(tag, m.source))
                    faults.append(QLatin1String("markup differs: ") + where + " -> " + t);
            }
        }
        QVERIFY2(faults.isEmpty(),
                 qPrintable(QStringLiteral("%1 text(s) of velko_%2.ts (run "
                                           "tools/update-translations.sh and translate them):\n  ")
                                .arg(faults.size())
                                .arg(language) +
                            faults.join(QLatin1String("\n  "))));
    }

    // As a careful writer of the language writes: a text that ends a sentence ends with the
    // language's stop, once; French sets a narrow no-break space before ":", ";", "!" and "?"
    // and inside guillemets, and French and Italian write the typographic apostrophe; Japanese
    // and Chinese write full-width colons and parentheses (half-width ones only around Latin
    // letters); no language puts a space before an ellipsis or writes straight double quotes
    // (beyond markup); a file name stands in the quotes of the language, which in Japanese and
    // Chinese set it apart without a space, as a particle follows a value's name. For English,
    // the sources themselves.
    void writtenAsTheLanguageWrites_data() { everyTextTranslated_data(); }
    void writtenAsTheLanguageWrites()
    {
        QFETCH(QString, language);
        const bool english = language == QLatin1String("en");
        QString error;
        // The English catalogue holds the plural texts alone: every source is in any other.
        QList<Message> messages = readCatalogue(
            m_dir.filePath(QLatin1String("velko_") + (english ? "de" : language) + ".ts"), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        if (english) {
            for (Message &m : messages)
                m.translations = QStringList{m.source};
        }
        const bool fullWidth =
            language == QLatin1String("ja") || language.startsWith(QLatin1String("zh"));
        const bool french = language == QLatin1String("fr");
        const QHash<QString, QString> quotes{
            {"cs", "\u201e%1\u201c"},      {"de", "\u201e%1\u201c"},    {"es", "\u00ab%1\u00bb"},
            {"fr", "\u00ab\u202f%1\u202f\u00bb"}, {"it", "\u00ab%1\u00bb"}, {"ja", "\u300c%1\u300d"},
            {"nb_NO", "\u00ab%1\u00bb"},   {"pl", "\u201e%1\u201d"},    {"ru", "\u00ab%1\u00bb"},
            {"sv", "\u201d%1\u201d"},      {"zh_CN", "\u201c%1\u201d"}, {"zh_TW", "\u300c%1\u300d"}};
        QVERIFY(english || quotes.contains(language));

        static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
        static const QRegularExpression frenchPunctuation(
            QStringLiteral("(?<!\u202f)[:;!?](?!//)|\u00ab(?!\u202f)|(?<!\u202f)\u00bb"));
        static const QRegularExpression halfWidth(
            QStringLiteral(": |:$|\\((?![\\x{20}-\\x{7e}]*\\))|(?<=[^\\x{20}-\\x{7e}])\\)"));
        // "file" right before its name: the name comes in the language's quotes, so a space
        // there shows as a wide gap.
        static const QRegularExpression spacedFileName(
            QStringLiteral("(\u30D5\u30A1\u30A4\u30EB|\u6587\u4EF6|\u6A94\u6848) %\\d"));
        // A value's name in a refusal of an import (the %1 that begins the source, a phrase of
        // the language, but in a number with its unit) runs on into its particle or verb,
        // without a space.
        static const QRegularExpression spacedName(QStringLiteral("%1 (?![\\x{20}-\\x{7e}])"));
        static const QRegularExpression unitPattern(QStringLiteral("^%1 [a-z]+$"));
        QStringList faults;
        for (const Message &m : messages) {
            if (!m.finished)
                continue; // told above
            const QString where = m.context + QLatin1String(": \"") + m.source + QLatin1String("\" -> ");
            if (english && m.context == QLatin1String("FileNameText"))
                continue; // the quotes themselves
            if (m.context == QLatin1String("FileNameText")) {
                for (const QString &t : m.translations) {
                    if (t != quotes.value(language))
                        faults.append(QLatin1String("not the quotes of the language: ") + where + t);
                }
                continue;
            }
            const QChar end = m.source.isEmpty() ? QChar() : m.source.back();
            for (const QString &translation : m.translations) {
                const QString t = QString(translation).remove(tag);
                const auto fault = [&](const char *what) {
                    faults.append(QLatin1String(what) + QLatin1String(": ") + where + translation);
                };
                if (t.isEmpty())
                    continue;
                const QChar last = t.back();
                const QChar before = t.size() > 1 ? t.at(t.size() - 2) : QChar();
                // The sources' stops are the measure of the others'.
                if (!english && end == QLatin1Char('.') &&
                    !m.source.endsWith(QLatin1String("..")) &&
                    last != (fullWidth ? QChar(0x3002) : QChar('.')))
                    fault("no stop");
                if (!english && (last == QLatin1Char('.') || last == QChar(0x3002)) &&
                    (before == QLatin1Char('.') || before == QChar(0x3002)))
                    fault("two stops");
                if (t.contains(QStringLiteral(" \u2026")) || t.contains(QLatin1String(" ...")))
                    fault("a space before the ellipsis");
                if (t.contains(QLatin1Char('"')))
                    fault("straight double quotes");
                if ((french || language == QLatin1String("it")) && t.contains(QLatin1Char('\'')))
                    fault("a straight apostrophe");
                if (french && t.contains(frenchPunctuation))
                    fault("no narrow no-break space");
                if (fullWidth && t.contains(halfWidth))
                    fault("half-width punctuation");
                if (fullWidth && t.contains(spacedFileName))
                    fault("a space beside a file name in quotes");
                if (fullWidth && m.context == QLatin1String("SessionImport") &&
                    m.source.startsWith(QLatin1String("%1 ")) && !m.source.contains(unitPattern) &&
                    t.contains(spacedName))
                    fault("a space after the name of a value");
            }
        }
        QVERIFY2(faults.isEmpty(),
                 qPrintable(QStringLiteral("%1 text(s) of velko_%2.ts:\n  ")
                                .arg(faults.size())
                                .arg(language) +
                            faults.join(QLatin1String("\n  "))));
    }

    // Qt's own count agrees: lrelease compiles the catalogue with no unfinished entry.
    void lreleaseFindsNothingUnfinished_data() { everyTextTranslated_data(); }
    void lreleaseFindsNothingUnfinished()
    {
        QFETCH(QString, language);
        int exitCode = 0;
        const QString output = run(QStringLiteral(VELKO_LRELEASE),
                                   {m_dir.filePath("velko_" + language + ".ts"),
                                    QStringLiteral("-qm"),
                                    m_dir.filePath("velko_" + language + ".qm")},
                                   &exitCode);
        QVERIFY2(exitCode == 0, qPrintable(output));
        const auto match =
            QRegularExpression(QStringLiteral("\\((\\d+) finished and (\\d+) unfinished\\)"))
                .match(output);
        if (language == QLatin1String("en") && !match.hasMatch())
            return; // no plural text in the program
        QVERIFY2(match.hasMatch(), qPrintable(output));
        QVERIFY2(match.captured(2) == QLatin1String("0"), qPrintable(output));
    }
};

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
