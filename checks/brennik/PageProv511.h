// The input impedance characteristic around the receiving frequency (dialog 270): 13
// frequencies 1 kHz apart around the header's receiving frequency; at each the HF generator
// feeds the input at the typed level, the selective voltmeter reads the voltage and the HF
// ammeter the current, and Rвх = U / I is plotted and written. A changed frequency clears every
// result and the graph; the graph's resistance axis spans the results.
#pragma once

#include "PvzuReceiverRules.h"

namespace brennik {

// The ПВЗУ panels' impedance grid with this panel's clearing and graph scale.
CImpedanceGridRule ImpedanceGridRule511();

class CPageProv511 : public CImpedanceGridPage, public pvzu::ImpedanceGridIds {
public:
    explicit CPageProv511(CHostConnection* host) : CImpedanceGridPage(ImpedanceGridRule511(), host) {}
};

}  // namespace brennik
