/*
 * Checks the wire tables, the resistance formula and the random generator against fixed figures
 * and against properties that must hold for all hundred codes. The resistance tests pass the draw
 * u by hand, so no generator takes part and a failure points at the formula or the tables. The
 * generator tests put a lambda in place of the clock, which makes reseeding repeatable.
 */
#include "randomsource.h"
#include "wiremodel.h"

#include <QSet>
#include <QTest>

#include <cmath>

// The wire's variant tables, its resistance model and the run's generator that scatters it.
class tst_WireModel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void variants_data();
    void variants();
    void everyCodeADifferentSample();
    void resistance_data();
    void resistance();
    void scatterStaysWithinItsBand();
    void generatorDraws();
    void generatorStartsTheSameAndReseedsFromTheClock();
};

void tst_WireModel::variants_data()
{
    QTest::addColumn<int>("variantCode");
    QTest::addColumn<QString>("metal");
    QTest::addColumn<double>("diameter");
    QTest::addColumn<int>("length");
    QTest::newRow("code 0")  << 0  << QStringLiteral("медь")       << 0.05 << 70;
    QTest::newRow("code 1")  << 1  << QStringLiteral("нихром")     << 0.08 << 100;
    // 37 leaves 2 modulo 5, 2 modulo 7 and 1 modulo 4, which picks lead, 0.1 mm and 100 cm.
    QTest::newRow("code 37") << 37 << QStringLiteral("свинец")     << 0.1  << 100;
    QTest::newRow("code 58") << 58 << QStringLiteral("константан") << 0.1  << 150;
    QTest::newRow("code 99") << 99 << QStringLiteral("молибден")   << 0.08 << 180;
    QTest::newRow("code 20") << 20 << QStringLiteral("медь")       << 0.3  << 70;
    QTest::newRow("code 91") << 91 << QStringLiteral("нихром")     << 0.05 << 180;
}

void tst_WireModel::variants()
{
    QFETCH(int, variantCode);
    QFETCH(QString, metal);
    QFETCH(double, diameter);
    QFETCH(int, length);
    const WireVariant v = wireVariant(variantCode);
    QCOMPARE(v.metal, metal);
    QCOMPARE(v.diameter, diameter);
    QCOMPARE(v.length, length);
}

void tst_WireModel::everyCodeADifferentSample()
{
    QSet<QString> samples;
    for (int code = 0; code <= 99; ++code) {
        const WireVariant v = wireVariant(code);
        // The slashes keep neighbouring numbers from running together, so different samples give
        // different keys. The set drops duplicates, and a clash between two codes would leave
        // fewer than 100.
        samples.insert(v.metal + u'/' + QString::number(v.diameter) + u'/' + QString::number(v.length));
    }
    QCOMPARE(samples.size(), 100);
}

void tst_WireModel::resistance_data()
{
    QTest::addColumn<int>("variantCode");
    QTest::addColumn<int>("temperature");
    QTest::addColumn<double>("u");
    QTest::addColumn<double>("ohms");
    const double top = 1.0 - 1.0 / 16777216.0; // the largest draw
    QTest::newRow("copper at 20, no scatter")     << 0  << 20  << 0.5 << 6.099363;
    // A draw of 0 turns 20 degrees into 18.5, so the factor is 1 - 0.0043 * 1.5 = 0.99355 and
    // 6.099363 ohms becomes 6.060022.
    QTest::newRow("copper at 20, lowest scatter") << 0  << 20  << 0.0 << 6.060022;
    QTest::newRow("copper at 100")                << 0  << 100 << 0.5 << 8.197544;
    QTest::newRow("copper at 220")                << 0  << 220 << 0.5 << 11.344815;
    QTest::newRow("lead at 100")                  << 37 << 100 << 0.5 << 32.336306;
    QTest::newRow("constantan at 220")            << 58 << 220 << 0.5 << 91.536306;
    QTest::newRow("constantan at 20")             << 58 << 20  << 0.5 << 91.719745;
    QTest::newRow("molybdenum at 20")             << 99 << 20  << 0.5 << 17.197452;
    QTest::newRow("lowest of all codes")          << 20 << 20  << 0.0 << 0.168334;
    // The thinnest, longest nichrome wire: about 8988.535 ohms at 20 degrees, times 1 + 0.00021 *
    // 201.5 = 1.042315.
    QTest::newRow("highest of all codes")         << 91 << 220 << top << 9368.885;
}

