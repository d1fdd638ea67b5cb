// Protocol files by hand: a table's file as bytes, a part of them, bytes written as a file and a
// file read back as bytes.
#pragma once

#include "CellTableCodec.h"
#include "ProtocolData.h"
#include "platform/archive.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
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

inline Bytes ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

}  // namespace protocolbytes
