// The entry page of the three insulation resistances measured with an outside megohmmeter; the
// norms are shown, not checked (dialog 168).
#pragma once

#include "EntryDialogs.h"

namespace dastrel {

class CPageProv41 : public CTypedEntryPage {
public:
    enum : int { IDD = 168 };

    CPageProv41() : CTypedEntryPage(IDD, "Проверка изоляции", 3, {CCheckPageIds::Dastrel(), EntryDialog41()}) {}
};

}  // namespace dastrel
