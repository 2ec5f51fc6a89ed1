#pragma once

// Painting of a target face with a QPainter: the descriptor's elements in list order, honouring
// their visibility, category filters, clip shapes, pens, brushes and fonts. The painter's state
// is the same after a call as before.

#include <QColor>
#include <QPointF>
#include <QRectF>

class QPainter;
class TargetDescriptor;
class TargetElementColor;

// The colour to paint a shared element colour with; invalid means paint nothing. With
// pureBlackWhite the theme's black and white paint as pure black and white (printing).
QColor resolveColor(const TargetElementColor *color, bool pureBlackWhite);

// Explicit mapping: a target point p (mm) lands at rect.topLeft + (p + offset) * scale, per axis.
// A zero or non-finite scale draws nothing.
void renderTargetFace(const TargetDescriptor &descriptor, QPainter *painter, const QRectF &rect,
                      const QPointF &scale, const QPointF &offset, bool pureBlackWhite,
                      bool enableBlack, bool enableScoreRings, bool enableScoreMarks);

// Fit and zoom: at zoom 1 the whole world just fits rect along its tighter axis and is centred
// along the other; zoom z magnifies z times about the target point `centre`, which lands in the
// middle of rect. An empty rect, an empty world or a zoom that is not positive draws nothing.
void renderTargetFace(const TargetDescriptor &descriptor, QPainter *painter, const QRectF &rect,
                      const QPointF &centre, double zoom, bool pureBlackWhite, bool enableBlack,
                      bool enableScoreRings, bool enableScoreMarks);
