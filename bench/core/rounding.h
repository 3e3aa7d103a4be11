#pragma once

#include <QtGlobal>

// Rounding as the benches do it everywhere: to the nearest, an exact half going to the even
// neighbour (0.5 -> 0, 1.5 -> 2, 2.5 -> 2).
double roundHalfEven(double x);

// To two decimals, a tie going to the even last digit. A tie is an exact one in binary
// (6.125), not one that only the decimal text suggests (2.675 is stored just below and gives 2.67).
// The result is the double nearest to the two-decimal value.
double roundHalfEven2(double x);

// A number converted to a 16-bit signed integer: rounded half to even, and held at the ends of
// the range instead of overflowing (the benches' values never come near them).
qint16 toInt16(double x);
