#pragma once

#include "property.h"

#include <QLocale>
#include <QPointer>
#include <QStringList>
#include <QTranslator>
#include <QVector>

// The interface language: the catalogues carried in the resources, the chosen one installed in
// the application (with Qt's own catalogues of that language, for Qt's dialogs) and made the
// default locale, and the choice kept under "locale".
class AppTranslations : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int currentIndex READ currentIndex WRITE set_currentIndex RESET reset_currentIndex
                   NOTIFY currentIndexChanged)
    VK_READONLY_PROPERTY(QStringList, locales)
    VK_READONLY_PROPERTY(QStringList, titles)
    VK_READONLY_PROPERTY(QStringList, paths)
    VK_READONLY_PROPERTY(QString, systemNativeCountryName)

public:
    // Without a stored choice the language follows `systemLocale` (a name such as "de_AT"),
    // the system's locale unless given.
    AppTranslations(QObject *parent, const QString &directory,
                    const QString &systemLocale = QLocale::system().name());

    int currentIndex() const { return m_currentIndex; }

    // The user's pick in the language selector. Unlike set_currentIndex it also stores the
    // language already shown when that one was not chosen (English for want of a catalogue of
    // the system's language).
    Q_INVOKABLE void choose(int index);

public Q_SLOTS:
    void set_currentIndex(int currentIndex);
    void reset_currentIndex() { set_currentIndex(-1); }

Q_SIGNALS:
    // Emitted before currentIndexChanged; the language switch runs on it, so whatever listens to
    // currentIndexChanged already sees the new catalogue and default locale.
    void currentIndexJustChanged(int currentIndex, int previousValue);
    void currentIndexChanged(int currentIndex);

private:
    void switchLanguage(int index);
    void installCatalogues(int index);
    void installQtCatalogues(const QLocale &locale);

    QString m_directory;
    int m_currentIndex = -1;
    // English shown because neither the stored code nor the system's language has a catalogue:
    // not a choice, so nothing is stored and the formats stay the system's.
    bool m_shownWithoutChoice = false;
    QPointer<QTranslator> m_translator;
    // Qt's own catalogues of the language, one per module whose texts the program shows.
    QVector<QPointer<QTranslator>> m_qtTranslators;
};
