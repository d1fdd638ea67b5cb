// Tornwiske against the real host (ProgramOnHost.h): the АКА-16 transmitter in the emulator, the
// recent protocol fresh, the second line's start button.
#pragma once

#include "ProgramOnHostTest.h"

#include "PageProv.h"
#include "TornwiskeApp.h"

struct TornwiskeProgram {
    using App = tornwiske::CTornwiskeApp;
    static CProgramOnHostSetup Setup()
    {
        return {.device = "aka16-tx",
                .protocolFile = "frame.AKA_PRD",
                .programCells = {},
                .nWaitMs = 30000,
                .nStartButton = CPageProv::IDC_START_STOP};
    }
};

using TornwiskeOnHost = ProgramOnHostTest<TornwiskeProgram>;
