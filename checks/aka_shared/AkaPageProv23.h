// "Версия ПО" of the АКА protocol header: the software versions of four blocks, typed as text.
#pragma once

#include "TypedEntryPage.h"

namespace aka {

plat::DialogTemplate ReceiverSoftwareSheet();

class CPageProv23 : public CTypedEntryPage {
public:
    enum : int { IDD = 165 };

    explicit CPageProv23(plat::DialogTemplate dialog = ReceiverSoftwareSheet())
        : CTypedEntryPage(IDD, "Версия ПО", 4, {CCheckPageIds::SecondLine(), std::move(dialog), {}})
    {
    }
};

}  // namespace aka
