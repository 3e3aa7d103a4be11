#pragma once

#include <QLocale>
#include <QString>

// One tick of the dielectric bench's furnace: 5 degrees Celsius a tick, 1000 ms apart, from
// the material's tem0; the tick that reaches temk stops the furnace for good (the timer's
// interval goes to 0), after its own step and reading. The caller reseeds the generator, keeps
// the interval at 1000 ms until then and, with the instrument on, takes a reading at tcur.

struct DielTick
{
    double tem;    // the new temperature, degrees Celsius, as read back from its text
    QString text2; // Text2's new text, a whole number
    bool stop;     // tem >= temk: set the interval to 0
    double tcur;   // the temperature the reading is taken at; tem, as Text2 holds whole numbers
};

// text2 is the temperature shown before the tick. It is read in the locale, 5 is added, and the
// sum is written in the locale and read back by the numeric-prefix rule, which stops at a
// comma: harmless, as only whole numbers occur.
DielTick dielHeatingStep(const QString &text2, int temk, const QLocale &locale = QLocale());
