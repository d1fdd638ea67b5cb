// Fuzz target of Pelmirast's protocol file reader: any bytes, read into Pelmirast's own table
// with its own codec and version, as the program opens a file.
#include "PelmirastProfile.h"
#include "checks/common/fuzz/ProtocolReadFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FuzzProtocolRead(pelmirast::PelmirastProfile(), data, size);
}
