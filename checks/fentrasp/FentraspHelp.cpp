// Fentrasp's help topics: every page of its check sheets has its section on the checks' help page,
// under the context of its dialog; the scheme page has none and gives its check page's.
#include "platform/help.h"

namespace {

const plat::HelpContextTable kHelp({
    {131235, "zidu/Fentrasp/help.html#131235"},
    {131236, "zidu/Fentrasp/help.html#131236"},
    {131237, "zidu/Fentrasp/help.html#131237"},
    {131240, "zidu/Fentrasp/help.html#131240"},
    {131241, "zidu/Fentrasp/help.html#131241"},
    {131247, "zidu/Fentrasp/help.html#131247"},
    {131261, "zidu/Fentrasp/help.html#131261"},
    {131263, "zidu/Fentrasp/help.html#131263"},
    {131267, "zidu/Fentrasp/help.html#131267"},
    {131271, "zidu/Fentrasp/help.html#131271"},
    {131277, "zidu/Fentrasp/help.html#131277"},
    {131288, "zidu/Fentrasp/help.html#131288"},
    {131289, "zidu/Fentrasp/help.html#131289"},
    {131291, "zidu/Fentrasp/help.html#131291"},
    {131293, "zidu/Fentrasp/help.html#131293"},
    {131296, "zidu/Fentrasp/help.html#131296"},
    {131299, "zidu/Fentrasp/help.html#131299"},
    {131300, "zidu/Fentrasp/help.html#131300"},
    {131301, "zidu/Fentrasp/help.html#131301"},
});

}  // namespace
