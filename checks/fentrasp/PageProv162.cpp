// fentrasp::CPageProv162: the channel filter page with the transmitter program's ids; a reading
// without a value is used at once and shows dashes.
#include "PageProv162.h"

#include "FentraspPageRule.h"
#include "platform/resources.h"

namespace fentrasp {

namespace {

CFilterSweepRule Page162Rule()
{
    CFilterSweepRule rule = CChannelFilterPage::BaseRule();
    rule.nMisses = 1;
    rule.bZeroIsMiss = false;  // 0 V is the 70 dB limit
    rule.missText = "----";
    rule.nGraph = CPageProv162::IDC_GRAPH;
    return rule;
}

}  // namespace

CPageProv162::CPageProv162(CHostConnection* host)
    : CChannelFilterPage(IDD, Page162Rule(), {IDC_CARRIER, 5}, FentraspPageRule(), host)
{
    setWindowTitle(QString::fromStdString(plat::LoadString(146)));
}

}  // namespace fentrasp
