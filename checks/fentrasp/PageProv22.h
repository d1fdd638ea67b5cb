// The second sheet of the protocol header, "Лист 2" (dialog 164): 6 cells typed by hand.
#pragma once

#include "EntryDialogs.h"
#include "TypedEntryPage.h"

namespace fentrasp {

class CPageProv22 : public CTypedEntryPage {
public:
    enum : int { IDD = 164 };

    CPageProv22() : CTypedEntryPage(IDD, "Лист 2", 6, {kEntryIds, EntryDialog22()}) {}
};

}  // namespace fentrasp
