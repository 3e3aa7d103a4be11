/*
 * Checks the spline through the logarithms of a material's resistivities, and the latch that fixes
 * the result once the spline falls too low. loadMaterial fills a MaterialTable for a variant code
 * and scale; spline works out the coefficients in a SplineWork, evaluates them at a temperature
 * and leaves the resistivity there. The same SplineWork also carries latchedCalls from call to
 * call, so a test that reuses one follows a whole run, while a new one starts without the latch.
 * splineValue reads the finished coefficients and shows the value before the latch, so spline has
 * to be called first.
 */
#include "materials.h"
#include "shownvalue.h"
#include "spline.h"

#include <QTest>

#include <cmath>
#include <limits>

// The material model: the spline's coefficients against a hand calculation, its values at and
// between the nodes and beyond the table, and the low-value latch over a run.
class tst_Spline : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void coefficients_data();
    void coefficients();
    void naturalEnds();
    void values_data();
    void values();
    void startNodeExact_data();
    void startNodeExact();
    void workArraysStartAnew();

    void latchThreshold_data();
    void latchThreshold();
    void latchDuringHeating();
    void latchStaysForTheRun();
    void latchCounterHeldAtItsMaximum();
    void heatingMinimum_data();
    void heatingMinimum();
    void latchOverHeating_data();
    void latchOverHeating();
};

namespace {

QByteArray mismatch(const char *what, double value, const QString &shown)
{
    return QStringLiteral("%1 = %2, expected %3")
        .arg(QLatin1String(what)).arg(value, 0, 'g', 12).arg(shown).toLocal8Bit();
}

// This is a macro because QVERIFY2 returns from the function it stands in; inside a helper
// function a failure would end only the helper and the test would go on. The value is evaluated a
// second time for the message.
#define VERIFY_SHOWN(what, value, shown) \
    QVERIFY2(matchesShown((value), (shown)), mismatch((what), (value), (shown)).constData())

MaterialTable loaded(int variantCode, double scale)
{
    MaterialTable table;
    loadMaterial(variantCode, scale, table);
    return table;
}

// Both constants are variant codes whose remainder by 5 picks the material, as the larger codes in
// other tests do.
constexpr int paperLaminate = 1; // "гетинакс", by its code mod 5
constexpr int steatite = 0;
// The resistivity that a latched call gives, exp(1).
constexpr double e = 2.718281828459045;

} // namespace

void tst_Spline::coefficients_data()
{
    // "гетинакс" with scale 1, node by node; the last two columns multiplied by 1000.
    const auto s = [](const char *text) { return QString::fromLatin1(text); };
    QTest::addColumn<int>("i");
    QTest::addColumn<QString>("p");
    QTest::addColumn<QString>("f");
    QTest::addColumn<QString>("z1000");
    QTest::addColumn<QString>("c1000");
    // Node k sits at index k + 1. The intervals beside node 1 are 15 and 5 degrees wide, so p = 2
    // * (15 + 5) = 40 and f = 5 / 40 = 0.125.
    QTest::newRow("node 1, from 35 degrees") << 2 << s("40")       << s("0.125")     << s("1.115718")  << s("0.6303707");
    // From here p also takes in the row before: 2 * (5 + 15) - 5 * 0.125 = 39.375, and f = 15 /
    // 39.375 = 0.3809524.
    QTest::newRow("node 2, from 40 degrees") << 3 << s("39.375")   << s("0.3809524") << s("2.245642")  << s("3.882776");
    QTest::newRow("node 3, from 55 degrees") << 4 << s("34.28571") << s("0.1458333") << s("-3.724156") << s("-4.297479");
    QTest::newRow("node 4, from 60 degrees") << 5 << s("49.27083") << s("0.4059197") << s("3.919020")  << s("3.931357");
    // The back pass gives c = z - f * c(next), in thousandths 0.0773767 - 0.2782353 * 0.3873311 =
    // -0.0303925.
    QTest::newRow("node 5, from 80 degrees") << 6 << s("71.88161") << s("0.2782353") << s("0.0773767") << s("-0.0303925");
    // The coefficient after this one is 0, so c equals z.
    QTest::newRow("node 6, the last inner")  << 7 << s("74.43529") << s("0.2686897") << s("0.3873311") << s("0.3873311");
}

