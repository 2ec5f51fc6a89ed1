/*
 * Runs one prepared statement on the SQLite handle behind an open Qt connection and reads its
 * columns through SQLite's own calls. The constructor prepares, bind() fills the placeholders,
 * next() steps, and the column getters read the row at which next() last answered true. Once
 * m_failed is set, next() refuses to step until reset() clears it. A failed prepare leaves
 * m_statement null, which reset() does not mend.
 */
#include "storage/sqliterowreader.h"

#include <QSqlDatabase>
#include <QSqlDriver>

#include <sqlite3.h>

namespace {

// The driver's handle comes wrapped in a variant. Its type name is compared first because data()
// is untyped, and another driver's handle would be read as the wrong pointer.
sqlite3 *connectionOf(const QSqlDatabase &db)
{
    if (!db.isOpen() || !db.driver())
        return nullptr;
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.data());
}

} // namespace

SqliteRowReader::SqliteRowReader(const QSqlDatabase &db, const QString &statement)
{
    sqlite3 *connection = connectionOf(db);
    if (!connection) {
        m_failed = true;
        return;
    }
    // The length is given in bytes, so a statement of 10 characters passes 20.
    const int code = sqlite3_prepare16_v2(connection, statement.utf16(),
                                          int(statement.size() * sizeof(QChar)), &m_statement,
                                          nullptr);
    if (code != SQLITE_OK) {
        // Preparing reads the schema, which another connection's lock may hold back.
        m_locked = (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED;
        // Taken before any further call on the connection, which may replace the message.
        m_error = QString::fromUtf8(sqlite3_errmsg(connection));
        sqlite3_finalize(m_statement);
        m_statement = nullptr;
        m_failed = true;
    }
}

bool SqliteRowReader::inTransaction(const QSqlDatabase &db)
{
    sqlite3 *connection = connectionOf(db);
    return connection && sqlite3_get_autocommit(connection) == 0;
}

// Also false without a usable connection, so false does not prove that something is running.
bool SqliteRowReader::idle(const QSqlDatabase &db)
{
    sqlite3 *connection = connectionOf(db);
    if (!connection || sqlite3_get_autocommit(connection) == 0)
        return false;
    // Walks the statements prepared on this connection, those of QSqlQuery and of other readers
    // included.
    for (sqlite3_stmt *statement = sqlite3_next_stmt(connection, nullptr); statement;
         statement = sqlite3_next_stmt(connection, statement)) {
        if (sqlite3_stmt_busy(statement))
            return false;
    }
    return true;
}

SqliteRowReader::~SqliteRowReader()
{
    sqlite3_finalize(m_statement);
}

bool SqliteRowReader::bind(int position, qint64 value)
{
    if (!m_statement)
        return false;
    // SQLite numbers placeholders from 1, so position 0 binds the first.
    if (sqlite3_bind_int64(m_statement, position + 1, value) == SQLITE_OK)
        return true;
    m_failed = true;
    m_error = QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(m_statement)));
    return false;
}

bool SqliteRowReader::bind(int position, const QString &value)
{
    if (!m_statement)
        return false;
    const QByteArray text = value.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, since text is gone when this method returns. A
    // null QString is bound as empty text, not as NULL.
    if (sqlite3_bind_text(m_statement, position + 1, text.constData(), text.size(),
                          SQLITE_TRANSIENT) == SQLITE_OK)
        return true;
    m_failed = true;
    m_error = QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(m_statement)));
    return false;
}

// Stop at the first false: after the last row the statement is reset, and another call would run
// it again from the start.
bool SqliteRowReader::next()
{
    if (!m_statement || m_failed)
        return false;
    const int code = sqlite3_step(m_statement);
    if (code == SQLITE_ROW)
        return true;
    if (code != SQLITE_DONE) {
        m_failed = true;
        // The low byte is the primary code: the extended SQLITE_BUSY_SNAPSHOT is 517, and 517 &
        // 0xff is 5, SQLITE_BUSY.
        m_locked = (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED;
        m_error = QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(m_statement)));
    }
    // Done with the statement: its read lock on the file goes now, not when the reader does.
    sqlite3_reset(m_statement);
    return false;
}

void SqliteRowReader::reset()
{
    if (!m_statement)
        return;
    // The result is ignored because it only repeats the error of the last step.
    sqlite3_reset(m_statement);
    m_failed = false;
    m_locked = false;
    m_error.clear();
}

int SqliteRowReader::columnCount() const
{
    return m_statement ? sqlite3_column_count(m_statement) : 0;
}

QString SqliteRowReader::columnName(int column) const
{
    return m_statement ? QString::fromUtf8(sqlite3_column_name(m_statement, column)) : QString();
}

int SqliteRowReader::columnType(int column) const
{
    return m_statement ? sqlite3_column_type(m_statement, column) : SQLITE_NULL;
}

// What Qt's SQLite driver stores for the column (its default precision keeps floats as double).
QVariant SqliteRowReader::value(int column) const
{
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_BLOB:
        // QByteArray copies the bytes, as SQLite's pointer holds only until the next step or
        // reset.
        return QByteArray(static_cast<const char *>(sqlite3_column_blob(m_statement, column)),
                          sqlite3_column_bytes(m_statement, column));
    case SQLITE_INTEGER:
        return qlonglong(sqlite3_column_int64(m_statement, column));
    case SQLITE_FLOAT:
        return sqlite3_column_double(m_statement, column);
    case SQLITE_NULL:
        return QVariant(QVariant::String);
    default:
        return QString(static_cast<const QChar *>(sqlite3_column_text16(m_statement, column)),
                       sqlite3_column_bytes16(m_statement, column) / int(sizeof(QChar)));
    }
}

qint64 SqliteRowReader::toLongLong(int column, bool *ok) const
{
    if (sqlite3_column_type(m_statement, column) == SQLITE_INTEGER) {
        if (ok)
            *ok = true;
        return sqlite3_column_int64(m_statement, column);
    }
    // Qt's conversion differs from SQLite's: the text "12abc" gives 0 with ok false, where
    // sqlite3_column_int64() would give 12.
    return value(column).toLongLong(ok);
}

int SqliteRowReader::toInt(int column) const
{
    if (sqlite3_column_type(m_statement, column) == SQLITE_INTEGER)
        return int(sqlite3_column_int64(m_statement, column));
    // Text that is no number gives 0 here, with no flag to tell it from a stored 0.
    return value(column).toInt();
}

double SqliteRowReader::toDouble(int column) const
{
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_FLOAT:
        return sqlite3_column_double(m_statement, column);
    case SQLITE_INTEGER:
        return double(sqlite3_column_int64(m_statement, column));
    default:
        return value(column).toDouble();
    }
}

QString SqliteRowReader::toString(int column) const
{
    if (sqlite3_column_type(m_statement, column) == SQLITE_TEXT) {
        // Plain ASCII (uuids, most names) is the same in any encoding; anything else is
        // converted by SQLite, as the driver has it converted.
        const auto *text = sqlite3_column_text(m_statement, column);
        // Asked after sqlite3_column_text(), so that it counts the bytes of that UTF-8 form.
        const int size = sqlite3_column_bytes(m_statement, column);
        bool ascii = text != nullptr;
        for (int i = 0; ascii && i < size; ++i)
            ascii = text[i] < 0x80;
        if (ascii)
            return QString::fromLatin1(reinterpret_cast<const char *>(text), size);
    }
    // "Anna" was returned above, while "Zoë" has bytes from 0x80 up and comes here. The UTF-16
    // conversion in value() may invalidate text, so it must not be used afterwards.
    return value(column).toString();
}
