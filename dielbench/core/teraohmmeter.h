#pragma once

#include <QString>

// The teraohmmeter's reading of the plate. From the resistivity rsp (MOhm*m) of the model,
// the plate's thickness dlina (mm) and its electrode area Se (mm^2):
//   rcur = rsp * 1000 * dlina / Se                 MOhm,
//   rcur = rcur + (r - 0.5) * rcur * 0.08          a scatter of up to +-4 % from one draw r in [0, 1),
// then cut to whole megaohms. The display shows it in ohms cut to two significant digits,
// d1.d2 E+(N + 5) for a reading of N digits d1 d2 ..., always with a point: 1299 MOhm shows
// 1.2 E+ 09, never 1.3.

struct TeraReading
{
    double rcur;    // the reading, whole megaohms
    int znak;       // its number of digits plus one (a sign position in front)
    QString z1;     // its first digit
    int z23;        // its second digit
    QString label2; // the mantissa: z1, a point, z23
    QString label9; // the exponent, znak + 4, two digits with a leading zero below 10
};

// A new reading from the model's rsp, with the run's next draw for the scatter.
TeraReading readingUpdate(double rsp, double dlina, double Se, double draw);

// The display for a reading that is already a whole number of megaohms. A one-digit reading,
// which the bench never produces, shows its missing second digit as 0.
TeraReading readingDisplay(double rcur);
