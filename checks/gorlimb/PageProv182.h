// Check 148's page (dialog 195, step 16): the ПФВЧ-1 filter swept around the lower working
// frequency at 2 V, its span, step, stop-band offsets and pass band's limit by that frequency.
#pragma once

#include "BandFilterPage.h"
#include "PageProv.h"

namespace gorlimb {

class CPageProv182 : public CBandFilterPage, public CSecondLineDialog {
public:
    enum : int { IDD = 195, IDC_RIPPLE = 1136 };

    explicit CPageProv182(CHostConnection* host);
};

}  // namespace gorlimb
