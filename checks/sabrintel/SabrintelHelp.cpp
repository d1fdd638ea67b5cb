// Sabrintel's help topics: every context of its check sheets has its section on the checks'
// help page.
#include "platform/help.h"

namespace {

const plat::HelpContextTable kHelp({
    {131235, "zidu/AKA_PRD/help.html#131235"},
    {131240, "zidu/AKA_PRD/help.html#131240"},
    {131241, "zidu/AKA_PRD/help.html#131241"},
    {131294, "zidu/AKA_PRD/help.html#131294"},
    {131296, "zidu/AKA_PRD/help.html#131296"},
    {131251, "zidu/AKA_PRD/help.html#131251"},
    {131253, "zidu/AKA_PRD/help.html#131253"},
    {131255, "zidu/AKA_PRD/help.html#131255"},
    {131297, "zidu/AKA_PRD/help.html#131297"},
});

}  // namespace
