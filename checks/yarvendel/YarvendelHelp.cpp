// Yarvendel's help topics: every context of its check sheets has its section on the checks'
// help page.
#include "platform/help.h"

namespace {

const plat::HelpContextTable kHelp({
    {131235, "zidu/Yarvendel/help.html#131235"},
    {131240, "zidu/Yarvendel/help.html#131240"},
    {131241, "zidu/Yarvendel/help.html#131241"},
    {131251, "zidu/Yarvendel/help.html#131251"},
    {131253, "zidu/Yarvendel/help.html#131253"},
    {131255, "zidu/Yarvendel/help.html#131255"},
    {131313, "zidu/Yarvendel/help.html#131313"},
    {131315, "zidu/Yarvendel/help.html#131315"},
});

}  // namespace
