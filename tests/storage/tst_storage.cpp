// The storage: opening, loading, fetching a session's traces and shots, and writing sessions and
// shooters.

#include "storagefixture.h"

#include "logcapture.h"
#include "processorwait.h"
#include "records/serie.h"
#include "records/statshots.h"
#include "storage/integritycheck.h"
#include "storage/storagecodecs.h"

#include <QColor>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRect>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QtEndian>

#include <atomic>
#include <cmath>
#include <memory>

#include <unistd.h>

using namespace storagefixture;

namespace {

// A session of three traces with shots in two series, a missed shot, a trace entered late, and
// values on the session, a trace and a shot.
Session *buildPractice(Storage &storage)
{
    Session *session = newSession(storage);
    session->set_comments(QStringLiteral("windy"));
    session->setValue(QStringLiteral("coach"), QStringLiteral("Ivo"));
    const qint64 t = session->timer();
    Trace *first = addTrace(session, t, 500, {100, 250, 499});
    first->set_timerEnter(t + 1500);
    Trace *second = addTrace(session, t + 20000, 300, {50}, 1);
    second->setValue(QStringLiteral("wind"), 2.5);
    Trace *third = addTrace(session, t + 40000, 400, {10}, 1);
    third->appendShot(1, 399, true, 0.25);
    session->shotList()->at(1)->setValue(QStringLiteral("note"), QStringLiteral("flinch"));
    return session;
}

int rowCount(const Sql &sql, const QString &table)
{
    return sql.value(QStringLiteral("SELECT COUNT(*) FROM %1;").arg(table)).toInt();
}

// Random content for the round trip, from one seed.
class RandomContent
{
public:
    explicit RandomContent(quint32 seed)
        : m_rng(seed)
    {}

    int below(int n) { return int(m_rng.bounded(n)); }
    double fraction() { return m_rng.generateDouble(); }
    bool chance(int percent) { return below(100) < percent; }
    // A number that survives the values blob's single precision, and the samples' floats: a whole
    // number of 1/1024ths, the same in a float and in a double (GCC 12 at -O3 vectorises two
    // such numbers and leaves out their rounding to float).
    float single(double range)
    {
        const double scaled = std::ldexp((m_rng.generateDouble() - 0.5) * range, 10);
        return float(std::ldexp(std::floor(scaled), -10));
    }

    QString text()
    {
        static const QString letters = QStringLiteral("abcxyz ABC019_-:;\n\t\u00e9\u0161\u4e2d");
        QString t;
        for (int i = below(12); i > 0; --i)
            t += letters.at(below(letters.size()));
        return t;
    }

    // A free value of any kind the values blob holds; lists and maps hold more of them.
    QVariant value(int depth = 0)
    {
        const QDate day(1900 + below(300), 1 + below(12), 1 + below(28));
        const QTime time(below(24), below(60), below(60), below(1000));
        switch (below(depth < 2 ? 27 : 23)) {
        case 0: return int(m_rng.generate());
        case 1: return uint(m_rng.generate());
        case 2: return qint64(m_rng.generate64());
        case 3: return quint64(m_rng.generate64());
        case 4: return chance(50);
        case 5: return double(single(2000.0));
        case 6: return single(10.0);
        case 7: return text();
        case 8: {
            QByteArray bytes(below(40), Qt::Uninitialized);
            for (char &b : bytes)
                b = char(below(256));
            return bytes;
        }
        case 9: return QStringList{text(), text()};
        case 10: return day;
        case 11: return time;
        case 12: return QDateTime(day, time, Qt::UTC);
        case 13: return QDateTime(day, time, Qt::OffsetFromUTC, (below(27) - 13) * 1800);
        case 14: return QDateTime(day, time, Qt::LocalTime);
        case 15: return QColor(below(256), below(256), below(256), below(256));
        case 16: return QColor::fromHsv(below(360), below(256), below(256));
        case 17: return QUrl(QStringLiteral("https://example.org/%1?q=%2").arg(below(1000)).arg(text()));
        case 18: return QPointF(double(single(100.0)), double(single(100.0)));
        case 19: return QUuid(m_rng.generate(), ushort(below(65536)), ushort(below(65536)), 1, 2, 3, 4,
                              5, 6, 7, 8);
        case 20: return QRect(below(100), below(100), below(100), below(100));
        case 21: return QChar(ushort(0x20 + below(0x3000)));
        case 22: return QVariant();
        case 23:
        case 24: {
            QVariantList list;
            for (int i = below(5); i > 0; --i)
                list.append(value(depth + 1));
            return list;
        }
        case 25: {
            QVariantMap map;
            for (int i = below(4); i > 0; --i)
                map.insert(text(), value(depth + 1));
            return map;
        }
        default: {
            QVariantHash hash;
            for (int i = below(4); i > 0; --i)
                hash.insert(text(), value(depth + 1));
            return hash;
        }
        }
    }

    // Up to four free values under keys of their own; a null value is no entry.
    template <typename Record>
    void giveValues(Record *record)
    {
        for (int i = below(5); i > 0; --i) {
            const QVariant v = value();
            QVERIFY(record->setValue(QStringLiteral("k%1").arg(below(1000)), v));
        }
    }

private:
    QRandomGenerator m_rng;
};

// NaN equals nothing, not even in a QVariant.
QVariant number(double value)
{
    return std::isnan(value) ? QVariant(QStringLiteral("nan")) : QVariant(value);
}

// Everything of a session that the training database keeps, field by field. A shot's phase
// without a value is stored as 1.0.
QVariantMap storedForm(Session *session)
{
    QVariantList traces;
    for (Trace *trace : session->segmentList()->items()) {
        // The samples bit for bit (a NaN angle included), packed to keep the test quick.
        QByteArray samples;
        {
            QDataStream stream(&samples, QIODevice::WriteOnly);
            for (const Trace::Sample &s : trace->samples())
                stream << s.x() << s.y() << s.angle() << s.trigger();
        }
        QVariantList shots;
        for (Shot *shot : trace->shotList()->items()) {
            const double phase = std::isnan(shot->phase()) ? 1.0 : shot->phase();
            shots.append(QVariantMap{{"offset", shot->offset()},
                                     {"phase", phase},
                                     {"serie", shot->serieIndex()},
                                     {"missed", shot->isMissed()},
                                     {"timer", shot->timer()},
                                     {"aimingTime", shot->aimingTime()},
                                     {"result", number(shot->result())},
                                     {"values", QVariant(QVariantHash(shot->values()))}});
        }
        traces.append(QVariantMap{{"start", trace->timerStart()},
                                  {"end", trace->timerEnd()},
                                  {"enter", trace->timerEnter()},
                                  {"secondsSinceEnter", trace->secondsSinceEnter()},
                                  {"samples", samples},
                                  {"values", QVariant(QVariantHash(trace->values()))},
                                  {"shots", shots}});
    }
    QVariantList series;
    for (Serie *serie : session->serieList()->items())
        series.append(QVariantList{serie->indexInSession(), serie->shotList()->count()});
    QVariantList pulses;
    for (const qint64 t : session->pulseTimes())
        pulses.append(t);
    return {{"uuid", session->uuid()},
            {"shooter", session->shooter() ? session->shooter()->name() : QString()},
            {"target", session->targetUuid()},
            {"timer", session->timer()},
            {"distance", number(session->distance().value())},
            {"distanceUnits", int(session->distance().units())},
            {"caliber", number(session->caliber().value())},
            {"caliberUnits", int(session->caliber().units())},
            {"sampleRate", int(session->sampleRate())},
            {"position", int(session->position())},
            {"comments", session->comments()},
            {"values", QVariant(QVariantHash(session->values()))},
            {"pulses", pulses},
            {"triggers", session->triggerDataAvailable()},
            {"shotCount", session->summaryShotCount()},
            {"series", series},
            {"result", session->stat()->resultInt()},
            {"traces", traces}};
}

// A session recorded the way the sensor processing and the range controller record one, with
// random content: several traces, some trimmed, some near the longest a trace may be; shots at
// the first and last samples; jumps of the series index ahead and back; free values of every
// kind on the session, its traces and shots; pulse times.
void recordRandomSession(Storage &storage, RandomContent &random, qint64 start, bool long_,
                         Session *&recorded)
{
    static const int rates[] = {50, 100, 120, 128, 200, 256};
    static const RealValue::Units distanceUnits[] = {RealValue::METERS, RealValue::FOOTS,
                                                     RealValue::YARDS};
    static const RealValue::Units caliberUnits[] = {RealValue::CALIBER_MMS,
                                                    RealValue::CALIBER_INCHES};
    auto *session = new Session(&storage, nullptr);
    recorded = session;
    const int rate = rates[random.below(6)];
    session->set_sampleRate(ushort(rate));
    // As the loader sets them for these rates, so that both sides compute the same breaches.
    if (rate == 50 || rate == 128 || rate == 200 || rate == 256) {
        session->set_filterCutoff(0.5);
        session->set_resampleRate(ushort(rate));
    }
    session->set_targetUuid(targetUuid);
    session->set_shooter(storage.getShooter(QStringLiteral("Shooter %1").arg(random.below(4)), true));
    session->set_caliber(RealValue(double(random.single(20.0)) + 12.0,
                                   caliberUnits[random.below(2)]));
    session->set_distance(RealValue(double(random.single(100.0)) + 60.0,
                                    distanceUnits[random.below(3)]));
    session->set_position(Session::Position(random.below(4)));
    session->set_comments(random.text());
    storage.sessionList()->append(session);
    random.giveValues(session);

    int serie = random.below(3);
    qint64 cursor = start;
    const int traces = 1 + random.below(4);
    for (int t = 0; t < traces; ++t) {
        Trace *trace = session->appendSegment(cursor);
        const bool longTrace = long_ && t == 0;
        const int count = longTrace ? Trace::maxSamples - random.below(3) : 2 + random.below(400);
        const int angles = random.below(3); // none, all, some
        const bool triggers = random.chance(30);
        for (int i = 0; i < count; ++i) {
            const float angle = angles == 1 || (angles == 2 && random.chance(50))
                                    ? random.single(6.0)
                                    : std::numeric_limits<float>::quiet_NaN();
            const short trigger = triggers ? short(random.below(1024)) : short(-1);
            QVERIFY2(trace->appendSample(-1, Trace::Sample(random.single(300.0),
                                                           random.single(300.0), angle, trigger)),
                     "sample refused");
        }
        // Cut before any shot, as the sensor processing cuts a trace.
        if (count > 6 && random.chance(40))
            trace->trim(random.below(3), random.below(3));
        if (random.chance(50))
            trace->set_timerEnter(trace->timerStart() + random.below(1000));
        random.giveValues(trace);

        const int samples = trace->count();
        QVector<int> offsets;
        if (random.chance(40))
            offsets.append(0);
        for (int i = random.below(5); i > 0; --i)
            offsets.append(random.below(samples));
        if (random.chance(40))
            offsets.append(samples - 1);
        std::sort(offsets.begin(), offsets.end());
        offsets.erase(std::unique(offsets.begin(), offsets.end()), offsets.end());
        for (const int offset : offsets) {
            // Mostly the same series; now and then a jump ahead over empty series, or an index
            // behind the last series (the shot joins the last).
            const int step = random.below(10);
            if (step == 0)
                serie += 2 + random.below(4);
            else if (step == 1)
                serie += 1;
            else if (step == 2)
                serie = random.below(serie + 1);
            const double phase = random.chance(50) ? std::nan("") : random.fraction();
            // The last sample also as the sensor processing names it.
            const int given = offset == samples - 1 && random.chance(50) ? -1 : offset;
            Shot *shot = trace->appendShot(ushort(serie), given, random.chance(15), phase);
            QVERIFY2(shot, "shot refused");
            random.giveValues(shot);
        }
        cursor = trace->timerEnd() + 1000 + random.below(60000);
    }
    if (random.chance(20)) {
        for (int i = random.below(30); i > 0; --i)
            session->appendPulseSample(session->timer() + i * (700 + random.below(200)));
    }
}

} // namespace

