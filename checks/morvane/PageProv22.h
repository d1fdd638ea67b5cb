// The entry page of the second sheet of the protocol header: the protection, the working
// frequencies of transmission and reception (kHz), the HF path's line and the voltage take-off
// (dialog 164).
#pragma once

#include "EntryDialogs.h"

namespace morvane {

class CPageProv22 : public CTypedEntryPage {
public:
    enum : int { IDD = 164 };

    CPageProv22() : CTypedEntryPage(IDD, "Лист 2", 7, {CCheckPageIds::FirstLine(), EntryDialog22()}) {}
};

}  // namespace morvane
