// "Команды 17-24" of the protocol header (header cells 63-78).
#pragma once

#include "CommandPage.h"

namespace quilbrex {

class CPageProv26 : public CCommandPage {
public:
    enum : int { IDD = 234 };
    CPageProv26() : CCommandPage(IDD, "Команды 17-24", 2) {}
};

}  // namespace quilbrex
