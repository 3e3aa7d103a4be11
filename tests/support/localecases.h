#pragma once

#include <QLocale>
#include <QObject>
#include <QString>

// Runs every test function of a test class three times: under a Russian locale, whose decimal
// separator is a comma, under an English one, with a point, and under an Egyptian Arabic one,
// whose own digits and separator the benches must not use: there they write 0-9 and a point.
// A test class derives from this instead of QObject; the locale is restored after each
// function, even a failing one.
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

// The decimal separator the benches must write under the current row's locale.
QChar expectedSeparator();

// A number written with a point, as the benches must write it under the current row's locale.
QString localNumber(QString withPoint);
