// Dastrel against the real host (ProgramOnHost.h): the ПВЗУ-Е panel in the emulator, a fresh
// recent protocol, the Dastrel dialogs' start button.
#pragma once

#include "ProgramOnHostTest.h"

#include "CheckPageIds.h"
#include "DastrelApp.h"

struct DastrelProgram {
    using App = dastrel::CDastrelApp;
    static CProgramOnHostSetup Setup()
    {
        return {.device = "pvzu-e", .protocolFile = "onhost.dastrel", .programCells = {}, .nWaitMs = 20000,
                .nStartButton = CCheckPageIds::Dastrel().nStartStop};
    }
};

using DastrelOnHost = ProgramOnHostTest<DastrelProgram>;
