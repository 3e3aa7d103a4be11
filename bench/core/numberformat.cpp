#include "numberformat.h"

#include "rounding.h"

namespace {

// The text written with a point, as QString::number writes it (always 0-9, never grouped),
// given the benches' decimal separator.
QString withSeparator(QString text, const QLocale &locale)
{
    const QChar separator = decimalSeparator(locale);
    if (separator != u'.')
        text.replace(u'.', separator);
    return text;
}

} // namespace

QChar decimalSeparator(const QLocale &locale)
{
    return locale.decimalPoint() == u"," ? QChar(u',') : QChar(u'.');
}

QString formatFixed2(double value, const QLocale &locale)
{
    return withSeparator(QString::number(roundHalfEven2(value), 'f', 2), locale);
}

QString shortestText(double value, const QLocale &locale)
{
    return withSeparator(QString::number(value, 'g', QLocale::FloatingPointShortest), locale);
}

double readLocaleNumber(const QString &text, const QLocale &locale)
{
    QString plain = text;
    const QChar separator = decimalSeparator(locale);
    if (separator != u'.') {
        if (plain.contains(u'.'))
            return 0.0; // not a number this locale writes
        plain.replace(separator, u'.');
    }
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = c.toDouble(plain, &ok);
    return ok ? value : 0.0;
}
