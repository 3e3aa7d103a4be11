/*
 * Turns the count of digits after the point into a tolerance; a text without a point allows 0.5.
 */
#include "shownvalue.h"

#include <cmath>

bool matchesShown(double value, const QString &shown)
{
    const qsizetype point = shown.indexOf(u'.');
    const int decimals = point < 0 ? 0 : int(shown.size() - point - 1);
    const double tolerance = 0.5 * std::pow(10.0, -decimals);
    return std::abs(value - shown.toDouble()) <= tolerance * (1 + 1e-9);
}
