#include "localecases.h"

#include <QTest>

void LocaleCases::initTestCase_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("ru") << QLocale(QLocale::Russian, QLocale::Russia);
    QTest::newRow("en") << QLocale(QLocale::English, QLocale::UnitedStates);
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
