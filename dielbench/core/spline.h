#pragma once

#include "materials.h"

#include <array>

// The material model: the resistivity rsp (MOhm*m) of the run's material at tcur (degrees
// Celsius). A natural cubic spline S through the nodes (tpt(m), lnr(m)), m = 0..n, gives
//   s = S(tcur),   rsp = exp(s),
// on the interval tpt(i-1) < tcur <= tpt(i) (the one left of a node when tcur sits on it), the
// first and the last cubic going on unclamped beyond the table. Once s has fallen below 1.5 in
// a run, s = 1 (rsp = e) on every later call: the latch.
//
// The coefficients c(m), half the second derivative at node m, solve for m = 1..n-1
//   h(m-1) c(m-1) + 2 (h(m-1) + h(m)) c(m) + h(m) c(m+1)
//       = 3 ((Y(m+1) - Y(m)) / h(m) - (Y(m) - Y(m-1)) / h(m-1)),   c(0) = c(n) = 0,
// with h(m) = tpt(m+1) - tpt(m) in whole degrees, by one forward elimination and one back
// substitution. They are worked out afresh on every call.

// The spline's working state for one run. Node m sits at index m + 1 of cspl and rspl, so index
// 1 and index npt + 1 of cspl hold the natural end zeros; index npt + 1 is never written and
// relies on the zero it starts with.
struct SplineWork
{
    std::array<double, 21> cspl{}; // elimination factors f, then the coefficients c
    std::array<double, 21> rspl{}; // eliminated right-hand sides z
    long long nlow = 0;            // calls that latched; never reset, held at its maximum
    double rsp = 0;                // the last result, MOhm*m
};

// Evaluates the table at tcur into work.rsp. Needs 2 <= npt <= 19.
void spline(const MaterialTable &table, double tcur, SplineWork &work);

// spline's stages in the order it runs them, for checking each against a hand calculation.
// Forward elimination: cspl(m + 1) = f(m), rspl(m + 1) = z(m) and pivot(m + 1) = p(m) for
// m = 0..n-1 (f(0) = z(0) = 0, no pivot).
void splineForward(const MaterialTable &table, SplineWork &work, std::array<double, 21> &pivot);
// Back substitution: cspl(m + 1) = c(m) for m = 0..n.
void splineBack(int npt, SplineWork &work);
// The spline's value at tcur from the coefficients, before the latch.
double splineValue(const MaterialTable &table, const SplineWork &work, double tcur);
