#include "teraohmmeter.h"

#include <cmath>

TeraReading readingUpdate(double rsp, double dlina, double Se, double draw)
{
    double rcur = ((rsp * 1000) * dlina) / Se;
    rcur = rcur + ((draw - 0.5) * rcur) * 0.08;
    rcur = std::floor(rcur);
    return readingDisplay(rcur);
}

TeraReading readingDisplay(double rcur)
{
    // Fixed notation with no decimals gives the digits of any whole double, however large.
    const QString digits = QString::number(rcur, 'f', 0);

    TeraReading reading;
    reading.rcur = rcur;
    reading.znak = int(digits.size()) + 1;
    reading.z1 = digits.left(1);
    reading.z23 = digits.size() > 1 ? digits.at(1).digitValue() : 0;
    reading.label2 = reading.z1 + u'.' + QString::number(reading.z23);
    const int x = reading.znak + 4;
    reading.label9 = x < 10 ? u'0' + QString::number(x) : QString::number(x);
    return reading;
}
