#pragma once

#include "materials.h"
#include "runstate.h"
#include "spline.h"

// The dielectric bench's run: the shell's state plus the material table, which loading the variant
// fills once, and the spline's work arrays, latch and result.
struct DielRunState : RunState
{
    static constexpr int tableCapacity = 201;

    explicit DielRunState(RandomSource &generator)
        : RunState(tableCapacity, generator)
    {
    }

    MaterialTable material;
    SplineWork work;
};
