// The stored sessions listed from the event loop, slice by slice: in the end the same list as a
// listing at once, and complete before anything that needs every session.

#include "storagefixture.h"
#include "storage/storagecodecs.h"

#include <QSignalSpy>
#include <QSet>

using namespace storagefixture;

namespace {

// Enough rows for three slices.
constexpr int storedRows = 2 * Storage::sessionsPerListingSlice + 300;
// In the second slice: a row that names a person the store does not hold.
constexpr int unknownPersonRow = Storage::sessionsPerListingSlice + 17;
const QStringList shooterNames = {QStringLiteral("Anna"), QStringLiteral("Bo"),
                                  QStringLiteral("Cid")};
const qint64 epoch = Q_INT64_C(1546300800000);

// Shots on every seventh row.
int shotsOfRow(int row)
{
    return row % 7 == 0 ? 3 : 0;
}

// The store: three shooters written by the program, the session rows by plain SQL (the listing
// reads the sessions table alone). One more row has an id that the records do not take.
QString writeStore(const QString &fileName)
{
    {
        Storage writer;
        if (!writer.createConnection(fileName, QStringLiteral("listing-writer")))
            return QString();
        for (const QString &name : shooterNames)
            writer.getShooter(name, true);
    }
    Sql sql(fileName);
    if (!sql.exec(QStringLiteral("BEGIN;")))
        return QString();
    const QByteArray noValues = serializeValues({});
    for (int row = 0; row <= storedRows; ++row) {
        const qint64 person = row == unknownPersonRow ? 99 : 1 + row % 3;
        const QVariantList values = {row == storedRows ? QVariant(-5) : QVariant(),
                                     QUuid::createUuid().toString().toUpper(), person,
                                     targetUuid, 10.0, 6, 4.5, epoch + (storedRows - row) * 1000,
                                     shotsOfRow(row), 100, 3, noValues};
        if (!sql.exec(QStringLiteral("INSERT INTO sessions (session_id, uuid, person_id, "
                                     "target_uuid, distance, caliberUnits, caliber, timer, "
                                     "shot_count, sample_rate, position, properties, result) "
                                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0);"),
                      values))
            return QString();
    }
    return sql.exec(QStringLiteral("COMMIT;")) ? fileName : QString();
}

// The list as the catalogue and the jobs see it, row by row.
QStringList describe(const Storage &storage)
{
    QStringList rows;
    for (const Session *s : storage.sessionList()->items()) {
        rows.append(s ? QStringLiteral("%1 %2 %3 %4 %5 %6")
                            .arg(s->uuid(), s->shooter() ? s->shooter()->name() : QString(),
                                 s->targetUuid())
                            .arg(s->timer())
                            .arg(s->summaryShotCount())
                            .arg(s->storageId)
                      : QStringLiteral("null"));
    }
    return rows;
}

bool listedOnce(const Storage &storage)
{
    QSet<QString> uuids;
    QSet<qint64> ids;
    for (const Session *s : storage.sessionList()->items()) {
        if (!s || uuids.contains(s->uuid()) || (s->storageId != 0 && ids.contains(s->storageId)))
            return false;
        uuids.insert(s->uuid());
        ids.insert(s->storageId);
    }
    return true;
}

} // namespace

class TestStorageListing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void listsAsAtOnce();
    void listsTheRestFirst_data();
    void listsTheRestFirst();
    void aHeldListingWaits();
    void unreadableRowsFailTheOpening();

private:
    // A copy of the written store, opened by `storage`.
    QString copy();

    QTemporaryDir m_dir;
    QString m_written;
    int m_copies = 0;
};

void TestStorageListing::initTestCase()
{
    QVERIFY(m_dir.isValid());
    qRegisterMetaType<Storage::State>();
    makeTargetManager(this);
    m_written = writeStore(m_dir.filePath(QStringLiteral("written.dat")));
    QVERIFY(!m_written.isEmpty());
}

void TestStorageListing::init()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString TestStorageListing::copy()
{
    const QString file = m_dir.filePath(QStringLiteral("copy-%1.dat").arg(++m_copies));
    return QFile::copy(m_written, file) ? file : QString();
}

