// Sabrintel against the real host (ProgramOnHost.h): the АКА-32 transmitter in the emulator, the
// recent protocol fresh, the second line's start button.
#pragma once

#include "ProgramOnHostTest.h"

#include "PageProv.h"
#include "SabrintelApp.h"

struct SabrintelProgram {
    using App = sabrintel::CSabrintelApp;
    static CProgramOnHostSetup Setup()
    {
        return {.device = "aka32-tx",
                .protocolFile = "frame.AKA_PRD",
                .programCells = {},
                .nWaitMs = 30000,
                .nStartButton = CPageProv::IDC_START_STOP};
    }
};

using SabrintelOnHost = ProgramOnHostTest<SabrintelProgram>;
