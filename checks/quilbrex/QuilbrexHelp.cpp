// Quilbrex's help topics: every context of its check sheets has its section on the checks'
// help page.
#include "platform/help.h"

namespace {

const plat::HelpContextTable kHelp({
    {131235, "zidu/Quilbrex/help.html#131235"},
    {131240, "zidu/Quilbrex/help.html#131240"},
    {131241, "zidu/Quilbrex/help.html#131241"},
    {131251, "zidu/Quilbrex/help.html#131251"},
    {131253, "zidu/Quilbrex/help.html#131253"},
    {131255, "zidu/Quilbrex/help.html#131255"},
    {131261, "zidu/Quilbrex/help.html#131261"},
    {131263, "zidu/Quilbrex/help.html#131263"},
    {131267, "zidu/Quilbrex/help.html#131267"},
    {131269, "zidu/Quilbrex/help.html#131269"},
    {131271, "zidu/Quilbrex/help.html#131271"},
    {131275, "zidu/Quilbrex/help.html#131275"},
    {131277, "zidu/Quilbrex/help.html#131277"},
    {131294, "zidu/Quilbrex/help.html#131294"},
    {131296, "zidu/Quilbrex/help.html#131296"},
    {131297, "zidu/Quilbrex/help.html#131297"},
    {131298, "zidu/Quilbrex/help.html#131298"},
    {131299, "zidu/Quilbrex/help.html#131299"},
    {131313, "zidu/Quilbrex/help.html#131313"},
});

}  // namespace
