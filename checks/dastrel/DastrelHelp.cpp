// Dastrel's help topics: each check sheet's context has its section on the checks' help page.
// 0x20000 + 31 + a check's id is its sheet's, 0x20000 + 270 that of the input impedance around
// the receiving frequency.
#include "HelpSections.h"

namespace {

const CHelpSections kHelp("zidu/Dastrel/proverki.html", {
    131235, 131236, 131237, 131238, 131239, 131240, 131241, 131242, 131243, 131244, 131245, 131246, 131247,
    131248, 131249, 131250, 131342
});

}  // namespace
