// "Лист 4" of the АКА protocol header, "Задание на рабочий режим": each command's purpose and its
// pick-up and return delays. The sheet holds the page without showing it; its cells pass through.
#pragma once

#include "TypedEntryPage.h"

namespace aka {

plat::DialogTemplate ReceiverTaskSheet();

class CPageProv24 : public CTypedEntryPage {
public:
    enum : int { IDD = 219 };
    enum : int { kRows = 14, kCellsPerRow = 3 };

    explicit CPageProv24(plat::DialogTemplate dialog = ReceiverTaskSheet())
        : CTypedEntryPage(IDD, "Лист 4", kRows * kCellsPerRow, {CCheckPageIds::SecondLine(), std::move(dialog), {}})
    {
    }
};

}  // namespace aka
