// Check 148's page (dialog 195, step 15): the ПФВЧ-1 band filter swept around the lower working
// frequency at 2 V, its 3 dB edges, centre and four stop-band points.
#pragma once

#include "BandFilterPage.h"

namespace fentrasp {

class CPageProv182 : public CBandFilterPage {
public:
    enum : int { IDD = 195, IDC_RIPPLE = 1126, IDC_GRAPH = 1213 };

    explicit CPageProv182(CHostConnection* host);
};

}  // namespace fentrasp
