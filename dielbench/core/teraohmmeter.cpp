/*
 * Converts resistivity into a plate resistance with random scatter, then splits the whole megaohms
 * into the display's mantissa and exponent.
 */
#include "teraohmmeter.h"

#include <cmath>

TeraReading teraohmmeterReading(double resistivity, double thickness, double electrodeArea, double draw)
{
    double megaohms = ((resistivity * 1000) * thickness) / electrodeArea;
    megaohms = megaohms + ((draw - 0.5) * megaohms) * 0.08;
    megaohms = std::floor(megaohms);
    return readingDisplay(megaohms);
}

TeraReading readingDisplay(double megaohms)
{
    // Fixed notation with no decimals gives the digits of any whole double, however large.
    const QString digits = QString::number(megaohms, 'f', 0);

    TeraReading reading;
    reading.megaohms = megaohms;
    reading.digitsWithSign = int(digits.size()) + 1;
    reading.firstDigit = digits.left(1);
    reading.secondDigit = digits.size() > 1 ? digits.at(1).digitValue() : 0;
    reading.mantissa = reading.firstDigit + u'.' + QString::number(reading.secondDigit);
    // N digits of megaohms mean a power of ten of N - 1 + 6. For 1299, digitsWithSign is 5 and x
    // is 9, shown as 09.
    const int x = reading.digitsWithSign + 4;
    reading.exponent = x < 10 ? u'0' + QString::number(x) : QString::number(x);
    return reading;
}
