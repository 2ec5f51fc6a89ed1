/*
 * Compares curve points field by field, with a tolerance on the coordinates but none on the
 * colour.
 */
#include "chartcurvepoint.h"

#include "equal.h"

#include <cmath>

namespace {

// NaN never equals itself, so two gaps need the explicit test.
bool sameCoordinate(double a, double b)
{
    return (std::isnan(a) && std::isnan(b)) || equal<double>(a, b);
}

} // namespace

bool operator==(const ChartCurvePoint &a, const ChartCurvePoint &b)
{
    return sameCoordinate(a.x, b.x) && sameCoordinate(a.y, b.y) && a.color == b.color;
}

bool operator!=(const ChartCurvePoint &a, const ChartCurvePoint &b)
{
    return !(a == b);
}
