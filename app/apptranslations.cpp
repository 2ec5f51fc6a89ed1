#include "apptranslations.h"

#include "settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QLocale>
#include <QLoggingCategory>

#include <algorithm>

Q_LOGGING_CATEGORY(lcAt, "at", QtWarningMsg)

namespace {
const QString localeKey = QStringLiteral("locale");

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
    // A language without a catalogue (the C or POSIX locale among them) reads English rather
    // than an empty choice.
    if (index < 0)
        index = m_locales.indexOf(QStringLiteral("en"));
    if (index >= 0)
        set_currentIndex(index);
}

void AppTranslations::set_currentIndex(int currentIndex)
{
    if (currentIndex == m_currentIndex)
        return;
    const int previous = m_currentIndex;
    m_currentIndex = currentIndex;
    emit currentIndexJustChanged(currentIndex, previous);
    emit currentIndexChanged(currentIndex);
}

void AppTranslations::switchLanguage(int index)
{
    if (index < 0 || index >= m_locales.size())
        return;
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator);
    else
        m_translator = new QTranslator(this);
    if (m_translator->load(m_paths.at(index), m_directory))
        QCoreApplication::installTranslator(m_translator);
    Settings::setValue(localeKey, m_locales.at(index));
    QLocale::setDefault(QLocale(m_locales.at(index)));
}
