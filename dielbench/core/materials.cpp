/*
 * Holds the fixed sample data and turns a variant code into one run's sample. loadMaterial copies
 * the chosen row into the caller's table, adds the logarithms that the spline interpolates and
 * returns the plate and furnace limits, which variantTexts then formats for display. The random
 * scale reaches only the logarithms, so the copied resistivities stay as listed.
 */
#include "materials.h"

#include "check.h"
#include "numberformat.h"

#include <cmath>

namespace {

struct Material
{
    const char16_t *name;
    int lastNode;
    // Both arrays hold 13 entries, so lastNode may be at most 12; shorter rows leave zeros that
    // the copy loop never reaches.
    qint16 temperatures[13];  // degrees Celsius
    double resistivities[13]; // MOhm*m
    qint16 endTemperature;    // 0: the last table temperature
};

// Indexed by variantCode mod 5. The paper laminate and the capacitor ceramic stop below their last
// table temperature.
constexpr Material materials[] = {
    {u"стеатит", 10,
     {50, 100, 120, 150, 200, 250, 300, 350, 400, 450, 500},
     {10000000, 120000, 20000, 4200, 1000, 600, 370, 260, 200, 160, 140},
     0},
    {u"гетинакс", 7,
     {20, 35, 40, 55, 60, 80, 100, 120},
     {10000, 1000, 500, 100, 50, 10, 3.5, 1.5},
     110},
    {u"керамика конденсаторная", 12,
     {20, 35, 50, 65, 80, 95, 110, 125, 140, 155, 170, 185, 215},
     {2000000, 1800000, 1000000, 800000, 270000, 39000, 6000, 1700, 300, 140, 60, 20, 1.9},
     210},
    {u"слюда мусковит", 9,
     {20, 50, 100, 150, 200, 250, 300, 350, 400, 450},
     {10000000, 3000000, 650000, 270000, 100000, 48000, 30000, 20000, 10000, 5000},
     0},
    {u"стеклотекстолит", 10,
     {20, 40, 60, 80, 100, 120, 140, 160, 180, 200, 250},
     {99000, 87000, 80000, 75000, 50000, 30000, 10000, 2000, 600, 90, 10},
     0},
};

constexpr double areas[] = {48, 65, 82, 98, 120, 146, 178}; // mm^2, by variantCode mod 7
constexpr double thicknesses[] = {0.7, 0.9, 1.1, 1.3};      // mm, by variantCode mod 4

} // namespace

double scaleFactor(double draw)
{
    return draw + draw + 0.5;
}

DielVariant loadMaterial(int variantCode, double scale, MaterialTable &table)
{
    // This must precede the indexing, because a negative code would give a negative remainder.
    require(variantCode >= 0 && variantCode <= 99, "loadMaterial: the variant code must be 0 to 99");
    const Material &material = materials[variantCode % 5];

    // Clearing first keeps entries of a longer, earlier material from surviving above lastNode.
    table = MaterialTable{};
    table.lastNode = material.lastNode;
    for (int i = 0; i <= table.lastNode; ++i) {
        table.temperatures[i] = material.temperatures[i];
        table.resistivities[i] = material.resistivities[i];
    }
    for (int i = 0; i <= table.lastNode; ++i) {
        // The logarithm needs a positive product, so scale must be above zero.
        const double product = table.resistivities[i] * scale;
        table.logResistivities[i] = std::log(product);
    }

    DielVariant variant;
    variant.material = QString::fromUtf16(material.name);
    variant.startTemperature = table.temperatures[0];
    variant.endTemperature = material.endTemperature != 0 ? material.endTemperature
                                                          : table.temperatures[table.lastNode];
    // Code 37, for example, gives row 2 (the capacitor ceramic, ending at 210), area index 2 (82
    // mm^2) and thickness index 1 (0.9 mm).
    variant.areaIndex = variantCode % 7;
    variant.thicknessIndex = variantCode % 4;
    variant.area = areas[variant.areaIndex];
    variant.thickness = thicknesses[variant.thicknessIndex];
    return variant;
}

DielVariantTexts variantTexts(const DielVariant &variant, const QLocale &locale)
{
    return {variant.material, QString::number(variant.startTemperature),
            shortestText(variant.area, locale),
            shortestText(variant.thickness, locale)};
}
