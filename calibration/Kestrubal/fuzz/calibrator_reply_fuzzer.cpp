// The calibrator's reply records as the host's reader hands them over: any text is read or
// refused, and a reply that is read confirms its own values.
#include "CalibratorProtocol.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string reply(reinterpret_cast<const char*>(data), size);
    const auto output = kestrubal::CCalibratorProtocol::ParseReply(reply);
    if (output && std::isfinite(output->voltage) && std::isfinite(output->frequency) && output->frequency > 0
        && std::fabs(output->voltage) < 1e12 && output->frequency < 1e12
        && !kestrubal::CCalibratorProtocol::Confirms(reply, output->voltage, output->frequency))
        std::abort();
    return 0;
}
