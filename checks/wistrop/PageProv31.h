// Check 133's page: the inspection, the attenuation links of both substations, the taps and
// the jumpers. An attenuation link whose cell was never filled in reads "введено".
#pragma once

#include "TypedEntryPage.h"

namespace wistrop {

class CPageProv31 : public CTypedEntryPage {
public:
    enum : int { IDD = 166, IDC_LINK_FIRST = 1001, IDC_LINK_SECOND = 1003 };
    CPageProv31();

protected:
    void OnActivate() override;
};

}  // namespace wistrop
