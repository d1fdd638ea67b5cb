// The first line's check page: the check page skeleton on the first line's dialogs (cells in
// edits 998 + i, Start/Stop 1059, Back 1057, Next 1056, Record 1058, the busy indicator 1060,
// the measured value 1112, the hint 1065) and the first line's start and stop, unless a page's
// rule names the dialogs of another family (CCheckPageIds::Dastrel()).
#pragma once

#include "CheckPage.h"

// A first line page's rule: the skeleton's, whose defaults are the first line's.
using CFirstLinePageRule = CCheckPageRule;

class CFirstLinePage : public CCheckPage {
public:
    // The records of `host` (never null).
    CFirstLinePage(plat::UINT templateId, int nCells, CFirstLinePageRule rule, int capacity, CHostConnection* host)
        : CCheckPage(templateId, nCells, std::move(rule), capacity, host)
    {
    }

protected:
    // "не изм." into cells 1 .. m_nCells - 1.
    void ResetResults() override;
};
