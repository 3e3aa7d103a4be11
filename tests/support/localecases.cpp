/*
 * Makes the current row's locale Qt's default before each test function, puts the earlier one back
 * afterwards, and converts expected numbers to match.
 */
#include "localecases.h"

#include <QTest>

void LocaleCases::initTestCase_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QChar>("separator");
    QTest::newRow("ru") << QLocale(QLocale::Russian, QLocale::Russia) << QChar(u',');
    QTest::newRow("en") << QLocale(QLocale::English, QLocale::UnitedStates) << QChar(u'.');
    QTest::newRow("ar") << QLocale(QLocale::Arabic, QLocale::Egypt) << QChar(u'.');
}

void LocaleCases::init()
{
    QFETCH_GLOBAL(QLocale, locale);
    QLocale::setDefault(locale);
}

void LocaleCases::cleanup()
{
    QLocale::setDefault(savedLocale);
}

QChar expectedSeparator()
{
    QFETCH_GLOBAL(QChar, separator);
    return separator;
}

QString localNumber(QString withPoint)
{
    // Replaces each point in the text, so the number passed in must carry none but its decimal
    // point.
    return withPoint.replace(u'.', expectedSeparator());
}
