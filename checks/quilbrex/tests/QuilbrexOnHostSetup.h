// Quilbrex against the real host (ProgramOnHost.h): the ROR-O receiver in the emulator, the
// recent protocol with a header and check 158's first command, its second command group hidden,
// the second line's start button.
#pragma once

#include "ProgramOnHostTest.h"

#include "PageProv.h"
#include "ProtocolData.h"
#include "QuilbrexApp.h"

struct QuilbrexProgram {
    using App = quilbrex::CQuilbrexApp;
    static CProgramOnHostSetup Setup()
    {
        return {.device = "ror-o-rx",
                .protocolFile = "frame.Quilbrex",
                .programCells = ProtocolCells,
                .nWaitMs = 30000,
                .nStartButton = CPageProv::IDC_START_STOP};
    }
    static void ProtocolCells(ProtocolData& table)
    {
        SetProtocolValue(table, 2, 0, "ПС Озерная");
        SetProtocolValue(table, 5, 33, "500\\1450");
        SetProtocolValue(table, 5, 34, "Прошла");
        for (int flag = 167; flag <= 171; ++flag)
            SetProtocolValue(table, 5, flag, flag == 167 ? "_inline_" : "none");
    }
};

using RorOnHost = ProgramOnHostTest<QuilbrexProgram>;
