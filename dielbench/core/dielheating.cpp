#include "dielheating.h"

#include "numberformat.h"
#include "numericprefix.h"

DielTick dielHeatingStep(const QString &text2, int temk, const QLocale &locale)
{
    DielTick tick;
    tick.tcur = readLocaleNumber(text2, locale) + 5;
    tick.tem = readNumericPrefix(shortestText(tick.tcur, locale));
    tick.text2 = shortestText(tick.tem, locale);
    tick.stop = tick.tem >= temk;
    return tick;
}
