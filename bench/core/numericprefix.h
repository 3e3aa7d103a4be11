#pragma once

#include <QStringView>

// Reads the longest leading decimal number of a text, with a point as the decimal separator
// whatever the locale: blanks, tabs and line feeds anywhere are skipped, an optional sign,
// digits with at most one point, and an optional exponent (E or D, either case, optional sign,
// digits). A text that does not begin with a number reads as 0. A number too large for a double
// reads as an infinity of its sign, so a range check rejects it; one too small reads as zero.
// Only decimal: "&H10" and "&O17" read as 0.
double readNumericPrefix(QStringView text);
