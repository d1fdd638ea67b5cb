// Check 150's page (dialog 199, step 17): the three stabilisers of the DODO transmitter at each
// supply voltage, read on the worker thread.
#pragma once

#include "SupplyVoltagePage.h"

namespace fentrasp {

class CPageProv202 : public CSupplyVoltagePage {
public:
    enum : int { IDD = 199 };

    explicit CPageProv202(CHostConnection* host);

protected:
    void BuildTemplate() override;
};

}  // namespace fentrasp
