// Brennik's sensitivity search on the ПВЗУ panels' page.
#include "PageProv102.h"

namespace brennik {

// The basic sensitivity read on the range as it stands, the coarse one on a range fitted by the
// setting's table (a range holds the readings below its top) with up to four changes a reading, each settling 10/3 measurement times, and no question on the
// tick after a change; a reading waits two measurement times. D1 closed at the first tick
// stops the page without a word. The user sees only Start and Stop: "Назад", "Дальше" and
// "Записать" are hidden.
CLedSensitivityRule SensitivityRule102()
{
    CLedSensitivityRule rule = pvzu::SensitivityRule();
    rule.dStartStep = 0.1;
    rule.search.dFineDivisor = 10.0;
    rule.settingRanges.bounds = {0.1, 1.0, 10.0, 1e300};
    rule.dReadWaitDivisor = 500.0;
    rule.bFitRangeAtBasic = false;
    rule.dRangeSettleTimes = 10.0 / 3.0;
    rule.nRangeChangesPerReading = 4;
    rule.bAskAfterRangeChange = false;
    rule.bFitBySettingRanges = true;
    rule.bCoarseStepAtBasic = true;
    rule.closedAtStart = "";
    for (plat::DialogItem& item : rule.dialog.items)
        if (item.id == rule.page.ids.nBack || item.id == rule.page.ids.nNext || item.id == rule.page.ids.nRecord)
            item.style |= plat::WS_HIDDEN;
    return rule;
}

}  // namespace brennik
