// The input impedance check's graph page, which its sheet never shows.
#include "PageProv123.h"

#include "platform/dialogtemplate.h"

namespace morvane {

CPageProv123::CPageProv123() : CPP(IDD), CCheckCells(0)
{
    setWindowTitle(QStringLiteral("График"));
}

void CPageProv123::BuildTemplate() { plat::BuildDialogTemplate(*this, {400, 236, {}}); }

}  // namespace morvane
