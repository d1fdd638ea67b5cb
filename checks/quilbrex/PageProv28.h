// "Прочие команды" of the protocol header: the test command and the clock synchronisation
// (header cells 95-98), whose defaults do not depend on the counterpart.
#pragma once

#include "CommandRowsPage.h"

namespace quilbrex {

class CPageProv28 : public CCommandRowsPage {
public:
    enum : int { IDD = 232 };
    CPageProv28();

    void OnDefaults() override;
};

}  // namespace quilbrex
