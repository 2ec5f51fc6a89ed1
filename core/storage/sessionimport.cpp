#include "storage/sessionimport.h"

#include "records/session.h"
#include "records/shooter.h"
#include "records/shot.h"
#include "records/trace.h"
#include "storage/sqliterowreader.h"
#include "storage/storage.h"

#include <QSet>
#include <QSqlDatabase>
#include <QUuid>

#include <cmath>

namespace {

// The training database refuses lower rates (a CHECK of sessions.sample_rate).
constexpr int minStoredSampleRate = 50;
// What a row costs beside its samples, in units of work.
constexpr int traceRowWork = 1000;
constexpr int shotRowWork = 250;
constexpr int sessionWork = 2000;

const QString selectHeader =
    QStringLiteral("SELECT uuid, target_uuid FROM sessions WHERE session_id=?;");

int workOf(const SessionContentReader::TraceRow &row)
{
    return traceRowWork + row.samples.size() + shotRowWork * row.shots.size();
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

bool SessionImport::fail(Failure failure)
{
    m_failure = failure;
    release();
    return false;
}

// What the session's row says, before any of its traces is read: a session that the program
// could not have made, or that the training database would refuse, fails here.
bool SessionImport::checkHeader()
{
    Session *session = m_theirs.data();
    Storage *document = m_document.data();
    if (!document || !session)
        return fail(Failure::Damaged);
    QString uuid;
    QString targetUuid;
    {
        SqliteRowReader row(QSqlDatabase::database(document->connectionName(), false),
                            selectHeader);
        if (!row.bind(0, session->storageId) || !row.next())
            return fail(Failure::Damaged);
        uuid = row.toString(0);
        targetUuid = row.toString(1);
        row.reset();
    }
    // A target that the catalogue does not have is named, when the row names one at all.
    if (!session->targetDescriptor()) {
        const QUuid target(targetUuid);
        if (target.isNull())
            return fail(Failure::Damaged);
        m_unknownTarget = target.toString().toUpper();
        return fail(Failure::UnknownTarget);
    }
    // A row whose uuid the loader refused has been given a new one.
    if (!session->isValid() || session->sampleRate() < minStoredSampleRate || uuid.size() != 38 ||
        uuid != session->uuid())
        return fail(Failure::Damaged);
    const Shooter *shooter = session->shooter();
    if (!shooter || Storage::escapedNameString(shooter->name()).isEmpty())
        return fail(Failure::Damaged);
    // The free values must be readable within the session's budget; they are read again when
    // needed, so that a document of many sessions does not hold them all.
    const bool valuesRead = document->loadSessionValues(session, &m_theirBudget);
    session->_setValuesStored();
    if (!valuesRead)
        return fail(Failure::Damaged);

    m_theirRows = std::make_unique<SessionContentReader>(document->connectionName(),
                                                         session->storageId, &m_theirBudget);
    if (!m_theirRows->countUpTo(Session::maxTraces, Session::maxShots, m_theirTraces, m_theirShots))
        return fail(Failure::Damaged);
    if (m_theirTraces > Session::maxTraces)
        return fail(Failure::TooManyTraces);
    if (m_theirShots > Session::maxShots)
        return fail(Failure::TooManyShots);
    if (!m_theirRows->start())
        return fail(Failure::Damaged);
    return true;
}

bool SessionImport::check(int &work)
{
    if (m_checked)
        return true;
    if (!m_theirRows) {
        work -= sessionWork;
        if (!checkHeader())
            return false;
    }
    TraceRow row;
    QSet<int> offsets;
    while (work > 0 && !m_theirRows->atEnd()) {
        if (!m_theirRows->next(row))
            return fail(Failure::Damaged);
        work -= workOf(row);
        offsets.clear();
        for (const SessionContentReader::ShotRow &shot : qAsConst(row.shots)) {
            if (!std::isnan(shot.phase) && (shot.phase < 0.0 || shot.phase > 1.0))
                return fail(Failure::Damaged);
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

bool SessionImport::startComparison(Storage *store, Session *mine)
{
    m_mine = mine;
    m_relation = Relation::Undecided;
    m_grown = false;
    m_sameDetail = true;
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
    } else {
        // A stored session that holds more than the document's cannot be an earlier state of
        // it; it is not read beyond that.
        m_myRows = std::make_unique<SessionContentReader>(store->connectionName(), mine->storageId,
                                                          &m_myBudget);
        int shots = 0;
        if (!m_myRows->countUpTo(m_theirTraces, m_theirShots, m_myTraces, shots) ||
            m_myTraces > m_theirTraces || shots > m_theirShots || !m_myRows->start()) {
            m_relation = Relation::Different;
            release();
            return true;
        }
        m_myTraces = m_myRows->traceCount();
    }
    if (m_myTraces > m_theirTraces)
        m_relation = Relation::Different;
    else if (m_myTraces == 0)
        decide();
    if (m_relation != Relation::Undecided)
        release();
    return true;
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
    TraceRow mine;
    TraceRow theirs;
    while (m_relation == Relation::Undecided && work > 0) {
        if (!m_mine || !readMine(mine)) {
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
    if (m_relation != Relation::Undecided)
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
    if (!m_theirRows || !m_theirRows->next(row))
        return fail(Failure::Damaged);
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
