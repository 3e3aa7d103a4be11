#pragma once

#include "materials.h"

#include <array>

// The material model: the resistivity (MOhm*m) of the run's material at the model temperature x
// (degrees Celsius). A natural cubic spline S through the nodes (T(m), Y(m)) = (temperatures(m),
// logResistivities(m)), m = 0..n, gives
//   s = S(x),   resistivity = exp(s),
// on the interval T(i-1) < x <= T(i) (the one left of a node when x sits on it), the first and
// the last cubic going on unclamped beyond the table. Once s has fallen below 1.5 in
// a run, s = 1 (resistivity = e) on every later call: the latch.
//
// The coefficients c(m), half the second derivative at node m, solve for m = 1..n-1
//   h(m-1) c(m-1) + 2 (h(m-1) + h(m)) c(m) + h(m) c(m+1)
//       = 3 ((Y(m+1) - Y(m)) / h(m) - (Y(m) - Y(m-1)) / h(m-1)),   c(0) = c(n) = 0,
// with h(m) = T(m+1) - T(m) in whole degrees, by one forward elimination and one back
// substitution. They are worked out afresh on every call.

// The spline's working state for one run. Node m sits at index m + 1 of coefficients and
// rightSides, so index 1 and index lastNode + 1 of coefficients hold the natural end zeros;
// index lastNode + 1 is never written and relies on the zero it starts with.
struct SplineWork
{
    std::array<double, 21> coefficients{}; // elimination factors f, then the coefficients c
    std::array<double, 21> rightSides{};   // eliminated right-hand sides z
    long long latchedCalls = 0;            // calls that latched; never reset, held at its maximum
    double resistivity = 0;                // the last result, MOhm*m
};

// Evaluates the table at modelTemperature into work.resistivity. Needs 2 <= lastNode <= 19.
void spline(const MaterialTable &table, double modelTemperature, SplineWork &work);

// spline's stages in the order it runs them, for checking each against a hand calculation.
// Forward elimination: coefficients(m + 1) = f(m), rightSides(m + 1) = z(m) and
// pivot(m + 1) = p(m) for
// m = 0..n-1 (f(0) = z(0) = 0, no pivot).
void splineForward(const MaterialTable &table, SplineWork &work, std::array<double, 21> &pivot);
// Back substitution: coefficients(m + 1) = c(m) for m = 0..n.
void splineBack(int lastNode, SplineWork &work);
// The spline's value at modelTemperature from the coefficients, before the latch.
double splineValue(const MaterialTable &table, const SplineWork &work, double modelTemperature);
