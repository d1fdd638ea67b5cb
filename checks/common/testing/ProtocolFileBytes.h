// Protocol files by hand: a table's file as bytes, a part of them, and bytes written as a file.
#pragma once

#include "CellTableCodec.h"
#include "ProtocolData.h"
#include "platform/archive.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

namespace protocolbytes {

using Bytes = std::vector<uint8_t>;

inline Bytes Store(const ProtocolData& table, int version)
{
    plat::Archive ar;
    CCellTableCodec::Instance().Write(ar, version, table);
    return ar.Bytes();
}

inline Bytes Slice(const Bytes& bytes, size_t from, size_t count)
{
    return Bytes(bytes.begin() + long(from), bytes.begin() + long(from + count));
}

inline void WriteFile(const std::filesystem::path& path, const Bytes& bytes)
{
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
}

}  // namespace protocolbytes
