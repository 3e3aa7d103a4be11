#pragma once

#include "randomsource.h"
#include "resultstable.h"

// What one run of a bench shares between its windows. Made once in main and handed to the
// windows by reference; it lives as long as the program.
struct RunState
{
    RunState(int tableCapacity, RandomSource &generator)
        : results(tableCapacity), random(generator)
    {
    }

    qint16 kodvar = 0;     // the accepted variant code, 0..99; written once, by the start-up window
    ResultsTable results;  // written only by the record action
    double rcur = 0.0;     // the current reading
    double tcur = 0.0;     // the temperature the model is evaluated at, degrees Celsius
    RandomSource &random;
};
