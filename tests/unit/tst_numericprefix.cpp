/*
 * Checks readNumericPrefix, which gives back as a double the number that stands at the start of a
 * text. The two _data functions fill tables of texts and expected values, and QTest runs the slot
 * of the matching name once per row, so the rows hold the rules and the slots only compare. One
 * table covers ordinary and broken text, the other numbers too large for a double.
 */
#include "numericprefix.h"

#include <QTest>

#include <cmath>
#include <limits>

class tst_NumericPrefix : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void reading_data();
    void reading();
    void tooLarge_data();
    void tooLarge();
};

void tst_NumericPrefix::reading_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    QTest::newRow("whole number")           << QStringLiteral("12")      << 12.0;
    QTest::newRow("blank between digits")   << QStringLiteral("1 2")     << 12.0;
    // Blanks, tabs and line feeds are dropped even between digits, so the 4 and the 2 join into 42
    // instead of the number ending at 4.
    QTest::newRow("tab and line feed")      << QStringLiteral("\t4\n2")  << 42.0;
    QTest::newRow("trailing letters")       << QStringLiteral("12abc")   << 12.0;
    QTest::newRow("decimal point")          << QStringLiteral("7.5")     << 7.5;
    QTest::newRow("comma ends the number")  << QStringLiteral("1,5")     << 1.0;
    QTest::newRow("exponent e")             << QStringLiteral("1e1")     << 10.0;
    QTest::newRow("exponent D")             << QStringLiteral("1D1")     << 10.0;
    QTest::newRow("exponent with sign")     << QStringLiteral("25E-1")   << 2.5;
    // An exponent mark counts only when digits follow it; otherwise the number ends before the
    // mark and keeps its value 3.
    QTest::newRow("exponent without digits") << QStringLiteral("3e")     << 3.0;
    QTest::newRow("exponent sign only")     << QStringLiteral("3e+x")    << 3.0;
    QTest::newRow("negative")               << QStringLiteral("-3")      << -3.0;
    QTest::newRow("plus sign")              << QStringLiteral("+8")      << 8.0;
    QTest::newRow("letters")                << QStringLiteral("abc")     << 0.0;
    QTest::newRow("empty")                  << QString()                 << 0.0;
    QTest::newRow("blanks only")            << QStringLiteral("   ")     << 0.0;
    QTest::newRow("sign only")              << QStringLiteral("-")       << 0.0;
    QTest::newRow("leading point")          << QStringLiteral(".5")      << 0.5;
    QTest::newRow("second point ends")      << QStringLiteral("1.2.3")   << 1.2;
    QTest::newRow("just above range")       << QStringLiteral("99.4")    << 99.4;
    QTest::newRow("just below zero")        << QStringLiteral("-0.4")    << -0.4;
    QTest::newRow("hexadecimal prefix")     << QStringLiteral("&H10")    << 0.0;
    QTest::newRow("octal prefix")           << QStringLiteral("&O17")    << 0.0;
    // The smallest positive double is about 4.9e-324, so 1e-400 becomes 0. QCOMPARE's tolerance is
    // relative and shrinks to nothing against 0, so even a tiny remainder would fail.
    QTest::newRow("tiny underflows to zero") << QStringLiteral("1e-400") << 0.0;
    QTest::newRow("many digits")            << QStringLiteral("0000000000000000000042") << 42.0;
}

void tst_NumericPrefix::reading()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(readNumericPrefix(text), expected);
}

void tst_NumericPrefix::tooLarge_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("exponent beyond double") << QStringLiteral("1e400")  << inf;
    QTest::newRow("negative beyond double") << QStringLiteral("-2E999") << -inf;
    QTest::newRow("four hundred digits")    << QString(400, u'9')       << inf;
    // This exponent does not fit in 64 bits (about 1.8e19 at most), so one that wrapped around
    // while being read could give a small number instead of infinity.
    QTest::newRow("huge exponent digits")   << QStringLiteral("1e99999999999999999999") << inf;
}

void tst_NumericPrefix::tooLarge()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(readNumericPrefix(text), expected);
}

QTEST_GUILESS_MAIN(tst_NumericPrefix)
#include "tst_numericprefix.moc"
