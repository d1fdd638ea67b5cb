// Fuzz target of the text characteristic reader: any bytes, read against the default key.
#include "CharacteristicFile.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    measurement::ParseCharacteristicText(std::string(reinterpret_cast<const char*>(data), size),
                                         "character achh for zhf");
    return 0;
}
