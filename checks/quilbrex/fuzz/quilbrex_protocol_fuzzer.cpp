// Fuzz target of Quilbrex's protocol file reader: any bytes, read into Quilbrex's own table with
// its own codec and version, as the program opens a file.
#include "QuilbrexProfile.h"
#include "checks/common/fuzz/ProtocolReadFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FuzzProtocolRead(quilbrex::QuilbrexProfile(), data, size);
}
