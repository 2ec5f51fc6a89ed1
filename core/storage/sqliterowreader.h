#pragma once

#include <QString>
#include <QVariant>

class QSqlDatabase;
struct sqlite3_stmt;

// The rows of one statement read straight from SQLite on an open Qt connection, for the loads
// that read a whole table (a store's session list): a row costs a fraction of what QSqlQuery
// spends on it, which turns every column into a variant and every text into UTF-16 through
// SQLite. Each read answers what QSqlQuery's value(column) converted the same way would:
// columns of the expected type are taken as they are, any other goes through the variant that
// Qt's SQLite driver makes for it, so that a damaged row reads as it always did.
class SqliteRowReader
{
public:
    // Prepares the statement on the connection; isValid() tells whether that worked.
    SqliteRowReader(const QSqlDatabase &db, const QString &statement);
    ~SqliteRowReader();
    SqliteRowReader(const SqliteRowReader &) = delete;
    SqliteRowReader &operator=(const SqliteRowReader &) = delete;

    // Whether a transaction is open on the connection (SQLite is not in autocommit mode).
    static bool inTransaction(const QSqlDatabase &db);
    // Whether nothing is under way on the connection: no transaction, no statement stepping.
    static bool idle(const QSqlDatabase &db);

    bool isValid() const { return m_statement != nullptr; }
    // Binds the statement's placeholder at `position` (from 0), before the first next().
    bool bind(int position, qint64 value);
    bool bind(int position, const QString &value);
    // The next row; false at the end and on a failure, which failed() then tells.
    bool next();
    // Back before the first row, the bindings kept, so that the statement can run again.
    void reset();
    bool failed() const { return m_failed; }
    // The failure was another connection's lock on the file (SQLite's BUSY or LOCKED): the
    // statement read nothing, and may be run again.
    bool locked() const { return m_locked; }
    // SQLite's words for the failure.
    QString errorText() const { return m_error; }

    // The statement's columns: their number, their names, and a column's storage class in the
    // row (SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB or SQLITE_NULL), which SQLite
    // tells without reading a blob or a text.
    int columnCount() const;
    QString columnName(int column) const;
    int columnType(int column) const;
    // The column's value as the driver gives it.
    QVariant value(int column) const;
    // value(column).toLongLong(ok), .toInt(), .toDouble() and .toString().
    qint64 toLongLong(int column, bool *ok = nullptr) const;
    int toInt(int column) const;
    double toDouble(int column) const;
    QString toString(int column) const;

private:
    sqlite3_stmt *m_statement = nullptr;
    bool m_failed = false;
    bool m_locked = false;
    QString m_error;
};
