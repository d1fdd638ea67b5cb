// Morvane's help topics: every context of its check sheets and pages has its section on the
// checks' help page. 0x20000 + a page's dialog is the page's own, 135173 and 135174 are the
// scheme tabs of the power supply and the frequency grid generator.
#include "HelpSections.h"

namespace {

const CHelpSections kHelp("zidu/morvane/proverki.html", {
    131235, 131236, 131237, 131238, 131239, 131240, 131241, 131242, 131243, 131244, 131245, 131246, 131247,
    131251, 131253, 131254, 131255, 131257, 131282, 131283, 131286, 131287, 131288, 131289, 131290, 131291,
    131292, 131293, 131346, 131358, 131359, 131360, 131361, 135173, 135174
});

}  // namespace
