/*
 * Works out one furnace tick as a plain value; the caller applies it and passes the new text,
 * temperature and interval to the next call.
 */
#include "wireheating.h"

#include "numberformat.h"
#include "rounding.h"

#include <limits>

WireTick wireHeatingStep(const QString &temperatureText, qint16 temperature, int interval)
{
    WireTick tick{interval, false, temperatureText, temperature};
    // The tests run upwards and later ones overwrite: 205 sets 1800, 2000, then 2500.
    if (temperature > 100)
        tick.interval = 1800;
    if (temperature > 150)
        tick.interval = 2000;
    if (temperature > 200)
        tick.interval = 2500;
    if (temperature > 210)
        tick.stop = true;

    const double next = readLocaleNumber(temperatureText) + 5;
    if (next <= std::numeric_limits<qint16>::max())
        tick.temperatureText = shortestText(next);
    tick.temperature = toInt16(readLocaleNumber(tick.temperatureText));
    return tick;
}
