// Wistrop against the real host (ProgramOnHost.h): the ПВЗЛ in the emulator with its
// transmitter into the HF multimeter, the recent protocol with a transceiver frequency of
// 100 kHz, the second line's start button.
#pragma once

#include "ProgramOnHostTest.h"

#include "PageProv.h"
#include "ProtocolData.h"
#include "WistropApp.h"

struct WistropProgram {
    using App = wistrop::CWistropApp;
    static CProgramOnHostSetup Setup()
    {
        return {.device = "pvzl",
                .protocolFile = "frame.Wistrop",
                .programCells = ProtocolCells,
                .nWaitMs = 30000,
                .nStartButton = CPageProv::IDC_START_STOP};
    }
    static void ProtocolCells(ProtocolData& table) { SetProtocolValue(table, 2, 9, "100"); }
};

using PvzlOnHost = ProgramOnHostTest<WistropProgram>;
