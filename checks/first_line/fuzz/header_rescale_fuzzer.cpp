// Fuzz target of the header rescale after a first-line program's load: any bytes as the texts of
// the header's two frequency cells (split at the first line break), rescaled against the
// instrument's upper HF bounds the set-up can hold, and the result rescaled again.
#include "FirstLineProfile.h"
#include "HeaderRescale.h"
#include "ProtocolData.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const CCheckProfile profile = FirstLineProfile();
    static ProtocolData table(profile);  // the two cells are set anew for every bound
    const std::string text(reinterpret_cast<const char*>(data), size);
    const size_t split = text.find('\n');
    for (double bound : {630000.0, 1000.0, 0.0, -1.0, 1e308, std::numeric_limits<double>::quiet_NaN()}) {
        SetProtocolValue(table, 2, 8, text.substr(0, split));
        SetProtocolValue(table, 2, 9, split == std::string::npos ? text : text.substr(split + 1));
        RescaleHeaderFrequencies(table, bound);
        RescaleHeaderFrequencies(table, bound);
    }
    return 0;
}
