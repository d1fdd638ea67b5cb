// The start input block's return delay (check 139, dialog 216): 15 V from the DC source start
// the transmitter through the start input block; once D1 shows it running, the stop-watch is
// armed to start on relay 0 and stop when D1 changes, and the delay is stored in milliseconds.
#pragma once

#include "StartBlockReturnDelayPage.h"

namespace morvane {

class CPageProv93 : public CStartBlockReturnDelayPage {
public:
    enum : int {
        IDD = 216,
        IDC_D1 = 1034,
        IDC_ACTION_TIME = 1074,
        IDC_PICTURE = 1135,
        IDB_CIRCUIT = 274,  // + tagSetup.m_bNewHF25
        IDS_NO_START = 1036,
        IDS_NO_STOP = 1037,
        kD1Number = 17,
    };

    explicit CPageProv93(CHostConnection* host);
};

}  // namespace morvane