class TestStorage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void writeReopenFetch();
    void randomSessionsReadBackAsRecorded();
    void rewriteWritesOnlyWhatChanged();
    void refusedWriteStoresNothing();
    void writeToAClosedConnectionStaysUnsaved();
    void valuesBeyondWhatABlobHoldsAreReported();
    void storedValuesWaitForTheirRow();
    void unfetchedSessionIsNotWritten();
    void failedCommitIsRolledBack();
    void refusedForALockIsWrittenOnceTheLockGoes_data();
    void refusedForALockIsWrittenOnceTheLockGoes();
    void lockedOutSessionIsWrittenAtTheNextRetry_data();
    void lockedOutSessionIsWrittenAtTheNextRetry();
    void integrityCheckHeldUpByALock();
    void statementsWaitAFrameAtMostForALock_data();
    void statementsWaitAFrameAtMostForALock();
    void readStopsTryingAtTheQuit();
    void readAskedForDuringAWaitIsTriedOnce();
    void foreignSessionIsCopied();
    void loadedRows_data();
    void loadedRows();
    void reloadMergesLists();
    void shooterNames();
    void escapedStrings_data();
    void escapedStrings();
    void documentFileNames_data();
    void documentFileNames();
    void safeFileNames_data();
    void safeFileNames();
    void damagedRowsFailTheFetch_data();
    void damagedRowsFailTheFetch();
    void closingTwiceEmitsNothing();
    void damagedStoreIsCopiedAside_data();
    void damagedStoreIsCopiedAside();
    void mainStoreInDataFolder();

private:
    QString freshFile() { return m_dir.filePath(QStringLiteral("store-%1.dat").arg(++m_files)); }

    QTemporaryDir m_dir;
    int m_files = 0;
};

void TestStorage::initTestCase()
{
    QVERIFY(m_dir.isValid());
    qRegisterMetaType<Storage::State>();
    makeTargetManager(this);
}

