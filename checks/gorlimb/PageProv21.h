// The protocol header's sheet "Лист 1" (dialog 163): step 0's 6 cells typed by hand.
#pragma once

#include "HeaderDialogs.h"
#include "TypedEntryPage.h"

namespace gorlimb {

class CPageProv21 : public CTypedEntryPage {
public:
    enum : int { IDD = 163 };

    CPageProv21() : CTypedEntryPage(IDD, "Лист 1", 6, {kHeaderIds, HeaderDialog21()}) {}
};

}  // namespace gorlimb
