#pragma once

#include <QString>
#include <QVariant>
#include <QVector>

class SqliteRowReader;

// What this program writes into each column of the training database, so what an import takes
// from a session document: one rule for every column of the schema, which the checks of an
// import read by the columns' names. A column that an import reads without a rule fails every
// import, and a column of the schema without a rule fails the tests: none can be forgotten.
namespace StoredColumns {

// A value of a practice as the user knows it, which a refusal names.
enum class Value {
    None,
    RecordNumber,
    PracticeUuid,
    Shooter,
    Target,
    DistanceUnit,
    Distance,
    CaliberUnit,
    Caliber,
    PracticeStart,
    ShotCount,
    SampleRate,
    Position,
    Comments,
    PracticeData,
    ShooterName,
    TracePractice,
    TraceStart,
    TraceEntry,
    Samples,
    SamplePosition,
    SampleAngle,
    TraceData,
    ShotTrace,
    ShotTime,
    ShotPlace,
    ShotPhase,
    ShotSeries,
    ShotMissed,
    ShotData
};

enum class Type {
    Integer,
    Real,
    Text,
    Blob,
    // Written, but neither read nor taken by an import (it works the value out itself).
    NotRead
};

// A measure's range in one of its units; the units' codes are RealValue::Units.
struct UnitRange
{
    int units;
    double low;
    double high;
};

// The form in which the program writes a value, beyond its type and range.
enum class Form {
    Any,
    // A uuid as Session makes one: in braces, upper-case hexadecimal.
    PracticeUuid,
    // Within the aiming of its trace: from the start of its practice (or of its trace, when that
    // is earlier) to the end of its last sample (the reader checks it, knowing both).
    InItsAiming,
    // The series of a practice's shots in the order of their times, as the range numbers them:
    // the first shot in series 0, each next one in the same series or the next (the reader
    // checks it, shot after shot).
    RecordingOrder
};

struct Rule
{
    const char *table;
    const char *column;
    Type type;
    Value value;
    bool nullable = false;
    // Numbers: the range; whole numbers in an Integer column.
    double low = 0;
    double high = 0;
    // The only values that the program writes, when it writes a few codes.
    QVector<qint64> known;
    // A text of this length exactly, when not 0.
    int length = 0;
    Form form = Form::Any;
    // A number that the program writes for "none", outside the range (hasNone).
    bool hasNone = false;
    qint64 none = 0;
    // A measure: its range by the unit in `unitsColumn` of the same row. A units column lists
    // the same ranges: its known values are their units.
    const char *unitsColumn = nullptr;
    const QVector<UnitRange> *units = nullptr;
};

// Every column of the schema, table by table in the schema's order.
const QVector<Rule> &rules();
// The rule of a column; null when there is none.
const Rule *rule(const QString &table, const QString &column);
// "sessions.caliber", for the technical log.
QString columnName(const Rule &rule);
// The range of a measure in a unit; null for a unit that the program does not write there.
const UnitRange *unitRange(const Rule &rule, qint64 units);

} // namespace StoredColumns

// What a check of a document's rows found wrong: the value as the user knows it (`what`), the
// column as the training database names it (for the technical log), the value as stored and,
// for a value out of its range, the range; the unit of a measure as RealValue::Units.
struct RowDamage
{
    enum Kind {
        // Nothing known: a read failed rather than a check.
        None,
        // `value` lies outside `low` to `high` (in `unit`, when given).
        OutOfRange,
        // A number with a fraction where the program writes whole numbers.
        NotWhole,
        // A text or blob where the program writes a number.
        NotANumber,
        // NULL where the program always writes a value.
        Missing,
        // A code that the program does not write there.
        Unknown,
        // A text or blob that does not decode, or a value of another kind.
        Unreadable,
        // A blob of `value` bytes, longer than this program writes there (`high`).
        TooLarge,
        // A sample blob that decodes to no sample.
        NoSamples,
        // The session's shot count `value` against the shots of its traces, `high`.
        ShotCount,
        // The values blobs of one session together beyond what it may hold.
        TooManyValues,
        // A row that no row of the table it names holds: a trace of no practice, a shot of no
        // trace, a practice of no shooter.
        NoOwner,
        // A shot's time that does not follow from its trace and its place there, as the program
        // writes it: the shot was not recorded on that trace.
        NotItsTrace,
        // A text `value` that is not in the form in which the program writes it there.
        NotItsForm,
        // A shot's series `value` that does not follow the series of the shot before, `low`
        // (-1 before the first shot), as the range numbers them.
        OutOfOrder
    };
    RowDamage() = default;
    RowDamage(Kind kind, StoredColumns::Value what, const QString &column,
              const QVariant &value = QVariant(), const QVariant &high = QVariant())
        : kind(kind)
        , what(what)
        , column(column)
        , value(value)
        , high(high)
    {}

    Kind kind = None;
    StoredColumns::Value what = StoredColumns::Value::None;
    QString column;
    QVariant value;
    QVariant low;
    QVariant high;
    // The unit of value, low and high (RealValue::Units), when they have one.
    int units = 0;

    static RowDamage outOfRange(StoredColumns::Value what, const QString &column,
                                const QVariant &value, const QVariant &low, const QVariant &high,
                                int units = 0);

    // A bound that the row's context sets below its column's rule: the last place of a shot is
    // the last sample of its trace.
    struct Within
    {
        const char *column;
        double high;
    };
    // Checks the columns of the row against their rules (the columns are the statement's, named
    // as in `table`); false with the damage of the first column that differs.
    static bool checkRow(const QString &table, const SqliteRowReader &row, RowDamage &damage,
                         const Within &within = {nullptr, 0});
};
