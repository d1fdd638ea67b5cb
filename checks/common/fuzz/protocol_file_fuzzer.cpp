// Fuzz target of the protocol file reader: any bytes, read as a table of 23 arrays of 100
// cells (version 203), as one whose arrays 15 and 16 hold 150 and 50, that must end after its
// cells and keeps its header's frequencies in hertz (version 101), and as the same with every
// array 100 long; then every header value a page reads of it through a map of every field.
// Quilbrex's own table has a target of its own, on its profile.
#include "CellTableCodec.h"
#include "HeaderReader.h"
#include "PageProtocolView.h"
#include "ProtocolData.h"
#include "platform/archive.h"

#include <climits>
#include <cstddef>
#include <cstdint>

namespace {

// Every field on a cell of its own from cell 8 on, the units in turn, the first in another type
// than the header, every other one in a range, each a field of one cell pair a command.
CHeaderMap EveryField()
{
    const CHeaderField fields[] = {
        CHeaderField::receive, CHeaderField::transmit,      CHeaderField::bandLower,    CHeaderField::bandUpper,
        CHeaderField::carrier, CHeaderField::controlOffset, CHeaderField::commandCount, CHeaderField::counterpartIndex,
        CHeaderField::commandTones};
    CHeaderMap map;
    int cell = 8;
    for (CHeaderField field : fields) {
        const bool ranged = cell % 2 != 0;
        map.cells[field] = {.nType = cell == 8 ? 15 : 2, .nCell = cell, .unit = CHeaderCell::Unit(cell % 3),
                            .nStride = 2, .nMin = ranged ? 0 : INT_MIN, .nMax = ranged ? 32 : INT_MAX};
        ++cell;
    }
    return map;
}

void ReadHeader(const ProtocolData& table)
{
    const CPageProtocolView view(table, {});
    const CHeaderReader reader(view);
    volatile double sum = 0.0;
    for (const auto& [field, cell] : table.Profile().m_header.cells)
        sum = sum + reader.Hz(field) + reader.KHz(field) + reader.Whole(field);
    for (int command = 0; command < 32; ++command)
        sum = sum + reader.CommandTone(command, 0) + reader.CommandTone(command, 1);
    const int carrier = reader.Whole(CHeaderField::carrier);
    sum = sum + reader.CarrierSide(carrier) + reader.ControlFrequency() + reader.IsChannel(carrier) +
          reader.ChannelOrUnfilled(reader.Hz(CHeaderField::receive));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const CCheckProfile profiles[] = {
        [] {
            CCheckProfile profile;
            profile.m_nCells.assign(23, 100);
            profile.m_nVersion = 203;
            profile.m_typeArrays = {{2, 0}, {15, 15}};
            profile.m_header = EveryField();
            return profile;
        }(),
        [] {
            CCheckProfile profile;
            profile.m_nCells.assign(23, 100);
            profile.m_nCells[15] = 150;
            profile.m_nCells[16] = 50;
            profile.m_nVersion = 101;
            profile.m_typeArrays = {{2, 0}, {17, 15}, {19, 17}};
            profile.m_bWholeFileOnly = true;
            profile.m_header.cells = {{CHeaderField::transmit, {.nCell = 8, .unit = CHeaderCell::Unit::hz}},
                                      {CHeaderField::receive, {.nCell = 9, .unit = CHeaderCell::Unit::hz}}};
            return profile;
        }(),
        [] {
            CCheckProfile profile;
            profile.m_nCells.assign(23, 100);
            profile.m_nVersion = 101;
            profile.m_typeArrays = {{2, 0}, {16, 14}, {18, 15}};
            profile.m_bWholeFileOnly = true;
            profile.m_header.cells = {{CHeaderField::transmit, {.nCell = 8, .unit = CHeaderCell::Unit::hz}},
                                      {CHeaderField::receive, {.nCell = 9, .unit = CHeaderCell::Unit::hz}}};
            return profile;
        }(),
    };
    for (const CCheckProfile& profile : profiles) {
        plat::Archive ar(std::vector<uint8_t>(data, data + size));
        ProtocolData table(profile);
        int found = 0;
        CCellTableCodec::Instance().Read(ar, profile.m_nVersion, table, found);
        ReadHeader(table);
    }
    return 0;
}
