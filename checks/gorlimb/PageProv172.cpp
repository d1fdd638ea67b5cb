// gorlimb::CPageProv172: the input filter's layout on the receiver's working band.
#include "PageProv172.h"

namespace gorlimb {

namespace {

CBandFilterLayout Layout()
{
    CBandFilterLayout layout = InputFilterLayout();
    layout.bWorkBandFromHeader = true;
    return layout;
}

}  // namespace

CPageProv172::CPageProv172(CHostConnection* host)
    : CBandFilterPage(IDD, 16, CFilterSweepRule{}, Layout(), SecondLinePageRule({}), host)
{
    setWindowTitle(QStringLiteral("Частотная характеристика фильтра Фвх"));
}

}  // namespace gorlimb
