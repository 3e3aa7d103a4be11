/*
 * Loads dielectric variants by code, compares the chosen material, dimensions, tables and texts
 * with known values, and then steps the heating until it reports a stop. loadMaterial fills the
 * caller's MaterialTable and returns a DielVariant; variantTexts turns that into display texts,
 * and dielHeatingStep takes the temperature text as its input. A _data slot runs before the slot
 * of the same name and supplies its rows, so its column names and types must agree with the QFETCH
 * lines. A test that needs a MaterialTable makes its own, so no state passes from one test to
 * another.
 */
#include "dielheating.h"
#include "localecases.h"
#include "materials.h"
#include "numberformat.h"
#include "shownvalue.h"

#include <QTest>

#include <cmath>
#include <set>
#include <tuple>

// The dielectric variants: what each code loads and shows, the scale factor, the table of
// logarithms, and the furnace's schedule from each material's start to its end temperature.
class tst_DielMaterials : public LocaleCases
{
    Q_OBJECT
private Q_SLOTS:

    void load_data();
    void load();
    void everyCodeADifferentSample();
    void tableShape_data();
    void tableShape();
    void scaleFactor_data();
    void scaleFactor();
    void logarithms_data();
    void logarithms();
    void lnKkAddedToEveryEntry_data();
    void lnKkAddedToEveryEntry();

    void heatingSchedule_data();
    void heatingSchedule();
    void heatingStop_data();
    void heatingStop();
};

namespace {

// Numbers to the digits shown, blank-separated.
QStringList shownList(const char *numbers)
{
    // The split keeps empty parts, so a doubled or trailing blank would add an empty entry to the
    // expected numbers.
    return QString::fromLatin1(numbers).split(u' ');
}

// Exact in a double, and so is twice its value, so 0.5 + 2 * draw comes to exactly 2.5 - 2^-23.
constexpr double largestDraw = 1 - 0x1p-24;

} // namespace

void tst_DielMaterials::load_data()
{
    // The values streamed into a row fill the columns in this order and must have the column's own
    // type: 48.0 for the area, not 48, which would be an int.
    QTest::addColumn<int>("variantCode");
    QTest::addColumn<QString>("material");
    QTest::addColumn<QString>("temperatureText");
    QTest::addColumn<QString>("areaText");
    QTest::addColumn<QString>("thicknessText"); // with a point; the locale's separator replaces it
    QTest::addColumn<double>("area");
    QTest::addColumn<double>("thickness");
    QTest::addColumn<int>("lastNode");
    QTest::addColumn<int>("tptLast");
    QTest::addColumn<double>("rptFirst");
    QTest::addColumn<double>("rptLast");
    // Separate from tptLast because heating may end before the table does: for code 1 the last
    // node is at 120 and the end is 110.
    QTest::addColumn<int>("endTemperature");

    QTest::newRow("code 0, steatite, end at its last temperature")
        << 0  << QStringLiteral("стеатит")                 << QStringLiteral("50") << QStringLiteral("48")
        << QStringLiteral("0.7") << 48.0  << 0.7 << 10 << 500 << 1e7 << 140.0 << 500;
    QTest::newRow("code 1, paper laminate, end below its last temperature")
        << 1  << QStringLiteral("гетинакс")                << QStringLiteral("20") << QStringLiteral("65")
        << QStringLiteral("0.9") << 65.0  << 0.9 << 7  << 120 << 1e4 << 1.5   << 110;
    QTest::newRow("code 2, capacitor ceramic, end below its last temperature")
        << 2  << QStringLiteral("керамика конденсаторная") << QStringLiteral("20") << QStringLiteral("82")
        << QStringLiteral("1.1") << 82.0  << 1.1 << 12 << 215 << 2e6 << 1.9   << 210;
    QTest::newRow("code 3, mica")
        << 3  << QStringLiteral("слюда мусковит")          << QStringLiteral("20") << QStringLiteral("98")
        << QStringLiteral("1.3") << 98.0  << 1.3 << 9  << 450 << 1e7 << 5000.0 << 450;
    // 4 % 4 is 0, so the thickness is the first one again, 0.7, while 4 % 7 is still 4 and gives
    // the area 120.
    QTest::newRow("code 4, glass laminate, thickness index back at 0")
        << 4  << QStringLiteral("стеклотекстолит")         << QStringLiteral("20") << QStringLiteral("120")
        << QStringLiteral("0.7") << 120.0 << 0.7 << 10 << 250 << 99000.0 << 10.0 << 250;
    // 57 % 5 = 2 gives the same material as code 2, 57 % 7 = 1 the area 65 and 57 % 4 = 1 the
    // thickness 0.9.
    QTest::newRow("code 57, all three indexes wrapped")
        << 57 << QStringLiteral("керамика конденсаторная") << QStringLiteral("20") << QStringLiteral("65")
        << QStringLiteral("0.9") << 65.0  << 0.9 << 12 << 215 << 2e6 << 1.9   << 210;
    // 99 % 5 = 4, 99 % 7 = 1 and 99 % 4 = 3, so the row combines the material of code 4, the area
    // of code 1 and the thickness of code 3.
    QTest::newRow("code 99, the last code")
        << 99 << QStringLiteral("стеклотекстолит")         << QStringLiteral("20") << QStringLiteral("65")
        << QStringLiteral("1.3") << 65.0  << 1.3 << 10 << 250 << 99000.0 << 10.0 << 250;
}

