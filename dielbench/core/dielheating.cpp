/*
 * Computes one furnace tick from the displayed text alone, keeping no state between calls.
 */
#include "dielheating.h"

#include "numberformat.h"
#include "numericprefix.h"

DielTick dielHeatingStep(const QString &temperatureText, int endTemperature,
                         const QLocale &locale)
{
    DielTick tick;
    tick.modelTemperature = readLocaleNumber(temperatureText, locale) + 5;
    tick.temperature = readNumericPrefix(shortestText(tick.modelTemperature, locale));
    tick.temperatureText = shortestText(tick.temperature, locale);
    // With 105 shown and an end of 110, this tick already stops.
    tick.stop = tick.temperature >= endTemperature;
    return tick;
}
