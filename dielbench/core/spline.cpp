/*
 * Finds the resistivity at a temperature by interpolating the table's logarithms and taking the
 * exponential. The stages share one array: splineForward leaves elimination factors in it,
 * splineBack overwrites them with the final coefficients, and splineValue reads those, so each
 * back pass needs a fresh forward pass. Only the latch count influences later calls.
 */
#include "spline.h"

#include "check.h"

#include <cmath>
#include <limits>

void splineForward(const MaterialTable &table, SplineWork &work, std::array<double, 21> &pivot)
{
    const int n = table.lastNode;
    const auto &T = table.temperatures;
    const auto &Y = table.logResistivities;
    auto &F = work.coefficients;
    auto &Z = work.rightSides;

    Z[1] = 0;
    F[1] = 0;
    for (int i = 2; i <= n; ++i) {
        const int j = i - 1;
        const int k = i - 2;
        const int h1 = T[i] - T[j];
        const int h2 = T[j] - T[k];
        // T and Y are indexed by node but F and Z by node + 1, so this row belongs to node j.
        // Strictly increasing temperatures keep F below 0.5 and p positive. For nodes 50, 100, 120
        // the first p is 2 * (20 + 50) = 140 and F[2] is 20 / 140.
        const double p = 2 * (h1 + h2) - h2 * F[j];
        pivot[i] = p;
        F[i] = h1 / p;
        Z[i] = (3 * ((Y[i] - Y[j]) / h1 - (Y[j] - Y[k]) / h2) - h2 * Z[j]) / p;
    }
}

void splineBack(int lastNode, SplineWork &work)
{
    const int n = lastNode;
    auto &F = work.coefficients;
    const auto &Z = work.rightSides;

    F[n] = Z[n]; // c(n - 1) = z(n - 1), as c(n) is 0
    // Runs downward because F[i + 1] must already be a final coefficient while F[i] is still a
    // factor.
    for (int i = n - 1; i >= 2; --i)
        F[i] = Z[i] - F[i] * F[i + 1];
}

double splineValue(const MaterialTable &table, const SplineWork &work, double modelTemperature)
{
    const int n = table.lastNode;
    const auto &T = table.temperatures;
    const auto &Y = table.logResistivities;
    const auto &F = work.coefficients;
    const double x = modelTemperature;

    // The first node at or above x, from 1 to n - 1, else n: a node takes the interval on its
    // left, and the end intervals reach on past the table.
    int i = 1;
    for (;;) {
        if (x <= T[i])
            break;
        ++i;
        if (!(i < n))
            break;
    }

    const int j = i - 1;
    const double y0 = Y[j];
    const int h = T[i] - T[j];
    const double dx = x - T[j];
    const double cL = F[i];
    const double cR = F[i + 1];
    // g is the slope at the left node, chosen so that the cubic returns exactly Y[i] at dx = h,
    // apart from rounding.
    const double g = (Y[i] - y0) / h - (cR + 2 * cL) * h / 3;
    const double w = ((cR - cL) / h) * dx;
    return y0 + dx * (g + dx * (cL + w / 3));
}

void spline(const MaterialTable &table, double modelTemperature, SplineWork &work)
{
    // The work arrays hold nodes 0..lastNode at indexes 1..lastNode + 1 of 21.
    require(table.lastNode >= 2 && table.lastNode <= 19,
            "spline: the material table needs 2 to 19 as its last index");
    std::array<double, 21> pivot{};
    splineForward(table, work, pivot);
    splineBack(table.lastNode, work);
    double s = splineValue(table, work, modelTemperature);

    // A value of exactly 1.5 does not latch. The count stops at its maximum to avoid signed
    // overflow.
    if (s - 1 < 0.5 || work.latchedCalls > 0) {
        s = 1;
        if (work.latchedCalls < std::numeric_limits<long long>::max())
            ++work.latchedCalls;
    }
    work.resistivity = std::exp(s);
}
