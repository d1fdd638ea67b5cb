// Fuzz target of Morvane's protocol file reader: any bytes, read into Morvane's own table with
// its own codec and version, as the program opens a file.
#include "MorvaneProfile.h"
#include "checks/common/fuzz/ProtocolReadFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FuzzProtocolRead(morvane::MorvaneProfile(), data, size);
}
