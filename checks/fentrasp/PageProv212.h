// Check 151's page (dialog 228, step 18): the one stabiliser of the DUVU transmitter at each
// supply voltage, read on the worker thread.
#pragma once

#include "SupplyVoltagePage.h"

namespace fentrasp {

class CPageProv212 : public CSupplyVoltagePage {
public:
    enum : int { IDD = 228 };

    explicit CPageProv212(CHostConnection* host);

protected:
    void BuildTemplate() override;
};

}  // namespace fentrasp
