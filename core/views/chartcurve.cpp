/*
 * Construction only passes the parent to QObject, which then owns the curve.
 */
#include "chartcurve.h"

ChartCurve::ChartCurve(QObject *parent)
    : QObject(parent)
{}

#include "moc_chartcurve.cpp"
