// Reading and writing the cell table's protocol file.
#include "CellTableCodec.h"

#include "ProtocolData.h"
#include "platform/archive.h"

#include <cstdint>

CProtocolCodec::Result CCellTableCodec::Read(plat::Archive& ar, int expectedVersion, ProtocolData& table,
                                             int& foundVersion) const
{
    try {
        int32_t version = 0;
        ar >> version;
        // Handed out before the comparison, so the caller learns the version of a refused file
        // too; if reading the version itself fails, it keeps its old value.
        foundVersion = version;
        if (version != expectedVersion)
            return Result::otherVersion;
        ar >> table;
        // By now the table has already been read into, so a damaged result does not mean it is
        // unchanged.
        if (table.Profile().m_bWholeFileOnly && ar.Remaining() != 0)
            return Result::damaged;
        return Result::ok;
    } catch (const plat::ArchiveError&) {
        return Result::damaged;
    }
}

void CCellTableCodec::Write(plat::Archive& ar, int version, const ProtocolData& table) const
{
    // The cast fixes the width that Read expects.
    ar << int32_t(version) << table;
}

const CCellTableCodec& CCellTableCodec::Instance()
{
    static const CCellTableCodec codec;
    return codec;
}
