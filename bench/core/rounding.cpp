/*
 * Rounds by comparing a value's distance above its floor with one half; the other two functions
 * build on roundHalfEven() after scaling or before clamping.
 */
#include "rounding.h"

#include <cmath>
#include <limits>

double roundHalfEven(double x)
{
    if (!std::isfinite(x))
        return x;
    const double lower = std::floor(x);
    const double diff = x - lower; // exact for every double
    if (diff > 0.5)
        return lower + 1.0;
    if (diff < 0.5)
        return lower;
    // For -2.5 the floor is -3, which is odd, so the result is -2.
    return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

double roundHalfEven2(double x)
{
    if (!std::isfinite(x))
        return x;
    const double scaled = x * 100.0;
    const double lower = std::floor(scaled);
    const double diff = scaled - lower;
    double whole;
    // 2.675 * 100 comes out as 267.5, but the residue is negative, so 267 is taken; 6.125 gives
    // 612.5 with residue 0 and goes to the even 612.
    if (diff == 0.5) {
        // The product was rounded: its exact residue says whether x itself lies on the tie.
        const double residue = std::fma(x, 100.0, -scaled);
        if (residue > 0.0)
            whole = lower + 1.0;
        else if (residue < 0.0)
            whole = lower;
        else
            whole = roundHalfEven(scaled);
    } else {
        whole = roundHalfEven(scaled);
    }
    return whole / 100.0;
}

qint16 toInt16(double x)
{
    constexpr double lo = std::numeric_limits<qint16>::min();
    constexpr double hi = std::numeric_limits<qint16>::max();
    // NaN would pass both range tests below and reach the cast, which is undefined for it.
    if (std::isnan(x))
        return 0;
    const double r = roundHalfEven(x);
    if (r <= lo)
        return std::numeric_limits<qint16>::min();
    if (r >= hi)
        return std::numeric_limits<qint16>::max();
    return static_cast<qint16>(r);
}
