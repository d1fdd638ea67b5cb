// Fuzz target of Yarvendel's protocol file reader: any bytes, read into Yarvendel's own table with
// its own codec and version, as the program opens a file.
#include "YarvendelProfile.h"
#include "checks/common/fuzz/ProtocolReadFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FuzzProtocolRead(yarvendel::YarvendelProfile(), data, size);
}
