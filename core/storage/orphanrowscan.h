#pragma once

#include "storage/storedcolumns.h"

#include <QString>

// Goes through every trace and shot row of a session document, a slice at a time, for rows
// that belong to no practice: a trace whose practice is not in the document, a shot whose trace
// is not, a practice that the listing leaves out. The checks of each practice read only its own
// rows, so that such a row would be left behind without a word. The rows that an import of this
// program had not yet taken in (see Storage::stageTraces: a session row in square brackets, or
// traces of the practice -1 in an earlier version) belong to none and are left out, with their
// traces and shots.
class OrphanRowScan
{
public:
    explicit OrphanRowScan(const QString &connectionName);

    // Each call spends up to `work`; false on a row that belongs to nothing, or on rows that
    // cannot be read, which damage() tells.
    bool scan(int &work);
    bool done() const { return m_stage == Stage::Done; }
    const RowDamage &damage() const { return m_damage; }

private:
    enum class Stage { Sessions, Unlisted, Traces, Shots, Done };

    QString m_connectionName;
    Stage m_stage = Stage::Sessions;
    qint64 m_after = 0;
    QString m_afterUuid;
    RowDamage m_damage;
};
