// CPageProv132: the cable's input impedance with Wistrop's start range and norms.
#include "PageProv132.h"

#include "ChannelPageIds.h"

namespace wistrop {

// Gives the cable impedance page its limits and prompts. A lambda fills the rule at the first call
// of Rule(), and later calls return a reference to that same constant object, so the constructor
// and other callers share it.
const CCableImpedanceRule& CPageProv132::Rule()
{
    static const CCableImpedanceRule rule = [] {
        CCableImpedanceRule r;
        r.ids = ChannelPageIds();
        r.nStartPrompt = IDS_START_TRANSMITTER;
        r.nStartRangeU = 4;
        r.dHighBandPower = 2.0;
        r.dLowBandPower = 2.0;
        r.dLowestImpedance = 50.0;
        r.dHighestImpedance = 150.0;
        return r;
    }();
    return rule;
}

CPageProv132::CPageProv132(CHostConnection* host) : CCableImpedancePage(IDD, Rule(), host)
{
    setWindowTitle(QStringLiteral("Проверка"));
}

}  // namespace wistrop
