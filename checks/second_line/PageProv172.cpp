// CPageProv172: the input filter's band and its stop-band offsets.
#include "PageProv172.h"

#include "PageProtocolView.h"

namespace {

// Sets up the sweep of a band filter at 5 V, centred on the middle of the working band. The band's
// limits come from the page's own cells or, when a source page type is given, are first copied
// from that page's cells in the protocol.
CFilterSweepRule Rule()
{
    CFilterSweepRule rule;
    rule.dLevel = 5.0;
    rule.dStartDivisor = rule.dReadDivisor = rule.dRetuneDivisor = 100.0;
    rule.dYMax = 30.0;
    return rule;
}

constexpr CBandFilterLayout kLayout = {
    {"fн-208", "fн-100", "fн", "fср", "fв", "fв+100", "fв+208"}, 45.0, 35.0, 14, false};
constexpr double kHalfWidth = 15000.0;

}  // namespace

CPageProv172::CPageProv172(CHostConnection* host) : CPageProv172(-1, host) {}

CPageProv172::CPageProv172(int nWorkBandType, CHostConnection* host)
    : CBandFilterPage(IDD, 16, Rule(), kLayout, host), m_nWorkBandType(nWorkBandType)
{
    setWindowTitle(QStringLiteral("Частотная характеристика фильтра Фвх"));
}

void CPageProv172::OnFirstActivation()
{
    // A type of -1 means no source page. Otherwise its cells 1 and 2 become the low and high
    // limits, before the base's activation runs, so that it finds them already in place.
    if (m_nWorkBandType >= 0) {
        for (int i = 0; i < 2; ++i)
            m_strCell[size_t(kLayout.nLowCell + i)] = ProtocolView().Cell(m_nWorkBandType, 1 + i);
        UpdateDataGuarded(plat::FALSE);
    }
    CBandFilterPage::OnFirstActivation();
}

CFilterBand CPageProv172::Band()
{
    return {(WorkLow() + WorkHigh()) / 2.0, -3000.0, kHalfWidth, 100000.0, 208000.0};
}

void CPageProv172::GraphRange(double& xMin, double& xMax, double& marker)
{
    // Limits of 290000 and 310000 Hz give a centre of 300000 and an axis from 285000 to 315000.
    const double centre = (WorkLow() + WorkHigh()) / 2.0;
    xMin = centre - kHalfWidth;
    xMax = centre + kHalfWidth;
    marker = kNoMarker;
}
