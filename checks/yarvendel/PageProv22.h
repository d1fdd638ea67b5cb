// "Лист 2" of the transmitter's protocol header (header cells 7-15): the phase and the two
// voltages get their usual values while they still hold their placeholders. Its edits are plain:
// Enter closes the sheet.
#pragma once

#include "BandSheetPage.h"

namespace yarvendel {

class CPageProv22 : public CBandSheetPage {
public:
    CPageProv22()
        : CBandSheetPage({"Заводской номер шкафа ", "Передатчик", "ПРД работает по каналу фазы", true,
                          {{5, "T13", "A"}, {6, "T14", "220"}, {7, "T15", "220"}}, CEntryEdits::Plain()})
    {
    }
};

}  // namespace yarvendel
