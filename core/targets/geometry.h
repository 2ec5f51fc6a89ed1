#pragma once

// Plane geometry, unit conversions and text placement shared by scoring, drawing, records and
// views. Pure functions of their arguments (drawText only paints on the painter it is given).

#include <QPointF>
#include <QRectF>
#include <QString>
#include <QVector>
#include <Qt>

class QPainter;

// Unit conversions
double foots2mm(double x);
double foots2meters(double x);
double inches2mm(double x);
double yards2mm(double x);
double yards2meters(double x);

// Angle of the vector (x1, y1) -> (x2, y2), counter-clockwise from the positive x axis with the
// y axis pointing up, in [0, 2π). A zero vector gives 0.
double polar_angle(double x1, double y1, double x2, double y2);
// Signed difference of the angles of two vectors, brought into [-π, π].
double calc_angle(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                  double y4);

// Position of p against the directed segment p0 -> p1.
enum PointClass {
    PointLeft = 0,
    PointRight = 1,
    PointBeyond = 2,
    PointBehind = 3,
    PointBetween = 4,
    PointOrigin = 5,
    PointDestination = 6
};
int point_classify(QPointF p, QPointF p0, QPointF p1);

// Edge of a polygon for a crossing-number test with a ray from p towards positive x.
enum EdgeType { EdgeTouching = 0, EdgeCrossing = 1, EdgeInessential = 2 };
int edgetype(QPointF p, QPointF p0, QPointF p1);

// p and q lie strictly on the same side of the line through a and b.
bool sameHalfPlane(const QPointF &a, const QPointF &b, const QPointF &p, const QPointF &q);

// Whether the closed intervals [a1, a2] and [b1, b2] overlap; intervals that only touch do not.
// On overlap the common part is written through from and to when given.
bool intersects(long long a1, long long a2, long long b1, long long b2, long long *from = nullptr,
                long long *to = nullptr);

QString titleString(const QString &text);

// Containment in the axis-parallel ellipse of full width w and height h, boundary included.
bool ellipseContains(double cx, double cy, double width, double height, double px, double py);
bool ellipseContains(QPointF centre, double width, double height, QPointF p);
// The ellipse inscribed in rect.
bool ellipseContains(QRectF rect, QPointF p);

// Draws text aligned at a point: the horizontal flag picks which side of x the text goes, the
// vertical flag which side of y; without a vertical flag the text stands on the point.
void drawText(QPainter &painter, double x, double y, Qt::Alignment flags, const QString &text,
              QRectF *boundingRect = nullptr);
void drawText(QPainter &painter, const QPointF &point, Qt::Alignment flags, const QString &text,
              QRectF *boundingRect = nullptr);

// Replaces every character that is unsafe in a file name by "_"; the length is kept.
QString latinFileName(const QString &text);

double norm2(const QPointF &p);

// The circle through three points: false, leaving the outputs untouched, when they are
// collinear. radius2 receives the squared radius.
bool circlePPP(const QPointF &p1, const QPointF &p2, const QPointF &p3, QPointF &centre,
               double &radius2);

// Smallest circle enclosing all points; radius NaN (centre untouched) for no points.
void minCircleAroundPoints(const QVector<QPointF> &points, QPointF &centre, double &radius);
