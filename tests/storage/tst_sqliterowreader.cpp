// The row reader answers what QSqlQuery answers for the same column, whatever a damaged file
// holds there: each value is stored in a column without a declared type (so SQLite keeps it as
// given) and read back both ways.

#include "storage/sqliterowreader.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <limits>

// Keeps one SQLite file open under a named connection for the whole run and checks a row reader
// against it. The set-up creates the table, and each test then finds the connection by its name
// and empties the table before it inserts, so no test depends on rows that another left. The
// data-driven test stores one value per run and compares the reader's conversions with those of
// QVariant. The last test covers a bound parameter and the two ways in which a reader starts out
// invalid.
class TestSqliteRowReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void readsAsQSqlQuery_data();
    void readsAsQSqlQuery();
    void boundStatementAndFailures();

private:
    QTemporaryDir m_dir;
    QString m_connection = QStringLiteral("reader");
};

void TestSqliteRowReader::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(m_dir.filePath(QStringLiteral("values.db")));
    QVERIFY(db.open());
    QSqlQuery query(db);
    QVERIFY(query.exec(QStringLiteral("CREATE TABLE cells (id INTEGER PRIMARY KEY, v);")));
}

// The handle that closes the connection is a temporary, gone by the end of its statement; Qt warns
// that a connection is still in use if a handle outlives removeDatabase.
void TestSqliteRowReader::cleanupTestCase()
{
    QSqlDatabase::database(m_connection).close();
    QSqlDatabase::removeDatabase(m_connection);
}

void TestSqliteRowReader::readsAsQSqlQuery_data()
{
    QTest::addColumn<QVariant>("stored");

    QTest::newRow("integer") << QVariant(qlonglong(1546300800000));
    QTest::newRow("zero") << QVariant(qlonglong(0));
    QTest::newRow("negative") << QVariant(qlonglong(-1));
    // 2^32 + 7 has 7 in its low 32 bits, so the toInt comparison shows how the reader narrows.
    QTest::newRow("beyond int") << QVariant(qlonglong(4294967296LL + 7));
    QTest::newRow("largest") << QVariant(std::numeric_limits<qlonglong>::max());
    QTest::newRow("smallest") << QVariant(std::numeric_limits<qlonglong>::min());
    QTest::newRow("float") << QVariant(4.5);
    QTest::newRow("float half") << QVariant(-2.5);
    QTest::newRow("float huge") << QVariant(1e300);
    // Above the largest 64-bit integer, about 9.22e18, so no integer conversion can be exact.
    QTest::newRow("float beyond integers") << QVariant(9.3e18);
    QTest::newRow("text number") << QVariant(QStringLiteral("12"));
    QTest::newRow("text spaced number") << QVariant(QStringLiteral(" 7 "));
    QTest::newRow("text decimal") << QVariant(QStringLiteral("3.75"));
    QTest::newRow("text hex") << QVariant(QStringLiteral("0x10"));
    QTest::newRow("text word") << QVariant(QStringLiteral("windy"));
    QTest::newRow("text empty") << QVariant(QStringLiteral(""));
    QTest::newRow("text uuid") << QVariant(QStringLiteral("{0F8E2A31-5B7C-4D19-9A6E-3C2B1D0E4F57}"));
    QTest::newRow("text accents") << QVariant(QStringLiteral("Zdeněk Šťastný, 12 m"));
    QTest::newRow("text beyond the plane") << QVariant(QStringLiteral("ok \U0001F3AF"));
    QTest::newRow("text with a zero") << QVariant(QStringLiteral("a") + QChar(0) + QStringLiteral("b"));
    QTest::newRow("blob number") << QVariant(QByteArray("42"));
    // The length is given because the array holds a zero byte: without it QByteArray would stop
    // there and keep one byte of the three.
    QTest::newRow("blob bytes") << QVariant(QByteArray("\xff\x00\x80", 3));
    QTest::newRow("blob invalid utf-8") << QVariant(QByteArray("caf\xe9"));
    QTest::newRow("blob empty") << QVariant(QByteArray(""));
    QTest::newRow("null") << QVariant(QVariant::String);
}

