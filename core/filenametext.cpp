#include "filenametext.h"

#include <QCoreApplication>

QString FileNameText::quoted(const QString &name)
{
    // One pass: the name may hold "%" signs of its own.
    return QCoreApplication::translate(
               "FileNameText", "“%1”",
               "a file name or path set apart within a sentence, with the quotes of the language")
        .arg(name);
}
