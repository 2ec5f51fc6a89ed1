#include "storage/sessionimport.h"

#include "filenametext.h"
#include "records/session.h"
#include "records/shooter.h"
#include "records/shot.h"
#include "records/trace.h"
#include "storage/sqliterowreader.h"
#include "storage/storage.h"
#include "targets/realvalue.h"

#include <QDateTime>
#include <QLocale>
#include <QLoggingCategory>
#include <QSet>
#include <QSqlDatabase>
#include <QUuid>

#include <cmath>

Q_DECLARE_LOGGING_CATEGORY(lcSt)

namespace {

using StoredColumns::Value;

// What a row costs beside its samples, in units of work, and how many bytes of blobs read cost
// one: a blob may hold far fewer samples than its length would (a blob of the document's own).
constexpr int traceRowWork = 1000;
constexpr int shotRowWork = 250;
constexpr int sessionWork = 2000;
// A pass through the session's rows that reads no blob (their lengths, the traces' order), per
// trace.
constexpr int tracePassWork = 16;
constexpr int bytesPerWork = 16;

// The session's row as its rules read it: every column that the program writes there and an
// import takes, by name (StoredColumns).
QString selectSessionColumns()
{
    QStringList columns;
    for (const StoredColumns::Rule &rule : StoredColumns::rules()) {
        if (qstrcmp(rule.table, "sessions") == 0 && rule.type != StoredColumns::Type::NotRead)
            columns.append(QLatin1String(rule.column));
    }
    return QStringLiteral("SELECT %1 FROM sessions WHERE session_id=?;")
        .arg(columns.join(QStringLiteral(", ")));
}
const QString selectPerson = QStringLiteral("SELECT name FROM persons WHERE person_id=?;");
// The lengths of blobs are read with length() on the column itself, which SQLite answers from the
// row's header without reading the blob; typeof() likewise. A text's length would be counted in
// characters, reading it: only blobs are measured.
const QString selectValuesLength =
    QStringLiteral("SELECT length(properties) FROM sessions WHERE session_id=?;");
const QString selectTraceBlobLengths = QStringLiteral(
    "SELECT MIN(typeof(data)='blob'), MAX(CASE WHEN typeof(data)='blob' THEN length(data) END), "
    "TOTAL(CASE WHEN typeof(data)='blob' THEN length(data) END), COUNT(*), "
    "MIN(typeof(properties)='blob'), MAX(CASE WHEN typeof(properties)='blob' THEN "
    "length(properties) END), TOTAL(CASE WHEN typeof(properties)='blob' THEN length(properties) "
    "END) FROM traces WHERE session_id=?;");
const QString selectShotBlobLengths = QStringLiteral(
    "SELECT MIN(typeof(properties)='blob'), MAX(CASE WHEN typeof(properties)='blob' THEN "
    "length(properties) END), TOTAL(CASE WHEN typeof(properties)='blob' THEN length(properties) "
    "END), COUNT(*) FROM shots WHERE trace_id IN (SELECT trace_id FROM traces WHERE "
    "session_id=?);");

// A blob column of blobs no longer than `most` bytes; otherwise what is wrong with it. `allBlobs`
// and `longest` are the columns of MIN(typeof()='blob') and MAX(length()); no rows pass.
bool blobsWithin(const SqliteRowReader &row, int allBlobs, int longest, qint64 most, Value what,
                 const QString &column, RowDamage &damage)
{
    if (row.value(allBlobs).isNull())
        return true;
    if (row.toLongLong(allBlobs) != 1) {
        damage = {RowDamage::Unreadable, what, column};
        return false;
    }
    const qint64 length = row.toLongLong(longest);
    if (length <= most)
        return true;
    damage = {RowDamage::TooLarge, what, column, length, most};
    return false;
}

int columnIndex(const SqliteRowReader &row, const char *name)
{
    for (int column = 0; column < row.columnCount(); ++column) {
        if (row.columnName(column) == QLatin1String(name))
            return column;
    }
    return -1;
}

int workOf(const SessionContentReader::TraceRow &row)
{
    return traceRowWork + row.samples.size() + shotRowWork * row.shots.size() +
           row.bytes / bytesPerWork;
}

bool sameNumber(double a, double b)
{
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

bool sameSample(const Trace::Sample &a, const Trace::Sample &b)
{
    return sameNumber(double(a.x()), double(b.x())) && sameNumber(double(a.y()), double(b.y())) &&
           sameNumber(double(a.angle()), double(b.angle())) && a.trigger() == b.trigger();
}

// A NaN phase is stored as 1.0: a session in memory and its stored copy are the same shot.
double storedPhase(double phase)
{
    return std::isnan(phase) ? 1.0 : phase;
}

bool sameShot(const SessionContentReader::ShotRow &a, const SessionContentReader::ShotRow &b)
{
    return a.timer == b.timer && a.offset == b.offset && a.serieIndex == b.serieIndex &&
           a.missed == b.missed && storedPhase(a.phase) == storedPhase(b.phase);
}

// A trace's rows as loading makes records of them: a shot's time follows from its offset, and a
// shot joins the last series opened so far, which its index opens when it lies beyond (see
// Trace::appendShot); `series` counts the series opened by the traces before.
void asRecorded(SessionContentReader::TraceRow &row, int sampleRate, int &series)
{
    for (SessionContentReader::ShotRow &shot : row.shots) {
        shot.timer = row.timer + (sampleRate != 0 ? shot.offset * 1000 / sampleRate : 0);
        series = std::max(series, shot.serieIndex + 1);
        shot.serieIndex = series - 1;
    }
}

// A trace in memory in the same form.
SessionContentReader::TraceRow rowOf(const Trace &trace)
{
    SessionContentReader::TraceRow row;
    row.timer = trace.timerStart();
    row.timerEnter = trace.timerEnter();
    row.samples = trace.samples();
    row.values = trace.values();
    for (const Shot *shot : trace.shotList()->items()) {
        SessionContentReader::ShotRow shotRow;
        if (shot) {
            shotRow.timer = shot->timer();
            shotRow.offset = shot->offset();
            shotRow.serieIndex = shot->serieIndex();
            shotRow.missed = shot->isMissed();
            shotRow.phase = storedPhase(shot->phase());
            shotRow.values = shot->values();
        } else {
            shotRow.offset = -1;
        }
        row.shots.append(shotRow);
    }
    return row;
}

bool sameHeader(const Session &mine, const Session &theirs)
{
    const Shooter *myShooter = mine.shooter();
    const Shooter *theirShooter = theirs.shooter();
    return myShooter && theirShooter &&
           QString::compare(Storage::escapedNameString(myShooter->name()),
                            Storage::escapedNameString(theirShooter->name()),
                            Qt::CaseInsensitive) == 0 &&
           mine.targetUuid() == theirs.targetUuid() && mine.timer() == theirs.timer() &&
           mine.sampleRate() == theirs.sampleRate();
}

} // namespace

SessionImport::SessionImport(Storage *document, Session *theirs)
    : m_document(document)
    , m_theirs(theirs)
{}

SessionImport::~SessionImport() = default;

bool SessionImport::fail(Failure failure, const RowDamage &damage)
{
    m_failure = failure;
    m_damage = damage;
    logRefusal(damage);
    release();
    return false;
}

namespace {

// A text of the document as a message or the log shows it: its first characters, none that would
// break the line or hide what follows.
QString shownText(const QString &text)
{
    constexpr int most = 40;
    QString shown;
    for (const QChar c : text.left(most))
        shown += c.isPrint() ? c : QChar(QChar::ReplacementCharacter);
    return text.size() > most ? shown + QChar(0x2026) : shown;
}

} // namespace

// The user reads the value as a practice shows it; whoever looks into the document reads the
// column, and the value as stored.
void SessionImport::logRefusal(const RowDamage &damage)
{
    if (damage.kind == RowDamage::None)
        return;
    const QString value = !damage.value.isValid() ? QStringLiteral("?")
                          : damage.value.userType() == QMetaType::QString
                              ? shownText(damage.value.toString())
                              : damage.value.toString();
    qCWarning(lcSt).noquote()
        << QStringLiteral("a session document is refused: %1 holds %2").arg(damage.column, value);
}

QString SessionImport::detail() const
{
    return describe(m_damage);
}

namespace {

// A number as the user's language writes it; an infinity as a sign, never "inf" or "nan".
QString numberText(const QVariant &value)
{
    const QLocale locale;
    const int type = value.userType();
    const double real = value.toDouble();
    if (type != QMetaType::Float && type != QMetaType::Double)
        return locale.toString(value.toLongLong());
    if (std::isinf(real))
        return (real < 0 ? locale.negativeSign() : QString()) + QChar(0x221E);
    if (std::isnan(real))
        return QStringLiteral("?");
    if (real == std::trunc(real) && std::fabs(real) < 1e15)
        return locale.toString(qint64(real));
    if (type == QMetaType::Float)
        // A sample's number, as precise as a float is.
        return locale.toString(real, 'g', 7);
    return locale.toString(real, 'g', QLocale::FloatingPointShortest);
}

bool isTime(Value what)
{
    return what == Value::PracticeStart || what == Value::TraceStart ||
           what == Value::TraceEntry || what == Value::ShotTime;
}

// A time of the records, in milliseconds since 1970, as whole milliseconds when it is one.
bool wholeMilliseconds(const QVariant &value, qint64 &ms)
{
    const int type = value.userType();
    if (type != QMetaType::Float && type != QMetaType::Double) {
        ms = value.toLongLong();
        return true;
    }
    const double real = value.toDouble();
    if (!(std::fabs(real) < 9.2e18))
        return false;
    ms = qint64(std::trunc(real));
    return true;
}

// A moment as the user's language writes a date and a time, with the year in full and the
// seconds (the bounds of an aiming lie seconds apart, and those of the records millennia), and
// the milliseconds when asked.
QString timeText(qint64 ms, bool milliseconds)
{
    const QLocale locale;
    QString date = locale.dateFormat(QLocale::ShortFormat);
    if (!date.contains(QLatin1String("yyyy")))
        date.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    QString time = locale.timeFormat(QLocale::ShortFormat);
    if (!time.contains(QLatin1String("ss")))
        time.replace(QLatin1String("mm"), QLatin1String("mm:ss"));
    if (milliseconds)
        time.replace(QLatin1String("ss"), QLatin1String("ss") + locale.decimalPoint() +
                                              QLatin1String("zzz"));
    return locale.toString(QDateTime::fromMSecsSinceEpoch(ms), date + QLatin1Char(' ') + time);
}

// A value of the damage as the window shows such a value: a time as a date and a time, a
// series counted from 1, a measure with its unit in the user's language, a calibre in inches
// by its name (.22).
QString valueText(const RowDamage &d, const QVariant &value, bool milliseconds = false)
{
    qint64 ms = 0;
    if (isTime(d.what) && wholeMilliseconds(value, ms))
        return timeText(ms, milliseconds);
    if (d.what == Value::ShotSeries)
        return numberText(value.userType() == QMetaType::Double ? QVariant(value.toDouble() + 1)
                                                                : QVariant(value.toLongLong() + 1));
    if (d.what == Value::SampleAngle)
        //: An angle in radians, %1 its number.
        return SessionImport::tr("%1 rad").replace(QLatin1Char(' '), QChar(0x00A0))
            .arg(numberText(value));
    if (d.units == 0)
        return numberText(value);
    const double real = value.toDouble();
    if (d.units == RealValue::CALIBER_INCHES && real != 0 && std::fabs(real) < 1)
        return RealValue(real, d.units).toString();
    return RealValue::withUnit(numberText(value), RealValue::Units(d.units));
}

// The values that many languages name in the plural (additional data, samples, comments): the
// sentences about them agree with a plural in those languages.
bool pluralName(Value what)
{
    return what == Value::Comments || what == Value::PracticeData || what == Value::TraceData ||
           what == Value::ShotData || what == Value::Samples;
}

} // namespace

QString SessionImport::valueName(Value what)
{
    switch (what) {
    case Value::None:
    case Value::RecordNumber:
        return tr("the record number of a row");
    case Value::PracticeUuid:
        return tr("the identifier of a practice");
    case Value::Shooter:
        return tr("the shooter of a practice");
    case Value::Target:
        return tr("the target of a practice");
    case Value::DistanceUnit:
        return tr("the unit of the distance of a practice");
    case Value::Distance:
        return tr("the distance of a practice");
    case Value::CaliberUnit:
        return tr("the unit of the caliber of a practice");
    case Value::Caliber:
        return tr("the caliber of a practice");
    case Value::PracticeStart:
        return tr("the start time of a practice");
    case Value::ShotCount:
        return tr("the shot count of a practice");
    case Value::SampleRate:
        return tr("the sample rate of a practice");
    case Value::Position:
        return tr("the shooting position of a practice");
    case Value::Comments:
        return tr("the comments of a practice");
    case Value::PracticeData:
        return tr("the additional data of a practice");
    case Value::ShooterName:
        return tr("the name of a shooter");
    case Value::TracePractice:
        return tr("the practice of an aiming trace");
    case Value::TraceStart:
        return tr("the start time of an aiming trace");
    case Value::TraceEntry:
        return tr("the time at which an aiming trace entered the target");
    case Value::Samples:
        return tr("the sample data of an aiming trace");
    case Value::SamplePosition:
        return tr("the position of a sample of an aiming trace");
    case Value::SampleAngle:
        return tr("the angle of a sample of an aiming trace");
    case Value::TraceData:
        return tr("the additional data of an aiming trace");
    case Value::ShotTrace:
        return tr("the aiming trace of a shot");
    case Value::ShotTime:
        return tr("the time of a shot");
    case Value::ShotPlace:
        return tr("the place of a shot in its aiming trace");
    case Value::ShotPhase:
        return tr("the position of a shot between two samples");
    case Value::ShotSeries:
        return tr("the series of a shot");
    case Value::ShotMissed:
        return tr("the miss mark of a shot");
    case Value::ShotData:
        return tr("the additional data of a shot");
    }
    return QString();
}

QString SessionImport::describe(const RowDamage &d)
{
    const QString name = valueName(d.what);
    const bool plural = pluralName(d.what);
    switch (d.kind) {
    case RowDamage::None:
        break;
    case RowDamage::OutOfRange: {
        QStringList texts{valueText(d, d.value), valueText(d, d.low), valueText(d, d.high)};
        // A time a few milliseconds beyond its bound reads as the bound itself to the second.
        if (isTime(d.what) && (texts.at(0) == texts.at(1) || texts.at(0) == texts.at(2)))
            texts = QStringList{valueText(d, d.value, true), valueText(d, d.low, true),
                                valueText(d, d.high, true)};
        if (isTime(d.what))
            return tr("%1 is %2, outside the range allowed (%3 to %4)",
                      "of a time: %2, %3 and %4 are dates and times")
                .arg(name, texts.at(0), texts.at(1), texts.at(2));
        return tr("%1 is %2, outside the range allowed (%3 to %4)")
            .arg(name, texts.at(0), texts.at(1), texts.at(2));
    }
    case RowDamage::NotWhole:
        if (isTime(d.what))
            return tr("%1 lies between two milliseconds, at %2").arg(name, valueText(d, d.value));
        return tr("%1 is %2, not a whole number").arg(name, valueText(d, d.value));
    case RowDamage::NotANumber:
        return tr("%1 is not a number").arg(name);
    case RowDamage::Missing:
        return plural ? tr("%1 is missing", "of a value named in the plural in many languages")
                            .arg(name)
                      : tr("%1 is missing").arg(name);
    case RowDamage::Unknown:
        return tr("%1 is %2, a value that this program does not know")
            .arg(name, valueText(d, d.value));
    case RowDamage::Unreadable:
        return plural ? tr("%1 cannot be read", "of a value named in the plural in many languages")
                            .arg(name)
                      : tr("%1 cannot be read").arg(name);
    case RowDamage::TooLarge:
        //: %1 names additional data or the samples of an aiming trace, named in the plural in
        //: many languages.
        return tr("%1 takes %2 bytes, more than this program writes there (%3 at most)")
            .arg(name, numberText(d.value), numberText(d.high));
    case RowDamage::NoSamples:
        return tr("an aiming trace holds no sample");
    case RowDamage::ShotCount:
        return tr("%1 is %2, but the practice's aiming traces hold %Ln shot(s)", nullptr,
                  d.high.toInt())
            .arg(name, numberText(d.value));
    case RowDamage::TooManyValues:
        return tr("the additional data of a practice, its aiming traces and its shots take more "
                  "room together than this program writes for one practice");
    case RowDamage::NoOwner:
        switch (d.what) {
        case Value::TracePractice:
            return tr("an aiming trace belongs to no practice");
        case Value::ShotTrace:
            return tr("a shot belongs to no aiming trace");
        default:
            return tr("%1 is missing").arg(name);
        }
    case RowDamage::NotItsTrace:
        return tr("a shot does not lie on the aiming trace that holds it");
    case RowDamage::NotItsForm:
        return tr("%1 is %2, not in the form that this program writes")
            .arg(name, FileNameText::quoted(shownText(d.value.toString())));
    case RowDamage::OutOfOrder:
        if (d.low.toLongLong() < 0)
            return tr("the first shot of a practice is in series %1, but this program begins "
                      "every practice with series %2")
                .arg(valueText(d, d.value), valueText(d, qint64(0)));
        return tr("a shot is in series %1 after a shot in series %2, but this program numbers "
                  "the series one after the other")
            .arg(valueText(d, d.value), valueText(d, d.low));
    }
    return QString();
}

// What the session's row says, before any of its traces is read: a session that the program
// could not have made, or that the training database would refuse, fails here. Every column is
// checked against what the program writes there; the checks below go beyond a single value.
bool SessionImport::checkHeader()
{
    Session *session = m_theirs.data();
    Storage *document = m_document.data();
    if (!document || !session)
        return fail(Failure::Damaged);
    static const QString selectSession = selectSessionColumns();
    const QSqlDatabase db = QSqlDatabase::database(document->connectionName(), false);
    QString uuid;
    QString targetUuid;
    qint64 personId = 0;
    qint64 shotCount = 0;
    RowDamage damage;
    {
        SqliteRowReader row(db, selectSession);
        if (!row.bind(0, session->storageId) || !row.next())
            return fail(Failure::Damaged);
        const bool valid = RowDamage::checkRow(QStringLiteral("sessions"), row, damage);
        uuid = row.toString(columnIndex(row, "uuid"));
        targetUuid = row.toString(columnIndex(row, "target_uuid"));
        personId = row.toLongLong(columnIndex(row, "person_id"));
        shotCount = row.toLongLong(columnIndex(row, "shot_count"));
        row.reset();
        if (!valid)
            return fail(Failure::Damaged, damage);
    }
    // A target that the catalogue does not have is named, when the row names one at all.
    if (!session->targetDescriptor()) {
        const QUuid target(targetUuid);
        if (target.isNull())
            return fail(Failure::Damaged,
                        {RowDamage::Unreadable, Value::Target, QStringLiteral("sessions.target_uuid")});
        m_unknownTarget = target.toString().toUpper();
        return fail(Failure::UnknownTarget);
    }
    // The loader gives a row whose uuid it refused a new one.
    if (QUuid(uuid).isNull() || uuid != session->uuid())
        return fail(Failure::Damaged,
                    {RowDamage::Unreadable, Value::PracticeUuid, QStringLiteral("sessions.uuid")});
    {
        SqliteRowReader person(db, selectPerson);
        if (!person.bind(0, personId))
            return fail(Failure::Damaged);
        // A row that is there but cannot be read is damage of its own, not a missing shooter.
        if (!person.next())
            return fail(Failure::Damaged,
                        person.failed()
                            ? RowDamage{RowDamage::Unreadable, Value::ShooterName,
                                        QStringLiteral("persons.name")}
                            : RowDamage{RowDamage::NoOwner, Value::Shooter,
                                        QStringLiteral("sessions.person_id"), personId});
        const bool valid = RowDamage::checkRow(QStringLiteral("persons"), person, damage);
        person.reset();
        if (!valid)
            return fail(Failure::Damaged, damage);
    }
    const Shooter *shooter = session->shooter();
    if (!shooter || Storage::escapedNameString(shooter->name()).isEmpty())
        return fail(Failure::Damaged,
                    {RowDamage::Unreadable, Value::ShooterName, QStringLiteral("persons.name")});
    if (!session->isValid())
        return fail(Failure::Damaged);
    {
        SqliteRowReader length(db, selectValuesLength);
        if (!length.bind(0, session->storageId) || !length.next())
            return fail(Failure::Damaged);
        const qint64 bytes = length.toLongLong(0);
        length.reset();
        if (bytes > maxValuesBlobSize)
            return fail(Failure::Damaged, {RowDamage::TooLarge, Value::PracticeData,
                                           QStringLiteral("sessions.properties"), bytes,
                                           maxValuesBlobSize});
        m_sessionValuesBytes = bytes;
    }
    // The free values must be readable within the session's budget; they are read again when
    // needed, so that a document of many sessions does not hold them all.
    const bool valuesRead = document->loadSessionValues(session, &m_theirBudget);
    session->_setValuesStored();
    if (!valuesRead)
        return fail(Failure::Damaged, {RowDamage::Unreadable, Value::PracticeData,
                                       QStringLiteral("sessions.properties")});

    m_theirRows = std::make_unique<SessionContentReader>(document->connectionName(),
                                                         session->storageId, &m_theirBudget);
    m_theirRows->checkAsDocument(session->sampleRate(), session->timer());
    if (!m_theirRows->countUpTo(Session::maxTraces, Session::maxShots, m_theirTraces, m_theirShots))
        return fail(Failure::Damaged);
    if (m_theirTraces > Session::maxTraces)
        return fail(Failure::TooManyTraces);
    if (m_theirShots > Session::maxShots)
        return fail(Failure::TooManyShots);
    // The program writes the count of the shots that its traces hold: a shot whose trace is
    // missing, or a trace that lost its shots, leaves the practice incomplete.
    if (shotCount != m_theirShots)
        return fail(Failure::Damaged, {RowDamage::ShotCount, Value::ShotCount,
                                       QStringLiteral("sessions.shot_count"), shotCount,
                                       m_theirShots});
    return checkBlobLengths(m_sessionValuesBytes);
}

// Every blob of the session's traces and shots within the length that this program writes, the
// sample blobs together within what the samples of one practice take, and the values blobs
// together within what its values may hold: measured, not read.
bool SessionImport::checkBlobLengths(qint64 sessionValuesBytes)
{
    const QSqlDatabase db = QSqlDatabase::database(m_document->connectionName(), false);
    const qint64 sessionId = m_theirs->storageId;
    RowDamage damage;
    qint64 valuesBytes = sessionValuesBytes;
    qint64 valuesBlobs = 1;
    {
        SqliteRowReader row(db, selectTraceBlobLengths);
        if (!row.bind(0, sessionId) || !row.next())
            return fail(Failure::Damaged);
        if (!blobsWithin(row, 0, 1, maxSamplesBlobSize, Value::Samples,
                         QStringLiteral("traces.data"), damage) ||
            !blobsWithin(row, 4, 5, maxValuesBlobSize, Value::TraceData,
                         QStringLiteral("traces.properties"), damage))
            return fail(Failure::Damaged, damage);
        const qint64 bytes = qint64(row.toDouble(2));
        const qint64 blobs = row.toLongLong(3);
        valuesBytes += qint64(row.toDouble(6));
        valuesBlobs += blobs;
        row.reset();
        if (samplesAtLeast(bytes, blobs) > Session::maxSamples)
            return fail(Failure::TooManySamples);
        if (valuesBytes > valuesBlobsBound(valuesBlobs))
            return fail(Failure::Damaged, {RowDamage::TooManyValues, Value::TraceData,
                                           QStringLiteral("traces.properties")});
    }
    SqliteRowReader row(db, selectShotBlobLengths);
    if (!row.bind(0, sessionId) || !row.next())
        return fail(Failure::Damaged);
    const bool within = blobsWithin(row, 0, 1, maxValuesBlobSize, Value::ShotData,
                                    QStringLiteral("shots.properties"), damage);
    valuesBytes += qint64(row.toDouble(2));
    valuesBlobs += row.toLongLong(3);
    row.reset();
    if (!within)
        return fail(Failure::Damaged, damage);
    if (valuesBytes > valuesBlobsBound(valuesBlobs))
        return fail(Failure::Damaged, {RowDamage::TooManyValues, Value::ShotData,
                                       QStringLiteral("shots.properties")});
    return true;
}

bool SessionImport::check(int &work)
{
    if (m_checked)
        return true;
    if (!m_theirRows) {
        if (!checkHeader())
            return false;
        // Measuring the blobs went through every row of the session, as listing its traces
        // does: each counts, so that the two go in steps of their own for a large session.
        work -= sessionWork + tracePassWork * m_theirTraces;
        return true;
    }
    if (!m_theirRowsListed) {
        if (!m_theirRows->start())
            return fail(Failure::Damaged, m_theirRows->damage());
        m_theirRowsListed = true;
        work -= tracePassWork * m_theirTraces;
    }
    TraceRow row;
    QSet<int> offsets;
    while (work > 0 && !m_theirRows->atEnd()) {
        if (!m_theirRows->next(row))
            return fail(Failure::Damaged, m_theirRows->damage());
        work -= workOf(row);
        m_theirSamples += row.samples.size();
        if (m_theirSamples > Session::maxSamples)
            return fail(Failure::TooManySamples);
        offsets.clear();
        for (const SessionContentReader::ShotRow &shot : qAsConst(row.shots)) {
            // The range records no two shots at one sample: a repeated row would be a shot
            // that was never fired.
            if (offsets.contains(shot.offset))
                return fail(Failure::RepeatedShot);
            offsets.insert(shot.offset);
        }
    }
    if (m_theirRows->atEnd()) {
        m_checked = true;
        m_theirRows.reset();
    }
    return true;
}

int SessionImport::startWork() const
{
    return sessionWork + tracePassWork * m_theirTraces;
}

bool SessionImport::startComparison(Storage *store, Session *mine)
{
    m_mine = mine;
    m_store = store;
    m_relation = Relation::Undecided;
    m_grown = false;
    m_sameDetail = true;
    m_storeLocked = false;
    m_myCounted = false;
    m_myRead = 0;
    m_mySeries = 0;
    m_myRows.reset();
    m_myLoadedTraces.clear();
    m_myBudget = ValuesBudget();
    if (!startCopy())
        return false;
    if (!mine || !store || !sameHeader(*mine, *m_theirs)) {
        m_relation = Relation::Different;
        release();
        return true;
    }
    if (!mine->requiresFetchMore()) {
        // The traces that a write stores: one without samples holds nothing.
        for (Trace *trace : mine->segmentList()->items()) {
            if (trace && trace->count() > 0)
                m_myLoadedTraces.append(trace);
        }
        m_myTraces = m_myLoadedTraces.size();
        m_myCounted = true;
        counted();
    }
    return true;
}

// The stored session's rows, counted and listed before the first of them is read: a session that
// holds more than the document's cannot be an earlier state of it, and is not read beyond that.
// Another program's lock may refuse the reads: nothing is decided then (waitsForStore()).
void SessionImport::countMine()
{
    int shots = 0;
    m_myBudget = ValuesBudget();
    m_myRows = std::make_unique<SessionContentReader>(m_store->connectionName(),
                                                      m_mine->storageId, &m_myBudget);
    bool read = m_myRows->countUpTo(m_theirTraces, m_theirShots, m_myTraces, shots);
    const bool more = read && (m_myTraces > m_theirTraces || shots > m_theirShots);
    read = read && (more || m_myRows->start());
    if (!read && m_myRows->locked()) {
        m_storeLocked = true;
        m_myRows.reset();
        return;
    }
    if (!read || more) {
        m_relation = Relation::Different;
        return;
    }
    m_myTraces = m_myRows->traceCount();
    m_myCounted = true;
    counted();
}

void SessionImport::counted()
{
    if (m_myTraces > m_theirTraces)
        m_relation = Relation::Different;
    else if (m_myTraces == 0)
        decide();
    if (m_relation != Relation::Undecided)
        release();
}

bool SessionImport::readMine(TraceRow &row)
{
    if (m_myRows) {
        if (!m_myRows->next(row))
            return false;
        asRecorded(row, m_mine->sampleRate(), m_mySeries);
        return true;
    }
    const Trace *trace = m_myLoadedTraces.value(m_myRead).data();
    if (!trace)
        return false;
    row = rowOf(*trace);
    return true;
}

bool SessionImport::compare(int &work)
{
    m_storeLocked = false;
    // The stored session went while the comparison waited: it tells nothing (storedGone()).
    if (!m_mine || !m_store)
        return true;
    if (!m_myCounted) {
        countMine();
        work -= startWork();
    }
    TraceRow mine;
    TraceRow theirs;
    while (m_relation == Relation::Undecided && !m_storeLocked && work > 0) {
        if (!readMine(mine)) {
            // Read again at the next call; the document's trace is not read before.
            if (m_myRows && m_myRows->locked()) {
                m_storeLocked = true;
                break;
            }
            // The stored session cannot be read as it was listed (it changed meanwhile, or its
            // rows are damaged): it is not the document's.
            m_relation = Relation::Different;
            break;
        }
        if (!readTheirs(theirs, work))
            return false;
        work -= workOf(mine);
        ++m_myRead;
        compareTraces(mine, theirs, m_myRead == m_myTraces);
        if (m_relation == Relation::Undecided && m_myRead == m_myTraces)
            decide();
    }
    if (m_relation != Relation::Undecided || m_storeLocked)
        release();
    return true;
}

// Only the last stored trace may have grown: the practice writes the aiming it is in, and every
// earlier one is complete.
void SessionImport::compareTraces(const TraceRow &a, const TraceRow &b, bool last)
{
    const int shots = a.shots.size();
    bool same = a.timer == b.timer && a.samples.size() <= b.samples.size() &&
                shots <= b.shots.size() &&
                (last || (a.samples.size() == b.samples.size() && shots == b.shots.size()));
    for (int k = 0; same && k < a.samples.size(); ++k)
        same = sameSample(a.samples.at(k), b.samples.at(k));
    for (int k = 0; same && k < shots; ++k)
        same = a.shots.at(k).offset >= 0 && sameShot(a.shots.at(k), b.shots.at(k));
    if (!same) {
        m_relation = Relation::Different;
        return;
    }
    if (a.samples.size() < b.samples.size() || shots < b.shots.size()) {
        m_grown = true;
        return;
    }
    // Nothing grew: the details that no shot shows must agree too, or the stored ones stay.
    m_sameDetail = m_sameDetail && a.timerEnter == b.timerEnter && a.values == b.values;
    for (int k = 0; m_sameDetail && k < shots; ++k)
        m_sameDetail = a.shots.at(k).values == b.shots.at(k).values;
}

void SessionImport::decide()
{
    const Session &mine = *m_mine;
    const Session &theirs = *m_theirs;
    if (m_grown || m_myTraces < m_theirTraces) {
        m_relation = Relation::Later;
        return;
    }
    const bool same = m_sameDetail && mine.comments() == theirs.comments() &&
                      mine.distance() == theirs.distance() && mine.caliber() == theirs.caliber() &&
                      mine.position() == theirs.position() && mine.values() == theirs.values();
    // The document's values go again: they are read when written.
    m_theirs->_setValuesStored();
    m_relation = same ? Relation::Same : Relation::Different;
}

bool SessionImport::startCopy()
{
    Storage *document = m_document.data();
    Session *session = m_theirs.data();
    if (!document || !session)
        return fail(Failure::Damaged);
    m_theirBudget = ValuesBudget();
    m_theirSeries = 0;
    m_shotCount = 0;
    m_result = 0;
    // The session's values count against the same budget as when it was checked.
    if (!document->loadSessionValues(session, &m_theirBudget))
        return fail(Failure::Damaged);
    session->_setValuesStored();
    m_theirRows = std::make_unique<SessionContentReader>(document->connectionName(),
                                                         session->storageId, &m_theirBudget);
    m_theirRows->checkAsDocument(session->sampleRate(), session->timer());
    if (!m_theirRows->countUpTo(Session::maxTraces, Session::maxShots, m_theirTraces,
                                m_theirShots) ||
        m_theirTraces > Session::maxTraces || m_theirShots > Session::maxShots ||
        !m_theirRows->start())
        return fail(Failure::Damaged);
    m_theirTraces = m_theirRows->traceCount();
    return true;
}

bool SessionImport::readTheirs(TraceRow &row, int &work)
{
    if (!m_theirRows)
        return fail(Failure::Damaged);
    if (!m_theirRows->next(row))
        return fail(Failure::Damaged, m_theirRows->damage());
    asRecorded(row, m_theirs->sampleRate(), m_theirSeries);
    work -= workOf(row);
    return true;
}

bool SessionImport::nextTrace(TraceRow &row, int &work)
{
    if (!m_theirs || !readTheirs(row, work))
        return false;
    m_shotCount += row.shots.size();
    addScores(row);
    work -= row.samples.size();
    return true;
}

// The result as the session's statistics sum it (StatShots): each shot's score, cut to an
// integer, from its breach on the trace's display samples; a missed shot has no score. One trace
// serves every row: loading samples starts its display afresh.
void SessionImport::addScores(const TraceRow &row)
{
    Session *session = m_theirs.data();
    bool scored = false;
    for (const SessionContentReader::ShotRow &shot : row.shots)
        scored = scored || !shot.missed;
    if (!scored)
        return;
    if (!m_scoreTrace || m_scoreTrace->session() != session) {
        m_scoreTrace = std::make_unique<Trace>(session, row.timer);
        m_scoreTrace->setXYCutoffFrequency(session->filterCutoff());
    }
    Trace &trace = *m_scoreTrace;
    trace._loadSamples(row.samples);
    for (const SessionContentReader::ShotRow &shot : row.shots) {
        if (shot.missed)
            continue;
        const double score =
            session->calcBreachScore(session->calcBreach(&trace, ushort(shot.offset), shot.phase));
        if (std::isfinite(score) && std::fabs(score) < 2147483647.0)
            m_result += int(std::trunc(score));
    }
}

void SessionImport::release()
{
    if (m_theirRows)
        m_theirRows->release();
    if (m_myRows)
        m_myRows->release();
}
