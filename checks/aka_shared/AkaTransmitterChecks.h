// The АКА transmitters' check table: each check's sheet and how the dispatcher runs it.
#pragma once

#include "AkaTxPageProv102.h"
#include "CheckTable.h"

namespace aka {

// What a transmitter's table takes of its own: the command transmission rule of 140 and the
// alarm sheet's (141) pictures for the older and the newer instrument model.
struct CTransmitterTableRules {
    tx::CCommandTransmissionRule transmission;
    unsigned nAlarmPicture = 277;
    unsigned nAlarmNewerPicture = 252;
};

// The table with the default rules (the АКА-16 transmitter's).
const CCheckTable& AkaTransmitterCheckTable();
CCheckTable AkaTransmitterCheckTable(const CTransmitterTableRules& rules);

}  // namespace aka
