// Feeds arbitrary text to the REGEDIT4 reader; what it reads must write and read back the same.
#include "platform/regfile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const char hive[] = "HKEY_CURRENT_USER";
    plat::RegKeyNode root;
    plat::RegFile::Parse(std::string(reinterpret_cast<const char*>(data), size), hive, root);
    std::string text = plat::RegFile::Write(root, hive);
    plat::RegKeyNode again;
    plat::RegFile::Parse(text, hive, again);
    if (plat::RegFile::Write(again, hive) != text)
        std::abort();
    return 0;
}
