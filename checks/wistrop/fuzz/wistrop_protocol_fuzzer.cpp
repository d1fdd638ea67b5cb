// Fuzz target of Wistrop's protocol file reader: any bytes, read into Wistrop's own table with
// its own codec and version, as the program opens a file.
#include "WistropProfile.h"
#include "checks/common/fuzz/ProtocolReadFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FuzzProtocolRead(wistrop::WistropProfile(), data, size);
}
