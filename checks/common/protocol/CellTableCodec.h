// The protocol file of the cell table: an int32 version, then every array's cells in use as
// archive strings, array 0 first.
#pragma once

#include "ProtocolCodec.h"

class CCellTableCodec : public CProtocolCodec {
public:
    Result Read(plat::Archive& ar, int expectedVersion, ProtocolData& table,
                int& foundVersion) const override;
    void Write(plat::Archive& ar, int version, const ProtocolData& table) const override;

    static const CCellTableCodec& Instance();
};
