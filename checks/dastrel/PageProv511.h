// The input impedance characteristic around the receiving frequency (dialog 270): 13
// frequencies 1 kHz apart around the header's receiving frequency; at each frequency the grid
// holds, the HF generator feeds the input at the typed level, the selective voltmeter reads the
// voltage and the HF ammeter the current, and Rвх = U / I is plotted and written.
#pragma once

#include "DastrelMeasureRules.h"
#include "PvzuReceiverRules.h"

namespace dastrel {

class CPageProv511 : public CImpedanceGridPage, public pvzu::ImpedanceGridIds {
public:
    explicit CPageProv511(CHostConnection* host) : CImpedanceGridPage(ImpedanceGridRule511(), host) {}
};

}  // namespace dastrel
