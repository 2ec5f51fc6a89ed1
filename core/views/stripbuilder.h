#pragma once

// Turns a polyline into the vertices of a triangle strip of a given width, for drawing an aiming
// trace as a band in the scene graph.

#include <QPointF>
#include <QVector>

// Builds the strip of the first `count` input points (millimetres), mapped to pixels as
// (millimetre + offset) * scale per axis, `width` pixels wide. Every drawn segment adds four
// vertices: a start pair and an end pair, each the point plus and minus the segment's normal of
// length width / 2. Points that map onto the previous one are skipped. A middle point within
// `tolerance` pixels of the line through its neighbours is dropped and the segment redrawn
// (tolerance 0 keeps every point); `carryStart` and `carryEnd` receive the last segment
// considered. `strip` is emptied first but keeps its allocation.
void solve(const QVector<QPointF> &input, QVector<QPointF> &strip, int count, double offsetX,
           double offsetY, double scaleX, double scaleY, int width, int tolerance,
           QPointF &carryStart, QPointF &carryEnd);

// Whether `middle` lies within `tolerance` of the infinite line through `first` and `last`.
// False for a tolerance of magnitude up to 1e-12 and when `last` equals `first`.
bool toleranceTest(QPointF first, QPointF middle, QPointF last, double tolerance);
