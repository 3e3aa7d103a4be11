/*
 * Replays the test's scripted numbers while counting draws and reseeds.
 */
#include "scriptedrandom.h"

double ScriptedRandom::next()
{
    ++drawn;
    return draws.isEmpty() ? 0.5 : draws.takeFirst();
}

void ScriptedRandom::reseed()
{
    ++reseeds;
}