void TestStorage::init()
{
    // Records removed from lists are deleted on the next pass of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestStorage::writeReopenFetch()
{
    const QString file = freshFile();
    QVector<QVector<Trace::Sample>> samples;
    QVector<qint64> traceStarts;
    QList<double> results;
    QList<int> offsets;
    QString uuid;
    int resultInt = 0;
    {
        Storage storage;
        QVERIFY(storage.createConnection(file, QStringLiteral("a")));
        Session *session = buildPractice(storage);
        storage.resetStatementCounts();
        QVERIFY(session->write());
        // 1 session + 3 traces + 6 shots, in one transaction.
        QCOMPARE(storage.statementCount(QStringLiteral("INSERT")), 10);
        QCOMPARE(storage.statementCount(QStringLiteral("UPDATE")), 0);
        QVERIFY(!session->dirty());
        QVERIFY(session->storageId != 0);
        for (Trace *trace : session->segmentList()->items()) {
            QVERIFY(trace->storageId != 0 && !trace->isDirty());
            samples.append(trace->samples());
            traceStarts.append(trace->timerStart());
        }
        for (Shot *shot : session->shotList()->items()) {
            QVERIFY(shot->storageId != 0 && !shot->isDirty());
            results.append(shot->result());
            offsets.append(shot->offset());
        }
        resultInt = session->stat()->resultInt();
        uuid = session->uuid();
    }

    Storage storage;
    QVERIFY(storage.createConnection(file, QStringLiteral("b")));
    QCOMPARE(storage.sessionList()->count(), 1);
    Session *session = storage.sessionList()->at(0);
    QCOMPARE(session->uuid(), uuid);
    QCOMPARE(session->shooter()->name(), QStringLiteral("Anna"));
    QCOMPARE(session->targetUuid(), targetUuid);
    QCOMPARE(session->caliber(), RealValue(4.5, RealValue::CALIBER_MMS));
    QCOMPARE(session->distance(), RealValue(10.0, RealValue::METERS));
    QCOMPARE(session->position(), Session::PositionStanding);
    QCOMPARE(session->comments(), QStringLiteral("windy"));
    QCOMPARE(session->summaryShotCount(), 6);
    QCOMPARE(session->values().value("coach").toString(), QStringLiteral("Ivo"));
    QVERIFY(session->requiresFetchMore());

    QVERIFY(storage.sessionFetchMore(session));
    QVERIFY(!session->dirty());
    QVERIFY(session->triggerDataAvailable());
    QCOMPARE(session->segmentList()->count(), 3);
    for (int t = 0; t < 3; ++t) {
        Trace *trace = session->segmentList()->at(t);
        QCOMPARE(trace->timerStart(), traceStarts.at(t));
        QVERIFY(trace->readOnly());
        QVERIFY(!trace->isDirty());
        QCOMPARE(trace->count(), samples.at(t).size());
        for (int i = 0; i < trace->count(); ++i) {
            const Trace::Sample &a = trace->samples().at(i);
            const Trace::Sample &b = samples.at(t).at(i);
            QVERIFY(a.x() == b.x() && a.y() == b.y() && a.angle() == b.angle() &&
                    a.trigger() == b.trigger());
        }
    }
    QCOMPARE(session->segmentList()->at(0)->timerEnter(), traceStarts.at(0) + 1500);
    QCOMPARE(session->segmentList()->at(1)->values().value("wind").toDouble(), 2.5);
    QCOMPARE(session->serieList()->count(), 2);
    QCOMPARE(session->shotList()->count(), 6);
    for (int s = 0; s < 6; ++s) {
        Shot *shot = session->shotList()->at(s);
        QCOMPARE(int(shot->offset()), offsets.at(s));
        QCOMPARE(shot->result(), results.at(s));
        QCOMPARE(shot->serieIndex(), s < 3 ? 0 : 1);
    }
    QVERIFY(session->shotList()->at(5)->isMissed());
    QCOMPARE(session->shotList()->at(5)->phase(), 0.25);
    QCOMPARE(session->shotList()->at(1)->values().value("note").toString(),
             QStringLiteral("flinch"));
    QCOMPARE(session->stat()->resultInt(), resultInt);

    // Fetched and unchanged: nothing to write.
    storage.resetStatementCounts();
    QVERIFY(session->write());
    QCOMPARE(storage.statementCount(QStringLiteral("INSERT")), 0);
    QCOMPARE(storage.statementCount(QStringLiteral("UPDATE")), 0);

    // The shot without a phase was stored with 1.0.
    storage.closeConnection();
    Sql sql(file);
    QCOMPARE(sql.value(QStringLiteral("SELECT COUNT(*) FROM shots WHERE phase=1.0;")).toInt(), 5);
}

// What the program writes reads back: a few hundred sessions recorded with seeded random content
// are written, the store is opened again, and every session fetched equals, field by field, the
// session that was written. A free value changed on a stored shot then updates just that row.
void TestStorage::randomSessionsReadBackAsRecorded()
{
    constexpr int sessions = 300;
    const QString file = freshFile();
    QHash<QString, QVariantMap> written;
    {
        Storage storage;
        QVERIFY(storage.createConnection(file, QStringLiteral("record")));
        RandomContent random(20190301);
        qint64 start = Q_INT64_C(1546300800000);
        for (int i = 0; i < sessions; ++i) {
            Session *session = nullptr;
            recordRandomSession(storage, random, start, i % 100 == 0, session);
            if (QTest::currentTestFailed())
                return;
            QVERIFY2(session->write(), qPrintable(QStringLiteral("session %1").arg(i)));
            written.insert(session->uuid(), storedForm(session));
            start = session->segmentList()->at(session->segmentList()->count() - 1)->timerEnd() +
                    3600000;
            // Unloaded as the catalogue would, so that memory stays small.
            session->unload();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    QStringList changedUuids;
    {
        Storage storage;
        QVERIFY(storage.createConnection(file, QStringLiteral("reopen")));
        QCOMPARE(storage.sessionList()->count(), sessions);
        for (Session *session : storage.sessionList()->items()) {
            QVERIFY(storage.sessionFetchMore(session));
            QCOMPARE(storedForm(session), written.value(session->uuid()));
            // Every tenth session: a new value on its last shot, written alone.
            if (changedUuids.size() * 10 < sessions && !session->shotList()->isEmpty()) {
                Shot *shot = session->shotList()->at(session->shotList()->count() - 1);
                QVERIFY(shot->setValue(QStringLiteral("coach's note"),
                                       QDateTime(QDate(2020, 2, 29), QTime(23, 59), Qt::UTC)));
                storage.resetStatementCounts();
                QVERIFY(session->write());
                QCOMPARE(storage.statementCount(QStringLiteral("UPDATE")), 1);
                QCOMPARE(storage.statementCount(QStringLiteral("INSERT")), 0);
                written.insert(session->uuid(), storedForm(session));
                changedUuids.append(session->uuid());
            }
            session->unload();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    Storage storage;
    QVERIFY(storage.createConnection(file, QStringLiteral("again")));
    for (const QString &uuid : qAsConst(changedUuids)) {
        auto *session = qobject_cast<Session *>(storage.sessionList()->get(uuid));
        QVERIFY(session && storage.sessionFetchMore(session));
        QCOMPARE(storedForm(session), written.value(uuid));
    }
}

void TestStorage::rewriteWritesOnlyWhatChanged()
{
    Storage storage;
    const QString file = freshFile();
    QVERIFY(storage.createConnection(file, QStringLiteral("rewrite")));
    Session *session = buildPractice(storage);
    QVERIFY(session->write());

    storage.resetStatementCounts();
    QVERIFY(session->write());
    QCOMPARE(storage.statementCount(QStringLiteral("INSERT")), 0);
    QCOMPARE(storage.statementCount(QStringLiteral("UPDATE")), 0);

    Trace *last = session->segmentList()->at(2);
    Shot *shot = last->appendShot(1, 200, false, recordbuilder::notANumber);
    QVERIFY(shot);
    storage.resetStatementCounts();
    QVERIFY(session->write());
    QCOMPARE(storage.statementCount(QStringLiteral("INSERT")), 1);
    QCOMPARE(storage.statementCount(QStringLiteral("UPDATE")), 1);
    QVERIFY(shot->storageId != 0);

    // A comment is stored cleaned, and the session shows the cleaned text.
    session->set_comments(QStringLiteral("  calm\n\n\nthen  gusty    wind \t"));
    QVERIFY(session->write());
    QCOMPARE(session->comments(), QStringLiteral("calm\nthen gusty wind"));
    storage.closeConnection();
    Sql sql(file);
    QCOMPARE(sql.value(QStringLiteral("SELECT comments FROM sessions;")).toString(),
             QStringLiteral("calm\nthen gusty wind"));
    QCOMPARE(sql.value(QStringLiteral("SELECT shot_count FROM sessions;")).toInt(), 7);
}

// A CHECK refuses the session: nothing of it is stored, it keeps storage id 0, and the next
// write starts afresh.
void TestStorage::refusedWriteStoresNothing()
{
    Storage storage;
    const QString file = freshFile();
    QVERIFY(storage.createConnection(file, QStringLiteral("refused")));
    Session *session = newSession(storage);
    session->set_sampleRate(40);
    addTrace(session, session->timer(), 100, {50});
    QVERIFY(session->isValid());
    QVERIFY(!session->write());
    QCOMPARE(session->storageId, qint64(0));
    QVERIFY(session->dirty());
    QCOMPARE(session->segmentList()->at(0)->storageId, qint64(0));

    Session *good = buildPractice(storage);
    QVERIFY(good->write());
    Sql sql(file);
    QCOMPARE(rowCount(sql, QStringLiteral("sessions")), 1);
    QCOMPARE(rowCount(sql, QStringLiteral("traces")), 3);
}

// The store runs as a user that only the file's permissions bind: root writes whatever they say,
// so it steps down to nobody meanwhile.
class FileUser
{
public:
    FileUser()
    {
        if (geteuid() == 0)
            m_stepped = seteuid(65534) == 0;
    }
    ~FileUser()
    {
        if (m_stepped)
            QVERIFY(seteuid(0) == 0);
    }
    FileUser(const FileUser &) = delete;
    FileUser &operator=(const FileUser &) = delete;

private:
    bool m_stepped = false;
};

// A store that SQLite could only open for reading is opened again before a write; when that
// fails (the file cannot even be read now), the connection is closed. A session written then is
// reported and kept among the unsaved sessions, so that the quit puts it into a document, and it
// is stored once the file can be written again.
void TestStorage::writeToAClosedConnectionStaysUnsaved()
{
    const QString folder = m_dir.filePath(QStringLiteral("reopen"));
    QVERIFY(QDir().mkpath(folder));
    const auto everyone = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                          QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                          QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    QVERIFY(QFile::setPermissions(m_dir.path(), QFile::permissions(m_dir.path()) |
                                                    QFile::ExeGroup | QFile::ExeOther));
    QVERIFY(QFile::setPermissions(folder, everyone));
    const QString file = QDir(folder).filePath(QStringLiteral("store.dat"));
    Storage storage;
    QVERIFY(storage.createConnection(file, QStringLiteral("reopen")));
    QVERIFY(storage.getShooter(QStringLiteral("Anna"), true));
    storage.closeConnection();
    QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    {
        FileUser user;
        QVERIFY(storage.createConnection(file, QStringLiteral("reopen")));
    }
    Session *session = newSession(storage);
    addTrace(session, session->timer(), 200, {50, 120});
    QVERIFY(QFile::setPermissions(file, QFileDevice::Permissions()));

    QSignalSpy errors(&storage, &Storage::error);
    {
        FileUser user;
        // Another write meets the read-only connection first; opening it again fails.
        QVERIFY(!storage.addShooter(QStringLiteral("Boris")));
        QVERIFY(!QSqlDatabase::database(QStringLiteral("reopen"), false).isOpen());
        errors.clear();
        QVERIFY(!session->write());
    }
    QCOMPARE(errors.count(), 1);
    const QString reported = errors.at(0).at(0).toString();
    QVERIFY2(reported.startsWith(QStringLiteral("Unable to save the session of %1 (")
                                     .arg(Storage::sessionDateText(*session))),
             qPrintable(reported));
    QCOMPARE(storage.unsavedSessions(), QList<Session *>{session});
    QVERIFY(session->dirty());

    QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner));
    QVERIFY(session->write());
    QCOMPARE(storage.unsavedSessions(), QList<Session *>());
    Sql sql(file);
    QCOMPARE(rowCount(sql, QStringLiteral("shots")), 2);
}

// Free values that each fit a values blob but together do not: the write fails and says so,
// and nothing of the session is stored.
void TestStorage::valuesBeyondWhatABlobHoldsAreReported()
{
    const QString file = freshFile();
    Storage storage;
    QVERIFY(storage.createConnection(file, QStringLiteral("values")));
    Session *session = buildPractice(storage);
    const int half = maxValuesPayload / 2 + 100;
    QVERIFY(session->setValue(QStringLiteral("a"), QByteArray(half, 'a')));
    QVERIFY(session->setValue(QStringLiteral("b"), QByteArray(half, 'b')));
    QSignalSpy errors(&storage, &Storage::error);
    QVERIFY(!session->write());
    QCOMPARE(errors.count(), 1);
    QVERIFY2(errors.first().first().toString().startsWith(
                 QStringLiteral("Unable to save the session of %1 (")
                     .arg(Storage::sessionDateText(*session))),
             qPrintable(errors.first().first().toString()));
    QCOMPARE(session->storageId, qint64(0));
    QCOMPARE(rowCount(Sql(file), QStringLiteral("sessions")), 0);
    // Without one of them it is written.
    QVERIFY(session->setValue(QStringLiteral("b"), QVariant()));
    QVERIFY(session->write());
    QCOMPARE(errors.count(), 1);
}

// A session's free values are read from its row when first needed. While the row cannot be read
// (the connection closed), they stay to be read and cannot be changed, so that an empty hash is
// never written over them.
void TestStorage::storedValuesWaitForTheirRow()
{
    const QString file = freshFile();
    {
        Storage storage;
        QVERIFY(storage.createConnection(file, QStringLiteral("write")));
        QVERIFY(buildPractice(storage)->write());
    }
    Storage storage;
    QVERIFY(storage.createConnection(file, QStringLiteral("first")));
    Session *session = storage.sessionList()->at(0);
    storage.closeConnection();
    QVERIFY(session->values().isEmpty());
    QVERIFY(!session->setValue(QStringLiteral("coach"), QStringLiteral("Eva")));
    QVERIFY(storage.createConnection(file, QStringLiteral("again")));
    QCOMPARE(storage.sessionList()->at(0), session);
    QVERIFY(storage.sessionFetchMore(session));
    QCOMPARE(session->values().value(QStringLiteral("coach")).toString(), QStringLiteral("Ivo"));
}

// A stored session whose traces are not loaded is never written over its row.
void TestStorage::unfetchedSessionIsNotWritten()
{
    const QString file = freshFile();
    {
        Storage storage;
        QVERIFY(storage.createConnection(file, QStringLiteral("first")));
        QVERIFY(buildPractice(storage)->write());
    }
    {
        Storage storage;
        QVERIFY(storage.createConnection(file, QStringLiteral("second")));
        Session *session = storage.sessionList()->at(0);
        session->set_comments(QStringLiteral("changed"));
        QVERIFY(session->dirty());
        QVERIFY(!session->write());
        session->unload();
    }
    Sql sql(file);
    QCOMPARE(sql.value(QStringLiteral("SELECT shot_count FROM sessions;")).toInt(), 6);
    QCOMPARE(sql.value(QStringLiteral("SELECT comments FROM sessions;")).toString(),
             QStringLiteral("windy"));
    QCOMPARE(rowCount(sql, QStringLiteral("shots")), 6);
}

// Another connection's read lock makes the commit fail (after SQLite's busy wait): the write is
// rolled back, so the next one can begin its own transaction and stores every row once.
void TestStorage::failedCommitIsRolledBack()
{
    const QString file = freshFile();
    Storage storage;
    QVERIFY(storage.createConnection(file, QStringLiteral("locked")));
    // The reader's lock refuses the commit all the same after a short wait.
    storage.setBusyTimeout(50);
    Session *session = buildPractice(storage);
    {
        Sql reader(file);
        QVERIFY(reader.db().transaction());
        QSqlQuery hold(reader.db());
        QVERIFY(hold.exec(QStringLiteral("SELECT COUNT(*) FROM persons;")) && hold.next());
        QVERIFY(!session->write());
        QCOMPARE(session->storageId, qint64(0));
        hold.finish();
        reader.db().rollback();
    }
    QVERIFY(session->write());
    Sql sql(file);
    QCOMPARE(rowCount(sql, QStringLiteral("sessions")), 1);
    QCOMPARE(rowCount(sql, QStringLiteral("shots")), 6);
}

// With the store's own waits: a session refused for another program's lock (its write lock, as a
// database browser left open holds it, or its reading, as a backup's, which keeps the commit
// waiting) is written by the store itself once the lock goes; one refused for another reason
// waits for the next write.
void TestStorage::refusedForALockIsWrittenOnceTheLockGoes_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("byItself");
    QTest::newRow("write lock") << "write lock" << true;
    QTest::newRow("reader") << "reader" << true;
    QTest::newRow("read-only") << "read-only" << false;
}

void TestStorage::refusedForALockIsWrittenOnceTheLockGoes()
{
    QFETCH(QString, how);
    QFETCH(bool, byItself);
    const QString file = freshFile();
    Storage storage;
    QVERIFY(storage.createConnection(file, QStringLiteral("refusedfor")));
    Session *session = buildPractice(storage);
    QSignalSpy changed(&storage, &Storage::unsavedSessionsChanged);
    QSqlQuery own(QSqlDatabase::database(storage.connectionName()));
    {
        Sql other(file);
        QSqlQuery hold(other.db());
        if (how == QLatin1String("write lock")) {
            QVERIFY(hold.exec(QStringLiteral("BEGIN IMMEDIATE;")));
        } else if (how == QLatin1String("reader")) {
            QVERIFY(other.db().transaction());
            QVERIFY(hold.exec(QStringLiteral("SELECT COUNT(*) FROM persons;")) && hold.next());
        } else {
            QVERIFY(own.exec(QStringLiteral("PRAGMA query_only = 1;")));
        }
        QVERIFY(!session->write());
        QCOMPARE(storage.unsavedSessions(), QList<Session *>{session});
        QCOMPARE(changed.count(), 1);
        QCOMPARE(storage.unsavedForALock(), byItself);
        hold.finish();
        if (how == QLatin1String("write lock"))
            QVERIFY(hold.exec(QStringLiteral("ROLLBACK;")));
        else if (how == QLatin1String("reader"))
            QVERIFY(other.db().rollback());
        else
            QVERIFY(own.exec(QStringLiteral("PRAGMA query_only = 0;")));
    }
    if (!byItself) {
        QCOMPARE(storage.unsavedSessions(), QList<Session *>{session});
        QVERIFY(storage.writeUnsavedSessions());
    }
    QTRY_COMPARE(storage.unsavedSessions(), QList<Session *>());
    QCOMPARE(changed.count(), 2);
    QVERIFY(!storage.unsavedForALock());
    QVERIFY(!session->dirty());
    Sql sql(file);
    QCOMPARE(rowCount(sql, QStringLiteral("sessions")), 1);
    QCOMPARE(rowCount(sql, QStringLiteral("shots")), 6);
}

// While another program holds its lock, the store tries the refused session again every half
// second, not once: the lock goes after a retry that it refused, and the next retry, half a second
// later, stores the session. A session that the store refuses for a reason of its own (more data
// than it holds) and that was refused first does not stop the retry of the other; it stays unsaved.
void TestStorage::lockedOutSessionIsWrittenAtTheNextRetry_data()
{
    QTest::addColumn<bool>("besideARefusedOne");
    QTest::newRow("alone") << false;
    QTest::newRow("after a session refused for its own data") << true;
}

void TestStorage::lockedOutSessionIsWrittenAtTheNextRetry()
{
    QFETCH(bool, besideARefusedOne);
    const QString file = freshFile();
    Storage storage;
    QVERIFY(storage.createConnection(file, QStringLiteral("retried")));
    // The shooter is stored before the lock: only the sessions meet it.
    QVERIFY(buildPractice(storage)->write());
    Session *oversized = nullptr;
    if (besideARefusedOne) {
        oversized = buildPractice(storage);
        const int half = maxValuesPayload / 2 + 100;
        QVERIFY(oversized->setValue(QStringLiteral("a"), QByteArray(half, 'a')));
        QVERIFY(oversized->setValue(QStringLiteral("b"), QByteArray(half, 'b')));
    }
    Session *locked = buildPractice(storage);
    Sql other(file);
    QVERIFY(other.exec(QStringLiteral("BEGIN IMMEDIATE;")));
    if (oversized)
        QVERIFY(!oversized->write());
    QVERIFY(!locked->write());
    QVERIFY(storage.unsavedForALock());
    storage.resetStatementCounts();
    QTRY_VERIFY_WITH_TIMEOUT(storage.statementCount() > 0, 30000);
    QSignalSpy listChanged(&storage, &Storage::unsavedSessionsChanged);
    QVERIFY(other.exec(QStringLiteral("ROLLBACK;")));

    QElapsedTimer sinceTheLockWent;
    sinceTheLockWent.start();
    const qint64 waited = waitedForProcessor();
    // Asleep until the list changes: each wake-up on a busy machine would wait for a processor.
    while (storage.unsavedSessions().contains(locked) && listChanged.wait(30000)) {
    }
    QVERIFY(!storage.unsavedSessions().contains(locked));
    // The store's own time: its wait for the retry and its write, not the waits for a processor.
    const qint64 took = sinceTheLockWent.elapsed() - (waitedForProcessor() - waited);
    qInfo("stored %lld ms after the lock went (%lld ms with the waits for a processor)", took,
          sinceTheLockWent.elapsed());
    // Half a second and the write, with room for the sanitizers; a retry every 5 s would take
    // twice this.
    QVERIFY2(took < 2500, qPrintable(QString::number(took)));
    QVERIFY(!locked->dirty());
    QCOMPARE(rowCount(Sql(file), QStringLiteral("sessions")), 2);
    QCOMPARE(storage.unsavedSessions(), oversized ? QList<Session *>{oversized} : QList<Session *>());
    QVERIFY(!storage.unsavedForALock());
}

// SQLite's quick check of the file waits for another program's lock for as long as it is told;
// whoever waits for its answer (a write, first of all) does not wait with it, and a check stopped
// meanwhile ends without waiting out the lock.
void TestStorage::integrityCheckHeldUpByALock()
{
    const QString file = freshFile();
    {
        Storage storage;
        QVERIFY(storage.createConnection(file, QStringLiteral("checked")));
        QVERIFY(buildPractice(storage)->write());
    }
    Sql other(file);
    QVERIFY(other.exec(QStringLiteral("BEGIN EXCLUSIVE;")));
    const int tenMinutes = 600000;
    std::atomic<bool> answered{false};
    IntegrityCheck check(file, tenMinutes, [&answered] { answered.store(true); });
    QVERIFY(!check.waitUnlessLocked());
    QVERIFY(!answered.load());
    QVERIFY(other.exec(QStringLiteral("ROLLBACK;")));
    // It sees the lock gone at its next try.
    QTRY_VERIFY(check.waitUnlessLocked());
    QVERIFY(answered.load());
    QVERIFY(!check.damaged());

    QVERIFY(other.exec(QStringLiteral("BEGIN EXCLUSIVE;")));
    {
        IntegrityCheck stopped(file, tenMinutes, {});
        QVERIFY(!stopped.waitUnlessLocked());
        stopped.cancel();
        stopped.wait();
        QVERIFY(!stopped.damaged());
    }
    QVERIFY(other.exec(QStringLiteral("ROLLBACK;")));
}

// With the store's own waits, while another program holds its write lock: the window's thread
// runs every statement, and none of them waits for the lock longer than a frame; asking whether
// the store takes writes (as a restore does before it begins) does not wait at all.
void TestStorage::statementsWaitAFrameAtMostForALock_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("longest");
    QTest::newRow("writing a practice") << "write" << 16;
    QTest::newRow("asking whether the store takes writes") << "accepts writes" << 0;
}

void TestStorage::statementsWaitAFrameAtMostForALock()
{
    QFETCH(QString, what);
    QFETCH(int, longest);
    const QString file = freshFile();
    Storage storage;
    QVERIFY(storage.createConnection(file, QStringLiteral("waits")));
    QVERIFY(buildPractice(storage)->write());
    QTRY_VERIFY(storage.integrityCheckAnswered());
    Session *session = buildPractice(storage);
    Sql other(file);
    QVERIFY(other.exec(QStringLiteral("BEGIN IMMEDIATE;")));
    storage.resetLongestLockWait();
    if (what == QLatin1String("write"))
        QVERIFY(!session->write());
    else
        QVERIFY(!storage.acceptsWrites());
    QVERIFY(other.exec(QStringLiteral("ROLLBACK;")));
    // The lock was met, and waited for that long at most.
    const int waited = storage.longestLockWait();
    QVERIFY2(waited >= 0 && waited <= longest, qPrintable(QString::number(waited)));
}

// The application quits while a read waits for another program's lock to go: the read is not
// tried again and again until its patience is spent (the quit would wait for it), but given up.
void TestStorage::readStopsTryingAtTheQuit()
{
    const QString file = freshFile();
    Storage storage;
    QVERIFY(storage.createConnection(file, QStringLiteral("quitting")));
    QVERIFY(buildPractice(storage)->write());
    QTRY_VERIFY(storage.integrityCheckAnswered());
    Sql other(file);
    QVERIFY(other.exec(QStringLiteral("BEGIN EXCLUSIVE;")));
    QSqlDatabase db = QSqlDatabase::database(storage.connectionName(), false);
    bool quitting = false;
    int tries = 0;
    int triesAfterTheQuit = 0;
    const auto read = [&] {
        ++tries;
        if (quitting)
            ++triesAfterTheQuit;
        // The quit comes while the read waits for its next try.
        if (tries == 1) {
            QTimer::singleShot(0, QCoreApplication::instance(), [&quitting] {
                quitting = true;
                QCoreApplication::quit();
            });
        }
        QSqlQuery query(db);
        return query.exec(QStringLiteral("SELECT COUNT(*) FROM sessions;")) && query.next();
    };
    bool answered = true;
    // In the application's own event loop, as in the program.
    QTimer::singleShot(0, QCoreApplication::instance(),
                       [&] { answered = storage.readPatiently(read); });
    QCoreApplication::exec();
    QVERIFY(other.exec(QStringLiteral("ROLLBACK;")));
    QVERIFY(quitting);
    QVERIFY(!answered);
    // A retry that was due with the quit may still run; none after it.
    QVERIFY2(triesAfterTheQuit <= 1, qPrintable(QString::number(triesAfterTheQuit)));
}

// A read asked for while another one waits between its tries for another program's lock (from a
// timer of the window) is tried once: it does not wait in turn, inside the other's wait.
void TestStorage::readAskedForDuringAWaitIsTriedOnce()
{
    const QString file = freshFile();
    Storage storage;
    QVERIFY(storage.createConnection(file, QStringLiteral("nested")));
    QVERIFY(buildPractice(storage)->write());
    QTRY_VERIFY(storage.integrityCheckAnswered());
    auto other = std::make_unique<Sql>(file);
    QVERIFY(other->exec(QStringLiteral("BEGIN EXCLUSIVE;")));
    QSqlDatabase db = QSqlDatabase::database(storage.connectionName(), false);
    const auto count = [&db] {
        QSqlQuery query(db);
        return query.exec(QStringLiteral("SELECT COUNT(*) FROM sessions;")) && query.next();
    };
    int outerTries = 0;
    int innerTries = 0;
    bool inner = true;
    const bool outer = storage.readPatiently([&] {
        if (++outerTries == 1) {
            QTimer::singleShot(0, &storage, [&] {
                inner = storage.readPatiently([&] {
                    ++innerTries;
                    return count();
                });
                // The lock goes once the read asked for meanwhile has answered.
                other.reset();
            });
        }
        return count();
    });
    QVERIFY(outer);
    QVERIFY(outerTries >= 2);
    QVERIFY(!inner);
    QCOMPARE(innerTries, 1);
}

void TestStorage::foreignSessionIsCopied()
{
    Storage main;
    QVERIFY(main.createConnection(freshFile(), QStringLiteral("main")));
    Session *session = buildPractice(main);
    QVERIFY(session->write());
    const qint64 id = session->storageId;

    const QString documentFile = freshFile();
    Storage document;
    QVERIFY(document.createConnection(documentFile, QStringLiteral("document")));
    QVERIFY(document.writeSession(*session));
    // A second copy would break the unique uuid: refused and rolled back.
    QVERIFY(!document.writeSession(*session));
    QCOMPARE(session->storageId, id);
    QCOMPARE(session->storage(), &main);
    QCOMPARE(document.shooterList()->count(), 1);
    QCOMPARE(document.shooterList()->at(0)->name(), QStringLiteral("Anna"));

    QVERIFY(document.initSessions());
    QCOMPARE(document.sessionList()->count(), 1);
    Session *copy = document.sessionList()->at(0);
    QCOMPARE(copy->uuid(), session->uuid());
    QVERIFY(document.sessionFetchMore(copy));
    QCOMPARE(copy->shotList()->count(), 6);
    QCOMPARE(copy->segmentList()->at(2)->count(), 400);
}

void TestStorage::loadedRows_data()
{
    QTest::addColumn<int>("personId");
    QTest::addColumn<int>("secondPersonId");
    QTest::addColumn<int>("caliberUnits");
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("shooter");
    QTest::addColumn<int>("expectedCaliberUnits");
    QTest::addColumn<double>("filterCutoff");
    QTest::addColumn<int>("resampleRate");
    QTest::addColumn<int>("expectedPosition");

    QTest::newRow("known shooter, millimetres, 200/s")
        << 1 << 1 << 1 << 200 << 2 << "Anna" << 6 << 0.5 << 200 << 2;
    QTest::newRow("unknown person 7, inches, 100/s, position 0")
        << 7 << 7 << 7 << 100 << 0 << "unknown_shooter_7" << 7 << 0.15 << 200 << 0;
    // The shooter made for person 7 is stored as person 2, which the second row names.
    QTest::newRow("unknown person 7, then person 2")
        << 7 << 2 << 7 << 100 << 0 << "unknown_shooter_7" << 7 << 0.15 << 200 << 0;
    QTest::newRow("position 5") << 1 << 1 << 6 << 50 << 5 << "Anna" << 6 << 0.5 << 50 << 0;
}

void TestStorage::loadedRows()
{
    QFETCH(int, personId);
    QFETCH(int, secondPersonId);
    QFETCH(int, caliberUnits);
    QFETCH(int, sampleRate);
    QFETCH(int, position);
    QFETCH(QString, shooter);
    QFETCH(int, expectedCaliberUnits);
    QFETCH(double, filterCutoff);
    QFETCH(int, resampleRate);
    QFETCH(int, expectedPosition);

    const QString file = freshFile();
    {
        Storage storage;
        QVERIFY(storage.createConnection(file, QStringLiteral("create")));
        QVERIFY(storage.addShooter(QStringLiteral("Anna")));
    }
    {
        Sql sql(file);
        QVERIFY(sql.exec(QStringLiteral("PRAGMA ignore_check_constraints = ON;")));
        for (int i = 0; i < 2; ++i) {
            QVERIFY(sql.exec(
                QStringLiteral("INSERT INTO sessions (uuid, person_id, target_uuid, distance, "
                               "caliberUnits, caliber, timer, shot_count, sample_rate, position, "
                               "properties, result) VALUES (?, ?, ?, 10.0, ?, 4.5, ?, 3, ?, ?, "
                               "?, 0);"),
                {QUuid::createUuid().toString().toUpper(), i == 0 ? personId : secondPersonId,
                 targetUuid, caliberUnits, Q_INT64_C(1546300800000) + i, sampleRate, position,
                 i == 0 ? serializeValues({}) : QByteArray("broken")}));
        }
    }
    Storage storage;
    QVERIFY(storage.createConnection(file, QStringLiteral("load")));
    QCOMPARE(storage.sessionList()->count(), 2);
    for (Session *session : storage.sessionList()->items()) {
        QCOMPARE(session->shooter()->name(), shooter);
        QCOMPARE(int(session->caliber().units()), expectedCaliberUnits);
        QCOMPARE(session->filterCutoff(), filterCutoff);
        QCOMPARE(int(session->resampleRate()), resampleRate);
        QCOMPARE(int(session->position()), expectedPosition);
        QVERIFY(session->values().isEmpty());
    }
    // Both rows found the same, stored shooter, as a fresh load of the file finds it.
    QCOMPARE(storage.shooterList()->count(), personId == 1 ? 1 : 2);
    Storage reloaded;
    QVERIFY(reloaded.createConnection(file, QStringLiteral("reload")));
    for (Session *session : reloaded.sessionList()->items())
        QCOMPARE(session->shooter()->name(), shooter);
}

// Reloading keeps the objects of rows still there, drops those whose rows are gone, adds new
// ones and keeps unsaved sessions.
void TestStorage::reloadMergesLists()
{
    const QString file = freshFile();
    Storage storage;
    QVERIFY(storage.createConnection(file, QStringLiteral("reload")));
    Session *kept = buildPractice(storage);
    Session *gone = buildPractice(storage);
    QVERIFY(kept->write() && gone->write());
    Session *unsaved = newSession(storage);
    {
        Sql sql(file);
        QVERIFY(sql.exec(QStringLiteral("DELETE FROM sessions WHERE session_id=?;"),
                         {gone->storageId}));
        QVERIFY(sql.exec(QStringLiteral("UPDATE sessions SET comments='other' WHERE session_id=?;"),
                         {kept->storageId}));
    }
    const QString keptUuid = kept->uuid();
    QVERIFY(storage.initSessions());
    QCOMPARE(storage.sessionList()->count(), 2);
    QVERIFY(storage.sessionList()->contains(kept));
    QVERIFY(storage.sessionList()->contains(unsaved));
    QVERIFY(!storage.sessionList()->contains(gone));
    QCOMPARE(kept->comments(), QStringLiteral("windy"));
    QCOMPARE(kept->uuid(), keptUuid);
}

void TestStorage::shooterNames()
{
    Storage storage;
    QVERIFY(storage.createConnection(freshFile(), QStringLiteral("names")));
    Shooter *anna = storage.addShooter(QStringLiteral("Anna Petrova"));
    QVERIFY(anna);
    QVERIFY(storage.shooterExists(QStringLiteral("  anna   PETROVA ")));
    QCOMPARE(storage.addShooter(QStringLiteral("ANNA PETROVA")), anna);
    Shooter *slash = storage.addShooter(QStringLiteral("Ev/a"));
    QVERIFY(slash);
    QCOMPARE(slash->name(), QStringLiteral("Eva"));
    QVERIFY(!storage.addShooter(QStringLiteral(" :/ ")));
    QCOMPARE(storage.shooterList()->count(), 2);

    // A stored, clean shooter is not written again; a renamed one is updated.
    storage.resetStatementCounts();
    QVERIFY(storage.writeShooter(anna));
    QCOMPARE(storage.statementCount(), 0);
    anna->set_name(QStringLiteral("Anna Ivanova"));
    QVERIFY(anna->storageDirty());
    QVERIFY(storage.writeShooter(anna));
    QVERIFY(!anna->storageDirty());
    QCOMPARE(storage.statementCount(QStringLiteral("UPDATE")), 1);
    // Names are unique without regard to case.
    auto *twin = new Shooter(&storage, nullptr);
    twin->set_name(QStringLiteral("EVA"));
    QVERIFY(!storage.writeShooter(twin));
    QVERIFY(twin->storageDirty());
    delete twin;
}

void TestStorage::escapedStrings_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("comments");

    QTest::newRow("blanks, colon, double space") << "  Jan:  Novak "
                                                 << "Jan Novak"
                                                 << "Jan: Novak";
    QTest::newRow("every forbidden character") << "a\\b/c:d;e*f?g\"h'i<j>k|l"
                                               << "abcdefghijkl"
                                               << "a\\b/c:d;e*f?g\"h'i<j>k|l";
    QTest::newRow("line feeds and tabs") << "\none\n\n\n two\t\tthree  \n"
                                         << "one two three"
                                         << "one\n two\t\tthree";
}

