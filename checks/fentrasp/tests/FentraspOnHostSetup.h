// Fentrasp against the real host (ProgramOnHost.h): the emulated instrument, a fresh protocol.
#pragma once

#include "ProgramOnHostTest.h"

#include "FentraspApp.h"

struct FentraspProgram {
    using App = fentrasp::CFentraspApp;
    static CProgramOnHostSetup Setup()
    {
        return {.device = "", .protocolFile = "a.Fentrasp", .programCells = {}, .nWaitMs = 20000, .nStartButton = 0};
    }
};

using FentraspOnHost = ProgramOnHostTest<FentraspProgram>;
