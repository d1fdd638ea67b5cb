// Check 135's page (dialog 169, step 5, 63 cells): the И6 inverter's electrical characteristics
// at 176, 220 and 242 V, each with DODO and DUVU off, DODO on and both on: the operator types the
// supply voltage and the input current, then holds the LF multimeter on the "~220 В", "ВЫХ ЗГ"
// and "ВЫХ" sockets while the page reads and "Записать" stores; the 220 V columns come first.
#pragma once

#include "CharacteristicGridPage.h"

namespace fentrasp {

class CPageProv51 : public CCharacteristicGridPage {
public:
    enum : int { IDD = 169 };
    enum : int { IDC_VOLTAGE = 1171, IDC_READOUTS = 1172, IDC_CURRENT = 1173, IDC_FREQUENCY = 1174 };
    static constexpr int kFirstSupplyBox = 1244;  // 176 V, then 220 V and 242 V

    explicit CPageProv51(CHostConnection* host);

protected:
    void BuildTemplate() override;
};

}  // namespace fentrasp
