// Fuzz target of the coefficient-file reader: any bytes, read as the version they start with.
#include "coefficients/CoefficientFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    try {
        plat::Archive ar(std::vector<uint8_t>(data, data + size));
        CCoefficientFile file;
        int32_t version = CCoefficientFile::LoadVersion(ar);
        if (version >= 0 && version <= kCoefficientFileVersion)
            file.Load(ar, version);
    } catch (const plat::ArchiveError&) {
    }
    return 0;
}