void tst_Spline::coefficients()
{
    QFETCH(int, i);
    QFETCH(QString, p);
    QFETCH(QString, f);
    QFETCH(QString, z1000);
    QFETCH(QString, c1000);

    const MaterialTable table = loaded(paperLaminate, 1.0);
    SplineWork work;
    std::array<double, 21> pivot{};
    splineForward(table, work, pivot);
    VERIFY_SHOWN("p", pivot[i], p);
    // After the forward pass the coefficients array holds f. splineBack overwrites it with c, so f
    // has to be checked before that call.
    VERIFY_SHOWN("f", work.coefficients[i], f);
    VERIFY_SHOWN("1000 z", 1000 * work.rightSides[i], z1000);
    splineBack(table.lastNode, work);
    VERIFY_SHOWN("1000 c", 1000 * work.coefficients[i], c1000);
    // The back pass reads the right sides without changing them.
    VERIFY_SHOWN("1000 z", 1000 * work.rightSides[i], z1000);

    // spline itself leaves the same coefficients behind.
    SplineWork called;
    spline(table, 30, called);
    QCOMPARE(called.coefficients, work.coefficients);
    QCOMPARE(called.rightSides, work.rightSides);
}

void tst_Spline::naturalEnds()
{
    const MaterialTable table = loaded(paperLaminate, 1.0);
    SplineWork work;
    spline(table, 30, work);
    // A natural spline has no curvature at its ends, and c is half the second derivative, so both
    // end coefficients are zero.
    QCOMPARE(work.coefficients[1], 0.0); // c(0)
    QCOMPARE(work.coefficients[8], 0.0); // c(7), the entry after the last node
    QCOMPARE(work.rightSides[1], 0.0); // z(0)
}

void tst_Spline::values_data()
{
    QTest::addColumn<int>("variantCode");
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("modelTemperature");
    QTest::addColumn<QString>("s");   // the spline's value, before the latch
    QTest::addColumn<QString>("resistivity");

    // Taken from the left interval, the value is the full cubic at its far end and so tests the
    // coefficients. The right interval would return the node's own value, since dx would be 0. The
    // expected value is ln 1000.
    QTest::newRow("inner node, from the interval on its left")
        << paperLaminate << 1.0 << 35.0  << QStringLiteral("6.907755") << QStringLiteral("1000.000000");
    QTest::newRow("inner node after a short interval")
        << paperLaminate << 1.0 << 40.0  << QStringLiteral("6.214608") << QStringLiteral("500.000000");
    QTest::newRow("inside the first interval")
        << paperLaminate << 1.0 << 30.0  << QStringLiteral("7.657773") << QStringLiteral("2117.04");
    // Scaling multiplies the resistivities, which only shifts their logarithms: 7.657773 + ln 2 =
    // 8.350921, and 2 * 2117.04 = 4234.08.
    QTest::newRow("scale adds ln scale")
        << paperLaminate << 2.0 << 30.0  << QStringLiteral("8.350921") << QStringLiteral("4234.08");
    // 10 degrees lies below the first node at 20, so the first cubic is carried on to the left
    // instead of the temperature being held at the table's edge.
    QTest::newRow("first cubic below the table")
        << paperLaminate << 1.0 << 10.0  << QStringLiteral("10.76291") << QStringLiteral("47235.80");
    QTest::newRow("just before the latch")
        << paperLaminate << 1.0 << 90.0  << QStringLiteral("1.759827") << QStringLiteral("5.811433");
    QTest::newRow("last node, from the last interval")
        << steatite      << 1.0 << 500.0 << QStringLiteral("4.941642") << QStringLiteral("140.000000");
    QTest::newRow("last cubic above the table")
        << steatite      << 1.0 << 510.0 << QStringLiteral("4.919165") << QStringLiteral("136.8883");
}

