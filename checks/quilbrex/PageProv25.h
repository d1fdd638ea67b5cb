// "Команды 9-16" of the protocol header (header cells 47-62).
#pragma once

#include "CommandPage.h"

namespace quilbrex {

class CPageProv25 : public CCommandPage {
public:
    enum : int { IDD = 233 };
    CPageProv25() : CCommandPage(IDD, "Команды 9-16", 1) {}
};

}  // namespace quilbrex
