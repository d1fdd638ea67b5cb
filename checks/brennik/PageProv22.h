// The entry page of the header's second sheet: the protection, the working frequencies of
// transmission and reception in Hz, the HF channel and the voltage take-off (dialog 164).
#pragma once

#include "EntryDialogs.h"

namespace brennik {

class CPageProv22 : public CTypedEntryPage {
public:
    enum : int { IDD = 164 };

    CPageProv22()
        : CTypedEntryPage(IDD, "Лист 2", 7,
                          {.ids = CCheckPageIds::Dastrel(), .dialog = EntryDialog22(), .choices = {}})
    {
    }
};

}  // namespace brennik
