/*
 * Passes values through the rounding functions and the number formatters, compares the results
 * with known ones, and reads some of the texts back to see that the value survives. Most expected
 * texts with decimals are written with a point and go through localNumber, so the same rows serve
 * either separator; the last test passes a QLocale to each call instead. A _data slot fills the
 * rows for the slot of the same name, and the rows do not depend on one another.
 */
#include "localecases.h"
#include "numberformat.h"
#include "rounding.h"

#include <QTest>

// Rounding half to even, and the number texts of the screen and the results file, under a
// comma and a point locale.
class tst_NumberText : public LocaleCases
{
    Q_OBJECT
private Q_SLOTS:

    void halfEven_data();
    void halfEven();
    void twoDecimals_data();
    void twoDecimals();
    void int16_data();
    void int16();
    void fixed2_data();
    void fixed2();
    void shortestRoundTrip_data();
    void shortestRoundTrip();
    void ownDigitsNeverUsed_data();
    void ownDigitsNeverUsed();
};

void tst_NumberText::halfEven_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("expected");
    QTest::newRow("0.4")  << 0.4  << 0.0;
    // A tie goes to the even neighbour: 0.5 to 0, and both 1.5 and 2.5 to 2. Rounding halves away
    // from zero would fail at 0.5 and 2.5.
    QTest::newRow("tie to even 0") << 0.5 << 0.0;
    QTest::newRow("tie to even 2 from 1.5") << 1.5 << 2.0;
    QTest::newRow("tie to even 2 from 2.5") << 2.5 << 2.0;
    QTest::newRow("97.5") << 97.5 << 98.0;
    QTest::newRow("98.5") << 98.5 << 98.0;
    QTest::newRow("98.6") << 98.6 << 99.0;
    QTest::newRow("negative tie") << -2.5 << -2.0;
    // Not a tie, so the nearest whole number wins: -2.6 is 0.4 from -3 and 0.6 from -2.
    QTest::newRow("negative above tie") << -2.6 << -3.0;
}

void tst_NumberText::halfEven()
{
    QFETCH(double, x);
    QFETCH(double, expected);
    QCOMPARE(roundHalfEven(x), expected);
}

void tst_NumberText::twoDecimals_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("expected");
    QTest::newRow("reading 6.0994") << 6.0994 << 6.1;
    QTest::newRow("reading 8988.5412") << 8988.5412 << 8988.54;
    QTest::newRow("reading 0.527") << 0.527 << 0.53;
    // 6.125 and 6.375 are exact in binary, so these are true ties: 612.5 hundredths go to 612 and
    // 637.5 to 638.
    QTest::newRow("exact tie down to even") << 6.125 << 6.12;
    QTest::newRow("exact tie up to even") << 6.375 << 6.38;
    // The nearest double to 2.675 is slightly smaller, so this is no tie and the result goes down.
    QTest::newRow("decimal tie stored below") << 2.675 << 2.67;
    // The stored value is just under 1.115, yet multiplied by 100 it rounds to exactly 111.5,
    // which half-to-even would take to 112. Expecting 1.11 means the stored value decides, not the
    // rounded product.
    QTest::newRow("stored below, product a tie") << 1.115 << 1.11;
    QTest::newRow("decimal tie stored above") << 4.355 << 4.36;
    QTest::newRow("already two decimals") << 11.34 << 11.34;
}

void tst_NumberText::twoDecimals()
{
    QFETCH(double, x);
    QFETCH(double, expected);
    QCOMPARE(roundHalfEven2(x), expected);
}

void tst_NumberText::int16_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("expected");
    QTest::newRow("whole")        << 215.0   << 215;
    QTest::newRow("tie")          << 2.5     << 2;
    QTest::newRow("top of range") << 32767.0 << 32767;
    // Values out of range are held at the limit. Wrapping to 16 bits would turn 40000 into -25536.
    QTest::newRow("held at top")  << 40000.0 << 32767;
    QTest::newRow("held at bottom") << -40000.0 << -32768;
}

