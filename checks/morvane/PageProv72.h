// The transmitter's output power and frequency into the HF cable (dialog 219): the page of the
// equivalent load with its own dialog and hint box; its cells are protocol cells 18..35.
#pragma once

#include "PageProv71.h"

namespace morvane {

class CPageProv72 : public CPageProv71 {
public:
    enum : int { IDD = 219, IDC_HINT = 1176 };

    explicit CPageProv72(CHostConnection* host);
};

}  // namespace morvane
