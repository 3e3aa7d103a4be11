#include "wireheating.h"

#include "numberformat.h"
#include "rounding.h"

#include <limits>

WireTick wireHeatingStep(const QString &text2, qint16 tem, int interval)
{
    WireTick tick{interval, false, text2, tem};
    if (tem > 100)
        tick.interval = 1800;
    if (tem > 150)
        tick.interval = 2000;
    if (tem > 200)
        tick.interval = 2500;
    if (tem > 210)
        tick.stop = true;

    const double next = readLocaleNumber(text2) + 5;
    if (next <= std::numeric_limits<qint16>::max())
        tick.text2 = shortestText(next);
    tick.tem = toInt16(readLocaleNumber(tick.text2));
    return tick;
}
