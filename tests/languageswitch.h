#pragma once

#include "appdata.h"
#include "apptranslations.h"

#include <QTest>

// Switches the program to the language with this code as the preferences page does, and makes
// the switch happen even when that language is already current, so that every listener hears it.
inline void switchLanguage(AppData *app, const QString &code)
{
    AppTranslations *translations = app->translations();
    const int index = translations->locales().indexOf(code);
    QVERIFY2(index >= 0, qPrintable(code));
    if (translations->currentIndex() == index)
        translations->set_currentIndex(-1);
    translations->set_currentIndex(index);
}
