// "Команды 25-32" of the protocol header (header cells 79-94).
#pragma once

#include "CommandPage.h"

namespace quilbrex {

class CPageProv27 : public CCommandPage {
public:
    enum : int { IDD = 235 };
    CPageProv27() : CCommandPage(IDD, "Команды 25-32", 3) {}
};

}  // namespace quilbrex
