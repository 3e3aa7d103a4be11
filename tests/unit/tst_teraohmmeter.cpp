/*
 * Checks the path from a material's resistivity to the figures on the teraohmmeter.
 * teraohmmeterReading turns resistivity, plate thickness, electrode area and a scatter draw into
 * whole megaohms, and readingDisplay splits such a number into a mantissa and a power of ten in
 * ohms. The first two tests take these steps alone; wholeChain starts from a variant code, reads
 * the plate back from its texts, heats it tick by tick through dielHeatingStep and spline, and
 * compares the last reading.
 */
#include "dielheating.h"
#include "localecases.h"
#include "materials.h"
#include "numberformat.h"
#include "spline.h"
#include "teraohmmeter.h"

#include <QTest>

// The teraohmmeter: a reading from the model's resistivity and the plate, its display in ohms,
// and the chain from a variant code to what the student reads, under a comma and a point locale.
class tst_Teraohmmeter : public LocaleCases
{
    Q_OBJECT
private Q_SLOTS:

    void display_data();
    void display();
    void reading_data();
    void reading();
    void wholeChain_data();
    void wholeChain();
};

namespace {

// The largest single-precision number below 1.
constexpr double largestDraw = 1 - 0x1p-24;
constexpr double e = 2.718281828459045;

} // namespace

void tst_Teraohmmeter::display_data()
{
    const auto s = [](const char *text) { return QString::fromLatin1(text); };
    QTest::addColumn<double>("megaohms"); // MOhm
    QTest::addColumn<int>("digitsWithSign");
    QTest::addColumn<QString>("firstDigit");
    QTest::addColumn<int>("secondDigit");
    QTest::addColumn<QString>("mantissa");
    QTest::addColumn<QString>("exponent");
    // One place of digitsWithSign is for the sign, so 10 counts as 3. Megaohms add six powers of
    // ten to the digits after the first, making the exponent digitsWithSign + 4, here 7.
    QTest::newRow("smallest reading")                  << 10.0        << 3  << s("1") << 0 << s("1.0") << s("07");
    // The mantissa is made of the first two digits as they stand; rounding would show 1.3.
    QTest::newRow("mantissa cut, not rounded")         << 1299.0      << 5  << s("1") << 2 << s("1.2") << s("09");
    // The exponent has two characters, so a 9 needs a leading zero and a 10 in the next row does
    // not.
    QTest::newRow("last exponent with a leading zero") << 9999.0      << 5  << s("9") << 9 << s("9.9") << s("09");
    QTest::newRow("first exponent without one")        << 10000.0     << 6  << s("1") << 0 << s("1.0") << s("10");
    QTest::newRow("nine digits")                       << 218750000.0 << 10 << s("2") << 1 << s("2.1") << s("14");
    QTest::newRow("about the largest reading")         << 704166629.0 << 10 << s("7") << 0 << s("7.0") << s("14");
}

void tst_Teraohmmeter::display()
{
    QFETCH(double, megaohms);
    QFETCH(int, digitsWithSign);
    QFETCH(QString, firstDigit);
    QFETCH(int, secondDigit);
    QFETCH(QString, mantissa);
    QFETCH(QString, exponent);
    const TeraReading reading = readingDisplay(megaohms);
    QCOMPARE(reading.megaohms, megaohms);
    QCOMPARE(reading.digitsWithSign, digitsWithSign);
    QCOMPARE(reading.firstDigit, firstDigit);
    QCOMPARE(reading.secondDigit, secondDigit);
    QCOMPARE(reading.mantissa, mantissa);
    QCOMPARE(reading.exponent, exponent);
}

void tst_Teraohmmeter::reading_data()
{
    const auto s = [](const char *text) { return QString::fromLatin1(text); };
    QTest::addColumn<double>("resistivity");   // MOhm*m
    QTest::addColumn<double>("thickness"); // mm
    QTest::addColumn<double>("electrodeArea");    // mm^2
    QTest::addColumn<double>("draw");
    QTest::addColumn<double>("megaohms");  // MOhm
    QTest::addColumn<QString>("mantissa");
    QTest::addColumn<QString>("exponent");
    // 1000 MOhm*m on a 1.3 mm plate under 65 mm^2: 20 000 MOhm before the scatter.
    QTest::newRow("no scatter at a draw of one half")  << 1000.0 << 1.3 << 65.0   << 0.5         << 20000.0 << s("2.0") << s("10");
    QTest::newRow("lowest draw, 4 % less")             << 1000.0 << 1.3 << 65.0   << 0.0         << 19200.0 << s("1.9") << s("10");
    QTest::newRow("draw of three quarters, 2 % more")  << 1000.0 << 1.3 << 65.0   << 0.75        << 20400.0 << s("2.0") << s("10");
    // The factor stays a hair under 1.04, so the product is just short of 20800 and the cut to
    // whole megaohms gives 20799.
    QTest::newRow("largest draw, just under 4 % more") << 1000.0 << 1.3 << 65.0   << largestDraw << 20799.0 << s("2.0") << s("10");
    // The plate gives 9999.7 megaohms. Rounding would make it 10000 and change the display to 1.0
    // and 10.
    QTest::newRow("fraction cut before the digits")    << 9999.7 << 1.0 << 1000.0 << 0.5         << 9999.0  << s("9.9") << s("09");
    // The lowest case: 2.71828 * 0.7 * 1000 / 178 = 10.69, times 0.96 gives 10.26, cut to 10. The
    // reading still has two digits, which the two-figure mantissa needs.
    QTest::newRow("latched, thinnest plate, largest electrode, lowest draw")
        << e << 0.7 << 178.0 << 0.0 << 10.0 << s("1.0") << s("07");
}