void TestStorage::escapedStrings()
{
    QFETCH(QString, input);
    QFETCH(QString, name);
    QFETCH(QString, comments);
    QCOMPARE(Storage::escapedNameString(input), name);
    QCOMPARE(Storage::escapedCommentsString(input), comments);
}

void TestStorage::documentFileNames_data()
{
    // Per session its shooter, its start (ms since the epoch, noon UTC; 0: none) and its target
    // ("" for one the catalogue does not hold).
    QTest::addColumn<QStringList>("shooters");
    QTest::addColumn<QList<qint64>>("starts");
    QTest::addColumn<QStringList>("targets");
    QTest::addColumn<QString>("name");

    const qint64 day1 = Q_INT64_C(1546344000000); // 2019-01-01 12:00 UTC
    const qint64 day3 = day1 + 2 * 24 * 3600 * 1000;
    const QString air = QStringLiteral("10m Air Pistol Target");
    const QString odd = QStringLiteral(".25yds/50ft: \"Prone\" *B-6*? <NRA>|");

    QTest::newRow("one session") << QStringList{"Anna"} << QList<qint64>{day1} << QStringList{air}
                                 << "Anna 2019-01-01 10m Air Pistol Target.velko-tarno";
    QTest::newRow("one day") << QStringList{"Anna", "Anna"} << QList<qint64>{day1, day1 + 3600000}
                             << QStringList{air, air}
                             << "Anna 2019-01-01 10m Air Pistol Target.velko-tarno";
    QTest::newRow("days apart") << QStringList{"Anna", "Anna"} << QList<qint64>{day3, day1}
                                << QStringList{air, air}
                                << QString::fromUtf8("Anna 2019-01-01 \u2013 2019-01-03 10m Air Pistol "
                                                     "Target.velko-tarno");
    QTest::newRow("several shooters") << QStringList{"Anna", "Bert", "Anna"}
                                      << QList<qint64>{day1, day1, day1}
                                      << QStringList{air, air, air}
                                      << "3 practice session(s) 2019-01-01 10m Air Pistol "
                                         "Target.velko-tarno";
    QTest::newRow("several targets") << QStringList{"Anna", "Anna"} << QList<qint64>{day1, day1}
                                     << QStringList{air, odd}
                                     << "Anna 2019-01-01.velko-tarno";
    QTest::newRow("a target the catalogue does not hold")
        << QStringList{"Anna"} << QList<qint64>{day1} << QStringList{""}
        << "Anna 2019-01-01.velko-tarno";
    QTest::newRow("no start") << QStringList{"Anna"} << QList<qint64>{0} << QStringList{air}
                              << "Anna 10m Air Pistol Target.velko-tarno";
    QTest::newRow("characters file systems refuse")
        << QStringList{"Anna"} << QList<qint64>{day1} << QStringList{odd}
        << "Anna 2019-01-01 .25yds 50ft Prone B-6 NRA.velko-tarno";
    QTest::newRow("a name of characters file systems refuse")
        << QStringList{"./.."} << QList<qint64>{0} << QStringList{""}
        << "1 practice session(s).velko-tarno";
    QTest::newRow("a long name") << QStringList{QString(160, QLatin1Char('x'))}
                                 << QList<qint64>{day1} << QStringList{air}
                                 << QString(150, QLatin1Char('x')) + ".velko-tarno";
}

