#pragma once

#include <QString>

// The teraohmmeter's reading of the plate. From the model's resistivity (MOhm*m), the plate's
// thickness (mm) and its electrode area (mm^2):
//   R = resistivity * 1000 * thickness / electrodeArea    MOhm,
//   R = R + (r - 0.5) * R * 0.08                          a scatter of up to +-4 % from one draw r
//                                                         in [0, 1),
// then cut to whole megaohms. The display shows it in ohms cut to two significant digits,
// d1.d2 E+(N + 5) for a reading of N digits d1 d2 ..., always with a point: 1299 MOhm shows
// 1.2 E+ 09, never 1.3.

struct TeraReading
{
    double megaohms;     // the reading, whole megaohms
    int digitsWithSign;  // its number of digits plus one (a sign position in front)
    QString firstDigit;
    int secondDigit;
    QString mantissa;    // firstDigit, a point, secondDigit
    QString exponent;    // digitsWithSign + 4, two digits with a leading zero below 10
};

// A new reading from the model's resistivity, with the run's next draw for the scatter.
TeraReading teraohmmeterReading(double resistivity, double thickness, double electrodeArea, double draw);

// The display for a reading that is already a whole number of megaohms. A one-digit reading,
// which the bench never produces, shows its missing second digit as 0.
TeraReading readingDisplay(double megaohms);