// Opening returns with the shooters listed and none of the sessions; a practice started then
// stays after the stored sessions, which come in several passes of the event loop and end as a
// listing at once lists them, the shooter made for the unknown person included.
void TestStorageListing::listsAsAtOnce()
{
    Storage atOnce;
    QVERIFY(atOnce.createConnection(copy(), QStringLiteral("at-once")));
    QVERIFY(atOnce.sessionsListed());
    QStringList expected = describe(atOnce);
    QCOMPARE(expected.size(), storedRows);

    Storage storage;
    QSignalSpy listed(&storage, &Storage::sessionsListedChanged);
    QVERIFY(storage.createConnection(copy(), QStringLiteral("sliced"),
                                     Storage::SessionListing::InSlices));
    QCOMPARE(storage.state(), Storage::opened);
    QVERIFY(!storage.sessionsListed());
    QCOMPARE(storage.sessionList()->count(), 0);
    QCOMPARE(storage.shooterList()->count(), shooterNames.size());
    Session *practice = newSession(storage, QStringLiteral("Bo"), epoch - 60000);
    QSignalSpy inserted(storage.sessionList(), &QAbstractItemModel::rowsInserted);

    QVERIFY(listed.wait(10000) || storage.sessionsListed());
    QVERIFY(storage.sessionsListed());
    QCOMPARE(listed.count(), 1);
    QVERIFY(inserted.count() >= 3);
    QCOMPARE(storage.sessionList()->at(storage.sessionList()->count() - 1), practice);
    expected.append(describe(storage).constLast());
    QCOMPARE(describe(storage), expected);
    QCOMPARE(storage.shooterList()->count(), atOnce.shooterList()->count());
    QVERIFY(storage.getShooter(QStringLiteral("unknown_shooter_99"), false));
}

void TestStorageListing::listsTheRestFirst_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("a practice written") << "write";
    QTest::newRow("the lists reloaded") << "reload";
    QTest::newRow("the export's name proposed") << "name";
    QTest::newRow("a shooter deleted") << "delete";
    QTest::newRow("the file vacuumed") << "vacuum";
    QTest::newRow("a deletion job started") << "job";
    QTest::newRow("the store closed") << "close";
}

// What needs every session lists the rest first, before a pass of the event loop: nothing is
// listed twice, nothing missed.
void TestStorageListing::listsTheRestFirst()
{
    QFETCH(QString, action);
    const QString file = copy();
    Storage storage;
    QVERIFY(storage.createConnection(file, QStringLiteral("rest"),
                                     Storage::SessionListing::InSlices));
    QVERIFY(!storage.sessionsListed());
    // Before every stored session.
    Session *practice = newSession(storage, QStringLiteral("Cid"), epoch - 60000);
    addTrace(practice, epoch - 60000, 120, {30, 90});
    const int withShots = (storedRows + 6) / 7;

    if (action == QLatin1String("write")) {
        QVERIFY(practice->write());
        QVERIFY(practice->storageId != 0);
        QCOMPARE(storage.sessionList()->count(), storedRows + 1);
    } else if (action == QLatin1String("reload")) {
        QVERIFY(storage.initSessions());
        QCOMPARE(storage.sessionList()->count(), storedRows + 1);
    } else if (action == QLatin1String("name")) {
        // Of every checked session, the stored ones among them: the marks hold for the sessions
        // listed after them.
        storage.setChecked(true);
        QVERIFY(!storage.sessionsListed());
        const QString name = storage.exportFileName();
        QVERIFY2(name.startsWith(QString::number(withShots + 1) + QLatin1Char(' ')), qPrintable(name));
        QCOMPARE(storage.checkedSessionCount(), withShots + 1);
    } else if (action == QLatin1String("delete")) {
        Shooter *anna = storage.getShooter(QStringLiteral("Anna"), false);
        QVERIFY(storage.deleteShooter(anna));
        // Anna's rows were every third from the first; the unknown person's row is among them.
        const int annas = (storedRows + 2) / 3 - (unknownPersonRow % 3 == 0 ? 1 : 0);
        QCOMPARE(storage.sessionList()->count(), storedRows - annas + 1);
    } else if (action == QLatin1String("vacuum")) {
        QVERIFY(storage.vacuum());
        QCOMPARE(storage.sessionList()->count(), storedRows + 1);
    } else if (action == QLatin1String("job")) {
        QVERIFY(storage.deleteSessions({practice}, {}));
        QCOMPARE(storage.sessionList()->count(), storedRows + 1);
    } else {
        storage.closeConnection();
        QCOMPARE(storage.state(), Storage::closed);
        QVERIFY(!storage.sessionsListed());
        QCOMPARE(storage.sessionList()->count(), 1);
        // Nothing was left open on the file: it opens again with every row.
        Storage again;
        QVERIFY(again.createConnection(file, QStringLiteral("again")));
        QCOMPARE(again.sessionList()->count(), storedRows);
    }
    if (action != QLatin1String("close")) {
        QVERIFY(storage.sessionsListed());
        QCOMPARE(storage.state(), Storage::opened);
    }
    QVERIFY(listedOnce(storage));
    // The event loop adds nothing more: no slice is left to come.
    QVERIFY(!storage.listingSessions());
    QCoreApplication::processEvents();
    QVERIFY(listedOnce(storage));
}