void tst_NumberText::int16()
{
    QFETCH(double, x);
    QFETCH(int, expected);
    QCOMPARE(int(toInt16(x)), expected);
}

void tst_NumberText::fixed2_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected"); // with a point; the locale's separator replaces it
    QTest::newRow("two decimals")  << 6.1         << QStringLiteral("6.10");
    QTest::newRow("leading zero")  << 0.17        << QStringLiteral("0.17");
    QTest::newRow("no grouping")   << 1234.5      << QStringLiteral("1234.50");
    QTest::newRow("rounded")       << 6.0994      << QStringLiteral("6.10");
    // Too large for a 32-bit integer, and it must be written out in full with no exponent.
    QTest::newRow("large whole")   << 4.7e11      << QStringLiteral("470000000000.00");
    // Less than half a hundredth rounds to zero, but the leading zero and both decimals stay.
    QTest::newRow("tiny")          << 0.004       << QStringLiteral("0.00");
}

void tst_NumberText::fixed2()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    expected = localNumber(expected);
    QCOMPARE(formatFixed2(value), expected);
}

void tst_NumberText::shortestRoundTrip_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    // QString::number writes a point under any locale and keeps six significant digits, enough for
    // these values, so it can serve as both the row name and the expected text.
    for (double d : {0.05, 0.08, 0.1, 0.15, 0.2, 0.25, 0.3, 0.7, 0.9, 1.1, 1.3})
        QTest::newRow(qPrintable(QString::number(d))) << d << QString::number(d);
    QTest::newRow("whole") << 180.0 << QStringLiteral("180");
}

void tst_NumberText::shortestRoundTrip()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    expected = localNumber(expected);
    const QString text = shortestText(value);
    QCOMPARE(text, expected);
    // The text must read back under the same locale that wrote it, whether its separator is a
    // comma or a point.
    QCOMPARE(readLocaleNumber(text), value);
}

void tst_NumberText::ownDigitsNeverUsed_data()
{
    // Locales with digits of their own; where the separator is neither a comma nor a point the
    // benches write a point.
    QTest::addColumn<QLocale>("own");
    QTest::addColumn<QString>("reading");   // 1234.5 by "###0.00"
    QTest::addColumn<QString>("thickness"); // 0.7, shortest
    QTest::newRow("Arabic, Egypt")  << QLocale(QLocale::Arabic, QLocale::Egypt)   << QStringLiteral("1234.50") << QStringLiteral("0.7");
    QTest::newRow("Persian, Iran")  << QLocale(QLocale::Persian, QLocale::Iran)   << QStringLiteral("1234.50") << QStringLiteral("0.7");
    QTest::newRow("Bengali")        << QLocale(QLocale::Bengali)                  << QStringLiteral("1234.50") << QStringLiteral("0.7");
    QTest::newRow("Marathi")        << QLocale(QLocale::Marathi)                  << QStringLiteral("1234.50") << QStringLiteral("0.7");
    QTest::newRow("Nepali")         << QLocale(QLocale::Nepali)                   << QStringLiteral("1234.50") << QStringLiteral("0.7");
    QTest::newRow("Burmese")        << QLocale(QLocale::Burmese)                  << QStringLiteral("1234.50") << QStringLiteral("0.7");
}

void tst_NumberText::ownDigitsNeverUsed()
{
    QFETCH(QLocale, own);
    QFETCH(QString, reading);
    QFETCH(QString, thickness);
    // 1234.5 shows several faults at once: native digits, a group separator or a missing final
    // zero would each change the text.
    QCOMPARE(formatFixed2(1234.5, own), reading);
    QCOMPARE(shortestText(0.7, own), thickness);
    // A whole number has no separator, so this compares the digits alone.
    QCOMPARE(shortestText(215, own), QStringLiteral("215"));
    // Reading has to accept the point that writing produced, even where the locale's own separator
    // is another character.
    QCOMPARE(readLocaleNumber(thickness, own), 0.7);
    QCOMPARE(readLocaleNumber(QStringLiteral("215"), own), 215.0);
}

QTEST_GUILESS_MAIN(tst_NumberText)
#include "tst_numbertext.moc"
