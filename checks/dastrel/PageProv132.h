// The line filter's attenuation around the receiving frequency (dialog 185): one sweep from
// below F to above it at 10 V, the attenuation by the generator's level and the HF multimeter's
// reading behind the filter, the band where it rose 3 dB above its value at F.
#pragma once

#include "DastrelMeasureRules.h"
#include "PvzuReceiverRules.h"

namespace dastrel {

class CPageProv132 : public CLineFilterSweepPage, public pvzu::LineFilterIds {
public:
    enum : int {
        IDC_R2 = 1008,
        kFirstPairCell = 10,
    };

    explicit CPageProv132(CHostConnection* host) : CLineFilterSweepPage(LineFilterRule132(), host) {}
};

}  // namespace dastrel
