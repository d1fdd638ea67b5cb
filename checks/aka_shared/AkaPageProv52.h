// Check 135's page of the АКА programs: the receiver's four internal supplies (+5 V, +12 V,
// -12 V, +24 V) probed one after the other with the LF multimeter, its reading shown live and
// recorded by "Дальше". The -12 V supply is probed with the leads reversed: its reading is
// stored with the sign inverted, and a negative reading asks for the polarity to be changed.
#pragma once

#include "SupplyVoltagePage.h"

namespace aka {

class CPageProv52 : public CSupplyVoltagePage {
public:
    enum : int { IDD = 169 };
    enum : int { IDC_POLARITY = 1136 };

    explicit CPageProv52(CHostConnection* host);

protected:
    void BuildTemplate() override;
};

}  // namespace aka
