// CPageProv212: its stabilisers' norms.
#include "PageProv212.h"

#include "SupplyDialogs.h"

namespace fentrasp {

// Gives the supply-voltage page one stabiliser; its limits 4.5 to 5.5 must agree with
// BuildTemplate's norm text.
CPageProv212::CPageProv212(CHostConnection* host)
    : CSupplyVoltagePage(IDD, SupplyRule(1, {{4.5, 5.5}}), SupplyPageRule(), host)
{
    setWindowTitle(QString::fromUtf8(kSupplyTitle));
}

void CPageProv212::BuildTemplate() { plat::BuildDialogTemplate(*this, SupplyDialog({"5±0,5 В"})); }

}  // namespace fentrasp
