// Fuzz target of Sabrintel's protocol file reader: any bytes, read into Sabrintel's own table
// with its own codec and version, as the program opens a file.
#include "CellTableCodec.h"
#include "ProtocolData.h"
#include "SabrintelProfile.h"
#include "platform/archive.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const CCheckProfile& profile = sabrintel::SabrintelProfile();
    plat::Archive ar(std::vector<uint8_t>(data, data + size));
    ProtocolData table(profile);
    int found = 0;
    CCellTableCodec::Instance().Read(ar, profile.m_nVersion, table, found);
    return 0;
}
