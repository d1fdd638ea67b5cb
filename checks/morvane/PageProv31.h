// The entry page of the jumpers found on each block of the transceiver, typed as text (dialog
// 166).
#pragma once

#include "EntryDialogs.h"

namespace morvane {

class CPageProv31 : public CTypedEntryPage {
public:
    enum : int { IDD = 166 };

    CPageProv31() : CTypedEntryPage(IDD, "УПР, ПРМ-2 ...", 7, {CCheckPageIds::FirstLine(), EntryDialog31()}) {}
};

}  // namespace morvane
