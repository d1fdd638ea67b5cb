// Check 135's page (dialog 169, step 5, 63 cells): the И6 inverter's electrical characteristics
// at 176, 220 and 242 V, each with DODO and DUVU off, DODO on and both on: the operator types the
// supply voltage and the input current, then holds the LF multimeter on "~220 B", "ВЫХ ЗГ" and
// "ВЫХ" as the page asks while it reads, and "Записать" stores; the walk goes forward only, in
// the order of the supplies, through the sub-steps whose boxes are ticked.
#pragma once

#include "CharacteristicGridPage.h"

namespace gorlimb {

class CPageProv51 : public CCharacteristicGridPage {
public:
    enum : int {
        IDD = 169,
        IDC_FIRST_SUPPLY = 1254,     // 176 V, then 220 V and 242 V
        IDC_FIRST_PARAMETER = 1257,  // the typed rows, then each measuring sub-step's
        IDC_NEXT = 1176,
        IDC_BACK = 1177,  // hidden, never shown
        IDC_RECORD = 1178,
        IDC_VOLTAGE = 1181,
        IDC_READOUTS = 1182,
        IDC_CURRENT = 1183,
        IDC_FREQUENCY = 1184,
    };

    explicit CPageProv51(CHostConnection* host);

protected:
    void BuildTemplate() override;
};

}  // namespace gorlimb