void TestStorage::documentFileNames()
{
    QFETCH(QStringList, shooters);
    QFETCH(QList<qint64>, starts);
    QFETCH(QStringList, targets);
    QFETCH(QString, name);

    Storage storage;
    QVERIFY(storage.createConnection(freshFile(), QStringLiteral("names")));
    QList<Session *> sessions;
    for (int i = 0; i < shooters.size(); ++i) {
        Session *session = newSession(storage, shooters.at(i), starts.at(i));
        TargetDescriptor *target = nullptr;
        if (!targets.at(i).isEmpty()) {
            // A face of the catalogue by that name, made once.
            const QString uuid = QUuid::createUuidV5(QUuid(targetUuid), targets.at(i))
                                     .toString(QUuid::WithBraces).toUpper();
            target = TargetManager::instance()->findByUuid(uuid);
            if (!target) {
                target = recordbuilder::ringTarget(TargetManager::instance());
                target->set_uuid(uuid);
                target->set_name(targets.at(i));
                QVERIFY(TargetManager::instance()->appendTarget(target));
            }
        }
        session->set_targetDescriptor(target);
        sessions.append(session);
    }
    QCOMPARE(Storage::documentFileName(sessions, storage.exportFileExtension()), name);

    // The export proposes the name of the checked sessions (those with a scored shot: not those
    // whose target is unknown).
    if (targets.contains(QString()))
        return;
    for (Session *session : sessions) {
        addTrace(session, session->timer(), 10, {5});
        session->set_checked(true);
    }
    Session *unchecked = newSession(storage, QStringLiteral("Cara"), starts.first());
    addTrace(unchecked, unchecked->timer(), 10, {5});
    QCOMPARE(storage.checkedSessions(), sessions);
    QCOMPARE(storage.exportFileName(), name);
}

