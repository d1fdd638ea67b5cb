// The third sheet of the protocol header, "Лист 3" (dialog 165): 8 cells typed by hand.
#pragma once

#include "EntryDialogs.h"
#include "TypedEntryPage.h"

namespace fentrasp {

class CPageProv23 : public CTypedEntryPage {
public:
    enum : int { IDD = 165 };

    CPageProv23() : CTypedEntryPage(IDD, "Лист 3", 8, {kEntryIds, EntryDialog23()}) {}
};

}  // namespace fentrasp
