// The start input block's pickup and drop-out voltages (check 139, dialog 175): the DC source's
// level rises until D1 changes (pass 1), then falls from 1.5 times that level until D1 changes
// back (pass 2); the LF multimeter's reading at each confirmed change is the result.
#pragma once

#include "PickupDropoutPage.h"

namespace morvane {

class CPageProv92 : public CPickupDropoutPage {
public:
    enum : int {
        IDD = 175,
        IDC_D1 = 1034,
        IDC_LEVEL = 1070,
        IDC_PICTURE = 1135,
        IDB_CIRCUIT = 271,  // + tagSetup.m_bNewHF25
        IDS_HINT = 1065,  // "Ищем напряжение %s, В" with 1065 + pass
    };

    explicit CPageProv92(CHostConnection* host);
};

}  // namespace morvane