void tst_Spline::values()
{
    QFETCH(int, variantCode);
    QFETCH(double, scale);
    QFETCH(double, modelTemperature);
    QFETCH(QString, s);
    QFETCH(QString, resistivity);

    const MaterialTable table = loaded(variantCode, scale);
    SplineWork work;
    spline(table, modelTemperature, work);
    VERIFY_SHOWN("resistivity", work.resistivity, resistivity);
    // With no latched call the resistivity is exp of the spline's value, so the two expected
    // columns of a row belong together.
    QCOMPARE(work.latchedCalls, 0LL);
    VERIFY_SHOWN("s", splineValue(table, work, modelTemperature), s);
}

void tst_Spline::startNodeExact_data()
{
    QTest::addColumn<int>("variantCode");
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("resistivity");
    QTest::newRow("paper laminate at 20 degrees")       << paperLaminate << 1.0 << 10000.0;
    // The expected value is the first tabulated resistivity times the scale, here 1e7 * 1.5.
    QTest::newRow("steatite at 50 degrees, scale 1.5")     << steatite      << 1.5 << 1.5e7;
    QTest::newRow("capacitor ceramic, smallest scale")     << 2             << 0.5 << 1e6;
    QTest::newRow("glass laminate, largest scale")         << 4             << 2.5 - 0x1p-23 << 99000 * (2.5 - 0x1p-23);
}

void tst_Spline::startNodeExact()
{
    // At the first node dx is 0: the value is logResistivities(0) itself, not a sum that only comes close.
    QFETCH(int, variantCode);
    QFETCH(double, scale);
    QFETCH(double, resistivity);
    const MaterialTable table = loaded(variantCode, scale);
    SplineWork work;
    spline(table, table.temperatures[0], work);
    QCOMPARE(splineValue(table, work, table.temperatures[0]), table.logResistivities[0]);
    // Taking the logarithm and then exp rounds twice, so a small difference is allowed. The bound
    // of 1e-13 is tighter than the relative 1e-12 QCOMPARE uses for doubles.
    QVERIFY2(std::abs(work.resistivity - resistivity) <= 1e-13 * resistivity, mismatch("resistivity", work.resistivity, QString::number(resistivity)).constData());
}

void tst_Spline::workArraysStartAnew()
{
    // The coefficients are worked out on every call, so whatever an earlier call or anything
    // else left in the work arrays plays no part. The entry after the last node is the one
    // that stays at its starting zero.
    const MaterialTable table = loaded(paperLaminate, 1.0);
    SplineWork fresh;
    spline(table, 30, fresh);

    SplineWork stale;
    stale.coefficients.fill(123.0);
    stale.rightSides.fill(-45.0);
    // The back pass starts from this entry. Left at 123, it would shift c of the last inner node
    // by about 0.2687 * 123 = 33.
    stale.coefficients[table.lastNode + 1] = 0;
    spline(table, 30, stale);
    QCOMPARE(stale.resistivity, fresh.resistivity);

    const MaterialTable other = loaded(paperLaminate, 2.0);
    SplineWork reused;
    // A different scale and temperature leave real but wrong coefficients behind. This call must
    // not latch, or the next one would give e whatever its coefficients are.
    spline(other, 60, reused);
    spline(table, 30, reused);
    QCOMPARE(reused.resistivity, fresh.resistivity);
}

void tst_Spline::latchThreshold_data()
{
    QTest::addColumn<double>("y0");
    QTest::addColumn<long long>("latchedCalls");
    QTest::addColumn<QString>("resistivity");
    QTest::newRow("exactly 1.5 stays")  << 1.5                        << 0LL << QStringLiteral("4.481689");
    // The nearest double below 1.5 already latches, which shows that the comparison is strictly
    // less than.
    QTest::newRow("just below 1.5 latches") << std::nextafter(1.5, 0.0) << 1LL << QStringLiteral("2.718282");
    QTest::newRow("far below latches")  << -3.0                       << 1LL << QStringLiteral("2.718282");
}

