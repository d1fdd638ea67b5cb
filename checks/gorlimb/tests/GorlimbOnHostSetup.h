// Gorlimb against the real host (ProgramOnHost.h): the DODO-DUVU receiver in the emulator, a new
// protocol, the second line's start button.
#pragma once

#include "ProgramOnHostTest.h"

#include "ANKAApp.h"
#include "PageProv.h"

struct GorlimbProgram {
    using App = gorlimb::CANKAApp;
    static CProgramOnHostSetup Setup()
    {
        return {.device = "dodo-duvu-rx",
                .protocolFile = "a.Gorlimb",
                .programCells = {},
                .nWaitMs = 20000,
                .nStartButton = CPageProv::IDC_START_STOP};
    }
};

using GorlimbOnHost = ProgramOnHostTest<GorlimbProgram>;
