// Morvane against the real host (ProgramOnHost.h): the ПВЗ-90 in the emulator, a fresh recent
// protocol, the first line's start button.
#pragma once

#include "ProgramOnHost.h"

#include "MorvaneApp.h"

struct MorvaneProgram {
    using App = morvane::CMorvaneApp;
    static CProgramOnHostSetup Setup()
    {
        return {.device = "pvz90", .protocolFile = "morvane.pvz", .programCells = {}, .nWaitMs = 20000, .nStartButton = 1059};
    }
};

using MorvaneOnHost = CProgramOnHost<MorvaneProgram>;
