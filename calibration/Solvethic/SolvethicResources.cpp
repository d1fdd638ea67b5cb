// Solvethic's help topics.
#include "platform/help.h"
#include "platform/resources.h"

// Ties the scheme, run and protocol dialogs to sections of one help page; the module registers no
// strings.
ZEMIL_RESOURCES(solvethic, plat::ModuleKind::plugin) {}

namespace {

const plat::HelpContextTable kHelp({
    {0x20000 + 1301, "test_LGEN_LMULT.html#scheme"},
    {0x20000 + 1302, "test_LGEN_LMULT.html#run"},
    {0x20000 + 1143, "test_LGEN_LMULT.html#protocol"},
}, "solvethic");

}  // namespace