void tst_DielMaterials::load()
{
    QFETCH(int, variantCode);
    QFETCH(QString, material);
    QFETCH(QString, temperatureText);
    QFETCH(QString, areaText);
    QFETCH(QString, thicknessText);
    QFETCH(double, area);
    QFETCH(double, thickness);
    QFETCH(int, lastNode);
    QFETCH(int, tptLast);
    QFETCH(double, rptFirst);
    QFETCH(double, rptLast);
    QFETCH(int, endTemperature);
    // Under a comma locale "0.7" becomes "0,7". The area and temperature texts are whole numbers
    // and need no such change.
    thicknessText = localNumber(thicknessText);

    MaterialTable table;
    const DielVariant variant = loadMaterial(variantCode, 1.0, table);
    QCOMPARE(variant.material, material);
    QCOMPARE(variant.startTemperature, table.temperatures[0]);
    QCOMPARE(int(variant.endTemperature), endTemperature);
    QCOMPARE(variant.areaIndex, variantCode % 7);
    QCOMPARE(variant.thicknessIndex, variantCode % 4);
    QCOMPARE(variant.area, area);
    QCOMPARE(variant.thickness, thickness);
    QCOMPARE(table.lastNode, lastNode);
    QCOMPARE(int(table.temperatures[table.lastNode]), tptLast);
    QCOMPARE(table.resistivities[0], rptFirst);
    QCOMPARE(table.resistivities[table.lastNode], rptLast);

    const DielVariantTexts texts = variantTexts(variant);
    QCOMPARE(texts.materialText, material);
    QCOMPARE(texts.temperatureText, temperatureText);
    QCOMPARE(texts.areaText, areaText);
    QCOMPARE(texts.thicknessText, thicknessText);
    // The instrument reads the dimensions back from these texts.
    QCOMPARE(readLocaleNumber(texts.areaText), area);
    QCOMPARE(readLocaleNumber(texts.thicknessText), thickness);
}

// Materials repeat after 5 codes, areas after 7 and thicknesses after 4. These periods share no
// factor, so a combination returns only after 5 * 7 * 4 = 140 codes, provided no list holds a
// value twice. The length of a list therefore matters: with 5 thicknesses, code 35 would repeat
// code 0.
void tst_DielMaterials::everyCodeADifferentSample()
{
    std::set<std::tuple<QString, double, double>> samples;
    for (int variantCode = 0; variantCode <= 99; ++variantCode) {
        MaterialTable table;
        const DielVariant v = loadMaterial(variantCode, 1.0, table);
        // The second member of emplace's result is false when the set already holds the tuple, so
        // the test ends at the first repeated sample and names its code.
        QVERIFY2(samples.emplace(v.material, v.area, v.thickness).second,
                 qPrintable(QStringLiteral("code %1 repeats a sample").arg(variantCode)));
    }
}

