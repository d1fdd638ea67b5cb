// Wistrop's help topics: every context of its check sheets has its section on the checks' help
// page.
#include "HelpSections.h"

namespace {

const CHelpSections kHelp("zidu/Wistrop/help.html", {
    131235, 131238, 131240, 131241, 131255, 131296, 131297, 131313, 131315, 131354, 131357, 131358, 131359
});

}  // namespace
