// The protocol header's sheet "Лист 2" (dialog 164): step 1's 6 cells typed by hand.
#pragma once

#include "HeaderDialogs.h"
#include "TypedEntryPage.h"

namespace gorlimb {

class CPageProv22 : public CTypedEntryPage {
public:
    enum : int { IDD = 164 };

    CPageProv22() : CTypedEntryPage(IDD, "Лист 2", 6, {kHeaderIds, HeaderDialog22()}) {}
};

}  // namespace gorlimb