void tst_Spline::latchThreshold()
{
    // A small table whose value at its first node is y0 exactly.
    QFETCH(double, y0);
    QFETCH(long long, latchedCalls);
    QFETCH(QString, resistivity);
    MaterialTable table;
    table.lastNode = 2;
    table.temperatures = {0, 10, 20};
    table.logResistivities = {y0, 3.0, 4.0};
    SplineWork work;
    // At the first node dx is 0, so the curve beyond it has no influence and y0 alone decides.
    spline(table, 0, work);
    QCOMPARE(work.latchedCalls, latchedCalls);
    VERIFY_SHOWN("resistivity", work.resistivity, resistivity);
}

void tst_Spline::latchDuringHeating()
{
    // "гетинакс" with scale 1 and the instrument on from 20 degrees: the spline falls below 1.5
    // between 90 and 95 degrees and rises no more than that before the end at 110.
    const MaterialTable table = loaded(paperLaminate, 1.0);
    // One work object serves all the calls of this test, as in a run of the instrument, because
    // the latch lives in it.
    SplineWork work;
    for (int modelTemperature = 20; modelTemperature <= 90; modelTemperature += 5) {
        spline(table, modelTemperature, work);
        QCOMPARE(work.latchedCalls, 0LL);
    }
    VERIFY_SHOWN("resistivity at 90", work.resistivity, QStringLiteral("5.811433"));

    spline(table, 95, work);
    VERIFY_SHOWN("s at 95", splineValue(table, work, 95), QStringLiteral("1.499223"));
    // The latch sets a fixed value rather than a lower bound: exp(1.499223) would be about 4.478,
    // yet the result is e.
    QCOMPARE(work.resistivity, e);
    QCOMPARE(work.latchedCalls, 1LL);

    long long expectedCount = 1;
    for (int modelTemperature = 100; modelTemperature <= 110; modelTemperature += 5) {
        spline(table, modelTemperature, work);
        QCOMPARE(work.resistivity, e);
        // Every further call counts as latched, including those whose own value would lie below
        // 1.5 anyway.
        QCOMPARE(work.latchedCalls, ++expectedCount);
    }
    // Without the latch 100 degrees would give the table's 3.5.
    VERIFY_SHOWN("s at 100", splineValue(table, work, 100), QStringLiteral("1.252763"));
}

void tst_Spline::latchStaysForTheRun()
{
    const MaterialTable table = loaded(paperLaminate, 1.0);
    SplineWork work;
    spline(table, 95, work);
    QCOMPARE(work.latchedCalls, 1LL);
    // At 20 degrees the table alone would give 10000, far above the threshold, but the latch does
    // not look at the new value. One call before the loop and four in it make 5.
    for (double modelTemperature : {20.0, 30.0, 10.0, 120.0}) {
        spline(table, modelTemperature, work);
        QCOMPARE(work.resistivity, e);
    }
    QCOMPARE(work.latchedCalls, 5LL);
}

void tst_Spline::latchCounterHeldAtItsMaximum()
{
    const MaterialTable table = loaded(paperLaminate, 1.0);
    SplineWork work;
    // Any count above zero means latched, so the call at 20 degrees gives e. Adding one more would
    // overflow a signed number, which is undefined behaviour, so the count has to stay put.
    work.latchedCalls = std::numeric_limits<long long>::max();
    spline(table, 20, work);
    QCOMPARE(work.resistivity, e);
    QCOMPARE(work.latchedCalls, std::numeric_limits<long long>::max());
}