void TestStorage::safeFileNames_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");

    QTest::newRow("as it is") << "Anna 2019-01-01" << "Anna 2019-01-01";
    QTest::newRow("path separators") << "a/b\\c" << "a b c";
    QTest::newRow("refused characters") << "a:b*c?d\"e<f>g|h" << "a b c d e f g h";
    QTest::newRow("control characters") << "a\tb\nc\u0001d" << "a b c d";
    QTest::newRow("dots and blanks at the ends") << " . .hidden name. . " << "hidden name";
    QTest::newRow("nothing left") << " / . " << "";
    QTest::newRow("letters of any language") << QString::fromUtf8("Трениро́вка 射撃 ćw")
                                             << QString::fromUtf8("Трениро́вка 射撃 ćw");
    // A character beyond the basic plane at the cut is left out whole.
    QTest::newRow("cut before a surrogate pair")
        << QString(149, QLatin1Char('x')) + QString::fromUtf8("\U0001F3AF")
        << QString(149, QLatin1Char('x'));
}

void TestStorage::safeFileNames()
{
    QFETCH(QString, text);
    QFETCH(QString, name);
    QCOMPARE(Storage::safeFileName(text), name);
}

void TestStorage::damagedRowsFailTheFetch_data()
{
    QTest::addColumn<QString>("damage");

    QTest::newRow("second trace's sample blob empty")
        << "UPDATE traces SET data=X'' WHERE trace_id=2;";
    QTest::newRow("second trace's sample blob damaged")
        << "UPDATE traces SET data=X'0102030405060708' WHERE trace_id=2;";
    QTest::newRow("sample blob as text") << "UPDATE traces SET data='samples' WHERE trace_id=2;";
    QTest::newRow("trace values damaged")
        << "UPDATE traces SET properties=X'00000010789C' WHERE trace_id=3;";
    QTest::newRow("shot values damaged") << "UPDATE shots SET properties=X'' WHERE shot_id=5;";
    QTest::newRow("offset beyond the samples")
        << "UPDATE shots SET trace_offset=300 WHERE shot_id=4;";
    QTest::newRow("negative offset") << "UPDATE shots SET trace_offset=-1 WHERE shot_id=4;";
    QTest::newRow("offset as text") << "UPDATE shots SET trace_offset='x' WHERE shot_id=4;";
    QTest::newRow("series index beyond 16 bits")
        << "UPDATE shots SET serie_index=65536 WHERE shot_id=1;";
    QTest::newRow("negative series index") << "UPDATE shots SET serie_index=-2 WHERE shot_id=6;";
    QTest::newRow("trace timer 0") << "UPDATE traces SET timer=0 WHERE trace_id=3;";
    QTest::newRow("trace timer at the end of time")
        << "UPDATE traces SET timer=9223372036854775807 WHERE trace_id=3;";
    QTest::newRow("trace id beyond 32 bits")
        << "UPDATE traces SET trace_id=5000000000 WHERE trace_id=3;";
    QTest::newRow("sample rate 0") << "UPDATE sessions SET sample_rate=0;";
    QTest::newRow("sample rate beyond 16 bits") << "UPDATE sessions SET sample_rate=65636;";
    QTest::newRow("session timer negative") << "UPDATE sessions SET timer=-5;";
}

