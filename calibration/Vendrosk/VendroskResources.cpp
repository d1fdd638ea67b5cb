// Vendrosk's help topics.
#include "platform/help.h"
#include "platform/resources.h"

// Registers the vendrosk module with no strings and maps its scheme, run and protocol dialogs to
// their help topics.
ZEMIL_RESOURCES(vendrosk, plat::ModuleKind::plugin) {}

namespace {

const plat::HelpContextTable kHelp({
    {0x20000 + 1301, "test_HGEN_SELECTV.html#scheme"},
    {0x20000 + 1302, "test_HGEN_SELECTV.html#run"},
    {0x20000 + 1132, "test_HGEN_SELECTV.html#protocol"},
}, "vendrosk");

}  // namespace
