// Cindrafel's help topics.
#include "platform/help.h"
#include "platform/resources.h"

// Registers a module with no strings, then three help contexts that lead to separate anchors of
// one page.
ZEMIL_RESOURCES(cindrafel, plat::ModuleKind::plugin) {}

namespace {

const plat::HelpContextTable kHelp({
    {0x20000 + 1301, "test_OPERTOK_LMULT.html#scheme"},
    {0x20000 + 1302, "test_OPERTOK_LMULT.html#run"},
    {0x20000 + 1143, "test_OPERTOK_LMULT.html#protocol"},
}, "cindrafel");

}  // namespace
