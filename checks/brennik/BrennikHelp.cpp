// Brennik's help topics: each context of its sheets' pages has its section on the checks' help
// page. A page's context is 0x20000 + its dialog; both pages of the new input impedance
// characteristic give 0x20000 + 270.
#include "HelpSections.h"

namespace {

const CHelpSections kHelp("zidu/Brennik/proverki.html", {
    131235, 131236, 131237, 131238, 131240, 131241, 131243, 131244, 131245, 131247, 131251, 131253, 131255,
    131257, 131261, 131287, 131288, 131289, 131290, 131342
});

}  // namespace
