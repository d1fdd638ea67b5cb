// The entry page of the header's third sheet: the nominal DC supply, the panel, the shared use of
// the channel, the serial number and year and the number at the automatic check (dialog 165).
#pragma once

#include "EntryDialogs.h"

namespace brennik {

class CPageProv23 : public CTypedEntryPage {
public:
    enum : int { IDD = 165 };

    CPageProv23()
        : CTypedEntryPage(IDD, "Лист 3", 7,
                          {.ids = CCheckPageIds::Dastrel(), .dialog = EntryDialog23(), .choices = {}})
    {
    }
};

}  // namespace brennik
