// The protocol header's sheet "Лист 4" (dialog 219): step 3's 42 cells typed by hand.
#pragma once

#include "HeaderDialogs.h"
#include "TypedEntryPage.h"

namespace gorlimb {

class CPageProv24 : public CTypedEntryPage {
public:
    enum : int { IDD = 219 };

    CPageProv24() : CTypedEntryPage(IDD, "Лист 4", 42, {kHeaderIds, HeaderDialog24()}) {}
};

}  // namespace gorlimb
