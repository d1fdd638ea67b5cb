// The entry page of the two insulation resistances measured with an outside megohmmeter; the norms
// are shown, not checked (dialog 168).
#pragma once

#include "EntryDialogs.h"

namespace morvane {

class CPageProv41 : public CTypedEntryPage {
public:
    enum : int { IDD = 168 };

    CPageProv41() : CTypedEntryPage(IDD, "Проверка изоляции поста", 2, {CCheckPageIds::FirstLine(), EntryDialog41()}) {}
};

}  // namespace morvane
