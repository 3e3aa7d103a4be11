#pragma once

#include "dielform.h"
#include "dielstate.h"
#include "scripteddialogs.h"
#include "scriptedrandom.h"
#include "wireform.h"

// Both benches' windows side by side, each on a run of its own, with scripted dialogs and draws
// (every draw 0.5). Only for tests that link both programs' windows.
struct BothBenches
{
    ScriptedRandom random;
    ScriptedDialogs dialogs;
    RunState wireRun{WireForm::tableCapacity, random};
    DielRunState dielRun{random};
    WireForm wire{wireRun, dialogs};
    DielForm diel{dielRun, dialogs};

    BenchWindow *bench(bool dielectric) { return dielectric ? static_cast<BenchWindow *>(&diel) : &wire; }
};