void tst_Spline::heatingMinimum_data()
{
    // The lowest value over the heating range, startTemperature to endTemperature in steps of 5 degrees.
    QTest::addColumn<int>("variantCode");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("minimum");
    QTest::addColumn<int>("at");
    QTest::newRow("paper laminate, scale 1")          << 1 << 1.0 << QStringLiteral("0.8097475") << 110;
    QTest::newRow("capacitor ceramic, scale 1")       << 2 << 1.0 << QStringLiteral("1.038578")  << 210;
    QTest::newRow("steatite, smallest scale")         << 0 << 0.5 << QStringLiteral("4.248495")  << 500;
    QTest::newRow("mica, smallest scale")             << 3 << 0.5 << QStringLiteral("7.824046")  << 450;
    // This is ln 5, not far above the threshold of 1.5, so even the smallest scale leaves the
    // material unlatched.
    QTest::newRow("glass laminate, smallest scale")   << 4 << 0.5 << QStringLiteral("1.609438")  << 250;
}

void tst_Spline::heatingMinimum()
{
    QFETCH(int, variantCode);
    QFETCH(double, scale);
    QFETCH(QString, minimum);
    QFETCH(int, at);
    MaterialTable table;
    const DielVariant variant = loadMaterial(variantCode, scale, table);
    SplineWork work;
    // The coefficients do not depend on the temperature, so a single call prepares them for the
    // whole loop of splineValue below, which the latch does not affect.
    spline(table, variant.startTemperature, work);
    double lowest = std::numeric_limits<double>::infinity();
    int lowestAt = 0;
    for (int modelTemperature = variant.startTemperature; modelTemperature <= variant.endTemperature; modelTemperature += 5) {
        const double s = splineValue(table, work, modelTemperature);
        // With a strict comparison the first of several equal minima would be reported.
        if (s < lowest) {
            lowest = s;
            lowestAt = modelTemperature;
        }
    }
    VERIFY_SHOWN("lowest s", lowest, minimum);
    QCOMPARE(lowestAt, at);
}

void tst_Spline::latchOverHeating_data()
{
    // The two materials that can latch, on either side of their scale thresholds (1.994219 and
    // 1.586328), and the smallest scale for the three that never do.
    QTest::addColumn<int>("variantCode");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("latchesAt"); // 0: not in the heating range
    // The thresholds follow from the minima in heatingMinimum_data, since the scale adds its
    // logarithm: exp(1.5 - 0.8097475) is about 1.9942 and exp(1.5 - 1.038578) about 1.5863. Just
    // below them only the lowest point latches, hence 110 and 210.
    QTest::newRow("paper laminate, scale just below its threshold")    << 1 << 1.9942 << 110;
    QTest::newRow("paper laminate, scale just above its threshold")    << 1 << 1.9943 << 0;
    QTest::newRow("capacitor ceramic, scale just below its threshold") << 2 << 1.5863 << 210;
    QTest::newRow("capacitor ceramic, scale just above its threshold") << 2 << 1.5864 << 0;
    // At scale 1 the value passes below 1.5 one step before its minimum at 210.
    QTest::newRow("capacitor ceramic, scale 1")                        << 2 << 1.0    << 205;
    QTest::newRow("steatite, smallest scale")                          << 0 << 0.5    << 0;
    QTest::newRow("mica, smallest scale")                              << 3 << 0.5    << 0;
    QTest::newRow("glass laminate, smallest scale")                    << 4 << 0.5    << 0;
}

void tst_Spline::latchOverHeating()
{
    QFETCH(int, variantCode);
    QFETCH(double, scale);
    QFETCH(int, latchesAt);
    MaterialTable table;
    const DielVariant variant = loadMaterial(variantCode, scale, table);
    SplineWork work;
    int firstLatched = 0;
    for (int modelTemperature = variant.startTemperature; modelTemperature <= variant.endTemperature; modelTemperature += 5) {
        spline(table, modelTemperature, work);
        // The count stays above zero once the latch has set in, so the second condition is what
        // keeps the first temperature.
        if (work.latchedCalls > 0 && firstLatched == 0)
            firstLatched = modelTemperature;
    }
    QCOMPARE(firstLatched, latchesAt);
}

QTEST_GUILESS_MAIN(tst_Spline)
#include "tst_spline.moc"
