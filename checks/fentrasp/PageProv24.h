// The fourth sheet of the protocol header, "Лист 4" (dialog 219): 14 cells typed by hand.
#pragma once

#include "EntryDialogs.h"
#include "TypedEntryPage.h"

namespace fentrasp {

class CPageProv24 : public CTypedEntryPage {
public:
    enum : int { IDD = 219 };

    CPageProv24() : CTypedEntryPage(IDD, "Лист 4", 14, {kEntryIds, EntryDialog24()}) {}
};

}  // namespace fentrasp
