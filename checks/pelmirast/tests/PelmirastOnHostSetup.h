// Pelmirast against the real host (ProgramOnHost.h): the АКА-16 receiver in the emulator, the
// recent protocol fresh, the second line's start button.
#pragma once

#include "ProgramOnHostTest.h"

#include "PelmirastApp.h"
#include "PageProv.h"

struct PelmirastProgram {
    using App = pelmirast::CPelmirastApp;
    static CProgramOnHostSetup Setup()
    {
        return {.device = "aka16-rx",
                .protocolFile = "frame.aka_PRM",
                .programCells = {},
                .nWaitMs = 30000,
                .nStartButton = CPageProv::IDC_START_STOP};
    }
};

using PelmirastOnHost = ProgramOnHostTest<PelmirastProgram>;
