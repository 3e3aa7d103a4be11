#pragma once

#include "randomsource.h"

#include <QList>

// Draws from a script (0.5, no scatter, when it runs dry); reseeds are only counted.
class ScriptedRandom : public RandomSource
{
public:
    double next() override;
    void reseed() override;

    QList<double> draws;
    int drawn = 0;
    int reseeds = 0;
};