void tst_DielMaterials::tableShape_data()
{
    QTest::addColumn<int>("variantCode");
    QTest::newRow("steatite")          << 0;
    QTest::newRow("paper laminate")    << 1;
    QTest::newRow("capacitor ceramic") << 2;
    QTest::newRow("mica")              << 3;
    QTest::newRow("glass laminate")    << 4;
}

void tst_DielMaterials::tableShape()
{
    QFETCH(int, variantCode);
    // Whatever the table held before, the load leaves only the material in it.
    MaterialTable table;
    // A last node of 20 is outside the range accepted below, so the load has to set it. The filler
    // 7 is neither 0 nor a multiple of 5, so a leftover temperature fails below wherever it
    // stands.
    table.lastNode = 20;
    table.temperatures.fill(7);
    table.resistivities.fill(7);
    table.logResistivities.fill(7);
    // ln 1.5 is about 0.405, not 0, so a load that also added the scale's logarithm to the unused
    // entries would fail the zero checks. A scale of 1 would hide that.
    const DielVariant v = loadMaterial(variantCode, 1.5, table);
    const int n = table.lastNode;

    // The entries checked here run from 0 to 20, so a last node of 19 still leaves one entry after
    // it.
    QVERIFY(n >= 2 && n <= 19); // the spline reads the entry after the last
    for (int i = 0; i <= n; ++i) {
        QVERIFY2(table.temperatures[i] % 5 == 0, qPrintable(QString::number(i)));
        // The table also holds logarithms of these values, and 0 or a negative number has no
        // finite one.
        QVERIFY2(table.resistivities[i] > 0, qPrintable(QString::number(i)));
        // The first entry has no predecessor. Strict growth rules out two nodes at one
        // temperature, which would leave an interval of zero width.
        if (i > 0)
            QVERIFY2(table.temperatures[i] > table.temperatures[i - 1], qPrintable(QString::number(i)));
    }
    for (int i = n + 1; i <= 20; ++i) {
        QCOMPARE(table.temperatures[i], qint16(0));
        // QCOMPARE allows doubles a small relative difference, but against 0.0 only an exact zero
        // passes.
        QCOMPARE(table.resistivities[i], 0.0);
        QCOMPARE(table.logResistivities[i], 0.0);
    }
    // Heating in 5-degree steps from startTemperature meets endTemperature exactly and stays inside the table.
    QCOMPARE(v.startTemperature, table.temperatures[0]);
    // With equal temperatures the first step would already go past the end.
    QVERIFY(v.startTemperature < v.endTemperature);
    QVERIFY(v.endTemperature <= table.temperatures[n]);
    QCOMPARE((v.endTemperature - v.startTemperature) % 5, 0);
}

void tst_DielMaterials::scaleFactor_data()
{
    // The rows follow scale = 0.5 + 2 * draw, with draws from 0 up to but not including 1: 0.25
    // gives 0.5 + 0.5 = 1.
    QTest::addColumn<double>("draw");
    QTest::addColumn<double>("scale");
    QTest::newRow("smallest draw")     << 0.0         << 0.5;
    QTest::newRow("one draw doubled")  << 0.25        << 1.0;
    // A step of 2^-24 in the draw is 2^-23 in the scale, about 1.2e-7. That is far above the
    // relative tolerance of about 1e-12 in QCOMPARE, so losing it would show.
    QTest::newRow("finest step")       << 0x1p-24     << 0.5 + 0x1p-23;
    QTest::newRow("largest draw")      << largestDraw << 2.5 - 0x1p-23;
}

