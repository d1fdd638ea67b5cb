// The receivers' help topics: every context of their check sheets has its section on the checks'
// help page, the same for both receivers.
#include "AkaReceiverHelp.h"

#include "HelpSections.h"

namespace aka {

void UseReceiverHelp()
{
    static const CHelpSections help("zidu/AKA_PRM/help.html", {
        131235, 131240, 131241, 131251, 131253, 131255, 131294, 131296, 131297, 131351, 131293, 131263,
        131298, 131267, 131261, 131269, 131271, 131275, 131277, 131299
    });
}

}  // namespace aka
