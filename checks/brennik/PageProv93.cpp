// Brennik's start block return delay on both ПВЗУ panels' rule.
#include "PageProv93.h"

namespace brennik {

// The stop-watch armed 0.1 s after D1 showed the transmitter running; "Записать" stays hidden.
CStartBlockReturnDelayRule ReturnDelayRule93()
{
    using P = CPageProv93;
    CStartBlockReturnDelayRule rule =
        pvzu::ReturnDelayRule({P::IDD, P::IDC_PICTURE, P::IDB_CIRCUIT_NEWER, plat::WS_HIDDEN | plat::WS_DISABLED});
    rule.dArmWait = 0.1;
    return rule;
}

}  // namespace brennik
