// Fuzz target of Brennik's protocol file reader: any bytes, read into Brennik's own table with
// its own codec and version, as the program opens a file.
#include "BrennikProfile.h"
#include "checks/common/fuzz/ProtocolReadFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FuzzProtocolRead(brennik::BrennikProfile(), data, size);
}
