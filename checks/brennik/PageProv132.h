// The line filter's attenuation around the transfer frequency F (dialog 185 "Измерение ЛФ"):
// 10 V from the HF generator through R1 into the filter, the HF multimeter on R2; F first, then
// up by a tenth of the variant's widest norm B to past F + 1.2·B, then down from F to past
// F − 1.2·B; the band where the attenuation rose 3 dB above its value at F.
#pragma once

#include "PvzuReceiverRules.h"

namespace brennik {

// The filter's five variants by F, the sweep up then down, a reading every second tick.
CLineFilterSweepRule LineFilterRule132();

class CPageProv132 : public CLineFilterSweepPage, public pvzu::LineFilterIds {
public:
    enum : int {
        IDC_RESULTS = 1197,
        IDC_R2 = 1019,
        kCells = 8,
    };

    explicit CPageProv132(CHostConnection* host) : CLineFilterSweepPage(LineFilterRule132(), host) {}
};

}  // namespace brennik
