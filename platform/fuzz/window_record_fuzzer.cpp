// Fuzz target of the published window records: any text either parses or is refused.
#include "platform/windowlist.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    plat::WindowRecord record;
    plat::WindowList::ParseRecord(std::string(reinterpret_cast<const char*>(data), size), record);
    return 0;
}
