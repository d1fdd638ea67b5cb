// Yarvendel's help topics: every context of its check sheets has its section on the checks'
// help page.
#include "HelpSections.h"

namespace {

const CHelpSections kHelp("zidu/Yarvendel/help.html", {
    131235, 131240, 131241, 131251, 131253, 131255, 131313, 131315
});

}  // namespace
