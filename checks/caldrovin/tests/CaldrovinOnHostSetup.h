// Caldrovin against the real host (ProgramOnHost.h): the АКА-32 receiver in the emulator, the
// recent protocol fresh, the second line's start button.
#pragma once

#include "ProgramOnHostTest.h"

#include "CaldrovinApp.h"
#include "PageProv.h"

struct CaldrovinProgram {
    using App = caldrovin::CCaldrovinApp;
    static CProgramOnHostSetup Setup()
    {
        return {.device = "aka32-rx",
                .protocolFile = "frame.aka_PRM",
                .programCells = {},
                .nWaitMs = 30000,
                .nStartButton = CPageProv::IDC_START_STOP};
    }
};

using CaldrovinOnHost = ProgramOnHostTest<CaldrovinProgram>;

// The header of the profile's receiver: 32 commands in the band 24 .. 28 kHz.
inline void FillProfileHeader(ProtocolData& table)
{
    SetProtocolValue(table, 2, 0, "32");
    SetProtocolValue(table, 2, 1, "24");
    SetProtocolValue(table, 2, 2, "28");
}
