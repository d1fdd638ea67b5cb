// "Лист 2" of the protocol header: the cabinet, the receiver, the transmitter's band and the
// voltages (header cells 7-15). Leaving a band edge stores it at once, so "Лист 3" offers the
// new edges.
#pragma once

#include "TypedEntryPage.h"

namespace quilbrex {

class CPageProv22 : public CTypedEntryPage {
public:
    enum : int { IDD = 164, IDC_LOWER_EDGE = 1003, IDC_UPPER_EDGE = 1004 };
    CPageProv22();

protected:
    void BuildTemplate() override;
};

}  // namespace quilbrex
