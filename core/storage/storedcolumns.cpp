#include "storage/storedcolumns.h"

#include "records/session.h"
#include "records/trace.h"
#include "storage/sqliterowreader.h"
#include "storage/storage.h"
#include "targets/realvalue.h"

#include <QRegularExpression>
#include <QUuid>

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace StoredColumns {

namespace {

constexpr double rowIdMax = 4294967295.0;
constexpr double timerMax = double(Storage::maxStoredTimer);

// The distances and calibres of the target catalogue (10 m to 100 yd, 4.5 mm to .45 in) with
// room to spare: a practice can be shot at no other, as the range takes them from the target.
// A calibre of the first version's unit (1, millimetres) is read as a calibre in millimetres.
const QVector<UnitRange> distanceUnits{{RealValue::METERS, 1, 1000},
                                       {RealValue::FOOTS, 3, 3000},
                                       {RealValue::YARDS, 1, 1000}};
const QVector<UnitRange> caliberUnits{{RealValue::MMS, 1, 20},
                                      {RealValue::CALIBER_MMS, 1, 20},
                                      {RealValue::CALIBER_INCHES, 0.04, 0.8}};

// The rule's name and kinds; the rest as the caller sets it.
Rule ruleOf(const char *table, const char *column, Type type, Value value)
{
    Rule rule;
    rule.table = table;
    rule.column = column;
    rule.type = type;
    rule.value = value;
    return rule;
}

Rule integer(const char *table, const char *column, Value value, double low, double high)
{
    Rule rule = ruleOf(table, column, Type::Integer, value);
    rule.low = low;
    rule.high = high;
    return rule;
}

Rule rowId(const char *table, const char *column, Value value = Value::RecordNumber)
{
    return integer(table, column, value, 1, rowIdMax);
}

Rule codes(const char *table, const char *column, Value value, const QVector<qint64> &known)
{
    Rule rule = ruleOf(table, column, Type::Integer, value);
    rule.known = known;
    return rule;
}

Rule real(const char *table, const char *column, Value value, double low, double high)
{
    Rule rule = ruleOf(table, column, Type::Real, value);
    rule.low = low;
    rule.high = high;
    return rule;
}

Rule text(const char *table, const char *column, Value value, bool nullable = false, int length = 0)
{
    Rule rule = ruleOf(table, column, Type::Text, value);
    rule.nullable = nullable;
    rule.length = length;
    return rule;
}

Rule withForm(Rule rule, Form form)
{
    rule.form = form;
    return rule;
}

Rule withNone(Rule rule, qint64 none)
{
    rule.hasNone = true;
    rule.none = none;
    return rule;
}

Rule blob(const char *table, const char *column, Value value)
{
    return ruleOf(table, column, Type::Blob, value);
}

Rule notRead(const char *table, const char *column)
{
    return ruleOf(table, column, Type::NotRead, Value::None);
}

Rule units(const char *table, const char *column, Value value, const QVector<UnitRange> &ranges)
{
    Rule rule = ruleOf(table, column, Type::Integer, value);
    for (const UnitRange &range : ranges)
        rule.known.append(range.units);
    rule.units = &ranges;
    return rule;
}

Rule measure(const char *table, const char *column, Value value, const char *unitsColumn,
             const QVector<UnitRange> &ranges)
{
    Rule rule = ruleOf(table, column, Type::Real, value);
    rule.unitsColumn = unitsColumn;
    rule.units = &ranges;
    return rule;
}

QVector<Rule> makeRules()
{
    return {
        rowId("persons", "person_id"),
        text("persons", "name", Value::ShooterName),
        notRead("persons", "name_uppercase"),

        rowId("sessions", "session_id"),
        withForm(text("sessions", "uuid", Value::PracticeUuid, false, 38), Form::PracticeUuid),
        rowId("sessions", "person_id", Value::Shooter),
        text("sessions", "target_uuid", Value::Target, false, 38),
        units("sessions", "distanceUnits", Value::DistanceUnit, distanceUnits),
        measure("sessions", "distance", Value::Distance, "distanceUnits", distanceUnits),
        units("sessions", "caliberUnits", Value::CaliberUnit, caliberUnits),
        measure("sessions", "caliber", Value::Caliber, "caliberUnits", caliberUnits),
        integer("sessions", "timer", Value::PracticeStart, 1, timerMax),
        // Bounded by the shots that its traces hold, which are counted.
        integer("sessions", "shot_count", Value::ShotCount, 0, 2147483647),
        // The database refuses lower rates (a CHECK); a session's rate is 16 bits.
        integer("sessions", "sample_rate", Value::SampleRate, 50, 65535),
        codes("sessions", "position", Value::Position,
              {Session::PositionUndefined, Session::PositionProne, Session::PositionKneeling,
               Session::PositionStanding}),
        // Empty comments are written as NULL.
        text("sessions", "comments", Value::Comments, true),
        blob("sessions", "properties", Value::PracticeData),
        // Worked out again from the shots.
        notRead("sessions", "result"),
        notRead("sessions", "F"),

        rowId("traces", "trace_id"),
        rowId("traces", "session_id", Value::TracePractice),
        integer("traces", "timer", Value::TraceStart, 1, timerMax),
        // -1 while the aim has not entered the target.
        withForm(withNone(integer("traces", "timer_enter", Value::TraceEntry, 1, timerMax), -1),
                 Form::InItsAiming),
        blob("traces", "data", Value::Samples),
        blob("traces", "properties", Value::TraceData),

        rowId("shots", "shot_id"),
        rowId("shots", "trace_id", Value::ShotTrace),
        integer("shots", "timer", Value::ShotTime, 1, timerMax),
        integer("shots", "trace_offset", Value::ShotPlace, 0, Trace::maxSamples - 1),
        // A phase that was never measured (NaN) is written as 1.
        real("shots", "phase", Value::ShotPhase, 0, 1),
        withForm(integer("shots", "serie_index", Value::ShotSeries, 0, 65535),
                 Form::RecordingOrder),
        codes("shots", "missed", Value::ShotMissed, {0, 1}),
        blob("shots", "properties", Value::ShotData),
    };
}

} // namespace

const QVector<Rule> &rules()
{
    static const QVector<Rule> all = makeRules();
    return all;
}

const Rule *rule(const QString &table, const QString &column)
{
    for (const Rule &r : rules()) {
        if (table == QLatin1String(r.table) && column == QLatin1String(r.column))
            return &r;
    }
    return nullptr;
}

QString columnName(const Rule &rule)
{
    return QLatin1String(rule.table) + QLatin1Char('.') + QLatin1String(rule.column);
}

const UnitRange *unitRange(const Rule &rule, qint64 units)
{
    if (!rule.units)
        return nullptr;
    for (const UnitRange &range : *rule.units) {
        if (range.units == units)
            return &range;
    }
    return nullptr;
}

} // namespace StoredColumns

