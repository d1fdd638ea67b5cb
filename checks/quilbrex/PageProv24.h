// "Команды 1-8" of the protocol header (header cells 31-46).
#pragma once

#include "CommandPage.h"

namespace quilbrex {

class CPageProv24 : public CCommandPage {
public:
    enum : int { IDD = 219 };
    CPageProv24() : CCommandPage(IDD, "Команды 1-8", 0) {}
};

}  // namespace quilbrex
