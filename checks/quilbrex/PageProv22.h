// "Лист 2" of the receiver's protocol header (header cells 7-15).
#pragma once

#include "BandSheetPage.h"

namespace quilbrex {

class CPageProv22 : public CBandSheetPage {
public:
    CPageProv22() : CBandSheetPage({"Заводской номер шкафа", "Приемник", "ПРМ работает по каналу фазы", false, {}}) {}
};

}  // namespace quilbrex
