// The entry page of the two insulation resistances measured with an outside megohmmeter; the norms are shown, not checked (dialog 168).
#pragma once

#include "EntryPage.h"

namespace morvane {

class CPageProv41 : public CEntryPage {
public:
    enum : int { IDD = 168 };

    CPageProv41();
};

}  // namespace morvane
