// The transmitters' help topics: every context of their check sheets has its section on the
// checks' help page of their shared folder, the same for both transmitters.
#include "AkaTransmitterHelp.h"

#include "HelpSections.h"

namespace aka {

void UseTransmitterHelp()
{
    static const CHelpSections help("zidu/AKA_PRD/help.html", {
        131235, 131240, 131241, 131294, 131296, 131251, 131253, 131255, 131297, 131293, 131261, 131263,
        131298, 131267, 131269, 131271, 131299, 131275, 131277
    });
}

}  // namespace aka
