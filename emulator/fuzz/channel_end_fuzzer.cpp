// Fuzz target of the channel file's reader: any text is a tone of finite levels and frequencies
// not below 0 that its own text gives back, or no tone.
#include "emulator/ChannelEnd.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto tone = CChannelEnd::Parse(std::string(reinterpret_cast<const char*>(data), size));
    if (!tone)
        return 0;
    if (!std::isfinite(tone->frequency) || !std::isfinite(tone->level) || tone->frequency < 0 || tone->level < 0)
        std::abort();
    if (CChannelEnd::Parse(CChannelEnd::Text(*tone)) != tone)
        std::abort();
    return 0;
}
