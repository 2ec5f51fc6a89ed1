#include "buildidentity.h"

// Written at build time; kept out of every other source so that a new commit recompiles this
// file alone.
#include "gitversion.h"

QString BuildIdentity::commitDateTime()
{
    return QStringLiteral(VELKO_GIT_DATETIME);
}

QString BuildIdentity::commit()
{
    return QStringLiteral(VELKO_GIT_COMMIT);
}
