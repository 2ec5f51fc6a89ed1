#pragma once

#include <QString>

// The commit this build was made from, as the build wrote it down.
namespace BuildIdentity {
// Date, time and time-zone offset of the commit ("unknown" outside a git tree).
QString commitDateTime();
// The short commit identifier.
QString commit();
} // namespace BuildIdentity
