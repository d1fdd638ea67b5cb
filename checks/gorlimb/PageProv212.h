// Check 151's page (dialog 227, step 19): the DUVU receiver's stabiliser at each supply voltage,
// read on the worker thread.
#pragma once

#include "SupplyVoltagePage.h"

namespace gorlimb {

class CPageProv212 : public CSupplyVoltagePage {
public:
    enum : int { IDD = 227 };

    explicit CPageProv212(CHostConnection* host);

protected:
    void BuildTemplate() override;
};

}  // namespace gorlimb
