/*
 * Turns a variant code into a wire sample by remainders into fixed tables, and computes that
 * sample's resistance from a temperature shifted by the draw.
 */
#include "wiremodel.h"

#include "check.h"

namespace {

struct Metal
{
    const char16_t *name;
    double resistivity;
    double temperatureCoefficient;
};

// The bench's own values, used as they are even where a handbook differs.
const Metal metals[] = {
    {u"медь", 1.71e-8, 0.0043},
    {u"нихром", 9.8e-6, 0.00021},
    {u"свинец", 1.9e-7, 0.0042},
    {u"константан", 4.8e-7, -0.00001},
    {u"молибден", 4.8e-8, 0.00433},
};

const double diameters[] = {0.05, 0.08, 0.1, 0.15, 0.2, 0.25, 0.3}; // mm
const int lengths[] = {70, 100, 150, 180};                          // cm

} // namespace

WireVariant wireVariant(int variantCode)
{
    // The check must precede the indexing: a negative code would give a negative remainder and
    // read before the tables.
    require(variantCode >= 0 && variantCode <= 99, "wireVariant: the variant code must be 0 to 99");
    const Metal &metal = metals[variantCode % 5];
    return {QString::fromUtf16(metal.name), metal.resistivity, metal.temperatureCoefficient,
            diameters[variantCode % 7], lengths[variantCode % 4]};
}

double wireResistance(double resistivity, double temperatureCoefficient, double length,
                      double diameter, qint16 temperature, double u)
{
    // At 100 degrees, u = 0.75 gives 100.75; u = 0.5 leaves the temperature unchanged.
    const double scattered = (u - 0.5) * 3 + temperature;
    const double k = 1e4 * 4;
    const double s = diameter * diameter * 3.14;
    const double r20 = ((k * resistivity) * length) / s;
    return r20 * (1 + temperatureCoefficient * (scattered - 20));
}
