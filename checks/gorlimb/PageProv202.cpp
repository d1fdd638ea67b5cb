// CPageProv202: its stabilisers' norms.
#include "PageProv202.h"

#include "SupplyPages.h"
#include "SupplyVoltageTemplate.h"

namespace gorlimb {

// Feeds the shared supply voltage page four norms and their captions. Both lists run in the same
// order, so 5.5 to 6.5 must stay beside "6±0,5 В".
CPageProv202::CPageProv202(CHostConnection* host)
    : CSupplyVoltagePage(IDD, SupplyRule(4, {{5.5, 6.5}, {5.5, 6.5}, {4.5, 5.5}, {23.0, 25.0}}), SupplyPageRule(),
                         host)
{
    setWindowTitle(QString::fromUtf8(kSupplyTitle));
}

void CPageProv202::BuildTemplate()
{
    BuildSupplyVoltageTemplate(*this, {"6±0,5 В", "6±0,5 В", "5±0,5 В", "24±1 В"}, kPolarityWarning);
}

}  // namespace gorlimb