void tst_DielMaterials::scaleFactor()
{
    QFETCH(double, draw);
    QFETCH(double, scale);
    // The leading :: is needed: inside this class the plain name finds the test slot, which takes
    // no argument.
    QCOMPARE(::scaleFactor(draw), scale);
    // Checked strictly as well, since QCOMPARE would accept a value a few roundings away from the
    // expected one.
    QVERIFY(::scaleFactor(draw) < 2.5);
}

void tst_DielMaterials::logarithms_data()
{
    QTest::addColumn<int>("variantCode");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QStringList>("logResistivities"); // the first entries, to the digits shown

    QTest::newRow("steatite, scale 1")
        << 0 << 1.0 << shownList("16.118096 11.695247 9.903488");
    // ln 0.5 = -0.693147 is added to each entry: the first falls from ln 1e7 = 16.118096 to ln 5e6
    // = 15.424948.
    QTest::newRow("steatite, scale 0.5: ln 2 less")
        << 0 << 0.5 << shownList("15.424948 11.002100 9.210340");
    // Eight numbers for nodes 0 to 7, from ln 1e4 = 9.210340 down to ln 1.5 = 0.405465.
    QTest::newRow("paper laminate, scale 1, whole table")
        << 1 << 1.0
        << shownList("9.210340 6.907755 6.214608 4.605170 3.912023 2.302585 1.252763 0.405465");
    // The two literals join into one string, and the blank that ends the first keeps 8.699515 and
    // 7.438384 apart.
    QTest::newRow("capacitor ceramic, scale 1, last entry 1.9")
        << 2 << 1.0
        << shownList("14.508658 14.403297 13.815511 13.592367 12.506177 10.571317 8.699515 "
                     "7.438384 5.703782 4.941642 4.094345 2.995732 0.641854");
}

void tst_DielMaterials::logarithms()
{
    QFETCH(int, variantCode);
    QFETCH(double, scale);
    QFETCH(QStringList, logResistivities);
    MaterialTable table;
    loadMaterial(variantCode, scale, table);
    // The row's list sets the bound, so a row may give just the first entries. It must not list
    // more than the table holds.
    for (int i = 0; i < logResistivities.size(); ++i) {
        QVERIFY2(matchesShown(table.logResistivities[i], logResistivities.at(i)),
                 qPrintable(QStringLiteral("logResistivities(%1) = %2, expected %3")
                                .arg(i).arg(table.logResistivities[i], 0, 'g', 10).arg(logResistivities.at(i))));
    }
}

void tst_DielMaterials::lnKkAddedToEveryEntry_data()
{
    QTest::addColumn<double>("scale");
    QTest::newRow("smallest scale")     << 0.5;
    QTest::newRow("scale 1.5")          << 1.5;
    QTest::newRow("largest scale")      << 2.5 - 0x1p-23;
}

void tst_DielMaterials::lnKkAddedToEveryEntry()
{
    QFETCH(double, scale);
    for (int variantCode = 0; variantCode < 5; ++variantCode) {
        MaterialTable table;
        loadMaterial(variantCode, scale, table);
        for (int i = 0; i <= table.lastNode; ++i) {
            // Apart from rounding of the order of the largest logarithm, about 17.
            const double shift = table.logResistivities[i] - std::log(table.resistivities[i]);
            // The resistivities themselves must stay unscaled: if the load multiplied them too,
            // the shift would be 0 instead of ln(scale). Doubles between 16 and 32 lie about
            // 3.6e-15 apart, so the tolerance allows fewer than three such steps.
            QVERIFY2(std::abs(shift - std::log(scale)) < 1e-14,
                     qPrintable(QStringLiteral("material %1, entry %2: shift %3")
                                    .arg(variantCode).arg(i).arg(shift, 0, 'g', 17)));
        }
    }
}