void tst_WireModel::resistance()
{
    QFETCH(int, variantCode);
    QFETCH(int, temperature);
    QFETCH(double, u);
    QFETCH(double, ohms);
    const WireVariant v = wireVariant(variantCode);
    const double r = wireResistance(v.resistivity, v.temperatureCoefficient, v.length, v.diameter, qint16(temperature), u);
    // The tolerance is relative because the expected values run from about 0.17 to 9369 ohms.
    QVERIFY2(std::abs(r - ohms) <= ohms * 5e-7, qPrintable(QString::number(r, 'g', 10)));
}

void tst_WireModel::scatterStaysWithinItsBand()
{
    // Copper rises by 0.026227 ohm per degree; constantan falls slightly as it heats.
    const WireVariant copper = wireVariant(0);
    // Both calls use u = 0.5, which cancels the scatter and leaves R20 times the coefficient:
    // 6.099363 * 0.0043.
    const double slope = wireResistance(copper.resistivity, copper.temperatureCoefficient, 70, 0.05, 21, 0.5)
            - wireResistance(copper.resistivity, copper.temperatureCoefficient, 70, 0.05, 20, 0.5);
    QVERIFY(std::abs(slope - 0.026227) < 1e-6);
    const WireVariant constantan = wireVariant(58);
    QVERIFY(wireResistance(constantan.resistivity, constantan.temperatureCoefficient, 150, 0.1, 220, 0.5)
            < wireResistance(constantan.resistivity, constantan.temperatureCoefficient, 150, 0.1, 20, 0.5));

    for (int code = 0; code <= 99; ++code) {
        const WireVariant v = wireVariant(code);
        // The unscattered value is worked out here again, independently of wireResistance, so an
        // error there cannot hide in both sides.
        const double r20 = 40000 * v.resistivity * v.length / (3.14 * v.diameter * v.diameter);
        for (int temperature : {20, 120, 220}) {
            const double centre = r20 * (1 + v.temperatureCoefficient * (temperature - 20));
            for (double u : {0.0, 0.25, 0.999}) {
                const double r = wireResistance(v.resistivity, v.temperatureCoefficient, v.length, v.diameter, qint16(temperature), u);
                // At u = 0 the deviation is exactly the bound, so the tiny second term is needed
                // to absorb rounding. The absolute value matters for constantan, whose coefficient
                // is negative.
                QVERIFY(std::abs(r - centre) <= 1.5 * r20 * std::abs(v.temperatureCoefficient) + 1e-12 * r20);
            }
        }
    }
}

void tst_WireModel::generatorDraws()
{
    TimeSeededRandom random([] { return 3600.25; });
    for (int i = 0; i < 2000; ++i) {
        // The first half covers the sequence from the start-up state, the second half the one
        // after reseeding.
        if (i == 1000)
            random.reseed();
        const double u = random.next();
        QVERIFY(u >= 0 && u < 1);
        const double steps = u * 16777216.0;
        // Scaling by a power of two is exact in a double, so a draw on the grid gives a whole
        // number here.
        QCOMPARE(steps, std::floor(steps)); // a multiple of 2^-24
    }
}

void tst_WireModel::generatorStartsTheSameAndReseedsFromTheClock()
{
    double now = 100.0;
    // Both lambdas capture now by reference, so one assignment moves the clock of both generators.
    TimeSeededRandom first([&] { return now; });
    TimeSeededRandom second([&] { return now; });
    const double a = first.next();
    QCOMPARE(second.next(), a); // the fixed start-up state: the same in every run

    // Both generators have made one draw each by now. Keeping their calls in step makes the
    // comparisons hold even if reseeding were to depend on the earlier state.
    first.reseed();
    second.reseed();
    QCOMPARE(first.next(), second.next()); // the same time of day, the same sequence
    now = 101.0;
    first.reseed();
    const double later = first.next();
    second.reseed();
    QCOMPARE(second.next(), later);
    now = 100.0;
    first.reseed();
    QVERIFY(first.next() != later);
}

QTEST_GUILESS_MAIN(tst_WireModel)
#include "tst_wiremodel.moc"
