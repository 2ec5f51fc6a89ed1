#pragma once

#include "property.h"

#include <QLocale>
#include <QPointer>
#include <QStringList>
#include <QTranslator>

// The interface language: the catalogues carried in the resources, the chosen one installed in
// the application and made the default locale, and the choice kept under "locale".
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

    QString m_directory;
    int m_currentIndex = -1;
    QPointer<QTranslator> m_translator;
};