// A damaged row fails the fetch with an error and leaves the session as before (no traces, still
// to be fetched); once the row is mended, the next fetch loads it once.
void TestStorage::damagedRowsFailTheFetch()
{
    QFETCH(QString, damage);

    const QString file = freshFile();
    {
        Storage storage;
        QVERIFY(storage.createConnection(file, QStringLiteral("write")));
        QVERIFY(buildPractice(storage)->write());
    }
    const QList<QVariantMap> traces = Sql(file).table(QStringLiteral("traces"));
    const QList<QVariantMap> shots = Sql(file).table(QStringLiteral("shots"));
    {
        Sql sql(file);
        QVERIFY(sql.exec(QStringLiteral("PRAGMA ignore_check_constraints = ON;")));
        QVERIFY(sql.exec(damage));
    }

    Storage storage;
    QVERIFY(storage.createConnection(file, QStringLiteral("fetch")));
    QSignalSpy errors(&storage, &Storage::error);
    Session *session = storage.sessionList()->at(0);
    QVERIFY(!storage.sessionFetchMore(session));
    QCOMPARE(errors.count(), 1);
    QVERIFY(session->requiresFetchMore());
    QCOMPARE(session->segmentList()->count(), 0);
    QCOMPARE(session->shotList()->count(), 0);
    QVERIFY(!session->write());

    // Mend the rows (the session row too: a bad timer or rate is only read on loading).
    {
        Sql sql(file);
        QVERIFY(sql.exec(QStringLiteral("DELETE FROM traces;")));
        QVERIFY(sql.exec(QStringLiteral("DELETE FROM shots;")));
        for (const QVariantMap &row : traces)
            QVERIFY(sql.exec(QStringLiteral("INSERT INTO traces (trace_id, session_id, timer, "
                                            "timer_enter, data, properties) VALUES (?, ?, ?, ?, "
                                            "?, ?);"),
                             {row["trace_id"], row["session_id"], row["timer"], row["timer_enter"],
                              row["data"], row["properties"]}));
        for (const QVariantMap &row : shots)
            QVERIFY(sql.exec(QStringLiteral("INSERT INTO shots (shot_id, trace_id, timer, "
                                            "trace_offset, phase, serie_index, missed, "
                                            "properties) VALUES (?, ?, ?, ?, ?, ?, ?, ?);"),
                             {row["shot_id"], row["trace_id"], row["timer"], row["trace_offset"],
                              row["phase"], row["serie_index"], row["missed"], row["properties"]}));
    }
    if (session->sampleRate() != 0 && session->timer() > 0) {
        QVERIFY(storage.sessionFetchMore(session));
        QCOMPARE(session->segmentList()->count(), 3);
        QCOMPARE(session->shotList()->count(), 6);
        QCOMPARE(session->serieList()->count(), 2);
    }
}

