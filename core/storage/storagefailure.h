#pragma once

#include <QCoreApplication>
#include <QString>

class QSqlError;

// Why a write or read of the training database (or of a session document) failed, in a short
// clause of the user's language that follows a colon and carries no stop of its own: "The
// practice could not be saved: <reason>." The common failures of SQLite have reasons of their
// own; any other failure a general one. SQLite's own words are for the program's log alone.
class StorageFailure
{
    Q_DECLARE_TR_FUNCTIONS(StorageFailure)

public:
    // By SQLite's result code (primary or extended) where the error carries one, else by its text.
    static QString reason(const QSqlError &error);
    // By SQLite's result code; a code of 0 or less is looked up by the text instead.
    static QString reason(int sqliteCode, const QString &sqliteText = QString());
    // By SQLite's text alone ("database is locked", "disk I/O error", ...).
    static QString reason(const QString &sqliteText);

    // SQLite's own words, Qt's where SQLite gave none.
    static QString detail(const QSqlError &error);
};