void tst_DielMaterials::heatingSchedule_data()
{
    QTest::addColumn<int>("variantCode");
    QTest::addColumn<int>("startTemperature");
    QTest::addColumn<int>("endTemperature");
    // (endTemperature - startTemperature) / 5; for steatite (500 - 50) / 5 = 90.
    QTest::addColumn<int>("ticks");
    QTest::newRow("steatite")          << 0 << 50 << 500 << 90;
    QTest::newRow("paper laminate")    << 1 << 20 << 110 << 18;
    QTest::newRow("capacitor ceramic") << 2 << 20 << 210 << 38;
    QTest::newRow("mica")              << 3 << 20 << 450 << 86;
    QTest::newRow("glass laminate")    << 4 << 20 << 250 << 46;
}

void tst_DielMaterials::heatingSchedule()
{
    QFETCH(int, variantCode);
    QFETCH(int, startTemperature);
    QFETCH(int, endTemperature);
    QFETCH(int, ticks);

    MaterialTable table;
    const DielVariant variant = loadMaterial(variantCode, 1.0, table);
    QCOMPARE(int(variant.startTemperature), startTemperature);
    QCOMPARE(int(variant.endTemperature), endTemperature);

    // The switch kept set: one tick a second until the one that stops the furnace.
    QString temperatureText = variantTexts(variant).temperatureText;
    int count = 0;
    for (bool stopped = false; !stopped; ) {
        // The longest schedule here takes 90 ticks. A failed check returns from the test, so a
        // step that never reports a stop cannot loop forever.
        QVERIFY2(count < 200, "the furnace never stopped");
        const DielTick tick = dielHeatingStep(temperatureText, variant.endTemperature);
        ++count;
        // count is already raised, so the first tick is expected 5 degrees above the start, not at
        // it.
        const int expected = startTemperature + 5 * count;
        QCOMPARE(tick.temperatureText, QString::number(expected));
        QCOMPARE(tick.temperature, double(expected));
        QCOMPARE(tick.modelTemperature, double(expected));
        stopped = tick.stop;
        // The step takes the current temperature from the text it is given, so handing back the
        // new text is what moves the heating on. Without this each tick would repeat start + 5.
        temperatureText = tick.temperatureText;
    }
    QCOMPARE(count, ticks);
    QCOMPARE(temperatureText, QString::number(endTemperature));
}

void tst_DielMaterials::heatingStop_data()
{
    QTest::addColumn<QString>("temperatureText");
    QTest::addColumn<int>("endTemperature");
    QTest::addColumn<QString>("next");
    QTest::addColumn<bool>("stop");
    QTest::newRow("first step from the start") << QStringLiteral("20")  << 110 << QStringLiteral("25")  << false;
    QTest::newRow("one step short of the end") << QStringLiteral("100") << 110 << QStringLiteral("105") << false;
    QTest::newRow("step onto the end")         << QStringLiteral("105") << 110 << QStringLiteral("110") << true;
    // The stop is decided on the temperature after the step: 105 + 5 reaches 110 and stops, and
    // 110 + 5 passes it and stops too. A furnace already at its end still makes one step.
    QTest::newRow("step past the end")         << QStringLiteral("110") << 110 << QStringLiteral("115") << true;
    // The text must stay "1000" without a group separator, as it is the input of the next tick.
    // The end of 1005 keeps this step from stopping.
    QTest::newRow("past a thousand, ungrouped") << QStringLiteral("995") << 1005 << QStringLiteral("1000") << false;
}

void tst_DielMaterials::heatingStop()
{
    QFETCH(QString, temperatureText);
    QFETCH(int, endTemperature);
    QFETCH(QString, next);
    QFETCH(bool, stop);
    const DielTick tick = dielHeatingStep(temperatureText, endTemperature);
    QCOMPARE(tick.temperatureText, next);
    QCOMPARE(tick.temperature, next.toDouble());
    QCOMPARE(tick.stop, stop);
}

// Runs the tests under a QCoreApplication, so no display is needed. The moc file has to be
// included after the class because a Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(tst_DielMaterials)
#include "tst_dielmaterials.moc"