using namespace StoredColumns;

namespace {

// A number of the row, as stored: a whole number as such, a real otherwise.
QVariant storedNumber(const SqliteRowReader &row, int column)
{
    if (row.columnType(column) == SQLITE_INTEGER)
        return QVariant(row.toLongLong(column));
    return QVariant(row.toDouble(column));
}

// "{6D1B7A40-0C55-4E0B-8B4E-21A3F1C0D002}", as Session makes its uuid: any other form of the
// same uuid would be a second practice beside it, as uuids are compared as they are written.
bool isPracticeUuid(const QString &text)
{
    static const QRegularExpression form(QStringLiteral(
        "^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$"));
    return form.match(text).hasMatch() && !QUuid(text).isNull();
}

bool checkValue(const Rule &r, const SqliteRowReader &row, int column, double highest,
                RowDamage &damage)
{
    const QString name = columnName(r);
    const int type = row.columnType(column);
    if (r.type == Type::NotRead)
        return true;
    if (type == SQLITE_NULL) {
        if (r.nullable)
            return true;
        damage = RowDamage(RowDamage::Missing, r.value, name);
        return false;
    }
    if (r.type == Type::Text || r.type == Type::Blob) {
        const bool read = type == (r.type == Type::Text ? SQLITE_TEXT : SQLITE_BLOB);
        if (read && r.form == Form::PracticeUuid) {
            const QString text = row.toString(column);
            if (isPracticeUuid(text))
                return true;
            damage = RowDamage(RowDamage::NotItsForm, r.value, name, text);
            return false;
        }
        const bool ok = read && (r.length == 0 || row.toString(column).size() == r.length);
        if (!ok)
            damage = RowDamage(RowDamage::Unreadable, r.value, name);
        return ok;
    }
    if (type != SQLITE_INTEGER && type != SQLITE_FLOAT) {
        damage = RowDamage(RowDamage::NotANumber, r.value, name);
        return false;
    }
    const QVariant value = storedNumber(row, column);
    const double number = value.toDouble();
    if (r.hasNone && type == SQLITE_INTEGER && value.toLongLong() == r.none)
        return true;
    // A column of whole numbers holds a real only when it has a fraction, or when no 64-bit
    // integer holds it (SQLite stores any other as an integer).
    if (r.type == Type::Integer && type == SQLITE_FLOAT && std::isfinite(number) &&
        number != std::trunc(number)) {
        damage = RowDamage(RowDamage::NotWhole, r.value, name, value);
        return false;
    }
    if (!r.known.isEmpty()) {
        const bool known = type == SQLITE_INTEGER && r.known.contains(value.toLongLong());
        if (!known)
            damage = RowDamage(RowDamage::Unknown, r.value, name, value);
        return known;
    }
    double low = r.low;
    double high = std::min(r.high, highest);
    int units = 0;
    if (r.unitsColumn) {
        // The units column comes first in every statement that reads a measure.
        const UnitRange *range = nullptr;
        for (int c = 0; c < row.columnCount() && !range; ++c) {
            if (row.columnName(c) == QLatin1String(r.unitsColumn))
                range = unitRange(r, row.toLongLong(c));
        }
        if (!range) {
            damage = RowDamage(RowDamage::Unreadable, r.value, name);
            return false;
        }
        low = range->low;
        high = range->high;
        units = range->units;
    }
    const bool within = type == SQLITE_INTEGER
                            ? double(value.toLongLong()) >= low && double(value.toLongLong()) <= high
                            : number >= low && number <= high;
    if (!within) {
        const bool whole = r.type == Type::Integer;
        damage = RowDamage::outOfRange(r.value, name, value, whole ? QVariant(qint64(low)) : low,
                                       whole ? QVariant(qint64(high)) : high, units);
    }
    return within;
}

} // namespace

