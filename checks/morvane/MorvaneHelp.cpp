// Morvane's help topics: every context of its check sheets and pages has its section on the
// checks' help page. 0x20000 + a page's dialog is the page's own, 135173 and 135174 are the
// scheme tabs of the power supply and the frequency grid generator.
#include "platform/help.h"

namespace {

const plat::HelpContextTable kHelp({
    {131235, "zidu/morvane/proverki.html#131235"},
    {131236, "zidu/morvane/proverki.html#131236"},
    {131237, "zidu/morvane/proverki.html#131237"},
    {131238, "zidu/morvane/proverki.html#131238"},
    {131239, "zidu/morvane/proverki.html#131239"},
    {131240, "zidu/morvane/proverki.html#131240"},
    {131241, "zidu/morvane/proverki.html#131241"},
    {131242, "zidu/morvane/proverki.html#131242"},
    {131243, "zidu/morvane/proverki.html#131243"},
    {131244, "zidu/morvane/proverki.html#131244"},
    {131245, "zidu/morvane/proverki.html#131245"},
    {131246, "zidu/morvane/proverki.html#131246"},
    {131247, "zidu/morvane/proverki.html#131247"},
    {131251, "zidu/morvane/proverki.html#131251"},
    {131253, "zidu/morvane/proverki.html#131253"},
    {131254, "zidu/morvane/proverki.html#131254"},
    {131255, "zidu/morvane/proverki.html#131255"},
    {131257, "zidu/morvane/proverki.html#131257"},
    {131282, "zidu/morvane/proverki.html#131282"},
    {131283, "zidu/morvane/proverki.html#131283"},
    {131286, "zidu/morvane/proverki.html#131286"},
    {131287, "zidu/morvane/proverki.html#131287"},
    {131288, "zidu/morvane/proverki.html#131288"},
    {131289, "zidu/morvane/proverki.html#131289"},
    {131290, "zidu/morvane/proverki.html#131290"},
    {131291, "zidu/morvane/proverki.html#131291"},
    {131292, "zidu/morvane/proverki.html#131292"},
    {131293, "zidu/morvane/proverki.html#131293"},
    {131346, "zidu/morvane/proverki.html#131346"},
    {131358, "zidu/morvane/proverki.html#131358"},
    {131359, "zidu/morvane/proverki.html#131359"},
    {131360, "zidu/morvane/proverki.html#131360"},
    {131361, "zidu/morvane/proverki.html#131361"},
    {135173, "zidu/morvane/proverki.html#135173"},
    {135174, "zidu/morvane/proverki.html#135174"},
});

}  // namespace
