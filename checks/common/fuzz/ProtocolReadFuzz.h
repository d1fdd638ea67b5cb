// The body of a check program's protocol reader fuzz target: any bytes read into the program's
// own table with its own codec and version, as the program opens a file.
#pragma once

#include "CellTableCodec.h"
#include "CheckProfile.h"
#include "ProtocolData.h"
#include "platform/archive.h"

#include <cstddef>
#include <cstdint>
#include <vector>

inline int FuzzProtocolRead(const CCheckProfile& profile, const uint8_t* data, size_t size)
{
    const CProtocolCodec& codec = profile.m_pCodec ? *profile.m_pCodec : CCellTableCodec::Instance();
    plat::Archive ar(std::vector<uint8_t>(data, data + size));
    ProtocolData table(profile);
    int found = 0;
    codec.Read(ar, profile.m_nVersion, table, found);
    return 0;
}
