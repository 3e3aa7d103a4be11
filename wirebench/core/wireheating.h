#pragma once

#include <QString>
#include <QtGlobal>

// One heating tick of the wire bench's furnace, as a plan for the timer and the display.
// The tests are made on the temperature shown before the step, strictly: above 100 degrees the
// period is 1800 ms, above 150 it is 2000 ms, above 200 it is 2500 ms, and above 210 the furnace
// stops after this step. From 20 degrees that gives 40 steps, the last one 70 s after switch-on.
struct WireTick
{
    int interval;   // ms, the period from this tick on (the current one when no test holds)
    bool stop;      // disable the timer: the furnace has done its schedule
    QString temperatureText; // the temperature shown after the step
    qint16 temperature;      // and as the 16-bit temperature read back from it
};

// temperatureText is the temperature shown, temperature the one last read from it, interval the
// timer's current period. The temperature never passes what 16 bits hold: at the top it stays
// put.
WireTick wireHeatingStep(const QString &temperatureText, qint16 temperature, int interval);
