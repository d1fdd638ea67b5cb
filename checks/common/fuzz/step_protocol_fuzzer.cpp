// Fuzz target of the protocol file of numbered steps: any bytes, read as the transmitter
// program's file of 22 steps with its older form of 25 blocks.
#include "ProtocolData.h"
#include "StepProtocolCodec.h"
#include "platform/archive.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const CStepProtocolCodec codec([] {
        CStepFileForm form;
        form.strSignature = "Fentrasp-PRM    ";
        form.legacyBlocks = {{6, 0},    {6, 1},    {8, 2},    {80, 3},   {100, 4},  {100, 4},  {100, 5},
                             {100, 6},  {100, 6},  {100, 7},  {120, 8},  {100, 9},  {126, 10}, {100, 11},
                             {100, 12}, {100, 12}, {100, 13}, {100, 14}, {100, 15}, {100, 16}, {100, 17},
                             {100, 18}, {100, 19}, {100, 20}, {100, 21}};
        return form;
    }());
    static const CCheckProfile profile = [] {
        CCheckProfile p;
        p.m_nCells = {6, 6, 8, 14, 3, 63, 3, 30, 30, 30, 15, 4, 6, 12, 17, 17, 57, 9, 3, 0, 0, 0};
        return p;
    }();
    plat::Archive ar(std::vector<uint8_t>(data, data + size));
    ProtocolData table(profile);
    int found = 0;
    codec.Read(ar, 0, table, found);
    return 0;
}
