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
//                 degrees Celsius, scaled once per run by a random factor `scale` in [0.5, 2.5),
//                 and the table of logarithms ln(rho * scale) that the model interpolates.
//   spline        the model: a natural cubic spline of ln(rho * scale) over T, evaluated at the
//                 model temperature, latched at ln rho = 1 for the rest of the run once it has
//                 fallen below 1.5; the resistivity is exp of that, in MOhm*m.
//   teraohmmeter  the plate's resistance R = resistivity * 1000 * thickness / electrodeArea in
//                 MOhm (thickness in mm, electrode area in mm^2), scattered by a factor
//                 1 + (r - 0.5) * 0.08 from [0.96, 1.04), cut to whole megaohms, and shown in ohms
//                 as d.d E+xx.
//   dielheating   the furnace: 5 degrees a tick from the start temperature, stopping for good at
//                 the end temperature.
//
// The window's loading reseeds the run's generator, draws scale = scaleFactor(draw) and calls
// loadMaterial once; each reading (switch-on, a heating tick with the instrument on) is spline at
// the model temperature followed by teraohmmeterReading with the next draw.

// The run's material table. Written once, by loadMaterial; entries above lastNode stay 0.
struct MaterialTable
{
    int lastNode = 0;                          // last index in use, n
    std::array<qint16, 21> temperatures{};     // degrees Celsius, strictly increasing over 0..n
    std::array<double, 21> resistivities{};    // MOhm*m
    std::array<double, 21> logResistivities{}; // ln(resistivities(i) * scale), the product
                                               // rounded to a double first
};

// scale = r + r + 0.5 from one draw r in [0, 1): one draw doubled, not the sum of two. With draws
// on a 2^-24 grid it is exact and lies in [0.5, 2.5 - 2^-23].
double scaleFactor(double draw);

// What the bench window shows and keeps of the variant besides the table.
struct DielVariant
{
    QString material;        // the material's name, e.g. "стеатит"
    qint16 startTemperature; // of the furnace, degrees Celsius: temperatures(0)
    qint16 endTemperature;   // degrees Celsius: temperatures(lastNode), but 110 and 210 for two
                             // materials
    int areaIndex;           // variantCode mod 7, index into the electrode areas
    int thicknessIndex;      // variantCode mod 4, index into the thicknesses
    double area;             // electrode area, mm^2
    double thickness;        // plate thickness, mm
};

// Fills the table for the code's material (everything else in it reset to 0) and builds logResistivities
// with the run's scale. variantCode is the accepted code, 0 to 99; any other stops the program.
DielVariant loadMaterial(int variantCode, double scale, MaterialTable &table);

// The texts the bench window shows of the variant. The instrument reads area and thickness back
// in the same locale, so they must give the table's values exactly: the shortest text that reads
// back as the same double, with the locale's separator and a leading zero (0,7 or 0.7).
struct DielVariantTexts
{
    QString materialText;    // the material's name
    QString temperatureText; // the start temperature, a whole number
    QString areaText;        // the electrode area, a whole number
    QString thicknessText;   // the thickness
};

DielVariantTexts variantTexts(const DielVariant &variant, const QLocale &locale = QLocale());
