#pragma once

// Hit tests of a shot hole against a polygon outline, used by element containment.

#include <QPointF>
#include <QVector>

// Whether the point lies in the closed polygon or within caliber/2 of its outline. A point on an
// edge is inside for every calibre; calibres up to 1e-12 (and negative ones) neither grow nor
// shrink the polygon.
bool polygonContains(const QVector<QPointF> &points, QPointF point, double caliber);

// Whether the point lies within caliber/2 of the segment a -> b: in the band of width caliber
// along it, or in the disc around a.
bool check_breach2edge(QPointF point, QPointF a, QPointF b, double caliber);
