// Fuzz target of the frequency-table reader: any bytes, read against the default key.
#include "FrequencyTableFile.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    measurement::ParseFrequencyTable(std::string(reinterpret_cast<const char*>(data), size), "table for zhf");
    return 0;
}