// QSqlQuery's answer is the reference. Both statements stay open on the same row of the same
// connection while the conversions are compared.
void TestSqliteRowReader::readsAsQSqlQuery()
{
    QFETCH(QVariant, stored);
    QSqlDatabase db = QSqlDatabase::database(m_connection);
    {
        QSqlQuery query(db);
        QVERIFY(query.exec(QStringLiteral("DELETE FROM cells;")));
        QVERIFY(query.prepare(QStringLiteral("INSERT INTO cells (v) VALUES (?);")));
        query.addBindValue(stored);
        QVERIFY(query.exec());
    }
    const QString select = QStringLiteral("SELECT v FROM cells;");
    QSqlQuery query(db);
    query.setForwardOnly(true);
    QVERIFY(query.exec(select));
    QVERIFY(query.next());
    const QVariant expected = query.value(0);

    SqliteRowReader rows(db, select);
    QVERIFY(rows.isValid());
    QVERIFY(rows.next());
    QCOMPARE(rows.value(0), expected);
    // QVariants of different types can compare equal after a conversion, the text "12" and the
    // number 12 for example, so the type is checked apart.
    QCOMPARE(rows.value(0).userType(), expected.userType());
    QCOMPARE(rows.value(0).isNull(), expected.isNull());
    bool ok = false;
    bool expectedOk = false;
    QCOMPARE(rows.toLongLong(0, &ok), expected.toLongLong(&expectedOk));
    QCOMPARE(ok, expectedOk);
    QCOMPARE(rows.toInt(0), expected.toInt());
    const double number = rows.toDouble(0);
    const double expectedNumber = expected.toDouble();
    // QCOMPARE is fuzzy for doubles; this asks for the exact value, and lets NaN match NaN, which
    // == never does.
    QVERIFY2(number == expectedNumber || (std::isnan(number) && std::isnan(expectedNumber)),
             qPrintable(QStringLiteral("%1 against %2").arg(number).arg(expectedNumber)));
    QCOMPARE(rows.toString(0), expected.toString());
    // A null QString equals an empty one, so only this line tells them apart.
    QCOMPARE(rows.toString(0).isNull(), expected.toString().isNull());
    QVERIFY(!rows.next());
    QVERIFY(!rows.failed());
}

// A statement with a value bound, one that does not prepare, and a connection that is not open.
void TestSqliteRowReader::boundStatementAndFailures()
{
    QSqlDatabase db = QSqlDatabase::database(m_connection);
    {
        QSqlQuery query(db);
        QVERIFY(query.exec(QStringLiteral("DELETE FROM cells;")));
        QVERIFY(query.exec(QStringLiteral("INSERT INTO cells (id, v) VALUES (3, 'three'), (4, 'four');")));
    }
    SqliteRowReader bound(db, QStringLiteral("SELECT v FROM cells WHERE id=?;"));
    // Parameters count from 0; of the two rows, only id 4 may come back.
    QVERIFY(bound.bind(0, 4));
    QVERIFY(bound.next());
    QCOMPARE(bound.toString(0), QStringLiteral("four"));
    QVERIFY(!bound.next());
    QVERIFY(!bound.failed());

    SqliteRowReader wrong(db, QStringLiteral("SELECT nothing FROM nowhere;"));
    QVERIFY(!wrong.isValid());
    QVERIFY(!wrong.next());
    // next() is false at the end of the rows too; failed() tells an error from that.
    QVERIFY(wrong.failed());
    QVERIFY(!wrong.errorText().isEmpty());

    // A default-constructed QSqlDatabase names no connection and has no usable driver.
    SqliteRowReader closed(QSqlDatabase(), QStringLiteral("SELECT 1;"));
    QVERIFY(!closed.isValid());
    QVERIFY(closed.failed());
}

QTEST_GUILESS_MAIN(TestSqliteRowReader)
#include "tst_sqliterowreader.moc"
