// The entry page of the third sheet of the protocol header: the nominal DC supply, the panel, the
// shared use of the HF path, the serial number and year, the number at the automatic check (dialog
// 165).
#pragma once

#include "EntryDialogs.h"

namespace morvane {

class CPageProv23 : public CTypedEntryPage {
public:
    enum : int { IDD = 165 };

    CPageProv23() : CTypedEntryPage(IDD, "Лист 3", 7, {CCheckPageIds::FirstLine(), EntryDialog23()}) {}
};

}  // namespace morvane
