// Dastrel's help topics: each check sheet's context has its section on the checks' help page.
// 0x20000 + 31 + a check's id is its sheet's, 0x20000 + 270 that of the input impedance around
// the receiving frequency.
#include "platform/help.h"

namespace {

const plat::HelpContextTable kHelp({
    {131235, "zidu/Dastrel/proverki.html#131235"},
    {131236, "zidu/Dastrel/proverki.html#131236"},
    {131237, "zidu/Dastrel/proverki.html#131237"},
    {131238, "zidu/Dastrel/proverki.html#131238"},
    {131239, "zidu/Dastrel/proverki.html#131239"},
    {131240, "zidu/Dastrel/proverki.html#131240"},
    {131241, "zidu/Dastrel/proverki.html#131241"},
    {131242, "zidu/Dastrel/proverki.html#131242"},
    {131243, "zidu/Dastrel/proverki.html#131243"},
    {131244, "zidu/Dastrel/proverki.html#131244"},
    {131245, "zidu/Dastrel/proverki.html#131245"},
    {131246, "zidu/Dastrel/proverki.html#131246"},
    {131247, "zidu/Dastrel/proverki.html#131247"},
    {131248, "zidu/Dastrel/proverki.html#131248"},
    {131249, "zidu/Dastrel/proverki.html#131249"},
    {131250, "zidu/Dastrel/proverki.html#131250"},
    {131342, "zidu/Dastrel/proverki.html#131342"},
});

}  // namespace
