#include "numberformat.h"

#include "rounding.h"

namespace {

QLocale ungrouped(const QLocale &locale)
{
    QLocale l = locale;
    l.setNumberOptions(l.numberOptions() | QLocale::OmitGroupSeparator);
    return l;
}

} // namespace

QString formatFixed2(double value, const QLocale &locale)
{
    return ungrouped(locale).toString(roundHalfEven2(value), 'f', 2);
}

QString shortestText(double value, const QLocale &locale)
{
    return ungrouped(locale).toString(value, 'g', QLocale::FloatingPointShortest);
}

double readLocaleNumber(const QString &text, const QLocale &locale)
{
    bool ok = false;
    const double value = locale.toDouble(text, &ok);
    return ok ? value : 0.0;
}
