// The entry page of the first sheet of the protocol header: the enterprise, the site, the feeder,
// the protocol's file (kept, not shown), date and number, and the protection the transceiver is
// set up for (dialog 163).
#pragma once

#include "EntryDialogs.h"

namespace morvane {

class CPageProv21 : public CTypedEntryPage {
public:
    enum : int { IDD = 163 };

    CPageProv21() : CTypedEntryPage(IDD, "Лист 1", 7, {CCheckPageIds::FirstLine(), EntryDialog21()}) {}
};

}  // namespace morvane