void tst_Teraohmmeter::reading()
{
    QFETCH(double, resistivity);
    QFETCH(double, thickness);
    QFETCH(double, electrodeArea);
    QFETCH(double, draw);
    QFETCH(double, megaohms);
    QFETCH(QString, mantissa);
    QFETCH(QString, exponent);
    const TeraReading r = teraohmmeterReading(resistivity, thickness, electrodeArea, draw);
    QCOMPARE(r.megaohms, megaohms);
    QCOMPARE(r.mantissa, mantissa);
    QCOMPARE(r.exponent, exponent);
}

void tst_Teraohmmeter::wholeChain_data()
{
    const auto s = [](const char *text) { return QString::fromLatin1(text); };
    QTest::addColumn<int>("variantCode");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("ticks");     // heating ticks, the instrument on, before the reading
    QTest::addColumn<double>("draw");   // the reading's scatter draw
    QTest::addColumn<double>("lowest"); // MOhm; a product that falls just short may lose one
    QTest::addColumn<double>("highest");
    QTest::addColumn<QString>("mantissa");
    QTest::addColumn<QString>("exponent");
    // The expected reading may be 218750000 or one less, because a resistivity that comes back
    // from its logarithm slightly low loses a whole megaohm in the cut.
    QTest::newRow("code 0 switched on at the start, scale 1.5")
        << 0 << 1.5 << 0 << 0.5 << 218749999.0 << 218750000.0 << s("2.1") << s("14");
    QTest::newRow("code 35 at the start, largest scale and draw")
        << 35 << 2.5 - 0x1p-23 << 0 << largestDraw << 704166629.0 << 704166629.0 << s("7.0") << s("14");
    // Each tick heats by 5 degrees, so 14 ticks lead from 20 to 90, the last step before the latch
    // at 95.
    QTest::newRow("code 1 heated to 90 degrees, before the latch")
        << 1 << 1.0 << 14 << 0.5 << 80.0 << 80.0 << s("8.0") << s("07");
    // 76 leaves 1 when divided by 5, the same material as code 1, and 18 ticks lead from 20 to its
    // end at 110.
    QTest::newRow("code 76 heated to its end, latched, lowest draw")
        << 76 << 0.5 << 18 << 0.0 << 10.0 << 10.0 << s("1.0") << s("07");
}

void tst_Teraohmmeter::wholeChain()
{
    QFETCH(int, variantCode);
    QFETCH(double, scale);
    QFETCH(int, ticks);
    QFETCH(double, draw);
    QFETCH(double, lowest);
    QFETCH(double, highest);
    QFETCH(QString, mantissa);
    QFETCH(QString, exponent);

    MaterialTable table;
    const DielVariant variant = loadMaterial(variantCode, scale, table);
    const DielVariantTexts texts = variantTexts(variant);

    // Switched on: the plate read back from the combo boxes, the temperature from Text2.
    const double electrodeArea = readLocaleNumber(texts.areaText);
    const double thickness = readLocaleNumber(texts.thicknessText);
    double modelTemperature = readLocaleNumber(texts.temperatureText);
    SplineWork work;
    spline(table, modelTemperature, work);
    // The draw under test belongs to the last reading. With no ticks that is this one; otherwise
    // 0.5 keeps the earlier readings free of scatter.
    TeraReading r = teraohmmeterReading(work.resistivity, thickness, electrodeArea, ticks == 0 ? draw : 0.5);

    QString temperatureText = texts.temperatureText;
    for (int tick = 1; tick <= ticks; ++tick) {
        // The temperature passes from tick to tick as text, so each step has to read what the one
        // before it wrote.
        const DielTick step = dielHeatingStep(temperatureText, variant.endTemperature);
        temperatureText = step.temperatureText;
        modelTemperature = step.modelTemperature;
        // The same work object is used from switching on to the last tick. A new one for each tick
        // would lose the latch.
        spline(table, modelTemperature, work);
        r = teraohmmeterReading(work.resistivity, thickness, electrodeArea, tick == ticks ? draw : 0.5);
    }

    // The message shows the reading as a whole number, since the default format would turn nine
    // digits into exponent form and hide a difference of one.
    QVERIFY2(r.megaohms >= lowest && r.megaohms <= highest, qPrintable(QString::number(r.megaohms, 'f', 0)));
    QCOMPARE(r.mantissa, mantissa);
    QCOMPARE(r.exponent, exponent);
}

QTEST_GUILESS_MAIN(tst_Teraohmmeter)
#include "tst_teraohmmeter.moc"
