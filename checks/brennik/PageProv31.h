// The entry page of the jumpers found on each block of the panel and of its mechanical state
// (dialog 166).
#pragma once

#include "EntryDialogs.h"

namespace brennik {

class CPageProv31 : public CTypedEntryPage {
public:
    enum : int { IDD = 166 };

    CPageProv31()
        : CTypedEntryPage(IDD, "ПРЦ, УУ, ...", 10,
                          {.ids = CCheckPageIds::Dastrel(), .dialog = EntryDialog31(), .choices = {}})
    {
    }
};

}  // namespace brennik
