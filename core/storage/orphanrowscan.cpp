#include "storage/orphanrowscan.h"

#include "storage/sqliterowreader.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSqlDatabase>

#include <algorithm>

Q_DECLARE_LOGGING_CATEGORY(lcSt)

namespace {

using StoredColumns::Value;

// The rows of one slice, in the order of their ids from the last one seen: each a lookup in an
// index of the table it names.
const QString sessionsBeyondIds = QStringLiteral(
    "SELECT session_id FROM sessions WHERE session_id<1 OR session_id>4294967295 LIMIT 1;");
// The rows that the listing leaves out as no practice (their uuid LIKE '[%'), through the uuid's
// index: texts a slice at a time, in their order from the last one seen, and a blob that reads
// as one, which the program never writes there.
const QString unlistedAfter = QStringLiteral(
    "SELECT uuid FROM sessions WHERE uuid>='[' AND uuid<'\\' AND uuid>? ORDER BY uuid LIMIT ?;");
const QString unlistedBlob =
    QStringLiteral("SELECT uuid FROM sessions WHERE uuid>=x'5B' AND uuid<x'5C' LIMIT 1;");
const QString tracesAfter = QStringLiteral(
    "SELECT trace_id, session_id, EXISTS(SELECT 1 FROM sessions WHERE "
    "sessions.session_id=traces.session_id) FROM traces WHERE trace_id>? ORDER BY trace_id "
    "LIMIT ?;");
const QString shotsAfter = QStringLiteral(
    "SELECT shot_id, trace_id, EXISTS(SELECT 1 FROM traces WHERE traces.trace_id=shots.trace_id) "
    "FROM shots WHERE shot_id>? ORDER BY shot_id LIMIT ?;");

// What a row costs: an index lookup beside its own.
constexpr int rowWork = 20;
constexpr qint64 rowIdMax = 0xFFFFFFFFLL;

// The form that Storage::unlistedUuid gives the row of an import in work, which a copy of a
// training database may hold: no practice, left out as the store leaves it out.
bool isUnlistedUuid(const QString &uuid)
{
    static const QRegularExpression form(QStringLiteral(
        "^\\[[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\]$"));
    return form.match(uuid).hasMatch();
}

} // namespace

OrphanRowScan::OrphanRowScan(const QString &connectionName)
    : m_connectionName(connectionName)
{}

bool OrphanRowScan::scan(int &work)
{
    const QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    if (m_stage == Stage::Sessions) {
        // A practice whose row id no 32-bit number holds is not listed, and would be left out.
        SqliteRowReader rows(db, sessionsBeyondIds);
        const bool found = rows.next();
        if (rows.failed()) {
            m_damage = {RowDamage::Unreadable, Value::RecordNumber,
                        QStringLiteral("sessions.session_id")};
            return false;
        }
        if (found) {
            m_damage = RowDamage::outOfRange(Value::RecordNumber, QStringLiteral("sessions.session_id"),
                                             rows.value(0), 1, rowIdMax);
            return false;
        }
        SqliteRowReader blob(db, unlistedBlob);
        const bool blobFound = blob.next();
        if (blob.failed())
            return false;
        if (blobFound) {
            m_damage = RowDamage(RowDamage::NotItsForm, Value::PracticeUuid,
                                 QStringLiteral("sessions.uuid"), blob.toString(0));
            return false;
        }
        m_stage = Stage::Unlisted;
        m_afterUuid = QStringLiteral("");
    }
    // Any other row that the listing leaves out would be a practice gone without a word.
    while (work > 0 && m_stage == Stage::Unlisted) {
        const int limit = std::max(1, work / rowWork);
        SqliteRowReader rows(db, unlistedAfter);
        if (!rows.bind(0, m_afterUuid) || !rows.bind(1, limit))
            return false;
        int read = 0;
        while (rows.next()) {
            ++read;
            m_afterUuid = rows.toString(0);
            if (isUnlistedUuid(m_afterUuid)) {
                qCWarning(lcSt).noquote()
                    << QStringLiteral("a session document's row of no practice is left out: "
                                      "sessions.uuid holds %1")
                           .arg(m_afterUuid);
                continue;
            }
            m_damage = RowDamage(RowDamage::NotItsForm, Value::PracticeUuid,
                                 QStringLiteral("sessions.uuid"), m_afterUuid);
            return false;
        }
        if (rows.failed())
            return false;
        work -= (read + 1) * rowWork;
        if (read < limit) {
            m_stage = Stage::Traces;
            m_after = 0;
        }
    }
    while (work > 0 && m_stage != Stage::Done) {
        const bool traces = m_stage == Stage::Traces;
        const int limit = std::max(1, work / rowWork);
        SqliteRowReader rows(db, traces ? tracesAfter : shotsAfter);
        // Rows that cannot be read are damage of the document as any other.
        const RowDamage unreadable = traces ? RowDamage(RowDamage::Unreadable, Value::TracePractice,
                                                        QStringLiteral("traces.session_id"))
                                            : RowDamage(RowDamage::Unreadable, Value::ShotTrace,
                                                        QStringLiteral("shots.trace_id"));
        if (!rows.bind(0, m_after) || !rows.bind(1, limit)) {
            m_damage = unreadable;
            return false;
        }
        int read = 0;
        while (rows.next()) {
            ++read;
            m_after = rows.toLongLong(0);
            const qint64 owner = rows.toLongLong(1);
            // The traces that an unfinished import left name the practice -1.
            if (rows.toLongLong(2) == 1 || (traces && owner == -1))
                continue;
            m_damage = traces ? RowDamage(RowDamage::NoOwner, Value::TracePractice,
                                          QStringLiteral("traces.session_id"), owner)
                              : RowDamage(RowDamage::NoOwner, Value::ShotTrace,
                                          QStringLiteral("shots.trace_id"), owner);
            return false;
        }
        if (rows.failed()) {
            m_damage = unreadable;
            return false;
        }
        work -= (read + 1) * rowWork;
        if (read < limit) {
            m_stage = traces ? Stage::Shots : Stage::Done;
            m_after = 0;
        }
    }
    return true;
}
