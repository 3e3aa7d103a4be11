#pragma once

#include <QLocale>
#include <QString>

// Every number the benches show or write uses the digits 0 to 9; the user's locale supplies only
// the decimal separator, and only where it is a comma or a point. Locales with digits of their
// own (Arabic, Persian, Bengali, ...) would otherwise put characters into the results file that
// its code page cannot hold, and texts the benches read back would no longer read as numbers.

// The decimal separator the benches write and read: the locale's comma or point, else a point.
QChar decimalSeparator(const QLocale &locale = QLocale());

// The "###0.00" pattern: at least one digit before the decimal separator, no digit
// grouping, exactly two decimals, the value rounded half to even first so that a shown reading
// and the recorded one never differ.
QString formatFixed2(double value, const QLocale &locale = QLocale());

// The shortest text that reads back as the same double, with the decimal separator and a
// leading zero (0,05 or 0.05).
QString shortestText(double value, const QLocale &locale = QLocale());

// A number written by the two functions above, read back; 0 for a text that is none.
double readLocaleNumber(const QString &text, const QLocale &locale = QLocale());
