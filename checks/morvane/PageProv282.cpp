// The HF cable input impedance with Morvane's start range and norms.
#include "PageProv282.h"

namespace morvane {

namespace {

// Called for the constructor and again for each static verdict, so the page and the verdicts work
// from the same limits.
CCableImpedanceRule Page282Rule()
{
    CCableImpedanceRule rule;
    rule.nStartPrompt = CPageProv282::IDS_START_TRANSMITTER;
    rule.nStartRangeU = 5;
    // In hertz, as is the frequency given to PowerVerdict: 300 kHz is passed as 300000.0.
    rule.dLowBandTop = 400000.0;
    rule.dHighBandPower = 20.0;
    rule.dLowBandPower = 30.0;
    rule.dLowestImpedance = 50.0;
    rule.dHighestImpedance = 100.0;
    return rule;
}

}  // namespace

CPageProv282::CPageProv282(CHostConnection* host) : CCableImpedancePage(IDD, Page282Rule(), host)
{
    setWindowTitle(QStringLiteral("Проверка"));
    // Cell 0 starts with a preset value; the loop begins at 1 to leave it alone and empties the
    // rest.
    m_strCell[0] = "36";
    for (int i = 1; i < m_nCells; ++i)
        m_strCell[size_t(i)].clear();
}

std::string CPageProv282::PowerVerdict(double watts, double hertz) { return Page282Rule().PowerVerdict(watts, hertz); }

std::string CPageProv282::ImpedanceVerdict(double ohms) { return Page282Rule().ImpedanceVerdict(ohms); }

}  // namespace morvane
