// Yarvendel against the real host (ProgramOnHost.h): the ROR-O transmitter in the emulator, the
// recent protocol with the header of its band 24-40 kHz, carrier 24 kHz and control offset
// 3650 Hz, the second line's start button.
#pragma once

#include "ProgramOnHostTest.h"

#include "PageProv.h"
#include "ProtocolData.h"
#include "YarvendelApp.h"

struct YarvendelProgram {
    using App = yarvendel::CYarvendelApp;
    static CProgramOnHostSetup Setup()
    {
        return {.device = "ror-o-tx",
                .protocolFile = "frame.Yarvendel",
                .programCells = ProtocolCells,
                .nWaitMs = 30000,
                .nStartButton = CPageProv::IDC_START_STOP};
    }
    static void ProtocolCells(ProtocolData& table)
    {
        for (const auto& [cell, text] : {std::pair{10, "24"}, {11, "40"}, {16, "24"}, {17, "3650"}})
            SetProtocolValue(table, 2, cell, text);
    }
};

using YarvendelOnHost = ProgramOnHostTest<YarvendelProgram>;
