#pragma once

#include <QLocale>
#include <QString>

// The "###0.00" pattern: at least one digit before the locale's decimal separator, no digit
// grouping, exactly two decimals, the value rounded half to even first so that a shown reading
// and the recorded one never differ.
QString formatFixed2(double value, const QLocale &locale = QLocale());

// The shortest text that reads back as the same double, with the locale's decimal separator and
// a leading zero (0,05 or 0.05).
QString shortestText(double value, const QLocale &locale = QLocale());

// A number typed or written in the locale's own way, read back; 0 for a text that is none.
double readLocaleNumber(const QString &text, const QLocale &locale = QLocale());
