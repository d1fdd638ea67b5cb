// Brennik against the real host (ProgramOnHost.h): the ПВЗУ-М in the emulator, the recent
// protocol with a receiving frequency of 100 kHz, the ПВЗУ dialogs' start button.
#pragma once

#include "ProgramOnHostTest.h"

#include "BrennikApp.h"
#include "CheckPageIds.h"
#include "ProtocolData.h"

#include <string>

struct BrennikProgram {
    using App = brennik::CBrennikApp;
    static CProgramOnHostSetup Setup()
    {
        return {.device = "pvzu-m", .protocolFile = "onhost.Brennik", .programCells = ProtocolCells, .nWaitMs = 20000,
                .nStartButton = CCheckPageIds::Dastrel().nStartStop};
    }
    static void ProtocolCells(ProtocolData& table) { SetProtocolValue(table, 2, 9, "100000"); }
};

using BrennikOnHost = ProgramOnHostTest<BrennikProgram>;

// The text of a protocol's page shows `value` after `label`.
inline bool ShowsAfter(const std::string& page, const std::string& label, const std::string& value)
{
    const size_t at = page.find(label);
    return at != std::string::npos && page.find(value, at + label.size()) != std::string::npos;
}
