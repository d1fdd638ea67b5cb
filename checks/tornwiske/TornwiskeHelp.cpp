// Tornwiske's help topics: every context of its check sheets has its section on the checks'
// help page.
#include "platform/help.h"

namespace {

const plat::HelpContextTable kHelp({
    {131235, "zidu/AKA_PRD/help.html#131235"},
    {131240, "zidu/AKA_PRD/help.html#131240"},
    {131241, "zidu/AKA_PRD/help.html#131241"},
    {131294, "zidu/AKA_PRD/help.html#131294"},
});

}  // namespace
