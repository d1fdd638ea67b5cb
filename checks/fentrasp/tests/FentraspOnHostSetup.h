// Fentrasp against the real host (ProgramOnHost.h): the emulated instrument with the
// И6-DODO-DUVU transmitter, a fresh protocol.
#pragma once

#include "ProgramOnHostTest.h"

#include "FentraspApp.h"

struct FentraspProgram {
    using App = fentrasp::CFentraspApp;
    static CProgramOnHostSetup Setup()
    {
        return {.device = "dodo-duvu-tx", .protocolFile = "a.Fentrasp", .programCells = {}, .nWaitMs = 20000, .nStartButton = 0};
    }
};

using FentraspOnHost = ProgramOnHostTest<FentraspProgram>;
