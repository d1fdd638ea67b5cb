// The ПФВЧ-1 filter's frequency response (check 148, dialog 195): as the input filter's, at 2 V,
// with the sweep's span and step, the stop-band offsets and the pass band's limit chosen by the
// working frequency Fрабн.
#pragma once

#include "BandFilterPage.h"
#include "PageProv.h"

namespace second_line {

class CPageProv182 : public CBandFilterPage, public CSecondLineDialog {
public:
    enum : int { IDD = 195, IDC_RIPPLE = 1136 };

    explicit CPageProv182(CHostConnection* host) : CPageProv182(Rule(), Layout(), host) {}

    // Its rule and layout, for the programs whose page differs from it in data alone.
    static CFilterSweepRule Rule();
    static CBandFilterLayout Layout() { return HfBandFilterLayout(IDC_RIPPLE); }

protected:
    CPageProv182(CFilterSweepRule rule, CBandFilterLayout layout, CHostConnection* host)
        : CBandFilterPage(IDD, 17, rule, std::move(layout), SecondLinePageRule({}), host)
    {
        setWindowTitle(QStringLiteral("Частотная характеристика ПФВЧ-1"));
    }
};

}  // namespace second_line
