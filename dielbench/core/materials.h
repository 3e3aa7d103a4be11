#pragma once

#include <QLocale>
#include <QString>
#include <QtGlobal>

#include <array>

// The dielectric bench's experiment, widget-free. A variant code picks one of five solid
// dielectrics (code mod 5), an electrode area (code mod 7) and a plate thickness (code mod 4);
// 5, 7 and 4 share no factor, so the 100 codes give 100 different samples.
//
//   materials     the material's table of volume resistivity rho(T) in MOhm*m against T in
//                 degrees Celsius, scaled once per run by a random factor kk in [0.5, 2.5), and
//                 the table of logarithms ln(rho * kk) that the model interpolates.
//   spline        the model: a natural cubic spline of ln(rho * kk) over T, evaluated at tcur,
//                 latched at ln rho = 1 for the rest of the run once it has fallen below 1.5;
//                 rsp = exp of that, in MOhm*m.
//   teraohmmeter  the plate's resistance R = rsp * 1000 * dlina / Se in MOhm (thickness dlina
//                 in mm, electrode area Se in mm^2), scattered by a factor 1 + (r - 0.5) * 0.08
//                 from [0.96, 1.04), cut to whole megaohms, and shown in ohms as d.d E+xx.
//   dielheating   the furnace: 5 degrees a tick from tem0, stopping for good at temk.
//
// The window's Load handler reseeds the run's generator, draws kk = scaleFactor(draw) and calls
// loadMaterial once; each reading (switch-on, a heating tick with the instrument on) is spline at
// tcur followed by readingUpdate with the next draw.

// The run's material table. Written once, by loadMaterial; entries above npt stay 0.
struct MaterialTable
{
    int npt = 0;                  // last index in use, n
    std::array<qint16, 21> tpt{}; // degrees Celsius, strictly increasing over 0..n
    std::array<double, 21> rpt{}; // resistivity, MOhm*m
    std::array<double, 21> lnr{}; // ln(rpt(i) * kk), the product rounded to a double first
};

// kk = r + r + 0.5 from one draw r in [0, 1): one draw doubled, not the sum of two. With draws
// on a 2^-24 grid it is exact and lies in [0.5, 2.5 - 2^-23].
double scaleFactor(double draw);

// What the Load handler shows and keeps besides the table.
struct DielVariant
{
    QString t1;       // the material's name, e.g. "стеатит"
    qint16 tem0;      // start temperature of the furnace, degrees Celsius: tpt(0)
    qint16 temk;      // end temperature, degrees Celsius: tpt(npt), but 110 and 210 for two materials
    int rd;           // kodvar mod 7, index into the electrode areas
    int rL;           // kodvar mod 4, index into the thicknesses
    double area;      // electrode area Se, mm^2
    double thickness; // plate thickness dlina, mm
};

// Fills the table for the code's material (everything else in it reset to 0) and builds lnr
// with the run's kk. kodvar is the accepted code, 0 to 99; any other stops the program.
DielVariant loadMaterial(int kodvar, double kk, MaterialTable &table);

// The texts the Load handler puts into its controls. The instrument reads Combo1 and Combo2 back
// in the same locale, so they must give the table's values exactly: the shortest text that reads
// back as the same double, with the locale's separator and a leading zero (0,7 or 0.7).
struct DielLoadTexts
{
    QString text1;  // the material's name
    QString text2;  // the start temperature, a whole number
    QString combo1; // the electrode area, a whole number
    QString combo2; // the thickness
};

DielLoadTexts loadTexts(const DielVariant &variant, const QLocale &locale = QLocale());
