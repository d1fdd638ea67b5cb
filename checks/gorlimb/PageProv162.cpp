// gorlimb::CPageProv162: the stored carrier listed first, the stored points drawn once all six
// are measured.
#include "PageProv162.h"

#include "GorlimbFilterRules.h"

namespace gorlimb {

CPageProv162::CPageProv162(CHostConnection* host)
    : CChannelFilterPage(IDD, ChannelFilterRule(), {IDC_CARRIER, 5, 0, true, true}, SecondLinePageRule({}), host)
{
    setWindowTitle(QStringLiteral("Частотная характеристика фильтра Фкан"));
}

}  // namespace gorlimb
