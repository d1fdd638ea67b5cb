// The protocol header's sheet "Лист 3" (dialog 165): step 2's 8 cells typed by hand.
#pragma once

#include "HeaderDialogs.h"
#include "TypedEntryPage.h"

namespace gorlimb {

class CPageProv23 : public CTypedEntryPage {
public:
    enum : int { IDD = 165 };

    CPageProv23() : CTypedEntryPage(IDD, "Лист 3", 8, {kHeaderIds, HeaderDialog23()}) {}
};

}  // namespace gorlimb