void TestStorage::closingTwiceEmitsNothing()
{
    Storage storage;
    QSignalSpy spy(&storage, &Storage::stateChanged);
    storage.closeConnection();
    QCOMPARE(spy.count(), 0);
    QVERIFY(storage.createConnection(freshFile(), QStringLiteral("twice")));
    storage.closeConnection();
    storage.closeConnection();
    QCOMPARE(spy.count(), 2);
    QCOMPARE(storage.state(), Storage::closed);
    Session session(nullptr);
    QVERIFY(!storage.writeSession(session));
    QVERIFY(!storage.sessionFetchMore(nullptr));
}

// SQLite's quick check runs at open. A damaged file that opens is copied aside, as it was before
// anything was written into it (the first write, whatever it writes, waits for the check), and
// the error says where, with the names in quotes; the store goes on with what can be read.
// SQLite's own words about the damage go to the program's log, not into the error.
void TestStorage::damagedStoreIsCopiedAside_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("damaged");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("firstWrite");
    QTest::newRow("sound") << "none" << false << true << "shooter";
    QTest::newRow("random bytes in the middle") << "middle" << true << true << "shooter";
    QTest::newRow("damaged index") << "index" << true << true << "shooter";
    // A page that nothing uses: every write still goes in.
    QTest::newRow("lost page, a session written first") << "lost" << true << true << "session";
    QTest::newRow("lost page, a session deleted first") << "lost" << true << true << "deletion";
    QTest::newRow("lost page, a session imported first") << "lost" << true << true << "import";
    QTest::newRow("damaged sessions table") << "table" << true << false << "shooter";
}

void TestStorage::damagedStoreIsCopiedAside()
{
    QFETCH(QString, damage);
    QFETCH(bool, damaged);
    QFETCH(bool, opens);
    QFETCH(QString, firstWrite);

    const QString folder = m_dir.filePath(QStringLiteral("damaged-%1").arg(++m_files));
    QVERIFY(QDir().mkpath(folder));
    const QString file = QDir(folder).filePath(QStringLiteral("storage.dat"));
    QStringList uuids;
    {
        Storage storage;
        QVERIFY(storage.createConnection(file, QStringLiteral("write")));
        for (int i = 0; i < 8; ++i) {
            Session *session = buildPractice(storage);
            QVERIFY(session->write());
            uuids.append(session->uuid());
        }
    }
    if (damage == QLatin1String("middle")) {
        const int pages = Sql(file).value(QStringLiteral("PRAGMA page_count;")).toInt();
        QByteArray noise(1024, Qt::Uninitialized);
        QRandomGenerator random(7);
        for (char &c : noise)
            c = char(random.bounded(256));
        QVERIFY(damagePage(file, pages / 2, noise));
    } else if (damage == QLatin1String("index")) {
        // An index page of no known type.
        QVERIFY(damagePage(file, rootPage(file, QStringLiteral("sessions_timer_ix")),
                           QByteArray(16, '\x7f')));
    } else if (damage == QLatin1String("table")) {
        QVERIFY(damagePage(file, rootPage(file, QStringLiteral("sessions")),
                           QByteArray(16, '\x7f')));
    } else if (damage == QLatin1String("lost")) {
        // One page more in the header's count, in no table and not free.
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QByteArray header = f.read(100);
        const int pageSize = qFromBigEndian<quint16>(header.constData() + 16);
        const quint32 pages = qFromBigEndian<quint32>(header.constData() + 28);
        QCOMPARE(f.size(), qint64(pages) * pageSize);
        // Through a buffer of its own: GCC takes header.data() for the array's 24-byte header
        // and warns of a write past it.
        uchar count[4];
        qToBigEndian<quint32>(pages + 1, count);
        header.replace(28, 4, reinterpret_cast<const char *>(count), 4);
        QVERIFY(f.seek(0) && f.write(header) == header.size());
        QVERIFY(f.seek(f.size()) && f.write(QByteArray(pageSize, '\0')) == pageSize);
    }
    const QByteArray before = fileBytes(file);

    // A session of another store, as an import copies it.
    Storage document;
    QVERIFY(document.createConnection(freshFile(), QStringLiteral("document")));
    Session *foreign = buildPractice(document);

    Storage storage;
    QSignalSpy errors(&storage, &Storage::error);
    LogCapture log("st");
    const bool opened = storage.createConnection(file, QStringLiteral("damaged"));
    QCOMPARE(opened, opens);
    // A write at once (into a damaged file it may fail): it waits for the check.
    if (opened) {
        if (firstWrite == QLatin1String("shooter"))
            storage.addShooter(QStringLiteral("Boris"));
        else if (firstWrite == QLatin1String("session"))
            QVERIFY(buildPractice(storage)->write());
        else if (firstWrite == QLatin1String("deletion"))
            QVERIFY(storage.deleteSession(uuids.first()));
        else if (firstWrite == QLatin1String("import"))
            QVERIFY(storage.writeSession(*foreign));
    }
    storage.awaitIntegrityCheck();
    QVERIFY(storage.integrityCheckAnswered());

    const QStringList copies = QDir(folder).entryList(QDir::Files).filter(
        QRegularExpression(QStringLiteral("^storage-damaged-\\d{4}-\\d\\d-\\d\\d-\\d{6}\\.dat$")));
    QCOMPARE(log.linesWith(QStringLiteral("the training database is damaged:")).size(),
             damaged ? 1 : 0);
    if (!damaged) {
        QVERIFY(opened);
        QCOMPARE(errors.count(), 0);
        QVERIFY(copies.isEmpty());
        QVERIFY(storage.damagedCopyPath().isEmpty());
        return;
    }
    // A file the storage refuses is never written: it is reported and left alone, uncopied.
    if (!opened) {
        QVERIFY(copies.isEmpty());
        QVERIFY(storage.damagedCopyPath().isEmpty());
        QCOMPARE(fileBytes(file), before);
        QCOMPARE(errors.count(), 1);
        const QString message = errors.first().first().toString();
        QCOMPARE(message, QStringLiteral("The training database \u201c%1\u201d is damaged; it was "
                                         "not opened and is left as it is.")
                              .arg(file));
        return;
    }
    QCOMPARE(copies.size(), 1);
    const QString copy = QDir(folder).filePath(copies.first());
    QCOMPARE(storage.damagedCopyPath(), copy);
    QCOMPARE(fileBytes(copy), before);
    QCOMPARE(errors.count(), 1);
    const QString message = errors.first().first().toString();
    QCOMPARE(message,
             QStringLiteral("The training database \u201c%1\u201d is damaged. A backup copy "
                            "of it was made as \u201c%2\u201d; what can still be read from "
                            "it stays in use.")
                 .arg(file, copy));
    // Damage the loader does not meet leaves the store open with everything it lists.
    if (damage == QLatin1String("index")) {
        QVERIFY(opened);
        QStringList listed;
        for (Session *session : storage.sessionList()->items())
            listed.append(session->uuid());
        QCOMPARE(listed, uuids);
    }
    // A later open copies the file again only when its content changed meanwhile (the shooter
    // written above), under a name of its own; the same content is copied once, however often
    // the program starts on it.
    storage.closeConnection();
    const bool changed = fileBytes(file) != before;
    const auto copiesNow = [&] {
        return QDir(folder).entryList({QStringLiteral("storage-damaged-*")}, QDir::Files);
    };
    QString second;
    {
        Storage again;
        QSignalSpy againErrors(&again, &Storage::error);
        again.createConnection(file, QStringLiteral("again"));
        again.awaitIntegrityCheck();
        second = again.damagedCopyPath();
        QCOMPARE(againErrors.count(), 1);
        QVERIFY(againErrors.first().first().toString().contains(second));
    }
    QCOMPARE(second != copy, changed);
    QCOMPARE(copiesNow().size(), changed ? 2 : 1);
    for (int start = 0; start < 2; ++start) {
        Storage third;
        third.createConnection(file, QStringLiteral("third"));
        third.awaitIntegrityCheck();
        QCOMPARE(third.damagedCopyPath(), second);
    }
    QCOMPARE(copiesNow().size(), changed ? 2 : 1);
    QCOMPARE(fileBytes(copy), before);
}

void TestStorage::mainStoreInDataFolder()
{
    QStandardPaths::setTestModeEnabled(true);
    const QString file = Storage::mainStoreFileName();
    QCOMPARE(QFileInfo(file).fileName(), QStringLiteral("storage.dat"));
    QCOMPARE(QFileInfo(file).absolutePath(),
             QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
    QDir(QFileInfo(file).absolutePath()).removeRecursively();
    Storage storage;
    QVERIFY(storage.openMainStore());
    QCOMPARE(storage.connectionName(), QStringLiteral("velko"));
    QVERIFY(QFile::exists(file));
}

QTEST_GUILESS_MAIN(TestStorage)
#include "tst_storage.moc"
