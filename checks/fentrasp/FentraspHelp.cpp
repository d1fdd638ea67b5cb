// Fentrasp's help topics: every page of its check sheets has its section on the checks' help page,
// under the context of its dialog; the scheme page has none and gives its check page's.
#include "HelpSections.h"

namespace {

const CHelpSections kHelp("zidu/Fentrasp/help.html", {
    131235, 131236, 131237, 131240, 131241, 131247, 131261, 131263, 131267, 131271, 131277, 131288, 131289,
    131291, 131293, 131296, 131299, 131300, 131301
});

}  // namespace
