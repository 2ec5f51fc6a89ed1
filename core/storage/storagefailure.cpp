/*
 * Turns a failed SQLite operation into a short translated clause for the user. Each overload of
 * the lookup ends in the one taking a code and a text: the code is sorted first, the text by its
 * wording if the code settles nothing, and the resulting kind picks the clause. Nothing is kept
 * between calls, so they may come in any order.
 */
#include "storage/storagefailure.h"

#include <QSqlError>

#include <sqlite3.h>

namespace {

// Other also means "not recognised yet": it is what sends a lookup on from the code to the text.
enum class Kind { Other, Busy, ReadOnly, Full, InputOutput, Damaged, CannotOpen };

Kind kindOfCode(int code)
{
    // For example, 778 (SQLITE_IOERR_WRITE) & 0xff is 10, SQLITE_IOERR.
    switch (code & 0xff) { // an extended code carries its primary one in the low byte
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return Kind::Busy;
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return Kind::ReadOnly;
    case SQLITE_FULL:
        return Kind::Full;
    case SQLITE_IOERR:
        return Kind::InputOutput;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return Kind::Damaged;
    case SQLITE_CANTOPEN:
        return Kind::CannotOpen;
    default:
        return Kind::Other;
    }
}

// Qt passes no code with the failures of a transaction's begin and commit, only SQLite's words.
Kind kindOfText(const QString &text)
{
    // Lowered once because the patterns below are lower case: "disk I/O error" has to match "i/o
    // error".
    const QString t = text.toLower();
    if (t.contains(QLatin1String("locked")))
        return Kind::Busy;
    if (t.contains(QLatin1String("readonly")) || t.contains(QLatin1String("read-only")) ||
        t.contains(QLatin1String("permission denied")))
        return Kind::ReadOnly;
    if (t.contains(QLatin1String("is full")))
        return Kind::Full;
    if (t.contains(QLatin1String("i/o error")))
        return Kind::InputOutput;
    if (t.contains(QLatin1String("malformed")) || t.contains(QLatin1String("not a database")))
        return Kind::Damaged;
    if (t.contains(QLatin1String("unable to open")))
        return Kind::CannotOpen;
    return Kind::Other;
}

} // namespace

QString StorageFailure::reason(const QSqlError &error)
{
    bool numeric = false;
    const int code = error.nativeErrorCode().toInt(&numeric);
    // An empty or non-numeric native code becomes 0, which leaves the decision to the text.
    return reason(numeric ? code : 0, detail(error));
}

QString StorageFailure::reason(int sqliteCode, const QString &sqliteText)
{
    Kind kind = sqliteCode > 0 ? kindOfCode(sqliteCode) : Kind::Other;
    // A positive code without a kind of its own, such as SQLITE_ERROR (1), gets here too, so its
    // text can still name the cause.
    if (kind == Kind::Other)
        kind = kindOfText(sqliteText);
    switch (kind) {
    case Kind::Busy:
        return tr("the database is in use by another program");
    case Kind::ReadOnly:
        return tr("the database file is read-only");
    case Kind::Full:
        return tr("the disk is full");
    case Kind::InputOutput:
        return tr("the disk could not be read or written");
    case Kind::Damaged:
        return tr("the database file is damaged");
    case Kind::CannotOpen:
        return tr("the database file is missing or cannot be opened");
    // With no default label, a compiler can warn when a new Kind has no clause.
    case Kind::Other:
        break;
    }
    return tr("the database reported an error");
}

QString StorageFailure::reason(const QString &sqliteText)
{
    return reason(0, sqliteText);
}

QString StorageFailure::detail(const QSqlError &error)
{
    const QString text = error.databaseText().trimmed();
    return text.isEmpty() ? error.text().trimmed() : text;
}
