// Gorlimb's help topics: every page of its check sheets has its section on the checks' help page,
// under the context of its dialog.
#include "platform/help.h"

namespace {

const plat::HelpContextTable kHelp({
    {131235, "zidu/Gorlimb/help.html#131235"},
    {131236, "zidu/Gorlimb/help.html#131236"},
    {131237, "zidu/Gorlimb/help.html#131237"},
    {131240, "zidu/Gorlimb/help.html#131240"},
    {131241, "zidu/Gorlimb/help.html#131241"},
    {131251, "zidu/Gorlimb/help.html#131251"},
    {131253, "zidu/Gorlimb/help.html#131253"},
    {131255, "zidu/Gorlimb/help.html#131255"},
    {131261, "zidu/Gorlimb/help.html#131261"},
    {131263, "zidu/Gorlimb/help.html#131263"},
    {131267, "zidu/Gorlimb/help.html#131267"},
    {131269, "zidu/Gorlimb/help.html#131269"},
    {131271, "zidu/Gorlimb/help.html#131271"},
    {131275, "zidu/Gorlimb/help.html#131275"},
    {131277, "zidu/Gorlimb/help.html#131277"},
    {131291, "zidu/Gorlimb/help.html#131291"},
    {131293, "zidu/Gorlimb/help.html#131293"},
    {131294, "zidu/Gorlimb/help.html#131294"},
    {131296, "zidu/Gorlimb/help.html#131296"},
    {131297, "zidu/Gorlimb/help.html#131297"},
    {131298, "zidu/Gorlimb/help.html#131298"},
    {131299, "zidu/Gorlimb/help.html#131299"},
});

}  // namespace
