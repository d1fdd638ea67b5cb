// Fuzz target of Dastrel's protocol file reader: any bytes, read into Dastrel's own table with
// its own codec and version, as the program opens a file.
#include "DastrelProfile.h"
#include "checks/common/fuzz/ProtocolReadFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FuzzProtocolRead(dastrel::DastrelProfile(), data, size);
}