// Held, from the opening or after a slice, the listing lists nothing from the event loop; let go,
// it lists the rest.
void TestStorageListing::aHeldListingWaits()
{
    const auto passes = [] {
        for (int pass = 0; pass < 20; ++pass)
            QCoreApplication::processEvents();
    };
    Storage storage;
    storage.setSessionListingHeld(true);
    QVERIFY(storage.createConnection(copy(), QStringLiteral("held"),
                                     Storage::SessionListing::InSlices));
    passes();
    QCOMPARE(storage.sessionList()->count(), 0);

    storage.setSessionListingHeld(false);
    QTRY_VERIFY(storage.sessionList()->count() > 0);
    storage.setSessionListingHeld(true);
    const int listed = storage.sessionList()->count();
    passes();
    QCOMPARE(storage.sessionList()->count(), listed);
    QVERIFY(!storage.sessionsListed());

    storage.setSessionListingHeld(false);
    QTRY_VERIFY(storage.sessionsListed());
    QCOMPARE(storage.sessionList()->count(), storedRows);
    QVERIFY(listedOnce(storage));
}

// Rows that cannot be read fail the opening as a listing at once fails it, only later: the
// store is closed, with the first slices listed.
void TestStorageListing::unreadableRowsFailTheOpening()
{
    const QString file = copy();
    {
        Sql sql(file);
        const int pageSize = sql.value(QStringLiteral("PRAGMA page_size;")).toInt();
        // The last leaf of the sessions table holds its last rows.
        const qint64 page =
            sql.value(QStringLiteral("SELECT pageno FROM dbstat WHERE name='sessions' AND "
                                     "pagetype='leaf' ORDER BY path DESC LIMIT 1;"))
                .toLongLong();
        QVERIFY(pageSize > 0 && page > 1);
        QFile bytes(file);
        QVERIFY(bytes.open(QIODevice::ReadWrite));
        QVERIFY(bytes.seek((page - 1) * pageSize));
        bytes.write(QByteArray(pageSize, char(0x5A)));
    }
    {
        Storage atOnce;
        QVERIFY(!atOnce.createConnection(file, QStringLiteral("damaged-at-once")));
        QCOMPARE(atOnce.state(), Storage::errorDatabaseFailure);
    }
    Storage storage;
    QVERIFY(storage.createConnection(file, QStringLiteral("damaged"),
                                     Storage::SessionListing::InSlices));
    QTRY_COMPARE(storage.state(), Storage::errorDatabaseFailure);
    QVERIFY(!storage.sessionsListed());
    QVERIFY(storage.connectionName().isEmpty());
    QVERIFY(storage.sessionList()->count() >= Storage::sessionsPerListingSlice);
    QVERIFY(listedOnce(storage));
}

QTEST_GUILESS_MAIN(TestStorageListing)
#include "tst_storagelisting.moc"
