// The channel filter's frequency response (check 146, dialog 191): six fixed points around the
// carrier chosen in the combo, at 3 V, each attenuation judged against its row's norm.
#pragma once

#include "ChannelFilterPage.h"
#include "PageProv.h"

namespace second_line {

class CPageProv162 : public CChannelFilterPage, public CSecondLineDialog {
public:
    enum : int { IDD = 191, IDC_CARRIER = 1277 };

    explicit CPageProv162(CHostConnection* host) : CPageProv162(Rule(), Layout(), host) {}

    // Its rule and layout, for the programs whose page differs from it in data alone.
    static CFilterSweepRule Rule() { return BaseRule(); }
    static CChannelFilterLayout Layout() { return {IDC_CARRIER, 3, 2}; }

protected:
    CPageProv162(CFilterSweepRule rule, CChannelFilterLayout layout, CHostConnection* host)
        : CChannelFilterPage(IDD, rule, layout, SecondLinePageRule({}), host)
    {
        setWindowTitle(QStringLiteral("Частотная характеристика фильтра Фкан"));
    }
};

}  // namespace second_line
