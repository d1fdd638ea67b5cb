// Fuzz target of the protocol file reader: any bytes, read as a table of 23 arrays of 100
// cells (version 203) and as one whose arrays 15 and 16 hold 150 and 50 (version 101).
// Quilbrex's own table has a target of its own, on its profile.
#include "CellTableCodec.h"
#include "ProtocolData.h"
#include "platform/archive.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const CCheckProfile profiles[] = {
        [] {
            CCheckProfile profile;
            profile.m_nCells.assign(23, 100);
            profile.m_nVersion = 203;
            return profile;
        }(),
        [] {
            CCheckProfile profile;
            profile.m_nCells.assign(23, 100);
            profile.m_nCells[15] = 150;
            profile.m_nCells[16] = 50;
            profile.m_nVersion = 101;
            return profile;
        }(),
    };
    for (const CCheckProfile& profile : profiles) {
        plat::Archive ar(std::vector<uint8_t>(data, data + size));
        ProtocolData table(profile);
        int found = 0;
        CCellTableCodec::Instance().Read(ar, profile.m_nVersion, table, found);
    }
    return 0;
}
