#pragma once

#include <QString>

// A file's name or path inside a sentence of the user's language, set apart with that language's
// quotes: names hold blanks and dots of their own ("Unsaved practice 2026-12-16 19-31-53.velko-tarno")
// and would otherwise run into the words around them.
namespace FileNameText {
QString quoted(const QString &name);
} // namespace FileNameText
