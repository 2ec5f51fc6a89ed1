#pragma once

// Turns a polyline into the vertices of a triangle strip of a given width, for drawing an aiming
// trace as a band in the scene graph.

#include <QPointF>
#include <QVector>

// The strip builder as a machine that takes the polyline point by point, so that the strip of a
// polyline that grows at its end is extended rather than built again: feeding the points in any
// number of steps yields exactly the vertices of one pass over all of them.
//
// Every drawn segment adds four vertices: a start pair and an end pair, each the point plus and
// minus the segment's normal of length width / 2. Points that map onto the previous one are
// skipped. A middle point within `tolerance` pixels of the line through its neighbours is dropped
// and the segment redrawn (tolerance 0 keeps every point), which takes back vertices already
// given out.
class StripBuilder
{
public:
    // Starts an empty strip for points in millimetres mapped to pixels as
    // (millimetre + offset) * scale per axis, `width` pixels wide.
    void start(double offsetX, double offsetY, double scaleX, double scaleY, int width,
               int tolerance);

    // Takes the input points from the first one not taken yet up to index count - 1, and
    // appends their vertices to `out`. Vertices taken back are removed from the end of `out`;
    // those given out before `out` began (by an earlier call) are added to `takenBack`.
    void feed(const QVector<QPointF> &input, int count, QVector<QPointF> &out, int &takenBack);

    // Input points taken so far.
    int pointCount() const { return m_pointCount; }
    // Vertices of the whole strip so far.
    int vertexCount() const { return m_vertexCount; }
    // Whether a joint was decided yet, and the last segment it considered.
    bool hasCarries() const { return m_hasCarries; }
    QPointF carryStart() const { return m_carryStart; }
    QPointF carryEnd() const { return m_carryEnd; }

private:
    double m_offsetX = 0.0;
    double m_offsetY = 0.0;
    double m_scaleX = 1.0;
    double m_scaleY = 1.0;
    double m_halfWidth = 0.0;
    int m_tolerance = 0;

    int m_pointCount = 0;
    int m_vertexCount = 0;
    // Start and end of the last segment, current start, last start pair, last end pair.
    QPointF m_q, m_r, m_a, m_c, m_d, m_g, m_h;
    bool m_merging = false;
    bool m_hasCarries = false;
    QPointF m_carryStart;
    QPointF m_carryEnd;
};

// Builds the strip of the first `count` input points (millimetres) in one pass of a
// StripBuilder; `carryStart` and `carryEnd` receive the last segment considered (unchanged when
// no joint was decided). `strip` is emptied first but keeps its allocation.
void solve(const QVector<QPointF> &input, QVector<QPointF> &strip, int count, double offsetX,
           double offsetY, double scaleX, double scaleY, int width, int tolerance,
           QPointF &carryStart, QPointF &carryEnd);

// Whether `middle` lies within `tolerance` of the infinite line through `first` and `last`.
// False for a tolerance of magnitude up to 1e-12 and when `last` equals `first`.
bool toleranceTest(QPointF first, QPointF middle, QPointF last, double tolerance);
