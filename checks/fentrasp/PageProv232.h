// Check 153's page (step 0): check 149's measurement on the controls of its dialog, its texts kept
// in a store of its own that never reaches the protocol. The check table holds its row, which
// the tree never opens.
#pragma once

#include "PageProv192.h"

namespace fentrasp {

class CPageProv232 : public CPageProv192 {
public:
    enum : int { IDD = 229 };

    explicit CPageProv232(CHostConnection* host) : CPageProv192(host, IDD) {}
};

}  // namespace fentrasp
