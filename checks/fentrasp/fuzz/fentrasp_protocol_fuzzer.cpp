// Fuzz target of Fentrasp's protocol file reader: any bytes, read through its profile's codec as
// a file of 22 steps or as the older file of 25 blocks.
#include "FentraspProfile.h"
#include "ProtocolCodec.h"
#include "ProtocolData.h"
#include "platform/archive.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const CCheckProfile& profile = fentrasp::FentraspProfile();
    plat::Archive ar(std::vector<uint8_t>(data, data + size));
    ProtocolData table(profile);
    int found = 0;
    profile.m_pCodec->Read(ar, 0, table, found);
    return 0;
}
