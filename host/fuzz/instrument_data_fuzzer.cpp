// Fuzz target of the instrument data files (generator tables, prefilter tables and gains): any
// text either gives its sections or is refused whole.
#include "coefficients/InstrumentData.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CInstrumentData parsed;
    if (!parsed.Parse(std::string(reinterpret_cast<const char*>(data), size)) && !parsed.Values("K").empty())
        __builtin_trap();  // a refused file must leave no data
    return 0;
}
