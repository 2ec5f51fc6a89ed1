#pragma once

#include <QMetaType>
#include <QtGlobal>

// The sensor's target recognition. Only its template point is declared so far: target
// descriptions carry a vector of them for the recognition to read.
namespace VelkoKrSolver {

// One point of a face's recognition template, in target millimetres (origin at the face centre,
// y growing downwards).
struct TemplatePoint
{
    bool black = false;    // on the black figure rather than on the white around it
    bool truncate = false; // scaled coordinates are truncated towards zero instead of rounded
    double x = 0.0;
    double y = 0.0;
    qint8 dx = 0; // whole sensor pixels added after scaling
    qint8 dy = 0;

    bool operator==(const TemplatePoint &other) const
    {
        return black == other.black && truncate == other.truncate && x == other.x && y == other.y &&
               dx == other.dx && dy == other.dy;
    }
    bool operator!=(const TemplatePoint &other) const { return !(*this == other); }
};

} // namespace VelkoKrSolver

Q_DECLARE_METATYPE(VelkoKrSolver::TemplatePoint)
