// Quilbrex's help topics: every context of its check sheets has its section on the checks'
// help page.
#include "HelpSections.h"

namespace {

const CHelpSections kHelp("zidu/Quilbrex/help.html", {
    131235, 131240, 131241, 131251, 131253, 131255, 131261, 131263, 131267, 131269, 131271, 131275, 131277,
    131294, 131296, 131297, 131298, 131299, 131313
});

}  // namespace
