// The entry page of the protocol header's first sheet: the enterprise, the site, the feeder, the
// protocol's file, date and number, and the protection the panel is set up for (dialog 163).
#pragma once

#include "EntryDialogs.h"

namespace brennik {

class CPageProv21 : public CTypedEntryPage {
public:
    enum : int { IDD = 163 };

    CPageProv21()
        : CTypedEntryPage(IDD, "Лист 1", 7,
                          {.ids = CCheckPageIds::Dastrel(), .dialog = EntryDialog21(), .choices = {}})
    {
    }
};

}  // namespace brennik
