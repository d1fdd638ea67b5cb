// CPageProv212: its stabiliser's norm.
#include "PageProv212.h"

#include "SupplyPages.h"
#include "SupplyVoltageTemplate.h"

namespace gorlimb {

// Sets up the shared supply voltage page for one stabiliser, whose norm 4.95 to 5.05 and caption
// "5±0,05 В" must change together.
CPageProv212::CPageProv212(CHostConnection* host)
    : CSupplyVoltagePage(IDD, SupplyRule(1, {{4.95, 5.05}}), SupplyPageRule(), host)
{
    setWindowTitle(QString::fromUtf8(kSupplyTitle));
}

void CPageProv212::BuildTemplate() { BuildSupplyVoltageTemplate(*this, {"5±0,05 В"}, kPolarityWarning); }

}  // namespace gorlimb
