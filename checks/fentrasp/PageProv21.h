// The first sheet of the protocol header, "Лист 1" (dialog 163): 6 cells typed by hand.
#pragma once

#include "EntryDialogs.h"
#include "TypedEntryPage.h"

namespace fentrasp {

class CPageProv21 : public CTypedEntryPage {
public:
    enum : int { IDD = 163 };

    CPageProv21() : CTypedEntryPage(IDD, "Лист 1", 6, {kEntryIds, EntryDialog21()}) {}
};

}  // namespace fentrasp
