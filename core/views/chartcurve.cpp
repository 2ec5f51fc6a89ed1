#include "chartcurve.h"

ChartCurve::ChartCurve(QObject *parent)
    : QObject(parent)
{}
