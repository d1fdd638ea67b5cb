// Fuzz target of Caldrovin's protocol file reader: any bytes, read into Caldrovin's own table
// with its own codec and version, as the program opens a file.
#include "CaldrovinProfile.h"
#include "checks/common/fuzz/ProtocolReadFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FuzzProtocolRead(caldrovin::CaldrovinProfile(), data, size);
}
