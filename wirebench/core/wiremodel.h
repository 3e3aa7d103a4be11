#pragma once

#include <QString>

// The metal-wire experiment. A variant code picks a metal (code mod 5), a diameter (code mod 7)
// and a length (code mod 4); 5, 7 and 4 share no factor, so the 100 codes give 100 samples.
//
// Resistance of a wire of length L (cm) and diameter d (mm) of resistivity rho (ohm*m):
//   R20 = rho * (L / 100) / (pi * (d / 1000)^2 / 4) = 40000 * rho * L / (pi * d^2)   ohms,
// with pi taken as 3.14, and at temperature T (degrees Celsius), linear in T:
//   R = R20 * (1 + alpha * (T - 20)).
// The reading's scatter is put on the temperature: T' = T + 3 * (u - 0.5) for a draw u in
// [0, 1), so T' lies in [T - 1.5, T + 1.5).

struct WireVariant
{
    QString metal;                 // the metal's name; never shown to the student
    double resistivity;            // ohm*m
    double temperatureCoefficient; // of resistance, 1/degree Celsius
    double diameter; // mm
    int length;      // cm
};

// variantCode is the accepted code, 0 to 99; any other stops the program.
WireVariant wireVariant(int variantCode);

// The resistance in ohms, in this order of operations; u is the run's next draw.
double wireResistance(double resistivity, double temperatureCoefficient, double length,
                      double diameter, qint16 temperature, double u);
