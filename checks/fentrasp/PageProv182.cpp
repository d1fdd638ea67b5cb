// fentrasp::CPageProv182: the sweep with the generator set, and the voltmeter retuned and
// ranged automatically, at every point; the working band from the device's data; the start
// refused outside the instrument's band; no band edges end the check with a message.
#include "PageProv182.h"

#include "FentraspPageRule.h"

namespace fentrasp {

namespace {

CFilterSweepRule Page182Rule()
{
    CFilterSweepRule rule;
    rule.dLevel = rule.dStopBandLevel = 2.0;
    rule.dStartDivisor = 200.0;
    rule.dReadDivisor = rule.dRetuneDivisor = 150.0;
    rule.sweepBounds = {};
    rule.bZeroIsMiss = false;
    rule.missText = "----";
    rule.dMaxShown = 9999.0;
    rule.nNoEdgeMessage = 1230;
    rule.dStateMarker = -1.0;
    rule.dYMax = 70.0;
    rule.nGraph = CPageProv182::IDC_GRAPH;
    return TunedAtEachPoint(rule);
}

CBandFilterLayout Page182Layout()
{
    CBandFilterLayout layout = HfBandFilterLayout(CPageProv182::IDC_RIPPLE);
    layout.nWorkLength = 5;
    layout.bWorkBandFromHeader = true;
    layout.bRedrawStored = true;
    layout.bStoredTextIsZero = true;
    return layout;
}

}  // namespace

CPageProv182::CPageProv182(CHostConnection* host)
    : CBandFilterPage(IDD, 17, Page182Rule(), Page182Layout(), FentraspPageRule(), host)
{
    setWindowTitle(QStringLiteral("Частотная характеристика ПФВЧ-1"));
}

}  // namespace fentrasp
