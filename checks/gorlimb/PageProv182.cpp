// gorlimb::CPageProv182: the ПФВЧ-1 layout on the receiver's working band, its first range from
// the instrument's lowest HF frequency, its edits taking five characters.
#include "PageProv182.h"

#include "GorlimbFilterRules.h"

namespace gorlimb {

namespace {

CBandFilterLayout Page182Layout()
{
    CBandFilterLayout layout = HfBandFilterLayout(CPageProv182::IDC_RIPPLE);
    layout.nWorkLength = 5;
    layout.bLowestIsHfMin = true;
    layout.bWorkBandFromHeader = true;
    layout.bRedrawStored = true;
    return layout;
}

}  // namespace

CPageProv182::CPageProv182(CHostConnection* host)
    : CBandFilterPage(IDD, 17, HfBandFilterRule(), Page182Layout(), SecondLinePageRule({}), host)
{
    setWindowTitle(QStringLiteral("Частотная характеристика ПФВЧ-1"));
}

}  // namespace gorlimb
