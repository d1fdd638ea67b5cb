// Fuzz target of Sabrintel's protocol file reader: any bytes, read into Sabrintel's own table
// with its own codec and version, as the program opens a file.
#include "SabrintelProfile.h"
#include "checks/common/fuzz/ProtocolReadFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FuzzProtocolRead(sabrintel::SabrintelProfile(), data, size);
}
