// The transmitter's output power and frequency into the HF cable (dialog 219): the page of the
// equivalent load with its own dialog and hint box; its cells are protocol cells 18..35.
#pragma once

#include "MorvanePointRules.h"

namespace morvane {

class CPageProv72 : public COutputPowerPage {
public:
    enum : int { IDD = 219, IDC_HINT = 1176 };

    explicit CPageProv72(CHostConnection* host) : COutputPowerPage(OutputPowerRule72(), host) {}
};

}  // namespace morvane
