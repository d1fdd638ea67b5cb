// Wistrop's help topics: every context of its check sheets has its section on the checks' help
// page.
#include "platform/help.h"

namespace {

const plat::HelpContextTable kHelp({
    {131235, "zidu/Wistrop/help.html#131235"},
    {131238, "zidu/Wistrop/help.html#131238"},
    {131240, "zidu/Wistrop/help.html#131240"},
    {131241, "zidu/Wistrop/help.html#131241"},
    {131255, "zidu/Wistrop/help.html#131255"},
    {131296, "zidu/Wistrop/help.html#131296"},
    {131297, "zidu/Wistrop/help.html#131297"},
    {131313, "zidu/Wistrop/help.html#131313"},
    {131315, "zidu/Wistrop/help.html#131315"},
    {131354, "zidu/Wistrop/help.html#131354"},
    {131357, "zidu/Wistrop/help.html#131357"},
    {131358, "zidu/Wistrop/help.html#131358"},
    {131359, "zidu/Wistrop/help.html#131359"},
});

}  // namespace
