#pragma once

#include <QLocale>
#include <QString>

// One tick of the dielectric bench's furnace: 5 degrees Celsius a tick, 1000 ms apart, from
// the material's start temperature; the tick that reaches its end temperature stops the furnace
// for good (the timer's interval goes to 0), after its own step and reading. The caller reseeds
// the generator, keeps the interval at 1000 ms until then and, with the instrument on, takes a
// reading at modelTemperature.

struct DielTick
{
    double temperature;       // the new temperature, degrees Celsius, as read back from its text
    QString temperatureText;  // the temperature box's new text, a whole number
    bool stop;                // temperature >= endTemperature: set the interval to 0
    double modelTemperature;  // the temperature the reading is taken at; the same, as only whole
                              // numbers occur
};

// temperatureText is the temperature shown before the tick. It is read in the locale, 5 is
// added, and the sum is written in the locale and read back by the numeric-prefix rule, which
// stops at a comma: harmless, as only whole numbers occur.
DielTick dielHeatingStep(const QString &temperatureText, int endTemperature,
                         const QLocale &locale = QLocale());
