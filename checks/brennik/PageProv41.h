// The entry page of the insulation resistance measured with an outside megohmmeter; the norm is
// shown, not checked (dialog 168).
#pragma once

#include "EntryDialogs.h"

namespace brennik {

class CPageProv41 : public CTypedEntryPage {
public:
    enum : int { IDD = 168 };

    CPageProv41()
        : CTypedEntryPage(IDD, "Проверка изоляции поста", 1,
                          {.ids = CCheckPageIds::Dastrel(), .dialog = EntryDialog41(), .choices = {}})
    {
    }
};

}  // namespace brennik
