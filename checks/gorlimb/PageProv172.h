// Check 147's page (dialog 226, step 15): the input filter Фвх swept around the centre of the
// receiver's working band, taken from its data (step 1) at each opening.
#pragma once

#include "BandFilterPage.h"
#include "PageProv.h"

namespace gorlimb {

class CPageProv172 : public CBandFilterPage, public CSecondLineDialog {
public:
    enum : int { IDD = 226 };

    explicit CPageProv172(CHostConnection* host);
};

}  // namespace gorlimb
