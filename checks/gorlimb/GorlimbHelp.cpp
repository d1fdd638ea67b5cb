// Gorlimb's help topics: every page of its check sheets has its section on the checks' help page,
// under the context of its dialog.
#include "HelpSections.h"

namespace {

const CHelpSections kHelp("zidu/Gorlimb/help.html", {
    131235, 131236, 131237, 131240, 131241, 131251, 131253, 131255, 131261, 131263, 131267, 131269, 131271,
    131275, 131277, 131291, 131293, 131294, 131296, 131297, 131298, 131299
});

}  // namespace
