// Fuzz target of the archive reader: any input either reads or raises ArchiveError.
#include "platform/archive.h"

#include "platform/tests/archive_samples.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    archive_samples::FreeLoaded loaded;
    plat::Archive ar(std::vector<uint8_t>(data, data + size));
    try {
        archive_samples::ReadSample(ar);
    } catch (const plat::ArchiveError&) {
    }
    return 0;
}
