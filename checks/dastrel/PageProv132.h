// The line filter's attenuation around the receiving frequency (dialog 185): one sweep from
// below F to above it at 10 V, the attenuation by the generator's level and the HF multimeter's
// reading behind the filter, the band where it rose 3 dB above its value at F.
#pragma once

#include "DastrelMeasureRules.h"

namespace dastrel {

class CPageProv132 : public CLineFilterSweepPage {
public:
    enum : int {
        IDD = 185,
        IDC_R2 = 1008,
        IDC_LEVEL = 1183,
        IDC_U2 = 1185,
        IDC_FREQ_KHZ = 1187,
        IDC_R1 = 1189,
        IDC_ATTEN = 1195,
        IDC_GRAPH = 1213,
        kCentreCell = 7,
        kFirstPairCell = 10,
    };

    explicit CPageProv132(CHostConnection* host) : CLineFilterSweepPage(LineFilterRule132(), host) {}
};

}  // namespace dastrel
