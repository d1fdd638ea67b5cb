// The protocol file of numbered steps: a fixed signature, a step count and one record per step
// ("__Step", its index, its value count, its values); and the older form, an int32 marker and
// fixed blocks of strings without counts, each read into a step. The table's arrays are the
// steps. The signature, the part of it compared, the tag and the older form's blocks are the
// program's data.
#pragma once

#include "ProtocolCodec.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct CStepFileForm {
    // One block of the older form: its strings, the first of which (as many as the step has
    // cells) go into the step; the rest are read and dropped.
    struct LegacyBlock {
        int nStrings;
        int nStep;
    };

    std::string strSignature;  // written at the start, byte for byte
    size_t nComparedPrefix = 8;
    std::string strStepTag = "__Step";
    int32_t nLegacyMarker = 101;
    std::vector<LegacyBlock> legacyBlocks;  // in file order; empty: no older form
};

class CStepProtocolCodec : public CProtocolCodec {
public:
    explicit CStepProtocolCodec(CStepFileForm form) : m_form(std::move(form)) {}

    // Either form; the version arguments play no part. A foreign signature, a wrong tag or
    // index, or a file cut short is damaged, and the table is then only partly read.
    Result Read(plat::Archive& ar, int expectedVersion, ProtocolData& table,
                int& foundVersion) const override;
    void Write(plat::Archive& ar, int version, const ProtocolData& table) const override;

    const CStepFileForm& Form() const { return m_form; }

private:
    bool ReadSteps(plat::Archive& ar, ProtocolData& table) const;
    void ReadLegacyBlocks(plat::Archive& ar, ProtocolData& table) const;

    CStepFileForm m_form;
};
