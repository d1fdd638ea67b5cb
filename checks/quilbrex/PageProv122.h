// The receiver's selectivity (check 142, dialog 183), recorded with "Дальше".
#pragma once

#include "QuilbrexRules.h"
#include "SelectivityPage.h"

namespace quilbrex {

class CPageProv122 : public CSelectivityPage {
public:
    explicit CPageProv122(CHostConnection* host) : CSelectivityPage(QuilbrexSelectivity(), host) {}
};

}  // namespace quilbrex
