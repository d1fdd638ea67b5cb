// CPageProv202: its stabilisers' norms.
#include "PageProv202.h"

#include "SupplyDialogs.h"

namespace fentrasp {

// Gives the supply-voltage page three stabilisers; their limits must agree, in order, with the
// norm texts that BuildTemplate passes to the dialog.
CPageProv202::CPageProv202(CHostConnection* host)
    : CSupplyVoltagePage(IDD, SupplyRule(3, {{5.5, 6.5}, {5.5, 6.5}, {4.95, 5.05}}), SupplyPageRule(), host)
{
    setWindowTitle(QString::fromUtf8(kSupplyTitle));
}

void CPageProv202::BuildTemplate() { plat::BuildDialogTemplate(*this, SupplyDialog({"6±0,5 В", "6±0,5 В", "5±0,05 В"})); }

}  // namespace fentrasp
