// "Лист 2" of the protocol header: the cabinet, its year, the transceiver's frequency, the
// interfering channels, the phase, the supply and the line (header cells 7-14). Its fields show
// the cells again at every activation.
#pragma once

#include "TypedEntryPage.h"

namespace wistrop {

class CPageProv22 : public CTypedEntryPage {
public:
    enum : int { IDD = 164 };
    CPageProv22();

protected:
    void OnActivate() override;
};

}  // namespace wistrop
