// Gorlimb against the real host (ProgramOnHost.h): the emulated instrument, a new protocol.
#pragma once

#include "ProgramOnHostTest.h"

#include "ANKAApp.h"

struct GorlimbProgram {
    using App = gorlimb::CANKAApp;
    static CProgramOnHostSetup Setup()
    {
        return {.device = "", .protocolFile = "a.Gorlimb", .programCells = {}, .nWaitMs = 20000, .nStartButton = 0};
    }
};

using GorlimbOnHost = ProgramOnHostTest<GorlimbProgram>;
