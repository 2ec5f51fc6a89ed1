#pragma once

#include <QPointF>

#include <algorithm>
#include <cmath>

// Equality used by every property setter: exact for most types, fuzzy for floating point so
// that a value recomputed with rounding noise does not re-notify.
template <typename T>
inline bool equal(const T &a, const T &b)
{
    return a == b;
}

// Magnitudes up to 1e-12 count as zero; otherwise a relative difference of 1e-12 of the smaller
// magnitude is tolerated. NaN never equals anything.
template <>
inline bool equal<double>(const double &a, const double &b)
{
    constexpr double zero = 1e-12;
    const double fa = std::fabs(a);
    const double fb = std::fabs(b);
    if (fa <= zero)
        return fb <= zero;
    if (fb <= zero)
        return false;
    return std::fabs(a - b) * 1e12 <= std::min(fa, fb);
}

template <>
inline bool equal<QPointF>(const QPointF &a, const QPointF &b)
{
    return equal<double>(a.x(), b.x()) && equal<double>(a.y(), b.y());
}
