// Fuzz target of Tornwiske's protocol file reader: any bytes, read into Tornwiske's own table
// with its own codec and version, as the program opens a file.
#include "TornwiskeProfile.h"
#include "checks/common/fuzz/ProtocolReadFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FuzzProtocolRead(tornwiske::TornwiskeProfile(), data, size);
}
