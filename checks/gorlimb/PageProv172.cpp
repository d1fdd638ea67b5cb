// gorlimb::CPageProv172: the input filter's layout on the receiver's working band, its edits
// taking five characters, the stored characteristic drawn again.
#include "PageProv172.h"

#include "GorlimbFilterRules.h"

namespace gorlimb {

namespace {

CBandFilterLayout Page172Layout()
{
    CBandFilterLayout layout = InputFilterLayout();
    layout.nWorkLength = 5;
    layout.bWorkBandFromHeader = true;
    layout.bRedrawStored = true;
    return layout;
}

}  // namespace

CPageProv172::CPageProv172(CHostConnection* host)
    : CBandFilterPage(IDD, 16, InputFilterRule(), Page172Layout(), SecondLinePageRule({}), host)
{
    setWindowTitle(QStringLiteral("Частотная характеристика фильтра Фвх"));
}

}  // namespace gorlimb
