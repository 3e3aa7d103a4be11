#pragma once

#include <QLocale>
#include <QObject>

// Runs every test function of a test class twice: under a Russian locale, whose decimal
// separator is a comma, and under an English one, with a point. A test class derives from this
// instead of QObject; the locale is restored after each function, even a failing one.
class LocaleCases : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase_data();
    void init();
    void cleanup();

private:
    const QLocale savedLocale = QLocale();
};
