// Brennik against the real host (ProgramOnHost.h): the instrument in the emulator, a fresh
// recent protocol, the ПВЗУ dialogs' start button.
#pragma once

#include "ProgramOnHostTest.h"

#include "BrennikApp.h"
#include "CheckPageIds.h"

struct BrennikProgram {
    using App = brennik::CBrennikApp;
    static CProgramOnHostSetup Setup()
    {
        return {.device = "", .protocolFile = "onhost.Brennik", .programCells = {}, .nWaitMs = 20000,
                .nStartButton = CCheckPageIds::Dastrel().nStartStop};
    }
};

using BrennikOnHost = ProgramOnHostTest<BrennikProgram>;
