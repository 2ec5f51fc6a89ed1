#include "apptranslations.h"

#include "settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QLibraryInfo>
#include <QLocale>
#include <QLoggingCategory>

#include <algorithm>
#include <iterator>

Q_LOGGING_CATEGORY(lcAt, "at", QtWarningMsg)

namespace {
const QString localeKey = QStringLiteral("locale");

// Qt's modules whose texts reach the user: the file and colour dialogs and the standard buttons
// (qtbase), Qt Quick and its dialogs and controls, and sound.
const char *const qtModules[] = {"qtbase", "qtdeclarative", "qtquickcontrols", "qtquickcontrols2",
                                 "qtmultimedia"};

struct Catalogue
{
    QString code;
    QString title;
    QString path;
};
} // namespace

AppTranslations::AppTranslations(QObject *parent, const QString &directory,
                                 const QString &systemLocale)
    : QObject(parent)
    , m_directory(directory)
{
    set_systemNativeCountryName(QLocale::system().nativeCountryName());

    QVector<Catalogue> catalogues;
    QDirIterator it(directory, QDir::Files);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!path.endsWith(QLatin1String(".qm")) || !path.contains(QLatin1Char('_')))
            continue;
        const QString code = path.mid(path.indexOf(QLatin1Char('_')) + 1).chopped(3);
        const QLocale locale(code);
        catalogues.append({code,
                           locale.nativeLanguageName() + QLatin1String(" (") +
                               locale.nativeCountryName() + QLatin1Char(')'),
                           path});
    }
    // Case-insensitive, otherwise by character code: the order must not depend on the locale.
    std::stable_sort(catalogues.begin(), catalogues.end(),
                     [](const Catalogue &a, const Catalogue &b) {
                         return a.title.compare(b.title, Qt::CaseInsensitive) < 0;
                     });
    QStringList locales, titles, paths;
    for (const Catalogue &c : qAsConst(catalogues)) {
        locales.append(c.code);
        titles.append(c.title);
        paths.append(c.path);
    }
    set_locales(locales);
    set_titles(titles);
    set_paths(paths);

    connect(this, &AppTranslations::currentIndexJustChanged, this,
            [this](int index, int) { switchLanguage(index); });

    const QString wanted =
        Settings::contains(localeKey) ? Settings::stringValue(localeKey, QString()) : systemLocale;
    int index = m_locales.indexOf(wanted);
    if (index < 0)
        index = m_locales.indexOf(wanted.section(QLatin1Char('_'), 0, 0));
    if (index >= 0) {
        set_currentIndex(index);
        return;
    }
    // A language without a catalogue (the C or POSIX locale among them) reads English rather
    // than an empty choice; but English is then not the user's choice, so the next start follows
    // the system again and numbers and dates keep the system's formats.
    index = m_locales.indexOf(QStringLiteral("en"));
    if (index < 0)
        return;
    m_currentIndex = index;
    m_shownWithoutChoice = true;
    installCatalogues(index);
}

void AppTranslations::set_currentIndex(int currentIndex)
{
    if (currentIndex == m_currentIndex)
        return;
    const int previous = m_currentIndex;
    m_currentIndex = currentIndex;
    m_shownWithoutChoice = false;
    emit currentIndexJustChanged(currentIndex, previous);
    emit currentIndexChanged(currentIndex);
}

void AppTranslations::choose(int index)
{
    if (index != m_currentIndex || !m_shownWithoutChoice) {
        set_currentIndex(index);
        return;
    }
    // The same language, now chosen: stored, and its formats taken, as at any switch.
    m_shownWithoutChoice = false;
    emit currentIndexJustChanged(index, index);
    emit currentIndexChanged(index);
}

void AppTranslations::switchLanguage(int index)
{
    if (index < 0 || index >= m_locales.size())
        return;
    installCatalogues(index);
    Settings::setValue(localeKey, m_locales.at(index));
    QLocale::setDefault(QLocale(m_locales.at(index)));
}

void AppTranslations::installCatalogues(int index)
{
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator);
    else
        m_translator = new QTranslator(this);
    installQtCatalogues(QLocale(m_locales.at(index)));
    if (m_translator->load(m_paths.at(index), m_directory))
        QCoreApplication::installTranslator(m_translator);
}

// A module without a catalogue for the language keeps Qt's English texts.
void AppTranslations::installQtCatalogues(const QLocale &locale)
{
    for (const QPointer<QTranslator> &translator : qAsConst(m_qtTranslators)) {
        if (translator)
            QCoreApplication::removeTranslator(translator);
    }
    if (m_qtTranslators.isEmpty()) {
        for (std::size_t i = 0; i < std::size(qtModules); ++i)
            m_qtTranslators.append(new QTranslator(this));
    }
    const QString folder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    for (int i = 0; i < m_qtTranslators.size(); ++i) {
        QTranslator *translator = m_qtTranslators.at(i);
        if (!translator)
            continue;
        const QString module = QLatin1String(qtModules[i]);
        bool loaded = translator->load(locale, module, QStringLiteral("_"), folder);
        // Some languages (Swedish) have only the older catalogue of all of Qt's texts.
        if (!loaded && i == 0)
            loaded = translator->load(locale, QStringLiteral("qt"), QStringLiteral("_"), folder);
        if (loaded)
            QCoreApplication::installTranslator(translator);
    }
}
