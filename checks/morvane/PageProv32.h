// The entry page of the automatic check block: the number of line ends, the jumpers of each
// transceiver, the state of the mechanical part; cell 5 is kept, not shown (dialog 167).
#pragma once

#include "EntryDialogs.h"

namespace morvane {

class CPageProv32 : public CTypedEntryPage {
public:
    enum : int { IDD = 167 };

    CPageProv32() : CTypedEntryPage(IDD, "Блок АК", 6, {CCheckPageIds::FirstLine(), EntryDialog32()}) {}
};

}  // namespace morvane
