// The input filter's frequency response (check 147, dialog 226): the sweep of ±15 kHz around the
// centre of the working band in 3 kHz steps at 5 V, the 3 dB edges, and the stop-band points
// 100 and 208 kHz beyond them.
#pragma once

#include "BandFilterPage.h"
#include "PageProv.h"

namespace second_line {

class CPageProv172 : public CBandFilterPage, public CSecondLineDialog {
public:
    enum : int { IDD = 226 };

    explicit CPageProv172(CHostConnection* host) : CPageProv172(Rule(), Layout(), host) {}

    // Its rule and layout, for the programs whose page differs from it in data alone.
    static CFilterSweepRule Rule() { return {}; }
    static CBandFilterLayout Layout() { return InputFilterLayout(); }

protected:
    CPageProv172(CFilterSweepRule rule, CBandFilterLayout layout, CHostConnection* host)
        : CBandFilterPage(IDD, 16, rule, std::move(layout), SecondLinePageRule({}), host)
    {
        setWindowTitle(QStringLiteral("Частотная характеристика фильтра Фвх"));
    }
};

}  // namespace second_line