RowDamage RowDamage::outOfRange(StoredColumns::Value what, const QString &column,
                                const QVariant &value, const QVariant &low, const QVariant &high,
                                int units)
{
    // Only numbers are shown: a text could be anything.
    const int type = value.userType();
    if (type != QMetaType::LongLong && type != QMetaType::Double && type != QMetaType::Int &&
        type != QMetaType::Float)
        return RowDamage(NotANumber, what, column);
    RowDamage damage(OutOfRange, what, column, value, high);
    damage.low = low;
    damage.units = units;
    return damage;
}

bool RowDamage::checkRow(const QString &table, const SqliteRowReader &row, RowDamage &damage,
                         const Within &within)
{
    for (int column = 0; column < row.columnCount(); ++column) {
        const Rule *r = rule(table, row.columnName(column));
        if (!r) {
            // A statement of the import reads a column that no rule names: nothing it holds is
            // known to be what the program writes.
            damage = RowDamage(Unreadable, Value::None, table + QLatin1Char('.') +
                                                            row.columnName(column));
            return false;
        }
        const double highest = within.column && qstrcmp(within.column, r->column) == 0
                                   ? within.high
                                   : std::numeric_limits<double>::infinity();
        if (!checkValue(*r, row, column, highest, damage))
            return false;
    }
    return true;
}
