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

    qint16 variantCode = 0;        // the accepted code, 0..99; written once, by the start-up window
    ResultsTable results;          // written only by the record action
    double currentReading = 0.0;   // the instrument's last reading, in the model's unit
    double modelTemperature = 0.0; // the temperature the model is evaluated at, degrees Celsius
    RandomSource &random;
};
