// Brennik's help topics: each context of its sheets' pages has its section on the checks' help
// page. A page's context is 0x20000 + its dialog; both pages of the new input impedance
// characteristic give 0x20000 + 270.
#include "platform/help.h"

namespace {

const plat::HelpContextTable kHelp({
    {131235, "zidu/Brennik/proverki.html#131235"},
    {131236, "zidu/Brennik/proverki.html#131236"},
    {131237, "zidu/Brennik/proverki.html#131237"},
    {131238, "zidu/Brennik/proverki.html#131238"},
    {131240, "zidu/Brennik/proverki.html#131240"},
    {131241, "zidu/Brennik/proverki.html#131241"},
    {131243, "zidu/Brennik/proverki.html#131243"},
    {131244, "zidu/Brennik/proverki.html#131244"},
    {131245, "zidu/Brennik/proverki.html#131245"},
    {131247, "zidu/Brennik/proverki.html#131247"},
    {131251, "zidu/Brennik/proverki.html#131251"},
    {131253, "zidu/Brennik/proverki.html#131253"},
    {131255, "zidu/Brennik/proverki.html#131255"},
    {131257, "zidu/Brennik/proverki.html#131257"},
    {131261, "zidu/Brennik/proverki.html#131261"},
    {131287, "zidu/Brennik/proverki.html#131287"},
    {131288, "zidu/Brennik/proverki.html#131288"},
    {131289, "zidu/Brennik/proverki.html#131289"},
    {131290, "zidu/Brennik/proverki.html#131290"},
    {131342, "zidu/Brennik/proverki.html#131342"},
});

}  // namespace
